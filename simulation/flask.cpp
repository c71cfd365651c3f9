/*
 * Turns a text table of row positions and widths into the rows of a flask, and a liquid content
 * into the number of those rows to show. Parsing checks the table and throws EDataFileError at the
 * first fault, naming the file and, for a fault in a line, its number. FlaskArea sums the widths,
 * FlaskLevel scales that sum by the fill, and FlaskRowsShown turns the level back into rows.
 */
#include "simulation/flask.h"

#include "chemistry/formatreal.h"
#include "common/errors.h"
#include "common/rounding.h"
#include "common/tr.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <limits>

namespace simulation {

namespace {

// A field cut from the line by position, stripped of characters 0 to 32.
QByteArray Field(const QByteArray &line, qsizetype from, qsizetype length)
{
    QByteArray field = line.mid(from, length);
    qsizetype begin = 0;
    qsizetype end = field.size();
    // Unsigned, since where char is signed a byte above 127 would be negative and be stripped as a
    // blank.
    while (begin < end && static_cast<unsigned char>(field[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(field[end - 1]) <= 32)
        --end;
    return field.mid(begin, end - begin);
}

std::int32_t FieldValue(const QByteArray &line, qsizetype from, const QString &fileName, int lineNumber,
                        const char *what)
{
    const QByteArray field = Field(line, from, 3);
    const char *first = field.constData();
    const char *last = first + field.size();
    // At most one sign: from_chars reads a minus itself, so a plus is dropped
    // only before a digit.
    if (last - first >= 2 && first[0] == '+' && first[1] >= '0' && first[1] <= '9')
        ++first;
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // An empty field covers a line too short to reach this column; ptr short of last refuses a
    // number with something after it, such as "1 2".
    if (field.isEmpty() || ec != std::errc() || ptr != last)
        throw EDataFileError(QCoreApplication::translate("simulation", "%1, line %2: the %3 \"%4\" is not an integer")
                                 .arg(fileName, chemistry::FormatInText(lineNumber),
                                      QCoreApplication::translate("simulation", what), QString::fromLatin1(field)));
    return value;
}

} // namespace

void ParseFlaskRows(TFlaskRows &rows, const QByteArray &text, const QString &fileName)
{
    // Cleared before any check, so after a throw rows holds only the lines accepted until then.
    rows = {};
    if (text.isEmpty())
        throw EDataFileError(Tr::tr("%1 is empty").arg(fileName));
    int count = 0;
    int lineNumber = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArray line = text.mid(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Checked before the row is stored, which keeps the index in range; empty lines add to
        // lineNumber but not to count.
        if (count == geometry::kFlaskRowCount)
            throw EDataFileError(
                Tr::tr("%1, line %2: more than %3 rows")
                    .arg(fileName, chemistry::FormatInText(lineNumber), chemistry::FormatInText(count)));
        TFlaskRow row;
        row.Left = FieldValue(line, 0, fileName, lineNumber, QT_TRANSLATE_NOOP("simulation", "left"));
        row.Width = FieldValue(line, 4, fileName, lineNumber, QT_TRANSLATE_NOOP("simulation", "width"));
        if (row.Width < 0)
            throw EDataFileError(
                Tr::tr("%1, line %2: the width %3 is negative")
                    .arg(fileName, chemistry::FormatInText(lineNumber), chemistry::FormatInText(row.Width)));
        // Field strips a CR at a field's edge like a blank, so the numbers alone would not reveal
        // it.
        if (line.contains('\r'))
            throw EDataFileError(LoneCrMessage(fileName, lineNumber));
        rows[static_cast<std::size_t>(count++)] = row;
    }
    if (count < geometry::kFlaskRowCount)
        throw EDataFileError(
            Tr::tr("%1: %2 rows expected, %3 found")
                .arg(fileName, chemistry::FormatInText(geometry::kFlaskRowCount), chemistry::FormatInText(count)));
    if (FlaskArea(rows) == 0)
        throw EDataFileError(Tr::tr("%1: every width is 0, so the flask never shows liquid").arg(fileName));
}

QString LoneCrMessage(const QString &fileName, int line)
{
    return Tr::tr("%1, line %2: a line ends in CR alone; lines end in LF or CR LF")
        .arg(fileName, chemistry::FormatInText(line));
}

void ReadFlaskRows(TFlaskRows &rows, const QString &fileName)
{
    ParseFlaskRows(rows, ReadDataFile(fileName, kMaxFlaskFileSize), fileName);
}

std::int32_t FlaskArea(const TFlaskRows &rows)
{
    std::int32_t area = 0;
    for (const TFlaskRow &row : rows)
        area += row.Width;
    return area;
}

std::int32_t FlaskLevel(std::int32_t area, double content, double flaskVolume)
{
    // Half a unit goes to the even neighbour: area 5 at half content gives 2.5, so level 2.
    return RoundHalfEven(area * (content / flaskVolume));
}

int FlaskRowsShown(const TFlaskRows &rows, std::int32_t level)
{
    std::int64_t sum = 0;
    int shown = 0;
    // A row counts only when its whole width fits the level. With widths 10, 12 and 14, level 22
    // shows two rows, level 21 one. The body runs once even at level 0, so a first row of width 0
    // is then counted.
    do {
        sum += rows[static_cast<std::size_t>(shown)].Width;
        if (sum > level)
            break;
        ++shown;
    } while (sum < level && shown < geometry::kFlaskRowCount);
    return shown;
}

} // namespace simulation

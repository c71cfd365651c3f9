/*
 * Turns the text of an exported titration, or the cells of a typed table, into runs of volume and
 * pH points, or into one refusal with its place and message. Bytes are decoded, cut into lines and
 * scanned for control characters; the first line with two numbers then fixes the separator, and
 * the lines above it are searched for column names and units. Only when each run knows its two
 * columns are the rows read, in line order, so the first faulty cell ends the reading. Typed
 * tables skip the search, since their columns are fixed, but use the same number reading and the
 * same final ordering. All state is local to a call.
 */
#include "measured/reader.h"

#include "chemistry/formatreal.h"
#include "chemistry/readfile.h"
#include "common/errors.h"
#include "common/tr.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace measured {

namespace {

// Tried in this order, which keeps decimal commas whole: "1,5;7,2" has no tab, splits at ";" into
// 1,5 and 7,2, and the comma is never tried as a separator.
constexpr char16_t kSeparators[] = {u'\t', u';', u','};

// Tab counts as blank too, so code that skips blanks must test for the separator itself. A
// no-break space (U+00A0) does not count.
bool IsBlank(QChar c)
{
    return c.unicode() <= u' ';
}

// NUL falls under this test, which is what makes the mark that Decode leaves for an odd UTF-16
// length end in a refusal.
bool IsControl(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') || c == 0x7F;
}

// The tries go from the surest sign to the weakest: a UTF-16 mark, then valid UTF-8 with or
// without its mark, then Latin-1, which accepts any byte and so has to come last.
QString Decode(const QByteArray &text)
{
    // Unsigned, because a plain char may be negative: 0xFF would then not compare equal, and the
    // shifts below would spread the sign bit.
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[i]); };
    if (text.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        // Code units as they are; an odd last byte is a control character.
        const bool little = byte(0) == 0xFF;
        QString decoded;
        decoded.reserve(text.size() / 2);
        // Starts behind the two mark bytes. The bytes 31 00 give 0x0031, "1", in little-endian
        // order; 00 31 give the same in big-endian order.
        for (qsizetype i = 2; i + 1 < text.size(); i += 2)
            decoded += QChar(little ? char16_t(byte(i) | byte(i + 1) << 8) : char16_t(byte(i) << 8 | byte(i + 1)));
        if (text.size() % 2 != 0)
            decoded += QChar(u'\0');
        return decoded;
    }
    QByteArrayView body(text);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    // Stateless makes a sequence cut off at the end of the text an error as well, instead of being
    // held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts only when its result is assigned to a string, so hasError means
    // something only after this line.
    QString decoded = utf8(body);
    if (utf8.hasError())
        return QString::fromLatin1(body);
    return decoded;
}

// The text's lines, split at LF, CR LF and CR alone.
QList<QStringView> Lines(QStringView text)
{
    // The views point into the caller's text, which must outlive the list.
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r')
            continue;
        lines.append(text.sliced(start, i - start));
        // CR LF is one line end; taken as two it would add an empty line after each line and
        // double the line numbers in messages.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A last line without a line end still counts, while a final line end adds no empty line: "a"
    // and "a\n" both give one line.
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

// Returns a view into the argument, so a caller that keeps the result has to copy it. A cell of
// blanks only gives an empty view.
QStringView Stripped(QStringView cell)
{
    qsizetype begin = 0;
    qsizetype end = cell.size();
    while (begin < end && IsBlank(cell[begin]))
        ++begin;
    while (end > begin && IsBlank(cell[end - 1]))
        --end;
    return cell.sliced(begin, end - begin);
}

// The line's cells: quoted ones unquoted, all stripped.
QStringList Cells(QStringView line, QChar separator)
{
    // There is at least one cell, even for an empty line, and a separator at the end opens one
    // more: "5;" gives "5" and "".
    QStringList cells;
    qsizetype i = 0;
    while (true) {
        qsizetype start = i;
        // With tab as the separator, the second test stops the skipping at the next tab; without
        // it, empty cells would be swallowed and later columns would shift left.
        while (i < line.size() && IsBlank(line[i]) && line[i] != separator)
            ++i;
        QString cell;
        // A quote opens a quoted cell only as the first character after blanks; further on it is
        // plain text, as in 5"2.
        if (i < line.size() && line[i] == u'"') {
            ++i;
            // A quote that is never closed runs to the end of the line. It cannot reach into the
            // next, as the text was cut into lines before.
            while (i < line.size()) {
                if (line[i] == u'"') {
                    if (i + 1 < line.size() && line[i + 1] == u'"') {
                        cell += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i++];
            }
            // Text between the closing quote and the separator is kept: "1"5 gives 15.
            start = i;
            while (i < line.size() && line[i] != separator)
                ++i;
            cell += line.sliced(start, i - start);
        } else {
            while (i < line.size() && line[i] != separator)
                ++i;
            // Taken from before the skipped blanks; the strip below removes them.
            cell = line.sliced(start, i - start).toString();
        }
        cells.append(Stripped(cell).toString());
        if (i >= line.size())
            break;
        ++i; // the separator
    }
    return cells;
}

// Both formats have to be set before use. The region's is tried first, so a cell that either would
// accept is read the region's way.
struct TNumbers
{
    chemistry::RegionalFormat Region;
    chemistry::RegionalFormat Dot;
    // `shift` goes to whichever format is tried, so a unit acts the same with both decimal
    // separators.
    std::optional<double> Read(const QString &cell, int shift = 0) const
    {
        if (const std::optional<double> value = chemistry::ParseFloat(cell, Region, shift))
            return value;
        return chemistry::ParseFloat(cell, Dot, shift);
    }
};

// Uses the same Read as the rows do, so a line is recognised as data by the rule that later reads
// its cells.
int CountNumbers(const QStringList &cells, const TNumbers &numbers)
{
    int count = 0;
    for (const QString &cell : cells)
        if (numbers.Read(cell))
            ++count;
    return count;
}

// A header cell's words: runs of ASCII letters and digits, and of the
// characters of units (µ, μ, ³), lower-cased.
QStringList Words(const QString &cell)
{
    // "Volume (mL)" gives "volume" and "ml". Other characters, accented letters among them, end a
    // word.
    QStringList words;
    QString word;
    for (const QChar c : cell) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'µ' || u == u'μ' || u == u'³') {
            word += c;
        } else if (u >= u'A' && u <= u'Z') {
            word += QChar(u + (u'a' - u'A'));
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// Words are compared whole and must be lower case here, because Words lower-cases the header's
// letters.
struct TUnit
{
    const char16_t *Word;
    int Shift; // the power of ten to ml
};

constexpr TUnit kUnits[] = {{u"ml", 0},          {u"millilitre", 0},  {u"milliliter", 0},  {u"millilitres", 0},
                            {u"milliliters", 0}, {u"cm3", 0},         {u"cm³", 0},         {u"l", 3},
                            {u"litre", 3},       {u"liter", 3},       {u"litres", 3},      {u"liters", 3},
                            {u"dm3", 3},         {u"dm³", 3},         {u"µl", -3},         {u"μl", -3},
                            {u"ul", -3},         {u"microlitre", -3}, {u"microliter", -3}, {u"microlitres", -3},
                            {u"microliters", -3}};

// Whole words as well: "vol" matches, "volumes" or "vol2" does not.
constexpr const char16_t *kVolumeWords[] = {u"volume", u"volumen", u"vol", u"v"};

// No value means "not a unit", which differs from 0, the shift of ml. Callers must test whether a
// value is there, not whether it is zero.
std::optional<int> UnitShift(const QString &word)
{
    for (const TUnit &unit : kUnits)
        if (word == QStringView(unit.Word))
            return unit.Shift;
    return std::nullopt;
}

bool IsVolumeWord(const QString &word)
{
    return std::any_of(std::begin(kVolumeWords), std::end(kVolumeWords),
                       [&](const char16_t *each) { return word == QStringView(each); });
}

enum class THeader { Other, PH, Volume };

struct THeaderCell
{
    THeader Kind = THeader::Other;
    // Without a value the cell names no unit, and the header lines below are searched for one.
    std::optional<int> Shift;
    QString Label; // the words that are neither "ph", a volume word nor a unit
};

// "Volume (ml) Run 2" gives a volume with shift 0 and the label "run 2"; "pH Run 2" gives a pH
// with the same label, which is how the two columns find each other.
THeaderCell ReadHeader(const QString &cell)
{
    THeaderCell header;
    const QStringList words = Words(cell);
    bool volume = false;
    QStringList label;
    for (const QString &word : words) {
        const std::optional<int> shift = UnitShift(word);
        if (word == u"ph"_s) {
            header.Kind = THeader::PH;
        } else if (shift) {
            volume = true;
            // The first unit in the cell holds; later ones only stay out of the label.
            if (!header.Shift)
                header.Shift = shift;
        } else if (IsVolumeWord(word)) {
            volume = true;
        } else {
            label.append(word);
        }
    }
    // The word "ph" wins over volume words and units wherever it stands: "pH at 20 ml" is a pH
    // column.
    if (header.Kind != THeader::PH && volume)
        header.Kind = THeader::Volume;
    header.Label = label.join(u' ');
    return header;
}

std::optional<int> FirstUnit(const QString &cell)
{
    for (const QString &word : Words(cell))
        if (const std::optional<int> shift = UnitShift(word))
            return shift;
    return std::nullopt;
}

// `column` counts from 1. A row shorter than the column gives an empty cell, so lines with
// trailing cells left off need no special case.
QString Cell(const QStringList &cells, int column)
{
    return column <= cells.size() ? cells[column - 1] : QString();
}

QString Num(int value)
{
    return chemistry::FormatInText(value);
}

// Leaves Runs empty, so a refusal carries no points. Zero for line or column means the fault has
// no such place.
TRead Refused(TFault fault, int line, int column, QString message)
{
    TRead read;
    read.Fault = fault;
    read.Line = line;
    read.Column = column;
    read.Message = std::move(message);
    return read;
}

// A cell of the window's table, named by its row.
TRead TableCellRefused(TFault fault, const QString &source, int row, int column, const QString &cell)
{
    // Cut to 40 characters to keep the message short, whatever the cell holds.
    const QString shown = cell.left(40);
    QString message;
    switch (fault) {
    case TFault::NotANumber:
        message = Tr::tr("%1, row %2, column %3: \"%4\" is not a number").arg(source, Num(row), Num(column), shown);
        break;
    case TFault::NegativeVolume:
        message = Tr::tr("%1, row %2, column %3: the volume %4 is negative").arg(source, Num(row), Num(column), shown);
        break;
    case TFault::PHOutOfRange:
        message = Tr::tr("%1, row %2, column %3: the pH %4 lies outside %5 to %6")
                      .arg(source, Num(row), Num(column), shown, chemistry::FormatInText(kMinPH),
                           chemistry::FormatInText(kMaxPH));
        break;
    // Stands for MissingVolume, the one other fault the callers pass; a new kind of cell fault
    // needs its own case, or it gets this text.
    default:
        message = Tr::tr("%1, row %2, column %3: a pH without its volume").arg(source, Num(row), Num(column));
        break;
    }
    return Refused(fault, row, column, message);
}

// The counterpart of TableCellRefused for text, with the same faults but "line" in the messages; a
// change to one usually belongs in both.
TRead CellRefused(TFault fault, const QString &source, int line, int column, const QString &cell)
{
    const QString shown = cell.left(40);
    QString message;
    switch (fault) {
    case TFault::NotANumber:
        message = Tr::tr("%1, line %2, column %3: \"%4\" is not a number").arg(source, Num(line), Num(column), shown);
        break;
    case TFault::NegativeVolume:
        message =
            Tr::tr("%1, line %2, column %3: the volume %4 is negative").arg(source, Num(line), Num(column), shown);
        break;
    case TFault::PHOutOfRange:
        message = Tr::tr("%1, line %2, column %3: the pH %4 lies outside %5 to %6")
                      .arg(source, Num(line), Num(column), shown, chemistry::FormatInText(kMinPH),
                           chemistry::FormatInText(kMaxPH));
        break;
    default:
        message = Tr::tr("%1, line %2, column %3: a pH without its volume").arg(source, Num(line), Num(column));
        break;
    }
    return Refused(fault, line, column, message);
}

// Sorts a run's points by volume, saying so, and says where two share a volume
// with different pH values.
void Order(TRun &run, const QString &source)
{
    for (qsizetype i = 1; i < run.Points.size(); ++i) {
        if (run.Points[i].Volume < run.Points[i - 1].Volume) {
            // The note is filled before the sort, which moves the points and would make these
            // indices name other lines.
            TNote note{TNoteKind::Sorted, run.Points[i].Line, run.Points[i - 1].Line, run.VolumeColumn, {}};
            note.Message = Tr::tr("%1, line %2, column %3: the volume is less than on line %4; the points are "
                                  "sorted by volume")
                               .arg(source, Num(note.Line), Num(note.Column), Num(note.OtherLine));
            run.Notes.append(note);
            // Stable, so points of equal volume stay in the order of their lines.
            std::stable_sort(run.Points.begin(), run.Points.end(),
                             [](const TPoint &a, const TPoint &b) { return a.Volume < b.Volume; });
            // One sort puts the whole run in order, so only the first drop is reported.
            break;
        }
    }
    // Has to follow the sort, which makes equal volumes neighbours. If a group of equal volumes
    // holds different pH values, some neighbouring pair differs, so comparing neighbours is
    // enough.
    for (qsizetype i = 1; i < run.Points.size(); ++i) {
        const TPoint &before = run.Points[i - 1];
        const TPoint &point = run.Points[i];
        if (point.Volume == before.Volume && point.PH != before.PH) {
            TNote note{TNoteKind::SameVolume, point.Line, before.Line, run.VolumeColumn, {}};
            note.Message = Tr::tr("%1, lines %2 and %3, column %4: the same volume with different pH values; both "
                                  "points are kept")
                               .arg(source, Num(std::min(note.Line, note.OtherLine)),
                                    Num(std::max(note.Line, note.OtherLine)), Num(note.Column));
            run.Notes.append(note);
            break;
        }
    }
}

} // namespace

// The checks narrow from the whole text to single cells, so a file that is too large or binary is
// refused as such before any cell of it is judged.
TRead ParseMeasured(const QByteArray &text, const QString &source, const chemistry::RegionalFormat &format)
{
    // Tested before decoding, so that an oversized text costs no further work.
    if (text.size() > kMaxBytes)
        return Refused(TFault::TooLarge, 0, 0, chemistry::TooLargeMessage(source, text.size(), kMaxBytes));
    // Kept in a variable because `lines` holds views into it until the last row is read.
    const QString decoded = Decode(text);
    const QList<QStringView> lines = Lines(decoded);
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (const QChar c : lines[i])
            if (IsControl(c.unicode()))
                return Refused(TFault::Binary, int(i + 1), 0,
                               Tr::tr("%1, line %2: a control character; this is no text but a binary file")
                                   .arg(source, Num(int(i + 1))));

    TNumbers numbers;
    numbers.Region = format;
    numbers.Dot.decimal = u'.';

    // The first line that holds two numbers, and its separator.
    qsizetype first = -1;
    QChar separator;
    for (qsizetype i = 0; i < lines.size() && first < 0; ++i) {
        for (const char16_t candidate : kSeparators) {
            const QStringList cells = Cells(lines[i], candidate);
            if (cells.size() < 2)
                continue;
            if (CountNumbers(cells, numbers) >= 2) {
                first = i;
                separator = candidate;
            }
            // The first separator that splits the line is the only one judged: "a;1,2" is tested
            // as "a" and "1,2", and the comma gets no turn even though this line holds too few
            // numbers.
            break;
        }
    }
    const auto noData = [&] {
        return Refused(
            TFault::NoData, 0, 0,
            Tr::tr("%1: no line holds a volume and a pH, as numbers separated by a tab, \";\" or \",\"").arg(source));
    };
    if (first < 0)
        return noData();

    // Split with the data's separator, so that a header cell and the numbers below it have the
    // same column number.
    QList<QStringList> headers;
    for (qsizetype i = 0; i < first; ++i)
        headers.append(Cells(lines[i], separator));
    // The first line that names both, else the last that names either (and
    // is refused for what it lacks): a units row below the names ("mL;;mL")
    // is no header of its own.
    qsizetype headerRow = -1;
    qsizetype either = -1;
    for (qsizetype i = 0; i < headers.size() && headerRow < 0; ++i) {
        // A title line with a single filled cell, such as "pH of sample 3", must not pass for a
        // column header; hence the minimum of two.
        int filled = 0;
        bool ph = false;
        bool volume = false;
        for (const QString &cell : headers[i]) {
            filled += cell.isEmpty() ? 0 : 1;
            const THeader kind = ReadHeader(cell).Kind;
            ph = ph || kind == THeader::PH;
            volume = volume || kind == THeader::Volume;
        }
        if (filled >= 2 && ph && volume)
            headerRow = i;
        else if (filled >= 2 && (ph || volume))
            either = i;
    }
    if (headerRow < 0)
        headerRow = either;

    QList<TRun> runs;
    QList<int> shifts; // per run, its volume column's unit
    if (headerRow >= 0) {
        const QStringList &row = headers[headerRow];
        // Places from 0, left to right; the search for the nearest column below relies on this
        // order.
        QList<int> volumes;
        QList<THeaderCell> cells;
        for (const QString &cell : row)
            cells.append(ReadHeader(cell));
        for (int c = 0; c < cells.size(); ++c)
            if (cells[c].Kind == THeader::Volume)
                volumes.append(c);
        const int line = int(headerRow + 1);
        if (volumes.isEmpty())
            return Refused(TFault::NoVolumeColumn, line, 0,
                           Tr::tr("%1, line %2: no column of volumes is named (a header such as \"Volume (mL)\")")
                               .arg(source, Num(line)));
        for (int c = 0; c < cells.size(); ++c) {
            if (cells[c].Kind != THeader::PH)
                continue;
            int volume = -1;
            // Of several volume columns with the pH's label, the first is taken.
            for (const int v : volumes)
                if (volume < 0 && cells[v].Label == cells[c].Label)
                    volume = v;
            // The last match wins, and as the places ascend it is the nearest: with volumes at 0
            // and 3 and the pH at 4, it is 3.
            if (volume < 0)
                for (const int v : volumes)
                    if (v < c)
                        volume = v;
            // Reached only when all volume columns stand to the right of the pH.
            if (volume < 0)
                volume = volumes.front();
            TRun run;
            run.Name = row[c];
            run.PHColumn = c + 1;
            run.VolumeColumn = volume + 1;
            std::optional<int> shift = cells[volume].Shift;
            // Stops at the first unit found, ml with its shift of 0 included. A header "V" above a
            // units row "L" gets 3.
            for (qsizetype below = headerRow + 1; below < headers.size() && !shift; ++below)
                shift = FirstUnit(Cell(headers[below], volume + 1));
            runs.append(run);
            shifts.append(shift.value_or(0));
        }
        if (runs.isEmpty())
            return Refused(
                TFault::NoPHColumn, line, 0,
                Tr::tr("%1, line %2: no pH column is named (a header such as \"pH\")").arg(source, Num(line)));
    } else {
        const QStringList cells = Cells(lines[first], separator);
        TRun run;
        // Both columns are found, since this line was chosen for holding two numbers; 0 means not
        // found yet. "A1;5;7.2" gives volume column 2 and pH column 3.
        for (int c = 1; c <= cells.size() && !run.PHColumn; ++c) {
            if (!numbers.Read(cells[c - 1]))
                continue;
            if (!run.VolumeColumn)
                run.VolumeColumn = c;
            else
                run.PHColumn = c;
        }
        runs.append(run);
        shifts.append(0);
    }

    // The used columns in order, each once: the volumes' unit, or pH.
    struct TColumn
    {
        int Column;
        bool Volume;
        int Shift;
    };
    // Runs may share a volume column. Listing each column once means its cells are read and
    // checked once per row.
    QList<TColumn> columns;
    for (qsizetype r = 0; r < runs.size(); ++r) {
        columns.append({runs[r].VolumeColumn, true, shifts[r]});
        columns.append({runs[r].PHColumn, false, 0});
    }
    // Left to right, so that of two faulty cells in a row the left one is reported; the removal of
    // duplicates also needs equal columns side by side. Which duplicate survives does not matter,
    // as a shared column has one unit.
    std::sort(columns.begin(), columns.end(), [](const TColumn &a, const TColumn &b) { return a.Column < b.Column; });
    columns.erase(std::unique(columns.begin(), columns.end(),
                              [](const TColumn &a, const TColumn &b) { return a.Column == b.Column; }),
                  columns.end());
    const auto at = [&](int column) {
        return std::find_if(columns.begin(), columns.end(), [&](const TColumn &c) { return c.Column == column; }) -
               columns.begin();
    };
    QList<std::pair<qsizetype, qsizetype>> used; // per run, its volume's and its pH's place in `columns`
    for (const TRun &run : runs)
        used.append({at(run.VolumeColumn), at(run.PHColumn)});

    int rows = 0;
    QList<double> values;
    QList<bool> filled;
    for (qsizetype i = first; i < lines.size(); ++i) {
        // Blank lines are not counted as rows but keep their line numbers. A line of bare ";" is
        // not blank: it counts and yields no point.
        if (Stripped(lines[i]).isEmpty())
            continue;
        const int line = int(i + 1);
        if (++rows > kMaxRows)
            return Refused(TFault::TooManyRows, line, 0,
                           Tr::tr("%1, line %2: more than %3 rows of data").arg(source, Num(line), Num(kMaxRows)));
        const QStringList cells = Cells(lines[i], separator);
        // Cleared for each row, or an empty cell would keep the number of the row above.
        values.fill(0.0, columns.size());
        filled.fill(false, columns.size());
        for (qsizetype k = 0; k < columns.size(); ++k) {
            const TColumn &column = columns[k];
            const QString cell = Cell(cells, column.Column);
            if (cell.isEmpty()) {
                // An empty volume is a fault only if a run that uses it has a pH in this row. Runs
                // of different length side by side thus end in empty cells without a refusal.
                if (column.Volume)
                    for (const TRun &run : runs)
                        if (run.VolumeColumn == column.Column && !Cell(cells, run.PHColumn).isEmpty())
                            return CellRefused(TFault::MissingVolume, source, line, column.Column, cell);
                continue;
            }
            const std::optional<double> value = numbers.Read(cell, column.Volume ? column.Shift : 0);
            if (!value)
                return CellRefused(TFault::NotANumber, source, line, column.Column, cell);
            if (column.Volume && *value < 0)
                return CellRefused(TFault::NegativeVolume, source, line, column.Column, cell);
            // Written as a negated range so that a NaN, which fails both comparisons, would be
            // refused too.
            if (!column.Volume && !(*value >= kMinPH && *value <= kMaxPH))
                return CellRefused(TFault::PHOutOfRange, source, line, column.Column, cell);
            // A typed "-0" passes the test for negative volumes, since -0 is not less than 0;
            // adding 0.0 turns it into plain 0.
            values[k] = *value + 0.0; // no -0
            filled[k] = true;
        }
        for (qsizetype r = 0; r < runs.size(); ++r)
            if (filled[used[r].second])
                runs[r].Points.append({values[used[r].first], values[used[r].second], line});
    }

    TRead read;
    // A run whose pH column stayed empty is dropped without a message; the text is refused only
    // when no run has a point.
    for (TRun &run : runs) {
        if (run.Points.isEmpty())
            continue;
        Order(run, source);
        read.Runs.append(run);
    }
    if (read.Runs.isEmpty())
        return noData();
    return read;
}

// Volumes are read without a shift, so they are taken as ml. Row numbers count empty rows too and
// therefore match the rows passed in.
TRead ReadTable(const QList<TTableRow> &rows, const QString &source, const chemistry::RegionalFormat &format)
{
    TNumbers numbers;
    numbers.Region = format;
    numbers.Dot.decimal = u'.';
    TRun run;
    run.VolumeColumn = 1;
    run.PHColumn = 2;
    int filledRows = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const int row = int(r + 1);
        const QString volumeCell = Stripped(rows[r].Volume).toString();
        const QString pHCell = Stripped(rows[r].PH).toString();
        if (volumeCell.isEmpty() && pHCell.isEmpty())
            continue;
        if (++filledRows > kMaxRows)
            return Refused(TFault::TooManyRows, row, 0,
                           Tr::tr("%1, row %2: more than %3 rows of data").arg(source, Num(row), Num(kMaxRows)));
        if (volumeCell.isEmpty())
            return TableCellRefused(TFault::MissingVolume, source, row, 1, volumeCell);
        const std::optional<double> volume = numbers.Read(volumeCell);
        if (!volume)
            return TableCellRefused(TFault::NotANumber, source, row, 1, volumeCell);
        if (*volume < 0)
            return TableCellRefused(TFault::NegativeVolume, source, row, 1, volumeCell);
        // Comes after the volume's checks, so a volume that is wrong is refused even without a pH;
        // a good one alone gives no point.
        if (pHCell.isEmpty())
            continue;
        const std::optional<double> pH = numbers.Read(pHCell);
        if (!pH)
            return TableCellRefused(TFault::NotANumber, source, row, 2, pHCell);
        if (!(*pH >= kMinPH && *pH <= kMaxPH))
            return TableCellRefused(TFault::PHOutOfRange, source, row, 2, pHCell);
        // The row number is stored as the point's line, so the notes from Order say "line" for a
        // table's row.
        run.Points.append({*volume + 0.0, *pH + 0.0, row});
    }
    TRead read;
    if (run.Points.isEmpty())
        return Refused(TFault::NoData, 0, 0, Tr::tr("%1: no row holds a volume and a pH").arg(source));
    Order(run, source);
    read.Runs.append(run);
    return read;
}

// Turns the reader's EAcidoraError into an Unreadable result with its message; other exceptions
// pass through. The file name serves as the source in the messages of later faults.
TRead ReadMeasuredFile(const QString &fileName, const chemistry::RegionalFormat &format)
{
    QByteArray text;
    try {
        text = chemistry::ReadDataFile(fileName, kMaxBytes);
    } catch (const EAcidoraError &error) {
        return Refused(TFault::Unreadable, 0, 0, error.Message());
    }
    return ParseMeasured(text, fileName, format);
}

} // namespace measured

/*
 * Holds the text handling that class files share: a file read with a size limit, a parser for "key
 * = value" lines, the building of faults with their messages, and CSV rows in both directions.
 * ReadKeyValueText checks the form of a file and stops at the first fault. It gathers the text
 * under the check in Checked, but what the keys mean, and whether one is repeated, is left to the
 * caller, since Lines keeps repeated keys as they come. Faults are returned in the result rather
 * than thrown.
 */
#include "simulation/classfile.h"

#include "chemistry/formatreal.h"
#include "chemistry/readfile.h"
#include "common/errors.h"
#include "common/tr.h"
#include "simulation/keyedcheck.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace simulation {

namespace {

QString LineText(int line)
{
    return chemistry::FormatInText(line);
}

QString AsciiLower(QString text)
{
    // Changes A to Z only. QString::toLower would also map other characters, such as the Kelvin
    // sign to "k", and so let a different key pass.
    for (QChar &c : text)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return text;
}

bool AllDigits(const QString &text)
{
    // all_of is true for an empty range, hence the test for empty text. Digits of other scripts
    // are refused.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// On success `fault` is left untouched. Only EAcidoraError becomes a fault; other exceptions pass
// through.
std::optional<QByteArray> ReadClassFileText(const QString &fileName, TClassFileFault &fault)
{
    try {
        return chemistry::ReadDataFile(fileName, kMaxClassFileSize);
    } catch (const EAcidoraError &error) {
        fault = FileFault(TClassFault::Unreadable, error.Message());
        return std::nullopt;
    }
}

TClassFileFault FileFault(TClassFault fault, QString message, const QString &key)
{
    return {fault, 0, key, std::move(message)};
}

TClassFileFault LineFault(TClassFault fault, const QString &fileName, int line, const QString &key,
                          const QString &value, const QString &allowed)
{
    // A long value is cut to 40 UTF-16 units for the message.
    const QString shown = value.left(40);
    QString message;
    // What `allowed` holds depends on the fault: the newest format that can be read, the line of
    // the first occurrence, or a description of the allowed values. The texts go in with a single
    // arg call, so a "%2" within a file name is not taken for a place marker.
    if (fault == TClassFault::NewerFormat)
        message = Tr::tr("%1, line %2, key \"%3\": format %4 is newer than this Acidora reads (format %5)")
                      .arg(fileName, LineText(line), key, shown, allowed);
    else if (fault == TClassFault::Twice)
        message = Tr::tr("%1, line %2: the key \"%3\" is given twice (first on line %4)")
                      .arg(fileName, LineText(line), key, allowed);
    else
        message = Tr::tr("%1, line %2, key \"%3\": \"%4\" is not allowed; it must be %5")
                      .arg(fileName, LineText(line), key, shown, allowed);
    return {fault, line, key, message};
}

TKeyValueText ReadKeyValueText(const QByteArray &text, const QString &fileName, const QString &formatKey, int format,
                               const QString &notOurs)
{
    TKeyValueText read;
    // split gives at least one element even for empty text, so constLast below has something to
    // return.
    const QList<QByteArray> lines = text.split('\n');
    bool formatSeen = false;
    int checkLine = 0;
    // The last element follows the last line end: empty unless the file was cut short.
    const bool cut = !lines.constLast().isEmpty();
    auto truncated = [&read, &fileName](int line) {
        read.Fault = {TClassFault::Truncated,
                      line,
                      {},
                      Tr::tr("%1, line %2: the file ends in the middle of a line; it was cut short")
                          .arg(fileName, LineText(line))};
        return read;
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        // A cut last line is reported before it is parsed, so half a value is not taken for a
        // whole one. Before the format line has been seen, the line goes on to the format test
        // instead, and a foreign file is NotOurs rather than Truncated.
        if (cut && i + 1 == lines.size() && formatSeen)
            return truncated(number);
        // Trimming also removes the CR of a CR LF line end.
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // A line without "=" or beginning with it gives an empty key, which is refused below. Only
        // the first "=" divides: "a = b = c" has the key "a" and the value "b = c".
        const QString key = equals > 0 ? AsciiLower(line.left(equals).trimmed()) : QString();
        const QString value = equals > 0 ? line.mid(equals + 1).trimmed() : QString();
        if (!formatSeen) {
            if (key != formatKey) {
                read.Fault = {TClassFault::NotOurs, number, key,
                              Tr::tr("%1, line %2: %3; it begins with \"%4 = %5\"")
                                  .arg(fileName, LineText(number), notOurs, formatKey)
                                  .arg(format)};
                return read;
            }
            formatSeen = true;
            // Leading zeros go first, so "007" counts as 7 and "000" ends as "0", which is
            // refused.
            QString digits = value;
            while (digits.size() > 1 && digits.front() == u'0')
                digits.remove(0, 1);
            if (!AllDigits(value) || digits == u"0"_s) {
                read.Fault = LineFault(TClassFault::OutOfRange, fileName, number, key, value,
                                       Tr::tr("a whole number from %1 to %2").arg(1).arg(format));
                return read;
            }
            const QString current = QString::number(format);
            // Compared as text, because a long row of digits would overflow an int. The longer
            // number is the greater one, and at equal length the order of the digits decides:
            // against format 2, both "10" and "3" are newer.
            if (digits.size() > current.size() || (digits.size() == current.size() && digits > current)) {
                read.Fault = LineFault(TClassFault::NewerFormat, fileName, number, key, value, current);
                return read;
            }
            // The format line is under the check although it does not appear in Lines.
            read.Checked += CheckedLine(key, value);
            continue;
        }
        if (checkLine) {
            // Nothing but blank lines and comments after the check.
            read.Fault = {
                TClassFault::NotKeyValue, number, key,
                Tr::tr("%1, line %2: a line after the check, which is the last").arg(fileName, LineText(number))};
            return read;
        }
        if (key.isEmpty()) {
            read.Fault = {TClassFault::NotKeyValue,
                          number,
                          {},
                          Tr::tr("%1, line %2: not \"key = value\"").arg(fileName, LineText(number))};
            return read;
        }
        // The check cannot cover itself, so it goes into neither Checked nor Lines.
        if (key == u"check"_s) {
            read.Check = value;
            checkLine = number;
            continue;
        }
        read.Checked += CheckedLine(key, value);
        read.Lines.append({number, key, value});
    }
    // Reached when the text has nothing but blank lines and comments.
    if (!formatSeen) {
        read.Fault =
            FileFault(TClassFault::NotOurs,
                      Tr::tr("%1: %2; it begins with \"%3 = %4\"").arg(fileName, notOurs, formatKey).arg(format));
        return read;
    }
    // Reached when the format line is itself the unfinished last line.
    if (cut)
        return truncated(static_cast<int>(lines.size()));
    // A file cut exactly at a line end looks whole, and only the missing check tells.
    if (!checkLine)
        read.Fault =
            FileFault(TClassFault::Truncated,
                      Tr::tr("%1: the file ends before its check; it was cut short").arg(fileName), u"check"_s);
    return read;
}

QString CsvRow(const QStringList &fields, QChar separator)
{
    QStringList quoted;
    for (const QString &field : fields) {
        // The field a"b is written as "a""b" with quotes around it.
        if (!field.contains(separator) && !field.contains(u'"') && !field.contains(u'\r') && !field.contains(u'\n'))
            quoted << field;
        else
            quoted << u'"' + QString(field).replace(u"\""_s, u"\"\""_s) + u'"';
    }
    return quoted.join(separator) + u"\r\n"_s;
}

QString CsvNumber(double value, QChar decimal)
{
    constexpr int kDigits = 15;
    return QString::number(value, 'g', kDigits).replace(u'.', decimal);
}

// Expects the row without its line end, since a CR left on it would become part of the last field.
std::optional<QStringList> CsvFields(const QString &row, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row[i];
        if (quoted) {
            // Within quotes a separator is ordinary text. Two quotes in a row stand for one, and
            // the second is skipped; a single quote ends the quoted part.
            if (c != u'"')
                field += c;
            else if (i + 1 < row.size() && row[i + 1] == u'"')
                field += row[++i];
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    // The last field has no separator after it, so "a," gives two fields and an empty row gives
    // one empty field.
    fields << field;
    return fields;
}

} // namespace simulation

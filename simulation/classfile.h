#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the files of a class (hand-ins and answer keys) have in common: their
// limits, the faults of their readers, and the lines of text they are made of.
namespace simulation {

inline constexpr qint64 kMaxClassFileSize = 64 * 1024;

enum class TClassFault {
    None,
    Unreadable,  // missing, no regular file, unreadable or over kMaxClassFileSize
    NotOurs,     // not a file of this kind: its first line is not its format
    NotKeyValue, // a line that is not "key = value" (or not the key's fields)
    NewerFormat,
    OutOfRange, // a value not allowed
    Twice,      // a key, or an answer key's file, given twice
    MissingKey,
    Truncated, // ends before its last line or its check
    Changed    // its check does not match its lines
};

// A reader's outcome without its value: the fault, where it is, and the
// message naming the file (and the line and the key or field, where there is one).
struct TClassFileFault
{
    TClassFault Fault = TClassFault::None;
    int Line = 0; // 1-based; 0 where the fault has no line
    QString Key;
    QString Message;
};

// One "key = value" line of a file, in the file's order.
struct TKeyValueLine
{
    int Line = 0;
    QString Key; // lower-cased in ASCII
    QString Value;
};

// A file of "key = value" lines as the set-up file has them (blank lines and
// lines beginning with "#" or ";" skipped, blanks at both ends of a key and a
// value ignored), with "<formatKey> = <format>" first and a "check" last:
// the lines after the format's, but the check; the check's value, and the
// canonical text of the lines that the check covers. A file that does not end
// in a line end, or has no check, is Truncated; the check is not compared here.
// `notOurs` says what the file is not ("not an Acidora hand-in").
struct TKeyValueText
{
    TClassFileFault Fault;
    QList<TKeyValueLine> Lines;
    QString Check;
    QString Checked;
};
TKeyValueText ReadKeyValueText(const QByteArray &text, const QString &fileName, const QString &formatKey, int format,
                               const QString &notOurs);

// Reads a file of a class (a regular file of at most kMaxClassFileSize bytes)
// and hands its text to `parse`; a file that cannot be read gives `TRead` with
// an Unreadable fault and no line.
std::optional<QByteArray> ReadClassFileText(const QString &fileName, TClassFileFault &fault);
template <class TRead, class TParse> TRead ReadClassFile(const QString &fileName, TParse parse)
{
    TRead read;
    if (const std::optional<QByteArray> text = ReadClassFileText(fileName, read.Fault))
        return parse(*text, fileName);
    return read;
}

// A fault at a line and a key, in the words the set-up file uses.
TClassFileFault LineFault(TClassFault fault, const QString &fileName, int line, const QString &key,
                          const QString &value, const QString &allowed);
TClassFileFault FileFault(TClassFault fault, QString message, const QString &key = {});

// RFC 4180 as the program writes it: a field with the separator, a quote or a
// line break in quotes, its quotes doubled; rows ended by CR LF.
QString CsvRow(const QStringList &fields, QChar separator);
// A number of a gradebook's CSV field with `decimal`: to 15 significant
// digits, so that the last bits of arithmetic (0.8039999999999999) show as
// the value meant (0.804).
QString CsvNumber(double value, QChar decimal);
// A row's fields, quotes undone; nothing when a quote is not closed.
std::optional<QStringList> CsvFields(const QString &row, QChar separator);

} // namespace simulation

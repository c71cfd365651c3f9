#pragma once

#include "chemistry/numconv.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Measured titrations as spreadsheets and data loggers export them: a table
// of text with a volume and a pH column, or several runs side by side.
//
// How a text is read:
//   - Encoding: UTF-8 (a byte-order mark is skipped), UTF-16 with its mark,
//     and text that is no valid UTF-8 as Latin-1. A control character other
//     than tab, LF, CR and FF makes it a binary file.
//   - Lines end in LF, CR LF or CR alone; they are numbered from 1.
//   - Cells are separated by a tab, ";" or ","; a cell in double quotes may
//     hold the separator ("" is a quote); cells are stripped of blanks.
//   - The data begin at the first line that holds two numbers, its separator
//     being the first of tab, ";" and "," that splits it; that separator then
//     holds for the whole file. A number is one as typed (StrToFloat) with
//     the region's decimal separator or ".".
//   - The lines before are headers. A cell with the word "pH" names a pH
//     column; one with "volume", "volumen", "vol", "V" or a unit (ml, cm3, L,
//     dm3, µl, ...) a volume column. Of the header lines with two cells or
//     more, the column header is the first that names both, else the last
//     that names either (refused for the one it lacks). The unit comes from
//     the header or from the same column of a header line below it (a units
//     row); without one it is ml. Without a column header the first two
//     numbers of the first data line are the volume and the pH.
//   - Each pH column is a run, with the volume column of the same label
//     ("Volume (ml) Run 2" with "pH Run 2"), else the nearest to its left,
//     else the first.
//   - Every line from the first data line on, but blank ones, is a row: each
//     used cell is empty or a number; a volume is not negative, a pH lies
//     from -2 to 16. A run has a point where its pH cell is not empty.
namespace measured {

inline constexpr int kMaxRows = 10000;
inline constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
inline constexpr double kMinPH = -2;
inline constexpr double kMaxPH = 16;

struct TPoint
{
    double Volume = 0; // ml
    double PH = 0;
    int Line = 0;
    bool operator==(const TPoint &) const = default;
};

enum class TNoteKind { Sorted, SameVolume };

// What the reader did that the user should know: the points were sorted by
// volume (Line is the first whose volume is less than on OtherLine before
// it), or two points share a volume with different pH values (both kept).
struct TNote
{
    TNoteKind Kind = TNoteKind::Sorted;
    int Line = 0;
    int OtherLine = 0;
    int Column = 0;
    QString Message;
};

struct TRun
{
    // The pH column's header as written; empty in a file without headers.
    QString Name;
    int VolumeColumn = 0; // 1-based
    int PHColumn = 0;
    QList<TPoint> Points; // by increasing volume
    QList<TNote> Notes;
};

enum class TFault {
    None,
    Unreadable,     // from the disk: missing, no regular file, unreadable or over kMaxBytes
    TooLarge,       // a text of more than kMaxBytes
    Binary,         // a control character (Line)
    NoData,         // no line with two numbers, or no point in the runs
    NoPHColumn,     // the column header names volumes but no pH (Line)
    NoVolumeColumn, // the column header names pH but no volume (Line)
    TooManyRows,    // the row after kMaxRows (Line)
    NotANumber,     // (Line, Column)
    NegativeVolume, // (Line, Column)
    PHOutOfRange,   // (Line, Column)
    MissingVolume,  // a pH without its volume (Line, the volume's Column)
};

struct TRead
{
    QList<TRun> Runs; // empty when refused
    TFault Fault = TFault::None;
    int Line = 0;   // 0 where the fault has no line
    int Column = 0; // 0 where it has no column
    QString Message;
};

// Reads a whole text; `source` names it in the messages (the file's name, or
// what the window calls pasted text). `format` gives the region's decimal
// separator. The first fault in the text, row by row and column by column,
// decides.
TRead ParseMeasured(const QByteArray &text, const QString &source, const chemistry::RegionalFormat &format);

// The window's table: a row's volume (ml) and pH cells as typed, rows
// numbered from 1, the volume in column 1. The same checks as a file's rows,
// the messages naming the row; notes name rows as lines.
struct TTableRow
{
    QString Volume;
    QString PH;
};
TRead ReadTable(const QList<TTableRow> &rows, const QString &source, const chemistry::RegionalFormat &format);

// Reads the file (a regular file of at most kMaxBytes, as the program's other
// files are read), then parses it.
TRead ReadMeasuredFile(const QString &fileName, const chemistry::RegionalFormat &format);

} // namespace measured

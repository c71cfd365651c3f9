#pragma once

#include "chemistry/readfile.h"
#include "common/geometry.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace simulation {

// One row of the flask's inside, in client pixels.
struct TFlaskRow
{
    std::int32_t Left = 0;
    std::int32_t Width = 0;
};

using TFlaskRows = std::array<TFlaskRow, geometry::kFlaskRowCount>;

inline constexpr const char *kFlaskRowsFile = "volsh.dat";
// 301 rows take a few kilobytes; a larger file is refused, not read.
inline constexpr qint64 kMaxFlaskFileSize = 1024 * 1024;

// Reads the rows from a text file of fixed columns (Left in 1-3, Width in
// 5-7, each stripped of characters 0 to 32); empty lines are skipped. Throws
// EDataFileError naming the file (and the line, where there is one) for a
// file that cannot be opened or read, is not a regular file, is larger than
// kMaxFlaskFileSize or is empty; a field that is not an integer (at most one
// sign, then digits), a negative width, a line that holds a CR other than
// the one before its LF, more or fewer rows than the flask has, or widths
// that are all 0. The first fault in the file decides.
void ReadFlaskRows(TFlaskRows &rows, const QString &fileName = QString::fromLatin1(kFlaskRowsFile));
void ParseFlaskRows(TFlaskRows &rows, const QByteArray &text, const QString &fileName);

// What the data files' readers say of a line that holds a CR other than the
// one before its LF: lines that end in CR alone would all be read as one.
QString LoneCrMessage(const QString &fileName, int line);

using chemistry::ReadDataFile;

// Sum of the widths: the flask's full area.
std::int32_t FlaskArea(const TFlaskRows &rows);

// The area that a content fills: area x (content / flask volume), to the
// nearest integer with halves to even.
std::int32_t FlaskLevel(std::int32_t area, double content, double flaskVolume);

// How many rows, from the bottom, are shown for a level: whole rows only, as
// long as their running width stays at or below the level. Never more than
// the table holds.
int FlaskRowsShown(const TFlaskRows &rows, std::int32_t level);

} // namespace simulation

#pragma once

#include <QString>

#include <random>

// The names a class set gives: its class code, the students' names, and the
// file names made from them.
namespace simulation {

// Letters and digits that are not read as one another: no 0/O, 1/I/L.
inline constexpr char kClassCodeLetters[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int kClassCodeLength = 4;
// A file may carry a longer code, from a program that draws longer ones.
inline constexpr int kMaxClassCodeLength = 8;
inline constexpr int kMaxNameLength = 60;

QString DrawClassCode(std::mt19937 &rng);
// The code in upper case when `text` is one (in any case); empty when not.
QString ClassCodeOf(const QString &text);

// Why a student's name cannot be used (empty when it can): empty, longer
// than kMaxNameLength (UTF-16 units), or holding "/", "\", ":" or a control
// character (U+0000 to U+001F, U+007F to U+009F, and the marks that change
// the direction of text or break a line: U+200E, U+200F, U+2028 to U+202E,
// U+2066 to U+2069).
QString NameProblem(const QString &name);

// Whether `text` holds a control character, as NameProblem has them.
bool HoldsControl(const QString &text);

// A file's name without its folder: 1 to 255 characters, none of them "/",
// "\", ":" or a control character.
bool IsPlainFileName(const QString &name);

// A part of a file name that every file system takes: characters other than
// letters, digits, marks and " -_.()'" replaced, blanks by "-", no dot, blank
// or "-" at either end, at most 80 bytes of UTF-8, never a name that Windows
// reserves (CON, NUL, COM1, ...); empty when nothing is left.
QString SafeFileNamePart(const QString &name);

} // namespace simulation

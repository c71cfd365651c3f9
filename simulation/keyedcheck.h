#pragma once

#include <QByteArray>
#include <QString>

// The check that a class set's files carry over their lines: a keyed hash
// (HMAC-SHA-256), so that a line edited by hand no longer matches it. The
// program's own key stops editing by hand, not a determined programmer who
// reads it out of the program and seals an edited file anew; a school that
// gives its own key in a setting keeps it out of the program.
namespace simulation {

// The key of every check the program writes and reads (set-ups, hand-ins,
// answer keys) unless another is given; one place, so that they all change together.
inline constexpr char kCheckKey[] = "acidora/class-set/2026: edited by hand is edited";

// Every check from now on is made with `key`; an empty one gives kCheckKey
// back. Given once at start-up, before any file is read or written.
void UseCheckKey(const QByteArray &key);

// The check of `text`: 64 lower-case hexadecimal digits.
QString KeyedCheck(const QByteArray &text);

// The lines a check covers: every "key = value" line in canonical form (the
// key lower-cased in ASCII, one blank either side of "=", LF after each), in
// the order of the file.
QString CheckedLine(const QString &key, const QString &value);

} // namespace simulation

#pragma once

#include <QByteArray>
#include <QString>

// The check that a class set's files carry over their lines: a keyed hash
// (HMAC-SHA-256), so that a line edited by hand no longer matches it. The key
// is in the program, so it stops editing by hand, not a determined programmer
// who reads the key out of the program and seals an edited file anew.
namespace simulation {

// The key of every check the program writes (set-ups, hand-ins, answer
// keys); one place, so that they all change together.
inline constexpr char kCheckKey[] = "acidora/class-set/2026: edited by hand is edited";

// The check of `text`: 64 lower-case hexadecimal digits.
QString KeyedCheck(const QByteArray &text);

// The lines a check covers: every "key = value" line in canonical form (the
// key lower-cased in ASCII, one blank either side of "=", LF after each), in
// the order of the file.
QString CheckedLine(const QString &key, const QString &value);

} // namespace simulation

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace options {

// An option is "--name", "--name=value" or "-x"; never a value. A "-"
// followed by a digit, "." or "," is a (negative) number, and "-" alone a word.
bool IsOption(const QString &word);

// The value of the last "--name X" or "--name=X" among the arguments (the
// program name first); nothing when the option is not given. A "--name" at
// the end or before another option has the empty value.
std::optional<QString> LastValue(const QStringList &arguments, const QString &name);

// Whether one of the flag's spellings is among the arguments.
bool HasFlag(const QStringList &arguments, const QStringList &spellings);

// The arguments that are none of the program's: neither one of the flags,
// nor one of the value options with its value.
QStringList Unknown(const QStringList &arguments, const QStringList &flags, const QStringList &valueOptions);

} // namespace options

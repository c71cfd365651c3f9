#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace options {

// The value of the last "--name X" or "--name=X" among the arguments (the
// program name first); nothing when the option is not given. A "--name" at
// the end has the empty value; the word after "--name" is its value even if
// it looks like an option.
std::optional<QString> LastValue(const QStringList &arguments, const QString &name);

} // namespace options

#include "common/options.h"

#include <algorithm>

namespace options {

namespace {

// The position of the value that "--name" at `at` takes: the next word unless
// it is an option; -1 when there is none.
qsizetype ValueAt(const QStringList &arguments, qsizetype at)
{
    return at + 1 < arguments.size() && !IsOption(arguments[at + 1]) ? at + 1 : -1;
}

} // namespace

bool IsOption(const QString &word)
{
    if (word.size() < 2 || word[0] != u'-')
        return false;
    // A negative number is a value; the number's reader takes ASCII digits only.
    const QChar second = word[1];
    return !((second >= u'0' && second <= u'9') || second == u'.' || second == u',');
}

std::optional<QString> LastValue(const QStringList &arguments, const QString &name)
{
    std::optional<QString> last;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == name) {
            const qsizetype value = ValueAt(arguments, i);
            last = value < 0 ? QString() : arguments[value];
            i = std::max(i, value);
        } else if (arguments[i].startsWith(name + u'=')) {
            last = arguments[i].mid(name.size() + 1);
        }
    }
    return last;
}

bool HasFlag(const QStringList &arguments, const QStringList &spellings)
{
    // A flag is an option, so it is never the value of another.
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                       [&spellings](const QString &word) { return spellings.contains(word); });
}

QStringList Unknown(const QStringList &arguments, const QStringList &flags, const QStringList &valueOptions)
{
    QStringList unknown;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &word = arguments[i];
        if (flags.contains(word))
            continue;
        if (valueOptions.contains(word)) {
            i = std::max(i, ValueAt(arguments, i));
            continue;
        }
        const qsizetype equals = word.indexOf(u'=');
        if (equals > 0 && valueOptions.contains(word.left(equals)))
            continue;
        unknown << word;
    }
    return unknown;
}

} // namespace options

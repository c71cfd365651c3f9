#include "common/options.h"

namespace options {

std::optional<QString> LastValue(const QStringList &arguments, const QString &name)
{
    std::optional<QString> last;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == name)
            last = i + 1 < arguments.size() ? arguments[++i] : QString();
        else if (arguments[i].startsWith(name + u'='))
            last = arguments[i].mid(name.size() + 1);
    }
    return last;
}

} // namespace options

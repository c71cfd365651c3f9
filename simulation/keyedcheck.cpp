#include "simulation/keyedcheck.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

using namespace Qt::StringLiterals;

namespace simulation {

QString KeyedCheck(const QByteArray &text)
{
    const QByteArray key(kCheckKey, sizeof kCheckKey - 1);
    return QString::fromLatin1(QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256).toHex());
}

QString CheckedLine(const QString &key, const QString &value)
{
    return key + u" = "_s + value + u'\n';
}

} // namespace simulation

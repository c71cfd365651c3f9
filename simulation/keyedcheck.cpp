/*
 * Seals text with an HMAC under one key shared by the whole process, which UseCheckKey replaces
 * and KeyedCheck looks up at each call.
 */
#include "simulation/keyedcheck.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

using namespace Qt::StringLiterals;

namespace simulation {

namespace {

QByteArray &CheckKey()
{
    // sizeof counts the literal's closing zero, which is not part of the key.
    static QByteArray key(kCheckKey, sizeof kCheckKey - 1);
    return key;
}

} // namespace

void UseCheckKey(const QByteArray &key)
{
    CheckKey() = key.isEmpty() ? QByteArray(kCheckKey, sizeof kCheckKey - 1) : key;
}

QString KeyedCheck(const QByteArray &text)
{
    return QString::fromLatin1(QMessageAuthenticationCode::hash(text, CheckKey(), QCryptographicHash::Sha256).toHex());
}

QString CheckedLine(const QString &key, const QString &value)
{
    return key + u" = "_s + value + u'\n';
}

} // namespace simulation

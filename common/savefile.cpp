#include "common/savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

namespace savefile {

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(savefile)
};

// Through a link to what the link names: a link to a device is a device.
QString NotRegular(const QString &fileName)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return Tr::tr("It is a folder, not a file.");
    return Tr::tr("It is not a regular file but a device, a pipe or a socket, which is never replaced.");
}

} // namespace

QString Write(const QString &fileName, const QByteArray &content)
{
    if (const QString refused = NotRegular(fileName); !refused.isEmpty())
        return refused;
    QSaveFile file(fileName);
    // Unbuffered: a short write (a disk that fills up) is written again for
    // the rest, and that write fails with the system's reason; a buffered
    // flush would report a short write as an unknown error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 now = file.write(content.constData() + written, content.size() - written);
        if (now <= 0)
            break;
        written += now;
    }
    if (written == content.size() && file.commit())
        return {};
    QString reason = file.errorString();
    file.cancelWriting();
    return reason;
}

} // namespace savefile

#include "common/datafile.h"

#include "common/tr.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace datafile {

namespace {

QString CannotRead(const QString &fileName, const QString &reason)
{
    return Tr::tr("Cannot read %1: %2").arg(fileName, reason);
}

} // namespace

TOpened Open(QFile &file, const QString &fileName, QString &message)
{
    // Non-blocking, so that opening a FIFO returns at once; the type is then
    // read from the open file itself, which no one can swap any more.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        message = CannotRead(fileName, QString::fromLocal8Bit(std::strerror(errno)));
        return TOpened::Unreadable;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        message = Tr::tr("%1 is not a regular file").arg(fileName);
        return TOpened::NotRegular;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        message = CannotRead(fileName, file.errorString());
        return TOpened::Unreadable;
    }
    return TOpened::Yes;
}

bool Read(QFile &file, const QString &fileName, qint64 limit, QByteArray &text, QString &message)
{
    text.clear();
    // A read that fails part-way (EIO, as from /proc/self/mem) is an error,
    // not the end of the file.
    QByteArray block(64 * 1024, Qt::Uninitialized);
    while (text.size() <= limit) {
        const qint64 got = file.read(block.data(), std::min<qint64>(block.size(), limit + 1 - text.size()));
        if (got < 0) {
            message = CannotRead(fileName, file.errorString());
            return false;
        }
        if (got == 0)
            break;
        text.append(block.constData(), got);
    }
    return true;
}

} // namespace datafile

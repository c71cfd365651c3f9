#include "common/datafile.h"

#include "common/tr.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace datafile {

TOpened Open(QFile &file, const QString &fileName, QString &message)
{
    // Non-blocking, so that opening a FIFO returns at once; the type is then
    // read from the open file itself, which no one can swap any more.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        message = Tr::tr("Cannot read %1: %2").arg(fileName, QString::fromLocal8Bit(std::strerror(errno)));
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
        message = Tr::tr("Cannot read %1: %2").arg(fileName, file.errorString());
        return TOpened::Unreadable;
    }
    return TOpened::Yes;
}

} // namespace datafile

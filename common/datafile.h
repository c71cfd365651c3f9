#pragma once

#include <QFile>
#include <QString>

// Opening the program's data files. Only a regular file (or a link to one) is
// opened: a FIFO would block the program until someone writes to it, and a
// device such as /dev/zero never ends, so either is refused without waiting.
namespace datafile {

enum class TOpened { Yes, Unreadable, NotRegular };

// Opens the file for reading. When it is not opened, `message` says why,
// naming the file: "Cannot read <name>: <reason>" or "<name> is not a regular file".
TOpened Open(QFile &file, const QString &fileName, QString &message);

} // namespace datafile

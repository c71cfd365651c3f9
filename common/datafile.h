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

// Reads an opened file to its end, but never more than `limit` + 1 bytes, so
// that a caller sees a file over the limit without reading it all. False when
// the read fails, with "Cannot read <name>: <reason>" in `message`.
bool Read(QFile &file, const QString &fileName, qint64 limit, QByteArray &text, QString &message);

} // namespace datafile

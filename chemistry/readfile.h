#pragma once

#include <QByteArray>
#include <QString>

namespace chemistry {

// Reads a data file whole: a regular file (or a link to one) of at most
// `limit` bytes, never reading more. Throws EDataFileError naming the file.
// Here rather than beside the flask's rows, so that every reader of outside
// files (the flask, a set-up, measured data) opens them the same way.
QByteArray ReadDataFile(const QString &fileName, qint64 limit);

// "<name> is too large: <size> bytes, at most <limit>".
QString TooLargeMessage(const QString &name, qint64 size, qint64 limit);

} // namespace chemistry

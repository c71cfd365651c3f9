#pragma once

#include <QByteArray>
#include <QString>

// Writing a file that the user asked for: completely or not at all.
namespace savefile {

// Writes `content` into a temporary file beside `fileName`, checks every
// write and renames it over the name when complete, so that a failure leaves
// no partial file and an earlier file as it was. Anything of that name that is
// not a regular file (a folder, a device, a FIFO) is never replaced. Returns
// the reason of a failure, as the system gives it; empty when written.
QString Write(const QString &fileName, const QByteArray &content);

} // namespace savefile

/*
 * Loads a data file in one piece and turns a failure to open it, to read it or to fit the limit
 * into an EDataFileError carrying the message.
 */
#include "chemistry/readfile.h"

#include "chemistry/formatreal.h"
#include "common/datafile.h"
#include "common/errors.h"
#include "common/tr.h"

#include <QFile>

#include <algorithm>

namespace chemistry {

QString TooLargeMessage(const QString &name, qint64 size, qint64 limit)
{
    return Tr::tr("%1 is too large: %2 bytes, at most %3")
        .arg(name, FormatInText(static_cast<double>(size)), FormatInText(static_cast<double>(limit)));
}

QByteArray ReadDataFile(const QString &fileName, qint64 limit)
{
    // Closed by its destructor, also when a throw below leaves early.
    QFile file;
    QString message;
    if (datafile::Open(file, fileName, message) != datafile::TOpened::Yes)
        throw EDataFileError(message);
    // Never more than the cap is read, even from a file that grows meanwhile.
    QByteArray text;
    if (!datafile::Read(file, fileName, limit, text, message))
        throw EDataFileError(message);
    // The limit itself still passes: with 1000, a size of 1001 is refused, and the message gives
    // the larger of the two sizes.
    if (file.size() > limit || text.size() > limit)
        throw EDataFileError(TooLargeMessage(fileName, std::max<qint64>(file.size(), text.size()), limit));
    return text;
}

} // namespace chemistry

// Holds the reading of volsh.dat from disk against the plain rule of
// ref_flaskrows.h for what a file holds, and against a rule of its own for
// what lies at the name: the input's first byte chooses a regular file, a
// link to one, a file past the size cap, a folder, a FIFO, a device, a
// missing file or a file whose reading fails; the rest is the file's text.
// Accepted files give the rule's rows, refused ones the rule's message, and
// nothing waits on a FIFO or reads a device.
#include "common/errors.h"
#include "ref_flaskrows.h"
#include "simulation/flask.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void Mismatch(const std::string &what)
{
    std::fprintf(stderr, "reading the flask rows file differs from the rule: %s\n", what.c_str());
    std::abort();
}

enum class TKind : std::uint8_t { Regular, Link, TooLarge, Folder, Fifo, Device, Missing, ReadFails, Count };

// What the reader must do with the name: read it, or refuse it with this
// message; or (where a refusal's reason is the system's) refuse it naming it.
struct TExpected
{
    bool read = false;
    std::string message;
    bool anyReason = false;
};

TExpected Expect(TKind kind, const std::string &name, std::size_t textSize)
{
    switch (kind) {
    case TKind::Regular:
    case TKind::Link:
        return {true, {}, false};
    case TKind::TooLarge:
        return {false,
                name + " is too large: " + std::to_string(simulation::kMaxFlaskFileSize + 1 + textSize) +
                    " bytes, at most " + std::to_string(simulation::kMaxFlaskFileSize),
                false};
    case TKind::Folder:
    case TKind::Fifo:
    case TKind::Device:
        return {false, name + " is not a regular file", false};
    case TKind::Missing:
        return {false, "Cannot read " + name + ": " + std::strerror(ENOENT), false};
    case TKind::ReadFails:
    case TKind::Count:
        break;
    }
    return {false, {}, true};
}

// The working folder and the name the reader is given, made once.
const QString &FileName()
{
    static QTemporaryDir folder;
    static const QString name = folder.filePath(QStringLiteral("volsh.dat"));
    return name;
}

void RemoveWhatIsAt(const QString &name)
{
    const QByteArray path = QFile::encodeName(name);
    if (::unlink(path.constData()) != 0 && errno == EISDIR)
        ::rmdir(path.constData());
}

void Write(const QString &name, const QByteArray &text)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        Mismatch("the fuzzer cannot write its file");
}

void Make(TKind kind, const QString &name, const QByteArray &text)
{
    RemoveWhatIsAt(name);
    const QByteArray path = QFile::encodeName(name);
    switch (kind) {
    case TKind::Regular:
        Write(name, text);
        break;
    case TKind::Link:
        Write(name + QStringLiteral(".target"), text);
        if (::symlink("volsh.dat.target", path.constData()) != 0)
            Mismatch("no link");
        break;
    case TKind::TooLarge: {
        // The text, then a hole up to one byte past the cap.
        Write(name, text);
        if (::truncate(path.constData(), static_cast<off_t>(simulation::kMaxFlaskFileSize + 1 + text.size())) != 0)
            Mismatch("no large file");
        break;
    }
    case TKind::Folder:
        ::mkdir(path.constData(), 0700);
        break;
    case TKind::Fifo:
        ::mkfifo(path.constData(), 0600);
        break;
    case TKind::Device:
        ::symlink("/dev/zero", path.constData());
        break;
    case TKind::Missing:
        break;
    case TKind::ReadFails:
        // A regular file whose every read fails.
        ::symlink("/proc/self/mem", path.constData());
        break;
    case TKind::Count:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto kind = static_cast<TKind>(data[0] % static_cast<std::uint8_t>(TKind::Count));
    const QByteArray text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QString &name = FileName();
    const std::string shownName = name.toStdString();
    Make(kind, name, text);

    TExpected expected = Expect(kind, shownName, static_cast<std::size_t>(text.size()));
    ref::TFlaskFile rule;
    if (expected.read) {
        rule = ref::ReadFlaskFile(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), shownName);
        expected.message = rule.error;
    }

    simulation::TFlaskRows rows;
    // The messages hold the file's bytes as Latin-1, as the rule's do.
    QString refused;
    try {
        simulation::ReadFlaskRows(rows, name);
    } catch (const EDataFileError &error) {
        refused = error.Message();
        if (refused.isEmpty())
            Mismatch("refused without a message");
    }
    const std::string kindName = "(kind " + std::to_string(static_cast<int>(kind)) + ") ";
    if (expected.anyReason) {
        // Whether a failing read is seen is the reader's to mend; a refusal names the file.
        if (!refused.isEmpty() && !refused.contains(name))
            Mismatch(kindName + "the message does not name the file: " + refused.toStdString());
        return 0;
    }
    if (refused != QString::fromLatin1(expected.message))
        Mismatch(kindName + "\"" + refused.toStdString() + "\" where the rule says \"" + expected.message + "\"");
    if (!refused.isEmpty())
        return 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Left != rule.rows[i].left || rows[i].Width != rule.rows[i].width)
            Mismatch(kindName + "row " + std::to_string(i) + " differs");
    }
    return 0;
}

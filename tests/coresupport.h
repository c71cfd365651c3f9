#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

// Shared by the computation and the window tests; needs nothing of the window.

// QCOMPARE is fuzzy for doubles; these values must match to the last bit.
#define QCOMPARE_EXACT(actual, expected)                                                                               \
    QVERIFY2((actual) == (expected),                                                                                   \
             qPrintable(QStringLiteral("%1 is not %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)))

// The processor time that this thread has spent, in milliseconds. A limit on
// work is held against it, not against the clock on the wall, which also runs
// while a busy machine serves other programs.
inline double ThreadCpuMs()
{
    timespec spent{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

// A data file as an unlucky or hostile user leaves it in place of a real one.
enum class TOddKind {
    Fifo,       // a named pipe that nothing writes to: opening it for reading blocks
    Folder,     // a directory of that name
    DeviceLink, // a link to /dev/zero, which never ends
    Sized,      // a regular file of a given size, all blanks and line breaks
    ReadFails,  // a link to /proc/self/mem: it opens as a regular file, and reading it fails
};
Q_DECLARE_METATYPE(TOddKind)

// The rows of a reader's size and file-type test, for columns size (the good
// file padded to it; -1: an odd file), odd (a TOddKind, or -1) and message
// (what follows the file's name; empty: it opens): the 64 KiB cap exactly and
// one byte past it, and the files that are no regular file.
inline void AddSizeAndTypeRows()
{
    using namespace Qt::StringLiterals;
    constexpr qint64 kCap = 64 * 1024;
    QTest::newRow("64 KiB exactly") << kCap << -1 << QString();
    QTest::newRow("one byte more") << kCap + 1 << -1 << u" is too large: 65537 bytes, at most 65536"_s;
    QTest::newRow("a folder") << qint64(-1) << int(TOddKind::Folder) << u" is not a regular file"_s;
    QTest::newRow("a FIFO") << qint64(-1) << int(TOddKind::Fifo) << u" is not a regular file"_s;
    QTest::newRow("/dev/zero") << qint64(-1) << int(TOddKind::DeviceLink) << u" is not a regular file"_s;
}

// Creates the odd file and removes it again. So that a reader that blocks on
// the FIFO fails its test instead of hanging it, a watchdog opens the FIFO for
// writing after a few seconds, which lets the reader go on with an empty file.
class TOddFile
{
public:
    TOddFile(const QString &path, TOddKind kind, qint64 size = 0) : m_path(path)
    {
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
        case TOddKind::Fifo:
            m_made = ::mkfifo(name.constData(), 0600) == 0;
            if (m_made)
                m_watchdog = std::thread([this] { Watch(); });
            break;
        case TOddKind::Folder:
            m_made = QDir().mkdir(path);
            break;
        case TOddKind::DeviceLink:
            m_made = QFile::link(QStringLiteral("/dev/zero"), path);
            break;
        case TOddKind::ReadFails:
            m_made = QFile::link(QStringLiteral("/proc/self/mem"), path);
            break;
        case TOddKind::Sized: {
            QFile file(path);
            m_made = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            // Blank lines, which the flask reader skips: only the size is wrong.
            QByteArray block(64 * 1024, '\n');
            for (qint64 left = size; m_made && left > 0; left -= block.size())
                m_made = file.write(block.constData(), std::min<qint64>(left, block.size())) > 0;
            break;
        }
        }
    }
    ~TOddFile()
    {
        m_stop = true;
        if (m_watchdog.joinable())
            m_watchdog.join();
        QDir().rmdir(m_path);
        QFile::remove(m_path);
    }
    TOddFile(const TOddFile &) = delete;
    TOddFile &operator=(const TOddFile &) = delete;

    bool Made() const { return m_made; }
    // True when a reader had opened the FIFO and had to be let go.
    bool ReaderWasBlocked() const { return m_released; }

private:
    void Watch()
    {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + seconds(5);
        while (!m_stop) {
            std::this_thread::sleep_for(milliseconds(20));
            if (steady_clock::now() < deadline)
                continue;
            // Succeeds only while someone has the FIFO open for reading.
            const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_released = true;
                ::close(fd);
            }
        }
    }

    QString m_path;
    bool m_made = false;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_released = false;
    std::thread m_watchdog;
};

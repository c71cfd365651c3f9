#pragma once

// What the window benchmarks share: their own working directory with the
// data files, and message boxes that never wait for a click.

#include "app/platform.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

class TQuietPlatform final : public TPlatform
{
public:
    TQuietPlatform() { InstallPlatform(this); }
    ~TQuietPlatform() override { InstallPlatform(nullptr); }
    void MessageBox(QWidget *, const QString &, const QString &, TMsgIcon) override { ++boxes; }
    bool OpenDocument(const QString &, const std::function<void()> &) override { return false; }
    int boxes = 0;
};

// Copies the data files into a temporary directory and works there.
class TBenchDataDir
{
public:
    TBenchDataDir()
    {
        const QDir source(QStringLiteral(ACIDORA_DATA_DIR));
        const QStringList files = source.entryList(QDir::Files);
        m_ok = m_dir.isValid() && !files.isEmpty();
        for (const QString &name : files)
            m_ok = m_ok && QFile::copy(source.filePath(name), m_dir.filePath(name));
        m_ok = m_ok && QDir::setCurrent(m_dir.path());
    }
    // Says so on standard error when the files could not be prepared.
    bool ready() const
    {
        if (!m_ok)
            std::fprintf(stderr, "cannot prepare the data files from %s\n", ACIDORA_DATA_DIR);
        return m_ok;
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// The window benchmarks run offscreen unless a platform is asked for.
inline void DefaultToOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

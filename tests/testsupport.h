#pragma once

#include "app/platform.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// Records message boxes and opened documents instead of showing them.
class TRecordingPlatform : public TPlatform
{
public:
    struct TBox
    {
        QString caption;
        QString text;
        TMsgIcon icon;
    };

    TRecordingPlatform() { InstallPlatform(this); }
    ~TRecordingPlatform() override { InstallPlatform(nullptr); }

    void MessageBox(QWidget *parent, const QString &caption, const QString &text, TMsgIcon icon) override;
    bool OpenDocument(const QString &fileName) override;

    QList<TBox> boxes;
    QStringList documents;
    // Runs while a box is "open", as the events that a modal loop delivers.
    std::function<void()> whileOpen;
};

// A temporary working directory holding copies of the program's data files;
// the process works in it while the object lives.
class TDataDir
{
public:
    explicit TDataDir(const QStringList &leaveOut = {});
    ~TDataDir();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &content) const;
    void remove(const QString &name) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

void TRecordingPlatform::MessageBox(QWidget *, const QString &caption, const QString &text, TMsgIcon icon)
{
    boxes.append({caption, text, icon});
    if (whileOpen)
        whileOpen();
}

bool TRecordingPlatform::OpenDocument(const QString &fileName)
{
    documents.append(fileName);
    return true;
}

TDataDir::TDataDir(const QStringList &leaveOut) : m_previous(QDir::currentPath())
{
    const QDir source(QStringLiteral(ACIDORA_DATA_DIR));
    for (const QString &name : source.entryList(QDir::Files)) {
        if (!leaveOut.contains(name))
            QFile::copy(source.filePath(name), m_dir.filePath(name));
    }
    QDir::setCurrent(m_dir.path());
}

TDataDir::~TDataDir()
{
    QDir::setCurrent(m_previous);
}

void TDataDir::write(const QString &name, const QByteArray &content) const
{
    QFile file(m_dir.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

void TDataDir::remove(const QString &name) const
{
    QFile::remove(m_dir.filePath(name));
}

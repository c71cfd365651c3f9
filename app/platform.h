#pragma once

#include <QString>

class QWidget;

enum class TMsgIcon { Information, Warning, Error };

// Every message box and every "open this document" of the program goes
// through here, so that a test can record them instead of waiting on a modal
// event loop. By default the real modal boxes and the desktop's opener are used.
class TPlatform
{
public:
    virtual ~TPlatform() = default;
    // A modal box with a single OK button; returns when it is closed.
    virtual void MessageBox(QWidget *parent, const QString &caption, const QString &text, TMsgIcon icon) = 0;
    // Opens a document with the application the system associates with it.
    virtual bool OpenDocument(const QString &fileName) = 0;
};

TPlatform &Platform();
// Installs a replacement (not owned); nullptr restores the real one.
void InstallPlatform(TPlatform *platform);

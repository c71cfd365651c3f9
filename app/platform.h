#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;
class QImage;
class QPrinter;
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
    // Opens a document with the application the system associates with it:
    // false when there is none or it cannot be started; `failedLater` runs
    // if it is started and then ends with an error.
    virtual bool OpenDocument(const QString &fileName, const std::function<void()> &failedLater) = 0;

    // Getting results out. A platform that does not offer them copies nothing
    // and has every dialog cancelled.
    struct TFileType
    {
        QString Description; // "PNG picture"
        QString Suffix;      // "png", without the dot
    };
    // What the user chose in a save dialog: the name (empty when cancelled)
    // and the file type, an index into the offered types.
    struct TSaveChoice
    {
        QString FileName;
        qsizetype Type = 0;
    };
    // Asks for the name of a file to write, starting at `suggested` (a full
    // path) and offering the file types, the first one chosen; asks before
    // overwriting the file that will be written.
    virtual TSaveChoice SaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                     const QList<TFileType> &types);
    // Asks for an existing file to read, starting in `folder` and offering
    // the file types; empty when cancelled.
    virtual QString OpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QList<TFileType> &types);
    // Asks for a line of text, the field starting with `text`; nothing when cancelled.
    virtual std::optional<QString> TextInput(QWidget *parent, const QString &caption, const QString &label,
                                             const QString &text);
    // Asks for existing files to read; empty when cancelled.
    virtual QStringList OpenFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                      const QList<TFileType> &types);
    // Asks for a folder, starting in `folder`; empty when cancelled.
    virtual QString FolderName(QWidget *parent, const QString &caption, const QString &folder);
    // A box with Yes and No, No the default; true for Yes.
    virtual bool Question(QWidget *parent, const QString &caption, const QString &text);
    // Runs one of the program's own dialogs, modal; its QDialog::DialogCode.
    virtual int RunDialog(QDialog &dialog);
    virtual void CopyText(const QString &text);
    virtual void CopyImage(const QImage &image);
    // The system's print dialog for the printer; true when the user chose to print.
    virtual bool PrintDialog(QWidget *parent, QPrinter &printer);
};

// The user's documents folder, or the home folder where there is none: a
// file dialog would otherwise start where the program runs.
QString DocumentsFolder();

// The suffixes of the types, in their order.
QStringList Suffixes(const QList<TPlatform::TFileType> &types);

TPlatform &Platform();
// What the real platform does to open a document: the desktop's opener
// (xdg-open) when there is one, otherwise Qt's own way.
bool OpenWithDesktop(const QString &fileName, const std::function<void()> &failedLater);
// Installs a replacement (not owned); nullptr restores the real one.
void InstallPlatform(TPlatform *platform);

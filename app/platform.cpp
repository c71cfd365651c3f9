/*
 * Puts the program's dialogs, clipboard, printing and opening of documents behind one replaceable
 * object. Callers go through Platform(), which returns the installed replacement or else a single
 * TRealPlatform built on Qt's modal dialogs. The base class answers most requests as if the user
 * had cancelled. Opening a document has two outcomes: the return value tells whether the opener
 * started, and a callback tells of an error after that.
 */
#include "app/platform.h"

#include "curve/export.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace {

// The name that a save writes is settled before the dialog closes, so that
// the question before overwriting is asked of that file.
class TSaveDialog final : public QFileDialog
{
public:
    TSaveDialog(QWidget *parent, const QString &caption, const QString &suggested,
                const QList<TPlatform::TFileType> &types)
        : QFileDialog(parent, caption, suggested), m_suffixes(Suffixes(types))
    {
        // AnyFile lets the user enter a name that does not exist yet.
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        for (const TPlatform::TFileType &type : types)
            m_filters << QStringLiteral("%1 (*.%2)").arg(type.Description, type.Suffix);
        setNameFilters(m_filters);
        if (!m_filters.isEmpty())
            selectNameFilter(m_filters.first());
    }
    // A selected filter that is not in the list gives -1, which becomes 0, the first type. With no
    // types offered the result is 0 as well, so it is no proof that a type exists.
    qsizetype Chosen() const { return std::max<qsizetype>(0, m_filters.indexOf(selectedNameFilter())); }

protected:
    void accept() override
    {
        // Runs when the user confirms, before Qt's own checks. If the settled target is the typed
        // name with something added, only the addition goes into the line edit: for "/home/run"
        // and a target of "/home/run.png", the text "run" gets ".png" appended. A target that does
        // not begin with the typed name leaves the line as it is.
        const QString typed = selectedFiles().value(0);
        // The dialog's own line: Qt then asks before replacing that file. A
        // folder's name opens the folder.
        auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (edit && !typed.isEmpty() && !QFileInfo(typed).isDir() && !m_suffixes.isEmpty()) {
            const QString target = curve::SaveTarget(typed, m_suffixes, Chosen()).FileName;
            if (target.startsWith(typed))
                edit->setText(edit->text() + target.mid(typed.size()));
        }
        QFileDialog::accept();
    }

private:
    // Both lists follow the order of the offered types, so one index from Chosen() fits the
    // filter, the suffix and the caller's type.
    QStringList m_suffixes;
    QStringList m_filters;
};

// Qt's static dialogs take all filters in one string, separated by two semicolons, as in "PNG
// picture (*.png);;Table (*.csv)".
QString Filters(const QList<TPlatform::TFileType> &types)
{
    QStringList filters;
    for (const TPlatform::TFileType &type : types)
        filters << QStringLiteral("%1 (*.%2)").arg(type.Description, type.Suffix);
    return filters.join(QStringLiteral(";;"));
}

// Has no fields, so one shared instance can serve every caller.
class TRealPlatform final : public TPlatform
{
public:
    void MessageBox(QWidget *parent, const QString &caption, const QString &text, TMsgIcon icon) override
    {
        const QMessageBox::Icon boxIcon = icon == TMsgIcon::Error     ? QMessageBox::Critical
                                          : icon == TMsgIcon::Warning ? QMessageBox::Warning
                                                                      : QMessageBox::Information;
        QMessageBox box(boxIcon, caption, text, QMessageBox::Ok, parent);
        // The text may hold what the user typed or a file held: never markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        // Without a window manager nothing makes the window active again,
        // and its Alt keys would do nothing.
        if (parent && parent->isVisible())
            parent->window()->activateWindow();
    }

    bool OpenDocument(const QString &fileName, const std::function<void()> &failedLater) override
    {
        return OpenWithDesktop(fileName, failedLater);
    }

    TSaveChoice SaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                             const QList<TFileType> &types) override
    {
        TSaveDialog dialog(parent, caption, suggested, types);
        // Cancelling gives an empty name with type 0, which is also a valid type: callers have to
        // test the name. After accepting, the name is read from the dialog again, so it includes a
        // suffix that accept() added.
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return {dialog.selectedFiles().value(0), dialog.Chosen()};
    }

    QString OpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QList<TFileType> &types) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, Filters(types));
    }

    std::optional<QString> TextInput(QWidget *parent, const QString &caption, const QString &label,
                                     const QString &text) override
    {
        // The text is empty both after cancelling and after accepting an empty line; only `ok`
        // tells them apart. The first returns nothing, the second an empty string.
        bool ok = false;
        const QString typed = QInputDialog::getText(parent, caption, label, QLineEdit::Normal, text, &ok);
        if (parent && parent->isVisible())
            parent->window()->activateWindow();
        return ok ? std::optional<QString>(typed) : std::nullopt;
    }

    QStringList OpenFileNames(QWidget *parent, const QString &caption, const QString &folder,
                              const QList<TFileType> &types) override
    {
        return QFileDialog::getOpenFileNames(parent, caption, folder, Filters(types));
    }

    QString FolderName(QWidget *parent, const QString &caption, const QString &folder) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, folder);
    }

    bool Question(QWidget *parent, const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
        // Escape also answers No here, so only a press on Yes gives true.
        box.setDefaultButton(QMessageBox::No);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    }

    int RunDialog(QDialog &dialog) override { return dialog.exec(); }

    void CopyText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }

    void CopyImage(const QImage &image) override { QGuiApplication::clipboard()->setImage(image); }

    bool PrintDialog(QWidget *parent, QPrinter &printer) override
    {
        // The dialog writes the user's choices into `printer`, which the caller then prints with.
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

// Returns a reference to the pointer, so that InstallPlatform can assign through it and Platform
// can read it. Null means that the real platform is in use.
TPlatform *&Installed()
{
    static TPlatform *installed = nullptr;
    return installed;
}

} // namespace

// Thanks to this default and those below, a replacement has to override only MessageBox and
// OpenDocument, which are pure virtual, and the dialogs it wants to answer.
TPlatform::TSaveChoice TPlatform::SaveFileName(QWidget *, const QString &, const QString &, const QList<TFileType> &)
{
    return {};
}

QString TPlatform::OpenFileName(QWidget *, const QString &, const QString &, const QList<TFileType> &)
{
    return {};
}

std::optional<QString> TPlatform::TextInput(QWidget *, const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

QStringList TPlatform::OpenFileNames(QWidget *, const QString &, const QString &, const QList<TFileType> &)
{
    return {};
}

QString TPlatform::FolderName(QWidget *, const QString &, const QString &)
{
    return {};
}

bool TPlatform::Question(QWidget *, const QString &, const QString &)
{
    return false;
}

int TPlatform::RunDialog(QDialog &)
{
    return QDialog::Rejected;
}

QString DocumentsFolder()
{
    // Qt may name a documents folder that does not exist, or none at all; isDir() is false for
    // both, and the home folder is used.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QStringList Suffixes(const QList<TPlatform::TFileType> &types)
{
    QStringList suffixes;
    for (const TPlatform::TFileType &type : types)
        suffixes << type.Suffix;
    return suffixes;
}

void TPlatform::CopyText(const QString &) {}

void TPlatform::CopyImage(const QImage &) {}

bool TPlatform::PrintDialog(QWidget *, QPrinter &)
{
    return false;
}

bool OpenWithDesktop(const QString &fileName, const std::function<void()> &failedLater)
{
    // A relative name is resolved against this program's current folder here, so the opener gets a
    // full path.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    // Qt's own way starts the opener and forgets it: its error is never known.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // On this route failedLater is never called: the result of openUrl is all that is reported.
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    // Owned by the application, not the window, so that it is waited for
    // after Help; the browser it starts outlives the program.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    // The path is passed as an argument of its own, without a shell, so spaces and quotes in it
    // need no escaping.
    process->setArguments({path});
    // With the null device the opener cannot wait for input, and its output does not pile up in
    // the QProcess buffers.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // The callback is captured by value because it is needed after this function has returned. The
    // process is freed with deleteLater, since deleting it inside its own signal would pull the
    // object away from under the code that is emitting.
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((code != 0 || status != QProcess::NormalExit) && failedLater)
                             failedLater();
                     });
    process->start();
    // A process that fails to start does not emit finished, so the handler above would not free
    // it. It is deleted here, and the failure is reported by the return value instead of
    // failedLater.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

TPlatform &Platform()
{
    // The replacement is looked up at each call. A reference kept from before InstallPlatform
    // still points to the earlier platform.
    static TRealPlatform real;
    return Installed() ? *Installed() : real;
}

// The installed object has to live until another one or nullptr is installed, because Platform()
// dereferences the stored pointer.
void InstallPlatform(TPlatform *platform)
{
    Installed() = platform;
}

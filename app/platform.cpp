#include "app/platform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace {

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

    QString SaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                         const QList<TFileType> &types) override
    {
        QFileDialog dialog(parent, caption, suggested);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        QStringList filters;
        for (const TFileType &type : types)
            filters << QStringLiteral("%1 (*.%2)").arg(type.Description, type.Suffix);
        dialog.setNameFilters(filters);
        // A name typed without a suffix gets the chosen type's.
        auto choose = [&dialog, &filters, &types](const QString &filter) {
            const qsizetype at = filters.indexOf(filter);
            if (at >= 0)
                dialog.setDefaultSuffix(types[at].Suffix);
        };
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, choose);
        if (!filters.isEmpty()) {
            dialog.selectNameFilter(filters.first());
            choose(filters.first());
        }
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles().value(0);
    }

    void CopyText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }

    void CopyImage(const QImage &image) override { QGuiApplication::clipboard()->setImage(image); }

    bool PrintDialog(QWidget *parent, QPrinter &printer) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

TPlatform *&Installed()
{
    static TPlatform *installed = nullptr;
    return installed;
}

} // namespace

QString TPlatform::SaveFileName(QWidget *, const QString &, const QString &, const QList<TFileType> &)
{
    return {};
}

void TPlatform::CopyText(const QString &) {}

void TPlatform::CopyImage(const QImage &) {}

bool TPlatform::PrintDialog(QWidget *, QPrinter &)
{
    return false;
}

bool OpenWithDesktop(const QString &fileName, const std::function<void()> &failedLater)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    // Qt's own way starts the opener and forgets it: its error is never known.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    // Owned by the application, not the window, so that it is waited for
    // after Help; the browser it starts outlives the program.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((code != 0 || status != QProcess::NormalExit) && failedLater)
                             failedLater();
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

TPlatform &Platform()
{
    static TRealPlatform real;
    return Installed() ? *Installed() : real;
}

void InstallPlatform(TPlatform *platform)
{
    Installed() = platform;
}

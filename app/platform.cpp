#include "app/platform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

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
    }

    bool OpenDocument(const QString &fileName) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    }
};

TPlatform *&Installed()
{
    static TPlatform *installed = nullptr;
    return installed;
}

} // namespace

TPlatform &Platform()
{
    static TRealPlatform real;
    return Installed() ? *Installed() : real;
}

void InstallPlatform(TPlatform *platform)
{
    Installed() = platform;
}

#include "app/platform.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "common/datafile.h"
#include "common/texts.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "version.h"

using namespace Qt::StringLiterals;

void TfTitration::mHelpHelpClick()
{
    // Only an existing document: the desktop's opener would show its own error.
    const QString english = u"help.html"_s;
    //: The help page in this language, beside the English one.
    const QString translated = tr("help.html");
    const QString document = QFileInfo::exists(translated) ? translated : english;
    if (!QFileInfo::exists(document))
        return;
    // Checked as the data files are: a FIFO, a folder or a device is no page.
    const QString path = QDir::toNativeSeparators(QFileInfo(document).absoluteFilePath());
    QFile page;
    QString reason;
    if (datafile::Open(page, path, reason) != datafile::TOpened::Yes) {
        Platform().MessageBox(this, texts::kAppName, tr("The help page cannot be shown: %1").arg(reason),
                              TMsgIcon::Error);
        return;
    }
    page.close();
    const QPointer<TfTitration> window(this);
    auto notOpened = [window, path] {
        if (window)
            window->Guarded([&window, &path] { window->HelpNotOpened(path); });
    };
    if (!Platform().OpenDocument(document, notOpened))
        notOpened();
}

void TfTitration::HelpNotOpened(const QString &path)
{
    Platform().MessageBox(this, texts::kAppName,
                          tr("No program could open the help page. Open it in a web browser by hand:\n%1").arg(path),
                          TMsgIcon::Warning);
}

void TfTitration::mHelpAboutClick()
{
    const QString about =
        tr("Chemistry: Titration of a strong acid by a strong base ") +
        tr("and titration of a strong base by a strong acid.\r\n\r\n") +
        tr("Version %1, released %2")
            .arg(QLatin1String(ACIDORA_VERSION),
                 //: The About box's release date, in QDate::toString's format; English keeps the ISO form.
                 LanguageDate(QDate::fromString(QLatin1String(ACIDORA_RELEASE_DATE), Qt::ISODate), tr("yyyy-MM-dd")));
    Platform().MessageBox(this, tr("About \"%1\"").arg(texts::kAppName), about, TMsgIcon::Information);
}

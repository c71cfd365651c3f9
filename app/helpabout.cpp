#include "app/platform.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "common/texts.h"

#include <QDate>
#include <QFileInfo>

#include "version.h"

using namespace Qt::StringLiterals;

void TfTitration::mHelpHelpClick()
{
    // Only an existing document: the desktop's opener would show its own error.
    const QString english = u"help.html"_s;
    //: The help page in this language, beside the English one.
    const QString translated = tr("help.html");
    const QString document = QFileInfo::exists(translated) ? translated : english;
    if (QFileInfo::exists(document))
        Platform().OpenDocument(document);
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

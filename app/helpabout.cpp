#include "app/platform.h"
#include "app/tftitration.h"
#include "common/texts.h"

#include <QFileInfo>

#include "version.h"

using namespace Qt::StringLiterals;

void TfTitration::mHelpHelpClick()
{
    // Only an existing document: the desktop's opener would show its own error.
    const QString document = u"help.html"_s;
    if (QFileInfo::exists(document))
        Platform().OpenDocument(document);
}

void TfTitration::mHelpAboutClick()
{
    const QString about =
        u"Chemistry: Titration of a strong acid by a strong base "_s +
        u"and titration of a strong base by a strong acid.\r\n\r\n"_s +
        u"Version %1, released %2"_s.arg(QLatin1String(ACIDORA_VERSION), QLatin1String(ACIDORA_RELEASE_DATE));
    Platform().MessageBox(this, u"About \"%1\""_s.arg(texts::kAppName), about, TMsgIcon::Information);
}

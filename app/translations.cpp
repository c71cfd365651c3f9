/*
 * Installs the translators for one language while a TTranslations lives, and writes dates in the
 * locale that the installed translation names. Flags set by the constructor tell the destructor
 * which translators to remove. LanguageDate looks its locale up through those translators, so it
 * follows the language only during that lifetime.
 */
#include "app/translations.h"

#include "common/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>

using namespace Qt::StringLiterals;

TTranslations::TTranslations(const QString &language, const QString &resources)
{
    if (language == texts::kEnglish)
        return;
    // A failed load skips the install, so the flag is true only when both steps worked.
    m_programInstalled =
        m_program.load(u"acidora_"_s + language, resources) && QCoreApplication::installTranslator(&m_program);
    // Qt's own translation is optional: without it the standard buttons stay English.
    m_qtInstalled = m_qt.load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                    QCoreApplication::installTranslator(&m_qt);
    if (!m_programInstalled) {
        m_problem = QCoreApplication::translate("TTranslations",
                                                "acidora: the translation for \"%1\" cannot be loaded; the texts are "
                                                "shown in English.")
                        .arg(language);
        std::fprintf(stderr, "%s\n", qUtf8Printable(m_problem));
    }
}

TTranslations::~TTranslations()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}

// Without a translation the lookup returns its source text "en", giving English dates.
QString LanguageDate(QDate date, const QString &format)
{
    //: The locale in which dates are written: the printed page's, the About box's release date.
    const QLocale locale(QCoreApplication::translate("TfTitration", "en"));
    return locale.toString(date, format);
}

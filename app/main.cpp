#include "app/startup.h"
#include "app/translations.h"
#include "common/language.h"
#include "common/viewscale.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The language first: the messages about the options are in it too.
    const texts::TLanguageOption language = texts::ParseLanguageOption(QApplication::arguments());
    const TTranslations translations(
        language.Language.isEmpty() ? texts::ChooseLanguage(QLocale::system().uiLanguages()) : language.Language);
    if (language.Unknown)
        std::fprintf(stderr, "%s\n", qUtf8Printable(texts::UnknownLanguageMessage(language.Value)));
    const viewscale::TScaleOption option = viewscale::ReadScaleOption(QApplication::arguments());
    if (!option.Message.isEmpty())
        std::fprintf(stderr, "%s\n", qUtf8Printable(option.Message));
    return RunAcidora(option.Scale);
}

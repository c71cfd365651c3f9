/*
 * Settles the interface language and supplies captions in it. ParseLanguageOption checks a --lang
 * value against kLanguages, ChooseLanguage picks from a list of preferred languages, and
 * ActionCaption turns an untranslated state into its caption. None of them keeps anything between
 * calls.
 */
#include "common/language.h"

#include "common/options.h"
#include "common/tr.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace texts {

namespace {

const QString kOption = u"--lang"_s;

// The states' captions; the source texts are the states themselves.
const char *const kCaptions[] = {
    QT_TRANSLATE_NOOP("texts", "pH"),    QT_TRANSLATE_NOOP("texts", "Curve"),  QT_TRANSLATE_NOOP("texts", "Start"),
    QT_TRANSLATE_NOOP("texts", "Pause"), QT_TRANSLATE_NOOP("texts", "Resume"), QT_TRANSLATE_NOOP("texts", "Check"),
};

QString Translated(const char *caption)
{
    return QCoreApplication::translate("texts", caption);
}

} // namespace

TLanguageOption ParseLanguageOption(const QStringList &arguments)
{
    TLanguageOption option;
    if (const std::optional<QString> value = options::LastValue(arguments, kOption)) {
        option.Value = *value;
        option.Unknown = !kLanguages.contains(value->toLower());
        // Value keeps the typed spelling for the message; Language is in lower case, or empty when
        // unknown.
        option.Language = option.Unknown ? QString() : value->toLower();
    }
    return option;
}

QString UnknownLanguageMessage(const QString &value)
{
    return Tr::tr("acidora: unknown language \"%1\" for --lang; the choices are %2. The desktop's language is used.")
        .arg(value, kLanguages.join(u", "_s));
}

QString ChooseLanguage(const QStringList &uiLanguages)
{
    for (const QString &each : uiLanguages) {
        // Cutting at both separators reduces "fr-CA" and "fr_CA" alike to "fr". The earliest entry
        // that matches wins.
        const QString primary = each.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (kLanguages.contains(primary))
            return primary;
    }
    return kEnglish;
}

QString ActionCaption(const QString &state)
{
    for (const char *caption : kCaptions) {
        if (state == QLatin1String(caption))
            return Translated(caption);
    }
    // A state without a caption is shown as it is.
    return state;
}

} // namespace texts

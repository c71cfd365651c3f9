#include "common/language.h"

#include "common/tr.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace texts {

namespace {

const QString kOption = u"--lang"_s;

// The states' captions; the source texts are the states themselves.
const char *const kCaptions[] = {
    QT_TRANSLATE_NOOP("texts", "pH"),    QT_TRANSLATE_NOOP("texts", "Curve"),  QT_TRANSLATE_NOOP("texts", "Start"),
    QT_TRANSLATE_NOOP("texts", "Pause"), QT_TRANSLATE_NOOP("texts", "Resume"),
};

QString Translated(const char *caption)
{
    return QCoreApplication::translate("texts", caption);
}

} // namespace

TLanguageOption ParseLanguageOption(const QStringList &arguments)
{
    TLanguageOption option;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == kOption)
            value = i + 1 < arguments.size() ? arguments[++i] : QString();
        else if (arguments[i].startsWith(kOption + u'='))
            value = arguments[i].mid(kOption.size() + 1);
        else
            continue;
        option.Value = value;
        option.Unknown = !kLanguages.contains(value.toLower());
        option.Language = option.Unknown ? QString() : value.toLower();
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
    return state;
}

QString ActionState(const QString &caption)
{
    for (const char *state : kCaptions) {
        if (caption == Translated(state))
            return QLatin1String(state);
    }
    return caption;
}

} // namespace texts

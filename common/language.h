#pragma once

#include <QString>
#include <QStringList>

// The languages the program speaks, and the texts whose meaning must not
// depend on the language they are shown in.
namespace texts {

// English is the language of the sources and the fallback.
inline const QString kEnglish = QStringLiteral("en");
inline const QStringList kLanguages = {kEnglish, QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

// What the command line asks for: a language we speak, or nothing; an
// unknown value is kept for the message.
struct TLanguageOption
{
    QString Language;
    bool Unknown = false;
    QString Value;
};

// Reads "--lang X" or "--lang=X" from the arguments (the program name first);
// the last one given counts, and a value is read without regard to case.
TLanguageOption ParseLanguageOption(const QStringList &arguments);

// The one line for standard error when the value of --lang is not one of ours.
QString UnknownLanguageMessage(const QString &value);

// The first of the desktop's preferred languages ("de-AT", "fr_FR", "es")
// that the program speaks; English when none is.
QString ChooseLanguage(const QStringList &uiLanguages);

// The action button's caption for a state ("pH", "Curve", "Start", "Pause",
// "Resume") in the current language. A text that is no state stands for itself.
QString ActionCaption(const QString &state);

} // namespace texts

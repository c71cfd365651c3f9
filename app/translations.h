#pragma once

#include <QDate>
#include <QString>
#include <QTranslator>

// The program's own translation, compiled into the program (never a file on
// the disk: Qt does not check one before it uses it), and Qt's own from the
// system for the standard buttons, installed while the object lives.
// English installs nothing: the sources are English.
class TTranslations
{
public:
    static inline const QString kResources = QStringLiteral(":/translations");
    // A program translation that cannot be loaded is said in one line on
    // standard error; `resources` is where the compiled ones are looked for.
    explicit TTranslations(const QString &language, const QString &resources = kResources);
    ~TTranslations();
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;

    // The program's own translation was found and installed.
    bool Installed() const { return m_programInstalled; }
    // The line written when it was not: empty otherwise.
    const QString &Problem() const { return m_problem; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
    QString m_problem;
};

// A date as the program's language writes it (month names included), in
// QDate::toString's format.
QString LanguageDate(QDate date, const QString &format);

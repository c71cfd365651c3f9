#pragma once

#include <QDate>
#include <QString>
#include <QTranslator>

// The program's own translation (acidora_xx.qm, beside the other data files)
// and Qt's for the standard buttons, installed while the object lives.
// English installs nothing: the sources are English.
class TTranslations
{
public:
    explicit TTranslations(const QString &language, const QString &folder = QStringLiteral("."));
    ~TTranslations();
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;

    // The program's own translation was found and installed.
    bool Installed() const { return m_programInstalled; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};

// A date as the program's language writes it (month names included), in
// QDate::toString's format.
QString LanguageDate(QDate date, const QString &format);

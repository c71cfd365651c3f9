#pragma once

#include <QString>

#include <stdexcept>

// The program's own errors. A handler does not catch them: the guard around
// every event handler ends the handler and shows the message in an error box.
class EAcidoraError : public std::runtime_error
{
public:
    explicit EAcidoraError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &Message() const { return m_message; }

private:
    QString m_message;
};

// A text that is not a number.
class EConvertError : public EAcidoraError
{
public:
    using EAcidoraError::EAcidoraError;
};

// A data file of the program that is missing or malformed.
class EDataFileError : public EAcidoraError
{
public:
    using EAcidoraError::EAcidoraError;
};

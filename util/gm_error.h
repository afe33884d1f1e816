#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>

// The one error type of the program: overflow, range and conversion errors.
// A handler that meets one is abandoned and the message is shown to the user.
class GmError : public std::exception
{
public:
    explicit GmError(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

[[noreturn]] void ThrowOverflow();
[[noreturn]] void ThrowRange();

/*
 * Builds errors whose UTF-8 text is stored, so what() returns a lasting pointer.
 */
#include "util/gm_error.h"

GmError::GmError(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

void ThrowOverflow()
{
    throw GmError(QStringLiteral("Integer overflow"));
}

void ThrowRange()
{
    throw GmError(QStringLiteral("Range check error"));
}

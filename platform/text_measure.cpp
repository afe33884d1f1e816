/*
 * Measures text and prepares stored captions for display.
 */
#include "platform/text_measure.h"

#include <QFontMetrics>

int32_t TextWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QString DisplayText(const QString &caption)
{
    QString shown = caption;
    // A lone CR or LF stays as it is.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

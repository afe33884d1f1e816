#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

// Width in pixels of one line of text drawn in the font (the sum of the advances).
int32_t TextWidth(const QFont &font, const QString &text);

// Captions store line breaks as CR LF; Qt's widgets break lines at LF alone.
QString DisplayText(const QString &caption);

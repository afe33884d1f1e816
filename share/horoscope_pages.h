#pragma once

#include "share/horoscope.h"

#include <QString>

class QPagedPaintDevice;

// The horoscope on paper: one page per week with the program's name, the week, the six
// category pictures with their captions and the texts, under a short header naming the
// chosen answers. Text is drawn as text, so it stays selectable and searchable.

// Paints every week onto the device's pages (a PDF writer or a printer); false when
// painting on the device could not start.
bool PaintHoroscope(QPagedPaintDevice &device, const Horoscope &horoscope);

// The A4 PDF of the horoscope, written completely or not at all. Empty on success,
// else the system's reason.
QString WriteHoroscopePdf(const QString &path, const Horoscope &horoscope);

#pragma once

#include "share/horoscope.h"

#include <QString>

// Plain UTF-8 text and simple HTML of a horoscope, for the terminal and the clipboard.
// A week is its heading, then each caption followed by its text; captions of two lines
// are joined into one.

QString WeekPlainText(const HoroscopeWeek &week);
QString WeekHtml(const HoroscopeWeek &week);

// A short header with the chosen answers, then every week, weeks apart by a blank line.
QString HoroscopePlainText(const Horoscope &horoscope);

// The header alone: the program's name and the chosen answers, one per line.
QString AnswersPlainText(const Horoscope &horoscope);

// A caption on one line ("das passiert außerdem").
QString CaptionOneLine(const HoroscopeEntry &entry);

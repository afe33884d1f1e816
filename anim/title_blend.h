#pragma once

#include <QRgb>

// A star's pixel with a pixel of the title lines over it (premultiplied; transparent where
// there is none): what QPainter gives when it blends the lines over the star, rounding its
// division by 255 as QPainter does. A star beneath the title lines then shows exactly as
// if the lines had been painted over it, without a table to look up far from the row.
inline QRgb TitleOverStar(QRgb title, QRgb star)
{
    const int alpha = qAlpha(title);
    if (alpha == 0)
        return star;
    const auto showingThrough = [clear = 255 - alpha](int channel) {
        const int product = channel * clear;
        return (product + (product >> 8) + 0x80) >> 8;
    };
    return qRgb(qRed(title) + showingThrough(qRed(star)), qGreen(title) + showingThrough(qGreen(star)),
                qBlue(title) + showingThrough(qBlue(star)));
}

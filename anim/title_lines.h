#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

// Font height in pixels of a size in points at 96 dpi, rounded as Windows rounds it.
int32_t PointsToPixels(int32_t points);

// One line of the title text: the top-left corner of its text cell, its bold font.
struct TitleLine
{
    QString Text;
    int32_t PixelSize = 0;
    int32_t X = 0;
    int32_t Y = 0;
};

// The twelve title lines laid out for a frame of the given width; 1-based, element 0 unused.
// Lines 1-8 are centred each on its own; lines 9-12 all start where line 9, centred, starts.
std::vector<TitleLine> LayOutTitleLines(int32_t width);

// Draws the title lines, white, laid out for that width.
void DrawTitleLines(QPainter &painter, int32_t width);

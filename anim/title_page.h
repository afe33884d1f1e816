#pragma once

#include "anim/star_field.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;
class QRandomGenerator;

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

// Composes the frames of the title page: black sky, the barely visible credit text, the
// stars, and the title lines on top. The stars belong to the caller; the page only keeps
// what does not change from frame to frame (fonts and the title layout for one width).
class TitlePage
{
public:
    // One tick: UpdateStars, then the complete frame of `size` into `frame`, which the widget
    // shows in one step. A size without area moves no star, leaves `frame` as it was and
    // returns false.
    bool DrawTitlePage(QImage &frame, QSize size, StarList &stars, QRandomGenerator &random);

private:
    struct PlacedLine
    {
        TitleLine Line;
        QFont Font;
        int32_t Baseline = 0;
    };

    void LayOut(int32_t width);
    void DrawCreditText(QPainter &painter, const QString &text) const;
    void DrawStars(QPainter &painter, StarList &stars, int32_t width, int32_t height) const;
    void DrawTitleLines(QPainter &painter) const;

    int32_t m_layoutWidth = -1;
    std::vector<PlacedLine> m_lines;
    QFont m_creditFont;
    int32_t m_creditBaseline = 0;
};

#pragma once

#include "anim/star_field.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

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
// stars, and the title lines on top. The stars belong to the caller; the page keeps only
// what does not change from frame to frame: the patch of the credit text, the title lines
// rendered once, and the pixel shapes of wide pens, each made with QPainter and reused
// pixel for pixel. Shapes, patches and layers are kept in device pixels and composed in
// device pixels, so a ratio such as 1.5 adds no rounding of its own.
class TitlePage
{
public:
    // One tick: UpdateStars, then the complete frame of `size` into `frame`, which the widget
    // shows in one step. The frame has the given device pixel ratio: `size` is logical, text
    // and stars are drawn at the screen's own density. A size without area moves no star,
    // leaves `frame` as it was and returns false.
    bool DrawTitlePage(QImage &frame, QSize size, StarVector &stars, QRandomGenerator &random,
                       qreal devicePixelRatio = 1);

private:
    void Prepare(QSize size, qreal ratio, const QString &credit);
    void RenderCredit(const QString &credit);
    void RenderTitleLines();
    QImage NewLayer(QImage::Format format) const;
    const std::vector<QPoint> &DotShape(int32_t penWidth);
    const std::vector<int32_t> &StreakColumns(int32_t penWidth);
    void DrawStars(QImage &frame, StarVector &stars);

    QSize m_size;
    qreal m_ratio = 1;
    QString m_credit;
    QImage m_creditPatch;
    QRect m_creditRect;
    QImage m_titleLayer;
    QRect m_titleRect;
    std::vector<QRect> m_titleBands;
    std::vector<std::vector<QPoint>> m_dotShapes;
    std::vector<std::vector<int32_t>> m_streakColumns;
};

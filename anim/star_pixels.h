#pragma once

#include "anim/row_index.h"
#include "anim/star_field.h"

#include <QPoint>
#include <QRgb>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// A star's pixel at a column of a row: a dot's pixel that shows, or a column that a streak
// crosses, in the colour of the last streak that crosses it.
struct StarPixel
{
    int32_t X;
    QRgb Rgb;
};

// Where the stars of a frame show, in device pixels. Each star is drawn as QPainter draws
// it with its round-capped pen on an aliased canvas; the pen's shapes are taken from
// QPainter once per width and ratio and reused pixel for pixel. Stars are drawn from the
// last to the first, a later one covering an earlier one, so only the pixels that show
// are kept: for each column the streak that shows there, and the dots' pixels by row.
class StarPixels
{
public:
    // No star in a frame of that many device rows.
    void Clear(int32_t deviceRows);

    // Moves every star a tick and places it in a frame of `size` (logical) at the ratio,
    // `deviceSize` in device pixels.
    void Place(StarVector &stars, QSize size, qreal ratio, QSize deviceSize);

    // The columns that streaks cross, left to right.
    const std::vector<StarPixel> &Streaks() const { return m_streakPixels; }

    // The dot pixels of row y that show, in drawing order.
    std::span<const StarPixel> DotsOfRow(int32_t y) const { return RowOf(m_dotPixels, m_firstDotOfRow, y); }

private:
    // A star of the frame: its first device pixel (Y < 0 for a streak) and its pen.
    struct PlacedStar
    {
        int32_t X;
        int32_t Y;
        int32_t Pen;
        QRgb Rgb;
    };

    const std::vector<QPoint> &DotShape(int32_t penWidth);
    const std::vector<int32_t> &StreakColumns(int32_t penWidth);
    void PlaceStreaks(int32_t width);
    void PlaceDots(QSize deviceSize);

    qreal m_ratio = 1; // of the shapes
    std::vector<StarPixel> m_streakPixels;
    std::vector<StarPixel> m_dotPixels;
    std::vector<std::size_t> m_firstDotOfRow; // per row, and one past the last
    std::vector<std::vector<QPoint>> m_dotShapes;
    std::vector<std::vector<int32_t>> m_streakColumns;

    // Working lists of one Place, kept so that a tick allocates nothing.
    std::vector<PlacedStar> m_placed;
    std::vector<int32_t> m_lastStreak; // per column, the place in m_placed of the streak that shows; -1 for none
    std::vector<std::pair<int32_t, StarPixel>> m_shownDots; // row and pixel
    std::vector<std::size_t> m_nextDotOfRow;
};

#include "anim/star_pixels.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

QRgb StarRgb(const StarDot &dot)
{
    return dot.FromLeft ? qRgb(0, dot.Level, dot.Level) : qRgb(dot.Level, dot.Level, 0);
}

// What QPainter covers with a round-capped pen of this width on an aliased canvas when it
// draws the line from (0, 0) to (0, length), as a picture with the origin `margin` logical
// pixels in from its top-left corner, in device pixels of the ratio.
QImage PenStroke(int32_t penWidth, int32_t length, int32_t margin, qreal ratio)
{
    QImage stroke(QSize(2 * margin + 1, length + 2 * margin + 1) * ratio, QImage::Format_ARGB32_Premultiplied);
    stroke.setDevicePixelRatio(ratio);
    stroke.fill(Qt::transparent);
    QPainter painter(&stroke);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, penWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(margin, margin, margin, margin + length);
    painter.end();
    return stroke;
}

// A logical coordinate's first device pixel.
int32_t DevicePixel(int32_t logical, qreal ratio)
{
    return int32_t(std::floor(logical * ratio));
}

// Device pixels that one logical pixel covers along an axis, at least one.
int32_t DevicePixelsPerPixel(qreal ratio)
{
    return std::max(int32_t(std::ceil(ratio)), 1);
}

}

void StarPixels::Clear(int32_t deviceRows)
{
    m_streakPixels.clear();
    m_dotPixels.clear();
    m_firstDotOfRow.assign(std::size_t(deviceRows) + 1, 0);
}

void StarPixels::Place(StarVector &stars, QSize size, qreal ratio, QSize deviceSize)
{
    Clear(deviceSize.height());
    if (ratio != m_ratio) {
        m_dotShapes.clear();
        m_streakColumns.clear();
        m_ratio = ratio;
    }
    m_placed.clear();
    for (int32_t i = StarCount; i >= 1; --i) {
        const StarDot dot = AdvanceStar(At(stars, i), size.width(), size.height());
        m_placed.push_back(
            {DevicePixel(dot.Column, ratio), dot.Y < 0 ? -1 : DevicePixel(dot.Y, ratio), dot.PenWidth, StarRgb(dot)});
    }
    m_lastStreak.assign(std::size_t(deviceSize.width()), -1);
    PlaceStreaks(deviceSize.width());
    PlaceDots(deviceSize);
}

// Pens of width 0 and 1 draw a dot of one logical pixel. Offsets are in device pixels from
// the dot's first device pixel.
const std::vector<QPoint> &StarPixels::DotShape(int32_t penWidth)
{
    const int32_t w = std::max(penWidth, 1);
    if (int32_t(m_dotShapes.size()) <= w)
        m_dotShapes.resize(std::size_t(w) + 1);
    std::vector<QPoint> &shape = At(m_dotShapes, w);
    if (shape.empty() && w == 1) {
        const int32_t n = DevicePixelsPerPixel(m_ratio);
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x)
                shape.emplace_back(x, y);
    } else if (shape.empty()) {
        const int32_t margin = w + 2;
        const int32_t origin = DevicePixel(margin, m_ratio);
        const QImage stroke = PenStroke(w, 1, margin, m_ratio);
        for (int y = 0; y < stroke.height(); ++y)
            for (int x = 0; x < stroke.width(); ++x)
                if (qAlpha(stroke.pixel(x, y)) != 0)
                    shape.emplace_back(x - origin, y - origin);
    }
    return shape;
}

const std::vector<int32_t> &StarPixels::StreakColumns(int32_t penWidth)
{
    const int32_t w = std::max(penWidth, 1);
    if (int32_t(m_streakColumns.size()) <= w)
        m_streakColumns.resize(std::size_t(w) + 1);
    std::vector<int32_t> &columns = At(m_streakColumns, w);
    if (columns.empty() && w == 1) {
        for (int32_t x = 0; x < DevicePixelsPerPixel(m_ratio); ++x)
            columns.push_back(x);
    } else if (columns.empty()) {
        // The caps lie above and below the image; every row shows the body's columns.
        const int32_t margin = w + 2;
        const int32_t length = 4 * margin;
        const int32_t origin = DevicePixel(margin, m_ratio);
        const QImage stroke = PenStroke(w, length, margin, m_ratio);
        const int32_t middle = DevicePixel(margin + length / 2, m_ratio);
        for (int x = 0; x < stroke.width(); ++x)
            if (qAlpha(stroke.pixel(x, middle)) != 0)
                columns.push_back(x - origin);
    }
    return columns;
}

// Each column that a streak crosses shows the last streak that crosses it.
void StarPixels::PlaceStreaks(int32_t width)
{
    for (std::size_t k = 0; k < m_placed.size(); ++k) {
        const PlacedStar &star = m_placed[k];
        if (star.Y >= 0)
            continue;
        for (const int32_t dx : StreakColumns(star.Pen)) {
            const int32_t x = star.X + dx;
            if (x >= 0 && x < width)
                m_lastStreak[std::size_t(x)] = int32_t(k);
        }
    }
    for (int32_t x = 0; x < width; ++x) {
        const int32_t k = m_lastStreak[std::size_t(x)];
        if (k >= 0)
            m_streakPixels.push_back({x, At(m_placed, k).Rgb});
    }
}

// The dot pixels that show, sorted by row and kept in drawing order within a row, where a
// later star covers an earlier one (a streak too): composing writes them with their row.
void StarPixels::PlaceDots(QSize deviceSize)
{
    const int32_t width = deviceSize.width();
    const int32_t height = deviceSize.height();
    m_shownDots.clear();
    for (std::size_t k = 0; k < m_placed.size(); ++k) {
        const PlacedStar &star = m_placed[k];
        if (star.Y < 0)
            continue;
        for (const QPoint &d : DotShape(star.Pen)) {
            const QPoint p(star.X + d.x(), star.Y + d.y());
            const bool inFrame = p.x() >= 0 && p.x() < width && p.y() >= 0 && p.y() < height;
            if (inFrame && int64_t(k) > m_lastStreak[std::size_t(p.x())]) {
                m_shownDots.push_back({p.y(), {p.x(), star.Rgb}});
                ++m_firstDotOfRow[std::size_t(p.y()) + 1];
            }
        }
    }
    std::partial_sum(m_firstDotOfRow.begin(), m_firstDotOfRow.end(), m_firstDotOfRow.begin());
    m_nextDotOfRow.assign(m_firstDotOfRow.begin(), m_firstDotOfRow.end() - 1);
    m_dotPixels.resize(m_shownDots.size());
    for (const auto &[y, pixel] : m_shownDots)
        m_dotPixels[m_nextDotOfRow[std::size_t(y)]++] = pixel;
}

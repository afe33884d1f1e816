/*
 * Turns lines, polygons and clipped text into filled pixel rectangles and baseline-placed text on
 * one QPainter. The setters only store pen, brush and font, which later drawing calls pick up, so
 * they must be called before the shape they are meant for. Outlines are built from Segment, whose
 * missing end point lets consecutive segments join without painting a corner twice.
 */
#include "tabstrip/tab_canvas.h"

#include "platform/program_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// The painter stays open on the picture for as long as the canvas exists, so the picture must
// outlive it.
TabCanvas::TabCanvas(QImage &picture)
    : m_painter(&picture)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

void TabCanvas::SetPen(TColor colour)
{
    m_pen = ToQColor(colour);
}

void TabCanvas::SetBrush(TColor colour)
{
    m_brush = ToQColor(colour);
}

void TabCanvas::SetFont(const QFont &font, TColor colour)
{
    m_font = font;
    m_fontColour = ToQColor(colour);
    m_ascent = WindowsTextAscent(font);
}

void TabCanvas::FillRect(const QRect &rect)
{
    m_painter.fillRect(rect, m_brush);
}

void TabCanvas::Polyline(std::initializer_list<QPoint> points)
{
    // Each segment leaves out its end point, which the next segment starts with;
    // so only the polyline's very last point stays unpainted.
    for (auto p = points.begin(); p != points.end() && p + 1 != points.end(); ++p)
        Segment(*p, *(p + 1));
}

void TabCanvas::Polygon(std::initializer_list<QPoint> points)
{
    const QPoint *p = points.begin();
    const int n = int(points.size());
    if (n < 2)
        return;
    FillPolygon(p, n);
    // The modulo closes the outline: each corner left out as an end is painted as the start of the
    // next side.
    for (int k = 0; k < n; ++k)
        Segment(p[k], p[(k + 1) % n]);
}

void TabCanvas::ClippedText(const QRect &clip, QPoint topLeft, const QString &text)
{
    if (clip.isEmpty())
        return;
    m_painter.fillRect(clip, m_brush);
    m_painter.save();
    m_painter.setClipRect(clip);
    m_painter.setFont(m_font);
    m_painter.setPen(m_fontColour);
    // QPainter places text by its baseline, so the ascent is added to get there from the top of
    // the cell.
    m_painter.drawText(QPoint(topLeft.x(), topLeft.y() + m_ascent), text);
    m_painter.restore();
}

void TabCanvas::DrawImage(QPoint topLeft, const QImage &image)
{
    m_painter.drawImage(topLeft, image);
}

// Interior by pixel centres with the top-left rule: a row y is filled from the left
// edge up to, not including, the right edge, and the bottom row is left to the outline.
void TabCanvas::FillPolygon(const QPoint *points, int count)
{
    int top = points[0].y();
    int bottom = points[0].y();
    for (int k = 1; k < count; ++k) {
        top = std::min(top, points[k].y());
        bottom = std::max(bottom, points[k].y());
    }
    std::vector<double> crossings;
    for (int y = top; y < bottom; ++y) {
        crossings.clear();
        for (int k = 0; k < count; ++k) {
            const QPoint a = points[k];
            const QPoint b = points[(k + 1) % count];
            // Horizontal sides never cross a row. The lower end is excluded so that a corner
            // shared by two sides counts once and the crossings come in pairs.
            if (a.y() == b.y() || y < std::min(a.y(), b.y()) || y >= std::max(a.y(), b.y()))
                continue;
            crossings.push_back(a.x() + double(y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // For the triangle (2, 0), (28, 0), (15, 13), row 3 crosses at 5 and 25. Columns 5 to
            // 24 are filled here, and column 25 comes from the outline.
            const int from = int(std::ceil(crossings[k]));
            const int to = int(std::ceil(crossings[k + 1]));
            if (to > from)
                m_painter.fillRect(from, y, to - from, 1, m_brush);
        }
    }
}

void TabCanvas::Segment(QPoint from, QPoint to)
{
    const int x0 = from.x(), y0 = from.y(), x1 = to.x(), y1 = to.y();
    if (y0 == y1 && x0 != x1) {
        // Drawn leftwards, the end to leave out is on the left: from 5 to 2 it starts at 3 and
        // paints 3, 4 and 5.
        m_painter.fillRect(x0 < x1 ? x0 : x1 + 1, y0, std::abs(x1 - x0), 1, m_pen);
        return;
    }
    if (x0 == x1 && y0 != y1) {
        m_painter.fillRect(x0, y0 < y1 ? y0 : y1 + 1, 1, std::abs(y1 - y0), m_pen);
        return;
    }
    // Bresenham; the strip only draws 45-degree diagonals, where it is exact.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0;
    // Stops before plotting the end point; a segment of equal ends paints nothing.
    while (x != x1 || y != y1) {
        Plot(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

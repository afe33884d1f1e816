#pragma once

#include "platform/colours.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>

// Drawing on an off-screen picture with the pixel rules the strip's geometry is
// written for: a line or polyline paints every point but its very last one; a polygon
// is filled with the brush and then outlined with the pen; text is placed by the top
// of its character cell (not its baseline); clipped text first fills its clip
// rectangle with the brush. Coordinates are logical pixels; shapes are never
// antialiased, so 1-pixel lines land on exact columns and rows.
class TabCanvas
{
public:
    explicit TabCanvas(QImage &picture);

    void SetPen(TColor colour);
    void SetBrush(TColor colour);
    void SetFont(const QFont &font, TColor colour);

    void FillRect(const QRect &rect);
    void Polyline(std::initializer_list<QPoint> points);
    void Line(QPoint from, QPoint to) { Polyline({from, to}); }
    void Polygon(std::initializer_list<QPoint> points);
    // Draws text with its cell's top-left at topLeft, visible only inside clip.
    void ClippedText(const QRect &clip, QPoint topLeft, const QString &text);
    void DrawImage(QPoint topLeft, const QImage &image);

private:
    void FillPolygon(const QPoint *points, int count);
    void Segment(QPoint from, QPoint to);
    void Plot(int x, int y) { m_painter.fillRect(x, y, 1, 1, m_pen); }

    QPainter m_painter;
    QColor m_pen;
    QColor m_brush;
    QFont m_font;
    QColor m_fontColour;
    int m_ascent = 0;
};

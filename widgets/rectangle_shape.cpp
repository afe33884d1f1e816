#include "widgets/rectangle_shape.h"

#include "platform/error_guard.h"

#include <QPainter>

#include <algorithm>

RectangleShape::RectangleShape(QWidget *parent, TColor penColour, int32_t penWidth)
    : QWidget(parent)
    , m_penColour(penColour)
    , m_penWidth(penWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleShape::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        const int w = width();
        const int h = height();
        const int pen = std::max(1, m_penWidth);
        const QColor colour = ToQColor(m_penColour);
        QPainter painter(this);
        // Four bands instead of a wide pen, so that every edge is exactly pen pixels wide.
        painter.fillRect(0, 0, w, pen, colour);
        painter.fillRect(0, h - pen, w, pen, colour);
        painter.fillRect(0, 0, pen, h, colour);
        painter.fillRect(w - pen, 0, pen, h, colour);
    });
}

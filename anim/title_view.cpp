#include "anim/title_view.h"

#include "platform/accessible_roles.h"
#include "platform/error_guard.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

TitleView::TitleView(QWidget *parent)
    : QWidget(parent)
{
    ReportClassInRole(staticMetaObject, QAccessible::Graphic);
}

void TitleView::Tick(StarVector &stars, QRandomGenerator &random)
{
    if (!m_page.Advance(size(), stars, random, devicePixelRatioF()))
        return;
    // Every frame covers the whole view without transparency: painting the page beneath
    // it first, 100 times a second, would be wasted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

QImage TitleView::Frame() const
{
    if (!m_page.HasFrame())
        return {};
    QImage frame(m_page.DeviceSize(), QImage::Format_RGB32);
    m_page.Compose(frame, QPoint(0, 0));
    frame.setDevicePixelRatio(m_page.DevicePixelRatio());
    return frame;
}

void TitleView::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        if (!m_page.HasFrame())
            return;
        QPainter painter(this);
        if (ComposeIntoDevice(painter))
            return;
        const QImage frame = Frame();
        if (!qFuzzyCompare(frame.devicePixelRatio(), devicePixelRatioF()))
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), frame);
    });
}

// Writes the frame into the image the painter paints on, when that is a 32-bit image
// where the frame maps onto whole pixels at the frame's own ratio, and all of it is to be
// painted.
bool TitleView::ComposeIntoDevice(QPainter &painter)
{
    auto *target = dynamic_cast<QImage *>(painter.paintEngine()->paintDevice());
    if (!target
        || (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QTransform map = painter.deviceTransform();
    const qreal ratio = m_page.DevicePixelRatio();
    if (map.type() > QTransform::TxScale || map.m11() != ratio || map.m22() != ratio)
        return false;
    const QPoint origin(qRound(map.dx()), qRound(map.dy()));
    if (origin.x() != map.dx() || origin.y() != map.dy())
        return false;
    const QRect area(origin, m_page.DeviceSize());
    const QRegion toPaint = painter.paintEngine()->systemClip();
    if (!target->rect().contains(area) || toPaint.isEmpty() || !(QRegion(area) - toPaint).isEmpty())
        return false;
    m_page.Compose(*target, origin);
    return true;
}

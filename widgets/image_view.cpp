#include "widgets/image_view.h"

#include "platform/accessible_roles.h"
#include "platform/error_guard.h"

#include <QPainter>

ImageView::ImageView(QWidget *parent, const QImage &picture)
    : QWidget(parent)
    , m_picture(picture)
{
    ReportClassInRole(staticMetaObject, QAccessible::Graphic);
}

void ImageView::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void ImageView::SizeToPicture()
{
    resize(m_picture.deviceIndependentSize().toSize());
}

void ImageView::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        if (m_picture.isNull())
            return;
        QPainter painter(this);
        // A picture drawn for another pixel ratio than the screen's is scaled: smoothly.
        if (!qFuzzyCompare(m_picture.devicePixelRatio(), devicePixelRatioF()))
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), m_picture);
    });
}

/*
 * Holds either a finished picture or a source that makes one on demand; setting one drops the
 * other. Painting, sizing and Picture() share one load, so whichever comes first runs the source.
 */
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
    m_source = nullptr;
    m_picture = picture;
    update();
}

void ImageView::SetPictureSource(PictureSource source)
{
    m_picture = {};
    m_source = std::move(source);
    update();
}

const QImage &ImageView::Picture() const
{
    if (m_source) {
        // If the source throws, it is still set, and the next call tries again.
        m_picture = m_source(devicePixelRatioF());
        // Cleared even after a null picture, so a source that returns runs only once.
        m_source = nullptr;
    }
    return m_picture;
}

void ImageView::SizeToPicture()
{
    resize(Picture().deviceIndependentSize().toSize());
}

void ImageView::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        const QImage &picture = Picture();
        if (picture.isNull())
            return;
        QPainter painter(this);
        // A picture drawn for another pixel ratio than the screen's is scaled: smoothly.
        if (!qFuzzyCompare(picture.devicePixelRatio(), devicePixelRatioF()))
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), picture);
    });
}

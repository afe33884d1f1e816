#pragma once

#include "anim/ink_runs.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// The part of the title page's frame that the stars do not change: black sky, the barely
// visible credit text and, when the frame shows stars, the title lines. Rendered with
// QPainter in device pixels and kept as ink runs alone; rendered again only when the size,
// the ratio or the credit text change. No picture of the whole frame is made on the way:
// the credit text is drawn on a picture of its own bounds, and the backdrop is made and
// encoded a band of rows at a time.
class TitleBackdrop
{
public:
    // The backdrop of a frame of `size` (logical, with area) at the device pixel ratio.
    void Prepare(QSize size, qreal ratio, const QString &credit, bool titled);

    bool IsEmpty() const { return m_deviceSize.isEmpty(); }
    QSize DeviceSize() const { return m_deviceSize; }
    const InkRuns &Runs() const { return m_runs; }

private:
    // Ink drawn on its own: the picture, the part of it that holds the ink, and where that
    // part lies in the frame, all in device pixels.
    struct Patch
    {
        QImage Picture;
        QRect Source;
        QRect Rect;
    };

    Patch RenderCredit() const;
    QRect TitleLinesBounds() const;
    QImage TitleLinesBand(int32_t logical, int32_t top, int32_t rows) const;
    QImage NewLayer(const QRect &logicalBounds, QImage::Format format, QPoint &deviceOrigin) const;
    void Encode(const Patch &credit, const QRect &titleBounds);

    QSize m_size;
    qreal m_ratio = 1;
    bool m_titled = false;
    QString m_credit;
    QSize m_deviceSize;
    InkRuns m_runs;
};

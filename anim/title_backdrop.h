#pragma once

#include "anim/ink_runs.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// The part of the title page's frame that the stars do not change: black sky, the barely
// visible credit text and, when the frame shows stars, the title lines. Rendered with
// QPainter in device pixels and kept as ink runs; rendered again only when the size, the
// ratio or the credit text change.
class TitleBackdrop
{
public:
    // The backdrop of a frame of `size` (logical, with area) at the device pixel ratio.
    void Prepare(QSize size, qreal ratio, const QString &credit, bool titled);

    bool IsEmpty() const { return m_deviceSize.isEmpty(); }
    QSize DeviceSize() const { return m_deviceSize; }
    const InkRuns &Runs() const { return m_runs; }

private:
    QImage NewLayer(QImage::Format format) const;
    void RenderCredit(const QString &credit);
    void RenderTitleLines();
    void Render();

    QSize m_size;
    qreal m_ratio = 1;
    bool m_titled = false;
    QString m_credit;
    QImage m_creditPatch;
    QRect m_creditRect;
    QImage m_titlePatch;
    QRect m_titleRect;
    QSize m_deviceSize;
    InkRuns m_runs;
};

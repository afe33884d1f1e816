#pragma once

#include "anim/star_field.h"
#include "anim/star_pixels.h"
#include "anim/title_backdrop.h"
#include "anim/title_lines.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

class QRandomGenerator;

// The frames of the title page: black sky, the barely visible credit text, the stars, and
// the title lines on top. The stars belong to the caller; the page keeps what one frame
// needs to be written anywhere: the backdrop as ink runs and where each star's pixels lie.
// Everything is kept and written in device pixels, so a ratio such as 1.5 adds no rounding
// of its own.
class TitlePage
{
public:
    // One tick: UpdateStars, then the content of the frame of `size` (logical) at the given
    // device pixel ratio. A size without area moves no star, keeps the last frame and
    // returns false.
    bool Advance(QSize size, StarVector &stars, QRandomGenerator &random, qreal devicePixelRatio = 1);

    bool HasFrame() const { return !m_backdrop.IsEmpty(); }
    QSize DeviceSize() const { return m_backdrop.DeviceSize(); }
    qreal DevicePixelRatio() const { return m_ratio; }

    // Writes every pixel of the last frame into `target` (RGB32 or premultiplied ARGB32),
    // its top-left corner at `origin`; the frame must lie inside the target. One pass over
    // the rows, stars included: no full frame is copied twice.
    void Compose(QImage &target, QPoint origin) const;

    // Advance, then the complete frame into `frame`, which gets the device pixel ratio.
    bool DrawTitlePage(QImage &frame, QSize size, StarVector &stars, QRandomGenerator &random,
                       qreal devicePixelRatio = 1);

private:
    qreal m_ratio = 1;
    QString m_credit;
    TitleBackdrop m_backdrop;
    StarPixels m_stars;
    std::vector<QRgb> m_skyRow;
};

#include "anim/title_backdrop.h"

#include "anim/title_lines.h"
#include "platform/program_fonts.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t CreditPoints = 16;
constexpr int32_t CreditLeft = 10;
constexpr int32_t CreditTop = 10;

const QColor SkyColour = QColor::fromRgb(SkyRgb);
const QColor CreditColour(4, 4, 4);

// The smallest rectangle that holds every pixel other than `empty`, in a 32-bit image.
QRect InkBounds(const QImage &image, QRgb empty)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int left = 0;
        while (left < image.width() && line[left] == empty)
            ++left;
        if (left == image.width())
            continue;
        int right = image.width() - 1;
        while (line[right] == empty)
            --right;
        bounds |= QRect(left, y, right - left + 1, 1);
    }
    return bounds;
}

// The smallest step of logical pixels that the ratio maps onto whole device pixels; 0 when
// no small step does.
int32_t WholeDeviceStep(qreal ratio)
{
    for (int32_t step = 1; step <= 8; ++step) {
        const qreal device = step * ratio;
        if (qFuzzyCompare(device, std::round(device)))
            return step;
    }
    return 0;
}

// The first logical coordinate at or before `logical` that the ratio maps onto a whole
// device pixel; 0 when no small step of logical pixels does.
int32_t WholeDeviceStart(int32_t logical, qreal ratio)
{
    const int32_t step = WholeDeviceStep(ratio);
    return step > 0 && logical >= 0 ? logical / step * step : 0;
}

// `logical` rows rounded up to a whole step of the ratio; 0 when no small step is whole.
int32_t WholeDeviceRows(int32_t logical, qreal ratio)
{
    const int32_t step = WholeDeviceStep(ratio);
    return step > 0 ? (logical + step - 1) / step * step : 0;
}

// Bounds from the font's metrics, widened by what antialiasing, hinting and a thickened
// bold may add around them.
QRect InkMargin(const QRect &bounds, int pixelSize)
{
    const int margin = std::max(4, pixelSize / 2);
    return bounds.adjusted(-margin, -margin, margin, margin);
}

}

void TitleBackdrop::Prepare(QSize size, qreal ratio, const QString &credit, bool titled)
{
    if (size == m_size && ratio == m_ratio && titled == m_titled && credit == m_credit && !IsEmpty())
        return;
    m_size = size;
    m_ratio = ratio;
    m_titled = titled;
    m_credit = credit;
    Encode(RenderCredit(), titled ? TitleLinesBounds() : QRect());
    m_deviceSize = size * ratio;
}

// A picture that covers `logicalBounds` of the page, painted in logical pixels. It starts
// at a logical point that the ratio maps onto a whole device pixel, so text drawn on it
// falls on the same device pixels as on a picture of the whole page; deviceOrigin gets
// that pixel.
QImage TitleBackdrop::NewLayer(const QRect &logicalBounds, QImage::Format format, QPoint &deviceOrigin) const
{
    const QRect bounds = logicalBounds & QRect(QPoint(0, 0), m_size);
    if (bounds.isEmpty())
        return {};
    const QPoint start(WholeDeviceStart(bounds.left(), m_ratio), WholeDeviceStart(bounds.top(), m_ratio));
    deviceOrigin = QPoint(qRound(start.x() * m_ratio), qRound(start.y() * m_ratio));
    const QSize deviceSize = m_size * m_ratio;
    const QPoint deviceEnd(std::min(int(std::ceil((bounds.right() + 1) * m_ratio)), deviceSize.width()),
                           std::min(int(std::ceil((bounds.bottom() + 1) * m_ratio)), deviceSize.height()));
    QImage layer(QSize(deviceEnd.x() - deviceOrigin.x(), deviceEnd.y() - deviceOrigin.y()), format);
    layer.setDevicePixelRatio(m_ratio);
    return layer;
}

// The credit text lies on the black sky with a black background.
TitleBackdrop::Patch TitleBackdrop::RenderCredit() const
{
    const QFont font = ProgramFont(PointsToPixels(CreditPoints), false);
    const QPoint baseline(CreditLeft, CreditTop + WindowsTextAscent(font));
    if (m_credit.isEmpty())
        return {};
    const QRect bounds = QFontMetrics(font).boundingRect(m_credit).translated(baseline);
    QPoint origin;
    QImage sky = NewLayer(InkMargin(bounds, font.pixelSize()), QImage::Format_RGB32, origin);
    if (sky.isNull())
        return {};
    sky.fill(SkyColour);
    QPainter painter(&sky);
    painter.translate(-QPointF(origin) / m_ratio);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(SkyColour);
    painter.setPen(CreditColour);
    painter.setFont(font);
    painter.drawText(baseline, m_credit);
    painter.end();
    sky.setDevicePixelRatio(1);
    const QRect ink = InkBounds(sky, SkyRgb);
    if (ink.isEmpty())
        return {};
    return {sky, ink, ink.translated(origin)};
}

// Where the title lines may ink the page, in logical pixels.
QRect TitleBackdrop::TitleLinesBounds() const
{
    QRect bounds;
    int largest = 0;
    for (const TitleLine &line : LayOutTitleLines(m_size.width())) {
        if (line.Text.isEmpty())
            continue;
        const QFont font = ProgramFont(line.PixelSize, true);
        bounds |= QFontMetrics(font).boundingRect(line.Text).translated(line.X, line.Y + WindowsTextAscent(font));
        largest = std::max(largest, line.PixelSize);
    }
    return bounds.isEmpty() ? QRect() : InkMargin(bounds, largest) & QRect(QPoint(0, 0), m_size);
}

// The title lines on device rows top .. top + rows - 1, `logical` being the logical row
// of `top`. Drawn with a margin of rows above and below that is then left out: where a
// large glyph is cut by the picture's edge, its edge rows come out a shade apart.
QImage TitleBackdrop::TitleLinesBand(int32_t logical, int32_t top, int32_t rows) const
{
    // Without a whole step there is one band, from the top: no margin either.
    const int32_t marginLogical = WholeDeviceRows(8, m_ratio);
    const int32_t margin = top - qRound((logical - marginLogical) * m_ratio);
    QImage layer((m_size * m_ratio).width(), rows + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    layer.setDevicePixelRatio(m_ratio);
    QPainter lines(&layer);
    lines.translate(0, -(logical - marginLogical));
    DrawTitleLines(lines, m_size.width());
    lines.end();
    layer.setDevicePixelRatio(1);
    return layer.copy(0, margin, layer.width(), rows);
}

// The backdrop is the credit patch on the sky with the title lines drawn over it, made and
// encoded a band of rows at a time; rows without either are plain sky. Text over the stars
// blends with whatever lies below, so the lines are drawn on a premultiplied layer of their
// own, which drawn over a frame gives exactly the pixels that drawing the text there would
// give. Each band starts at a logical row that the ratio maps onto a whole device row, so
// the text falls on the same device pixels as on a picture of the whole page.
void TitleBackdrop::Encode(const Patch &credit, const QRect &titleBounds)
{
    const QSize deviceSize = m_size * m_ratio;
    // Without a whole step, one band from the top row.
    const int32_t wholeRows = WholeDeviceRows(16, m_ratio);
    const int32_t bandRows = wholeRows > 0 ? wholeRows : m_size.height(); // logical
    QRect inked = credit.Rect;
    if (!titleBounds.isEmpty()) {
        const int32_t top = qRound(WholeDeviceStart(titleBounds.top(), m_ratio) * m_ratio);
        inked |= QRect(0, top, deviceSize.width(), int(std::ceil((titleBounds.bottom() + 1) * m_ratio)) - top);
    }
    inked &= QRect(QPoint(0, 0), deviceSize);
    InkRuns runs;
    if (inked.isEmpty()) {
        AppendSkyRows(runs, deviceSize.height());
        m_runs = std::move(runs);
        return;
    }
    // Bands start on whole device rows that are whole logical rows too.
    const int32_t firstLogical = WholeDeviceStart(int32_t(inked.top() / m_ratio), m_ratio);
    int32_t top = qRound(firstLogical * m_ratio);
    AppendSkyRows(runs, top);
    for (int32_t logical = firstLogical; top <= inked.bottom(); logical += bandRows) {
        const int32_t end = std::min(qRound((logical + bandRows) * m_ratio), inked.bottom() + 1);
        const int32_t rows = end - top;
        QImage band(deviceSize.width(), rows, QImage::Format_RGB32);
        band.fill(SkyColour);
        QImage titleBand; // none unless titled
        if (m_titled)
            titleBand = TitleLinesBand(logical, top, rows);
        QPainter painter(&band);
        if (!credit.Picture.isNull())
            painter.drawImage(credit.Rect.topLeft() - QPoint(0, top), credit.Picture, credit.Source);
        if (m_titled)
            painter.drawImage(0, 0, titleBand);
        painter.end();
        AppendInkRows(runs, band, titleBand);
        top = end;
    }
    AppendSkyRows(runs, deviceSize.height() - top);
    runs.ShrinkToFit();
    m_runs = std::move(runs);
}

#include "anim/title_backdrop.h"

#include "anim/title_lines.h"
#include "platform/program_fonts.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

#include <algorithm>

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

// The first logical coordinate at or before `logical` that the ratio maps onto a whole
// device pixel; 0 when no small step of logical pixels does.
int32_t WholeDeviceStart(int32_t logical, qreal ratio)
{
    for (int32_t step = 1; step <= 8; ++step) {
        const qreal device = step * ratio;
        if (qFuzzyCompare(device, std::round(device)))
            return logical >= 0 ? logical / step * step : 0;
    }
    return 0;
}

// Bounds from the font's metrics, widened by what antialiasing, hinting and a thickened
// bold may add around them.
QRect InkMargin(const QRect &bounds, int pixelSize)
{
    const int margin = std::max(4, pixelSize / 2);
    return bounds.adjusted(-margin, -margin, margin, margin);
}

}

bool TitleBackdrop::Prepare(QSize size, qreal ratio, const QString &credit, bool titled)
{
    if (size == m_size && ratio == m_ratio && titled == m_titled && credit == m_credit && !IsEmpty())
        return false;
    m_size = size;
    m_ratio = ratio;
    m_titled = titled;
    m_credit = credit;
    const Patch creditPatch = RenderCredit();
    const Patch titlePatch = titled ? RenderTitleLines() : Patch{};
    Encode(creditPatch, titlePatch);
    m_deviceSize = size * ratio;
    return true;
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

// Text over the stars blends with whatever lies below; a premultiplied layer drawn over the
// frame gives exactly the pixels that drawing the text there would give, at a fraction of
// the cost.
TitleBackdrop::Patch TitleBackdrop::RenderTitleLines() const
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
    QPoint origin;
    QImage layer = NewLayer(InkMargin(bounds, largest), QImage::Format_ARGB32_Premultiplied, origin);
    if (layer.isNull())
        return {};
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.translate(-QPointF(origin) / m_ratio);
    DrawTitleLines(painter, m_size.width());
    painter.end();
    layer.setDevicePixelRatio(1);
    const QRect ink = InkBounds(layer, qRgba(0, 0, 0, 0));
    if (ink.isEmpty())
        return {};
    return {layer, ink, ink.translated(origin)};
}

// The backdrop is the credit patch on the sky with the title patch drawn over it, made and
// encoded a band of rows at a time; rows without either are plain sky.
void TitleBackdrop::Encode(const Patch &credit, const Patch &title)
{
    constexpr int32_t BandRows = 32;
    const QSize deviceSize = m_size * m_ratio;
    const QRect inked = (credit.Rect | title.Rect) & QRect(QPoint(0, 0), deviceSize);
    InkRuns runs;
    if (inked.isEmpty()) {
        AppendSkyRows(runs, deviceSize.height());
        m_runs = std::move(runs);
        return;
    }
    AppendSkyRows(runs, inked.top());
    for (int32_t top = inked.top(); top <= inked.bottom(); top += BandRows) {
        const int32_t rows = std::min(BandRows, inked.bottom() + 1 - top);
        QImage band(deviceSize.width(), rows, QImage::Format_RGB32);
        band.fill(SkyColour);
        QImage titleBand; // none unless titled
        if (!title.Picture.isNull()) {
            titleBand = QImage(band.size(), QImage::Format_ARGB32_Premultiplied);
            titleBand.fill(Qt::transparent);
            QPainter copy(&titleBand);
            copy.setCompositionMode(QPainter::CompositionMode_Source);
            copy.drawImage(title.Rect.topLeft() - QPoint(0, top), title.Picture, title.Source);
        }
        QPainter painter(&band);
        if (!credit.Picture.isNull())
            painter.drawImage(credit.Rect.topLeft() - QPoint(0, top), credit.Picture, credit.Source);
        if (!title.Picture.isNull())
            painter.drawImage(title.Rect.topLeft() - QPoint(0, top), title.Picture, title.Source);
        painter.end();
        AppendInkRows(runs, band, titleBand);
    }
    AppendSkyRows(runs, deviceSize.height() - 1 - inked.bottom());
    m_runs = std::move(runs);
}

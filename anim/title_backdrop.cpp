#include "anim/title_backdrop.h"

#include "anim/title_lines.h"
#include "platform/program_fonts.h"

#include <QColor>
#include <QFont>
#include <QPainter>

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

}

void TitleBackdrop::Prepare(QSize size, qreal ratio, const QString &credit, bool titled)
{
    const bool resized = size != m_size || ratio != m_ratio;
    const bool retitled = titled != m_titled;
    m_size = size;
    m_ratio = ratio;
    m_titled = titled;
    if (resized)
        RenderTitleLines();
    if (resized || retitled || credit != m_credit) {
        RenderCredit(credit);
        Render();
    }
}

// A picture of the page's size in device pixels, painted in logical pixels.
QImage TitleBackdrop::NewLayer(QImage::Format format) const
{
    QImage layer(m_size * m_ratio, format);
    layer.setDevicePixelRatio(m_ratio);
    return layer;
}

// The credit text lies on the black sky with a black background: only the patch of the
// frame that it changes is kept.
void TitleBackdrop::RenderCredit(const QString &credit)
{
    QImage sky = NewLayer(QImage::Format_RGB32);
    sky.fill(SkyColour);
    const QFont font = ProgramFont(PointsToPixels(CreditPoints), false);
    QPainter painter(&sky);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(SkyColour);
    painter.setPen(CreditColour);
    painter.setFont(font);
    painter.drawText(CreditLeft, CreditTop + WindowsTextAscent(font), credit);
    painter.end();
    sky.setDevicePixelRatio(1);
    m_creditRect = InkBounds(sky, SkyRgb);
    m_creditPatch = sky.copy(m_creditRect);
    m_credit = credit;
}

// Text over the stars blends with whatever lies below; a premultiplied layer drawn over the
// frame gives exactly the pixels that drawing the text there would give, at a fraction of
// the cost. Only the patch that holds the lines is kept.
void TitleBackdrop::RenderTitleLines()
{
    QImage layer = NewLayer(QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    DrawTitleLines(painter, m_size.width());
    painter.end();
    layer.setDevicePixelRatio(1);
    m_titleRect = InkBounds(layer, qRgba(0, 0, 0, 0));
    m_titlePatch = layer.copy(m_titleRect);
}

void TitleBackdrop::Render()
{
    QImage backdrop(m_size * m_ratio, QImage::Format_RGB32);
    backdrop.fill(SkyColour);
    QImage titleLayer; // none unless titled
    if (m_titled) {
        titleLayer = QImage(backdrop.size(), QImage::Format_ARGB32_Premultiplied);
        titleLayer.fill(Qt::transparent);
        for (int y = 0; y < m_titlePatch.height(); ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(m_titlePatch.constScanLine(y));
            auto *to = reinterpret_cast<QRgb *>(titleLayer.scanLine(m_titleRect.top() + y)) + m_titleRect.left();
            std::copy_n(from, m_titlePatch.width(), to);
        }
    }
    QPainter painter(&backdrop);
    if (!m_creditRect.isEmpty())
        painter.drawImage(m_creditRect.topLeft(), m_creditPatch);
    if (m_titled && !m_titleRect.isEmpty())
        painter.drawImage(m_titleRect.topLeft(), m_titlePatch);
    painter.end();
    m_deviceSize = backdrop.size();
    m_runs = EncodeInkRuns(backdrop, titleLayer);
}

#include "anim/title_page.h"

#include "content/credit_text.h"
#include "platform/program_fonts.h"
#include "util/checked.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct TitleText
{
    const char16_t *Text;
    int32_t Points;
};

const TitleText TitleTexts[] = {
    {u"Dein Gruselomat für die", 28},
    {u"nächsten Wochen.", 28},
    {u"", 28},
    {u"Alles stimmt! Garantiert!", 24},
    {u"Die Stärne lügen nicht!", 24},
    {u"", 24},
    {u"", 24},
    {u"", 24},
    {u"Copyright © 2026 Kometenschweif & Söhne GmbH sowie die", 14},
    {u"Vereinigten Sternschnuppenwerke Hinterkleckersdorf e.V.", 14},
    {u"Layout: Hildegard Mondkalb und Bruno Sternguckerl", 14},
    {u"Übersetzung aus dem Marsischen: Dr. Ottokar Nebelfleck", 14},
};

constexpr int32_t FirstTitleY = 90;
constexpr int32_t SharedStartLine = 9;
constexpr int32_t CreditPoints = 16;
constexpr int32_t CreditLeft = 10;
constexpr int32_t CreditTop = 10;
constexpr int32_t MinStarHeight = 21;

const QColor SkyColour(0, 0, 0);
const QColor CreditColour(4, 4, 4);
const QColor TitleColour(255, 255, 255);

QRgb StarRgb(const StarDot &dot)
{
    return dot.FromLeft ? qRgb(0, dot.Level, dot.Level) : qRgb(dot.Level, dot.Level, 0);
}

// What QPainter covers with a round-capped pen of this width on an aliased canvas when it
// draws the line from (0, 0) to (0, length), as a picture with the origin `margin` pixels
// in from its top-left corner.
QImage PenStroke(int32_t penWidth, int32_t length, int32_t margin)
{
    QImage stroke(2 * margin + 1, length + 2 * margin + 1, QImage::Format_ARGB32_Premultiplied);
    stroke.fill(Qt::transparent);
    QPainter painter(&stroke);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, penWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(margin, margin, margin, margin + length);
    painter.end();
    return stroke;
}

// The smallest rectangle that holds every pixel other than `empty`.
QRect InkBounds(const QImage &image, QRgb empty)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != empty)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Writes straight into the frame's pixels: a few thousand per frame, too many for a call
// through QImage each.
class PixelWriter
{
public:
    explicit PixelWriter(QImage &frame)
        : m_bits(frame.bits()), m_bytesPerLine(frame.bytesPerLine()), m_width(frame.width()),
          m_height(frame.height())
    {
    }

    void Plot(int32_t x, int32_t y, QRgb rgb) const
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            reinterpret_cast<QRgb *>(m_bits + qsizetype(y) * m_bytesPerLine)[x] = rgb;
    }

    void Column(int32_t x, QRgb rgb) const
    {
        for (int32_t y = 0; y < m_height; ++y)
            Plot(x, y, rgb);
    }

private:
    uchar *m_bits;
    qsizetype m_bytesPerLine;
    int32_t m_width;
    int32_t m_height;
};

}

int32_t PointsToPixels(int32_t points)
{
    const int64_t product = int64_t(points) * 96;
    const int64_t half = product >= 0 ? 36 : -36;
    return int32_t((product + half) / 72);
}

std::vector<TitleLine> LayOutTitleLines(int32_t width)
{
    std::vector<TitleLine> lines(1);
    int32_t y = FirstTitleY;
    int32_t sharedX = 0;
    for (const TitleText &t : TitleTexts) {
        TitleLine line;
        line.Text = QString::fromUtf16(t.Text);
        line.PixelSize = PointsToPixels(t.Points);
        line.Y = y;
        const int32_t k = High(lines) + 1;
        if (k <= SharedStartLine) {
            const QFontMetrics metrics(ProgramFont(line.PixelSize, true));
            line.X = (width - metrics.horizontalAdvance(line.Text)) / 2;
            sharedX = line.X;
        } else {
            line.X = sharedX;
        }
        y += std::abs(line.PixelSize);
        lines.push_back(line);
    }
    return lines;
}

bool TitlePage::DrawTitlePage(QImage &frame, QSize size, StarVector &stars, QRandomGenerator &random)
{
    // The star formulas divide by the width and by half the larger side.
    if (size.width() <= 0 || size.height() <= 0)
        return false;

    UpdateStars(stars, size.width(), size.height(), random);
    // Built before the frame is touched: should it fail, the last frame stays on show.
    const QString credit = BuildCreditText();
    Prepare(size, credit);

    if (frame.size() != size || frame.format() != QImage::Format_RGB32)
        frame = QImage(size, QImage::Format_RGB32);
    frame.fill(SkyColour);
    if (!m_creditRect.isEmpty()) {
        QPainter painter(&frame);
        painter.drawImage(m_creditRect.topLeft(), m_creditPatch);
    }
    if (size.height() >= MinStarHeight) {
        DrawStars(frame, stars);
        if (!m_titleRect.isEmpty()) {
            QPainter painter(&frame);
            painter.drawImage(m_titleRect.topLeft(), m_titleLayer);
        }
    }
    return true;
}

void TitlePage::Prepare(QSize size, const QString &credit)
{
    const bool resized = size != m_size;
    if (resized)
        RenderTitleLines(size);
    if (resized || credit != m_credit)
        RenderCredit(size, credit);
    m_size = size;
}

// The credit text lies on the black sky with a black background: only the patch of the
// frame that it changes is kept.
void TitlePage::RenderCredit(QSize size, const QString &credit)
{
    QImage sky(size, QImage::Format_RGB32);
    sky.fill(SkyColour);
    const QFont font = ProgramFont(PointsToPixels(CreditPoints), false);
    QPainter painter(&sky);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(SkyColour);
    painter.setPen(CreditColour);
    painter.setFont(font);
    painter.drawText(CreditLeft, CreditTop + WindowsTextAscent(font), credit);
    painter.end();
    m_creditRect = InkBounds(sky, SkyColour.rgb());
    m_creditPatch = sky.copy(m_creditRect);
    m_credit = credit;
}

// Text over the stars blends with whatever lies below; a premultiplied layer drawn over the
// frame gives exactly the pixels that drawing the text there would give, at a fraction of
// the cost.
void TitlePage::RenderTitleLines(QSize size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setPen(TitleColour);
    const std::vector<TitleLine> lines = LayOutTitleLines(size.width());
    for (int32_t k = 1; k <= High(lines); ++k) {
        const TitleLine &line = At(lines, k);
        if (line.Text.isEmpty())
            continue;
        const QFont font = ProgramFont(line.PixelSize, true);
        painter.setFont(font);
        painter.drawText(line.X, line.Y + WindowsTextAscent(font), line.Text);
    }
    painter.end();
    m_titleRect = InkBounds(layer, 0);
    m_titleLayer = layer.copy(m_titleRect);
}

// Pens of width 0 and 1 draw a dot of one pixel.
const std::vector<QPoint> &TitlePage::DotShape(int32_t penWidth)
{
    const int32_t w = std::max(penWidth, 1);
    if (int32_t(m_dotShapes.size()) <= w)
        m_dotShapes.resize(std::size_t(w) + 1);
    std::vector<QPoint> &shape = At(m_dotShapes, w);
    if (shape.empty() && w == 1) {
        shape.emplace_back(0, 0);
    } else if (shape.empty()) {
        const int32_t margin = w + 2;
        const QImage stroke = PenStroke(w, 1, margin);
        for (int y = 0; y < stroke.height(); ++y)
            for (int x = 0; x < stroke.width(); ++x)
                if (qAlpha(stroke.pixel(x, y)) != 0)
                    shape.emplace_back(x - margin, y - margin);
    }
    return shape;
}

const std::vector<int32_t> &TitlePage::StreakColumns(int32_t penWidth)
{
    const int32_t w = std::max(penWidth, 1);
    if (int32_t(m_streakColumns.size()) <= w)
        m_streakColumns.resize(std::size_t(w) + 1);
    std::vector<int32_t> &columns = At(m_streakColumns, w);
    if (columns.empty() && w == 1) {
        columns.push_back(0);
    } else if (columns.empty()) {
        // The caps lie above and below the image; every row shows the body's columns.
        const int32_t margin = w + 2;
        const int32_t length = 4 * margin;
        const QImage stroke = PenStroke(w, length, margin);
        const int32_t middle = margin + length / 2;
        for (int x = 0; x < stroke.width(); ++x)
            if (qAlpha(stroke.pixel(x, middle)) != 0)
                columns.push_back(x - margin);
    }
    return columns;
}

void TitlePage::DrawStars(QImage &frame, StarVector &stars)
{
    const PixelWriter pixels(frame);
    for (int32_t i = StarCount; i >= 1; --i) {
        const StarDot dot = AdvanceStar(At(stars, i), frame.width(), frame.height());
        const QRgb rgb = StarRgb(dot);
        if (dot.Y < 0) {
            for (const int32_t dx : StreakColumns(dot.PenWidth))
                pixels.Column(dot.Column + dx, rgb);
        } else {
            for (const QPoint &d : DotShape(dot.PenWidth))
                pixels.Plot(dot.Column + d.x(), dot.Y + d.y(), rgb);
        }
    }
}

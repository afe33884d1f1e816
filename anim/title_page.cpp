#include "anim/title_page.h"

#include "hidden/credit_text.h"
#include "platform/program_fonts.h"
#include "util/checked.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QtEndian>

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

// Windows places a text cell's top at the given y and the baseline usWinAscent below it;
// Qt's own ascent comes from the typographic metrics and would lift the text.
int32_t WindowsAscent(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    if (os2.size() >= 78 && head.size() >= 20) {
        const auto *o = reinterpret_cast<const uchar *>(os2.constData());
        const auto *h = reinterpret_cast<const uchar *>(head.constData());
        const double unitsPerEm = qFromBigEndian<quint16>(h + 18);
        if (unitsPerEm > 0)
            return int32_t(std::lround(qFromBigEndian<quint16>(o + 74) * raw.pixelSize() / unitsPerEm));
    }
    return QFontMetrics(font).ascent();
}

QColor StarColour(const StarDot &dot)
{
    return dot.FromLeft ? QColor(0, dot.Level, dot.Level) : QColor(dot.Level, dot.Level, 0);
}

void DrawStar(QPainter &painter, const StarDot &dot, int32_t height)
{
    const QColor colour = StarColour(dot);
    if (dot.PenWidth <= 1) {
        if (dot.Y < 0)
            painter.fillRect(dot.Column, 0, 1, height, colour);
        else
            painter.fillRect(dot.Column, dot.Y, 1, 1, colour);
        return;
    }
    painter.setPen(QPen(colour, dot.PenWidth, Qt::SolidLine, Qt::RoundCap));
    if (dot.Y < 0)
        painter.drawLine(dot.Column, 0, dot.Column, height);
    else
        painter.drawLine(dot.Column, dot.Y, dot.Column, dot.Y + 1);
}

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

void TitlePage::LayOut(int32_t width)
{
    if (width == m_layoutWidth)
        return;
    m_lines.clear();
    const std::vector<TitleLine> lines = LayOutTitleLines(width);
    for (int32_t k = 1; k <= High(lines); ++k) {
        PlacedLine placed;
        placed.Line = At(lines, k);
        placed.Font = ProgramFont(placed.Line.PixelSize, true);
        placed.Baseline = placed.Line.Y + WindowsAscent(placed.Font);
        m_lines.push_back(placed);
    }
    m_creditFont = ProgramFont(PointsToPixels(CreditPoints), false);
    m_creditBaseline = CreditTop + WindowsAscent(m_creditFont);
    m_layoutWidth = width;
}

bool TitlePage::DrawTitlePage(QImage &frame, QSize size, StarList &stars, QRandomGenerator &random)
{
    const int32_t width = size.width();
    const int32_t height = size.height();
    // The star formulas divide by the width and by half the larger side.
    if (width <= 0 || height <= 0)
        return false;

    UpdateStars(stars, width, height, random);
    // Built before the frame is touched: should it fail, the last frame stays on show.
    const QString credit = BuildCreditText();
    LayOut(width);

    if (frame.size() != size || frame.format() != QImage::Format_RGB32)
        frame = QImage(size, QImage::Format_RGB32);
    frame.fill(SkyColour);

    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawCreditText(painter, credit);
    if (height >= MinStarHeight) {
        DrawStars(painter, stars, width, height);
        DrawTitleLines(painter);
    }
    return true;
}

void TitlePage::DrawCreditText(QPainter &painter, const QString &text) const
{
    painter.save();
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(SkyColour);
    painter.setPen(CreditColour);
    painter.setFont(m_creditFont);
    painter.drawText(CreditLeft, m_creditBaseline, text);
    painter.restore();
}

void TitlePage::DrawStars(QPainter &painter, StarList &stars, int32_t width, int32_t height) const
{
    painter.save();
    for (int32_t i = StarCount; i >= 1; --i)
        DrawStar(painter, AdvanceStar(At(stars, i), width, height), height);
    painter.restore();
}

void TitlePage::DrawTitleLines(QPainter &painter) const
{
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(TitleColour);
    for (const PlacedLine &placed : m_lines) {
        if (placed.Line.Text.isEmpty())
            continue;
        painter.setFont(placed.Font);
        painter.drawText(placed.Line.X, placed.Baseline, placed.Line.Text);
    }
    painter.restore();
}

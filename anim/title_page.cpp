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
#include <numeric>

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
// draws the line from (0, 0) to (0, length), as a picture with the origin `margin` logical
// pixels in from its top-left corner, in device pixels of the ratio.
QImage PenStroke(int32_t penWidth, int32_t length, int32_t margin, qreal ratio)
{
    QImage stroke(QSize(2 * margin + 1, length + 2 * margin + 1) * ratio, QImage::Format_ARGB32_Premultiplied);
    stroke.setDevicePixelRatio(ratio);
    stroke.fill(Qt::transparent);
    QPainter painter(&stroke);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, penWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(margin, margin, margin, margin + length);
    painter.end();
    return stroke;
}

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

// The part of an opaque channel value `d` that still shows under a premultiplied pixel of
// alpha `a` that QPainter draws over it. Taken from QPainter itself, once: a star beneath
// the title lines then gets exactly the pixels that blending the lines over it gives.
// A star's channel stays the same down a streak while the alpha changes, so [d][a] keeps
// what one streak needs in a few cache lines.
struct ShowThrough
{
    uint8_t Part[256][256]; // [d][a]
};

const ShowThrough &ShowThroughTable()
{
    static const ShowThrough table = [] {
        QImage under(256, 256, QImage::Format_RGB32);
        QImage over(256, 256, QImage::Format_ARGB32_Premultiplied);
        for (int d = 0; d < 256; ++d) {
            auto *below = reinterpret_cast<QRgb *>(under.scanLine(d));
            auto *above = reinterpret_cast<QRgb *>(over.scanLine(d));
            for (int a = 0; a < 256; ++a) {
                below[a] = qRgb(d, d, d);
                above[a] = qRgba(0, 0, 0, a); // black of alpha a, premultiplied as it stands
            }
        }
        QPainter painter(&under);
        painter.drawImage(0, 0, over);
        painter.end();
        ShowThrough t{};
        for (int d = 0; d < 256; ++d)
            for (int a = 0; a < 256; ++a)
                t.Part[d][a] = uint8_t(qRed(under.pixel(a, d)));
        return t;
    }();
    return table;
}

// The rows of a frame that lies in `target` at `origin`, written straight into: a call
// through QImage for each of a frame's pixels would cost more than the pixel.
class FrameWriter
{
public:
    FrameWriter(QImage &target, QPoint origin, QSize size)
        : m_bits(target.bits()), m_bytesPerLine(target.bytesPerLine()), m_origin(origin), m_height(size.height())
    {
    }

    QRgb *Row(int32_t y) const
    {
        return reinterpret_cast<QRgb *>(m_bits + qsizetype(m_origin.y() + y) * m_bytesPerLine) + m_origin.x();
    }

    int32_t Height() const { return m_height; }

private:
    uchar *m_bits;
    qsizetype m_bytesPerLine;
    QPoint m_origin;
    int32_t m_height;
};

// A star's pixel beneath a pixel of the title lines (premultiplied; transparent where
// there is none): what blending the lines over the star gives.
QRgb Beneath(const ShowThrough &table, QRgb title, QRgb rgb)
{
    const int alpha = qAlpha(title);
    if (alpha == 0)
        return rgb;
    return qRgb(qRed(title) + table.Part[qRed(rgb)][alpha], qGreen(title) + table.Part[qGreen(rgb)][alpha],
                qBlue(title) + table.Part[qBlue(rgb)][alpha]);
}

// The premultiplied pixel of white title lines that gives this backdrop pixel over plain
// sky.
QRgb WhiteOverSkyGives(QRgb backdrop)
{
    const int alpha = qRed(backdrop);
    return qRgba(alpha, alpha, alpha, alpha);
}

// Most of a frame is plain sky crossed by the streaks, copied from one row that stays in
// the cache: the copy gets the widest stores the processor has.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void CopyPixels(const QRgb *from, const QRgb *end, QRgb *to)
{
    for (; from < end; ++from, ++to)
        *to = *from;
}

// The items of row y, where items are kept row after row and firstOfRow holds where each
// row starts, and one past the last.
template<typename Item>
std::span<const Item> RowOf(const std::vector<Item> &items, const std::vector<std::size_t> &firstOfRow, int32_t y)
{
    const std::size_t first = At(firstOfRow, y);
    return std::span<const Item>(items).subspan(first, At(firstOfRow, y + 1) - first);
}

// A logical coordinate's first device pixel.
int32_t DevicePixel(int32_t logical, qreal ratio)
{
    return int32_t(std::floor(logical * ratio));
}

// Device pixels that one logical pixel covers along an axis, at least one.
int32_t DevicePixelsPerPixel(qreal ratio)
{
    return std::max(int32_t(std::ceil(ratio)), 1);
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

void DrawTitleLines(QPainter &painter, int32_t width)
{
    painter.setPen(TitleColour);
    const std::vector<TitleLine> lines = LayOutTitleLines(width);
    for (int32_t k = 1; k <= High(lines); ++k) {
        const TitleLine &line = At(lines, k);
        if (line.Text.isEmpty())
            continue;
        const QFont font = ProgramFont(line.PixelSize, true);
        painter.setFont(font);
        painter.drawText(line.X, line.Y + WindowsTextAscent(font), line.Text);
    }
}

bool TitlePage::Advance(QSize size, StarVector &stars, QRandomGenerator &random, qreal devicePixelRatio)
{
    // The star formulas divide by the width and by half the larger side.
    if (size.width() <= 0 || size.height() <= 0)
        return false;

    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    UpdateStars(stars, size.width(), size.height(), random);
    // Built before the frame changes: should it fail, the last frame stays.
    const QString credit = BuildCreditText();
    Prepare(size, ratio, credit);
    m_streakPixels.clear();
    m_dotPixels.clear();
    m_firstDotOfRow.assign(std::size_t(m_backdropSize.height()) + 1, 0);
    if (size.height() >= MinStarHeight)
        PlaceStars(stars);
    return true;
}

void TitlePage::Compose(QImage &target, QPoint origin) const
{
    if (target.depth() != 32 || !target.rect().contains(QRect(origin, m_backdropSize)))
        ThrowRange();
    const FrameWriter frame(target, origin, m_backdropSize);
    const QRgb sky = SkyColour.rgb();
    const int32_t width = m_backdropSize.width();
    const ShowThrough &table = ShowThroughTable();
    // Away from the ink every row is the same sky crossed by the streaks: that row is made
    // once and copied. The rest is written row by row, while the row is at hand: the ink,
    // the streaks over it beneath the title lines, and the dots last, as they cover the
    // streaks.
    std::vector<QRgb> skyRow(std::size_t(width), sky);
    for (const StarPixel &p : m_streakPixels)
        skyRow[std::size_t(p.X)] = p.Rgb;
    for (int32_t y = 0; y < frame.Height(); ++y) {
        QRgb *row = frame.Row(y);
        int32_t x = 0;
        auto streak = m_streakPixels.begin();
        const auto end = m_streakPixels.end();
        for (const InkRun &run : RunsOfRow(y)) {
            CopyPixels(skyRow.data() + x, skyRow.data() + run.Left, row + x);
            std::copy_n(m_backdropInk.data() + run.Offset, run.Length, row + run.Left);
            x = run.Left + run.Length;
            while (streak != end && streak->X < run.Left)
                ++streak;
            for (; streak != end && streak->X < x; ++streak)
                row[streak->X] = Beneath(table, TitleOfRun(run, streak->X), streak->Rgb);
        }
        CopyPixels(skyRow.data() + x, skyRow.data() + width, row + x);
        for (const StarPixel &dot : DotsOfRow(y))
            row[dot.X] = Beneath(table, TitleAt(dot.X, y), dot.Rgb);
    }
}

// The title lines' own pixel (premultiplied) at column x of a run.
QRgb TitlePage::TitleOfRun(const InkRun &run, int32_t x) const
{
    const std::size_t k = std::size_t(run.Offset + (x - run.Left));
    return run.WhiteOnSky ? WhiteOverSkyGives(m_backdropInk[k]) : m_titleInk[k];
}

// The title lines' pixel at a device pixel of the frame, or transparent.
QRgb TitlePage::TitleAt(int32_t x, int32_t y) const
{
    const std::span<const InkRun> runs = RunsOfRow(y);
    const auto after = std::upper_bound(runs.begin(), runs.end(), x,
                                        [](int32_t column, const InkRun &run) { return column < run.Left; });
    if (after == runs.begin())
        return 0;
    const InkRun &run = *(after - 1);
    return x < run.Left + run.Length ? TitleOfRun(run, x) : 0;
}

std::span<const TitlePage::StarPixel> TitlePage::DotsOfRow(int32_t y) const
{
    return RowOf(m_dotPixels, m_firstDotOfRow, y);
}

std::span<const TitlePage::InkRun> TitlePage::RunsOfRow(int32_t y) const
{
    return RowOf(m_backdropRuns, m_firstRunOfRow, y);
}

bool TitlePage::DrawTitlePage(QImage &frame, QSize size, StarVector &stars, QRandomGenerator &random,
                              qreal devicePixelRatio)
{
    if (!Advance(size, stars, random, devicePixelRatio))
        return false;
    if (frame.size() != DeviceSize() || frame.format() != QImage::Format_RGB32)
        frame = QImage(DeviceSize(), QImage::Format_RGB32);
    // Composed in device pixels; the ratio is the frame's again once it is complete.
    frame.setDevicePixelRatio(1);
    Compose(frame, QPoint(0, 0));
    frame.setDevicePixelRatio(m_ratio);
    return true;
}

void TitlePage::Prepare(QSize size, qreal ratio, const QString &credit)
{
    const bool resized = size != m_size || ratio != m_ratio;
    if (ratio != m_ratio) {
        m_dotShapes.clear();
        m_streakColumns.clear();
    }
    m_size = size;
    m_ratio = ratio;
    if (resized)
        RenderTitleLines();
    if (resized || credit != m_credit) {
        RenderCredit(credit);
        RenderBackdrop();
    }
}

// A picture of the page's size in device pixels, painted in logical pixels.
QImage TitlePage::NewLayer(QImage::Format format) const
{
    QImage layer(m_size * m_ratio, format);
    layer.setDevicePixelRatio(m_ratio);
    return layer;
}

// The credit text lies on the black sky with a black background: only the patch of the
// frame that it changes is kept.
void TitlePage::RenderCredit(const QString &credit)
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
    m_creditRect = InkBounds(sky, SkyColour.rgb());
    m_creditPatch = sky.copy(m_creditRect);
    m_credit = credit;
}

// Text over the stars blends with whatever lies below; a premultiplied layer drawn over the
// frame gives exactly the pixels that drawing the text there would give, at a fraction of
// the cost.
void TitlePage::RenderTitleLines()
{
    QImage layer = NewLayer(QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    DrawTitleLines(painter, m_size.width());
    painter.end();
    layer.setDevicePixelRatio(1);
    m_titleRect = InkBounds(layer, qRgba(0, 0, 0, 0));
    m_titleLayer = layer.copy(m_titleRect);
}

// The frame without stars, kept as the runs of each row that are not plain sky: composing
// then reads little more than the ink.
void TitlePage::RenderBackdrop()
{
    QImage backdrop(m_size * m_ratio, QImage::Format_RGB32);
    backdrop.fill(SkyColour);
    const bool titled = m_size.height() >= MinStarHeight;
    QPainter painter(&backdrop);
    if (!m_creditRect.isEmpty())
        painter.drawImage(m_creditRect.topLeft(), m_creditPatch);
    if (titled && !m_titleRect.isEmpty())
        painter.drawImage(m_titleRect.topLeft(), m_titleLayer);
    painter.end();
    // Gaps this short are copied with the ink around them rather than filled.
    constexpr int32_t ShortGap = 32;
    const QRgb sky = SkyColour.rgb();
    m_backdropSize = backdrop.size();
    m_backdropRuns.clear();
    m_backdropInk.clear();
    m_titleInk.clear();
    m_firstRunOfRow.assign(std::size_t(backdrop.height()) + 1, 0);
    for (int y = 0; y < backdrop.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(backdrop.constScanLine(y));
        const int32_t w = backdrop.width();
        for (int32_t x = 0; x < w;) {
            if (line[x] == sky) {
                ++x;
                continue;
            }
            int32_t end = x + 1; // one past the run's last ink
            for (int32_t k = end; k < w && k <= end + ShortGap; ++k)
                if (line[k] != sky)
                    end = k + 1;
            InkRun run{x, end - x, qsizetype(m_backdropInk.size()), true};
            m_backdropInk.insert(m_backdropInk.end(), line + x, line + end);
            for (int32_t k = x; k < end; ++k) {
                const QRgb title = titled && m_titleRect.contains(k, y)
                                       ? m_titleLayer.pixel(k - m_titleRect.left(), y - m_titleRect.top())
                                       : 0;
                m_titleInk.push_back(title);
                run.WhiteOnSky = run.WhiteOnSky && title == WhiteOverSkyGives(line[k]);
            }
            m_backdropRuns.push_back(run);
            x = end;
        }
        m_firstRunOfRow[std::size_t(y) + 1] = m_backdropRuns.size();
    }
}

// Pens of width 0 and 1 draw a dot of one logical pixel. Offsets are in device pixels from
// the dot's first device pixel.
const std::vector<QPoint> &TitlePage::DotShape(int32_t penWidth)
{
    const int32_t w = std::max(penWidth, 1);
    if (int32_t(m_dotShapes.size()) <= w)
        m_dotShapes.resize(std::size_t(w) + 1);
    std::vector<QPoint> &shape = At(m_dotShapes, w);
    if (shape.empty() && w == 1) {
        const int32_t n = DevicePixelsPerPixel(m_ratio);
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x)
                shape.emplace_back(x, y);
    } else if (shape.empty()) {
        const int32_t margin = w + 2;
        const int32_t origin = DevicePixel(margin, m_ratio);
        const QImage stroke = PenStroke(w, 1, margin, m_ratio);
        for (int y = 0; y < stroke.height(); ++y)
            for (int x = 0; x < stroke.width(); ++x)
                if (qAlpha(stroke.pixel(x, y)) != 0)
                    shape.emplace_back(x - origin, y - origin);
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
        for (int32_t x = 0; x < DevicePixelsPerPixel(m_ratio); ++x)
            columns.push_back(x);
    } else if (columns.empty()) {
        // The caps lie above and below the image; every row shows the body's columns.
        const int32_t margin = w + 2;
        const int32_t length = 4 * margin;
        const int32_t origin = DevicePixel(margin, m_ratio);
        const QImage stroke = PenStroke(w, length, margin, m_ratio);
        const int32_t middle = DevicePixel(margin + length / 2, m_ratio);
        for (int x = 0; x < stroke.width(); ++x)
            if (qAlpha(stroke.pixel(x, middle)) != 0)
                columns.push_back(x - origin);
    }
    return columns;
}

void TitlePage::PlaceStars(StarVector &stars)
{
    std::vector<PlacedStar> placed;
    placed.reserve(StarCount);
    for (int32_t i = StarCount; i >= 1; --i) {
        const StarDot dot = AdvanceStar(At(stars, i), m_size.width(), m_size.height());
        placed.push_back({DevicePixel(dot.Column, m_ratio), dot.Y < 0 ? -1 : DevicePixel(dot.Y, m_ratio),
                          dot.PenWidth, StarRgb(dot)});
    }
    // Each column that a streak crosses shows the last streak that crosses it.
    const int32_t width = m_backdropSize.width();
    std::vector<int32_t> lastStreak(std::size_t(width), -1);
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const PlacedStar &star = placed[k];
        if (star.Y >= 0)
            continue;
        for (const int32_t dx : StreakColumns(star.Pen)) {
            const int32_t x = star.X + dx;
            if (x >= 0 && x < width)
                lastStreak[std::size_t(x)] = int32_t(k);
        }
    }
    for (int32_t x = 0; x < width; ++x) {
        const int32_t k = lastStreak[std::size_t(x)];
        if (k >= 0)
            m_streakPixels.push_back({x, At(placed, k).Rgb});
    }
    PlaceDots(placed, lastStreak);
}

// The dot pixels that show, sorted by row and kept in drawing order within a row, where a
// later star covers an earlier one (a streak too): composing writes them with their row.
void TitlePage::PlaceDots(const std::vector<PlacedStar> &placed, const std::vector<int32_t> &lastStreak)
{
    const QRect frame(QPoint(0, 0), m_backdropSize);
    std::vector<std::pair<int32_t, StarPixel>> shown; // row and pixel
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const PlacedStar &star = placed[k];
        if (star.Y < 0)
            continue;
        for (const QPoint &d : DotShape(star.Pen)) {
            const QPoint p(star.X + d.x(), star.Y + d.y());
            if (frame.contains(p) && int64_t(k) > lastStreak[std::size_t(p.x())]) {
                shown.push_back({p.y(), {p.x(), star.Rgb}});
                ++m_firstDotOfRow[std::size_t(p.y()) + 1];
            }
        }
    }
    std::partial_sum(m_firstDotOfRow.begin(), m_firstDotOfRow.end(), m_firstDotOfRow.begin());
    std::vector<std::size_t> next(m_firstDotOfRow.begin(), m_firstDotOfRow.end() - 1);
    m_dotPixels.resize(shown.size());
    for (const auto &[y, pixel] : shown)
        m_dotPixels[next[std::size_t(y)]++] = pixel;
}

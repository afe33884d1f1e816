#include "anim/title_page.h"

#include "anim/title_blend.h"

#include "content/credit_text.h"
#include "platform/cpu_features.h"
#include "util/checked.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A sky of fewer rows shows only the credit text: no star moves and no title line is drawn.
constexpr int32_t MinStarHeight = 21;

bool ShowsStars(QSize size)
{
    return size.height() >= MinStarHeight;
}

// The rows of a frame that lies in `target` at `origin`, written straight into: a call
// through QImage for each of a frame's pixels would cost more than the pixel.
class FrameWriter
{
public:
    FrameWriter(QImage &target, QPoint origin, QSize size)
        : m_bits(target.bits())
        , m_bytesPerLine(target.bytesPerLine())
        , m_origin(origin)
        , m_height(size.height())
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

// Most of a frame is plain sky crossed by the streaks, copied from one row that stays in
// the cache: the copy gets the widest stores the processor has.
GM_INLINE_BODY void CopyPixelsBody(const QRgb *from, const QRgb *end, QRgb *to)
{
    for (; from < end; ++from, ++to)
        *to = *from;
}

// The pixels of a run of grey ink.
GM_INLINE_BODY void CopyGreyPixelsBody(const uint8_t *from, const uint8_t *end, QRgb *to)
{
    for (; from < end; ++from, ++to)
        *to = GreyRgb(*from);
}

const auto CopyPixels = FastPath<CopyPixelsBody>::ForAvx2();
const auto CopyGreyPixels = FastPath<CopyGreyPixelsBody>::ForAvx2();

}

bool TitlePage::Advance(QSize size, StarVector &stars, QRandomGenerator &random, qreal devicePixelRatio)
{
    // The star formulas divide by the width and by half the larger side.
    if (size.width() <= 0 || size.height() <= 0)
        return false;

    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    UpdateStars(stars, size.width(), size.height(), random);
    // Built before the frame changes: should it fail, the last frame stays. The text is
    // the same on every tick, so it is built once.
    if (m_credit.isNull())
        m_credit = BuildCreditText();
    const bool showsStars = ShowsStars(size);
    m_ratio = ratio;
    m_backdrop.Prepare(size, ratio, m_credit, showsStars);
    if (showsStars)
        m_stars.Place(stars, size, ratio, DeviceSize());
    else
        m_stars.Clear(DeviceSize().height());
    // The sky between the ink: black, crossed by the streaks, the same on every row.
    m_skyRow.assign(std::size_t(DeviceSize().width()), SkyRgb);
    for (const StarPixel &p : m_stars.Streaks())
        m_skyRow[std::size_t(p.X)] = p.Rgb;
    return true;
}

// A row of the frame is written from left to right, while it is at hand:
//  1. between the backdrop's ink runs, the sky row: black, crossed by the streaks; it is
//     the same for every row, so it is made once and copied;
//  2. each ink run of the backdrop (credit text and title lines over black), copied as it
//     is (from a byte a pixel where it is grey), and then the streaks that cross the run,
//     with the title lines' pixel over each;
//  3. last the row's dot pixels, with the title lines' pixel over each, as dots cover the
//     streaks.
void TitlePage::Compose(QImage &target, QPoint origin) const
{
    if (target.depth() != 32 || !target.rect().contains(QRect(origin, DeviceSize())))
        ThrowRange();
    const FrameWriter frame(target, origin, DeviceSize());
    const int32_t width = DeviceSize().width();
    const InkRuns &backdrop = m_backdrop.Runs();
    const std::vector<StarPixel> &streaks = m_stars.Streaks();
    const std::vector<QRgb> &skyRow = m_skyRow;
    for (int32_t y = 0; y < frame.Height(); ++y) {
        QRgb *row = frame.Row(y);
        int32_t written = 0; // columns of the row written so far
        auto streak = streaks.begin(); // the first streak not left of the run at hand
        for (const InkRun &run : backdrop.OfRow(y)) {
            CopyPixels(skyRow.data() + written, skyRow.data() + run.Left, row + written);
            if (run.Grey)
                CopyGreyPixels(backdrop.GreyInk.data() + run.Offset, backdrop.GreyInk.data() + run.Offset + run.Length,
                               row + run.Left);
            else
                std::copy_n(backdrop.Ink.data() + run.Offset, run.Length, row + run.Left);
            const int32_t runEnd = run.Left + run.Length;
            while (streak != streaks.end() && streak->X < run.Left)
                ++streak;
            for (; streak != streaks.end() && streak->X < runEnd; ++streak)
                row[streak->X] = TitleOverStar(backdrop.TitleOfRun(run, streak->X), streak->Rgb);
            written = runEnd;
        }
        CopyPixels(skyRow.data() + written, skyRow.data() + width, row + written);
        for (const StarPixel &dot : m_stars.DotsOfRow(y))
            row[dot.X] = TitleOverStar(backdrop.TitleAt(dot.X, y), dot.Rgb);
    }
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

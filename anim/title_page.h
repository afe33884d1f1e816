#pragma once

#include "anim/star_field.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class QPainter;
class QRandomGenerator;

// Font height in pixels of a size in points at 96 dpi, rounded as Windows rounds it.
int32_t PointsToPixels(int32_t points);

// One line of the title text: the top-left corner of its text cell, its bold font.
struct TitleLine
{
    QString Text;
    int32_t PixelSize = 0;
    int32_t X = 0;
    int32_t Y = 0;
};

// The twelve title lines laid out for a frame of the given width; 1-based, element 0 unused.
// Lines 1-8 are centred each on its own; lines 9-12 all start where line 9, centred, starts.
std::vector<TitleLine> LayOutTitleLines(int32_t width);

// Draws the title lines, white, laid out for that width.
void DrawTitleLines(QPainter &painter, int32_t width);

// The frames of the title page: black sky, the barely visible credit text, the stars, and
// the title lines on top. The stars belong to the caller; the page keeps what one frame
// needs to be written anywhere: the backdrop (sky, credit text and title lines, rendered
// once with QPainter), the title lines' layer, and where each star lies with its pixel
// shape, also made with QPainter and reused pixel for pixel. Everything is kept and written
// in device pixels, so a ratio such as 1.5 adds no rounding of its own.
class TitlePage
{
public:
    // One tick: UpdateStars, then the content of the frame of `size` (logical) at the given
    // device pixel ratio. A size without area moves no star, keeps the last frame and
    // returns false.
    bool Advance(QSize size, StarVector &stars, QRandomGenerator &random, qreal devicePixelRatio = 1);

    bool HasFrame() const { return !m_backdropSize.isEmpty(); }
    QSize DeviceSize() const { return m_backdropSize; }
    qreal DevicePixelRatio() const { return m_ratio; }

    // Writes every pixel of the last frame into `target` (RGB32 or premultiplied ARGB32),
    // its top-left corner at `origin`; the frame must lie inside the target. One pass over
    // the rows, stars included: no full frame is copied twice.
    void Compose(QImage &target, QPoint origin) const;

    // Advance, then the complete frame into `frame`, which gets the device pixel ratio.
    bool DrawTitlePage(QImage &frame, QSize size, StarVector &stars, QRandomGenerator &random,
                       qreal devicePixelRatio = 1);

private:
    // A star of the frame: its first device pixel (Y < 0 for a streak) and its pen.
    struct PlacedStar
    {
        int32_t X;
        int32_t Y;
        int32_t Pen;
        QRgb Rgb;
    };
    // A star's pixel at a column of a row: a dot's pixel that shows, or a column that a
    // streak crosses, in the colour of the last streak that crosses it.
    struct StarPixel
    {
        int32_t X;
        QRgb Rgb;
    };
    // Pixels of a backdrop row that differ from the sky (with short gaps between them);
    // they start at Offset in m_backdropInk, and the title lines' own pixels there at the
    // same offset in m_titleInk.
    struct InkRun
    {
        int32_t Left;
        int32_t Length;
        qsizetype Offset;
        // At every pixel the backdrop is what the white title lines give over plain sky, so
        // the lines' pixel follows from the backdrop's own: no look-up far from the row.
        bool WhiteOnSky;
    };

    void Prepare(QSize size, qreal ratio, const QString &credit);
    void RenderCredit(const QString &credit);
    void RenderTitleLines();
    void RenderBackdrop();
    QImage NewLayer(QImage::Format format) const;
    const std::vector<QPoint> &DotShape(int32_t penWidth);
    const std::vector<int32_t> &StreakColumns(int32_t penWidth);
    void PlaceStars(StarVector &stars);
    void PlaceDots(const std::vector<PlacedStar> &placed, const std::vector<int32_t> &lastStreak);
    std::span<const StarPixel> DotsOfRow(int32_t y) const;
    std::span<const InkRun> RunsOfRow(int32_t y) const;
    QRgb TitleOfRun(const InkRun &run, int32_t x) const;
    QRgb TitleAt(int32_t x, int32_t y) const;

    QSize m_size;
    qreal m_ratio = 1;
    QString m_credit;
    QImage m_creditPatch;
    QRect m_creditRect;
    QImage m_titleLayer;
    QRect m_titleRect;
    QSize m_backdropSize;
    std::vector<InkRun> m_backdropRuns;
    std::vector<QRgb> m_backdropInk;
    std::vector<QRgb> m_titleInk;
    std::vector<std::size_t> m_firstRunOfRow; // per row, and one past the last

    std::vector<StarPixel> m_streakPixels;
    std::vector<StarPixel> m_dotPixels;
    std::vector<std::size_t> m_firstDotOfRow; // per row, and one past the last
    std::vector<std::vector<QPoint>> m_dotShapes;
    std::vector<std::vector<int32_t>> m_streakColumns;
};

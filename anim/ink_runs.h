#pragma once

#include "anim/row_index.h"

#include <QRgb>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class QImage;

// The plain sky that the ink runs leave out: black.
inline constexpr QRgb SkyRgb = qRgb(0, 0, 0);

// Pixels of a backdrop row that differ from the sky, with short gaps of sky between them.
struct InkRun
{
    int32_t Left;
    int32_t Length;
    // Every pixel of the run is grey, as white title lines and the dark credit text over
    // the black sky give: the run's pixels are then kept as one byte each in
    // InkRuns::GreyInk, else in InkRuns::Ink. Composing a frame reads a quarter as much.
    bool Grey;
    // Where the run's pixels start in GreyInk or Ink.
    qsizetype Offset;
    // At every pixel of the run the backdrop is what white title lines give over plain sky,
    // so the lines' pixel follows from the backdrop's own: no look-up far from the row.
    bool TitleFromBackdrop;
    // Where the title lines' own pixels of the run start in InkRuns::TitleInk; kept only
    // for a run whose title does not follow from the backdrop.
    qsizetype TitleOffset = 0;

    friend bool operator==(const InkRun &, const InkRun &) = default;
};

// The pixel of a grey level.
inline QRgb GreyRgb(uint8_t level)
{
    return qRgb(level, level, level);
}

// The premultiplied pixel of white title lines that gives this backdrop pixel over plain
// sky.
inline QRgb WhiteTitleGiving(QRgb backdrop)
{
    const int alpha = qRed(backdrop);
    return qRgba(alpha, alpha, alpha, alpha);
}

// A backdrop (the frame without stars) kept as the ink runs of each row: composing a frame
// then reads little more than the ink, and finds the title lines' pixel at any star.
struct InkRuns
{
    std::vector<InkRun> Runs; // row after row, left to right
    std::vector<uint8_t> GreyInk;
    std::vector<QRgb> Ink;
    std::vector<QRgb> TitleInk;
    std::vector<std::size_t> FirstRunOfRow; // per row, and one past the last

    std::span<const InkRun> OfRow(int32_t y) const { return RowOf(Runs, FirstRunOfRow, y); }

    // The backdrop's pixel at column x of a run.
    QRgb InkOfRun(const InkRun &run, int32_t x) const
    {
        const auto i = std::size_t(run.Offset + (x - run.Left));
        return run.Grey ? GreyRgb(GreyInk[i]) : Ink[i];
    }

    // The title lines' own pixel (premultiplied) at column x of a run.
    QRgb TitleOfRun(const InkRun &run, int32_t x) const
    {
        return run.TitleFromBackdrop ? WhiteTitleGiving(InkOfRun(run, x))
                                     : TitleInk[std::size_t(run.TitleOffset + (x - run.Left))];
    }

    // The title lines' pixel at a pixel of the backdrop, or transparent.
    QRgb TitleAt(int32_t x, int32_t y) const
    {
        const std::span<const InkRun> runs = OfRow(y);
        const auto after = std::upper_bound(runs.begin(), runs.end(), x,
                                            [](int32_t column, const InkRun &run) { return column < run.Left; });
        if (after == runs.begin())
            return 0;
        const InkRun &run = *(after - 1);
        return x < run.Left + run.Length ? TitleOfRun(run, x) : 0;
    }

    // Gives back what the appending reserved beyond the runs: kept for as long as the
    // backdrop shows, that is up to a half again as much.
    void ShrinkToFit()
    {
        Runs.shrink_to_fit();
        GreyInk.shrink_to_fit();
        Ink.shrink_to_fit();
        TitleInk.shrink_to_fit();
        FirstRunOfRow.shrink_to_fit();
    }
};

// The ink runs of `backdrop` (RGB32) over a black sky. `titleLayer` holds the title lines
// alone (premultiplied ARGB32, the backdrop's size) as they were drawn into the backdrop, or
// is null when the backdrop has none.
InkRuns EncodeInkRuns(const QImage &backdrop, const QImage &titleLayer);

// The same for the next rows of a backdrop, given a band of rows at a time, so that no
// picture of the whole backdrop need exist.
void AppendInkRows(InkRuns &encoded, const QImage &backdrop, const QImage &titleLayer);

// Rows of plain sky.
void AppendSkyRows(InkRuns &encoded, int32_t rows);

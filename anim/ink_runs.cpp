/*
 * Turns 32-bit picture rows into runs of ink, leaving out the sky between them. Each row is
 * scanned left to right: RunEnd finds where a run stops, then AppendRun stores its pixels and its
 * title pixels. Everything is appended to one InkRuns, so bands must come in from top to bottom.
 */
#include "anim/ink_runs.h"

#include <QImage>

#include <algorithm>
#include <iterator>

namespace {

// Gaps this short are copied with the ink around them rather than filled.
constexpr int32_t ShortGap = 32;

// One past the last ink of the run that starts at `left`.
int32_t RunEnd(const QRgb *line, int32_t width, int32_t left)
{
    int32_t end = left + 1;
    // The reach restarts at each ink pixel: with end at 5, ink at column 37 (32 sky pixels
    // between) joins the run, ink at 38 starts another.
    for (int32_t ahead = end; ahead < width && ahead <= end + ShortGap; ++ahead)
        if (line[ahead] != SkyRgb)
            end = ahead + 1;
    return end;
}

// Adds the run from `left` to one before `end` of a backdrop row and its title row (null
// for none).
void AppendRun(InkRuns &encoded, const QRgb *line, const QRgb *title, int32_t left, int32_t end)
{
    const bool grey = std::all_of(line + left, line + end, [](QRgb p) { return p == GreyRgb(uint8_t(qRed(p))); });
    // The offset is the list's size before this run's pixels go in, so it must be taken first.
    InkRun run{left, end - left, grey, qsizetype(grey ? encoded.GreyInk.size() : encoded.Ink.size()), true};
    if (grey)
        std::transform(line + left, line + end, std::back_inserter(encoded.GreyInk),
                       [](QRgb p) { return uint8_t(qRed(p)); });
    else
        encoded.Ink.insert(encoded.Ink.end(), line + left, line + end);
    // One mismatch makes the whole run keep its title pixels. Without a title, level 4 would imply
    // a title pixel of alpha 4, not 0, so zeros are stored.
    for (int32_t column = left; column < end && run.TitleFromBackdrop; ++column)
        run.TitleFromBackdrop = (title ? title[column] : 0) == WhiteTitleGiving(line[column]);
    if (!run.TitleFromBackdrop) {
        run.TitleOffset = qsizetype(encoded.TitleInk.size());
        for (int32_t column = left; column < end; ++column)
            encoded.TitleInk.push_back(title ? title[column] : 0);
    }
    encoded.Runs.push_back(run);
}

}

void AppendInkRows(InkRuns &encoded, const QImage &backdrop, const QImage &titleLayer)
{
    if (backdrop.format() != QImage::Format_RGB32
        || (!titleLayer.isNull()
            && (titleLayer.size() != backdrop.size() || titleLayer.format() != QImage::Format_ARGB32_Premultiplied)))
        ThrowRange();
    if (encoded.FirstRunOfRow.empty())
        encoded.FirstRunOfRow.push_back(0);
    const int32_t width = backdrop.width();
    for (int32_t y = 0; y < backdrop.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(backdrop.constScanLine(y));
        const auto *title = titleLayer.isNull() ? nullptr : reinterpret_cast<const QRgb *>(titleLayer.constScanLine(y));
        int32_t x = 0; // the first column not yet looked at
        while (x < width) {
            if (line[x] == SkyRgb) {
                ++x;
                continue;
            }
            const int32_t end = RunEnd(line, width, x);
            AppendRun(encoded, line, title, x, end);
            x = end;
        }
        // A row without ink repeats the previous entry, which makes its span empty.
        encoded.FirstRunOfRow.push_back(encoded.Runs.size());
    }
}

void AppendSkyRows(InkRuns &encoded, int32_t rows)
{
    if (encoded.FirstRunOfRow.empty())
        encoded.FirstRunOfRow.push_back(0);
    // Repeating the current run count adds empty rows; a negative count adds none.
    encoded.FirstRunOfRow.insert(encoded.FirstRunOfRow.end(), std::size_t(std::max(rows, 0)), encoded.Runs.size());
}

InkRuns EncodeInkRuns(const QImage &backdrop, const QImage &titleLayer)
{
    InkRuns encoded;
    AppendInkRows(encoded, backdrop, titleLayer);
    return encoded;
}

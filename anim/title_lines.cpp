/*
 * Places and paints the fixed title text. The table of texts and point sizes becomes lines with a
 * pixel size and a top-left corner, and drawing lays them out afresh for the given width.
 * Measuring and painting ask for the same bold font, which keeps the centring true.
 */
#include "anim/title_lines.h"

#include "platform/program_fonts.h"
#include "util/checked.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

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

const QColor TitleColour(255, 255, 255);

}

int32_t PointsToPixels(int32_t points)
{
    const int64_t product = int64_t(points) * 96;
    // Half the divisor with the product's sign, as integer division truncates towards zero: 14
    // points give 1344 + 36 = 1380, and 1380 / 72 = 19.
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
        // Empty texts advance y too, which leaves the gaps between the blocks.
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
        // drawText takes the baseline, while Y is the top of the text cell, hence the ascent.
        painter.drawText(line.X, line.Y + WindowsTextAscent(font), line.Text);
    }
}

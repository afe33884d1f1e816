#pragma once

#include "platform/colours.h"
#include "tabstrip/tab_layout.h"

#include <QFont>
#include <QImage>

#include <cstdint>
#include <vector>

// What the strip looks like apart from its tabs: its own colour, font and font colour
// and the drawing options.
struct TabStripLook
{
    TColor Colour = Colours::Yellow;
    TColor FontColour = Colours::Red;
    QFont Font;
    bool ShowMarks = false;
    bool UseTabColours = false;
    bool BaselineToEnd = false;
};

// Draws the complete strip into picture (its logical size is the strip's size): the
// background, then every tab from left to right with its bevelled body, edges,
// baseline, picture or mark, and caption. The tabs must already be laid out;
// textWidths are the reduced caption widths used for the layout (1-based), textHeight
// the font's cell height.
void PaintTabStrip(QImage &picture, const TabStripLook &look, const TabList &tabs, int32_t tabCount, int32_t selected,
                   const std::vector<int32_t> &textWidths, int32_t textHeight);

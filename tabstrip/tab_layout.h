#pragma once

#include "tabstrip/tab_record.h"

#include <cstdint>
#include <vector>

// Geometry of the tab strip as pure functions of the tab records, so that the layout,
// the hit test and the drop positions share one set of Left/Width values.
// Tab lists are 1-based: element 0 holds no tab.

using TabList = std::vector<TQVTab>;

// Measured caption width less the glyph overhang the layout does not count.
int32_t ReducedTextWidth(int32_t measured, bool bold);

// Shares the whole strip width among the tabs: each tab gets its reduced caption
// width plus an equal share of the rest; the remainder, possibly negative, goes to
// tab 1. textWidths is 1-based like the tabs.
void LayoutTabs(TabList &tabs, int32_t tabCount, int32_t stripWidth, const std::vector<int32_t> &textWidths);

// The tab under column x; the whole height of the strip belongs to the tab below it,
// and anything left of tab 1 to tab 1.
int32_t TabAt(const TabList &tabs, int32_t tabCount, int32_t x);

// Where a tab dragged from dragFrom would land with the pointer at column x, and what
// the marker does about it. When no tab lies at or left of x the marker is left alone.
struct DropTarget
{
    enum class Marker { Unchanged, Hidden, Shown };
    int32_t DropAt = 0;
    Marker MarkerState = Marker::Unchanged;
    int32_t MarkerLeft = 0;
};
DropTarget FindDropTarget(const TabList &tabs, int32_t tabCount, int32_t dragFrom, int32_t x);

// The marker stands this far left of the drop edge; its tip (column 15 of its picture)
// then points at column edge - 2.
constexpr int32_t DropMarkerOffset = 17;

// Vertical placement inside a tab of height h (the strip's height) whose top row is
// top (0 for the selected tab, UnselectedDrop for the others); th is the text height.
constexpr int32_t UnselectedDrop = 8;
inline int32_t TabTop(bool selected)
{
    return selected ? 0 : UnselectedDrop;
}
inline int32_t MarkRow(int32_t top)
{
    return top + 6;
}
inline int32_t CaptionTopBelowMark(int32_t markRow, int32_t h, int32_t top, int32_t th)
{
    return markRow + (h - top - th - 10) / 2 + 2;
}
inline int32_t ImageRow(int32_t h, int32_t top, int32_t th)
{
    return top + 2 + (h - top - th - 20) / 2;
}
inline int32_t CaptionTopBelowImage(int32_t imageRow)
{
    return imageRow + 16;
}
inline int32_t CaptionTopPlain(int32_t h, int32_t top, int32_t th)
{
    return top + 2 + (h - top - th - 4) / 2;
}
// Offset of the caption's left edge from the tab's left edge.
inline int32_t CaptionOffset(int32_t tabWidth, int32_t textWidth)
{
    return (tabWidth - textWidth - 1) / 2 - 1;
}

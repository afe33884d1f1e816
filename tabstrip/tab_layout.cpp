/*
 * Computes tab positions and reads them back for hit tests and drops. LayoutTabs has to run first,
 * since the two lookups rely on its Left and Width values rising from left to right.
 */
#include "tabstrip/tab_layout.h"

#include "util/checked.h"

int32_t ReducedTextWidth(int32_t measured, bool bold)
{
    const int32_t overhang = bold ? 2 : 1;
    return measured > overhang ? measured - overhang : measured;
}

void LayoutTabs(TabList &tabs, int32_t tabCount, int32_t stripWidth, const std::vector<int32_t> &textWidths)
{
    int32_t textSum = 0;
    for (int32_t i = 1; i <= tabCount; ++i)
        textSum = CheckedAdd(textSum, At(textWidths, i));
    const int32_t free = CheckedSub(stripWidth, textSum);
    // tabCount must not be 0. A strip of 200 with texts of 50, 60 and 50 leaves 40: extra is 13,
    // the remainder 1, and the widths become 64, 73 and 63.
    const int32_t extra = free / tabCount;
    const int32_t remainder = CheckedSub(free, CheckedMul(tabCount, extra));

    int32_t left = 0;
    for (int32_t i = 1; i <= tabCount; ++i) {
        TQVTab &tab = At(tabs, i);
        tab.Width = CheckedAdd(At(textWidths, i), extra);
        if (i == 1)
            tab.Width = CheckedAdd(tab.Width, remainder);
        tab.Left = left;
        left = CheckedAdd(left, tab.Width);
    }
}

int32_t TabAt(const TabList &tabs, int32_t tabCount, int32_t x)
{
    // Searching from the right makes the last tab answer for columns beyond its end.
    for (int32_t i = tabCount; i >= 1; --i) {
        if (At(tabs, i).Left <= x)
            return i;
    }
    return 1;
}

DropTarget FindDropTarget(const TabList &tabs, int32_t tabCount, int32_t dragFrom, int32_t x)
{
    DropTarget target;
    // Every tab from the left up to the pointer is visited; the last one decides.
    for (int32_t i = 1; i <= tabCount && At(tabs, i).Left <= x; ++i) {
        const TQVTab &tab = At(tabs, i);
        const int32_t mid = CheckedAdd(tab.Left, tab.Width / 2);
        target.DropAt = dragFrom;
        int32_t edge = 0;
        if (i < dragFrom) {
            // Dragging tab 3 over tab 2 (left 100, width 100): x = 120 drops at 2 with the
            // marker's edge at 100, while x = 170 is past the middle and gives 3, so nothing
            // moves.
            target.DropAt = x > mid ? i + 1 : i;
            edge = At(tabs, target.DropAt).Left;
        }
        if (i > dragFrom) {
            target.DropAt = x < mid ? i - 1 : i;
            const TQVTab &drop = At(tabs, target.DropAt);
            edge = CheckedAdd(drop.Left, drop.Width);
        }
        if (target.DropAt != dragFrom) {
            target.MarkerState = DropTarget::Marker::Shown;
            target.MarkerLeft = CheckedSub(edge, DropMarkerOffset);
        } else {
            target.MarkerState = DropTarget::Marker::Hidden;
        }
    }
    return target;
}

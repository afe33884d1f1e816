#pragma once

#include "platform/colours.h"

#include <QImage>
#include <QString>

#include <cstdint>

// The sign a tab shows above its caption while the strip shows marks. A value outside these
// three shows nothing.
enum class TabMark : int8_t { None = 0, Tick = 1, Cross = -1 };

// One tab of the strip. Left and Width are outputs, rewritten by every PaintTabs;
// everything else is read by the next PaintTabs.
struct TQVTab
{
    QString Caption;
    bool Bold = true;
    bool Enabled = true;
    const QImage *Image = nullptr; // drawn above the caption; not owned
    TColor Colour = Colours::Lime; // fill when the strip uses tab colours
    TColor FontColour = Colours::Blue; // caption and mark when the strip uses tab colours
    TabMark Mark = TabMark::None;
    int32_t Left = 0;
    int32_t Width = 0;
};

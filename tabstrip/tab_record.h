#pragma once

#include "platform/colours.h"

#include <QImage>
#include <QString>

#include <cstdint>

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
    int8_t Mark = 0; // 0 none, 1 tick, -1 cross
    int32_t Left = 0;
    int32_t Width = 0;
};

namespace TabMark {
constexpr int8_t None = 0;
constexpr int8_t Tick = 1;
constexpr int8_t Cross = -1;
}

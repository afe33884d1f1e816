#pragma once

#include "platform/colours.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLabel;

// What one console line shows: the planet's caption, its status and the status colour.
struct PlanetLine
{
    QString Name;
    QString Status;
    TColor StatusColour = Colours::Black;
};

// One console line of the planet query: its two labels, the three durations in
// 100 ms ticks, the counter that is both tick count and state, and what the labels are
// to show. The console's tick computes Shown; the window puts it on the labels.
struct PlanetRecord
{
    QLabel *NameLabel = nullptr;
    QLabel *StatusLabel = nullptr;
    int32_t RequestDelay = 0;
    int32_t AnswerDelay = 0;
    int32_t ReceiveDuration = 0;
    int32_t Counter = 0;
    PlanetLine Shown;
};

// 1-based; element 0 holds no planet.
using PlanetList = std::vector<PlanetRecord>;

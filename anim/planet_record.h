#pragma once

#include "platform/colours.h"

#include <QString>

#include <cstdint>
#include <vector>

// Where a planet's console line stands, as its status shows it.
enum class PlanetStatus { Silent, Requested, Receiving, Done, Aborted };

// What one console line shows: the planet's caption, its status, the status's text and colour.
struct PlanetLine
{
    QString Name;
    PlanetStatus Status = PlanetStatus::Silent;
    QString StatusText;
    TColor StatusColour = Colours::Black;
};

// One planet of the query console: the three durations in 100 ms ticks, the counter that
// is both tick count and state, and what its console line is to show. The console's tick
// computes Shown; the window puts it on the line's labels.
struct PlanetRecord
{
    int32_t RequestDelay = 0;
    int32_t AnswerDelay = 0;
    int32_t ReceiveDuration = 0;
    int32_t Counter = 0;
    PlanetLine Shown;
};

// 1-based; element 0 holds no planet.
using PlanetList = std::vector<PlanetRecord>;

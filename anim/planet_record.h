#pragma once

#include <cstdint>
#include <vector>

class QLabel;

// One console line of the planet query: its two labels, the three durations in
// 100 ms ticks, and the counter that is both tick count and state.
struct PlanetRecord
{
    QLabel *NameLabel = nullptr;
    QLabel *StatusLabel = nullptr;
    int32_t RequestDelay = 0;
    int32_t AnswerDelay = 0;
    int32_t ReceiveDuration = 0;
    int32_t Counter = 0;
};

// 1-based; element 0 holds no planet.
using PlanetList = std::vector<PlanetRecord>;

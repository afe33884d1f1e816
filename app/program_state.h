#pragma once

#include "anim/planet_record.h"
#include "anim/star_field.h"
#include "util/ordered_sort.h"
#include "util/splitter.h"

#include <QRandomGenerator>

#include <cstdint>
#include <vector>

// What the program knows apart from its controls. The main window owns the one instance;
// BuildPages fills it at start, the handlers change it, and the window shows it on its
// controls. Lists are 1-based, element 0 unused.
struct ProgramState
{
    // The week shown: 0 until the first computation, then 1 to the number of texts per pool.
    int32_t WeekNumber = 0;
    std::vector<PieceArray> CategoryTexts;
    std::vector<OrderArray> CategoryOrder;
    // Parallel to the window's PlanetRows, which show these records.
    PlanetList PlanetTable;
    StarVector StarList;
    // The first letter of the hidden window's key sequence has just been pressed.
    bool HotkeyArmed = false;
    // The title page's stars draw from it; the program seeds it from the clock, tests fix it.
    QRandomGenerator Random;
};

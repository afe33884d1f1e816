#pragma once

#include "anim/planet_record.h"

#include <QString>

#include <cstdint>

// The planet lines of the query console, stepped once per console tick.
// Counter is both the state and the tick count within it:
//   0 not started, 1..2000 waiting, 2001..4000 request sent, 4001..6000 receiving,
//   6001 done, 7001 aborted, 9000 finished (2000, 4000, 6000 and 7000 are set, not counted).
// Only Counter and Shown of each record change; the labels are the window's, as are the
// panel, the closing line and the arrows, and the window decides when a run starts and ends.

// Start of a run: every counter back to 0, a planet renamed in the last run gets its name back.
void ResetPlanets(PlanetList &planets);

// One tick for records 1..N in order. True when every planet has finished in this tick.
bool AdvancePlanets(PlanetList &planets);

// Status caption in the reception state (Counter 4001..6000): the status's word, then the bar.
QString ProgressBar(int32_t receiveDuration, int32_t counter);

// The console's word for a status ("empfange Daten", "fertig"); empty for Silent.
QString StatusWord(PlanetStatus status);

#pragma once

#include "platform/colours.h"

// The two colour rules of the tab strip. Both resolve system colours first, so
// the arithmetic always works on real red, green and blue.

// Unselected tabs: each channel + 5, capped at 255.
TColor Lighten(TColor colour);

// Captions of disabled tabs: each channel 0.6 x fill + 0.4 x text, rounded, capped at 255.
TColor GreyOut(TColor fill, TColor text);

/*
 * Computes tab colours channel by channel in integers, on colours already passed through
 * ResolveColour.
 */
#include "tabstrip/tab_colour_rules.h"

#include <algorithm>

namespace {
int Cap(int channel)
{
    return std::min(channel, 255);
}

// 0.6 a + 0.4 b = (3a + 2b) / 5, rounded in integers; a fifth is never a tie.
int Blend(int fill, int text)
{
    // Fill 201 and text 0 give 603 / 5 = 120.6; here (1206 + 5) / 10 yields 121.
    return Cap((2 * (3 * fill + 2 * text) + 5) / 10);
}
}

TColor Lighten(TColor colour)
{
    const TColor c = ResolveColour(colour);
    return RgbToColour(Cap(ColourRed(c) + 5), Cap(ColourGreen(c) + 5), Cap(ColourBlue(c) + 5));
}

TColor GreyOut(TColor fill, TColor text)
{
    const TColor f = ResolveColour(fill);
    const TColor t = ResolveColour(text);
    return RgbToColour(Blend(ColourRed(f), ColourRed(t)), Blend(ColourGreen(f), ColourGreen(t)),
                       Blend(ColourBlue(f), ColourBlue(t)));
}

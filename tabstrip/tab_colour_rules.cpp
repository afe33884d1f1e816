#include "tabstrip/tab_colour_rules.h"

#include <algorithm>

namespace {
int cap(int channel)
{
    return std::min(channel, 255);
}

// 0.6 a + 0.4 b = (3a + 2b) / 5, rounded in integers; a fifth is never a tie.
int blend(int fill, int text)
{
    return cap((2 * (3 * fill + 2 * text) + 5) / 10);
}
}

TColor Lighten(TColor colour)
{
    const TColor c = ResolveColour(colour);
    return RgbToColour(cap(ColourRed(c) + 5), cap(ColourGreen(c) + 5), cap(ColourBlue(c) + 5));
}

TColor GreyOut(TColor fill, TColor text)
{
    const TColor f = ResolveColour(fill);
    const TColor t = ResolveColour(text);
    return RgbToColour(blend(ColourRed(f), ColourRed(t)),
                       blend(ColourGreen(f), ColourGreen(t)),
                       blend(ColourBlue(f), ColourBlue(t)));
}

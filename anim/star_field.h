#pragma once

#include <cstdint>
#include <vector>

class QRandomGenerator;

// One star of the title page's sky. X is the distance from the star's origin edge (the left
// edge for FromLeft stars, the right edge for the others); Y = -1 makes it a streak over the
// full height.
struct Star
{
    long double X = 0;
    long double Speed = 0;
    long double Brightness = 0;
    bool Gone = false;
    bool FromLeft = false;
    int32_t Y = 0;
};

// 1-based; element 0 holds no star. Empty before the first tick, StarCount + 1 entries after it.
using StarVector = std::vector<Star>;

constexpr int32_t StarCount = 250;

// Where and how one star shows in the current frame: a dot at (Column, Y) or, for Y < 0, a
// vertical line over the full height; pen widths of 0 and 1 both mean one pixel. Level is
// the colour's channel value 0..255 (cyan for FromLeft stars, yellow for the others).
struct StarDot
{
    int32_t Column = 0;
    int32_t Y = 0;
    int32_t PenWidth = 0;
    int32_t Level = 0;
    bool FromLeft = false;
};

// Uniform 0 <= r < n; 0 when n <= 0.
int32_t Random(QRandomGenerator &random, int32_t n);

// Start of a tick for a sky of width x height (both positive): drops the stars gone on the
// last tick, lets the survivors take the order of the ordered sort's tie rule, and fills the
// list up to StarCount with new stars. After a tick with no survivor (the very first one) the
// new stars are spread over the sky and already bright; later ones start dim near their edge.
void UpdateStars(StarVector &stars, int32_t width, int32_t height, QRandomGenerator &random);

// Moves one star a tick further, brightens it, and marks it Gone once it has left the sky
// by more than 10 pixels; returns how it is drawn in this frame.
StarDot AdvanceStar(Star &star, int32_t width, int32_t height);

#pragma once

#include <QColor>

#include <cstdint>

// Colour values as the forms store them: red in the lowest byte, then green, then blue.
// A value whose top byte is 0xFF names a system colour and must be resolved before
// any channel arithmetic.
using TColor = uint32_t;

namespace Colours {
constexpr TColor Black = 0;
constexpr TColor White = 16777215;
constexpr TColor Yellow = 65535;
constexpr TColor Lime = 65280;
constexpr TColor Aqua = 16776960;
constexpr TColor Red = 255;
constexpr TColor Blue = 16711680;
constexpr TColor Orange = 43775;
constexpr TColor PaleAqua = 16777088;    // RGB 128, 255, 255
constexpr TColor LightAqua = 16777096;   // RGB 136, 255, 255
constexpr TColor SpringGreen = 8453888;  // RGB 0, 255, 128
constexpr TColor GreyTeal = 8421440;     // RGB 64, 128, 128
constexpr TColor SeaGreen = 4227072;     // RGB 0, 128, 64
constexpr TColor PaleYellow = 8454143;   // RGB 255, 255, 128
constexpr TColor LightYellow = 8978431;  // RGB 255, 255, 136
constexpr TColor BtnFace = 0xFF00000F;
constexpr TColor BtnShadow = 0xFF000010;
}

constexpr TColor RgbToColour(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int ColourRed(TColor c) { return int(c & 0xFF); }
constexpr int ColourGreen(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int ColourBlue(TColor c) { return int((c >> 16) & 0xFF); }

// Resolves system colours from the application palette; plain values pass unchanged.
TColor ResolveColour(TColor c);
QColor ToQColor(TColor c);
TColor FromQColor(const QColor &c);

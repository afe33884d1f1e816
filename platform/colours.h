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
constexpr TColor PaleAqua = 16777088; // RGB 128, 255, 255
constexpr TColor LightAqua = 16777096; // RGB 136, 255, 255
constexpr TColor SpringGreen = 8453888; // RGB 0, 255, 128
constexpr TColor GreyTeal = 8421440; // RGB 64, 128, 128
constexpr TColor SeaGreen = 4227072; // RGB 0, 128, 64
constexpr TColor PaleYellow = 8454143; // RGB 255, 255, 128
constexpr TColor LightYellow = 8978431; // RGB 255, 255, 136
// System colours: 0xFF000000 + the system's colour index.
constexpr TColor ScrollBar = 0xFF000000;
constexpr TColor Background = 0xFF000001;
constexpr TColor ActiveCaption = 0xFF000002;
constexpr TColor InactiveCaption = 0xFF000003;
constexpr TColor Menu = 0xFF000004;
constexpr TColor Window = 0xFF000005;
constexpr TColor WindowFrame = 0xFF000006;
constexpr TColor MenuText = 0xFF000007;
constexpr TColor WindowText = 0xFF000008;
constexpr TColor CaptionText = 0xFF000009;
constexpr TColor ActiveBorder = 0xFF00000A;
constexpr TColor InactiveBorder = 0xFF00000B;
constexpr TColor AppWorkSpace = 0xFF00000C;
constexpr TColor Highlight = 0xFF00000D;
constexpr TColor HighlightText = 0xFF00000E;
constexpr TColor BtnFace = 0xFF00000F;
constexpr TColor BtnShadow = 0xFF000010;
constexpr TColor GrayText = 0xFF000011;
constexpr TColor BtnText = 0xFF000012;
constexpr TColor InactiveCaptionText = 0xFF000013;
constexpr TColor BtnHighlight = 0xFF000014;
constexpr TColor DkShadow3D = 0xFF000015;
constexpr TColor Light3D = 0xFF000016;
constexpr TColor InfoText = 0xFF000017;
constexpr TColor InfoBk = 0xFF000018;
constexpr TColor HotLight = 0xFF00001A;
constexpr TColor GradientActiveCaption = 0xFF00001B;
constexpr TColor GradientInactiveCaption = 0xFF00001C;
constexpr TColor MenuHighlight = 0xFF00001D;
constexpr TColor MenuBar = 0xFF00001E;
}

constexpr TColor RgbToColour(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int ColourRed(TColor c)
{
    return int(c & 0xFF);
}
constexpr int ColourGreen(TColor c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int ColourBlue(TColor c)
{
    return int((c >> 16) & 0xFF);
}

// Resolves system colours from the application palette; plain values pass unchanged.
TColor ResolveColour(TColor c);
QColor ToQColor(TColor c);
TColor FromQColor(const QColor &c);

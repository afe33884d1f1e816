/*
 * Translates between stored colour values and QColor. A system colour is looked up in a table of
 * palette groups and roles, then read from the application palette, so the result follows the
 * palette in force at the call. ToQColor resolves first, whereas FromQColor gives a plain value: a
 * system colour sent through both comes back as a fixed colour.
 */
#include "platform/colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
struct SystemColourRole
{
    TColor colour;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Each system colour and the palette colour that plays its part on this desktop.
constexpr SystemColourRole SystemColourRoles[] = {
    {Colours::ScrollBar, QPalette::Active, QPalette::Midlight},
    {Colours::Background, QPalette::Active, QPalette::Dark},
    {Colours::ActiveCaption, QPalette::Active, QPalette::Highlight},
    {Colours::InactiveCaption, QPalette::Inactive, QPalette::Highlight},
    {Colours::Menu, QPalette::Active, QPalette::Window},
    {Colours::Window, QPalette::Active, QPalette::Base},
    {Colours::WindowFrame, QPalette::Active, QPalette::Shadow},
    {Colours::MenuText, QPalette::Active, QPalette::WindowText},
    {Colours::WindowText, QPalette::Active, QPalette::Text},
    {Colours::CaptionText, QPalette::Active, QPalette::HighlightedText},
    {Colours::ActiveBorder, QPalette::Active, QPalette::Button},
    {Colours::InactiveBorder, QPalette::Inactive, QPalette::Button},
    {Colours::AppWorkSpace, QPalette::Active, QPalette::Mid},
    {Colours::Highlight, QPalette::Active, QPalette::Highlight},
    {Colours::HighlightText, QPalette::Active, QPalette::HighlightedText},
    {Colours::BtnFace, QPalette::Active, QPalette::Window},
    {Colours::BtnShadow, QPalette::Active, QPalette::Dark},
    {Colours::GrayText, QPalette::Disabled, QPalette::Text},
    {Colours::BtnText, QPalette::Active, QPalette::ButtonText},
    {Colours::InactiveCaptionText, QPalette::Inactive, QPalette::HighlightedText},
    {Colours::BtnHighlight, QPalette::Active, QPalette::Light},
    {Colours::DkShadow3D, QPalette::Active, QPalette::Shadow},
    {Colours::Light3D, QPalette::Active, QPalette::Midlight},
    {Colours::InfoText, QPalette::Active, QPalette::ToolTipText},
    {Colours::InfoBk, QPalette::Active, QPalette::ToolTipBase},
    {Colours::HotLight, QPalette::Active, QPalette::Link},
    {Colours::GradientActiveCaption, QPalette::Active, QPalette::Highlight},
    {Colours::GradientInactiveCaption, QPalette::Inactive, QPalette::Highlight},
    {Colours::MenuHighlight, QPalette::Active, QPalette::Highlight},
    {Colours::MenuBar, QPalette::Active, QPalette::Window},
};
}

TColor ResolveColour(TColor c)
{
    // Any top byte other than 0xFF marks a plain colour and is cut off: 0x020000FF becomes
    // 0x0000FF, which is red.
    if ((c >> 24) != 0xFF)
        return c & 0xFFFFFF;
    const QPalette pal = QGuiApplication::palette();
    // GrayText, 0xFF000011, for example, matches the entry that reads Text from the Disabled
    // group.
    for (const SystemColourRole &entry : SystemColourRoles) {
        if (entry.colour == c)
            return FromQColor(pal.color(entry.group, entry.role));
    }
    // An index the system does not know reads as black, as the classic desktop gives it.
    return Colours::Black;
}

QColor ToQColor(TColor c)
{
    // The channel helpers look at the low three bytes only, so an unresolved 0xFF000005 would come
    // out as red 5, green 0, blue 0 instead of the window colour.
    const TColor r = ResolveColour(c);
    return QColor(ColourRed(r), ColourGreen(r), ColourBlue(r));
}

TColor FromQColor(const QColor &c)
{
    // Alpha is dropped and the top byte stays 0, so the result is never taken for a system colour.
    // RGB 255, 170, 0 gives 255 + 170 * 256 = 43775.
    return RgbToColour(c.red(), c.green(), c.blue());
}

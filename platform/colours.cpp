#include "platform/colours.h"

#include <QGuiApplication>
#include <QPalette>

TColor ResolveColour(TColor c)
{
    if ((c >> 24) != 0xFF)
        return c & 0xFFFFFF;
    const QPalette pal = QGuiApplication::palette();
    switch (c) {
    case Colours::BtnFace:
        return FromQColor(pal.color(QPalette::Window));
    case Colours::BtnShadow:
        return FromQColor(pal.color(QPalette::Dark));
    default:
        return FromQColor(pal.color(QPalette::WindowText));
    }
}

QColor ToQColor(TColor c)
{
    const TColor r = ResolveColour(c);
    return QColor(ColourRed(r), ColourGreen(r), ColourBlue(r));
}

TColor FromQColor(const QColor &c)
{
    return RgbToColour(c.red(), c.green(), c.blue());
}

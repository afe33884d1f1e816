/*
 * Keeps the colour for Colour() and passes the same value on to SetFillColour.
 */
#include "widgets/panel.h"

#include "platform/widget_colours.h"

Panel::Panel(QWidget *parent, TColor colour)
    : QWidget(parent)
    , m_colour(colour)
{
    SetFillColour(this, colour);
}

void Panel::SetColour(TColor colour)
{
    m_colour = colour;
    SetFillColour(this, colour);
}

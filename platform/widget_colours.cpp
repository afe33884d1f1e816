/*
 * Changes a widget's colours by editing a copy of its palette and setting it back; system colours
 * are resolved at that moment.
 */
#include "platform/widget_colours.h"

#include <QPalette>
#include <QWidget>

void SetFillColour(QWidget *widget, TColor colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    widget->setPalette(pal);
    // Qt does not fill a plain child widget's background by default.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget *widget, TColor colour)
{
    QPalette pal = widget->palette();
    // Which of these roles is drawn depends on the kind of widget.
    pal.setColor(QPalette::WindowText, ToQColor(colour));
    pal.setColor(QPalette::ButtonText, ToQColor(colour));
    pal.setColor(QPalette::Text, ToQColor(colour));
    widget->setPalette(pal);
}

TColor TextColour(const QWidget *widget)
{
    return FromQColor(widget->palette().color(QPalette::WindowText));
}

void SetTransparent(QWidget *widget)
{
    widget->setAutoFillBackground(false);
}

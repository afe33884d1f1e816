#pragma once

#include "platform/colours.h"

class QWidget;

// Colours of a control set through its palette, in all colour groups so that a
// disabled control keeps them.
void SetFillColour(QWidget *widget, TColor colour); // the control paints its background
void SetTextColour(QWidget *widget, TColor colour);
TColor TextColour(const QWidget *widget);
void SetTransparent(QWidget *widget); // the parent shows through

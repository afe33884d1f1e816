#pragma once

#include "platform/colours.h"

#include <QWidget>

// A plain container filled with one colour, drawn without bevel.
class Panel : public QWidget
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent, TColor colour = Colours::BtnFace);

    void SetColour(TColor colour);
    TColor Colour() const { return m_colour; }

private:
    TColor m_colour;
};

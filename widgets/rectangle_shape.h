#pragma once

#include "platform/colours.h"

#include <QWidget>

#include <cstdint>

// An unfilled rectangle along the control's border; the pen lies wholly inside.
class RectangleShape : public QWidget
{
    Q_OBJECT

public:
    RectangleShape(QWidget *parent, TColor penColour, int32_t penWidth);

    TColor PenColour() const { return m_penColour; }
    int32_t PenWidth() const { return m_penWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor m_penColour;
    int32_t m_penWidth;
};

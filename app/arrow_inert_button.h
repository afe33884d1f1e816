#pragma once

#include <QPushButton>

// A push button on which the arrow keys do nothing: they neither move the focus, as
// QPushButton's own handling does, nor reach the window, where they would page the weeks.
// Only the answers navigate by arrows.
class ArrowInertButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

#pragma once

#include <QPushButton>

// A push button that takes the arrow keys as plain keys: they neither move the focus, as
// QPushButton's own handling does, nor do anything else. Only the answers navigate by arrows.
class PlainArrowButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

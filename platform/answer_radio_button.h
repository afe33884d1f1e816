#pragma once

#include <QRadioButton>

// A radio button on which every arrow key, whatever its direction, moves the focus
// forward like Tab and never changes which answer is chosen. The key then arrives
// as a plain key, which a radio button ignores.
class AnswerRadioButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

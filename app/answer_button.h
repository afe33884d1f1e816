#pragma once

#include <QRadioButton>

// An answer of a question: one of the radio buttons that share a parent.
// - Every arrow key, whatever its direction, moves the focus forward like Tab and never
//   changes which answer is chosen; the key then arrives as a plain key, which a radio
//   button ignores.
// - PgDn and PgUp choose the next and the previous answer of the question (the focused
//   one counts as the current answer), Home and End the first and the last; the chosen
//   answer takes the focus. Past either end nothing changes. Choosing is a click, so it
//   does what a mouse click on that answer does.
// - Space chooses the focused answer, as on any radio button.
// - While it holds the focus it shows a dotted frame in its text colour round its text.
class AnswerButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void chooseBy(int key);
};

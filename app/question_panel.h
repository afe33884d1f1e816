#pragma once

#include "widgets/panel.h"

#include <QList>

class QRadioButton;

// The panel of one question: the lines of the question, and below them its answers, the
// radio buttons on the panel. A screen reader sees a group named by the question (its
// accessible name) that holds the answers alone, as a group box holds its buttons below its
// title: entering it from outside, a reader says the question, and on each answer its place
// among the answers ("2 of 9"). The lines are not children of the group; its name says them.
class QuestionPanel : public Panel
{
    Q_OBJECT

public:
    QuestionPanel(QWidget *parent, TColor colour);

    // The radio buttons on the panel, in the order they were added.
    QList<QRadioButton *> Answers() const;
};

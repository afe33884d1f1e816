#include "platform/answer_radio_button.h"

#include "platform/error_guard.h"

#include <QKeyEvent>

namespace {
bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}
}

void AnswerRadioButton::keyPressEvent(QKeyEvent *event)
{
    Guarded([&] {
        if (!IsArrowKey(event->key())) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        // Qt's own arrow handling would also check the next button of the group.
        focusNextPrevChild(true);
        event->accept();
    });
}

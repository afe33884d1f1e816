#include "app/arrow_inert_button.h"

#include "platform/error_guard.h"

#include <QKeyEvent>

void ArrowInertButton::keyPressEvent(QKeyEvent *event)
{
    Guarded([&] {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            // Handled: the window must not page the weeks while a control holds the focus.
            event->accept();
            break;
        default:
            QPushButton::keyPressEvent(event);
        }
    });
}

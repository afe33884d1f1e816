#include "app/answer_button.h"

#include "platform/error_guard.h"

#include <QKeyEvent>
#include <QList>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

bool IsChoosingKey(int key)
{
    return key == Qt::Key_PageDown || key == Qt::Key_PageUp || key == Qt::Key_Home || key == Qt::Key_End;
}

// The answers of one question: the exclusive radio buttons beside `answer`, in order.
QList<QRadioButton *> AnswersBeside(QRadioButton *answer)
{
    QList<QRadioButton *> answers;
    for (QObject *sibling : answer->parent()->children()) {
        auto *button = qobject_cast<QRadioButton *>(sibling);
        if (button && button->autoExclusive())
            answers << button;
    }
    return answers;
}
}

void AnswerButton::keyPressEvent(QKeyEvent *event)
{
    Guarded([&] {
        const int key = event->key();
        const bool plain =
            (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        if (IsArrowKey(key)) {
            // Qt's own arrow handling would also check the next button of the group.
            focusNextPrevChild(true);
            event->accept();
        } else if (plain && IsChoosingKey(key)) {
            chooseBy(key);
            event->accept();
        } else {
            QRadioButton::keyPressEvent(event);
        }
    });
}

void AnswerButton::chooseBy(int key)
{
    if (!parent())
        return;
    const QList<QRadioButton *> answers = AnswersBeside(this);
    const qsizetype current = answers.indexOf(this);
    qsizetype target = current;
    switch (key) {
    case Qt::Key_PageDown:
        target = current + 1;
        break;
    case Qt::Key_PageUp:
        target = current - 1;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = answers.size() - 1;
        break;
    default:
        break;
    }
    if (target < 0 || target >= answers.size())
        return;
    QRadioButton *chosen = answers[target];
    if (!chosen->isEnabled())
        return;
    // The focus first, so a screen reader names the answer before it hears it checked.
    chosen->setFocus(Qt::ShortcutFocusReason);
    chosen->click();
}

void AnswerButton::paintEvent(QPaintEvent *event)
{
    QRadioButton::paintEvent(event);
    Guarded([&] {
        if (!hasFocus())
            return;
        // The style shows the focus only after a Tab, and then in a pale blue that the yellow
        // and cyan panels swallow.
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect frame = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this) & rect();
        QPainter painter(this);
        painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    });
}

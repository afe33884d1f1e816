/*
 * Takes Tab focus and paints the caption directly through the style, bypassing QLabel's own text
 * layout.
 */
#include "widgets/reading_stop_label.h"

#include "platform/error_guard.h"
#include "widgets/plain_label.h"

#include <QPainter>
#include <QStyle>

ReadingStopLabel::ReadingStopLabel(QWidget *parent, const QString &caption)
    : QLabel(parent)
{
    SetUpPlainLabel(this, caption);
    setFocusPolicy(Qt::TabFocus);
}

void ReadingStopLabel::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        QPainter painter(this);
        drawFrame(&painter);
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        // The caption's direction decides, not the widget's: for right-to-left text the left
        // alignment from SetUpPlainLabel becomes right.
        int flags = int(QStyle::visualAlignment(direction, alignment()));
        flags |= direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        const QRect text = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        // The local rectangle hides text(), hence this->text(). Without a mnemonic flag, "&" is
        // drawn literally.
        style()->drawItemText(&painter, text, flags, palette(), isEnabled(), this->text(), foregroundRole());
    });
}

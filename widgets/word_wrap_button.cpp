/*
 * Paints in two passes: the style draws the button without its caption, then the caption goes
 * wrapped into the contents rectangle that the style reports.
 */
#include "widgets/word_wrap_button.h"

#include "platform/error_guard.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WordWrapButton::WordWrapButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

void WordWrapButton::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws the bevel and the focus frame; the caption is drawn here, wrapped.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        // A pressed or checked button moves its caption by the style's own shift, in step with the
        // bevel.
        if (option.state & (QStyle::State_On | QStyle::State_Sunken))
            contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                               style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        // Takes text() from the button, as the option's copy was cleared above.
        painter.drawItemText(contents, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                             QPalette::ButtonText);
    });
}

#include "widgets/plain_label.h"

#include "platform/text_measure.h"

#include <QLabel>

QLabel *NewPlainLabel(QWidget *parent, const QString &caption)
{
    auto *label = new QLabel(parent);
    SetUpPlainLabel(label, caption);
    return label;
}

void SetUpPlainLabel(QLabel *label, const QString &caption)
{
    // Texts such as "<" in a pool must never be taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(DisplayText(caption));
}

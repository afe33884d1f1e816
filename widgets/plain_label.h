#pragma once

#include <QString>

class QLabel;
class QWidget;

// A label that shows its caption as plain text from its top-left corner, line breaks
// ("\r\n") included, on its parent's background.
QLabel *NewPlainLabel(QWidget *parent, const QString &caption = {});
// Makes any label such a plain label.
void SetUpPlainLabel(QLabel *label, const QString &caption);

#pragma once

#include <QPushButton>
#include <QString>

class QWidget;

// A push button whose caption breaks into lines at blanks when it is wider than the
// button, centred both ways; QPushButton itself draws its caption on one line.
class WordWrapButton : public QPushButton
{
    Q_OBJECT

public:
    WordWrapButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#pragma once

#include <QDialog>

class QEvent;
class QKeyEvent;
class QLabel;
class QObject;
class QPushButton;
class Taa;

// The hidden maintenance window: one button that unlocks the results tab at once, puts every
// category back into table order and marks the result frames lime, and the small credit
// line. A new window is built for each opening and destroyed when it closes. Every key that
// types a character closes it, whichever of its controls has the focus.
class Tgg : public QDialog
{
    Q_OBJECT

public:
    explicit Tgg(Taa &aa);

    // Builds the window over the main window, shows it modally and destroys it once closed.
    static void Open(Taa &aa);

    QPushButton *Button1 = nullptr;
    QLabel *LaC = nullptr;

    void FormCreate();
    // True when the key closed the window.
    bool FormKeyPress(const QKeyEvent &event);
    void Button1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Taa &m_aa;
};

#pragma once

#include <QDialog>

#include <functional>

class QEvent;
class QKeyEvent;
class QLabel;
class QObject;
class QPushButton;

// What the hidden window's button does to the window that opened it, run in this order.
struct MaintenanceActions
{
    std::function<void()> UnlockResultsTab;
    std::function<void()> SetTableOrder;
    std::function<void()> MarkResultFrames;
    std::function<void()> SelectResultsTab;
};

// The hidden maintenance window: one button that unlocks the results tab at once, puts every
// category back into table order and marks the result frames lime, and the small credit
// line. A new window is built for each opening and destroyed when it closes. Every key that
// types a character closes it, whichever of its controls has the focus.
class Tgg : public QDialog
{
    Q_OBJECT

public:
    // Centred on the screen of `owner`, which it stays in front of.
    Tgg(QWidget &owner, MaintenanceActions actions);

    // Builds the window over `owner`, shows it modally and returns at once; the window
    // destroys itself once closed, and `owner` is active again with its focus where it was.
    static Tgg *Open(QWidget &owner, MaintenanceActions actions);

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
    MaintenanceActions m_actions;
};

#pragma once

#include <QPoint>
#include <QRandomGenerator64>
#include <QSize>
#include <QString>
#include <Qt>

#include <cstdint>
#include <deque>

// One input of the random soak. Mouse positions are window coordinates, or, with a target,
// a point inside the target-th widget that is visible when the event is applied (the
// stream knows nothing of the window, so the same seed gives the same stream everywhere).
struct SoakEvent
{
    enum class Kind {
        MousePress,
        MouseMove,
        MouseRelease,
        KeyPress,
        KeyRelease,
        TickSterne, // `count` ticks of the title page timer, as long as it runs
        TickDos, // `count` ticks of the console timer, as long as it runs
        HiddenButton, // a click on the hidden window's button, if the window is open
        HiddenClose, // the hidden window's close box, if the window is open
        SelectTab, // a page switch through the tab strip, if the strip takes input
    };

    Kind kind = Kind::TickSterne;
    QPoint pos;
    int64_t target = -1; // >= 0: pos is in per mille of that widget's size
    bool onButton = false; // the target counts buttons only
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    int key = 0;
    QString text;
    bool autoRepeat = false;
    int tab = 0;
    int count = 0;
    int delayMs = 0; // time since the previous event
};

// Readable one-line form, for the replay report.
QString Describe(const SoakEvent &event);

// A seeded, endless stream of user gestures (clicks, double clicks, drags across the tab
// strip, moves, taps of keys with and without modifiers, the hidden key sequence and its
// near misses) mixed with timer ticks in bursts, hidden window actions and page switches.
// Gestures keep the buttons and modifiers consistent, the way a real pointer and keyboard do.
class SoakStream
{
public:
    SoakStream(quint64 seed, QSize area);
    SoakEvent Next();

private:
    void PlanGesture();
    void PlanClick();
    void PlanDrag();
    void PlanKeyTap();
    void PlanHiddenSequence();
    void PlanBurst(SoakEvent::Kind kind, int most);

    QPoint RandomPoint();
    void AddMouse(SoakEvent::Kind kind, QPoint pos, Qt::MouseButton button, int delayMs, int64_t target = -1,
                  bool onButton = false);
    void PressModifier(int key);
    void ReleaseModifiers();
    void AddKey(SoakEvent::Kind kind, int key, bool autoRepeat = false);
    int Between(int low, int high); // inclusive

    QRandomGenerator64 m_random;
    QSize m_area;
    std::deque<SoakEvent> m_planned;
    Qt::KeyboardModifiers m_held; // modifiers held by the planned key events
    Qt::KeyboardModifiers m_mouseModifiers;
};

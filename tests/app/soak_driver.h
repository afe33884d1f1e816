#pragma once

#include "tests/app/soak_stream.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class Taa;
class Tgg;
class QWidget;
class QWindow;

// What a soak went through, so that a test can tell a stream that reached the program's
// states from one that only poked at the title page.
struct SoakStats
{
    int64_t events = 0;
    int64_t ticksDos = 0;
    int64_t ticksSterne = 0;
    int64_t exitPressesLeftOut = 0;
    int64_t computations = 0;
    int64_t runsEnded = 0;
    int64_t hiddenOpened = 0;
    int64_t hiddenButtonClicks = 0;
    int64_t weeksPaged = 0;
    int32_t highestWeek = 0;
    int64_t pageSwitches = 0;
};

// Drives one real main window, shown offscreen, with soak events and checks the window
// after each one. Mouse and key events go through the window system's entry points, as a
// real pointer's and keyboard's do (modal blocking, mouse grabs and the focus included);
// timer ticks call the tick handlers directly and only while their timer runs. The real
// timers are silenced, so nothing but the stream changes the window.
class SoakDriver
{
public:
    explicit SoakDriver(quint32 windowSeed = 1);
    ~SoakDriver();
    SoakDriver(const SoakDriver &) = delete;
    SoakDriver &operator=(const SoakDriver &) = delete;

    // False when the window could not be built and shown.
    bool Ready() const { return bool(m_aa); }
    Taa &Window() { return *m_aa; }
    const SoakStats &Stats() const { return m_stats; }

    // Applies one event; returns what broke, empty while the window is sound.
    QString Apply(const SoakEvent &event);
    QString CheckInvariants();
    // The window's state in one line: page, week, texts on show, orders, tab 3, console.
    QString Digest() const;

    // Runs after each event, before the checks: a test breaks the window on purpose here.
    std::function<void(Taa &)> AfterEachEvent;

    // Releases what the stream still holds and closes the hidden window, so that the
    // window can be used (or ended) normally afterwards.
    void Settle();

private:
    QString ApplyUnchecked(const SoakEvent &event);
    void OpenHidden(Taa &owner);
    void SendMouse(const SoakEvent &event);
    void SendKey(const SoakEvent &event);
    bool Tick(bool dos); // false when the timer does not run
    QString Checked();
    bool PressSelectsExitTab(QPoint windowPos) const;
    QPoint Resolve(const SoakEvent &event) const;
    void AfterEvent();

    std::unique_ptr<Taa> m_aa;
    QPointer<Tgg> m_hidden;
    QStringList m_messages;
    SoakStats m_stats;
    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
    qint64 m_widgetBaseline = 0;

    // The model the tab 3 rule is checked against.
    bool m_runEnded = false;
    bool m_hiddenClicked = false;
    bool m_freshRun = false;
    int64_t m_runTicks = 0;
    QString m_pending; // a fault seen inside a handler hook, reported after the event
};

// The outcome of a soak of `events` events from the stream of `seed`.
struct SoakResult
{
    int64_t failedAt = 0; // 1-based number of the event after which the window broke; 0 = none
    QString failure;
    QStringList lastEvents; // the events up to the failure, most recent last
    SoakStats stats;
    QString digest; // the window at the end
};

SoakResult RunSoak(quint64 seed, int64_t events, const std::function<void(Taa &)> &afterEachEvent = {});

// Replays the failing run's prefix in a fresh window and returns the first failure there:
// its event number is the shortest prefix of the stream that fails.
SoakResult ShortestFailingPrefix(quint64 seed, const SoakResult &failed,
                                 const std::function<void(Taa &)> &afterEachEvent = {});

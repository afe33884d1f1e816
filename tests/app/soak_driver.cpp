/*
 * Feeds a stream of synthetic input to one real main window and checks the window after each
 * event. RunSoak draws events from a SoakStream and gives them to SoakDriver::Apply, which
 * dispatches the event, lets queued work run and returns the first broken rule as text, empty when
 * none is broken. Faults noticed inside callbacks are parked in m_pending and m_messages, because
 * a callback cannot return them, and the next check reports them. The driver also tracks held
 * buttons and modifiers, since each injected event has to carry that state.
 */
#include "tests/app/soak_driver.h"

#include "app/main_window.h"
#include "tests/app/shown_main_window.h"
#include "app/page_builder.h"
#include "app/results_sharing.h"
#include "hidden/hidden_window.h"
#include "platform/error_guard.h"
#include "tabstrip/tab_strip.h"
#include "util/gm_error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPrinter>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <exception>

namespace {

// Weeks of the built-in pools, and the tick in which a run of the built-in planet table ends.
constexpr int32_t Weeks = 24;
constexpr int64_t TicksOfARun = 610;
// The hidden window and its two controls, and room for a message box.
constexpr qint64 WidgetSlack = 8;

// Mouse timestamps keep rising across windows, with a gap that no double click spans.
int g_timestamp = 1000000;

// The main window itself is counted by the second term. A window parented to it would show up in
// both terms, which is harmless because only the growth over a baseline is judged.
qint64 WidgetCount(const Taa &aa)
{
    return aa.findChildren<QWidget *>().size() + QApplication::topLevelWidgets().size();
}

// VmHWM of /proc/self/status.
QString PeakMemory()
{
    // This path exists on Linux only; elsewhere the open fails and the answer is "unknown".
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    for (const QByteArray &line : status.readAll().split('\n')) {
        // mid(6) drops the six characters of "VmHWM:" and simplified() collapses the padding, so
        // "VmHWM:   51200 kB" gives "51200 kB".
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6).simplified());
    }
    return QStringLiteral("unknown");
}

QString YesNo(bool on)
{
    return on ? QStringLiteral("yes") : QStringLiteral("no");
}

// An exception_ptr reveals its type only when rethrown, so the handlers do the sorting, with the
// catch-all last for values that are no exception class.
QString ErrorText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const GmError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

} // namespace

SoakDriver::SoakDriver(quint32 windowSeed)
{
    // The sink goes in before the window is built, so a message raised during start-up is kept and
    // fails the first check.
    SetMessageSink([this](const QString &text) { m_messages << text; });
    std::unique_ptr<Taa> aa = StartedMainWindow(ContentTables::BuiltIn(), windowSeed);
    if (!aa)
        return;
    // Ticks come from the stream alone; a real timer firing would make runs unrepeatable.
    aa->TimerSterne->blockSignals(true);
    // Blocking signals stops the timeouts but leaves the timers running, so isActive() still tells
    // Tick whether a tick is due.
    aa->TimerDos->blockSignals(true);
    // The real hidden window, shown modally without a nested event loop, so that the stream
    // goes on while it is open; it is destroyed once closed, as the real opening does.
    aa->OpenHiddenWindow = [this](Taa &owner) { OpenHidden(owner); };
    // Saving and printing would open modal dialogs that no stream event can close: they
    // answer "cancel", as a user who changed their mind would.
    aa->Sharing->ChooseSaveFile = [](const SaveRequest &, const std::function<void(const QString &)> &chosen) {
        chosen(QString());
    };
    aa->Sharing->SetUpPrinter = [](QPrinter &, const std::function<void(bool)> &done) { done(false); };
    aa->Sharing->ShowFailure = [this](const QString &text) { m_messages << text; };
    aa->show();
    if (!QTest::qWaitForWindowActive(aa.get()))
        return;
    // m_aa is set only here. On either early return the local pointer destroys what was built,
    // m_aa stays null and Ready() is false.
    m_aa = std::move(aa);
    // Taken once the pages are built, so that building them does not count as growth.
    m_widgetBaseline = WidgetCount(*m_aa);
    g_timestamp += 100000;
}

SoakDriver::~SoakDriver()
{
    if (m_aa) {
        // Settle sends its releases to the window, so it has to run while the window still exists.
        Settle();
        m_aa.reset();
    }
    // The sink captures this driver and must not outlive it.
    SetMessageSink(nullptr);
}

void SoakDriver::OpenHidden(Taa &owner)
{
    // m_hidden stays set from the opening until AfterEvent deletes the closed window, so a second
    // opening within that span is a fault. It is parked in m_pending for Checked() to return.
    if (m_hidden) {
        m_pending = QStringLiteral("the hidden window opened while it was open");
        return;
    }
    Tgg *gg = new Tgg(owner, owner.HiddenWindowActions());
    // With gg as the context object the connection ends with the window. The flag outlives it,
    // because CheckInvariants expects tab 3 to stay enabled after the click.
    QObject::connect(gg->Button1, &QPushButton::clicked, gg, [this] {
        m_hiddenClicked = true;
        ++m_stats.hiddenButtonClicks;
    });
    // Modality has to be set before show(); on a window already visible it would take no effect
    // until the next show.
    gg->setWindowModality(Qt::ApplicationModal);
    gg->show();
    m_hidden = gg;
    ++m_stats.hiddenOpened;
}

// The steps are dispatch, AfterEvent, then the checks. AfterEvent runs even when the event failed,
// but a failure from the event itself is returned without checking the invariants.
QString SoakDriver::Apply(const SoakEvent &event)
{
    ++m_stats.events;
    // A computation is counted when the console timer was stopped before the event and runs after
    // it.
    const bool dosBefore = m_aa->TimerDos->isActive();
    QString failure;
    try {
        failure = ApplyUnchecked(event);
    } catch (...) {
        failure = QStringLiteral("threw: ") + ErrorText(std::current_exception());
    }
    AfterEvent();
    if (!dosBefore && m_aa->TimerDos->isActive())
        ++m_stats.computations;
    return failure.isEmpty() ? Checked() : failure;
}

// Returns text only for a fault found in the middle of a burst. The other kinds return empty and
// leave the checking to Apply.
QString SoakDriver::ApplyUnchecked(const SoakEvent &event)
{
    using K = SoakEvent::Kind;
    switch (event.kind) {
    case K::MousePress:
    case K::MouseMove:
    case K::MouseRelease:
        SendMouse(event);
        break;
    case K::KeyPress:
    case K::KeyRelease:
        SendKey(event);
        break;
    case K::TickSterne:
    case K::TickDos:
        // The window is checked after every tick of a burst.
        for (int i = 0; i < event.count; ++i) {
            // The count is an upper limit, as a stopped timer ends the burst. A burst of 900 that
            // begins a fresh console run makes 610 ticks and stops at the next attempt.
            if (!Tick(event.kind == K::TickDos))
                break;
            // The last tick is left to the check in Apply: with a count of 3, ticks 1 and 2 are
            // checked here and tick 3 there.
            if (i + 1 < event.count) {
                if (QString failure = Checked(); !failure.isEmpty())
                    return failure;
            }
        }
        break;
    case K::HiddenButton:
        if (m_hidden && m_hidden->isVisible()) {
            QWidget *button = m_hidden->Button1;
            const QPoint at = button->mapTo(m_hidden.data(), button->rect().center());
            QWindow *window = m_hidden->windowHandle();
            g_timestamp += 200;
            // The state passed is the one after the change, so Left is added for the press and
            // absent from the release unless the stream holds it. m_buttons is not altered, since
            // the click begins and ends within this event.
            qt_handleMouseEvent(window, at, window->mapToGlobal(at), m_buttons | Qt::LeftButton, Qt::LeftButton,
                                QEvent::MouseButtonPress, m_modifiers, g_timestamp);
            g_timestamp += 80;
            qt_handleMouseEvent(window, at, window->mapToGlobal(at), m_buttons, Qt::LeftButton,
                                QEvent::MouseButtonRelease, m_modifiers, g_timestamp);
        }
        break;
    case K::HiddenClose:
        // Closing only hides the window here; AfterEvent deletes it when it finds it no longer
        // visible.
        if (m_hidden)
            m_hidden->close();
        break;
    case K::SelectTab:
        // A page switch as the user makes it: through the strip, which ignores the user
        // while the console runs.
        if (m_aa->MainTabStrip->isEnabled()) {
            m_aa->MainTabStrip->SelectTab(event.tab);
            ++m_stats.pageSwitches;
        }
        break;
    }
    return {};
}

// Turns an event's position into a point of the window that takes the input: the hidden window
// while there is one, otherwise the main window.
QPoint SoakDriver::Resolve(const SoakEvent &event) const
{
    const QWidget *top = m_hidden ? static_cast<QWidget *>(m_hidden.data()) : m_aa.get();
    // Without a target the position is in pixels of the main window's size. The remainder folds it
    // into a smaller window: x 500 in a window 300 wide becomes 200.
    if (event.target < 0)
        return QPoint(event.pos.x() % top->width(), event.pos.y() % top->height());
    // Collected anew for each event, so the same target number can mean another widget once a page
    // has changed.
    QList<QWidget *> shown;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (w->isVisible() && (!event.onButton || qobject_cast<QAbstractButton *>(w)))
            shown << w;
    }
    if (shown.isEmpty())
        return top->rect().center();
    // The target is a large random number reduced to an index: 1000003 with 40 widgets on show
    // picks index 3.
    const QWidget *w = shown[qsizetype(event.target % shown.size())];
    // The position is in thousandths of the widget's size: x 250 in a widget 80 wide is 20.
    const QPoint inside(w->width() * event.pos.x() / 1000, w->height() * event.pos.y() / 1000);
    const QPoint at = w->mapTo(top, inside);
    // A widget may reach beyond its window, so the point is clamped to the window's last row and
    // column.
    return QPoint(qBound(0, at.x(), top->width() - 1), qBound(0, at.y(), top->height() - 1));
}

bool SoakDriver::PressSelectsExitTab(QPoint windowPos) const
{
    const TQVReg *strip = m_aa->MainTabStrip;
    // A press lands on the strip when it is under the pointer, or when the strip holds the
    // mouse since an earlier press; the strip's hit test ignores the height.
    const bool reachesStrip = m_aa->childAt(windowPos) == strip || m_buttons != Qt::NoButton;
    // Everything from the left edge of tab 4 rightwards counts as the exit tab. A held button is
    // taken as a grab by the strip whichever widget really has it, so this may leave out a press
    // that would have done no harm, but not let an exit through.
    return reachesStrip && strip->mapFrom(m_aa.get(), windowPos).x() >= strip->Tabs[4].Left;
}

void SoakDriver::SendMouse(const SoakEvent &event)
{
    QWidget *top = m_hidden ? static_cast<QWidget *>(m_hidden.data()) : m_aa.get();
    QWindow *window = top->windowHandle();
    const QPoint at = Resolve(event);
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (event.kind) {
    case SoakEvent::Kind::MousePress:
        // A button already down cannot go down again, so the second press is dropped. A release
        // without a press is still sent.
        if (m_buttons & event.button)
            return;
        // Tab 4 ends the program; the soak keeps the window.
        if (event.button == Qt::LeftButton && !m_hidden && PressSelectsExitTab(at)) {
            ++m_stats.exitPressesLeftOut;
            return;
        }
        type = QEvent::MouseButtonPress;
        button = event.button;
        // m_buttons is updated before the event goes out, because a mouse event reports the
        // buttons as they are after the change.
        m_buttons |= button;
        break;
    case SoakEvent::Kind::MouseRelease:
        type = QEvent::MouseButtonRelease;
        button = event.button;
        m_buttons &= ~button;
        break;
    default:
        break;
    }
    // At least 1 ms passes, so timestamps strictly rise even for an event without a delay.
    g_timestamp += std::max(1, event.delayMs);
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), m_buttons, button, type, event.modifiers | m_modifiers,
                        g_timestamp);
}

void SoakDriver::SendKey(const SoakEvent &event)
{
    const bool press = event.kind == SoakEvent::Kind::KeyPress;
    // Ctrl+Q ends the program; the soak keeps the window.
    if (press && event.key == Qt::Key_Q && (event.modifiers & Qt::ControlModifier)) {
        ++m_stats.exitPressesLeftOut;
        return;
    }
    // The modifier bit this key stands for; for an ordinary key it stays empty and m_modifiers
    // does not change.
    Qt::KeyboardModifier own = Qt::NoModifier;
    switch (event.key) {
    case Qt::Key_Shift:
        own = Qt::ShiftModifier;
        break;
    case Qt::Key_Control:
        own = Qt::ControlModifier;
        break;
    case Qt::Key_Alt:
        own = Qt::AltModifier;
        break;
    case Qt::Key_Meta:
        own = Qt::MetaModifier;
        break;
    default:
        break;
    }
    // Kept for later mouse events, which add it to their own modifiers, so a click while Ctrl is
    // down carries Ctrl. The key event below sends event.modifiers instead, the state before this
    // key changed.
    m_modifiers = press ? (m_modifiers | own) : (m_modifiers & ~own);
    QWidget *top = m_hidden ? static_cast<QWidget *>(m_hidden.data()) : m_aa.get();
    qt_handleKeyEvent(top->windowHandle(), press ? QEvent::KeyPress : QEvent::KeyRelease, event.key, event.modifiers,
                      event.text, event.autoRepeat);
}

bool SoakDriver::Tick(bool dos)
{
    Taa &aa = *m_aa;
    if (!dos) {
        if (!aa.TimerSterne->isActive())
            return false;
        ++m_stats.ticksSterne;
        aa.TimerSterneTimer();
        return true;
    }
    if (!aa.TimerDos->isActive())
        return false;
    ++m_stats.ticksDos;
    // A tick that finds the console hidden starts the run from the beginning.
    if (aa.PaDos->isHidden()) {
        // Only a run seen from its first tick can have its length checked, so the flag and the
        // counter are set together.
        m_freshRun = true;
        m_runTicks = 0;
    }
    // The tick that starts the run counts as number 1, so a full run stops the timer when this
    // reaches TicksOfARun.
    ++m_runTicks;
    aa.TimerDosTimer();
    if (!aa.TimerDos->isActive()) {
        ++m_stats.runsEnded;
        m_runEnded = true;
        if (m_freshRun && m_runTicks != TicksOfARun)
            m_pending = QStringLiteral("the console run ended in its tick %1").arg(m_runTicks);
        m_freshRun = false;
    }
    return true;
}

// Also called between the ticks of a burst, where a full processEvents() would be more than is
// needed: only queued calls are delivered, no input or repaints.
QString SoakDriver::Checked()
{
    // Posted work (an error box) runs first, as the event loop would run it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // The exchange empties m_pending, so a parked fault is reported once.
    QString failure = std::exchange(m_pending, QString());
    return failure.isEmpty() ? CheckInvariants() : failure;
}

void SoakDriver::AfterEvent()
{
    // Posted work (an error box, repaints, the window system's own events) runs now, as
    // the event loop would run it before the next input.
    QCoreApplication::processEvents();
    if (m_hidden && !m_hidden->isVisible()) {
        // The QPointer clears itself on deletion, which sends later input to the main window
        // again.
        delete m_hidden.data();
        // Key input needs an active window, so the main window is activated and the activation
        // processed before the next event.
        m_aa->activateWindow();
        QCoreApplication::processEvents();
    }
    if (AfterEachEvent)
        AfterEachEvent(*m_aa);
    const int32_t week = m_aa->State.WeekNumber;
    if (week > m_stats.highestWeek)
        m_stats.highestWeek = week;
}

QString SoakDriver::CheckInvariants()
{
    Taa &aa = *m_aa;
    // Nothing empties m_messages, so after one message each later check fails as well.
    if (!m_messages.isEmpty())
        return QStringLiteral("message box: ") + m_messages.first();
    if (!aa.isVisible())
        return QStringLiteral("the main window closed");

    // Tabs count from 1 and the array from 0. With tab 2 selected, PaPerson must be shown and the
    // other two pages hidden; either mismatch makes the two sides equal.
    const int32_t selected = aa.MainTabStrip->Selected;
    const QWidget *pages[] = {aa.PaCopy, aa.PaPerson, aa.PaTexte};
    for (int32_t n = 1; n <= 3; ++n) {
        if (pages[n - 1]->isHidden() == (selected == n))
            return QStringLiteral("tab %1 is selected but page %2 is %3")
                .arg(selected)
                .arg(n)
                .arg(pages[n - 1]->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    }

    const int32_t week = aa.State.WeekNumber;
    if (week < 0 || week > Weeks)
        return QStringLiteral("week %1 out of range").arg(week);
    // Week 0 is the state before any week is on show, when the label still has its initial text.
    const QString label = week == 0 ? QStringLiteral("LaSeiteNr") : QString::number(week) + QStringLiteral(". Woche");
    if (aa.LaSeiteNr->text() != label)
        return QStringLiteral("week %1 but the label shows \"%2\"").arg(week).arg(aa.LaSeiteNr->text());
    // Back needs a week above 1 and forward a week below 24, so week 0 allows forward only, and
    // week 24 back only.
    if (aa.BuMinusL->isEnabled() != (week > 1) || aa.BuMinusR->isEnabled() != (week > 1)
        || aa.BuPlusL->isEnabled() != (week < Weeks) || aa.BuPlusR->isEnabled() != (week < Weeks))
        return QStringLiteral("week %1 with the week buttons enabled: back %2/%3, forward %4/%5")
            .arg(week)
            .arg(YesNo(aa.BuMinusL->isEnabled()), YesNo(aa.BuMinusR->isEnabled()), YesNo(aa.BuPlusL->isEnabled()),
                 YesNo(aa.BuPlusR->isEnabled()));

    // Neither flag is ever reset, so once unlocked, tab 3 has to stay enabled.
    const bool unlocked = m_runEnded || m_hiddenClicked;
    if (aa.MainTabStrip->Tabs[3].Enabled != unlocked)
        return QStringLiteral("tab 3 is %1 (run ended: %2, hidden button: %3)")
            .arg(aa.MainTabStrip->Tabs[3].Enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                 YesNo(m_runEnded), YesNo(m_hiddenClicked));

    if (aa.State.CategoryOrder.size() != 7)
        return QStringLiteral("%1 order arrays").arg(aa.State.CategoryOrder.size());
    for (int k = 1; k <= 6; ++k) {
        const OrderArray &order = aa.State.CategoryOrder[std::size_t(k)];
        // Entry 0 is the sort's count, but the identity order leaves it alone.
        if (order.size() != std::size_t(Weeks) + 1)
            return QStringLiteral("order %1 has %2 entries").arg(k).arg(order.size());
        // 24 entries, each within 1 to 24 and none repeated, can only be a permutation, so no
        // separate search for missing texts is needed.
        bool seen[Weeks + 1] = {};
        for (int32_t w = 1; w <= Weeks; ++w) {
            const int32_t text = order[std::size_t(w)];
            if (text < 1 || text > Weeks || seen[text])
                return QStringLiteral("order %1 is no permutation: week %2 shows text %3").arg(k).arg(w).arg(text);
            seen[text] = true;
        }
    }

    // Catches widgets that pile up over a long run, such as windows that are opened but not
    // destroyed.
    const qint64 widgets = WidgetCount(aa);
    if (widgets > m_widgetBaseline + WidgetSlack)
        return QStringLiteral("%1 widgets, %2 at the start").arg(widgets).arg(m_widgetBaseline);
    return {};
}

// The parts come in a fixed order, so the final states of two runs can be compared as plain
// strings.
QString SoakDriver::Digest() const
{
    const Taa &aa = *m_aa;
    QStringList parts;
    parts << QStringLiteral("tab %1").arg(aa.MainTabStrip->Selected)
          << QStringLiteral("week %1").arg(aa.State.WeekNumber)
          << QStringLiteral("tab 3 %1").arg(YesNo(aa.MainTabStrip->Tabs[3].Enabled))
          << QStringLiteral("console %1").arg(YesNo(aa.TimerDos->isActive()));
    for (QLabel *label : aa.CategoryTextLabels) {
        if (label)
            parts << label->text().left(12);
    }
    // Whole arrays go in, entry 0 included, which CheckInvariants leaves unexamined.
    for (const OrderArray &order : aa.State.CategoryOrder) {
        QStringList numbers;
        for (int32_t n : order)
            numbers << QString::number(n);
        parts << numbers.join(QLatin1Char(','));
    }
    for (QRadioButton *answer : aa.QuestionButtons) {
        if (answer)
            parts << YesNo(answer->isChecked());
    }
    return parts.join(QLatin1Char(' '));
}

// Needs a window, as AfterEvent uses it; the destructor therefore tests m_aa first.
void SoakDriver::Settle()
{
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (m_buttons & b) {
            // Going through SendMouse also clears the button in m_buttons.
            SoakEvent release;
            release.kind = SoakEvent::Kind::MouseRelease;
            release.button = b;
            SendMouse(release);
        }
    }
    const std::pair<int, Qt::KeyboardModifier> modifiers[] = {{Qt::Key_Control, Qt::ControlModifier},
                                                              {Qt::Key_Alt, Qt::AltModifier},
                                                              {Qt::Key_Shift, Qt::ShiftModifier},
                                                              {Qt::Key_Meta, Qt::MetaModifier}};
    for (const auto &[key, modifier] : modifiers) {
        if (m_modifiers & modifier) {
            SoakEvent release;
            release.kind = SoakEvent::Kind::KeyRelease;
            release.key = key;
            // Includes the key about to go up, as key events report the state before the change.
            release.modifiers = m_modifiers;
            SendKey(release);
        }
    }
    if (m_hidden)
        m_hidden->close();
    // Deletes the hidden window closed above and delivers what the releases queued.
    AfterEvent();
}

SoakResult RunSoak(quint64 seed, int64_t events, const std::function<void(Taa &)> &afterEachEvent)
{
    SoakResult result;
    SoakDriver driver;
    if (!driver.Ready()) {
        // failedAt stays 0 here, so a caller has to look at the failure text as well to recognise
        // a failed run.
        result.failure = QStringLiteral("the main window did not come up");
        return result;
    }
    driver.AfterEachEvent = afterEachEvent;
    SoakStream stream(seed, driver.Window().size());
    std::deque<QString> recent;
    for (int64_t i = 1; i <= events; ++i) {
        const SoakEvent event = stream.Next();
        // Noted before it is applied, so the failing event is the last of the 40 kept.
        recent.push_back(QStringLiteral("%1: %2").arg(i).arg(Describe(event)));
        if (recent.size() > 40)
            recent.pop_front();
        const QString failure = driver.Apply(event);
        // Long soaks tell how far they got and how much memory they hold at the most.
        if (events > 100000 && i % 100000 == 0)
            qInfo("soak: %lld events, peak resident memory %s", qlonglong(i), qPrintable(PeakMemory()));
        if (!failure.isEmpty()) {
            result.failedAt = i;
            result.failure = failure;
            break;
        }
    }
    result.lastEvents = QStringList(recent.begin(), recent.end());
    result.stats = driver.Stats();
    // Read before the driver is destroyed, because its destructor sends further releases that
    // could change the window.
    result.digest = driver.Digest();
    return result;
}

SoakResult ShortestFailingPrefix(quint64 seed, const SoakResult &failed,
                                 const std::function<void(Taa &)> &afterEachEvent)
{
    // The same seed and the same default window seed give the same events, and the replay stops at
    // failedAt at the latest. An earlier failure there is reported with its own, smaller number.
    SoakResult replay = RunSoak(seed, failed.failedAt, afterEachEvent);
    if (replay.failedAt == 0 && replay.failure.isEmpty())
        replay.failure = QStringLiteral("does not fail again in a fresh window");
    return replay;
}

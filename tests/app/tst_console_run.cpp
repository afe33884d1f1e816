/*
 * Drives the planet console of a real, shown main window through its run and checks what each
 * stage leaves in labels, colours, controls and drawn pixels. Before each test init() builds a
 * window with the questions answered; compute() then clicks the button and sets the tick count to
 * 0, and tick() or runToEnd() call the timer's handler by hand. Expected values hang on exact tick
 * numbers, so compute() has to come before the ticks it is to count. StateOf() takes a snapshot
 * that later stages are compared with.
 */
#include "anim/planet_console.h"
#include "app/main_window.h"
#include "content/content_tables.h"
#include "platform/error_guard.h"
#include "tabstrip/tab_strip.h"
#include "tests/app/shown_main_window.h"
#include "tests/test_helpers.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString RequestText = QStringLiteral("Anfrage gesendet, warte auf Antwort...");
const QString Done = QStringLiteral("fertig");
const QString Aborted = QStringLiteral("abgebrochen");

// Counters and statuses of every planet line: what a run has reached.
struct ConsoleState
{
    std::vector<int32_t> counters;
    QStringList statuses;
    QStringList names;
    // Compares all three lists, so one QCOMPARE of two states covers every counter, status and
    // name at once.
    friend bool operator==(const ConsoleState &, const ConsoleState &) = default;
};

ConsoleState StateOf(const Taa &aa)
{
    ConsoleState state;
    // Entry 0 of the table is passed over. The table and PlanetRows share their index, so element
    // n of each list belongs to line n + 1.
    for (std::size_t i = 1; i < aa.State.PlanetTable.size(); ++i) {
        state.counters.push_back(aa.State.PlanetTable[i].Counter);
        state.statuses << aa.PlanetRows[i].StatusLabel->text();
        state.names << aa.PlanetRows[i].NameLabel->text();
    }
    return state;
}

// The window's position of a control's left edge.
int WindowX(const QWidget *control, const Taa &aa)
{
    // The two arrows are placed in different parents, so their own x values can't be compared;
    // positions in the window can.
    return control->mapTo(&aa, QPoint(0, 0)).x();
}

} // namespace

// A shown window on the questionnaire with every question answered. The console is
// driven tick by tick through TimerDosTimer; the test never waits for TimerDos, so every
// tick it counts is one it made.
class TestConsoleRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusByTick_data();
    void statusByTick();
    void venusIsVirusFromTick300UntilTheNextRun();
    void longReceptionCapsEachDashRunAt60();
    void endOfTheRunUnlocksResultsAndPointsAtThem();
    void arrowPicturesShowOneWholeArrow();
    void clicksDuringTheRunDoNothing_data();
    void clicksDuringTheRunDoNothing();
    void secondComputationWithConsoleShownEndsInOneTick();
    void pageSwitchMidRunRestartsOutOfSight_data();
    void pageSwitchMidRunRestartsOutOfSight();
    void consoleLooksTheSameWhileThePageIsLocked_data();
    void consoleLooksTheSameWhileThePageIsLocked();

private:
    void makeWindow(const ContentTables &tables);
    void compute();
    void tick(int count = 1);
    int runToEnd();
    int planetIndex(const QString &name) const;

    std::unique_ptr<Taa> m_aa;
    CaughtMessages m_messages;
    // Ticks made since the last compute(). A test that sees a run restart without compute() has to
    // set it itself.
    int m_tick = 0;
};

void TestConsoleRun::init()
{
    FailOnAnyWarning();
    // Catching starts before the window is made, so that makeWindow() can print the messages if
    // the window doesn't come up.
    m_messages.Start();
    makeWindow(ContentTables::BuiltIn());
}

void TestConsoleRun::cleanup()
{
    // The window goes first, while messages are still being caught, so that anything said during
    // its destruction counts against the test too.
    m_aa.reset();
    m_messages.Stop();
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestConsoleRun::makeWindow(const ContentTables &tables)
{
    // Without this the old window would still exist while the new one is built, because the
    // assignment destroys it only afterwards.
    m_aa.reset();
    m_aa = ShownMainWindow(tables);
    QVERIFY2(m_aa, qPrintable(m_messages.Joined()));
    Taa &aa = *m_aa;
    // The questionnaire has to be the page on show, as compute() clicks its button with the mouse.
    aa.MainTabStrip->SelectTab(2);
    for (int answer : FirstAnswers)
        aa.QuestionButtons[answer]->click();
    QVERIFY(aa.BuBerechnen->isEnabled());
}

// A click on the compute button; the run starts with the next tick.
void TestConsoleRun::compute()
{
    QTest::mouseClick(m_aa->BuBerechnen, Qt::LeftButton);
    // The click only starts the timer. The count begins at 0 here, so the first call of the
    // handler is tick 1.
    QVERIFY(m_aa->TimerDos->isActive());
    m_tick = 0;
}

void TestConsoleRun::tick(int count)
{
    // Doesn't ask whether TimerDos is still active; the handler is called in any case. runToEnd()
    // is the one that stops with the timer.
    for (int i = 0; i < count; ++i) {
        m_aa->TimerDosTimer();
        ++m_tick;
    }
}

// Ticks while TimerDos runs; returns the tick in which it stopped.
int TestConsoleRun::runToEnd()
{
    // The limit keeps a run that never stops from hanging the test; the 5000 returned then fails
    // the caller's comparison. Ticks made earlier since compute() are included: after tick(100) a
    // normal run still returns 610.
    while (m_aa->TimerDos->isActive() && m_tick < 5000)
        tick();
    return m_tick;
}

// Searches the labels as they read now, so Venus must be looked up before tick 300 renames the
// line. Returns -1 if no label matches; a valid index is at least 1.
int TestConsoleRun::planetIndex(const QString &name) const
{
    for (std::size_t i = 1; i < m_aa->State.PlanetTable.size(); ++i)
        if (m_aa->PlanetRows[i].NameLabel->text() == name + u':')
            return int(i);
    return -1;
}

void TestConsoleRun::statusByTick_data()
{
    QTest::addColumn<QString>("planet");
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("colour");
    const QString merkuhr = QStringLiteral("Merkuhr");
    QTest::newRow("Mars waits in tick 10") << QStringLiteral("Mars") << 10 << QString() << QColor(0, 0, 0);
    QTest::newRow("Mars sends in tick 11") << QStringLiteral("Mars") << 11 << RequestText << QColor(255, 255, 0);
    QTest::newRow("Merkuhr still requests in tick 70") << merkuhr << 70 << RequestText << QColor(255, 255, 0);
    // The two numbers of PlanetBar are the dashes before and after the marker, 14 together here.
    // The marker moves every ten ticks: ticks 71 to 80 give (0, 14), 81 gives (1, 13), and from
    // 211 it stands at (14, 0). That last step is one tick shorter, since 220 already reads
    // "fertig".
    QTest::newRow("Merkuhr marker left in tick 71") << merkuhr << 71 << PlanetBar(0, 14) << QColor(0, 255, 255);
    QTest::newRow("Merkuhr marker left in tick 80") << merkuhr << 80 << PlanetBar(0, 14) << QColor(0, 255, 255);
    QTest::newRow("Merkuhr one dash before in tick 81") << merkuhr << 81 << PlanetBar(1, 13) << QColor(0, 255, 255);
    QTest::newRow("Merkuhr marker right in tick 219") << merkuhr << 219 << PlanetBar(14, 0) << QColor(0, 255, 255);
    QTest::newRow("Merkuhr fertig in tick 220") << merkuhr << 220 << Done << QColor(0, 255, 0);
    QTest::newRow("Alvin requests in tick 520") << QStringLiteral("Alvin") << 520 << RequestText << QColor(255, 255, 0);
    QTest::newRow("Alvin aborted in tick 521") << QStringLiteral("Alvin") << 521 << Aborted << QColor(255, 170, 0);
}

void TestConsoleRun::statusByTick()
{
    QFETCH(QString, planet);
    QFETCH(int, tick);
    QFETCH(QString, status);
    QFETCH(QColor, colour);
    const int i = planetIndex(planet);
    QVERIFY(i > 0);
    compute();
    // The fetched variable tick hides the method of that name, hence this->.
    this->tick(tick);
    const QLabel *label = m_aa->PlanetRows[i].StatusLabel;
    QCOMPARE(label->text(), status);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // A status sizes its label to the caption; before the first one the label keeps its bounds.
    if (!status.isEmpty())
        QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(m_aa->TimerDos->isActive());
}

void TestConsoleRun::venusIsVirusFromTick300UntilTheNextRun()
{
    Taa &aa = *m_aa;
    const int venus = planetIndex(QStringLiteral("Venus"));
    QVERIFY(venus > 0);
    const QLabel *name = aa.PlanetRows[venus].NameLabel;
    // Taken before any run. Further down it serves as the expected state of the second run, with
    // only the counters changed.
    const ConsoleState atStart = StateOf(aa);

    compute();
    tick(299);
    QCOMPARE(name->text(), QStringLiteral("Venus:"));
    tick();
    QCOMPARE(name->text(), QStringLiteral("Virus:"));
    QCOMPARE(name->size(), name->sizeHint());
    runToEnd();
    QCOMPARE(name->text(), QStringLiteral("Virus:"));

    // Leaving the page and coming back hides the finished console; the next run starts afresh.
    aa.MainTabStrip->SelectTab(1);
    aa.MainTabStrip->SelectTab(2);
    QVERIFY(aa.PaDos->isHidden());
    compute();
    // The reset happens in the first tick, not in the click: only now is the console visible again
    // and the line called Venus.
    tick();
    QCOMPARE(name->text(), QStringLiteral("Venus:"));
    QVERIFY(aa.PaDos->isVisible());
    QVERIFY(aa.LaDosOutro->isHidden());
    QVERIFY(aa.ImDosPfeil1->isHidden() && aa.ImDosPfeil2->isHidden());
    QVERIFY(!aa.PaPerson->isEnabled() && !aa.MainTabStrip->isEnabled());
    // After one tick every counter stands at 1, and all names and statuses read as they did before
    // the first run. A leftover "fertig" or "Virus:" would show up here.
    ConsoleState afterOneTick = atStart;
    std::fill(afterOneTick.counters.begin(), afterOneTick.counters.end(), 1);
    QCOMPARE(StateOf(aa), afterOneTick);
    QCOMPARE(runToEnd(), 610);
}

void TestConsoleRun::longReceptionCapsEachDashRunAt60()
{
    ContentTables tables = ContentTables::BuiltIn();
    const QString pluto = QStringLiteral("Pluto   3 14 43");
    // A replace that finds nothing changes nothing, so the entry's exact spelling, blanks
    // included, is checked first.
    QVERIFY(tables.Planets.contains(pluto));
    tables.Planets.replace(pluto, QStringLiteral("Pluto   3 14 75"));
    makeWindow(tables);
    const int i = planetIndex(QStringLiteral("Pluto"));
    // A reference, so the loop below sees the counter as each tick leaves it.
    const PlanetRecord &planet = m_aa->State.PlanetTable[i];
    const QLabel *status = m_aa->PlanetRows[i].StatusLabel;
    // The last number of the entry counts dashes, and each dash lasts ten ticks: 75 gives 750.
    QCOMPARE(planet.ReceiveDuration, 750);

    compute();
    int k = 0; // tick of the reception
    while (planet.Counter < 9000 && m_tick < 5000) {
        tick();
        // Only ticks that leave the counter between the two bounds belong to the reception.
        // Waiting and requesting come before, and the tick that reaches 9000 already shows the
        // finished line.
        if (planet.Counter <= 4000 || planet.Counter >= 9000)
            continue;
        ++k;
        // Whole-number division makes the marker move every ten ticks. For k = 1, after is 759 /
        // 10 = 75, so the bar is (0, 60), capped on the right. For k = 161 it is 599 / 10 = 59,
        // giving (16, 59) with no cap. For k = 759 it is 0, giving (60, 0), capped on the left.
        const int after = (750 + 10 - k) / 10;
        QCOMPARE(status->text(), PlanetBar(std::min(75 - after, 60), std::min(after, 60)));
    }
    QCOMPARE(k, 759);
    QCOMPARE(status->text(), Done);
    // 170 ticks pass before the reception, 759 in it, and one more finishes the line: 930. The
    // built-in 43 gives 10 * 60 + 10 = 610 by the same sum, the tick in which the other tests see
    // the run end.
    QCOMPARE(m_tick, 10 * (3 + 14 + 75) + 10);
    QCOMPARE(runToEnd(), m_tick);
}

void TestConsoleRun::endOfTheRunUnlocksResultsAndPointsAtThem()
{
    Taa &aa = *m_aa;
    compute();
    // One tick short of the end, so that the checks before and after the next tick pin the
    // unlocking to tick 610.
    tick(609);
    QVERIFY(aa.TimerDos->isActive());
    QVERIFY(aa.LaDosOutro->isHidden());
    QVERIFY(!aa.MainTabStrip->Tabs[3].Enabled);
    tick();

    QVERIFY(!aa.TimerDos->isActive());
    QVERIFY(aa.PaDos->isVisible());
    QVERIFY(aa.LaDosOutro->isVisible());
    const TQVTab &results = aa.MainTabStrip->Tabs[3];
    QVERIFY(results.Enabled);
    QCOMPARE(results.Mark, TabMark::Tick);
    QVERIFY(aa.PaPerson->isEnabled());
    QVERIFY(aa.MainTabStrip->isEnabled());

    // Centred under tab 3 as the strip lays it out.
    const QRect tab = aa.MainTabStrip->TabRect(3);
    QCOMPARE(aa.ImDosPfeil1->size(), QSize(79, 50));
    const int x = aa.MainTabStrip->mapTo(&aa, tab.topLeft()).x() + (tab.width() - 79) / 2;
    QVERIFY(aa.ImDosPfeil1->isVisible());
    QCOMPARE(WindowX(aa.ImDosPfeil1, aa), x);
    QCOMPARE(aa.ImDosPfeil1->y(), 0);
    QVERIFY(aa.ImDosPfeil2->isVisible());
    QCOMPARE(aa.ImDosPfeil2->parentWidget(), aa.PaDos);
    QCOMPARE(WindowX(aa.ImDosPfeil2, aa), x);
    // Measured in the console's coordinates: 40 of the 50 rows lie above its top edge and are
    // clipped, so this picture shows only the lowest 10.
    QCOMPARE(aa.ImDosPfeil2->geometry(), QRect(aa.ImDosPfeil2->x(), -40, 79, 50));

    // A real click on the strip, to show that the tab also answers the user and not just
    // SelectTab().
    QTest::mouseClick(aa.MainTabStrip, Qt::LeftButton, {}, tab.center());
    QCOMPARE(aa.MainTabStrip->Selected, 3);
    QVERIFY(aa.PaTexte->isVisible());
    QVERIFY(aa.PaDos->isHidden() && aa.ImDosPfeil1->isHidden() && aa.ImDosPfeil2->isHidden());
}

void TestConsoleRun::arrowPicturesShowOneWholeArrow()
{
    Taa &aa = *m_aa;
    compute();
    runToEnd();
    const QImage shot = aa.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage arrow = aa.ImDosPfeil1->Picture().convertToFormat(QImage::Format_ARGB32);
    const QPoint origin = aa.ImDosPfeil1->mapTo(&aa, QPoint(0, 0));
    int opaque = 0;
    int onConsole = 0;
    for (int y = 0; y < arrow.height(); ++y) {
        for (int x = 0; x < arrow.width(); ++x) {
            const QRgb pixel = arrow.pixel(x, y);
            // Half-transparent pixels blend with what lies beneath them, so only fully opaque ones
            // have a known colour in the shot.
            if (qAlpha(pixel) != 255)
                continue;
            ++opaque;
            const QPoint at = origin + QPoint(x, y);
            // The mask removes the alpha byte and leaves the colours. Window positions serve
            // directly as pixel positions, which holds at a pixel ratio of 1.
            QCOMPARE(shot.pixel(at) & 0xffffff, pixel & 0xffffff);
            // geometry() is relative to the console's parent, so the point is mapped from the
            // window to PaPerson first.
            if (aa.PaDos->geometry().contains(aa.PaPerson->mapFrom(&aa, at)))
                ++onConsole;
        }
    }
    // With no opaque pixel the loop would compare nothing and pass.
    QVERIFY(opaque > 0);
    QVERIFY(onConsole > 0); // the rows the console covers are drawn by the second picture
}

void TestConsoleRun::clicksDuringTheRunDoNothing_data()
{
    QTest::addColumn<int>("tab"); // a tab clicked on the strip, 0: none
    QTest::addColumn<int>("answer"); // an answer clicked, 0: none
    QTest::newRow("tab 1") << 1 << 0;
    QTest::newRow("tab 2") << 2 << 0;
    QTest::newRow("tab 4") << 4 << 0;
    QTest::newRow("another answer to question 1") << 0 << 2;
    QTest::newRow("another answer to question 5") << 0 << 41;
    QTest::newRow("the chosen answer to question 3") << 0 << 14;
}

void TestConsoleRun::clicksDuringTheRunDoNothing()
{
    QFETCH(int, tab);
    QFETCH(int, answer);
    Taa &aa = *m_aa;
    compute();
    tick(100);
    const ConsoleState state = StateOf(aa);
    const std::vector<bool> answers = CheckedStates(aa);
    const std::vector<OrderArray> order = aa.State.CategoryOrder;

    if (tab > 0)
        QTest::mouseClick(aa.MainTabStrip, Qt::LeftButton, {}, aa.MainTabStrip->TabRect(tab).center());
    if (answer > 0)
        QTest::mouseClick(aa.QuestionButtons[answer], Qt::LeftButton);
    // The compute button is clicked in every row, on top of the row's own tab or answer.
    QTest::mouseClick(aa.BuBerechnen, Qt::LeftButton);

    QCOMPARE(aa.MainTabStrip->Selected, 2);
    QVERIFY(aa.isVisible());
    QVERIFY(aa.PaPerson->isVisible() && aa.PaDos->isVisible());
    QCOMPARE(CheckedStates(aa), answers);
    QCOMPARE(aa.State.CategoryOrder, order);
    // No tick was made since the snapshot, so even the counters must be equal.
    QCOMPARE(StateOf(aa), state);
    QCOMPARE(aa.State.WeekNumber, 1);
    tick();
    // m_tick wasn't set back, as the click above didn't go through compute(). A restarted run
    // would therefore end later than 610.
    QCOMPARE(runToEnd(), 610);
}

void TestConsoleRun::secondComputationWithConsoleShownEndsInOneTick()
{
    Taa &aa = *m_aa;
    compute();
    runToEnd();
    const ConsoleState finished = StateOf(aa);
    QVERIFY(finished.names.contains(QStringLiteral("Virus:")));

    // The page isn't left in between, so the console is still shown. The next tick then ends the
    // run at once with the finished lines untouched, where a hidden console would start afresh.
    compute();
    tick();
    QVERIFY(!aa.TimerDos->isActive());
    QCOMPARE(StateOf(aa), finished);
    QVERIFY(aa.LaDosOutro->isVisible());
    QVERIFY(aa.ImDosPfeil1->isVisible() && aa.ImDosPfeil2->isVisible());
    QVERIFY(aa.PaPerson->isEnabled() && aa.MainTabStrip->isEnabled());
}

void TestConsoleRun::pageSwitchMidRunRestartsOutOfSight_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("results, as the hidden window selects them") << 3;
    QTest::newRow("title page") << 1;
}

void TestConsoleRun::pageSwitchMidRunRestartsOutOfSight()
{
    QFETCH(int, page);
    Taa &aa = *m_aa;
    compute();
    tick(250);
    // The results tab is still locked in mid-run, so the test unlocks it before selecting it.
    aa.MainTabStrip->Tabs[3].Enabled = true;
    aa.MainTabStrip->SelectTab(page);
    QCOMPARE(aa.MainTabStrip->Selected, page);
    QVERIFY(aa.PaDos->isHidden());

    tick();
    // Not hidden, yet not visible: the console itself has been shown again, but the page it lies
    // on is off the screen.
    QVERIFY(!aa.PaDos->isHidden());
    QVERIFY(!aa.PaDos->isVisible());
    QCOMPARE(aa.State.PlanetTable[planetIndex(QStringLiteral("Venus"))].Counter, 1);
    QVERIFY(!aa.MainTabStrip->isEnabled());
    // The tick that restarted the run was the first of the new one, so the count goes on from 1
    // and the end is again due in tick 610.
    m_tick = 1;
    while (m_tick < 609) {
        tick();
        QVERIFY(!aa.MainTabStrip->isEnabled());
    }
    QVERIFY(aa.TimerDos->isActive());
    tick();
    QVERIFY(!aa.TimerDos->isActive());
    QVERIFY(aa.MainTabStrip->isEnabled());
    QVERIFY(aa.PaPerson->isEnabled());
    // The end of the run unlocks the controls but doesn't bring the user back to the
    // questionnaire.
    QCOMPARE(aa.MainTabStrip->Selected, page);
    QVERIFY(aa.PaPerson->isHidden());
}

void TestConsoleRun::consoleLooksTheSameWhileThePageIsLocked_data()
{
    QTest::addColumn<int>("ticks");
    QTest::newRow("requests and bars, tick 71") << 71;
    QTest::newRow("Virus and finished lines, tick 300") << 300;
    QTest::newRow("aborted lines, tick 545") << 545;
    QTest::newRow("closing line, tick 610") << 610;
}

void TestConsoleRun::consoleLooksTheSameWhileThePageIsLocked()
{
    QFETCH(int, ticks);
    Taa &aa = *m_aa;
    compute();
    tick(ticks);
    // The page is locked during a run and unlocked after it, so both states are set by hand to
    // make the comparison the same for each row. Disabled labels would by default be drawn in
    // other colours.
    aa.PaPerson->setEnabled(false);
    const QImage locked = aa.PaDos->grab().toImage();
    aa.PaPerson->setEnabled(true);
    const QImage unlocked = aa.PaDos->grab().toImage();
    QCOMPARE(locked, unlocked);

    // The lines are really drawn in their colours.
    const auto shows = [&unlocked](QRgb rgb) {
        for (int y = 0; y < unlocked.height(); ++y)
            for (int x = 5; x < unlocked.width() - 5; ++x)
                if (y >= 5 && y < unlocked.height() - 5 && unlocked.pixel(x, y) == rgb)
                    return true;
        return false;
    };
    QVERIFY(shows(qRgb(255, 255, 255)));
    // Compared both ways: yellow must be there at ticks 71 and 300 and gone at 545 and 610, when
    // no request is left. Green must be missing at 71 and present from the first finished line on.
    QCOMPARE(shows(qRgb(255, 255, 0)), ticks < 541);
    QCOMPARE(shows(qRgb(0, 255, 0)), ticks >= 220);
}

QTEST_MAIN(TestConsoleRun)
#include "tst_console_run.moc"

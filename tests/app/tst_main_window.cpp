/*
 * Tests the main window as a whole: how it starts, how its tabs switch pages, where keys go, when
 * the compute button is enabled, when pages are built, and what broken content tables do. init()
 * gives each test row a new window from the built-in tables and a catcher for error messages;
 * tests that need another kind of start drop that window and create their own. Anything that
 * depends on focus, visibility or the star timer first waits in showActive(). The remaining checks
 * read the window's public controls and its State directly.
 */
#include "app/main_window.h"
#include "shown_main_window.h"
#include "app/window_placement.h"
#include "content/category_pools.h"
#include "content/content_tables.h"
#include "platform/error_guard.h"
#include "platform/work_area.h"
#include "tabstrip/tab_strip.h"
#include "tests/test_helpers.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "project_identity.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Needed at global scope, ahead of its use as a test data column.
Q_DECLARE_METATYPE(KeyRoute)

namespace {
// Every control of a window that can be seen, by kind and place in the window.
QStringList VisibleControls(const QWidget &window)
{
    QStringList controls;
    // The search goes through all levels of children and the list keeps their order, so two
    // windows compare equal only if their visible controls also come in the same order.
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (w->isVisible()) {
            // Maps nested controls to window coordinates: a control at 5,5 in a panel at 10,20 is
            // listed at 15,25.
            const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
            controls << QStringLiteral("%1 %2,%3 %4x%5")
                            .arg(QLatin1String(w->metaObject()->className()))
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height());
        }
    }
    return controls;
}

// Calls `seen` at the first paint of a widget.
class FirstPaint : public QObject
{
    Q_OBJECT
public:
    // The filter works for as long as this object lives, so the caller has to keep it until the
    // paint has come.
    FirstPaint(QWidget *widget, std::function<void()> seen)
        : m_seen(std::move(seen))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_seen) {
            // The callback is taken out before it is called, so a paint that arrives while it runs
            // can't call it a second time.
            std::exchange(m_seen, nullptr)();
            watched->removeEventFilter(this);
        }
        // The paint is passed on, so the widget still draws itself; the callback has run just
        // before that.
        return false;
    }

private:
    std::function<void()> m_seen;
};

QList<QWidget *> VisibleTopLevels()
{
    QList<QWidget *> visible;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            visible << w;
    }
    return visible;
}
}

// Qt Test runs a function once for each row of the _data function of the same name, with init()
// and cleanup() around every row, so no row sees the window of another.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnTheTitlePage();
    void startsCentredOnTheWorkArea();
    void startsWithLockedResultsAndIdentityOrder();
    void resultsTabCannotBeSelectedAtStart();
    void starTimerDrawsTheTitlePage();
    void consoleTimerStepsThePlanets();

    void switchPage_data();
    void switchPage();
    void clickOnATabSwitchesThePage();
    void tabFourEndsTheProgram_data();
    void tabFourEndsTheProgram();

    void arrowKeysOnAnAnswerMoveFocusLikeTab_data();
    void arrowKeysOnAnAnswerMoveFocusLikeTab();
    void arrowKeysOnTheComputeButtonDoNothing_data();
    void arrowKeysOnTheComputeButtonDoNothing();
    void formKeyDownRoutesByModifiers_data();
    void formKeyDownRoutesByModifiers();
    void keysReachTheWindowOnlyWithoutFocusedControl_data();
    void keysReachTheWindowOnlyWithoutFocusedControl();

    void checkProcEnablesComputeAtFiveAnswers_data();
    void checkProcEnablesComputeAtFiveAnswers();

    void pagesBuiltWhenReachedLookBuiltAtOnce_data();
    void pagesBuiltWhenReachedLookBuiltAtOnce();
    void hiddenPagesWaitUntilReached_data();
    void hiddenPagesWaitUntilReached();

    void brokenTablesEndBeforeAnyWindow_data();
    void brokenTablesEndBeforeAnyWindow();
    void largestPlanetNumberStillBuilds();

private:
    void showActive();

    std::unique_ptr<Taa> m_aa;
    CaughtMessages m_messages;
    // Number of visible windows when the latest message was raised; -1 until there is one, which
    // keeps "no message" apart from "no window".
    int m_visibleWindowsAtMessage = -1;
};

void TestMainWindow::init()
{
    FailOnAnyWarning();
    // The test object is shared by all rows, so the count of an earlier row has to be cleared.
    m_visibleWindowsAtMessage = -1;
    // The count is taken at the moment of the message, because by the time the test can look,
    // windows may have come or gone.
    m_messages.Start([this] { m_visibleWindowsAtMessage = int(VisibleTopLevels().size()); });
    m_aa = StartedMainWindow(ContentTables::BuiltIn(), 1);
    // A window that could not be built shows up as null; the caught messages then say why.
    QVERIFY2(m_aa, qPrintable(m_messages.Joined()));
}

void TestMainWindow::cleanup()
{
    // Destroyed while messages are still caught, and before the next init() makes another window.
    m_aa.reset();
    m_messages.Stop();
}

void TestMainWindow::showActive()
{
    // Focus and the star timer depend on a window that is really on screen, which takes the window
    // system some time.
    QVERIFY(QTest::qWaitForWindowActive(m_aa.get()));
}

void TestMainWindow::startsOnTheTitlePage()
{
    Taa &aa = *m_aa;
    QCOMPARE(aa.windowTitle(), QStringLiteral("Gruselomat   (Version %1)").arg(QLatin1String(AppVersion)));
    QCOMPARE(aa.size(), QSize(790, 650));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(aa.minimumSize(), aa.maximumSize());
    QVERIFY(!aa.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(aa.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(aa.MainTabStrip->Selected, 1);
    // isHidden() asks for the control's own state, so these checks hold whether or not the window
    // itself is on screen yet.
    QVERIFY(!aa.PaCopy->isHidden());
    QVERIFY(aa.PaPerson->isHidden());
    QVERIFY(aa.PaTexte->isHidden());
    QVERIFY(aa.PaDos->isHidden());
    QVERIFY(aa.ImDosPfeil1->isHidden());
    QVERIFY(aa.ImDosPfeil2->isHidden());
    // The stars start once the window can be seen (starTimerDrawsTheTitlePage).
    QVERIFY(!aa.TimerSterne->isActive());
    QCOMPARE(aa.TimerSterne->interval(), 10);
    QVERIFY(!aa.TimerDos->isActive());
    QCOMPARE(aa.TimerDos->interval(), 100);
    QVERIFY(!aa.BuBerechnen->isEnabled());
    QVERIFY(!aa.BuMinusL->isEnabled());
    QVERIFY(!aa.BuMinusR->isEnabled());
    QVERIFY(aa.BuPlusL->isEnabled());
    QVERIFY(aa.BuPlusR->isEnabled());
    QCOMPARE(aa.State.WeekNumber, 0);
    QVERIFY(!aa.State.HotkeyArmed);
}

void TestMainWindow::startsCentredOnTheWorkArea()
{
    // The expected position below rests on this work area, so it is checked first.
    QCOMPARE(WorkAreaOf(m_aa.get()), QRect(0, 0, 800, 800));
    QCOMPARE(m_aa->size(), QSize(790, 650));
    // Offscreen on Linux a window has no frame; on Windows it has one of 2 px a side.
    const QSize outer = m_aa->frameGeometry().size();
    // Without a frame this is (800 - 790) / 2 = 5 across and (800 - 650) / 2 = 75 down.
    QCOMPARE(m_aa->frameGeometry().topLeft(), QPoint((800 - outer.width()) / 2, (800 - outer.height()) / 2));
}

void TestMainWindow::startsWithLockedResultsAndIdentityOrder()
{
    const Taa &aa = *m_aa;
    const auto &tabs = aa.MainTabStrip->Tabs;
    QVERIFY(aa.MainTabStrip->ShowMarks);
    QVERIFY(!tabs[3].Enabled);
    QCOMPARE(tabs[3].Mark, TabMark::Cross);
    for (int t : {1, 2, 4}) {
        QVERIFY(tabs[t].Enabled);
        QCOMPARE(tabs[t].Mark, TabMark::None);
    }
    // Categories count from 1 to 6 and texts from 1 to 24, so the arrays have 7 and 25 places and
    // index 0 is left out of the checks.
    QCOMPARE(aa.State.CategoryTexts.size(), std::size_t(7));
    QCOMPARE(aa.State.CategoryOrder.size(), std::size_t(7));
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(aa.State.CategoryTexts[k].size(), std::size_t(25));
        QCOMPARE(aa.State.CategoryOrder[k].size(), std::size_t(25));
        // Before any answer is given, each text stands at its own number.
        for (int w = 1; w <= 24; ++w)
            QCOMPARE(aa.State.CategoryOrder[k][w], w);
        QVERIFY(aa.CategoryTextLabels[k]->text().isEmpty());
    }
    // One entry per answer, 42 in all; here the list starts at 0 although the answers are numbered
    // from 1.
    QCOMPARE(CheckedStates(aa), std::vector<bool>(42, false));
}

void TestMainWindow::resultsTabCannotBeSelectedAtStart()
{
    // Selecting a locked tab has to leave both the selected number and the page as they were.
    m_aa->MainTabStrip->SelectTab(3);
    QCOMPARE(m_aa->MainTabStrip->Selected, 1);
    QVERIFY(m_aa->PaTexte->isHidden());
    QVERIFY(!m_aa->PaCopy->isHidden());
}

// The timers themselves, not their handlers called directly: each reaches its own handler.
void TestMainWindow::starTimerDrawsTheTitlePage()
{
    showActive();
    QVERIFY(m_aa->TimerSterne->isActive());
    // The wait runs the event loop, so stars can appear only if the timer fires and its handler
    // draws them.
    QTRY_VERIFY(!m_aa->State.StarList.empty());
    // If the star timer were tied to the console's handler, the console could show up here.
    QVERIFY(m_aa->PaDos->isHidden());
}

void TestMainWindow::consoleTimerStepsThePlanets()
{
    Taa &aa = *m_aa;
    showActive();
    aa.MainTabStrip->SelectTab(2);
    // One answer to each question, which is what makes the results computable.
    for (int answer : FirstAnswers)
        aa.QuestionButtons[answer]->click();
    aa.BuBerechnenClick();
    // The console doesn't open within the call itself; it appears later, while the event loop
    // runs.
    QVERIFY(aa.PaDos->isHidden());
    QTRY_VERIFY(aa.PaDos->isVisible());
    // A counter beyond 1 shows that the console's timer goes on stepping the planet.
    QTRY_VERIFY(aa.State.PlanetTable[1].Counter > 1);
}

void TestMainWindow::switchPage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("title to questionnaire") << 1 << 2;
    QTest::newRow("questionnaire to results") << 2 << 3;
    QTest::newRow("questionnaire back to title restarts the stars") << 2 << 1;
    QTest::newRow("results to title") << 3 << 1;
    // Selecting the tab that is already selected must still clear away the console.
    QTest::newRow("questionnaire clicked again") << 2 << 2;
    QTest::newRow("results clicked again") << 3 << 3;
    QTest::newRow("title clicked again") << 1 << 1;
}

void TestMainWindow::switchPage()
{
    QFETCH(int, from);
    QFETCH(int, to);
    showActive(); // the stars run only where they can be seen
    Taa &aa = *m_aa;
    // Unlocked for the rows that start from or go to the results.
    aa.MainTabStrip->Tabs[3].Enabled = true;
    aa.MainTabStrip->SelectTab(from);
    // What a finished console run leaves on the questionnaire page.
    aa.PaDos->show();
    aa.ImDosPfeil1->show();
    aa.ImDosPfeil2->show();
    // Started by hand, so that a switch that stops this timer by mistake is noticed below.
    aa.TimerDos->start();

    aa.MainTabStrip->SelectTab(to);

    QCOMPARE(aa.MainTabStrip->Selected, to);
    // The same three comparisons serve every row: just the page of the chosen tab may be shown.
    QCOMPARE(!aa.PaCopy->isHidden(), to == 1);
    QCOMPARE(!aa.PaPerson->isHidden(), to == 2);
    QCOMPARE(!aa.PaTexte->isHidden(), to == 3);
    QCOMPARE(aa.TimerSterne->isActive(), to == 1);
    QVERIFY(aa.PaDos->isHidden());
    QVERIFY(aa.ImDosPfeil1->isHidden());
    QVERIFY(aa.ImDosPfeil2->isHidden());
    QVERIFY(aa.TimerDos->isActive()); // the console's timer is not the switch's business
    // Stops what this test started, so that no console step runs after it.
    aa.TimerDos->stop();
}

void TestMainWindow::clickOnATabSwitchesThePage()
{
    showActive();
    Taa &aa = *m_aa;
    // Goes through the strip's own mouse handling, whereas the test above calls SelectTab
    // directly.
    QTest::mouseClick(aa.MainTabStrip, Qt::LeftButton, {}, aa.MainTabStrip->TabRect(2).center());
    QCOMPARE(aa.MainTabStrip->Selected, 2);
    QVERIFY(aa.PaPerson->isVisible());
    QVERIFY(!aa.PaCopy->isVisible());
    QVERIFY(!aa.TimerSterne->isActive());
}

void TestMainWindow::tabFourEndsTheProgram_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("SelectTab(4)") << false;
    QTest::newRow("left click on tab 4") << true;
}

void TestMainWindow::tabFourEndsTheProgram()
{
    QFETCH(bool, byMouse);
    showActive();
    Taa &aa = *m_aa;
    // The tab is used inside the helper, which hands back the exit status; 0 stands for a normal
    // end.
    const int status = ExitStatusAfter(&aa, [&aa, byMouse] {
        if (byMouse)
            QTest::mouseClick(aa.MainTabStrip, Qt::LeftButton, {}, aa.MainTabStrip->TabRect(4).center());
        else
            aa.MainTabStrip->SelectTab(4);
    });
    QCOMPARE(status, 0);
    QCOMPARE(aa.MainTabStrip->Selected, 4);
    QVERIFY(!aa.isVisible());
    // Tab 4 has no page of its own, so none of the three may be left showing.
    QVERIFY(aa.PaCopy->isHidden() && aa.PaPerson->isHidden() && aa.PaTexte->isHidden());
    QVERIFY(!aa.TimerSterne->isActive());
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestMainWindow::arrowKeysOnAnAnswerMoveFocusLikeTab_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("focusedAnswer");
    const std::pair<const char *, int> keys[] = {
        {"Left", Qt::Key_Left}, {"Up", Qt::Key_Up}, {"Right", Qt::Key_Right}, {"Down", Qt::Key_Down}};
    for (const auto &[name, key] : keys) {
        // Four keys and two answers make eight rows. Answers 1 and 3 belong to the same question;
        // the test chooses 1, so 3 has the focus without being chosen.
        QTest::addRow("%s on the chosen answer", name) << key << 1;
        QTest::addRow("%s on an answer not chosen", name) << key << 3;
    }
}

void TestMainWindow::arrowKeysOnAnAnswerMoveFocusLikeTab()
{
    QFETCH(int, key);
    QFETCH(int, focusedAnswer);
    showActive();
    Taa &aa = *m_aa;
    aa.MainTabStrip->SelectTab(2);
    for (int answer : {1, 10, 14})
        aa.QuestionButtons[answer]->click();
    QRadioButton *start = aa.QuestionButtons[focusedAnswer];

    start->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    // Tab itself is pressed first to learn where it leads, so the expected target isn't tied to
    // the layout of the page.
    QTest::keyClick(start, Qt::Key_Tab);
    QWidget *tabTarget = QApplication::focusWidget();
    // If Tab stayed put, the comparison after the arrow key would prove nothing.
    QVERIFY(tabTarget != start);

    start->setFocus(Qt::OtherFocusReason);
    const std::vector<bool> before = CheckedStates(aa);
    QTest::keyClick(start, Qt::Key(key));
    // Left and Up go forward as well: every arrow key has to end up where Tab did.
    QCOMPARE(QApplication::focusWidget(), tabTarget);
    // Radio buttons in Qt normally move the choice along with the arrow keys; here the answers
    // must stay as they were.
    QCOMPARE(CheckedStates(aa), before);
}

void TestMainWindow::arrowKeysOnTheComputeButtonDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Down") << int(Qt::Key_Down);
}

void TestMainWindow::arrowKeysOnTheComputeButtonDoNothing()
{
    QFETCH(int, key);
    showActive();
    Taa &aa = *m_aa;
    aa.MainTabStrip->SelectTab(2);
    for (int answer : FirstAnswers)
        aa.QuestionButtons[answer]->click();
    // A disabled button could not take the focus, and the keys would then test nothing.
    QVERIFY(aa.BuBerechnen->isEnabled());
    // Pressed and released off the button: the focus stays, nothing is computed.
    QTest::mousePress(aa.BuBerechnen, Qt::LeftButton);
    QTest::mouseRelease(aa.BuBerechnen, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(QApplication::focusWidget(), aa.BuBerechnen);
    const std::vector<bool> before = CheckedStates(aa);

    QTest::keyClick(aa.BuBerechnen, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), aa.BuBerechnen);
    // Week number 0 and an idle console timer together show that the key has started no
    // computation.
    QCOMPARE(aa.State.WeekNumber, 0);
    QVERIFY(!aa.TimerDos->isActive());
    QCOMPARE(CheckedStates(aa), before);
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestMainWindow::formKeyDownRoutesByModifiers_data()
{
    // Kept as a plain number in the table and turned back into modifier flags by the test.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<KeyRoute>("route");
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    QTest::newRow("no modifier") << 0 << KeyRoute::Paging;
    // Qt can mark arrow keys with the keypad flag, which must not count as a held modifier.
    QTest::newRow("keypad arrow") << int(Qt::KeypadModifier) << KeyRoute::Paging;
    QTest::newRow("Shift") << int(Qt::ShiftModifier) << KeyRoute::Ignored;
    QTest::newRow("Ctrl") << int(Qt::ControlModifier) << KeyRoute::Ignored;
    QTest::newRow("Alt") << int(Qt::AltModifier) << KeyRoute::Ignored;
    QTest::newRow("Ctrl+Alt") << int(Qt::ControlModifier | Qt::AltModifier) << KeyRoute::Ignored;
    QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << KeyRoute::Ignored;
    QTest::newRow("Alt+Shift") << int(Qt::AltModifier | Qt::ShiftModifier) << KeyRoute::Ignored;
    // The hotkey needs all three; each single modifier and each pair above is ignored.
    QTest::newRow("Ctrl+Alt+Shift") << int(all) << KeyRoute::Hotkey;
}

void TestMainWindow::formKeyDownRoutesByModifiers()
{
    QFETCH(int, modifiers);
    QFETCH(KeyRoute, route);
    const auto held = Qt::KeyboardModifiers::fromInt(modifiers);
    // An arrow key and a letter are tried with the same modifiers: the route must not differ
    // between them.
    QCOMPARE(m_aa->FormKeyDown(Qt::Key_Left, held), route);
    QCOMPARE(m_aa->FormKeyDown(Qt::Key_G, held), route);
}

void TestMainWindow::keysReachTheWindowOnlyWithoutFocusedControl_data()
{
    QTest::addColumn<int>("focusedAnswer"); // 0: no control holds the focus
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("reachesWindow");
    QTest::newRow("nothing focused") << 0 << 2 << true;
    QTest::newRow("an answer focused") << 1 << 2 << false;
    QTest::newRow("answer focused, then the results page") << 1 << 3 << true;
    QTest::newRow("answer focused, then the title page") << 1 << 1 << true;
}

void TestMainWindow::keysReachTheWindowOnlyWithoutFocusedControl()
{
    QFETCH(int, focusedAnswer);
    QFETCH(int, page);
    QFETCH(bool, reachesWindow);
    showActive();
    Taa &aa = *m_aa;
    aa.MainTabStrip->SelectTab(2);
    // Row value 0 means no focus, so a control that took it when the page was shown has to give it
    // up.
    if (focusedAnswer > 0)
        aa.QuestionButtons[focusedAnswer]->setFocus(Qt::OtherFocusReason);
    else if (QWidget *focused = aa.focusWidget())
        focused->clearFocus();
    // The results and title pages hold nothing that takes the focus.
    aa.MainTabStrip->Tabs[3].Enabled = true;
    // Leaving the questionnaire hides the focused answer, which thereby loses the focus.
    aa.MainTabStrip->SelectTab(page);
    QCOMPARE(aa.NoControlHasFocus(), reachesWindow);

    // Delivered as Qt delivers a key: to the focused control, which passes on what it ignores.
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &aa;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QApplication::sendEvent(receiver, &press);
    // The first letter of the hotkey is accepted if the window acts on it. With an answer focused,
    // nobody takes it and it ends up unaccepted.
    QCOMPARE(press.isAccepted(), reachesWindow);
}

void TestMainWindow::checkProcEnablesComputeAtFiveAnswers_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<bool>>("enabledAfterEach");
    QTest::addColumn<QList<int>>("finalAnswers");
    QTest::newRow("first answers in table order")
        << QList<int>{1, 10, 14, 20, 33} << QList<bool>{false, false, false, false, true}
        << QList<int>{1, 10, 14, 20, 33};
    // The clicks run backwards while the final answers are listed forwards: the order of clicking
    // must not affect the result.
    QTest::newRow("last answers in reverse order")
        << QList<int>{42, 32, 19, 13, 9} << QList<bool>{false, false, false, false, true}
        << QList<int>{9, 13, 19, 32, 42};
    // The fifth click enables the button; 35 then replaces 33 and 2 replaces 1, and it stays
    // enabled throughout.
    QTest::newRow("changing an answer keeps it enabled")
        << QList<int>{1, 10, 14, 20, 33, 35, 2} << QList<bool>{false, false, false, false, true, true, true}
        << QList<int>{2, 10, 14, 20, 35};
    // Answers 1 and 2 share a question, so five clicks cover four questions and the sixth
    // completes the set.
    QTest::newRow("two answers to one question count once")
        << QList<int>{1, 2, 10, 14, 20, 41} << QList<bool>{false, false, false, false, false, true}
        << QList<int>{2, 10, 14, 20, 41};
    QTest::newRow("four questions answered")
        << QList<int>{5, 12, 18, 25} << QList<bool>{false, false, false, false} << QList<int>{5, 12, 18, 25};
}

void TestMainWindow::checkProcEnablesComputeAtFiveAnswers()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<bool>, enabledAfterEach);
    QFETCH(QList<int>, finalAnswers);
    Taa &aa = *m_aa;
    for (qsizetype i = 0; i < clicks.size(); ++i) {
        aa.QuestionButtons[clicks[i]]->click();
        // Checked after each click, not just at the end, to catch a button enabled too early.
        QCOMPARE(aa.BuBerechnen->isEnabled(), enabledAfterEach[i]);
    }
    // Indexed by answer number with place 0 unused; the comparison below skips that place to line
    // up with CheckedStates.
    std::vector<bool> chosen(AnswerButtonCount + 1, false);
    for (int a : finalAnswers)
        chosen[a] = true;
    QCOMPARE(CheckedStates(aa), std::vector<bool>(chosen.begin() + 1, chosen.end()));
    // Worked out from the final answers alone, so an answer that was replaced must leave no trace
    // in the order of the texts.
    const std::vector<OrderArray> expected = GoldenTextOrder(finalAnswers);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(aa.State.CategoryOrder[k], expected[k]);
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestMainWindow::pagesBuiltWhenReachedLookBuiltAtOnce_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("title page at start") << int(TitleTab);
    QTest::newRow("questionnaire") << int(QuestionnaireTab);
    QTest::newRow("results") << int(ResultsTab);
}

void TestMainWindow::pagesBuiltWhenReachedLookBuiltAtOnce()
{
    QFETCH(int, tab);
    // m_aa has had its pages built at once, before its first frame; these wait on a shown
    // window until the tab reaches them, as they do at a plain start.
    showActive();
    const std::unique_ptr<Taa> shownFirst = Taa::CreateShown(ContentTables::BuiltIn(), 1);
    QVERIFY(shownFirst);
    QVERIFY(shownFirst->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(shownFirst.get()));
    QCoreApplication::processEvents();
    // If the pages were already built here, the test would compare two windows built the same way.
    QVERIFY(!shownFirst->PagesBuilt());
    // Both windows get exactly the same steps, so any difference comes from when their pages were
    // built.
    for (Taa *aa : {m_aa.get(), shownFirst.get()}) {
        aa->MainTabStrip->Tabs[ResultsTab].Enabled = true;
        aa->MainTabStrip->SelectTab(tab);
    }
    QCOMPARE(shownFirst->geometry(), m_aa->geometry());
    // What is built on a shown window stays hidden unless it is shown itself.
    QVERIFY(shownFirst->MainTabStrip->isVisible());
    // Compared before the pixels, because a mismatch in this list names the control, while two
    // unequal images say little.
    QCOMPARE(VisibleControls(*shownFirst), VisibleControls(*m_aa));
    QCOMPARE(shownFirst->grab().toImage(), m_aa->grab().toImage());
}

void TestMainWindow::hiddenPagesWaitUntilReached_data()
{
    QTest::addColumn<QString>("reach");
    QTest::newRow("the questionnaire tab selected") << "questionnaire";
    QTest::newRow("the results tab selected") << "results";
    QTest::newRow("a key pressed on the window") << "key";
}

void TestMainWindow::hiddenPagesWaitUntilReached()
{
    QFETCH(QString, reach);
    // The window from init() has its pages already, so it is of no use here.
    m_aa.reset();
    const std::unique_ptr<Taa> aa = Taa::CreateShown(ContentTables::BuiltIn(), 1);
    QVERIFY(aa);
    // Neither the first frame nor the settled start builds them; the title tab's own
    // selection doesn't either.
    std::optional<bool> builtAtFirstFrame;
    // Painting comes before any other chance to look, so the state is recorded from within it. The
    // optional stays empty until then, which tells "not painted yet" from "painted, pages not
    // built".
    const FirstPaint firstPaint(aa->MainTabStrip, [&] { builtAtFirstFrame = aa->PagesBuilt(); });
    QVERIFY(QTest::qWaitForWindowExposed(aa.get()));
    QVERIFY(QTest::qWaitFor([&] { return builtAtFirstFrame.has_value(); }));
    QCOMPARE(builtAtFirstFrame, std::optional<bool>(false));
    QCoreApplication::processEvents();
    aa->MainTabStrip->SelectTab(TitleTab);
    // Start, first frame, settled event loop and the title tab are all behind us, and still
    // nothing is built.
    QVERIFY(!aa->PagesBuilt());
    QCOMPARE(aa->QuestionButtonCount(), 0);
    QVERIFY(!aa->Sharing);
    // Nor are the controls of those pages made.
    QVERIFY(!aa->BuBerechnen && !aa->PaDos && !aa->LaSeiteNr && !aa->ImLiebe);
    // The compute key has no questionnaire to compute from.
    QTest::keyClick(aa.get(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!aa->TimerDos->isActive());
    if (reach == QLatin1String("results")) {
        // Without unlocking it first, the selection would be refused and the page not reached.
        aa->MainTabStrip->Tabs[ResultsTab].Enabled = true;
        aa->MainTabStrip->SelectTab(ResultsTab);
        QVERIFY(aa->PagesBuilt());
        QVERIFY(aa->PaTexte->isVisible());
    } else if (reach == QLatin1String("questionnaire")) {
        aa->MainTabStrip->SelectTab(QuestionnaireTab);
        QVERIFY(aa->PagesBuilt());
        QVERIFY(aa->PaPerson->isVisible());
    } else {
        QTest::keyClick(aa.get(), Qt::Key_Right);
        // This row selects no further tab; the pages have to come from keys pressed on the window.
        QVERIFY(aa->PagesBuilt());
    }
    // However the pages were reached, the whole set has to be there, not just the page that was
    // asked for.
    QCOMPARE(aa->QuestionButtonCount(), 42);
    QCOMPARE(aa->PlanetRows.size(), std::size_t(14));
    QCOMPARE(aa->CategoryTextLabels.size(), std::size_t(7));
    QVERIFY(aa->CategoryTextLabels[6]);
    QCOMPARE(aa->State.CategoryOrder[1][24], 24);
    QVERIFY(aa->Sharing);
    // An answer sits in a container that in turn lies on the questionnaire page, hence two steps
    // up.
    QCOMPARE(aa->QuestionButtons[41]->parentWidget()->parentWidget(), aa->PaPerson);
}

void TestMainWindow::brokenTablesEndBeforeAnyWindow_data()
{
    QTest::addColumn<QString>("planets");
    QTest::addColumn<int>("shortPool"); // 1..6: that pool loses its last text; 0: none
    QTest::addColumn<QString>("message");
    const QString &table = PlanetTableText();
    const QString mars = QStringLiteral("Mars    1 10 30");
    // Name and two numbers make three fields, and the message reports that count.
    QTest::newRow("planet with three fields")
        << QString(table).replace(mars, QStringLiteral("Mars    1 10")) << 0
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=Mars WerteAnzahl=3   Code-Suchmarke => #Planeten");
    // A blank entry has no name to report, so the message gives its position, 3, instead.
    QTest::newRow("planet entry of blanks only")
        << QString(table).replace(QStringLiteral("Venus   3 18 31"), QStringLiteral("   ")) << 0
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=3 WerteAnzahl=0   Code-Suchmarke => #Planeten");
    // 214748365 * 10 = 2147483650, which is 3 more than a 32-bit signed number can hold.
    QTest::newRow("planet number whose tenfold overflows")
        << QString(table).replace(mars, QStringLiteral("Mars    1 10 214748365")) << 0
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=Mars Integer overflow   Code-Suchmarke => #Planeten");
    // The planets are left intact; pool 3 loses one text and is reported as 23 among the 24s.
    QTest::newRow("pools of 24, 24, 23, 24, 24, 24")
        << table << 3
        << QStringLiteral("Falsche Texte-Anzahl:\r\n24  24  23  24  24  24     Code-Suchmarke => #TexteAnz");
}

void TestMainWindow::brokenTablesEndBeforeAnyWindow()
{
    QFETCH(QString, planets);
    QFETCH(int, shortPool);
    QFETCH(QString, message);
    m_aa.reset();
    // Starting with no visible window makes the count taken at the message speak for this start
    // alone.
    QVERIFY(VisibleTopLevels().isEmpty());
    ContentTables tables = ContentTables::BuiltIn();
    // Guards the table: had a replacement found nothing to replace, the row would be testing
    // intact content.
    QVERIFY(planets != tables.Planets || shortPool > 0);
    tables.Planets = planets;
    if (shortPool > 0) {
        // Pools are stored from 0 and the column counts from 1, so pool 3 is Pools[2].
        QString &pool = tables.Pools[shortPool - 1];
        // Texts are separated by underscores, so cutting at the last one drops the last text with
        // its separator: "a_b_c" becomes "a_b".
        pool.truncate(pool.lastIndexOf(QLatin1Char('_')));
    }
    const std::unique_ptr<Taa> aa = Taa::CreateShown(tables, 1);
    QVERIFY(!aa);
    QCOMPARE(m_messages.Texts, QStringList{message});
    // Zero rather than -1: the message did come, and no window was showing at that moment.
    QCOMPARE(m_visibleWindowsAtMessage, 0);
    QVERIFY(VisibleTopLevels().isEmpty());
    // Looks at hidden windows as well, so a main window that was made but not shown would be found
    // by its title.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(w->windowTitle() != QStringLiteral("Gruselomat   (Version %1)").arg(QLatin1String(AppVersion)));
}

void TestMainWindow::largestPlanetNumberStillBuilds()
{
    m_aa.reset();
    ContentTables tables = ContentTables::BuiltIn();
    // The largest value that still passes: 214748364 * 10 = 2147483640, 7 below the limit. One
    // more is the overflow row of the test above.
    tables.Planets.replace(QStringLiteral("Mars    1 10 30"), QStringLiteral("Mars    1 10 214748364"));
    const std::unique_ptr<Taa> aa = StartedMainWindow(tables, 1);
    QVERIFY(aa);
    // Mars is the second planet, and its last field is stored tenfold.
    QCOMPARE(aa->State.PlanetTable[2].ReceiveDuration, 2147483640);
    QVERIFY(m_messages.Texts.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"

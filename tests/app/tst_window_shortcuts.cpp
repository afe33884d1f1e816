/*
 * Sends simulated key presses to the real main window and checks which command each one triggers:
 * changing the page tab, quitting or starting the computation. QtTest runs init() and cleanup()
 * around each data row, so each case gets a newly built window. A test brings it into a state
 * through SelectTab() and clicks on the answer buttons, sends keys with press(), then reads the
 * selected tab, the visible page, the timer and the week number. Two tests compare the key lists
 * themselves with literal ones.
 */
#include "app/main_window.h"
#include "app/window_shortcuts.h"
#include "platform/error_guard.h"
#include "shown_main_window.h"
#include "tabstrip/tab_strip.h"
#include "tests/test_helpers.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QAction>
#include <QShortcut>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

class TestWindowShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysOfEachCommand_data();
    void keysOfEachCommand();
    void windowBindsOnlyTheListedKeys();
    void unlistedKeysDoNothing_data();
    void unlistedKeysDoNothing();
    void pageKeys_data();
    void pageKeys();
    void pageKeysWaitForTheRun();
    void quitKey_data();
    void quitKey();
    void computeKey_data();
    void computeKey();
    void questionnaireByKeyboardOnly();

private:
    // Delivered as Qt delivers a key: to the focused control, or to the window without one.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void unlockResults();
    void startRun();

    // Null outside the span from init() to cleanup(). The tests dereference it unchecked, because
    // QtTest skips the body of a test whose init() failed.
    std::unique_ptr<Taa> m_aa;
    // Collects messages from init() to cleanup(). Several tests require Texts to stay empty, so a
    // message raised by a key press makes them fail.
    CaughtMessages m_messages;
};

void TestWindowShortcuts::init()
{
    // Warnings and messages are watched before the window exists, so trouble while it is being
    // built counts too.
    FailOnAnyWarning();
    m_messages.Start();
    m_aa = ShownMainWindow();
    QVERIFY(m_aa);
}

void TestWindowShortcuts::cleanup()
{
    // The window goes while messages are still being caught; stopping first would leave its
    // destruction unwatched.
    m_aa.reset();
    m_messages.Stop();
}

// Looks up the focus anew for each press, since the key before may have moved it. A shortcut of
// the window also works from a focused answer, because QTest::keyClick offers the press to the
// shortcuts before the widget gets it.
void TestWindowShortcuts::press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : m_aa.get();
    QTest::keyClick(receiver, Qt::Key(key), modifiers);
}

// Opens tab 3 by setting its flag directly, which spares the tests a finished run. The strip has
// to be repainted by hand afterwards, as a plain flag does not do it.
void TestWindowShortcuts::unlockResults()
{
    m_aa->MainTabStrip->Tabs[3].Enabled = true;
    m_aa->MainTabStrip->PaintTabs();
}

// Leaves the window in the middle of a run. One answer per question makes the computation
// possible, and both handlers are called directly, so the first timer tick comes at once instead
// of waiting for the event loop.
void TestWindowShortcuts::startRun()
{
    Taa &aa = *m_aa;
    aa.MainTabStrip->SelectTab(2);
    for (int answer : {2, 11, 15, 21, 34})
        aa.QuestionButtons[answer]->click();
    aa.BuBerechnenClick();
    aa.TimerDosTimer();
}

void TestWindowShortcuts::keysOfEachCommand_data()
{
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QList<QKeySequence>>("listed");
    // As the help, the manual page and the README list them; Ctrl+Shift+Tab in both forms.
    QTest::newRow("next page tab") << NextPageKeys()
                                   << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Tab")),
                                                          QKeySequence(QStringLiteral("Ctrl+PgDown"))};
    // With Shift held, Qt reports the Tab key as Key_Backtab, which is why one physical key is
    // listed under two names.
    QTest::newRow("previous page tab") << PreviousPageKeys()
                                       << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Backtab")),
                                                              QKeySequence(QStringLiteral("Ctrl+Shift+Tab")),
                                                              QKeySequence(QStringLiteral("Ctrl+PgUp"))};
    QTest::newRow("quit") << QuitKeys() << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Q"))};
    QTest::newRow("compute") << ComputeKeys() << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Return"))};
}

// Comparing lists includes their order, so a command's keys must come in the listed sequence, not
// merely as the same set.
void TestWindowShortcuts::keysOfEachCommand()
{
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QList<QKeySequence>, listed);
    QCOMPARE(keys, listed);
}

// Gathers keys from the whole object tree below the window and compares them as sorted lists.
// Duplicates are kept, so a key bound twice fails the test just as an extra or a lost one does.
void TestWindowShortcuts::windowBindsOnlyTheListedKeys()
{
    // Every key bound in the window, by a shortcut or by an action (the results menu's).
    QList<QKeySequence> bound;
    for (const QShortcut *shortcut : m_aa->findChildren<QShortcut *>())
        bound << shortcut->keys();
    for (const QAction *action : m_aa->findChildren<QAction *>())
        bound << action->shortcuts();
    const QList<QKeySequence> listed{
        QKeySequence(QStringLiteral("Ctrl+Tab")),
        QKeySequence(QStringLiteral("Ctrl+PgDown")),
        QKeySequence(QStringLiteral("Ctrl+Shift+Backtab")),
        QKeySequence(QStringLiteral("Ctrl+Shift+Tab")),
        QKeySequence(QStringLiteral("Ctrl+PgUp")),
        QKeySequence(QStringLiteral("Ctrl+Q")),
        QKeySequence(QStringLiteral("Ctrl+Return")),
        QKeySequence(QStringLiteral("Menu")),
        QKeySequence(QStringLiteral("Shift+F10")),
        QKeySequence(QStringLiteral("Ctrl+C")),
        QKeySequence(QStringLiteral("Ctrl+S")),
        QKeySequence(QStringLiteral("Ctrl+Shift+S")),
        QKeySequence(QStringLiteral("Ctrl+P")),
    };
    const auto byText = [](const QKeySequence &a, const QKeySequence &b) { return a.toString() < b.toString(); };
    QList<QKeySequence> expected = listed;
    std::sort(bound.begin(), bound.end(), byText);
    std::sort(expected.begin(), expected.end(), byText);
    QCOMPARE(bound, expected);
}

void TestWindowShortcuts::unlistedKeysDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Keys the platform's standard bindings would add to the page tabs, and the keypad's
    // Enter next to the listed Ctrl+Return.
    QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+F6") << int(Qt::Key_F6) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Forward") << int(Qt::Key_Forward) << 0;
    QTest::newRow("Back") << int(Qt::Key_Back) << 0;
    QTest::newRow("Ctrl+Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier);
}

// Sets up a state in which changing the page, computing or quitting would each leave a trace,
// sends one key and checks that the tab, the pages, the timer and the window are as before.
void TestWindowShortcuts::unlistedKeysDoNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Taa &aa = *m_aa;
    // Both neighbours of tab 2 are open and the compute button is ready.
    unlockResults();
    aa.MainTabStrip->SelectTab(2);
    for (int answer : {2, 11, 15, 21, 34})
        aa.QuestionButtons[answer]->click();
    // Without this check a disabled button could be the reason why Ctrl+Enter does nothing, and
    // that row would prove little.
    QVERIFY(aa.BuBerechnen->isEnabled());
    press(key, Qt::KeyboardModifiers::fromInt(modifiers));
    QCOMPARE(aa.MainTabStrip->Selected, 2);
    QVERIFY(aa.PaPerson->isVisible());
    QVERIFY(!aa.PaCopy->isVisible());
    QVERIFY(!aa.PaTexte->isVisible());
    QVERIFY(!aa.TimerDos->isActive());
    QCOMPARE(aa.State.WeekNumber, 0);
    QVERIFY(aa.isVisible());
    QVERIFY(m_messages.Texts.isEmpty());
}

// Crosses four keys with seven starting situations into 28 rows. The key's next flag picks the
// expected tab from the step: Ctrl+PgUp from tab 1 with the results unlocked takes the previous
// column, which is 3.
void TestWindowShortcuts::pageKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<bool>("answerFocused");
    QTest::addColumn<int>("to");
    struct Key
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool next;
    };
    const Key keys[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, true},
        {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier, true},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, false},
    };
    // from, unlocked, answer focused, next, previous
    const struct
    {
        int from;
        bool unlocked;
        bool answerFocused;
        // The open tabs form a ring. While tab 3 is locked, both directions lead from 1 to 2 and
        // from 2 to 1. Once it is open, next from 3 wraps to 1 and previous from 1 wraps to 3.
        int next;
        int previous;
    } steps[] = {
        {1, false, false, 2, 2}, {2, false, false, 1, 1}, {2, false, true, 1, 1}, {1, true, false, 2, 3},
        {2, true, false, 3, 1},  {2, true, true, 3, 1},   {3, true, false, 1, 2},
    };
    for (const Key &k : keys) {
        for (const auto &s : steps) {
            QTest::addRow("%s from tab %d, results %s%s", k.name, s.from, s.unlocked ? "unlocked" : "locked",
                          s.answerFocused ? ", an answer focused" : "")
                << k.key << int(k.modifiers) << s.from << s.unlocked << s.answerFocused
                << (k.next ? s.next : s.previous);
        }
    }
}

void TestWindowShortcuts::pageKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, from);
    QFETCH(bool, unlocked);
    QFETCH(bool, answerFocused);
    QFETCH(int, to);
    Taa &aa = *m_aa;
    // Unlocking has to come before SelectTab(), because a row may start on tab 3.
    if (unlocked)
        unlockResults();
    aa.MainTabStrip->SelectTab(from);
    if (answerFocused) {
        // A focused answer uses plain Page Up and Page Down to move the choice, as
        // questionnaireByKeyboardOnly() shows. These rows check that the Ctrl forms still change
        // the page from there.
        aa.QuestionButtons[10]->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), aa.QuestionButtons[10]);
    }
    press(key, Qt::KeyboardModifiers::fromInt(modifiers));
    QCOMPARE(aa.MainTabStrip->Selected, to);
    QCOMPARE(aa.PaCopy->isVisible(), to == 1);
    QCOMPARE(aa.PaPerson->isVisible(), to == 2);
    QCOMPARE(aa.PaTexte->isVisible(), to == 3);
    QVERIFY(aa.isVisible());
    QVERIFY(m_messages.Texts.isEmpty());
}

// The tab strip is disabled during a run, and the page keys must respect that just as a click on
// the strip would.
void TestWindowShortcuts::pageKeysWaitForTheRun()
{
    Taa &aa = *m_aa;
    startRun();
    QVERIFY(!aa.MainTabStrip->isEnabled());
    // Each key on its own: Ctrl+Tab and then Ctrl+PgUp would come back to the questionnaire.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(aa.MainTabStrip->Selected, 2);
    press(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(aa.MainTabStrip->Selected, 2);
    QVERIFY(aa.PaPerson->isVisible());
    QVERIFY(aa.PaDos->isVisible()); // the run goes on in sight
}

void TestWindowShortcuts::quitKey_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("title page") << "title";
    QTest::newRow("an answer focused") << "answer";
    QTest::newRow("results page") << "results";
    QTest::newRow("console running") << "run";
}

// Ctrl+Q has to end the application with status 0 from all four situations, even during a run,
// when the page keys are blocked. Quitting leaves tab 4 selected. The title row has no branch,
// since the window opens in that state.
void TestWindowShortcuts::quitKey()
{
    QFETCH(QString, where);
    Taa &aa = *m_aa;
    if (where == QLatin1String("answer")) {
        aa.MainTabStrip->SelectTab(2);
        aa.QuestionButtons[1]->setFocus(Qt::TabFocusReason);
    } else if (where == QLatin1String("results")) {
        unlockResults();
        aa.MainTabStrip->SelectTab(3);
    } else if (where == QLatin1String("run")) {
        startRun();
    }
    const int status = ExitStatusAfter(&aa, [this] { press(Qt::Key_Q, Qt::ControlModifier); });
    QCOMPARE(status, 0);
    QCOMPARE(aa.MainTabStrip->Selected, 4);
    QVERIFY(!aa.isVisible());
    QVERIFY(m_messages.Texts.isEmpty());
}

// Only the second row meets all three conditions: five answers, the questionnaire page shown and
// Ctrl held. Each other row breaks exactly one of them.
void TestWindowShortcuts::computeKey_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("starts");
    const int ctrl = int(Qt::ControlModifier);
    const QList<int> five{2, 11, 15, 21, 34};
    QTest::newRow("four answers") << QList<int>{2, 11, 15, 21} << 2 << int(Qt::Key_Return) << ctrl << false;
    QTest::newRow("five answers") << five << 2 << int(Qt::Key_Return) << ctrl << true;
    QTest::newRow("five answers, title page shown") << five << 1 << int(Qt::Key_Return) << ctrl << false;
    QTest::newRow("five answers, Return alone") << five << 2 << int(Qt::Key_Return) << 0 << false;
}

void TestWindowShortcuts::computeKey()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, starts);
    Taa &aa = *m_aa;
    aa.MainTabStrip->SelectTab(2);
    for (int answer : answers)
        aa.QuestionButtons[answer]->click();
    aa.MainTabStrip->SelectTab(page);
    press(key, Qt::KeyboardModifiers::fromInt(modifiers));
    QCOMPARE(aa.TimerDos->isActive(), starts);
    QCOMPARE(aa.State.WeekNumber, starts ? 1 : 0);
    // Until a run writes the week into it, the label shows its own name as text.
    QCOMPARE(aa.LaSeiteNr->text(), starts ? QStringLiteral("1. Woche") : QStringLiteral("LaSeiteNr"));
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestWindowShortcuts::questionnaireByKeyboardOnly()
{
    Taa &aa = *m_aa;
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(aa.MainTabStrip->Selected, 2);
    // Per question: Tab onto it, then the keys that choose an answer other than the first.
    const std::vector<std::pair<std::vector<int>, int>> questions = {
        {{Qt::Key_PageDown}, 2},
        {{Qt::Key_End}, 13},
        {{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}, 16},
        {{Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown}, 21},
        {{Qt::Key_End}, 42},
    };
    // The third entry goes three answers down and one up, so it ends two below the first answer,
    // on 16. The fourth jumps to the end, back to the start and one down, to 21. Each question
    // starts from the focus the one before left behind.
    for (std::size_t q = 0; q < questions.size(); ++q) {
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), aa.QuestionButtons[FirstAnswers[q]]);
        for (int key : questions[q].first)
            press(key);
        const int chosen = questions[q].second;
        QVERIFY(aa.QuestionButtons[chosen]->isChecked());
        QCOMPARE(QApplication::focusWidget(), aa.QuestionButtons[chosen]);
        // Questions count from 0 here, so the button becomes enabled with the fifth answer and not
        // before.
        QCOMPARE(aa.BuBerechnen->isEnabled(), q == 4);
    }
    // Each choice ran the answer handler: the order belongs to the chosen answers.
    const std::vector<OrderArray> expected = GoldenTextOrder({2, 13, 16, 21, 42});
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(aa.State.CategoryOrder[std::size_t(k)], expected[std::size_t(k)]);

    // Tab visits the chosen answer of each question, round and round; never the compute button.
    QList<QWidget *> visited;
    // The focus still rests on answer 42 of the last question, so the first Tab wraps round to
    // answer 2.
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited,
             (QList<QWidget *>{aa.QuestionButtons[2], aa.QuestionButtons[13], aa.QuestionButtons[16],
                               aa.QuestionButtons[21], aa.QuestionButtons[42]}));

    // The key goes to the focused answer 42, and the run starts although the compute button never
    // had the focus.
    press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(aa.TimerDos->isActive());
    QCOMPARE(aa.State.WeekNumber, 1);
    QVERIFY(m_messages.Texts.isEmpty());
}

QTEST_MAIN(TestWindowShortcuts)
#include "tst_window_shortcuts.moc"

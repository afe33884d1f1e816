/*
 * Pages a real main window's results through the weeks 1 to 24 and checks the page after each
 * step. A test answers the questionnaire by clicks, starts the computation and then moves by week
 * button or arrow key. checkWeek is the common judge: it holds the week number, heading, six texts
 * and four week buttons against an order table, which is either the golden order for the answers
 * given or the identity order. The window is built anew for each data row, so no answers or week
 * number carry over.
 */
#include "app/main_window.h"
#include "content/content_tables.h"
#include "engine/text_order.h"
#include "platform/error_guard.h"
#include "tabstrip/tab_strip.h"
#include "tests/app/shown_main_window.h"
#include "tests/test_helpers.h"
#include "widgets/glyph_button.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Categories and weeks both count from 1, hence seven rows and 25 entries. Row 0 stays empty, so
// order[0][w] must not be read; entry 0 of the other rows is just a 0 that keeps the index equal
// to the week.
std::vector<OrderArray> IdentityOrder()
{
    std::vector<OrderArray> order(7);
    for (int k = 1; k <= 6; ++k) {
        order[k].assign(25, 0);
        for (int w = 1; w <= 24; ++w)
            order[k][w] = w;
    }
    return order;
}

QStringList Shown(const Taa &aa)
{
    QStringList texts;
    for (int k = 1; k <= 6; ++k)
        texts << aa.CategoryTextLabels[k]->text();
    return texts;
}

// The six texts week w shows for an order; the labels break lines at LF.
QStringList Expected(const Taa &aa, const std::vector<OrderArray> &order, int w)
{
    // The order table picks the text: if order[2][5] is 17, category 2 shows its text 17 in week
    // 5. The replacement works on a temporary QString, so the window's own table keeps its CR LF
    // pairs.
    QStringList texts;
    for (int k = 1; k <= 6; ++k)
        texts << QString(aa.State.CategoryTexts[k][order[k][w]]).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texts;
}

// ButtonL and ButtonR are the two pairs of week buttons, KeyA is Right and Left, KeyB is Up and
// Down. The direction is not part of the value; step takes it separately.
enum class Means { ButtonL, ButtonR, KeyA, KeyB };

} // namespace

// Lets the data tables carry Means in a QVariant column. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Means)

// A shown window built from the built-in tables; paging is driven by clicks on the week
// buttons and by keys sent to the window while no control holds the focus.
class TestResultsPaging : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void computeShowsWeekOne();
    void pagingThroughAllWeeks_data();
    void pagingThroughAllWeeks();
    void arrowKeys_data();
    void arrowKeys();
    void arrowKeysDoNothingWhileAMouseButtonIsHeld_data();
    void arrowKeysDoNothingWhileAMouseButtonIsHeld();
    void secondComputationStartsAgainAtWeekOne();
    void identityOrderShowsTextWInWeekW();
    void weekLabelIsNotCutByThePageTop_data();
    void weekLabelIsNotCutByThePageTop();

private:
    template<typename Answers>
    void answer(const Answers &answers);
    void computeAndFinish();
    void checkWeek(const std::vector<OrderArray> &order, int w);
    void step(Means means, bool forward);

    std::unique_ptr<Taa> m_aa;
    CaughtMessages m_messages;
};

void TestResultsPaging::init()
{
    FailOnAnyWarning();
    // Recording starts before the window is built, so that a window that could not be made is
    // reported together with the messages caught on the way.
    m_messages.Start();
    m_aa = ShownMainWindow();
    QVERIFY2(m_aa, qPrintable(m_messages.Joined()));
}

void TestResultsPaging::cleanup()
{
    // The window goes first while messages are still recorded, so one raised during its
    // destruction also fails the test.
    m_aa.reset();
    m_messages.Stop();
    QVERIFY(m_messages.Texts.isEmpty());
}

// Takes any container of answer numbers. The numbers run on across the questions and index the
// buttons directly, so a list with a single number changes one question and leaves the others as
// they were.
template<typename Answers>
void TestResultsPaging::answer(const Answers &answers)
{
    m_aa->MainTabStrip->SelectTab(2);
    for (int a : answers)
        QTest::mouseClick(m_aa->QuestionButtons[a], Qt::LeftButton);
}

// A click on the compute button, the console run to its end, then the results tab.
void TestResultsPaging::computeAndFinish()
{
    Taa &aa = *m_aa;
    ComputeAndOpenResults(aa);
    // A failed check inside a helper leaves just that helper, so the failure has to be asked for
    // here before going on.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(aa.NoControlHasFocus());
}

// The buttons show the ends of the range: in week 1 both minus buttons are off, in week 24 both
// plus buttons, and in between all four are on. A failure returns from this function alone, which
// is why the loops that call it also test currentTestFailed.
void TestResultsPaging::checkWeek(const std::vector<OrderArray> &order, int w)
{
    const Taa &aa = *m_aa;
    QCOMPARE(aa.State.WeekNumber, w);
    QCOMPARE(aa.LaSeiteNr->text(), QString::number(w) + QStringLiteral(". Woche"));
    QCOMPARE(Shown(aa), Expected(aa, order, w));
    QCOMPARE(aa.BuMinusL->isEnabled(), w > 1);
    QCOMPARE(aa.BuMinusR->isEnabled(), w > 1);
    QCOMPARE(aa.BuPlusL->isEnabled(), w < 24);
    QCOMPARE(aa.BuPlusR->isEnabled(), w < 24);
}

// Makes one attempt to move and judges nothing itself. That lets callers also use it at week 1 and
// week 24, where the week must stay.
void TestResultsPaging::step(Means means, bool forward)
{
    Taa &aa = *m_aa;
    switch (means) {
    case Means::ButtonL:
        QTest::mouseClick(forward ? aa.BuPlusL : aa.BuMinusL, Qt::LeftButton);
        break;
    case Means::ButtonR:
        QTest::mouseClick(forward ? aa.BuPlusR : aa.BuMinusR, Qt::LeftButton);
        break;
    case Means::KeyA:
        QTest::keyClick(&aa, forward ? Qt::Key_Right : Qt::Key_Left);
        break;
    case Means::KeyB:
        QTest::keyClick(&aa, forward ? Qt::Key_Up : Qt::Key_Down);
        break;
    }
}

void TestResultsPaging::computeShowsWeekOne()
{
    Taa &aa = *m_aa;
    answer(FirstAnswers);
    QTest::mouseClick(aa.BuBerechnen, Qt::LeftButton);
    // The console is still running and the page still hidden here, yet the labels must already
    // hold week 1.
    QVERIFY(aa.TimerDos->isActive());
    QVERIFY(aa.PaTexte->isHidden());
    checkWeek(GoldenTextOrder(FirstAnswers), 1);
    // Guards the check above: if both orders gave the same texts for week 1, it could not tell a
    // computed order from the plain table order.
    QVERIFY(Expected(aa, GoldenTextOrder(FirstAnswers), 1) != Expected(aa, IdentityOrder(), 1));
}

void TestResultsPaging::pagingThroughAllWeeks_data()
{
    QTest::addColumn<Means>("forward");
    QTest::addColumn<Means>("back");
    QTest::newRow("left buttons") << Means::ButtonL << Means::ButtonL;
    QTest::newRow("right buttons") << Means::ButtonR << Means::ButtonR;
    QTest::newRow("Right and Left keys") << Means::KeyA << Means::KeyA;
    QTest::newRow("Up and Down keys") << Means::KeyB << Means::KeyB;
    // The mixed rows show that buttons and keys move one common week number.
    QTest::newRow("left forward, right back") << Means::ButtonL << Means::ButtonR;
    QTest::newRow("Right key forward, Down key back") << Means::KeyA << Means::KeyB;
}

void TestResultsPaging::pagingThroughAllWeeks()
{
    QFETCH(Means, forward);
    QFETCH(Means, back);
    answer(LastAnswers);
    computeAndFinish();
    const std::vector<OrderArray> order = GoldenTextOrder(LastAnswers);
    checkWeek(order, 1);
    // A step back from week 1 must change nothing. The 23 steps forward then end at week 24, where
    // one more is tried in the same way.
    step(back, false);
    checkWeek(order, 1);
    for (int w = 2; w <= 24 && !QTest::currentTestFailed(); ++w) {
        step(forward, true);
        checkWeek(order, w);
    }
    step(forward, true);
    checkWeek(order, 24);
    for (int w = 23; w >= 1 && !QTest::currentTestFailed(); --w) {
        step(back, false);
        checkWeek(order, w);
    }
}

void TestResultsPaging::arrowKeys_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("change");
    const std::pair<const char *, int> keys[] = {
        {"Left", Qt::Key_Left}, {"Down", Qt::Key_Down}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}};
    const int all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    const std::pair<const char *, int> held[] = {
        {"Shift", Qt::ShiftModifier}, {"Ctrl", Qt::ControlModifier}, {"Alt", Qt::AltModifier}, {"Ctrl+Alt+Shift", all}};
    // Seven rows for a key: one plain, two on other pages and four with modifiers. With four keys
    // that makes 28, and the two keys below bring it to 30. The expected change is nonzero just
    // for a plain arrow on the results page.
    for (const auto &[name, key] : keys) {
        const int change = key == Qt::Key_Left || key == Qt::Key_Down ? -1 : 1;
        QTest::addRow("%s on the results page", name) << 3 << key << 0 << change;
        QTest::addRow("%s on the title page", name) << 1 << key << 0 << 0;
        QTest::addRow("%s on the questionnaire", name) << 2 << key << 0 << 0;
        for (const auto &[modifier, mask] : held)
            QTest::addRow("%s+%s on the results page", modifier, name) << 3 << key << mask << 0;
    }
    QTest::newRow("Page Down on the results page") << 3 << int(Qt::Key_PageDown) << 0 << 0;
    QTest::newRow("Space on the results page") << 3 << int(Qt::Key_Space) << 0 << 0;
}

void TestResultsPaging::arrowKeys()
{
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, change);
    Taa &aa = *m_aa;
    answer(FirstAnswers);
    computeAndFinish();
    for (int w = 2; w <= 5; ++w)
        QTest::mouseClick(aa.BuPlusR, Qt::LeftButton);
    aa.MainTabStrip->SelectTab(page);
    QVERIFY(aa.NoControlHasFocus());
    const std::vector<OrderArray> order = GoldenTextOrder(FirstAnswers);
    // Four clicks lead from week 1 to week 5, well inside the range, so a key that wrongly moved
    // either way would be noticed. The labels can be compared even when another page is selected.
    checkWeek(order, 5);

    QTest::keyClick(&aa, Qt::Key(key), Qt::KeyboardModifiers::fromInt(modifiers));
    checkWeek(order, 5 + change);
}

void TestResultsPaging::arrowKeysDoNothingWhileAMouseButtonIsHeld_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("button");
    QTest::newRow("Right, left button held") << int(Qt::Key_Right) << int(Qt::LeftButton);
    QTest::newRow("Left, left button held") << int(Qt::Key_Left) << int(Qt::LeftButton);
    QTest::newRow("Up, middle button held") << int(Qt::Key_Up) << int(Qt::MiddleButton);
}

void TestResultsPaging::arrowKeysDoNothingWhileAMouseButtonIsHeld()
{
    QFETCH(int, key);
    QFETCH(int, button);
    Taa &aa = *m_aa;
    answer(FirstAnswers);
    computeAndFinish();
    for (int w = 2; w <= 5; ++w)
        QTest::mouseClick(aa.BuPlusR, Qt::LeftButton);
    aa.MainTabStrip->SelectTab(3);
    const std::vector<OrderArray> order = GoldenTextOrder(FirstAnswers);
    // Held on the week label, which does nothing with a click.
    const QPoint onLabel = aa.LaSeiteNr->rect().center();
    QTest::mousePress(aa.LaSeiteNr, Qt::MouseButton(button), {}, onLabel);
    // Makes sure the application really counts the button as held; otherwise the unchanged week
    // below would prove nothing.
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(button));
    QTest::keyClick(&aa, Qt::Key(key));
    checkWeek(order, 5);
    QTest::mouseRelease(aa.LaSeiteNr, Qt::MouseButton(button), {}, onLabel);
    // The same key works after the release, so it was the held button that stopped it before. From
    // week 5, Left leads to 4, Right and Up to 6.
    QTest::keyClick(&aa, Qt::Key(key));
    checkWeek(order, key == Qt::Key_Left ? 4 : 6);
}

void TestResultsPaging::secondComputationStartsAgainAtWeekOne()
{
    Taa &aa = *m_aa;
    answer(FirstAnswers);
    computeAndFinish();
    for (int w = 2; w <= 10; ++w)
        QTest::keyClick(&aa, Qt::Key_Right);
    checkWeek(GoldenTextOrder(FirstAnswers), 10);

    // Clicking 42 replaces the answer to the fifth question alone. The other four answers are
    // still those of the first round, so the whole set is needed to look up the expected order.
    const QList<int> changed = {1, 10, 14, 20, 42};
    answer(QList<int>{42});
    QTest::mouseClick(aa.BuBerechnen, Qt::LeftButton);
    checkWeek(GoldenTextOrder(changed), 1);
    QVERIFY(GoldenTextOrder(changed) != GoldenTextOrder(FirstAnswers));
}

void TestResultsPaging::identityOrderShowsTextWInWeekW()
{
    Taa &aa = *m_aa;
    // The state the hidden window leaves: results unlocked, identity order, no computation.
    SetIdentityOrder(24, aa.State.CategoryOrder);
    aa.MainTabStrip->Tabs[3].Enabled = true;
    aa.MainTabStrip->SelectTab(3);
    QCOMPARE(aa.State.WeekNumber, 0);
    // Week 0 means that no week has been shown yet. Left must not go below it, and the first Right
    // in the loop leads to week 1.
    QTest::keyClick(&aa, Qt::Key_Left);
    QCOMPARE(aa.State.WeekNumber, 0);
    int breaks = 0;
    for (int w = 1; w <= 24 && !QTest::currentTestFailed(); ++w) {
        QTest::keyClick(&aa, Qt::Key_Right);
        checkWeek(IdentityOrder(), w);
        for (const QString &text : Shown(aa)) {
            QVERIFY(!text.contains(u'\r'));
            breaks += int(text.count(u'\n'));
        }
    }
    // At least one line break must have been met, or the search for stray CR characters would have
    // had nothing to find.
    QVERIFY(breaks > 0);
}

void TestResultsPaging::weekLabelIsNotCutByThePageTop_data()
{
    QTest::addColumn<int>("week");
    QTest::newRow("1. Woche") << 1;
    QTest::newRow("24. Woche") << 24;
}

void TestResultsPaging::weekLabelIsNotCutByThePageTop()
{
    QFETCH(int, week);
    Taa &aa = *m_aa;
    answer(FirstAnswers);
    computeAndFinish();
    for (int w = 2; w <= week; ++w)
        QTest::keyClick(&aa, Qt::Key_Right);
    QCOMPARE(aa.LaSeiteNr->text(), QString::number(week) + QStringLiteral(". Woche"));

    // The rows of the label above the page's top edge are cut off.
    const int above = -aa.LaSeiteNr->y();
    QVERIFY(above > 0);
    // The grab draws the whole label, including the rows that the page cuts off, so the position
    // of the writing can be compared with the cut.
    const QImage label = aa.LaSeiteNr->grab().toImage();
    int firstInk = -1;
    int lastInk = -1;
    for (int y = 0; y < label.height(); ++y) {
        for (int x = 0; x < label.width(); ++x) {
            // A pixel darker than mid grey counts as ink. With no ink at all firstInk stays -1 and
            // fails the check below, because above is greater than 0. For a label at y = -4 the
            // ink may start at row 4, not at row 3.
            if (qGray(label.pixel(x, y)) < 128) {
                firstInk = firstInk < 0 ? y : firstInk;
                lastInk = y;
            }
        }
    }
    QVERIFY2(firstInk >= above, qPrintable(QString::number(firstInk)));
    // The last row has to be blank, which shows that the writing ends inside the label.
    QVERIFY(lastInk < label.height() - 1);
}

QTEST_MAIN(TestResultsPaging)
#include "tst_results_paging.moc"

/*
 * Drives the real main window into the states a user meets and reads it back through Qt's
 * accessibility interfaces, comparing roles, names, descriptions, state flags and positions with
 * fixed tables. Each test starts on a window built by init and destroyed by cleanup, so no test
 * sees the answers or tab choice of another. The tests reach a state by calling the window's own
 * handlers: select page 2, answer the questions, start the run, then call the console tick by hand
 * instead of waiting for the timer. Two tests at the end look at events rather than the finished
 * tree: whether the closing line is announced, and when it is shown.
 */
#include "app/main_window.h"
#include "hidden/hidden_window.h"
#include "platform/accessible_events.h"
#include "platform/error_guard.h"
#include "shown_main_window.h"
#include "tabstrip/tab_strip.h"
#include "tests/test_helpers.h"
#include "project_identity.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// In strip order and counted from 0, so the name of tab number i is at i - 1.
const QStringList TabNames{QStringLiteral("Hersteller-Information"), QStringLiteral("Seite 2"),
                           QStringLiteral("dein Gruselomat für die nächsten Wochen"),
                           QStringLiteral("[X] Programm-Ende")};

// Every control a user acts on or looks at, found below `iface`, that has no name. Labels
// name themselves by their text; an empty one (a frame behind a text) says nothing.
void CollectUnnamed(QAccessibleInterface *iface, QStringList &unnamed)
{
    // Roles left out here are never reported, even without a name. A role that must have one has
    // to be added to this list, or the walk passes over it.
    static const QList<QAccessible::Role> needNames{QAccessible::PushButton,  QAccessible::RadioButton,
                                                    QAccessible::PageTab,     QAccessible::Graphic,
                                                    QAccessible::PageTabList, QAccessible::Notification};
    // Trimming makes a name of blanks count as no name. An invisible control is not reported, but
    // its children are still visited below.
    if (needNames.contains(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty()
        && !iface->state().invisible) {
        // The class name goes into the report because a control without a name can hardly be told
        // apart by its role number alone. An interface need not have a QObject behind it, hence
        // the check.
        QObject *object = iface->object();
        unnamed << QStringLiteral("%1 %2").arg(int(iface->role())).arg(object ? object->metaObject()->className() : "");
    }
    for (int i = 0; i < iface->childCount(); ++i)
        CollectUnnamed(iface->child(i), unnamed);
}
// The control of the main window that a row of a table names; the hidden window is built
// over `aa` when asked for, and destroyed with `hidden`.
QWidget *ControlNamed(Taa &aa, const QString &name, std::unique_ptr<Tgg> &hidden)
{
    // Pairs each name used in the table with its widget, so that the rows can hold plain text:
    // they are filled before init has built the window the pointers come from.
    const std::pair<const char *, QWidget *> controls[] = {
        {"aa", &aa},
        {"ImSterne", aa.ImSterne},
        {"ImGesundheit", aa.ImGesundheit},
        {"ImGeld", aa.ImGeld},
        {"ImBeruf", aa.ImBeruf},
        {"ImLiebe", aa.ImLiebe},
        {"ImFick", aa.ImFick},
        {"ImMinuten", aa.ImMinuten},
        {"ImDosPfeil1", aa.ImDosPfeil1},
        {"ImDosPfeil2", aa.ImDosPfeil2},
    };
    for (const auto &[controlName, widget] : controls) {
        if (name == QLatin1String(controlName))
            return widget;
    }
    // The hidden window is the one control not owned by the main window. It is built only for its
    // own row, and the caller's pointer keeps it alive after the return.
    if (name == QLatin1String("gg")) {
        hidden = std::make_unique<Tgg>(aa, aa.HiddenWindowActions());
        return hidden.get();
    }
    // An unknown name, such as a typing error in a row, gives null, which the calling test checks
    // before it uses the widget.
    return nullptr;
}
}

// What a screen reader finds in the main window, in the states a user meets.
class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row, not just around every test function,
    // so the five rows of treeInEachState get five windows.
    void init();
    void cleanup();

    void treeInEachState_data();
    void treeInEachState();
    void titlePageIsReadBeforeTheOtherPagesAreBuilt();
    void windowsAndPicturesInTheirRoles_data();
    void windowsAndPicturesInTheirRoles();
    void tabLiesAtItsOffsetInsideTheWindow();
    void questionGroupsHoldTheirAnswers_data();
    void questionGroupsHoldTheirAnswers();
    void tabActionsOfTheMainStrip();
    void actionOfTheExitTabEndsTheProgram();
    void closingLineIsAnnounced();
    void closingLineFollowsTheRenewedAnswers();

private:
    void runToTheEnd();
    // Takes the tab number as the window counts it, from 1.
    QAccessibleInterface *tab(int number) const;

    std::unique_ptr<Taa> m_aa;
    CaughtMessages m_messages;
};

// Warnings are made fatal and the catching of messages begins before the window is built, so that
// its construction is covered too.
void TestAccessibleNames::init()
{
    FailOnAnyWarning();
    m_messages.Start();
    m_aa = ShownMainWindow();
    QVERIFY(m_aa);
}

// The sink goes first: closingLineIsAnnounced installs one that writes to a list local to that
// test, which is gone by now, and destroying the window could still raise events. Removing it here
// also covers a test that returned early on a failed check.
void TestAccessibleNames::cleanup()
{
    SetAccessibleEventSink(nullptr);
    m_aa.reset();
    m_messages.Stop();
}

// Interfaces count children from 0 and tabs are numbered from 1, so tab(3) asks the strip for
// child 2.
QAccessibleInterface *TestAccessibleNames::tab(int number) const
{
    return QAccessible::queryAccessibleInterface(m_aa->MainTabStrip)->child(number - 1);
}

// Calls the timer's handler directly, so a run takes no real waiting time. The limit of 5000 ticks
// turns a run that never stops into a failed check instead of a hanging test.
void TestAccessibleNames::runToTheEnd()
{
    for (int tick = 0; tick < 5000 && m_aa->TimerDos->isActive(); ++tick)
        m_aa->TimerDosTimer();
    QVERIFY(!m_aa->TimerDos->isActive());
}

// Each row gives one flag string per tab, first to last. In "sf", "", "d", "" the first tab is
// selected and has the focus, the third is unavailable, and the second and fourth carry no flag.
void TestAccessibleNames::treeInEachState_data()
{
    QTest::addColumn<QString>("state");
    // Per tab: s selected, d unavailable, c checked (tick), f standing for the focus.
    QTest::addColumn<QStringList>("tabStates");
    QTest::addColumn<QString>("thirdTabDescription");
    QTest::addColumn<QString>("weekLabel");
    QTest::newRow("start") << "start" << QStringList{"sf", "", "d", ""} << "gesperrt"
                           << "LaSeiteNr";
    QTest::newRow("after five answers") << "answered" << QStringList{"", "sf", "d", ""} << "gesperrt"
                                        << "LaSeiteNr";
    // While the run lasts all four tabs are unavailable, yet the second stays selected and keeps
    // the focus, hence "sdf". The first console tick is enough for the week label to leave its
    // starting text.
    QTest::newRow("during the run") << "running" << QStringList{"d", "sdf", "d", "d"} << "gesperrt"
                                    << "1. Woche";
    // Only a finished run gives the third tab its tick and changes its description from "gesperrt"
    // to "erledigt". The selection stays on the second tab.
    QTest::newRow("after the run") << "done" << QStringList{"", "sf", "c", ""} << "erledigt"
                                   << "1. Woche";
    // The hidden window's button opens the third tab without a run: the tab becomes selected and
    // available, but gets no tick, and its description and the week label stay as at the start.
    QTest::newRow("after the hidden window's button") << "hidden" << QStringList{"", "", "sf", ""} << "gesperrt"
                                                      << "LaSeiteNr";
}

// The states build on one another: "running" is "answered" plus a started run and one tick, and
// "done" is "running" carried to its end. "start" and "hidden" skip the questionnaire altogether.
void TestAccessibleNames::treeInEachState()
{
    QFETCH(QString, state);
    QFETCH(QStringList, tabStates);
    QFETCH(QString, thirdTabDescription);
    QFETCH(QString, weekLabel);
    Taa &aa = *m_aa;
    if (state != QLatin1String("start") && state != QLatin1String("hidden")) {
        aa.MainTabStrip->SelectTab(2);
        // One answer for each of the five questions, in each case the second: the questions begin
        // at buttons 1, 10, 14, 20 and 33, so 2, 11, 15, 21 and 34 follow them.
        for (int answer : {2, 11, 15, 21, 34})
            aa.QuestionButtons[answer]->click();
    }
    if (state == QLatin1String("running") || state == QLatin1String("done")) {
        aa.BuBerechnenClick();
        aa.TimerDosTimer();
    }
    if (state == QLatin1String("done"))
        runToTheEnd();
    if (state == QLatin1String("hidden")) {
        // Lives only inside this block, so the hidden window is already destroyed when the tree is
        // read below.
        Tgg gg(aa, aa.HiddenWindowActions());
        gg.Button1Click();
    }

    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(aa.MainTabStrip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Seiten"));
    QCOMPARE(strip->childCount(), 4);
    // Interfaces report rectangles in screen coordinates, while the table below is relative to the
    // window. Shifting it by this origin makes the check independent of where the window was
    // placed.
    const QPoint origin = aa.mapToGlobal(QPoint(0, 0));
    // The tabs join without gap or overlap, each starting where the one before ends: 0 + 197 =
    // 197, 197 + 93 = 290, 290 + 321 = 611, and the last ends at 611 + 179 = 790.
    const QRect locations[] = {{0, 0, 197, 50}, {197, 0, 93, 50}, {290, 0, 321, 50}, {611, 0, 179, 50}};
    for (int i = 1; i <= 4; ++i) {
        QAccessibleInterface *t = tab(i);
        QCOMPARE(t->role(), QAccessible::PageTab);
        QCOMPARE(t->text(QAccessible::Name), TabNames[i - 1]);
        QCOMPARE(StateFlags(t->state()), tabStates[i - 1]);
        QCOMPARE(t->text(QAccessible::Description), i == 3 ? thirdTabDescription : QString());
        QCOMPARE(t->rect(), locations[i - 1].translated(origin));
    }

    // Compared in every state, including those in which a control's page is not showing, so these
    // names must not depend on the page being open. The week label alone has a name that varies by
    // row. A question's panel is reached as the parent of its first answer.
    const std::pair<QWidget *, QString> named[] = {
        {aa.BuMinusL, QStringLiteral("Vorherige Woche")},
        {aa.BuMinusR, QStringLiteral("Vorherige Woche")},
        {aa.BuPlusL, QStringLiteral("Nächste Woche")},
        {aa.BuPlusR, QStringLiteral("Nächste Woche")},
        {aa.ImGesundheit, QStringLiteral("Gesundheit")},
        {aa.ImGeld, QStringLiteral("Geld")},
        {aa.ImBeruf, QStringLiteral("Beruf")},
        {aa.ImLiebe, QStringLiteral("Liebe")},
        {aa.ImFick, QStringLiteral("Ficki-Ficki")},
        {aa.ImMinuten, QStringLiteral("das passiert außerdem")},
        {aa.ImSterne, QStringLiteral("Titelseite")},
        {aa.QuestionButtons[FirstAnswers[0]]->parentWidget(), QStringLiteral("Was ist der Ort von deiner Gebuhrt?")},
        {aa.QuestionButtons[FirstAnswers[1]]->parentWidget(),
         QStringLiteral("Was ist die Uhrzeit von deiner Gebuhrt? (Wenn nicht bekannt: Was ist die Uhrzeit von "
                        "deiner Zeugung? Wenn ebenfalls nicht bekannt: Bitte über die Uhrzeit von deiner Zeugung "
                        "Vermuhtung machen.)")},
        {aa.QuestionButtons[FirstAnswers[2]]->parentWidget(), QStringLiteral("Was ist dein Geschlechts-Trieb?")},
        {aa.QuestionButtons[FirstAnswers[3]]->parentWidget(), QStringLiteral("Was ist dein Stärnzeichen?")},
        {aa.QuestionButtons[FirstAnswers[4]]->parentWidget(), QStringLiteral("Was ist deine Stimmung jetzt?")},
        {aa.LaSeiteNr, weekLabel},
        {aa.LaDosOutro, QStringLiteral("Fertig. Du kannst dir nun auf der nächsten Seite dein Gruselomat ansehen.")},
    };
    for (const auto &[widget, name] : named)
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    QCOMPARE(QAccessible::queryAccessibleInterface(aa.ImSterne)->text(QAccessible::Description),
             QStringLiteral("Dein Gruselomat für die\nnächsten Wochen.\nAlles stimmt! Garantiert!\n"
                            "Die Stärne lügen nicht!\n"
                            "Copyright © 2026 Kometenschweif & Söhne GmbH sowie die\n"
                            "Vereinigten Sternschnuppenwerke Hinterkleckersdorf e.V.\n"
                            "Layout: Hildegard Mondkalb und Bruno Sternguckerl\n"
                            "Übersetzung aus dem Marsischen: Dr. Ottokar Nebelfleck"));
    // The walk below asks for a name on this role as well, so the closing line is covered by both
    // checks.
    QCOMPARE(QAccessible::queryAccessibleInterface(aa.LaDosOutro)->role(), QAccessible::Notification);

    QStringList unnamed;
    // Finds controls that the table above does not list. Since invisible ones are skipped, each
    // state tests the controls of the page it shows.
    CollectUnnamed(QAccessible::queryAccessibleInterface(&aa), unnamed);
    QCOMPARE(unnamed, QStringList());
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestAccessibleNames::titlePageIsReadBeforeTheOtherPagesAreBuilt()
{
    // The start shows the title page alone; the other pages wait for their first use, and
    // what the start shows is named as fully as once they are built.
    const std::unique_ptr<Taa> fresh = Taa::CreateShown(ContentTables::BuiltIn(), 1);
    // A second window beside the one from init: the fresh one stands for the state before the
    // pages are built, m_aa for the state after.
    QVERIFY(fresh);
    QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
    // Lets the events left over from showing run first, so that the next check would notice pages
    // built by one of them.
    QCoreApplication::processEvents();
    QVERIFY(!fresh->PagesBuilt());
    for (Taa *aa : {fresh.get(), m_aa.get()}) {
        QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(aa->MainTabStrip);
        QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Seiten"));
        // Child 2 is the third tab. The helper tab() cannot be used here, because it reads from
        // m_aa only.
        QCOMPARE(strip->child(2)->text(QAccessible::Description), QStringLiteral("gesperrt"));
        QCOMPARE(aa->ImSterne->focusPolicy(), Qt::TabFocus);
    }
    QAccessibleInterface *title = QAccessible::queryAccessibleInterface(fresh->ImSterne);
    QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Titelseite"));
    // Compared with the other window instead of a copy of the text, whose wording treeInEachState
    // already checks.
    QCOMPARE(title->text(QAccessible::Description),
             QAccessible::queryAccessibleInterface(m_aa->ImSterne)->text(QAccessible::Description));
    QStringList unnamed;
    CollectUnnamed(QAccessible::queryAccessibleInterface(fresh.get()), unnamed);
    QCOMPARE(unnamed, QStringList());
}

void TestAccessibleNames::windowsAndPicturesInTheirRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // The arrows are named after the tab they point to, so their expected names are put together
    // from its caption.
    const QString resultsTab = QStringLiteral("dein Gruselomat für die nächsten Wochen");
    // The version is filled in from the program's own constant, so a new version number needs no
    // change to this row.
    QTest::newRow("main window") << "aa" << QAccessible::Window
                                 << QStringLiteral("Gruselomat   (Version %1)").arg(QLatin1String(AppVersion));
    QTest::newRow("hidden window") << "gg" << QAccessible::Dialog << "Fenster schließen --->";
    QTest::newRow("title picture") << "ImSterne" << QAccessible::Graphic << "Titelseite";
    QTest::newRow("health picture") << "ImGesundheit" << QAccessible::Graphic << "Gesundheit";
    QTest::newRow("money picture") << "ImGeld" << QAccessible::Graphic << "Geld";
    QTest::newRow("job picture") << "ImBeruf" << QAccessible::Graphic << "Beruf";
    QTest::newRow("love picture") << "ImLiebe" << QAccessible::Graphic << "Liebe";
    QTest::newRow("sex picture") << "ImFick" << QAccessible::Graphic << "Ficki-Ficki";
    QTest::newRow("besides picture") << "ImMinuten" << QAccessible::Graphic << "das passiert außerdem";
    QTest::newRow("arrow on the questionnaire")
        << "ImDosPfeil1" << QAccessible::Graphic << QStringLiteral("Pfeil zum Reiter „%1“").arg(resultsTab);
    QTest::newRow("arrow on the console")
        << "ImDosPfeil2" << QAccessible::Graphic << QStringLiteral("Pfeil zum Reiter „%1“").arg(resultsTab);
}

void TestAccessibleNames::windowsAndPicturesInTheirRoles()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    // Declared in the test so that a hidden window outlives the checks on its interface. It is
    // destroyed on return, before cleanup destroys the main window it was built over.
    std::unique_ptr<Tgg> hidden;
    QWidget *widget = ControlNamed(*m_aa, control, hidden);
    QVERIFY(widget);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A picture must be a leaf of the tree, or a reader would step into parts that mean nothing to
    // the user.
    if (role == QAccessible::Graphic)
        QCOMPARE(iface->childCount(), 0);
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestAccessibleNames::tabLiesAtItsOffsetInsideTheWindow()
{
    // Screen readers get positions relative to the window from the nearest ancestor in the
    // window role: the window must be one, or they get screen positions instead.
    Taa &aa = *m_aa;
    // At the screen's corner, window positions and screen positions are the same numbers, and the
    // test could not tell them apart. The wait that follows is needed because a window system may
    // carry out a move later.
    aa.move(aa.pos() + QPoint(4, 3));
    QTRY_VERIFY(aa.mapToGlobal(QPoint(0, 0)).x() > 0 && aa.mapToGlobal(QPoint(0, 0)).y() > 0);
    // Climbs from a tab as a reader would and stops at the first ancestor in the window role. If
    // there is none, the climb ends in null and the next check fails.
    QAccessibleInterface *window = tab(1)->parent();
    while (window && window->role() != QAccessible::Window)
        window = window->parent();
    QVERIFY(window);
    QCOMPARE(window->object(), &aa);
    QCOMPARE(window->rect(), QRect(aa.mapToGlobal(QPoint(0, 0)), aa.size()));
    const QRect expected[] = {{0, 0, 197, 50}, {197, 0, 93, 50}, {290, 0, 321, 50}, {611, 0, 179, 50}};
    // Takes the window's corner off again: with the window at (4, 3), the second tab lies at (201,
    // 3) on the screen and comes back as (197, 0).
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(tab(i)->rect().translated(-window->rect().topLeft()), expected[i - 1]);
}

// firstAnswer is an index into QuestionButtons, and the answers of a question follow it without
// gaps. The ranges join: 1 + 9 = 10, 10 + 4 = 14, 14 + 6 = 20, 20 + 13 = 33, so the last question
// ends at button 42. Texts shown on several lines are expected as one line with single spaces.
void TestAccessibleNames::questionGroupsHoldTheirAnswers_data()
{
    QTest::addColumn<int>("firstAnswer");
    QTest::addColumn<int>("answerCount");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("secondAnswer");
    QTest::newRow("place of birth") << 1 << 9 << "Was ist der Ort von deiner Gebuhrt?"
                                    << "ein Auto auf dem Weg zu einem Krankenhaus";
    QTest::newRow("hour of birth, four lines")
        << 10 << 4
        << "Was ist die Uhrzeit von deiner Gebuhrt? (Wenn nicht bekannt: Was ist die Uhrzeit von deiner Zeugung? "
           "Wenn ebenfalls nicht bekannt: Bitte über die Uhrzeit von deiner Zeugung Vermuhtung machen.)"
        << "beim Mittagessen";
    QTest::newRow("sex drive") << 14 << 6 << "Was ist dein Geschlechts-Trieb?"
                               << "ich bin heterosexuell und homosexuell";
    QTest::newRow("star sign") << 20 << 13 << "Was ist dein Stärnzeichen?"
                               << "Löwe oder Tiger";
    QTest::newRow("mood, with a two-line answer") << 33 << 10 << "Was ist deine Stimmung jetzt?"
                                                  << "ich bin voll aufgeladen und leistungsbereit (= Paua-Tüp)";
}

void TestAccessibleNames::questionGroupsHoldTheirAnswers()
{
    QFETCH(int, firstAnswer);
    QFETCH(int, answerCount);
    QFETCH(QString, question);
    QFETCH(QString, secondAnswer);
    Taa &aa = *m_aa;
    // The answers have to be on the visible page, or they could neither be found by position nor
    // take the focus further down.
    aa.MainTabStrip->SelectTab(2);
    QWidget *panel = aa.QuestionButtons[firstAnswer]->parentWidget();
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(panel);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), question);
    QCOMPARE(group->parent(), QAccessible::queryAccessibleInterface(aa.PaPerson));
    // A reader counts the answers among the group's children: the question's lines, shown
    // above them, must not be among them.
    QCOMPARE(group->childCount(), answerCount);
    // Checks every link in both directions: group to answer by index, answer to index, answer to
    // parent, and position to answer. Comparing pointers works because Qt keeps one interface per
    // object and returns it again. childAt expects screen coordinates, which is what rect() gives.
    for (int i = 0; i < answerCount; ++i) {
        QRadioButton *button = aa.QuestionButtons[firstAnswer + i];
        QCOMPARE(button->parentWidget(), panel);
        QAccessibleInterface *answer = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(answer->role(), QAccessible::RadioButton);
        QCOMPARE(group->child(i), answer);
        QCOMPARE(group->indexOfChild(answer), i);
        QCOMPARE(answer->parent(), group);
        QCOMPARE(group->childAt(answer->rect().center().x(), answer->rect().center().y()), answer);
    }
    // One index past the last answer must give null, not a label or some other widget on the
    // panel.
    QCOMPARE(group->child(answerCount), nullptr);
    QCOMPARE(group->child(1)->text(QAccessible::Name), secondAnswer);
    for (QLabel *line : panel->findChildren<QLabel *>())
        QCOMPARE(group->indexOfChild(QAccessible::queryAccessibleInterface(line)), -1);

    // Choosing by keyboard moves the focus within the group, so the reader stays in it.
    aa.QuestionButtons[firstAnswer]->setFocus(Qt::TabFocusReason);
    // No answer is chosen yet, so the key counts from the focused first answer and chooses the
    // second, which is child 1 of the group.
    QTest::keyClick(aa.QuestionButtons[firstAnswer], Qt::Key_PageDown);
    QVERIFY(aa.QuestionButtons[firstAnswer + 1]->isChecked());
    QCOMPARE(group->focusChild(), group->child(1));
    QCOMPARE(StateFlags(group->child(1)->state()), QStringLiteral("cf"));
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestAccessibleNames::tabActionsOfTheMainStrip()
{
    Taa &aa = *m_aa;
    const QString press = QAccessibleActionInterface::pressAction();
    tab(2)->actionInterface()->doAction(press);
    QCOMPARE(aa.MainTabStrip->Selected, 2);
    QVERIFY(aa.PaPerson->isVisible());
    // The third tab is still locked, so pressing it must change neither the selection nor the
    // visible page. The press on tab 1 afterwards shows that the strip still reacts.
    tab(3)->actionInterface()->doAction(press);
    QCOMPARE(aa.MainTabStrip->Selected, 2);
    QVERIFY(aa.PaPerson->isVisible());
    tab(1)->actionInterface()->doAction(press);
    QCOMPARE(aa.MainTabStrip->Selected, 1);
    QVERIFY(aa.PaCopy->isVisible());
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestAccessibleNames::actionOfTheExitTabEndsTheProgram()
{
    Taa &aa = *m_aa;
    // The press is handed over as a function because it ends the program: the helper carries it
    // out and gives back the exit status to check.
    const int status = ExitStatusAfter(
        &aa, [this] { tab(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); });
    QCOMPARE(status, 0);
    QCOMPARE(aa.MainTabStrip->Selected, 4);
    QVERIFY(!aa.isVisible());
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestAccessibleNames::closingLineIsAnnounced()
{
    Taa &aa = *m_aa;
    QList<QObject *> alerted;
    // Keeps the source of alerts only and drops other events, so that the focus and state changes
    // of the run do not disturb the comparison.
    SetAccessibleEventSink([&alerted](QAccessibleEvent &event) {
        if (event.type() == QAccessible::Alert)
            alerted << event.object();
    });
    aa.MainTabStrip->SelectTab(2);
    for (int answer : {2, 11, 15, 21, 34})
        aa.QuestionButtons[answer]->click();
    aa.BuBerechnenClick();
    aa.TimerDosTimer();
    // Nothing may be announced while the run is still going. The comparison after the end then
    // demands exactly one alert, from the closing line.
    QCOMPARE(alerted, QList<QObject *>());
    runToTheEnd();
    QCOMPARE(alerted, QList<QObject *>{aa.LaDosOutro});
}

namespace {
// Notes, each time a watched widget is shown, whether the page and the tab strip are usable.
class ShowWatcher : public QObject
{
    Q_OBJECT
public:
    ShowWatcher(const Taa &aa)
        : m_aa(aa)
    {
    }
    // One entry per show event, true only if page and strip were both enabled at that moment.
    QList<bool> UsableWhenShown;

protected:
    // Reads the state while the event is being handled, since after the run it would be too late
    // to tell the order. Returning false lets the event go on to the widget.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            UsableWhenShown << (m_aa.PaPerson->isEnabled() && m_aa.MainTabStrip->isEnabled());
        return false;
    }

private:
    // Only a reference, so a watcher must not outlive the window. The one below is local to its
    // test and ends before cleanup.
    const Taa &m_aa;
};
}

void TestAccessibleNames::closingLineFollowsTheRenewedAnswers()
{
    // Enabling the page tells a reader of every answer's state at once, and a reader drops
    // events in such a flood: the closing line must appear after it, not before.
    Taa &aa = *m_aa;
    aa.MainTabStrip->SelectTab(2);
    for (int answer : {2, 11, 15, 21, 34})
        aa.QuestionButtons[answer]->click();
    aa.BuBerechnenClick();
    aa.TimerDosTimer();
    // Makes sure the page really is disabled during the run. Otherwise the watcher would note true
    // whatever the order at the end.
    QVERIFY(!aa.PaPerson->isEnabled());
    ShowWatcher watcher(aa);
    aa.LaDosOutro->installEventFilter(&watcher);
    runToTheEnd();
    // Exactly one true: an empty list would mean the line was never shown, false that it came
    // before the page was enabled, and two entries that it was shown twice.
    QCOMPARE(watcher.UsableWhenShown, QList<bool>{true});
    QVERIFY(aa.LaDosOutro->isVisible());
}

// The include that follows is needed because classes with Q_OBJECT are defined in this source file
// itself, so their generated code has to be compiled along with it.
QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"

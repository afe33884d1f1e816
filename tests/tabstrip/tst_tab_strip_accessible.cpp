/*
 * Checks what a four-tab strip tells assistive technology: its roles and names, the states and
 * rectangles of its tabs, the press action and the events it sends. Each test or data row gets a
 * fresh window with RecordEvent installed as the event sink. The tests then read two sides: the
 * interfaces reached through tab(), and the SentEvents list that fills while the strip is changed.
 * Tabs count from 1 on the strip, whereas Captions, the expected lists and the accessible children
 * count from 0.
 */
#include "platform/accessible_events.h"
#include "platform/program_fonts.h"
#include "tabstrip/tab_strip.h"
#include "tabstrip/tab_strip_accessible.h"
#include "tests/test_helpers.h"

#include <QAccessible>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
// Every accessibility event, as "type child-name", in the order sent.
QStringList SentEvents;

// The type is written in hex and the name is read at sending time, so a renamed tab is logged
// under its new caption. A focus event on tab 2 becomes "8005 Seite 2"; an event without an
// interface keeps its type and the space, with an empty name.
void RecordEvent(QAccessibleEvent &event)
{
    QAccessibleInterface *iface = event.accessibleInterface();
    SentEvents << QStringLiteral("%1 %2")
                      .arg(int(event.type()), 0, 16)
                      .arg(iface ? iface->text(QAccessible::Name) : QString());
}

// Must format exactly as RecordEvent does, because the tests compare whole strings.
QString Sent(QAccessible::Event type, const QString &name)
{
    return QStringLiteral("%1 %2").arg(int(type), 0, 16).arg(name);
}

// The strip knows no words of its own: its owner hands in what each mark is called.
const TabMarkDescriptions MarkWords{QStringLiteral("done"), QStringLiteral("locked")};

const QStringList Captions{QStringLiteral("Hersteller-Information"), QStringLiteral("Seite 2"),
                           QStringLiteral("dein Gruselomat für die nächsten Wochen"),
                           QStringLiteral("[X] Programm-Ende")};
}

// Qt Test runs the private slots in declaration order, with init and cleanup around each data row;
// a slot ending in _data fills the table for the test of the same name.
class TestTabStripAccessible : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stripIsAPageTabListOfPageTabs();
    void tabStates_data();
    void tabStates();
    void tabsLieWhereTheyAreDrawn();
    void childAtFindsTheTabUnderAPoint();
    void pressAction_data();
    void pressAction();
    void selectionIsAnnounced_data();
    void selectionIsAnnounced();
    void changedTabsAreAnnounced();

private:
    QAccessibleInterface *tab(int number) const;

    // Deleting the window deletes its child widgets, so the raw pointers below must not be used
    // after cleanup.
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_button = nullptr;
    TQVReg *m_strip = nullptr;
    // One entry per OnSelect call, so a press that selects nothing leaves it empty.
    QList<int> m_selections;
};

void TestTabStripAccessible::init()
{
    FailOnAnyWarning();
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(100, 200, 790, 150);
    auto *host = new QWidget(m_window.get());
    host->setGeometry(0, 0, 790, 50);
    host->setFont(ProgramFont(13));
    m_button = new QPushButton(QStringLiteral("Knopf"), m_window.get());
    m_button->setGeometry(10, 80, 100, 30);
    m_button->setFocusPolicy(Qt::ClickFocus); // so that showing the window does not focus it
    m_strip = new TQVReg(host, 4);
    m_strip->ShowMarks = true;
    m_strip->MarkDescriptions = MarkWords;
    for (int i = 1; i <= 4; ++i)
        m_strip->Tabs[std::size_t(i)].Caption = Captions[i - 1];
    m_strip->Tabs[3].Enabled = false;
    m_strip->Tabs[3].Mark = TabMark::Cross;
    m_strip->SelectTab(1);
    // Selected is read inside the callback, so the recorded number also shows that the strip had
    // switched before it called.
    m_strip->OnSelect = [this] { m_selections << m_strip->Selected; };
    m_window->show();
    // Qt gives a widget real focus only in an active window, and the focus flags and events tested
    // here depend on that.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_selections.clear();
    SentEvents.clear();
    // Installed last, so that building and showing the window log nothing. SentEvents is global
    // and would otherwise carry entries over from the test before.
    SetAccessibleEventSink(RecordEvent);
}

void TestTabStripAccessible::cleanup()
{
    // The sink goes first, so that tearing down the widgets cannot reach RecordEvent.
    SetAccessibleEventSink(nullptr);
    m_window.reset();
}

// Turns the strip's tab number into a child index: tab(3) asks for child 2. The result is null
// when the strip has no interface or no such child.
QAccessibleInterface *TestTabStripAccessible::tab(int number) const
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_strip);
    return list ? list->child(number - 1) : nullptr;
}

void TestTabStripAccessible::stripIsAPageTabListOfPageTabs()
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_strip);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QCOMPARE(list->childCount(), 4);
    // With four tabs the valid indexes are 0 to 3, so one past either end must give null.
    QCOMPARE(list->child(4), nullptr);
    QCOMPARE(list->child(-1), nullptr);
    for (int i = 1; i <= 4; ++i) {
        QAccessibleInterface *t = tab(i);
        QVERIFY(t && t->isValid());
        QCOMPARE(t->role(), QAccessible::PageTab);
        QCOMPARE(t->text(QAccessible::Name), Captions[i - 1]);
        QCOMPARE(t->parent(), list);
        QCOMPARE(list->indexOfChild(t), i - 1);
        QCOMPARE(t->childCount(), 0);
        QCOMPARE(t->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    // Asked again, the same tab object: a screen reader's reference stays good.
    QCOMPARE(tab(2), list->child(1));
}

void TestTabStripAccessible::tabStates_data()
{
    QTest::addColumn<QString>("change");
    // Per tab: s selected, d unavailable, c checked, f focused, - none; then the description.
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("as built") << "" << QStringList{"sf", "", "d", ""} << QStringList{"", "", "locked", ""};
    QTest::newRow("tab 2 selected") << "select 2" << QStringList{"", "sf", "d", ""}
                                    << QStringList{"", "", "locked", ""};
    QTest::newRow("a button holds the focus")
        << "focus button" << QStringList{"s", "", "d", ""} << QStringList{"", "", "locked", ""};
    QTest::newRow("tab 3 unlocked with tick")
        << "tick" << QStringList{"sf", "", "c", ""} << QStringList{"", "", "done", ""};
    // The description follows the mark and not Enabled: the tab is available again, yet the cross
    // still reads "locked".
    QTest::newRow("tab 3 unlocked, cross kept")
        << "unlock" << QStringList{"sf", "", "", ""} << QStringList{"", "", "locked", ""};
    // Disabling the strip adds d to each tab, while tab 1 keeps its selected and focused flags.
    QTest::newRow("strip disabled") << "disable" << QStringList{"sdf", "d", "d", "d"}
                                    << QStringList{"", "", "locked", ""};
    QTest::newRow("marks not shown") << "no marks" << QStringList{"sf", "", "d", ""} << QStringList{"", "", "", ""};
    QTest::newRow("no words handed in") << "no words" << QStringList{"sf", "", "d", ""} << QStringList{"", "", "", ""};
}

void TestTabStripAccessible::tabStates()
{
    QFETCH(QString, change);
    QFETCH(QStringList, states);
    QFETCH(QStringList, descriptions);
    if (change == QLatin1String("select 2"))
        m_strip->SelectTab(2);
    else if (change == QLatin1String("focus button"))
        m_button->setFocus();
    else if (change == QLatin1String("tick") || change == QLatin1String("unlock"))
        m_strip->Tabs[3].Enabled = true;
    else if (change == QLatin1String("disable"))
        m_strip->setEnabled(false);
    else if (change == QLatin1String("no marks"))
        m_strip->ShowMarks = false;
    else if (change == QLatin1String("no words"))
        m_strip->MarkDescriptions = {};
    // Tick needs two changes, the unlocking shared with "unlock" above and then the new mark.
    if (change == QLatin1String("tick"))
        m_strip->Tabs[3].Mark = TabMark::Tick;
    m_strip->PaintTabs();

    for (int i = 1; i <= 4; ++i) {
        const QAccessible::State s = tab(i)->state();
        // StateFlags writes its letters in the fixed order s, d, c, f, so expected strings must
        // too: "sdf" can match, "sfd" cannot.
        QCOMPARE(StateFlags(s), states[i - 1]);
        QVERIFY(s.selectable && !s.invisible);
        // Checkable goes with ShowMarks for the whole strip, even for tabs that carry no mark.
        QCOMPARE(bool(s.checkable), m_strip->ShowMarks);
        QCOMPARE(tab(i)->text(QAccessible::Description), descriptions[i - 1]);
    }
}

void TestTabStripAccessible::tabsLieWhereTheyAreDrawn()
{
    const QPoint origin = m_strip->mapToGlobal(QPoint(0, 0));
    QCOMPARE(origin, QPoint(100, 200));
    // The tabs adjoin without gaps: 100 + 197 = 297, + 93 = 390, + 321 = 711, and 711 + 179 = 890,
    // the right end of the 790 wide strip. The widths go with these captions and the font set in
    // init, so changing either means new numbers here.
    QCOMPARE(tab(1)->rect(), QRect(100, 200, 197, 50));
    QCOMPARE(tab(2)->rect(), QRect(297, 200, 93, 50));
    QCOMPARE(tab(3)->rect(), QRect(390, 200, 321, 50));
    QCOMPARE(tab(4)->rect(), QRect(711, 200, 179, 50));
}

void TestTabStripAccessible::childAtFindsTheTabUnderAPoint()
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_strip);
    QCOMPARE(list->childAt(100, 200), tab(1));
    // The last pixel inside tab 1: 100 + 197 - 1 = 296 across and 200 + 50 - 1 = 249 down. One
    // pixel further right belongs to tab 2.
    QCOMPARE(list->childAt(296, 249), tab(1));
    QCOMPARE(list->childAt(297, 200), tab(2));
    // Tab 3 is locked here, and a locked tab is still found by position.
    QCOMPARE(list->childAt(500, 210), tab(3));
    QCOMPARE(list->childAt(889, 249), tab(4));
    QCOMPARE(list->childAt(500, 250), nullptr);
    QCOMPARE(list->childAt(99, 210), nullptr);
}

void TestTabStripAccessible::pressAction_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("selections");
    QTest::newRow("tab 2") << 2 << "" << 2 << QList<int>{2};
    // Pressing the selected tab changes nothing in Selected but still calls OnSelect once.
    QTest::newRow("the selected tab again") << 1 << "" << 1 << QList<int>{1};
    QTest::newRow("tab 4") << 4 << "" << 4 << QList<int>{4};
    QTest::newRow("locked tab 3") << 3 << "" << 1 << QList<int>{};
    QTest::newRow("unlocked tab 3") << 3 << "unlock" << 3 << QList<int>{3};
    QTest::newRow("tab 2 of a disabled strip") << 2 << "disable" << 1 << QList<int>{};
}

void TestTabStripAccessible::pressAction()
{
    QFETCH(int, pressed);
    QFETCH(QString, change);
    QFETCH(int, selected);
    QFETCH(QList<int>, selections);
    if (change == QLatin1String("unlock"))
        m_strip->Tabs[3].Enabled = true;
    else if (change == QLatin1String("disable"))
        m_strip->setEnabled(false);
    // No paint comes between the change and the press, so the press has to go by the current
    // Enabled values.
    tab(pressed)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_strip->Selected, selected);
    QCOMPARE(m_selections, selections);
    QCOMPARE(tab(selected)->state().selected, true);
}

void TestTabStripAccessible::selectionIsAnnounced_data()
{
    QTest::addColumn<bool>("buttonFocused");
    QTest::addColumn<QStringList>("events");
    // The order counts as well: the old tab loses the selection, the new one gains it, then focus
    // follows. With the button focused, the focus event must be missing.
    QTest::newRow("nothing focused") << false
                                     << QStringList{Sent(QAccessible::SelectionRemove, Captions[0]),
                                                    Sent(QAccessible::Selection, Captions[1]),
                                                    Sent(QAccessible::Focus, Captions[1])};
    QTest::newRow("a button keeps the focus")
        << true
        << QStringList{Sent(QAccessible::SelectionRemove, Captions[0]), Sent(QAccessible::Selection, Captions[1])};
}

void TestTabStripAccessible::selectionIsAnnounced()
{
    QFETCH(bool, buttonFocused);
    QFETCH(QStringList, events);
    if (buttonFocused)
        m_button->setFocus();
    // Drops whatever moving the focus to the button has sent, leaving only the events of
    // SelectTab.
    SentEvents.clear();
    m_strip->SelectTab(2);
    QCOMPARE(SentEvents, events);

    // A locked tab changes nothing, so nothing is said.
    SentEvents.clear();
    m_strip->SelectTab(3);
    QCOMPARE(SentEvents, QStringList());
}

void TestTabStripAccessible::changedTabsAreAnnounced()
{
    m_strip->Tabs[3].Enabled = true;
    m_strip->Tabs[3].Mark = TabMark::Tick;
    m_strip->Tabs[4].Caption = QStringLiteral("Ende");
    QCOMPARE(SentEvents, QStringList()); // nothing shows before the next paint
    m_strip->PaintTabs();
    // Tab 3 goes from "d" to "c" in StateFlags terms, two flags changed, and two StateChanged
    // events are expected. The outer parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    QCOMPARE(SentEvents,
             (QStringList{Sent(QAccessible::DescriptionChanged, Captions[2]),
                          Sent(QAccessible::StateChanged, Captions[2]), Sent(QAccessible::StateChanged, Captions[2]),
                          Sent(QAccessible::NameChanged, QStringLiteral("Ende"))}));
    SentEvents.clear();
    // A second paint with nothing altered must stay silent, so events report differences and not
    // each repaint.
    m_strip->PaintTabs();
    QCOMPARE(SentEvents, QStringList());
}

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included after
// it.
QTEST_MAIN(TestTabStripAccessible)
#include "tst_tab_strip_accessible.moc"

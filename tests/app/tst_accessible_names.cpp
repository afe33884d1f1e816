#include "app/main_window.h"
#include "hidden/hidden_window.h"
#include "platform/accessible_events.h"
#include "platform/error_guard.h"
#include "shown_main_window.h"
#include "tabstrip/tab_strip.h"
#include "tests/test_helpers.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
const QStringList TabNames{QStringLiteral("Hersteller-Information"), QStringLiteral("Seite 2"),
                           QStringLiteral("dein Gruselomat für die nächsten Wochen"),
                           QStringLiteral("[X] Programm-Ende")};

// Every control a user acts on or looks at, found below `iface`, that has no name. Labels
// name themselves by their text; an empty one (a frame behind a text) says nothing.
void CollectUnnamed(QAccessibleInterface *iface, QStringList &unnamed)
{
    static const QList<QAccessible::Role> needNames{QAccessible::PushButton, QAccessible::RadioButton,
                                                    QAccessible::PageTab,    QAccessible::Graphic,
                                                    QAccessible::PageTabList, QAccessible::Notification};
    if (needNames.contains(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty()
        && !iface->state().invisible) {
        QObject *object = iface->object();
        unnamed << QStringLiteral("%1 %2").arg(int(iface->role())).arg(object ? object->metaObject()->className() : "");
    }
    for (int i = 0; i < iface->childCount(); ++i)
        CollectUnnamed(iface->child(i), unnamed);
}
}

// What a screen reader finds in the main window, in the states a user meets.
class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void treeInEachState_data();
    void treeInEachState();
    void tabActionsOfTheMainStrip();
    void actionOfTheExitTabEndsTheProgram();
    void closingLineIsAnnounced();

private:
    void runToTheEnd();
    QAccessibleInterface *tab(int number) const;

    std::unique_ptr<Taa> m_aa;
    CaughtMessages m_messages;
};

void TestAccessibleNames::init()
{
    FailOnAnyWarning();
    m_messages.Start();
    m_aa = ShownMainWindow();
    QVERIFY(m_aa);
}

void TestAccessibleNames::cleanup()
{
    SetAccessibleEventSink(nullptr);
    m_aa.reset();
    m_messages.Stop();
}

QAccessibleInterface *TestAccessibleNames::tab(int number) const
{
    return QAccessible::queryAccessibleInterface(m_aa->MainTabStrip)->child(number - 1);
}

void TestAccessibleNames::runToTheEnd()
{
    for (int tick = 0; tick < 5000 && m_aa->TimerDos->isActive(); ++tick)
        m_aa->TimerDosTimer();
    QVERIFY(!m_aa->TimerDos->isActive());
}

void TestAccessibleNames::treeInEachState_data()
{
    QTest::addColumn<QString>("state");
    // Per tab: s selected, d unavailable, c checked (tick), f standing for the focus.
    QTest::addColumn<QStringList>("tabStates");
    QTest::addColumn<QString>("thirdTabDescription");
    QTest::addColumn<QString>("weekLabel");
    QTest::newRow("start") << "start" << QStringList{"sf", "", "d", ""} << "gesperrt" << "LaSeiteNr";
    QTest::newRow("after five answers") << "answered" << QStringList{"", "sf", "d", ""} << "gesperrt" << "LaSeiteNr";
    QTest::newRow("during the run") << "running" << QStringList{"d", "sdf", "d", "d"} << "gesperrt" << "1. Woche";
    QTest::newRow("after the run") << "done" << QStringList{"", "sf", "c", ""} << "erledigt" << "1. Woche";
    QTest::newRow("after the hidden window's button")
        << "hidden" << QStringList{"", "", "sf", ""} << "gesperrt" << "LaSeiteNr";
}

void TestAccessibleNames::treeInEachState()
{
    QFETCH(QString, state);
    QFETCH(QStringList, tabStates);
    QFETCH(QString, thirdTabDescription);
    QFETCH(QString, weekLabel);
    Taa &aa = *m_aa;
    if (state != QLatin1String("start") && state != QLatin1String("hidden")) {
        aa.MainTabStrip->SelectTab(2);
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
        Tgg gg(aa, aa.HiddenWindowActions());
        gg.Button1Click();
    }

    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(aa.MainTabStrip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Seiten"));
    QCOMPARE(strip->childCount(), 4);
    const QPoint origin = aa.mapToGlobal(QPoint(0, 0));
    const QRect locations[] = {{0, 0, 197, 50}, {197, 0, 93, 50}, {290, 0, 321, 50}, {611, 0, 179, 50}};
    for (int i = 1; i <= 4; ++i) {
        QAccessibleInterface *t = tab(i);
        QCOMPARE(t->role(), QAccessible::PageTab);
        QCOMPARE(t->text(QAccessible::Name), TabNames[i - 1]);
        QCOMPARE(StateFlags(t->state()), tabStates[i - 1]);
        QCOMPARE(t->text(QAccessible::Description), i == 3 ? thirdTabDescription : QString());
        QCOMPARE(t->rect(), locations[i - 1].translated(origin));
    }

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
    QCOMPARE(QAccessible::queryAccessibleInterface(aa.LaDosOutro)->role(), QAccessible::Notification);

    QStringList unnamed;
    CollectUnnamed(QAccessible::queryAccessibleInterface(&aa), unnamed);
    QCOMPARE(unnamed, QStringList());
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestAccessibleNames::tabActionsOfTheMainStrip()
{
    Taa &aa = *m_aa;
    const QString press = QAccessibleActionInterface::pressAction();
    tab(2)->actionInterface()->doAction(press);
    QCOMPARE(aa.MainTabStrip->Selected, 2);
    QVERIFY(aa.PaPerson->isVisible());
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
    const int status = ExitStatusAfter(&aa, [this] { tab(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); });
    QCOMPARE(status, 0);
    QCOMPARE(aa.MainTabStrip->Selected, 4);
    QVERIFY(!aa.isVisible());
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestAccessibleNames::closingLineIsAnnounced()
{
    Taa &aa = *m_aa;
    QList<QObject *> alerted;
    SetAccessibleEventSink([&alerted](QAccessibleEvent &event) {
        if (event.type() == QAccessible::Alert)
            alerted << event.object();
    });
    aa.MainTabStrip->SelectTab(2);
    for (int answer : {2, 11, 15, 21, 34})
        aa.QuestionButtons[answer]->click();
    aa.BuBerechnenClick();
    aa.TimerDosTimer();
    QCOMPARE(alerted, QList<QObject *>());
    runToTheEnd();
    QCOMPARE(alerted, QList<QObject *>{aa.LaDosOutro});
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"

/*
 * Soaks the main window in long pseudo-random event streams and checks that it stays consistent. A
 * seed fixes a stream, so a failure can be replayed and cut down to the shortest prefix that still
 * shows it. The other tests turn on the harness itself: equal seeds must give equal windows, and
 * faults planted by hand must be reported in the expected words. Leaving the program is tested
 * apart, because the streams count exit presses but leave them out.
 */
#include "app/main_window.h"
#include "platform/error_guard.h"
#include "tabstrip/tab_strip.h"
#include "tests/app/soak_driver.h"
#include "tests/app/soak_stream.h"
#include "tests/test_helpers.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace {

// The suite's stream; scripts/soak runs others.
constexpr quint64 SuiteSeed = 20261216;
constexpr int64_t SuiteEvents = 20000;

// An unset or non-numeric variable makes toLongLong() clear ok, so the fallback is used; so does a
// negative number. "0" is accepted as it stands.
int64_t EnvNumber(const char *name, int64_t fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value >= 0 ? value : fallback;
}

// The replay test compares two runs by this line too, so a counter added to it is also checked for
// repeatability. Numbers bring in no % signs, so the chained arg() calls cannot hit a marker in an
// inserted value.
QString StatsLine(const SoakStats &s)
{
    return QStringLiteral("%1 events: %2 console ticks, %3 title ticks, %4 computations, %5 runs ended, "
                          "hidden window %6 times (button %7), highest week %8, %9 page switches, "
                          "%10 exit presses left out")
        .arg(s.events)
        .arg(s.ticksDos)
        .arg(s.ticksSterne)
        .arg(s.computations)
        .arg(s.runsEnded)
        .arg(s.hiddenOpened)
        .arg(s.hiddenButtonClicks)
        .arg(s.highestWeek)
        .arg(s.pageSwitches)
        .arg(s.exitPressesLeftOut);
}

}

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void randomEventsKeepTheWindowSound();
    void replayGivesTheSameWindow();
    void aFailureNamesTheShortestFailingPrefix();
    void checksCatchABrokenWindow_data();
    void checksCatchABrokenWindow();
    void exitStillWorksAfterASoak_data();
    void exitStillWorksAfterASoak();
};

// Set before each test function and data row, since QtTest drops the warning filter when one ends.
void TestSoak::init()
{
    // The Menu key and Shift+F10 open the results page's menu.
    QTest::failOnWarning(AnyWarningButPopupNotes());
}

void TestSoak::randomEventsKeepTheWindowSound()
{
    const int64_t events = EnvNumber("GM_SOAK_EVENTS", SuiteEvents);
    // The environment can choose another stream or length; the coverage checks at the end then
    // apply only if the seed is the suite's and the length is not shorter.
    const quint64 seed = quint64(EnvNumber("GM_SOAK_SEED", int64_t(SuiteSeed)));
    const SoakResult result = RunSoak(seed, events);
    qInfo("seed %llu: %s", seed, qPrintable(StatsLine(result.stats)));
    if (!result.failure.isEmpty()) {
        // A failure with failedAt at 0 has no prefix to shorten, so it is reported as it came.
        const SoakResult shortest = result.failedAt > 0 ? ShortestFailingPrefix(seed, result) : result;
        // Should the search come back without a failing event, the first run's number and its last
        // events stand in.
        const int64_t prefix = shortest.failedAt > 0 ? shortest.failedAt : result.failedAt;
        QString report =
            QStringLiteral("seed %1 fails after event %2: %3\n").arg(seed).arg(result.failedAt).arg(result.failure);
        // arg(prefix) fills both %1 markers. A prefix of 137 events with the suite's seed ends in
        // "scripts/soak 137 20261216": length first, then seed.
        report += QStringLiteral("shortest failing prefix: %1 events (%2); replay: scripts/soak %1 %3\n")
                      .arg(prefix)
                      .arg(shortest.failure)
                      .arg(seed);
        report += (shortest.failedAt > 0 ? shortest : result).lastEvents.join(QLatin1Char('\n'));
        QFAIL(qPrintable(report));
    }
    // The suite's stream must reach the program's states, not only poke at the title page.
    if (seed == SuiteSeed && events >= SuiteEvents) {
        const SoakStats &s = result.stats;
        QVERIFY(s.computations >= 1);
        QVERIFY(s.runsEnded >= 1);
        QVERIFY(s.hiddenOpened >= 1);
        QVERIFY(s.hiddenButtonClicks >= 1);
        // 24 is the last week, so the stream must page through to the end; 25 is reported as out
        // of range.
        QCOMPARE(s.highestWeek, 24);
        QVERIFY(s.pageSwitches >= 1);
        QVERIFY(s.exitPressesLeftOut >= 1);
    }
}

void TestSoak::replayGivesTheSameWindow()
{
    // The replay of a failing prefix rests on this: the same stream gives the same window.
    const SoakResult first = RunSoak(SuiteSeed + 1, 4000);
    const SoakResult second = RunSoak(SuiteSeed + 1, 4000);
    // Two runs that broke off at the same event would match as well, so the first must have gone
    // through without a failure.
    QVERIFY2(first.failure.isEmpty(), qPrintable(first.failure));
    QCOMPARE(second.digest, first.digest);
    QCOMPARE(StatsLine(second.stats), StatsLine(first.stats));
    // A digest that took no notice of the window would pass the comparison above; another seed has
    // to change it.
    const SoakResult other = RunSoak(SuiteSeed + 2, 4000);
    QVERIFY(other.digest != first.digest);
}

void TestSoak::aFailureNamesTheShortestFailingPrefix()
{
    // A fault that shows once the user has paged to week 7.
    const auto breakAtWeek7 = [](Taa &aa) {
        // The fault touches the label and leaves the week alone, so the two disagree from the
        // first moment week 7 is seen.
        if (aa.State.WeekNumber == 7)
            aa.LaSeiteNr->setText(QStringLiteral("7. Wo"));
    };
    const SoakResult failed = RunSoak(SuiteSeed, SuiteEvents, breakAtWeek7);
    QCOMPARE(failed.failure, QStringLiteral("week 7 but the label shows \"7. Wo\""));
    // Leaves at least one event for the run of failedAt - 1 events at the end.
    QVERIFY(failed.failedAt > 1);
    QVERIFY(failed.lastEvents.last().startsWith(QString::number(failed.failedAt) + QLatin1Char(':')));

    const SoakResult shortest = ShortestFailingPrefix(SuiteSeed, failed, breakAtWeek7);
    // The first run already stops at the first event that shows this fault, so the search can find
    // nothing shorter and must return the same number.
    QCOMPARE(shortest.failedAt, failed.failedAt);
    QCOMPARE(shortest.failure, failed.failure);
    // One event fewer must pass, which proves the prefix is the shortest.
    const SoakResult shorter = RunSoak(SuiteSeed, failed.failedAt - 1, breakAtWeek7);
    QVERIFY2(shorter.failure.isEmpty(), qPrintable(shorter.failure));
}

void TestSoak::checksCatchABrokenWindow_data()
{
    using Fault = std::function<void(Taa &)>;
    // QFETCH must name the same type as the column, so the test function repeats this alias.
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reported");

    QTest::newRow("a second page on show")
        << Fault([](Taa &aa) { aa.PaTexte->show(); }) << "tab 1 is selected but page 3 is shown";
    QTest::newRow("the selected page hidden")
        << Fault([](Taa &aa) { aa.PaCopy->hide(); }) << "tab 1 is selected but page 1 is hidden";
    QTest::newRow("week beyond the last") << Fault([](Taa &aa) { aa.State.WeekNumber = 25; }) << "week 25 out of range";
    QTest::newRow("week below 0") << Fault([](Taa &aa) { aa.State.WeekNumber = -1; }) << "week -1 out of range";
    // Only the state moves to week 3; the label keeps its starting text, which the report quotes.
    QTest::newRow("label behind the week")
        << Fault([](Taa &aa) { aa.State.WeekNumber = 3; }) << "week 3 but the label shows \"LaSeiteNr\"";
    QTest::newRow("a back button enabled in week 0")
        << Fault([](Taa &aa) { aa.BuMinusR->setEnabled(true); })
        << "week 0 with the week buttons enabled: back no/yes, forward yes/yes";
    QTest::newRow("tab 3 unlocked by nothing") << Fault([](Taa &aa) { aa.MainTabStrip->Tabs[3].Enabled = true; })
                                               << "tab 3 is enabled (run ended: no, hidden button: no)";
    // Entries are indexed by week. Week 5 is given week 6's text, number 6, so the repeat comes to
    // light at week 6.
    QTest::newRow("a text twice in one order")
        << Fault([](Taa &aa) { aa.State.CategoryOrder[2][5] = aa.State.CategoryOrder[2][6]; })
        << "order 2 is no permutation: week 6 shows text 6";
    // An order has 25 entries, 0 to 24, so text 25 is one past the end.
    QTest::newRow("a text number beyond the pool") << Fault([](Taa &aa) { aa.State.CategoryOrder[6][24] = 25; })
                                                   << "order 6 is no permutation: week 24 shows text 25";
    QTest::newRow("an order too short") << Fault([](Taa &aa) { aa.State.CategoryOrder[4].pop_back(); })
                                        << "order 4 has 24 entries";
    QTest::newRow("an error in a handler")
        << Fault([](Taa &) { PostErrorBox(QStringLiteral("Range check error")); }) << "message box: Range check error";
    // The new widgets belong to PaCopy and go away with it. The count depends on how the window is
    // built, so the row carries a keyword instead of the full message.
    QTest::newRow("widgets piling up") << Fault([](Taa &aa) {
        for (int i = 0; i < 9; ++i)
            new QWidget(aa.PaCopy);
    }) << "widgets";
    QTest::newRow("the window closed") << Fault([](Taa &aa) { aa.close(); }) << "the main window closed";
}

void TestSoak::checksCatchABrokenWindow()
{
    using Fault = std::function<void(Taa &)>;
    QFETCH(Fault, fault);
    QFETCH(QString, reported);
    SoakDriver driver;
    QVERIFY(driver.Ready());
    SoakEvent tick;
    tick.kind = SoakEvent::Kind::TickSterne;
    tick.count = 1;
    // The untouched window must pass first; whatever the same tick reports afterwards then comes
    // from the fault.
    QCOMPARE(driver.Apply(tick), QString());

    fault(driver.Window());
    const QString failure = driver.Apply(tick);
    static const QRegularExpression widgetCounts(QStringLiteral("^\\d+ widgets, \\d+ at the start$"));
    if (reported == QLatin1String("widgets"))
        QVERIFY2(widgetCounts.match(failure).hasMatch(), qPrintable(failure));
    else
        QCOMPARE(failure, reported);
}

void TestSoak::exitStillWorksAfterASoak_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("left click on tab 4") << QStringLiteral("click");
    QTest::newRow("SelectTab(4)") << QStringLiteral("select");
    QTest::newRow("Ctrl+Q") << QStringLiteral("quit key");
}

void TestSoak::exitStillWorksAfterASoak()
{
    QFETCH(QString, how);
    SoakDriver driver;
    QVERIFY(driver.Ready());
    Taa &aa = driver.Window();
    // The stream is given the window's size along with the seed, so both decide which events come.
    SoakStream stream(SuiteSeed, aa.size());
    for (int i = 0; i < 3000; ++i) {
        const QString failure = driver.Apply(stream.Next());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    // Without a computation the soak would have left the program close to its starting state, and
    // the exit would prove little.
    QVERIFY(driver.Stats().computations >= 1);
    driver.Settle();
    // A console run still going holds the strip; its ticks end it.
    SoakEvent ticks;
    ticks.kind = SoakEvent::Kind::TickDos;
    ticks.count = 2000;
    QCOMPARE(driver.Apply(ticks), QString());
    QVERIFY(aa.MainTabStrip->isEnabled());

    // The action is passed in as a callback, and the exit status comes back once it has run. All
    // three ways out must end alike: status 0, tab 4 selected, window gone.
    const int status = ExitStatusAfter(&aa, [&aa, how] {
        if (how == QLatin1String("click"))
            QTest::mouseClick(aa.MainTabStrip, Qt::LeftButton, {}, aa.MainTabStrip->TabRect(4).center());
        else if (how == QLatin1String("select"))
            aa.MainTabStrip->SelectTab(4);
        else
            QTest::keyClick(&aa, Qt::Key_Q, Qt::ControlModifier);
    });
    QCOMPARE(status, 0);
    QCOMPARE(aa.MainTabStrip->Selected, 4);
    QVERIFY(!aa.isVisible());
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestSoak)
#include "tst_soak.moc"

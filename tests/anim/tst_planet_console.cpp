/*
 * Steps planets through AdvancePlanets tick by tick and checks when each status appears, what it
 * says and in which colour; ProgressBar and ResetPlanets are also called directly. Tables written
 * as text become rows of seconds, from which Console makes planet records at ten ticks to the
 * second. Tests either look at a Console at chosen ticks or let TracePhases measure how long one
 * planet stays in each phase. Counter 9000 marks a finished planet and ends the loops that follow
 * a single one.
 */
#include "anim/planet_console.h"
#include "util/gm_error.h"
#include "tests/test_helpers.h"

#include <QtTest>

#include <algorithm>
#include <span>

namespace {

// Each entry is a name and three durations in seconds. The names are also the row tags of
// lifeOfEveryBuiltInPlanet, so a spelling has to change in both places; the extra spaces only
// align the columns.
const QString BuiltInTable =
    QStringLiteral("_Merkuhr 3 4 14_Mars    1 10 30_Venus   3 18 31_Jupiter 2 11 25_Saturn  2 10 22"
                   "_Uhranus 1 11 24_Neptun  2 12 36_Pluto   3 14 43_Ceres   3 15 32_Eris    2 16 40"
                   "_Alvin   3 49 0_Dave    4 50 0_Sonne   1 13 26");

const QString RequestText = QStringLiteral("Anfrage gesendet, warte auf Antwort...");
// The status colours as the forms store them, red in the lowest byte; written out, not
// taken from the program, so that a changed colour shows.
constexpr TColor Black = 0;
constexpr TColor Yellow = 65535; // RGB 255, 255, 0
constexpr TColor Aqua = 16776960; // RGB 0, 255, 255
constexpr TColor Lime = 65280; // RGB 0, 255, 0
// 255 + 170 * 256 = 43775, as red takes the lowest byte and green the next.
constexpr TColor Orange = 43775; // RGB 255, 170, 0
const QString BarStart = QStringLiteral("empfange Daten [");

// A planet row as the table gives it, in seconds.
struct PlanetRow
{
    QString name;
    // Waiting before the request, waiting for the answer, and reception. With c = 0 the planet
    // normally ends in "abgebrochen" without showing a bar.
    int a = 0;
    int b = 0;
    int c = 0;
};

// Empty parts are dropped, so the leading underscore and the column padding yield nothing. Every
// entry needs all four fields, as they are read by position; a number that does not parse becomes
// 0.
QList<PlanetRow> ParseRows(const QString &table)
{
    QList<PlanetRow> rows;
    for (const QString &entry : table.split(u'_', Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(u' ', Qt::SkipEmptyParts);
        rows.append({f[0], f[1].toInt(), f[2].toInt(), f[3].toInt()});
    }
    return rows;
}

// The tick of a run in which a planet shows its last status: the empty status
// for 10a ticks, the request for 10b, the bar for 10c + 9, then "fertig";
// without reception "abgebrochen" right after the request.
int FinishTick(int a, int b, int c)
{
    // Merkuhr 3 4 14 gives 10 * 21 + 10 = 220, Alvin 3 49 0 gives 10 * 52 + 1 = 521. This holds
    // for waits of at least 1 s and phases of at most 2000 ticks; a wait of 0 still takes one
    // tick.
    return c > 0 ? 10 * (a + b + c) + 10 : 10 * (a + b) + 1;
}

bool IsBar(const QString &status)
{
    return status.startsWith(BarStart);
}

// A console panel with one line per table row, stepped tick by tick.
class Console
{
public:
    explicit Console(const QString &table)
        : rows(ParseRows(table))
    {
        // Element 0 holds no planet: table row i goes to planets[i + 1], which is why the loops
        // over the records start with subspan(1).
        planets.resize(rows.size() + 1);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            PlanetRecord &p = planets[i + 1];
            p.Shown.Name = rows[i].name + u':';
            // Seconds to ticks: Merkuhr's 3 4 14 becomes 30, 40 and 140. The largest duration that
            // fits an int here is 214748364 s, which the overflow test relies on.
            p.RequestDelay = rows[i].a * 10;
            p.AnswerDelay = rows[i].b * 10;
            p.ReceiveDuration = rows[i].c * 10;
        }
    }

    bool Tick()
    {
        // Counted before the step, so tick is the number of the step whose result the records
        // show, and a step that throws is counted too.
        ++tick;
        return AdvancePlanets(planets);
    }
    void RunTo(int last)
    {
        while (tick < last)
            Tick();
    }
    // Ticks until every planet has finished; returns the tick of the end.
    int RunToEnd()
    {
        // Ticks at least once, even when all planets have finished. The limit turns an endless run
        // into -1, a value no test expects, instead of a hang.
        while (!Tick())
            if (tick > 100000)
                return -1;
        return tick;
    }

    int Index(const QString &name) const
    {
        // Searches the table rows, not the captions, so Venus is still found while her caption
        // reads "Virus:". Planet needs a name from the table, without the colon.
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].name == name)
                return int(i + 1);
        return -1;
    }
    PlanetRecord &Planet(const QString &name) { return planets[Index(name)]; }
    QString Status(const QString &name) { return Planet(name).Shown.StatusText; }
    TColor Colour(const QString &name) { return Planet(name).Shown.StatusColour; }

    QList<PlanetRow> rows;
    PlanetList planets;
    int tick = 0;
};

// Lengths of the phases a planet's status passes through in one run.
struct Phases
{
    // Ticks after which the planet showed this status. The finishing tick belongs to none of the
    // three counts, so for a row 1 1 1 finishTick is 10 + 10 + 19 + 1 = 40.
    int empty = 0;
    int request = 0;
    int bar = 0;
    // Stays 0 when the planet does not finish within the tick limit.
    int finishTick = 0;
    QString finalText;
    bool inOrder = true;
};

// Records only planets[1], so the table should hold a single row.
Phases TracePhases(const QString &table)
{
    Console console(table);
    Phases ph;
    // The order of the names matters, because next < phase detects a step back. Skipping forward
    // is allowed: a planet without reception goes from the request straight to its end.
    enum { Empty, Request, Bar, Final } phase = Empty;
    PlanetRecord &p = console.planets[1];
    while (p.Counter < 9000 && console.tick < 100000) {
        console.Tick();
        const QString s = p.Shown.StatusText;
        // Checked before the text is classified, because the final text is legitimate on this tick
        // and must not enter the counts.
        if (p.Counter >= 9000) {
            ph.finishTick = console.tick;
            ph.finalText = s;
            break;
        }
        // A text that is neither empty, the request nor a bar counts as Final; seen before the
        // planet has finished, it clears inOrder.
        const auto next = s.isEmpty() ? Empty : s == RequestText ? Request : IsBar(s) ? Bar : Final;
        if (next < phase || next == Final)
            ph.inOrder = false;
        phase = next;
        ++(phase == Empty ? ph.empty : phase == Request ? ph.request : ph.bar);
    }
    return ph;
}

} // namespace

// The tests share no state: each builds its own records or passes plain numbers, so they can run
// singly and in any order.
class TestPlanetConsole : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnAnyWarning(); }

    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void lifeOfEveryBuiltInPlanet_data();
    void lifeOfEveryBuiltInPlanet();
    void runEndsWhenTheLastPlanetFinishes();
    void merkuhrStatusByTick_data();
    void merkuhrStatusByTick();
    void markerMovesOneDashEveryTenTicks_data();
    void markerMovesOneDashEveryTenTicks();
    void venusIsVirusFromTick300UntilReset();
    void progressBar_data();
    void progressBar();
    void timingOfGeneratedRows_data();
    void timingOfGeneratedRows();
    void statesEndAfterAtMost2000Ticks_data();
    void statesEndAfterAtMost2000Ticks();
    void secondRunEndsAtOnceUntilReset();
    void resetPlanets_data();
    void resetPlanets();
    void overflowAbandonsTheTick_data();
    void overflowAbandonsTheTick();
};

// The ticks follow from the table: the request first shows at 10a + 1 and the end is FinishTick.
// Mars 1 10 30 gives 11 and 10 * 41 + 10 = 420.
void TestPlanetConsole::lifeOfEveryBuiltInPlanet_data()
{
    QTest::addColumn<int>("firstRequestTick");
    QTest::addColumn<int>("finishTick");
    QTest::addColumn<QString>("finalText");
    QTest::addColumn<TColor>("finalColour");
    QTest::addColumn<bool>("showsBar");
    const QString done = QStringLiteral("fertig");
    const QString aborted = QStringLiteral("abgebrochen");
    QTest::newRow("Merkuhr") << 31 << 220 << done << Lime << true;
    QTest::newRow("Mars") << 11 << 420 << done << Lime << true;
    QTest::newRow("Venus") << 31 << 530 << done << Lime << true;
    QTest::newRow("Jupiter") << 21 << 390 << done << Lime << true;
    QTest::newRow("Saturn") << 21 << 350 << done << Lime << true;
    QTest::newRow("Uhranus") << 11 << 370 << done << Lime << true;
    QTest::newRow("Neptun") << 21 << 510 << done << Lime << true;
    QTest::newRow("Pluto") << 31 << 610 << done << Lime << true;
    QTest::newRow("Ceres") << 31 << 510 << done << Lime << true;
    QTest::newRow("Eris") << 21 << 590 << done << Lime << true;
    QTest::newRow("Alvin") << 31 << 521 << aborted << Orange << false;
    QTest::newRow("Dave") << 41 << 541 << aborted << Orange << false;
    QTest::newRow("Sonne") << 11 << 410 << done << Lime << true;
}

void TestPlanetConsole::lifeOfEveryBuiltInPlanet()
{
    QFETCH(int, firstRequestTick);
    QFETCH(int, finishTick);
    QFETCH(QString, finalText);
    QFETCH(TColor, finalColour);
    QFETCH(bool, showsBar);
    Console console(BuiltInTable);
    // The row tag doubles as the planet's name in the table.
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    bool sawBar = false;
    QString previous;
    while (console.Planet(name).Counter < 9000) {
        // Taken before the tick, so after the loop it holds the status shown just before the final
        // one.
        previous = console.Status(name);
        console.Tick();
        sawBar = sawBar || IsBar(console.Status(name));
        if (console.tick < firstRequestTick)
            QCOMPARE(console.Status(name), QString());
        if (console.tick == firstRequestTick) {
            QCOMPARE(console.Status(name), RequestText);
            QCOMPARE(console.Colour(name), Yellow);
        }
    }
    QCOMPARE(console.tick, finishTick);
    QCOMPARE(console.Status(name), finalText);
    QCOMPARE(console.Colour(name), finalColour);
    QCOMPARE(console.Planet(name).Shown.Status, showsBar ? PlanetStatus::Done : PlanetStatus::Aborted);
    QCOMPARE(sawBar, showsBar);
    QVERIFY(showsBar ? IsBar(previous) : previous == RequestText);

    // The other planets run on, and a finished one must keep its text and colour meanwhile. For
    // Pluto, the last to finish, this is one extra tick.
    console.RunToEnd();
    QCOMPARE(console.Status(name), finalText);
    QCOMPARE(console.Colour(name), finalColour);
}

void TestPlanetConsole::runEndsWhenTheLastPlanetFinishes()
{
    Console console(BuiltInTable);
    // AdvancePlanets has to return false 609 times and true on exactly the 610th call.
    const int last = 610; // Pluto's last tick, the latest of lifeOfEveryBuiltInPlanet's rows
    for (int t = 1; t < last; ++t)
        QVERIFY2(!console.Tick(), qPrintable(QStringLiteral("tick %1").arg(t)));
    QVERIFY(console.Tick());
    for (const PlanetRecord &p : std::span(console.planets).subspan(1))
        QCOMPARE(p.Counter, 9000);
}

// The rows sit on both sides of the phase changes: Merkuhr's request shows on ticks 31 to 70 and
// the bar on 71 to 219.
void TestPlanetConsole::merkuhrStatusByTick_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<PlanetStatus>("phase");
    QTest::addColumn<QString>("status");
    QTest::addColumn<TColor>("colour");
    QTest::newRow("30 still waiting") << 30 << PlanetStatus::Silent << QString() << Black;
    QTest::newRow("70 still the request") << 70 << PlanetStatus::Requested << RequestText << Yellow;
    QTest::newRow("71 marker at the left end")
        << 71 << PlanetStatus::Receiving << QStringLiteral("empfange Daten [|--------------]") << Aqua;
    QTest::newRow("80 marker still left") << 80 << PlanetStatus::Receiving << PlanetBar(0, 14) << Aqua;
    QTest::newRow("81 one dash before") << 81 << PlanetStatus::Receiving << PlanetBar(1, 13) << Aqua;
    // Tick 219 is the bar's 149th, so (149 - 1) / 10 = 14 dashes stand before the marker and none
    // after it.
    QTest::newRow("219 marker at the right end") << 219 << PlanetStatus::Receiving << PlanetBar(14, 0) << Aqua;
    QTest::newRow("220 fertig") << 220 << PlanetStatus::Done << QStringLiteral("fertig") << Lime;
    QTest::newRow("300 fertig stays") << 300 << PlanetStatus::Done << QStringLiteral("fertig") << Lime;
}

void TestPlanetConsole::merkuhrStatusByTick()
{
    QFETCH(int, tick);
    QFETCH(PlanetStatus, phase);
    QFETCH(QString, status);
    QFETCH(TColor, colour);
    Console console(BuiltInTable);
    console.RunTo(tick);
    const PlanetLine &line = console.Planet(QStringLiteral("Merkuhr")).Shown;
    QCOMPARE(line.Status, phase);
    QCOMPARE(line.StatusText, status);
    QCOMPARE(line.StatusColour, colour);
}

void TestPlanetConsole::markerMovesOneDashEveryTenTicks_data()
{
    QTest::addColumn<QString>("table");
    // Each planet gets a table of its own and so becomes planets[1]. Rows without reception are
    // left out, as they show no bar.
    for (const PlanetRow &r : ParseRows(BuiltInTable))
        if (r.c > 0)
            QTest::newRow(qPrintable(r.name)) << QStringLiteral("_%1 %2 %3 %4").arg(r.name).arg(r.a).arg(r.b).arg(r.c);
    QTest::newRow("70 s reception caps both runs at 60") << QStringLiteral("_Weit 0 0 70");
    QTest::newRow("61 s reception") << QStringLiteral("_Weit 1 1 61");
    QTest::newRow("1 s reception") << QStringLiteral("_Kurz 1 1 1");
}

void TestPlanetConsole::markerMovesOneDashEveryTenTicks()
{
    QFETCH(QString, table);
    Console console(table);
    const int c = console.rows[0].c;
    PlanetRecord &p = console.planets[1];
    int k = 0;
    int longestRun = 0;
    while (p.Counter < 9000) {
        console.Tick();
        const QString s = p.Shown.StatusText;
        if (!IsBar(s))
            continue;
        // Counts bar ticks from 1, so the expected marker position does not depend on the waits
        // before the reception.
        ++k;
        const int before = (k - 1) / 10;
        QCOMPARE(s, PlanetBar(std::min(before, 60), std::min(c - before, 60)));
        QCOMPARE(p.Shown.StatusColour, Aqua);
        // Counts the dashes on both sides of the marker in the text itself. In Merkuhr's first bar
        // the marker is at index 16 of 32 characters: 16 - 16 = 0 before, 32 - 1 - 16 - 1 = 14
        // after.
        longestRun =
            std::max({longestRun, int(s.indexOf(u'|') - BarStart.size()), int(s.size() - 1 - s.indexOf(u'|') - 1)});
    }
    // The marker takes c + 1 positions of ten ticks each, except the last, which the finishing
    // tick cuts to nine: 149 ticks for c = 14.
    QCOMPARE(k, 10 * c + 9);
    QCOMPARE(longestRun, std::min(c, 60));
}

void TestPlanetConsole::venusIsVirusFromTick300UntilReset()
{
    Console console(BuiltInTable);
    QStringList others;
    for (const PlanetRecord &p : std::span(console.planets).subspan(1))
        others << p.Shown.Name;
    // A reference into the record, so the comparisons below see each later change of the caption.
    const QString &venus = console.Planet(QStringLiteral("Venus")).Shown.Name;
    others.removeOne(QStringLiteral("Venus:"));

    // The caption changes in the middle of the reception, as Venus shows her bar from tick 211 to
    // 529.
    console.RunTo(299);
    QCOMPARE(venus, QStringLiteral("Venus:"));
    console.Tick();
    QCOMPARE(venus, QStringLiteral("Virus:"));
    console.RunToEnd();
    QCOMPARE(venus, QStringLiteral("Virus:"));

    ResetPlanets(console.planets);
    QCOMPARE(venus, QStringLiteral("Venus:"));
    QStringList after;
    // Venus is recognised by the address of her caption, not by its text, so the check covers
    // every other planet whatever it is called.
    for (const PlanetRecord &p : std::span(console.planets).subspan(1))
        if (&p.Shown.Name != &venus)
            after << p.Shown.Name;
    QCOMPARE(after, others);
}

// Counter 4001 is the bar's first tick. At 4351 with 700 ticks of reception, (4351 - 4001) / 10 =
// 35 dashes lie before the marker and 70 - 35 = 35 after it.
void TestPlanetConsole::progressBar_data()
{
    QTest::addColumn<int>("receiveDuration");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("bar");
    QTest::newRow("first tick") << 140 << 4001 << PlanetBar(0, 14);
    QTest::newRow("tenth tick") << 140 << 4010 << PlanetBar(0, 14);
    QTest::newRow("eleventh tick") << 140 << 4011 << PlanetBar(1, 13);
    QTest::newRow("last tick") << 140 << 4149 << PlanetBar(14, 0);
    QTest::newRow("70 s first tick caps after") << 700 << 4001 << PlanetBar(0, 60);
    QTest::newRow("70 s midway") << 700 << 4351 << PlanetBar(35, 35);
    QTest::newRow("70 s last tick caps before") << 700 << 4709 << PlanetBar(60, 0);
    // Here 69 dashes would stand before the marker and 150 - 69 = 81 after it, so both sides are
    // cut to 60.
    QTest::newRow("150 s caps both") << 1500 << 4700 << PlanetBar(60, 60);
    QTest::newRow("no reception") << 0 << 4001 << PlanetBar(0, 0);
    QTest::newRow("negative run is empty") << 5 << 4001 << PlanetBar(0, 1);
}

void TestPlanetConsole::progressBar()
{
    QFETCH(int, receiveDuration);
    QFETCH(int, counter);
    QFETCH(QString, bar);
    QCOMPARE(ProgressBar(receiveDuration, counter), bar);
}

// The longest phase here is 10 * 75 + 9 = 759 ticks, well below the 2000-tick limit, so FinishTick
// applies to every row.
void TestPlanetConsole::timingOfGeneratedRows_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    for (int a : {1, 4, 17})
        for (int b : {1, 9, 50})
            for (int c : {0, 1, 33, 75})
                QTest::addRow("%d %d %d", a, b, c) << a << b << c;
}

void TestPlanetConsole::timingOfGeneratedRows()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    const Phases ph = TracePhases(QStringLiteral("_Gen %1 %2 %3").arg(a).arg(b).arg(c));
    QCOMPARE(ph.finishTick, FinishTick(a, b, c));
    QCOMPARE(ph.empty, 10 * a);
    QCOMPARE(ph.request, 10 * b);
    QCOMPARE(ph.bar, c > 0 ? 10 * c + 9 : 0);
    QCOMPARE(ph.finalText, c > 0 ? QStringLiteral("fertig") : QStringLiteral("abgebrochen"));
    QVERIFY(ph.inOrder);
}

void TestPlanetConsole::statesEndAfterAtMost2000Ticks_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("emptyTicks");
    QTest::addColumn<int>("requestTicks");
    QTest::addColumn<int>("barTicks");
    QTest::addColumn<QString>("finalText");
    const QString done = QStringLiteral("fertig");
    // The wait would last 3000 ticks but ends after 2000.
    QTest::newRow("300 s wait") << QStringLiteral("_Lang 300 1 1") << 2000 << 10 << 19 << done;
    // An answer wait ended by the limit goes on to reception even with c = 0: the bar shows for 10
    // * 0 + 9 = 9 ticks and the planet ends in "fertig".
    QTest::newRow("300 s answer wait leads into reception")
        << QStringLiteral("_Lang 1 300 0") << 10 << 2000 << 9 << done;
    QTest::newRow("199 s reception is whole") << QStringLiteral("_Lang 1 1 199") << 10 << 10 << 1999 << done;
    // 10 * 200 + 9 = 2009 would pass the limit by nine ticks; the row above, with 1999, just stays
    // under it.
    QTest::newRow("200 s reception") << QStringLiteral("_Lang 1 1 200") << 10 << 10 << 2000 << done;
    QTest::newRow("250 s reception") << QStringLiteral("_Lang 1 1 250") << 10 << 10 << 2000 << done;
    QTest::newRow("zero waits take one tick each")
        << QStringLiteral("_Null 0 0 0") << 1 << 1 << 0 << QStringLiteral("abgebrochen");
}

void TestPlanetConsole::statesEndAfterAtMost2000Ticks()
{
    QFETCH(QString, table);
    QFETCH(int, emptyTicks);
    QFETCH(int, requestTicks);
    QFETCH(int, barTicks);
    QFETCH(QString, finalText);
    const Phases ph = TracePhases(table);
    QCOMPARE(ph.empty, emptyTicks);
    QCOMPARE(ph.request, requestTicks);
    QCOMPARE(ph.bar, barTicks);
    QCOMPARE(ph.finalText, finalText);
    // Built from the expected counts and not from FinishTick, whose formula fits neither cut-off
    // phases nor zero waits.
    QCOMPARE(ph.finishTick, emptyTicks + requestTicks + barTicks + 1);
    QVERIFY(ph.inOrder);
}

void TestPlanetConsole::secondRunEndsAtOnceUntilReset()
{
    Console console(BuiltInTable);
    const int end = console.RunToEnd();
    const auto snapshot = [&console] {
        QStringList s;
        for (const PlanetRecord &p : std::span(console.planets).subspan(1))
            s << p.Shown.Name << p.Shown.StatusText << QString::number(p.Shown.StatusColour)
              << QString::number(p.Counter);
        return s;
    };
    const QStringList finished = snapshot();
    // Another tick after the end must report the end again and change nothing.
    QVERIFY(console.Tick());
    QCOMPARE(snapshot(), finished);

    ResetPlanets(console.planets);
    for (const PlanetRecord &p : std::span(console.planets).subspan(1))
        QCOMPARE(p.Counter, 0);
    // RunToEnd returns the running count, so it must restart at 0 to be comparable with the first
    // run's end.
    console.tick = 0;
    // One tick is enough to clear the old final texts, since every planet in the table waits at
    // least 1 s before its request.
    console.Tick();
    for (const PlanetRecord &p : std::span(console.planets).subspan(1))
        QCOMPARE(p.Shown.StatusText, QString());
    QCOMPARE(console.RunToEnd(), end);
    QCOMPARE(snapshot(), finished);
}

void TestPlanetConsole::resetPlanets_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("reset");
    QTest::newRow("Virus back to Venus") << QStringLiteral("Virus:") << 9000 << QStringLiteral("Venus:");
    QTest::newRow("Venus stays") << QStringLiteral("Venus:") << 4321 << QStringLiteral("Venus:");
    QTest::newRow("other name stays") << QStringLiteral("Mars:") << 2001 << QStringLiteral("Mars:");
    QTest::newRow("lower-case v stays") << QStringLiteral("virus:") << 9000 << QStringLiteral("virus:");
    // The rows agree with the first three letters becoming "Ven" when the caption starts with a
    // capital V: "Virus:" turns into "Venus:", and a lone "V" grows to "Ven".
    QTest::newRow("bare V") << QStringLiteral("V") << 1 << QStringLiteral("Ven");
    QTest::newRow("empty caption") << QString() << 0 << QString();
}

void TestPlanetConsole::resetPlanets()
{
    QFETCH(QString, caption);
    QFETCH(int, counter);
    QFETCH(QString, reset);
    PlanetList planets(2);
    planets[1].Shown.Name = caption;
    planets[1].Counter = counter;
    ResetPlanets(planets);
    QCOMPARE(planets[1].Shown.Name, reset);
    QCOMPARE(planets[1].Counter, 0);
}

void TestPlanetConsole::overflowAbandonsTheTick_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("failingTick");
    QTest::addColumn<QString>("statusLeft");
    // The wait of 2147483640 ticks fits an int by itself; the failure comes on tick 11, the first
    // of the request, whose text is already set by then.
    QTest::newRow("answer wait end beyond 32 bits") << QStringLiteral("_Fern 1 214748364 1") << 11 << RequestText;
    // Fails on tick 21, where the bar would first show, so the request text from the tick before
    // remains.
    QTest::newRow("reception bar beyond 32 bits") << QStringLiteral("_Fern 1 1 214748364") << 21 << RequestText;
}

void TestPlanetConsole::overflowAbandonsTheTick()
{
    QFETCH(QString, table);
    QFETCH(int, failingTick);
    QFETCH(QString, statusLeft);
    Console console(table);
    // Stops one tick short: these ticks must pass without an exception, so that only the next one
    // can throw.
    console.RunTo(failingTick - 1);
    QVERIFY_THROWS_EXCEPTION(GmError, console.Tick());
    QCOMPARE(console.planets[1].Shown.StatusText, statusLeft);
}

QTEST_MAIN(TestPlanetConsole)
#include "tst_planet_console.moc"

/*
 * Feeds small made-up tables to the parsers for the questionnaire, the planets and the category
 * texts, and checks both the results and the exact error messages. Good input is compared field by
 * field; broken input runs inside a helper that turns the BrokenContent exception into its
 * message. The tests for differing pools start from bare counts, since the error there depends on
 * how many texts each pool has. Many rows probe separators, stray characters and number limits.
 */
#include "content/table_parsing.h"

#include <QTest>

#include <array>
#include <vector>

using Pools = std::array<QString, 6>;
using Counts = std::vector<int>;
// The registrations let these types be columns of test data. The alias is needed here because the
// macro would take the comma in std::array<QString, 6> for an argument separator.
Q_DECLARE_METATYPE(Pools)
Q_DECLARE_METATYPE(Counts)
using PoolTexts = QList<QStringList>;
Q_DECLARE_METATYPE(PoolTexts)

namespace {

// A pool of `count` texts in the stored format.
QString Pool(int count)
{
    // Pool(2) gives "_Text 1_Text 2"; Pool(0) gives an empty string, a pool without texts.
    QString pool;
    for (int i = 1; i <= count; ++i)
        pool += QStringLiteral("_Text %1").arg(i);
    return pool;
}

// Reads six counts without checking the length, so the caller must supply at least six.
Pools PoolsOf(const Counts &counts)
{
    Pools pools;
    for (int k = 0; k < 6; ++k)
        pools[k] = Pool(counts[k]);
    return pools;
}

// Runs f and returns the message of the BrokenContent it throws. Without an exception the result
// is empty, which equals none of the expected messages, so a missing error fails the test.
// Exceptions of other types are not caught here.
template<typename F>
QString BrokenContentMessage(F &&f)
{
    try {
        f();
    } catch (const BrokenContent &e) {
        return e.message();
    }
    return {};
}

} // namespace

class TstTableParsing : public QObject
{
    Q_OBJECT

private slots:
    void questionnaireEntries();
    void planetEntry_data();
    void planetEntry();
    void brokenPlanetEntry_data();
    void brokenPlanetEntry();
    void planetTableStopsAtTheFirstBadEntry_data();
    void planetTableStopsAtTheFirstBadEntry();
    void categoryTexts_data();
    void categoryTexts();
    void differingPoolCounts_data();
    void differingPoolCounts();
    void brokenContentCarriesItsMessage();
};

void TstTableParsing::questionnaireEntries()
{
    // The separators cut this into nine pieces, three of them empty and dropped, which leaves six
    // items. A "*" marks a question just at the start of a piece: alone it is a question with
    // empty text, while "x*" is an answer that keeps its star.
    const std::vector<QuestionnaireItem> items =
        ParseQuestionnaire(QStringLiteral("__*Eins\r\n\r\nzwei_a\r\nb__c_*Drei_*_x*"));

    QCOMPARE(items.size(), std::size_t(6));
    // A failed QCOMPARE returns from this lambda and not from the test, so the later checks still
    // run and report their own failures.
    const auto check = [&](std::size_t at, bool isQuestion, int32_t number, const QString &text,
                           const QStringList &lines) {
        const QuestionnaireItem &item = items.at(at);
        QCOMPARE(item.IsQuestion, isQuestion);
        QCOMPARE(item.Number, number);
        QCOMPARE(item.Text, text);
        QCOMPARE(QStringList(item.Lines.begin() + 1, item.Lines.end()), lines);
    };
    // Text keeps the blank line between the two words, while Lines leaves it out.
    check(0, true, 1, QStringLiteral("Eins\r\n\r\nzwei"), {QStringLiteral("Eins"), QStringLiteral("zwei")});
    check(1, false, 1, QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")});
    check(2, false, 2, QStringLiteral("c"), {QStringLiteral("c")});
    check(3, true, 2, QStringLiteral("Drei"), {QStringLiteral("Drei")});
    check(4, true, 3, QString(), {});
    check(5, false, 3, QStringLiteral("x*"), {QStringLiteral("x*")});
}

void TstTableParsing::planetEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int32_t>("requestDelay");
    QTest::addColumn<int32_t>("answerDelay");
    QTest::addColumn<int32_t>("receiveDuration");

    // The name ends at the first blank, however wide the padding, and the three numbers are
    // multiplied by ten.
    QTest::newRow("aligned name column") << QStringLiteral("Mars    1 10 30") << QStringLiteral("Mars") << 10 << 100
                                         << 300;
    QTest::newRow("never answers") << QStringLiteral("Alvin   3 49 0") << QStringLiteral("Alvin") << 30 << 490 << 0;
    QTest::newRow("blanks before and after")
        << QStringLiteral("  Venus 3  18 31 ") << QStringLiteral("Venus") << 30 << 180 << 310;
    // Characters that are not digits are dropped and the rest joined: "1x0" reads as 10 and
    // becomes 100.
    QTest::newRow("letter between digits") << QStringLiteral("X 1x0 2 3") << QStringLiteral("X") << 100 << 20 << 30;
    QTest::newRow("no digit reads 0") << QStringLiteral("X abc 2 3") << QStringLiteral("X") << 0 << 20 << 30;
    QTest::newRow("minus sign dropped") << QStringLiteral("X -5 007 3") << QStringLiteral("X") << 50 << 70 << 30;
    // 2147483640 is the largest multiple of ten within the signed 32-bit limit of 2147483647.
    QTest::newRow("largest tenfold that fits")
        << QStringLiteral("X 214748364 0 0") << QStringLiteral("X") << 2147483640 << 0 << 0;
}

void TstTableParsing::planetEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(int32_t, requestDelay);
    QFETCH(int32_t, answerDelay);
    QFETCH(int32_t, receiveDuration);

    // The position shows up in the message for an entry without a name. These entries are all
    // named, so a fixed 1 will do.
    const PlanetValues planet = ParsePlanetEntry(entry, 1);
    QCOMPARE(planet.Name, name);
    QCOMPARE(planet.RequestDelay, requestDelay);
    QCOMPARE(planet.AnswerDelay, answerDelay);
    QCOMPARE(planet.ReceiveDuration, receiveDuration);
}

void TstTableParsing::brokenPlanetEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int32_t>("position");
    QTest::addColumn<QString>("message");

    // WerteAnzahl counts the name too: a complete entry has four fields, and this one has three.
    QTest::newRow("three fields name the planet")
        << QStringLiteral("Mars    1 10") << 2
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=Mars WerteAnzahl=3   Code-Suchmarke => #Planeten");
    QTest::newRow("five fields")
        << QStringLiteral("Eris 2 16 40 1") << 10
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=Eris WerteAnzahl=5   Code-Suchmarke => #Planeten");
    QTest::newRow("name alone")
        << QStringLiteral("Pluto") << 8
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=Pluto WerteAnzahl=1   Code-Suchmarke => #Planeten");
    // With no name to print, the message falls back on the position passed in, here 7.
    QTest::newRow("only blanks give the position")
        << QStringLiteral("        ") << 7
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=7 WerteAnzahl=0   Code-Suchmarke => #Planeten");
    // One more than the largest number accepted above: tenfold it is 2147483650, which is 3 past
    // the 32-bit limit.
    QTest::newRow("tenfold beyond 32 bits")
        << QStringLiteral("X 214748365 0 0") << 1
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=X Integer overflow   Code-Suchmarke => #Planeten");
    // The number itself fits in 64 bits, but tenfold it would be 9223372036854775810, 3 past the
    // signed limit, so not even a 64-bit product can hold it.
    QTest::newRow("tenfold beyond 64 bits")
        << QStringLiteral("Ceres 0 922337203685477581 0") << 1
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=Ceres Integer overflow   Code-Suchmarke => #Planeten");
    // Here reading the digits already fails, before any multiplication, so the message quotes them
    // instead of reporting an overflow.
    QTest::newRow("digits beyond 64 bits")
        << QStringLiteral("X 0 0 99999999999999999999") << 1
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=X '99999999999999999999' is not a valid integer value"
                          "   Code-Suchmarke => #Planeten");
}

void TstTableParsing::brokenPlanetEntry()
{
    QFETCH(QString, entry);
    QFETCH(int32_t, position);
    QFETCH(QString, message);

    QCOMPARE(BrokenContentMessage([&] { ParsePlanetEntry(entry, position); }), message);
}

void TstTableParsing::planetTableStopsAtTheFirstBadEntry_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");

    // Entries 2 and 3 are both broken, and the message must be about the earlier one. An entry of
    // blanks still counts as an entry and takes up position 2.
    QTest::newRow("blank entry at position 2")
        << QStringLiteral("_A 1 2 3_  _B 1 2_C 1 2 3")
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=2 WerteAnzahl=0   Code-Suchmarke => #Planeten");
    // The same two faults in reverse order, so neither kind of error takes precedence over the
    // other; position alone decides.
    QTest::newRow("short entry before a blank one")
        << QStringLiteral("_A 1 2 3_B 1 2_  _C 1 2 3")
        << QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=B WerteAnzahl=3   Code-Suchmarke => #Planeten");
}

void TstTableParsing::planetTableStopsAtTheFirstBadEntry()
{
    QFETCH(QString, table);
    QFETCH(QString, message);

    QCOMPARE(BrokenContentMessage([&] { ParsePlanetTable(table); }), message);
}

void TstTableParsing::categoryTexts_data()
{
    QTest::addColumn<Pools>("pools");
    QTest::addColumn<PoolTexts>("texts");

    // Gives the texts that Pool(n) packs into one string, so the wording in both places must stay
    // the same.
    auto numbered = [](int n) {
        QStringList texts;
        for (int i = 1; i <= n; ++i)
            texts << QStringLiteral("Text %1").arg(i);
        return texts;
    };
    const QStringList ab = {QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("24 texts each") << PoolsOf({24, 24, 24, 24, 24, 24}) << PoolTexts(6, numbered(24));
    // The pools need equal counts, not a minimum: six times 0 is accepted.
    QTest::newRow("six empty pools pass") << PoolsOf({0, 0, 0, 0, 0, 0}) << PoolTexts(6, QStringList());
    QTest::newRow("doubled and trailing separators give no text")
        << Pools{QStringLiteral("_a__b_"), QStringLiteral("_a_b"), QStringLiteral("__a_b__"),
                 QStringLiteral("_a_b"),   QStringLiteral("_a_b"), QStringLiteral("_a_b")}
        << PoolTexts(6, ab);
    // A piece holding one blank is kept, unlike an empty piece. Pools 1 and 6 therefore still have
    // two texts each and agree with the others.
    QTest::newRow("a blank text is a text")
        << Pools{QStringLiteral("_ _b"), QStringLiteral("_a_b"), QStringLiteral("_a_b"),
                 QStringLiteral("_a_b"), QStringLiteral("_a_b"), QStringLiteral("_a_ ")}
        << PoolTexts{{QStringLiteral(" "), QStringLiteral("b")}, ab, ab, ab, ab,
                     {QStringLiteral("a"), QStringLiteral(" ")}};
}

void TstTableParsing::categoryTexts()
{
    QFETCH(Pools, pools);
    QFETCH(PoolTexts, texts);

    const std::vector<PieceArray> loaded = LoadCategoryTexts(pools);
    // Six pools plus index 0, as the loaded list counts from 1. The expected texts count from 0,
    // hence k - 1 below.
    QCOMPARE(loaded.size(), std::size_t(7));
    for (int k = 1; k <= 6; ++k) {
        QVERIFY(loaded[k][0].isEmpty());
        QCOMPARE(QStringList(loaded[k].begin() + 1, loaded[k].end()), texts[k - 1]);
    }
}

void TstTableParsing::differingPoolCounts_data()
{
    QTest::addColumn<Counts>("counts");
    QTest::addColumn<QString>("message");

    // The message lists the six counts in pool order with two blanks between them, so the odd one
    // can be spotted.
    QTest::newRow("third pool one short")
        << Counts{24, 24, 23, 24, 24, 24}
        << QStringLiteral("Falsche Texte-Anzahl:\r\n24  24  23  24  24  24     Code-Suchmarke => #TexteAnz");
    // The five equal pools do not outvote the first one: a single differing count is an error
    // wherever it stands.
    QTest::newRow("first pool differs from all others")
        << Counts{0, 3, 3, 3, 3, 3}
        << QStringLiteral("Falsche Texte-Anzahl:\r\n0  3  3  3  3  3     Code-Suchmarke => #TexteAnz");
    QTest::newRow("last pool one too many")
        << Counts{2, 2, 2, 2, 2, 3}
        << QStringLiteral("Falsche Texte-Anzahl:\r\n2  2  2  2  2  3     Code-Suchmarke => #TexteAnz");
}

void TstTableParsing::differingPoolCounts()
{
    QFETCH(Counts, counts);
    QFETCH(QString, message);

    QCOMPARE(BrokenContentMessage([&] { LoadCategoryTexts(PoolsOf(counts)); }), message);
}

void TstTableParsing::brokenContentCarriesItsMessage()
{
    // The "ö" and "ß" make the check of what() meaningful, because they take two bytes each in
    // UTF-8 and would be garbled by another encoding.
    const BrokenContent error(QStringLiteral("Falsche Texte-Anzahl: Größe"));
    QCOMPARE(error.message(), QStringLiteral("Falsche Texte-Anzahl: Größe"));
    QCOMPARE(QString::fromUtf8(error.what()), error.message());
}

QTEST_GUILESS_MAIN(TstTableParsing)
#include "tst_table_parsing.moc"

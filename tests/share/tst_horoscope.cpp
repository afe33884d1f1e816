/*
 * Checks the path from five answer numbers to a horoscope and on to its plain text and HTML. Most
 * tests build the horoscope from the built-in tables with HoroscopeForChoices and compare the text
 * exactly; two feed MakeHoroscope or WeekHtml with small made-up data, so that the picking of
 * texts and the escaping show without the real content. Answer and week numbers count from 1,
 * while the Weeks and Entries containers are indexed from 0. Wrong choices must end in a GmError
 * whose message names the question and its range.
 */
#include "content/content_tables.h"
#include "share/horoscope.h"
#include "share/horoscope_text.h"
#include "util/gm_error.h"

#include <QtTest>

#include <vector>

namespace {

std::vector<int32_t> Choices(const QList<int> &list)
{
    // The test data keep the numbers in a QList<int>, a type QtTest can carry in a column without
    // further registration; the horoscope functions are given a vector of int32_t.
    return std::vector<int32_t>(list.begin(), list.end());
}

} // namespace

// The horoscope as a value and as text: what the terminal prints and the clipboard holds.
class TestHoroscope : public QObject
{
    Q_OBJECT

private slots:
    void weekText_data();
    void weekText();
    void header_data();
    void header();
    void wholeTextHoldsEveryWeekInOrder();
    void captionsAsOnThePage();
    void orderPicksTheTextOfEachWeek();
    void htmlEscapesAndBreaksLines();
    void badChoices_data();
    void badChoices();
};

void TestHoroscope::weekText_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("week");
    QTest::addColumn<QString>("text");
    // The two rows stand at both ends of the range: the lowest answers with the first week, and
    // the highest answers with the last. The expected text also fixes the layout: heading, blank
    // line, then caption and text of each category with one blank line between categories and none
    // after the last.
    QTest::newRow("first answer of every question, week 1")
        << QList<int>{1, 1, 1, 1, 1} << 1
        << QStringLiteral(
               "1. Woche\n"
               "\n"
               "Gesundheit\n"
               "Du niest am Freitag so heftig, dass in der Nachbarwohnung das Licht angeht.\n"
               "Gesundheit! Auch an die Nachbarn.\n"
               "\n"
               "Geld\n"
               "Ein Fremder bietet dir diese Woche ein Geschäft an, bei dem du nur gewinnen kannst. Das stimmt "
               "sogar: Du gewinnst eine wertvolle Lebenserfahrung.\n"
               "\n"
               "Beruf\n"
               "Merkuhr bringt Bewegung in dein Berufsleben: Dein Bürostuhl rollt am Donnerstag ganz von allein ins "
               "Nachbarbüro. Geh ruhig mit, dort gibt es Kekse.\n"
               "\n"
               "Liebe\n"
               "Amors Pfeil trifft dich diese Woche. Leider am Musikantenknochen. Du verliebst dich nicht, aber du "
               "siehst kurz Sterne.\n"
               "Die Sterne winken zurück.\n"
               "\n"
               "Ficki-Ficki\n"
               "Uhranus steht im Haus der Kuscheltiere. Bitte nimm den Teddy aus dem Bett, bevor du Besuch "
               "bekommst. Er hat schon genug gesehen.\n"
               "\n"
               "das passiert außerdem\n"
               "Am Dienstag ruft dich eine unbekannte Nummer an. Du gehst nicht ran. Es waren die Sterne. Sie "
               "wollten dir dieses Horoskop persönlich vorlesen.\n");
    // The numbers 4, 6 and 13 are the last answers of questions 2 to 4, the same limits that the
    // messages in badChoices_data() give. The "Gesundheit" text equals the one in the first row,
    // so the other five categories tell the rows apart. The closing sentence stands twice in the
    // expected text, and as the comparison is exact, both lines are needed.
    QTest::newRow("last answer of every question, week 24")
        << QList<int>{9, 4, 6, 13, 10} << 24
        << QStringLiteral(
               "24. Woche\n"
               "\n"
               "Gesundheit\n"
               "Du niest am Freitag so heftig, dass in der Nachbarwohnung das Licht angeht.\n"
               "Gesundheit! Auch an die Nachbarn.\n"
               "\n"
               "Geld\n"
               "Du beginnst diese Woche eine Münzsammlung. Bis Sonntag hast du 3,47 Euro, eine Knopfbatterie und "
               "einen Milchzahn beisammen. Frag nicht, von wem.\n"
               "\n"
               "Beruf\n"
               "Du bist diese Woche jeden Morgen pünktlich um acht im Büro, und niemand merkt es, weil die anderen "
               "erst um neun kommen.\n"
               "Am Freitag fällt dir ein, dass du auch erst um neun anfängst.\n"
               "\n"
               "Liebe\n"
               "Kuschel-Tüpen aufgepasst: Diese Woche findest du endlich jemanden, der immer für dich da ist, dich "
               "wärmt und nie widerspricht.\n"
               "Eine Heizdecke. Aber was für eine!\n"
               "\n"
               "Ficki-Ficki\n"
               "Dein Bett wird diese Woche viel benutzt: zum Schlafen, zum Essen, zum Fernsehen und für "
               "Kreuzworträtsel.\n"
               "Für das andere leider nicht. Man kann nicht alles haben.\n"
               "\n"
               "das passiert außerdem\n"
               "Achtung: Diese Woche erlebst du ein Déjà-vu. Du liest ein Horoskop und denkst: Das kenne ich doch "
               "irgendwoher!\n"
               "Keine Sorge, das ist ganz normal. Die Sterne wiederholen sich manchmal.\n"
               "Die Sterne wiederholen sich manchmal.\n");
}

void TestHoroscope::weekText()
{
    QFETCH(QList<int>, choices);
    QFETCH(int, week);
    QFETCH(QString, text);
    const Horoscope horoscope = HoroscopeForChoices(ContentTables::BuiltIn(), Choices(choices));
    // This comes before the indexing below: QCOMPARE leaves the function on failure, so a shorter
    // list is not read past its end.
    QCOMPARE(int(horoscope.Weeks.size()), 24);
    // Week 24 sits at index 23 and must carry the number 24 itself, since the heading is made from
    // the week alone.
    QCOMPARE(horoscope.Weeks[std::size_t(week - 1)].Number, week);
    QCOMPARE(WeekPlainText(horoscope.Weeks[std::size_t(week - 1)]), text);
}

void TestHoroscope::header_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("text");
    QTest::newRow("first answers") << QList<int>{1, 1, 1, 1, 1}
                                   << QStringLiteral("Gruselomat\n"
                                                     "Deine Antworten:\n"
                                                     "- ein Krankenhaus\n"
                                                     "- morgens oder vormittags\n"
                                                     "- ich bin heterosexuell oder homosexuell\n"
                                                     "- Zwilling oder Widder oder Zwitter\n"
                                                     "- ich bin gut drauf und will Spaß haben (= Lustig-Tüp)\n");
    // The answer to question 5 has a line break in its caption; in the list it must become a
    // blank, so that each answer keeps to one line with one dash.
    QTest::newRow("a two-line answer on one line")
        << QList<int>{6, 2, 5, 11, 9}
        << QStringLiteral(
               "Gruselomat\n"
               "Deine Antworten:\n"
               "- ein Tunnel oder eine Brücke\n"
               "- beim Mittagessen\n"
               "- oh, das weiß ich noch gar nicht, gute Frage\n"
               "- Star Trek oder Star Wars\n"
               "- meine Stimmung weiß ich erst dann, wenn ich in einen Spiegel gesehen habe (= Spiegel-Tüp)\n");
}

void TestHoroscope::header()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, text);
    const Horoscope horoscope = HoroscopeForChoices(ContentTables::BuiltIn(), Choices(choices));
    QCOMPARE(AnswersPlainText(horoscope), text);
    // The answers end with a line feed of their own, so the one added here makes the blank line
    // between them and the first week.
    QVERIFY(HoroscopePlainText(horoscope).startsWith(text + QLatin1Char('\n') + QStringLiteral("1. Woche\n\n")));
}

void TestHoroscope::wholeTextHoldsEveryWeekInOrder()
{
    const Horoscope horoscope = HoroscopeForChoices(ContentTables::BuiltIn(), {3, 3, 3, 3, 3});
    const QStringList lines = HoroscopePlainText(horoscope).split(QLatin1Char('\n'));
    QStringList headings;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Headings are found by their ending alone, so a line of some text that ended in ". Woche"
        // would be counted as well and break the comparison below.
        if (lines[i].endsWith(QLatin1String(". Woche"))) {
            headings << lines[i];
            // The test for i > 0 has to come first, as it keeps lines[-1] from being read if a
            // heading were the very first line.
            QVERIFY2(i > 0 && lines[i - 1].isEmpty(), qPrintable(lines[i]));
        }
    }
    QStringList expected;
    for (int w = 1; w <= 24; ++w)
        expected << QString::number(w) + QStringLiteral(". Woche");
    // Comparing whole lists covers the number of weeks, their order, and missing or repeated ones
    // in a single step.
    QCOMPARE(headings, expected);
    QVERIFY(HoroscopePlainText(horoscope).endsWith(QLatin1String("\n")));
    // Together with the line before, this asks for exactly one line feed at the end.
    QVERIFY(!HoroscopePlainText(horoscope).endsWith(QLatin1String("\n\n")));
}

void TestHoroscope::captionsAsOnThePage()
{
    const Horoscope horoscope = HoroscopeForChoices(ContentTables::BuiltIn(), {1, 1, 1, 1, 1});
    QStringList captions;
    QStringList oneLine;
    // Index 4 is the fifth week.
    for (const HoroscopeEntry &entry : horoscope.Weeks[4].Entries) {
        captions << entry.Caption;
        oneLine << CaptionOneLine(entry);
    }
    // The entry keeps the caption as the page shows it, with its line break; CaptionOneLine is
    // what turns the break into a blank. The extra parentheses around the list are for the
    // preprocessor, which would otherwise split the macro's arguments at the commas, as braces
    // don't protect them.
    QCOMPARE(
        captions,
        (QStringList{"Gesundheit", "Geld", "Beruf", "Liebe", "Ficki-Ficki", QStringLiteral("das passiert\naußerdem")}));
    QCOMPARE(oneLine.last(), QStringLiteral("das passiert außerdem"));
}

void TestHoroscope::orderPicksTheTextOfEachWeek()
{
    // Two weeks, three categories told apart by their texts; the rest empty.
    std::vector<PieceArray> texts(7, PieceArray{QString(), QStringLiteral("a"), QStringLiteral("b")});
    // The first entry of a week takes its text from texts[1], not texts[0]. Piece 0 is empty and
    // the usable pieces count from 1. The CR LF in the first piece must come out as a plain line
    // feed.
    texts[1] = {QString(), QStringLiteral("eins\r\nzwei"), QStringLiteral("drei")};
    // The weeks read their piece numbers from element 1 on: with {2, 1, 2} the first week gets
    // piece 1, "eins\nzwei", and the second piece 2, "drei".
    const std::vector<OrderArray> identity(7, OrderArray{2, 1, 2});
    // With {2, 2, 1} the pieces change places: the first week gets "drei", and the last entry of
    // the second week gets "a" instead of "b".
    const std::vector<OrderArray> swapped(7, OrderArray{2, 2, 1});
    const Horoscope straight = MakeHoroscope(texts, identity, {});
    QCOMPARE(straight.Weeks[0].Entries[0].Text, QStringLiteral("eins\nzwei"));
    QCOMPARE(straight.Weeks[1].Entries[0].Text, QStringLiteral("drei"));
    QCOMPARE(straight.Weeks[1].Entries[5].Text, QStringLiteral("b"));
    const Horoscope turned = MakeHoroscope(texts, swapped, {});
    QCOMPARE(turned.Weeks[0].Entries[0].Text, QStringLiteral("drei"));
    QCOMPARE(turned.Weeks[1].Entries[5].Text, QStringLiteral("a"));
    // Without answers the line "Deine Antworten:" is left out too, and just the title remains.
    QCOMPARE(AnswersPlainText(turned), QStringLiteral("Gruselomat\n"));
}

void TestHoroscope::htmlEscapesAndBreaksLines()
{
    HoroscopeWeek week;
    week.Number = 7;
    // Every entry gets a plain filler first, so the two special ones below stand out and the HTML
    // after the first entry is known.
    for (HoroscopeEntry &entry : week.Entries)
        entry = {QStringLiteral("X"), QStringLiteral("-")};
    // Caption and text must both be escaped. The line break in the text becomes a <br>, which has
    // to be put in after the escaping or kept out of it, or it would show as text.
    week.Entries[0] = {QStringLiteral("Geld & <Gut>"), QStringLiteral("eins \"zwei\"\ndrei")};
    // A line break in a caption becomes a blank instead, as in the plain text.
    week.Entries[5] = {QStringLiteral("das passiert\naußerdem"), QStringLiteral("ä")};
    const QString html = WeekHtml(week);
    QVERIFY2(html.startsWith(QStringLiteral("<h2>7. Woche</h2>\n"
                                            "<h3>Geld &amp; &lt;Gut&gt;</h3>\n"
                                            "<p>eins &quot;zwei&quot;<br>drei</p>\n"
                                            "<h3>X</h3>\n<p>-</p>\n")),
             qPrintable(html));
    QVERIFY2(html.endsWith(QStringLiteral("<h3>das passiert außerdem</h3>\n<p>ä</p>\n")), qPrintable(html));
}

void TestHoroscope::badChoices_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("message");
    // The count is refused as a whole, with one number too few and one too many.
    QTest::newRow("four numbers") << QList<int>{1, 1, 1, 1}
                                  << QStringLiteral("--horoscope needs 5 answer numbers, one per question; got 4");
    QTest::newRow("six numbers") << QList<int>{1, 1, 1, 1, 1, 1}
                                 << QStringLiteral("--horoscope needs 5 answer numbers, one per question; got 6");
    // The position of the bad number gives the question: the 0 at index 1 is reported for question
    // 2.
    QTest::newRow("zero") << QList<int>{1, 0, 1, 1, 1}
                          << QStringLiteral("question 2 has the answers 1 to 4; 0 is none of them");
    QTest::newRow("negative") << QList<int>{1, 1, -3, 1, 1}
                              << QStringLiteral("question 3 has the answers 1 to 6; -3 is none of them");
    // The other end of the range: 13 is accepted in weekText_data(), and 14 must not be.
    QTest::newRow("one past the last answer")
        << QList<int>{1, 1, 1, 14, 1} << QStringLiteral("question 4 has the answers 1 to 13; 14 is none of them");
}

void TestHoroscope::badChoices()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, message);
    try {
        HoroscopeForChoices(ContentTables::BuiltIn(), Choices(choices));
        // Reached when the call returns without an error; otherwise the exception jumps past it to
        // the handler. Just GmError is caught, so another type of exception is not taken for the
        // expected refusal.
        QFAIL("no error");
    } catch (const GmError &e) {
        QCOMPARE(e.message(), message);
    }
}

// These tests make text and no pictures, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestHoroscope)
#include "tst_horoscope.moc"

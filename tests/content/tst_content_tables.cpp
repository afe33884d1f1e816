/*
 * Compares the stored questionnaire, planet table and category captions with expected texts
 * character by character, then checks what the parsers make of the two tables. The expected
 * questionnaire is written out once as nested questions and answers; one test joins it into the
 * stored form, another walks the parsed items beside it. The planets are checked the same two
 * ways, first as raw text and then row by row with converted times. The tests share no changing
 * state, since each one fetches and parses the table text afresh.
 */
#include "content/content_tables.h"
#include "content/table_parsing.h"
#include "tests/test_helpers.h"

#include <QTest>

#include <vector>

namespace {

// One expected question with its answers in display order. The strings carry no "_" or "*"
// markers, but line breaks inside a text stay as \r\n, just as the table stores them.
struct Question
{
    QString text;
    QStringList answers;
};

// The questionnaire as the program must show it, question by question.
const std::vector<Question> &ExpectedQuestionnaire()
{
    // Built on the first call and kept for the rest of the run, so returning a reference is valid.
    // The unusual spellings are part of the expected data: the comparisons are exact, so
    // correcting one here fails the tests unless the table changes too.
    static const std::vector<Question> questions = {
        {QStringLiteral("Was ist der Ort von deiner Gebuhrt?"),
         {QStringLiteral("ein Krankenhaus"), QStringLiteral("ein Auto auf dem Weg zu einem Krankenhaus"),
          QStringLiteral("ein Supermarkt oder ein Kino"), QStringLiteral("eine Sporthalle oder eine Kirche"),
          QStringLiteral("ein Friedhof oder ein Zirkus-Zelt"), QStringLiteral("ein Tunnel oder eine Brücke"),
          QStringLiteral("ein U-Boot oder eine U-Bahn"), QStringLiteral("zu Hause (in der Heimat)"),
          QStringLiteral("anderswo oder unbekannt")}},
        {QStringLiteral("Was ist die Uhrzeit von deiner Gebuhrt?\r\n(Wenn nicht bekannt: Was ist die Uhrzeit von "
                        "deiner\r\nZeugung? Wenn ebenfalls nicht bekannt: Bitte über\r\ndie Uhrzeit von deiner "
                        "Zeugung Vermuhtung machen.)"),
         {QStringLiteral("morgens oder vormittags"), QStringLiteral("beim Mittagessen"), QStringLiteral("nachmittags"),
          QStringLiteral("abends oder noch später")}},
        {QStringLiteral("Was ist dein Geschlechts-Trieb?"),
         {QStringLiteral("ich bin heterosexuell oder homosexuell"),
          QStringLiteral("ich bin heterosexuell und homosexuell"), QStringLiteral("ich mache Selbstbefruchtung"),
          QStringLiteral("ich bin unsexuell oder geschlechtsneutral"),
          QStringLiteral("oh, das weiß ich noch gar nicht, gute Frage"),
          QStringLiteral("ich will das nicht verrahten")}},
        {QStringLiteral("Was ist dein Stärnzeichen?"),
         {QStringLiteral("Zwilling oder Widder oder Zwitter"), QStringLiteral("Löwe oder Tiger"),
          QStringLiteral("Krebs oder Skorbut"), QStringLiteral("Schürze"), QStringLiteral("der große Wagen"),
          QStringLiteral("Fischgesicht"), QStringLiteral("Wassermelone"), QStringLiteral("Meerjungfrau"),
          QStringLiteral("Stier oder Kuh"), QStringLiteral("Stuhrbock oder Stuhrzicke"),
          QStringLiteral("Star Trek oder Star Wars"), QStringLiteral("irgend ein chinesisches Stärnzeichen"),
          QStringLiteral("was anderes oder unbekannt")}},
        {QStringLiteral("Was ist deine Stimmung jetzt?"),
         {QStringLiteral("ich bin gut drauf und will Spaß haben (= Lustig-Tüp)"),
          QStringLiteral("ich bin voll aufgeladen und leistungsbereit (= Paua-Tüp)"),
          QStringLiteral("ich bin traurig (= Heulsuse-Tüp)"),
          QStringLiteral("ich habe Sehnsucht nach Liebe (= Kuschel-Tüp)"),
          QStringLiteral("ich bin sehr lustvoll (= Geil-Tüp)"),
          QStringLiteral("ich brauche dringend wieder einen Gammel-Tag (= Faul-Tüp)"),
          QStringLiteral("ich fühle mich durchschnittlich (= Langweilig-Tüp)"),
          QStringLiteral("ich habe keine Stimmung (= Scheintot-Tüp)"),
          QStringLiteral(
              "meine Stimmung weiß ich erst dann, wenn ich in einen Spiegel\r\ngesehen habe (= Spiegel-Tüp)"),
          QStringLiteral("diese Fragen hier sind anstrengend und unlustig (= Mecker-Tüp)")}},
    };
    return questions;
}

} // namespace

// Qt Test runs the private slots as test functions, except that a slot ending in _data fills the
// rows for the slot of the same name without that ending.
class TstContentTables : public QObject
{
    Q_OBJECT

private slots:
    void questionTableIsStoredEntryByEntry();
    void questionnaireHasFiveQuestionsAnd42Answers();
    void questionnaireTexts();
    void multiLineEntries_data();
    void multiLineEntries();
    void planetTableText();
    void planets_data();
    void planets();
    void categoryCaptions();
};

void TstContentTables::questionTableIsStoredEntryByEntry()
{
    // Rebuilds the stored form: "_*" opens a question and a bare "_" opens an answer, so the text
    // begins "_*Was ist der Ort von deiner Gebuhrt?_ein Krankenhaus_ein Auto". No separator
    // follows the last answer.
    QString expected;
    for (const Question &q : ExpectedQuestionnaire()) {
        expected += QStringLiteral("_*") + q.text;
        for (const QString &a : q.answers)
            expected += QStringLiteral("_") + a;
    }
    QCOMPARE(QuestionTableText(), expected);
}

void TstContentTables::questionnaireHasFiveQuestionsAnd42Answers()
{
    const std::vector<QuestionnaireItem> items = ParseQuestionnaire(QuestionTableText());
    // 5 questions plus 42 answers. This list has no filler entry, so the first question is at
    // index 0, unlike the planet list.
    QCOMPARE(items.size(), std::size_t(47));

    std::vector<int> answersPerQuestion;
    std::vector<int32_t> firstAnswers;
    int32_t lastAnswer = 0;
    for (const QuestionnaireItem &item : items) {
        if (item.IsQuestion) {
            answersPerQuestion.push_back(0);
            QCOMPARE(item.Number, int32_t(answersPerQuestion.size()));
        } else {
            // An answer ahead of the first question would make back() read an empty vector, so the
            // test ends here in that case.
            QVERIFY(!answersPerQuestion.empty());
            // The postfix increment counts the answer and, by yielding the old count, tells
            // whether it is the question's first. With 9, 4, 6, 13 and 10 answers the first
            // numbers are 1, 10, 14, 20 and 33.
            if (answersPerQuestion.back()++ == 0)
                firstAnswers.push_back(item.Number);
            // Answer numbers run on without restarting at a new question: the second question
            // begins with answer 10, after the nine of the first.
            QCOMPARE(item.Number, ++lastAnswer);
        }
    }
    QCOMPARE(answersPerQuestion, (std::vector<int>{9, 4, 6, 13, 10}));
    QCOMPARE(lastAnswer, 42);
    // What the window tests take for the questions' first and last answers.
    QCOMPARE(firstAnswers, std::vector<int32_t>(FirstAnswers.begin(), FirstAnswers.end()));
    QCOMPARE(lastAnswer, AnswerButtonCount);
}

void TstContentTables::questionnaireTexts()
{
    const std::vector<QuestionnaireItem> items = ParseQuestionnaire(QuestionTableText());
    // Position in the flat item list, advanced once per expected question and once per expected
    // answer. The final comparison with the size then catches surplus items at the end.
    std::size_t at = 0;
    for (const Question &q : ExpectedQuestionnaire()) {
        QVERIFY(items.at(at).IsQuestion);
        QCOMPARE(items.at(at++).Text, q.text);
        for (const QString &a : q.answers) {
            QVERIFY(!items.at(at).IsQuestion);
            QCOMPARE(items.at(at++).Text, a);
        }
    }
    QCOMPARE(at, items.size());
}

void TstContentTables::multiLineEntries_data()
{
    QTest::addColumn<bool>("isQuestion");
    QTest::addColumn<int32_t>("number");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("question 2 has four lines")
        << true << 2
        << QStringList{QStringLiteral("Was ist die Uhrzeit von deiner Gebuhrt?"),
                       QStringLiteral("(Wenn nicht bekannt: Was ist die Uhrzeit von deiner"),
                       QStringLiteral("Zeugung? Wenn ebenfalls nicht bekannt: Bitte über"),
                       QStringLiteral("die Uhrzeit von deiner Zeugung Vermuhtung machen.)")};
    QTest::newRow("answer 41 has two lines")
        << false << 41
        << QStringList{QStringLiteral("meine Stimmung weiß ich erst dann, wenn ich in einen Spiegel"),
                       QStringLiteral("gesehen habe (= Spiegel-Tüp)")};
    QTest::newRow("question 4 has one line") << true << 4 << QStringList{QStringLiteral("Was ist dein Stärnzeichen?")};
    QTest::newRow("answer 1 has one line") << false << 1 << QStringList{QStringLiteral("ein Krankenhaus")};
}

void TstContentTables::multiLineEntries()
{
    QFETCH(bool, isQuestion);
    QFETCH(int32_t, number);
    QFETCH(QStringList, lines);

    const std::vector<QuestionnaireItem> items = ParseQuestionnaire(QuestionTableText());
    // The number alone is ambiguous because questions and answers are counted separately: 4 is
    // both the "Stärnzeichen" question and an answer to the first one.
    const auto item = std::find_if(items.begin(), items.end(), [&](const QuestionnaireItem &i) {
        return i.IsQuestion == isQuestion && i.Number == number;
    });
    QVERIFY(item != items.end());
    // Lines counts from 1 with an empty filler at index 0, so the copy starts one entry later. The
    // \r\n pairs are no longer part of the pieces.
    QCOMPARE(QStringList(item->Lines.begin() + 1, item->Lines.end()), lines);
    QVERIFY(item->Lines[0].isEmpty());
}

void TstContentTables::planetTableText()
{
    // Names are padded with blanks to eight characters, so "Mars" is followed by four and
    // "Merkuhr" by one; the numbers are divided by single blanks.
    QCOMPARE(
        PlanetTableText(),
        QStringLiteral("_Merkuhr 3 4 14_Mars    1 10 30_Venus   3 18 31_Jupiter 2 11 25_Saturn  2 10 22_Uhranus "
                       "1 11 24_Neptun  2 12 36_Pluto   3 14 43_Ceres   3 15 32_Eris    2 16 40_Alvin   3 49 0_Dave "
                       "   4 50 0_Sonne   1 13 26"));
}

void TstContentTables::planets_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int32_t>("beforeSending");
    QTest::addColumn<int32_t>("toAnswer");
    QTest::addColumn<int32_t>("reception");

    QTest::newRow("Merkuhr") << 1 << QStringLiteral("Merkuhr") << 3 << 4 << 14;
    QTest::newRow("Mars") << 2 << QStringLiteral("Mars") << 1 << 10 << 30;
    QTest::newRow("Venus") << 3 << QStringLiteral("Venus") << 3 << 18 << 31;
    QTest::newRow("Jupiter") << 4 << QStringLiteral("Jupiter") << 2 << 11 << 25;
    QTest::newRow("Saturn") << 5 << QStringLiteral("Saturn") << 2 << 10 << 22;
    QTest::newRow("Uhranus") << 6 << QStringLiteral("Uhranus") << 1 << 11 << 24;
    QTest::newRow("Neptun") << 7 << QStringLiteral("Neptun") << 2 << 12 << 36;
    QTest::newRow("Pluto") << 8 << QStringLiteral("Pluto") << 3 << 14 << 43;
    QTest::newRow("Ceres") << 9 << QStringLiteral("Ceres") << 3 << 15 << 32;
    QTest::newRow("Eris") << 10 << QStringLiteral("Eris") << 2 << 16 << 40;
    QTest::newRow("Alvin never answers") << 11 << QStringLiteral("Alvin") << 3 << 49 << 0;
    QTest::newRow("Dave never answers") << 12 << QStringLiteral("Dave") << 4 << 50 << 0;
    QTest::newRow("Sonne") << 13 << QStringLiteral("Sonne") << 1 << 13 << 26;
}

// Seconds in the table, ticks of 100 ms in the list.
void TstContentTables::planets()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(int32_t, beforeSending);
    QFETCH(int32_t, toAnswer);
    QFETCH(int32_t, reception);

    const std::vector<PlanetValues> planets = ParsePlanetTable(PlanetTableText());
    // 13 planets plus the unnamed filler at index 0. The size is checked first because the row's
    // position serves below as an unchecked index.
    QCOMPARE(planets.size(), std::size_t(14));
    QVERIFY(planets[0].Name.isEmpty());
    const PlanetValues &planet = planets[position];
    QCOMPARE(planet.Name, name);
    // For Mars the stored 1, 10 and 30 become 10, 100 and 300.
    QCOMPARE(planet.RequestDelay, beforeSending * 10);
    QCOMPARE(planet.AnswerDelay, toAnswer * 10);
    QCOMPARE(planet.ReceiveDuration, reception * 10);
}

void TstContentTables::categoryCaptions()
{
    // The blanks at both ends belong to the captions, and the sixth also has a line break with a
    // blank on either side. Comparing whole arrays fixes the order of the six as well.
    const std::array<QString, 6> expected = {
        QStringLiteral(" Gesundheit "), QStringLiteral(" Geld "),        QStringLiteral(" Beruf "),
        QStringLiteral(" Liebe "),      QStringLiteral(" Ficki-Ficki "), QStringLiteral(" das passiert \r\n außerdem "),
    };
    QCOMPARE(CategoryCaptions(), expected);
}

// The main function made here creates no GUI application. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstContentTables)
#include "tst_content_tables.moc"

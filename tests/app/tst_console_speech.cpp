/*
 * Drives ConsoleSpeech tick by tick and checks the messages it hands out. Each test notes a
 * planet's line as it was and as it is now, then polls Due() once per tick through DueOver and
 * compares what came out with the expected German text. Time is just the number of those calls, so
 * the pacing tests can count ticks exactly and need no timer or event loop.
 */
#include "app/console_speech.h"

#include <QtTest>

namespace {

// One test splits this gap into 5, Gap - 6 and 1 ticks, so it has to be more than 6 for those
// counts to add up.
constexpr int32_t Gap = ConsoleSpeech::MinTicksBetween;

// A line whose text says nothing: what is heard must come from its status alone.
PlanetLine Line(const QString &name, PlanetStatus status)
{
    return PlanetLine{name, status, QString(), Colours::Black};
}

// What is due over `ticks` ticks, the messages in order.
QStringList DueOver(ConsoleSpeech &voice, int32_t ticks)
{
    QStringList said;
    // Due() answers with an empty string on a quiet tick. Those are dropped, so an empty list
    // means silence over the whole stretch.
    for (int32_t t = 0; t < ticks; ++t) {
        if (const QString message = voice.Due(); !message.isEmpty())
            said << message;
    }
    return said;
}

} // namespace

// The console as heard: which changes of a planet's status are said, with what words, and
// how they are paced.
class TestConsoleSpeech : public QObject
{
    Q_OBJECT

private slots:
    void statusChangeIsHeard_data();
    void statusChangeIsHeard();
    void openingWaitsForTheFirstTicksFlood();
    void changesCloseTogetherAreSaidTogether();
    void endDropsWhatWaits();
};

void TestConsoleSpeech::statusChangeIsHeard_data()
{
    QTest::addColumn<PlanetStatus>("before");
    QTest::addColumn<PlanetStatus>("after");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("heard");
    // An empty last column stands for silence.
    QTest::newRow("the request is not said")
        << PlanetStatus::Silent << PlanetStatus::Requested << QStringLiteral("Mars:") << QString();
    QTest::newRow("reception begins") << PlanetStatus::Requested << PlanetStatus::Receiving
                                      << QStringLiteral("Merkuhr:") << QStringLiteral("Merkuhr: empfange Daten");
    QTest::newRow("the bar moves on") << PlanetStatus::Receiving << PlanetStatus::Receiving
                                      << QStringLiteral("Merkuhr:") << QString();
    QTest::newRow("done, by the name shown now")
        << PlanetStatus::Receiving << PlanetStatus::Done << QStringLiteral("Virus:") << QStringLiteral("Virus: fertig");
    QTest::newRow("no answer") << PlanetStatus::Requested << PlanetStatus::Aborted << QStringLiteral("Alvin:")
                               << QStringLiteral("Alvin: abgebrochen");
    QTest::newRow("done stays") << PlanetStatus::Done << PlanetStatus::Done << QStringLiteral("Mars:") << QString();
    QTest::newRow("a new run clears the last one")
        << PlanetStatus::Done << PlanetStatus::Silent << QStringLiteral("Mars:") << QString();
}

void TestConsoleSpeech::statusChangeIsHeard()
{
    QFETCH(PlanetStatus, before);
    QFETCH(PlanetStatus, after);
    QFETCH(QString, name);
    QFETCH(QString, heard);
    ConsoleSpeech voice;
    voice.Note(Line(name, before), Line(name, after));
    // One tick is enough here: without Begin() and with nothing said before, the first message has
    // no gap to wait out.
    QCOMPARE(DueOver(voice, 1), heard.isEmpty() ? QStringList() : QStringList{heard});
}

void TestConsoleSpeech::openingWaitsForTheFirstTicksFlood()
{
    ConsoleSpeech voice;
    voice.Begin(QStringLiteral("Bitte warten..."));
    voice.Note(Line(QStringLiteral("Mars:"), PlanetStatus::Requested),
               Line(QStringLiteral("Mars:"), PlanetStatus::Receiving));
    // Begin() starts a gap of its own, so the opening falls due on tick Gap, and a change noted
    // meanwhile joins the same message.
    QCOMPARE(DueOver(voice, Gap - 1), QStringList());
    // Parts are joined by a full stop and a blank; with the three dots of the opening that makes
    // the four seen here.
    QCOMPARE(DueOver(voice, 1), QStringList{QStringLiteral("Bitte warten.... Mars: empfange Daten")});
}

void TestConsoleSpeech::changesCloseTogetherAreSaidTogether()
{
    ConsoleSpeech voice;
    const auto receive = [&voice](const char *name) {
        voice.Note(Line(QLatin1String(name), PlanetStatus::Requested),
                   Line(QLatin1String(name), PlanetStatus::Receiving));
    };
    receive("Saturn:");
    QCOMPARE(DueOver(voice, 1), QStringList{QStringLiteral("Saturn: empfange Daten")});
    receive("Uhranus:");
    QCOMPARE(DueOver(voice, 5), QStringList());
    receive("Jupiter:");
    QCOMPARE(DueOver(voice, Gap - 6), QStringList());
    // 5 + (Gap - 6) + 1 = Gap: the wait runs from the Saturn message, not from either later
    // change, and both come out in the order they were noted.
    QCOMPARE(DueOver(voice, 1), QStringList{QStringLiteral("Uhranus: empfange Daten. Jupiter: empfange Daten")});
}

void TestConsoleSpeech::endDropsWhatWaits()
{
    ConsoleSpeech voice;
    voice.Begin(QStringLiteral("Bitte warten..."));
    voice.Note(Line(QStringLiteral("Pluto:"), PlanetStatus::Receiving),
               Line(QStringLiteral("Pluto:"), PlanetStatus::Done));
    voice.End();
    // Twice the gap reaches well past tick Gap, where the opening would have been due.
    QCOMPARE(DueOver(voice, 2 * Gap), QStringList());
}

QTEST_APPLESS_MAIN(TestConsoleSpeech)
#include "tst_console_speech.moc"

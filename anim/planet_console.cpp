#include "anim/planet_console.h"

#include "util/checked.h"
#include "util/string_helpers.h"

#include <QLabel>
#include <QPalette>

namespace {

constexpr int32_t WaitLast = 2000;
constexpr int32_t RequestFirst = 2001;
constexpr int32_t RequestLast = 4000;
constexpr int32_t ReceiveFirst = 4001;
constexpr int32_t RenameTick = 4090;
constexpr int32_t ReceiveLast = 6000;
constexpr int32_t Done = 6001;
constexpr int32_t NoAnswer = 7000;
constexpr int32_t Aborted = 7001;
constexpr int32_t Finished = 9000;

// The reception lingers 9 ticks with the marker at the right end.
constexpr int32_t ReceiveTail = 4009;

const QString RequestText = QStringLiteral("Anfrage gesendet, warte auf Antwort...");
const QString DoneText = QStringLiteral("fertig");
const QString AbortedText = QStringLiteral("abgebrochen");

// Dash runs are cut from this, so no run can outgrow the console line.
const QString Dashes = QString(60, u'-');

bool BeginsWithV(const QLabel *label)
{
    return LeftChars(label->text(), 1) == u"V";
}

// The labels size themselves to their caption.
void SetCaption(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    label->adjustSize();
}

// Swaps the first three characters of a name beginning with "V": Venus: <-> Virus:.
void Rename(QLabel *label, const QString &head)
{
    if (BeginsWithV(label))
        SetCaption(label, head + MidChars(label->text(), 4, -1));
}

void EnterState(PlanetRecord &planet)
{
    switch (planet.Counter) {
    case RequestFirst:
        SetStatusColour(planet.StatusLabel, Colours::Yellow);
        break;
    case ReceiveFirst:
        SetStatusColour(planet.StatusLabel, Colours::Aqua);
        break;
    case RenameTick:
        Rename(planet.NameLabel, QStringLiteral("Vir"));
        break;
    case Done:
        SetStatusColour(planet.StatusLabel, Colours::Lime);
        break;
    case Aborted:
        SetStatusColour(planet.StatusLabel, Colours::Orange);
        break;
    default:
        break;
    }
}

void ActInState(PlanetRecord &planet)
{
    const int32_t c = planet.Counter;
    if (c >= 1 && c <= WaitLast) {
        SetCaption(planet.StatusLabel, QString());
        if (c >= planet.RequestDelay)
            planet.Counter = WaitLast;
    } else if (c >= RequestFirst && c <= RequestLast) {
        SetCaption(planet.StatusLabel, RequestText);
        if (c >= CheckedAdd(planet.AnswerDelay, WaitLast))
            planet.Counter = planet.ReceiveDuration > 0 ? RequestLast : NoAnswer;
    } else if (c >= ReceiveFirst && c <= ReceiveLast) {
        SetCaption(planet.StatusLabel, ProgressBar(planet.ReceiveDuration, c));
        if (c >= CheckedAdd(planet.ReceiveDuration, ReceiveTail))
            planet.Counter = ReceiveLast;
    } else if (c == Done) {
        SetCaption(planet.StatusLabel, DoneText);
        planet.Counter = Finished;
    } else if (c == Aborted) {
        SetCaption(planet.StatusLabel, AbortedText);
        planet.Counter = Finished;
    }
}

} // namespace

void ResetPlanets(PlanetList &planets)
{
    for (int32_t i = 1; i <= High(planets); ++i) {
        PlanetRecord &planet = At(planets, i);
        planet.Counter = 0;
        Rename(planet.NameLabel, QStringLiteral("Ven"));
    }
}

bool AdvancePlanets(PlanetList &planets)
{
    bool allFinished = true;
    for (int32_t i = 1; i <= High(planets); ++i) {
        PlanetRecord &planet = At(planets, i);
        if (planet.Counter < Finished)
            planet.Counter = CheckedAdd(planet.Counter, int32_t{1});
        EnterState(planet);
        ActInState(planet);
        if (planet.Counter < Finished)
            allFinished = false;
    }
    return allFinished;
}

QString ProgressBar(int32_t receiveDuration, int32_t counter)
{
    const int32_t after = CheckedSub(CheckedAdd(receiveDuration, int32_t{4010}), counter) / 10;
    const int32_t total = receiveDuration / 10;
    const int32_t before = CheckedSub(total, after);
    return QStringLiteral("empfange Daten [") + LeftChars(Dashes, before) + u'|'
           + LeftChars(Dashes, after) + u']';
}

void SetStatusColour(QLabel *label, TColor colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    label->setPalette(palette);
}

TColor StatusColour(const QLabel *label)
{
    return FromQColor(label->palette().color(QPalette::WindowText));
}

#include "anim/planet_console.h"

#include "util/checked.h"
#include "util/string_helpers.h"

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

// Tick k of the reception has Counter RequestLast + k. The bar's marker runs for
// ReceiveDuration ticks, then stays at the right end for LingerTicks more: the reception's
// last tick has Counter ReceiveDuration + ReceiveTail.
constexpr int32_t LingerTicks = 9;
constexpr int32_t ReceiveTail = RequestLast + LingerTicks;
// One past the reception's last tick: the dashes after the marker count the ticks left
// until then in tens, so the last of them goes as the linger begins.
constexpr int32_t ReceiveEnd = ReceiveTail + 1;

// Dash runs are cut from this, so no run can outgrow the console line.
const QString &Dashes()
{
    static const QString dashes(60, u'-');
    return dashes;
}

// Swaps the first three characters of a name beginning with "V": Venus: <-> Virus:.
void Rename(QString &name, const QString &head)
{
    if (LeftChars(name, 1) == u"V")
        name = head + MidChars(name, 4, -1);
}

// A status whose text is its word alone.
void Show(PlanetLine &shown, PlanetStatus status)
{
    shown.Status = status;
    shown.StatusText = StatusWord(status);
}

void EnterState(PlanetRecord &planet)
{
    PlanetLine &shown = planet.Shown;
    switch (planet.Counter) {
    case RequestFirst:
        shown.StatusColour = Colours::Yellow;
        break;
    case ReceiveFirst:
        shown.StatusColour = Colours::Aqua;
        break;
    case RenameTick:
        Rename(shown.Name, QStringLiteral("Vir"));
        break;
    case Done:
        shown.StatusColour = Colours::Lime;
        break;
    case Aborted:
        shown.StatusColour = Colours::Orange;
        break;
    default:
        break;
    }
}

void ActInState(PlanetRecord &planet)
{
    const int32_t c = planet.Counter;
    PlanetLine &shown = planet.Shown;
    if (c >= 1 && c <= WaitLast) {
        Show(shown, PlanetStatus::Silent);
        if (c >= planet.RequestDelay)
            planet.Counter = WaitLast;
    } else if (c >= RequestFirst && c <= RequestLast) {
        Show(shown, PlanetStatus::Requested);
        if (c >= CheckedAdd(planet.AnswerDelay, WaitLast))
            planet.Counter = planet.ReceiveDuration > 0 ? RequestLast : NoAnswer;
    } else if (c >= ReceiveFirst && c <= ReceiveLast) {
        shown.Status = PlanetStatus::Receiving;
        shown.StatusText = ProgressBar(planet.ReceiveDuration, c);
        if (c >= CheckedAdd(planet.ReceiveDuration, ReceiveTail))
            planet.Counter = ReceiveLast;
    } else if (c == Done) {
        Show(shown, PlanetStatus::Done);
        planet.Counter = Finished;
    } else if (c == Aborted) {
        Show(shown, PlanetStatus::Aborted);
        planet.Counter = Finished;
    }
}

} // namespace

void ResetPlanets(PlanetList &planets)
{
    for (int32_t i = 1; i <= High(planets); ++i) {
        PlanetRecord &planet = At(planets, i);
        planet.Counter = 0;
        Rename(planet.Shown.Name, QStringLiteral("Ven"));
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
    const int32_t after = CheckedSub(CheckedAdd(receiveDuration, ReceiveEnd), counter) / 10;
    const int32_t total = receiveDuration / 10;
    const int32_t before = CheckedSub(total, after);
    return StatusWord(PlanetStatus::Receiving) + QStringLiteral(" [") + LeftChars(Dashes(), before) + u'|'
        + LeftChars(Dashes(), after) + u']';
}

QString StatusWord(PlanetStatus status)
{
    switch (status) {
    case PlanetStatus::Silent:
        break;
    case PlanetStatus::Requested:
        return QStringLiteral("Anfrage gesendet, warte auf Antwort...");
    case PlanetStatus::Receiving:
        return QStringLiteral("empfange Daten");
    case PlanetStatus::Done:
        return QStringLiteral("fertig");
    case PlanetStatus::Aborted:
        return QStringLiteral("abgebrochen");
    }
    return {};
}

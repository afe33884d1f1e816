#pragma once

#include "anim/planet_record.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// What a screen reader hears of the planet console while it runs: each planet by name when
// it begins to receive and when it ends ("Merkuhr: empfange Daten", "Alvin: abgebrochen").
// The requests all go out in the first seconds, which the opening line already says, so they
// are not repeated. Lines that change close together are said together, at most one message
// every MinTicksBetween ticks, so that one message is not cut short by the next.
class ConsoleSpeech
{
public:
    static constexpr int32_t MinTicksBetween = 20;

    // A new run, opened by `opening`. The run's first tick disables the questionnaire, which
    // tells a reader of every answer's new state at once, and a reader drops a notification
    // that arrives in such a flood: the opening is due MinTicksBetween ticks later.
    void Begin(const QString &opening);
    // One planet's line before and after this tick.
    void Note(const PlanetLine &before, const PlanetLine &after);
    // Called once a tick, after Note for every planet: the message due now, or an empty one.
    QString Due();
    // The run has ended; what still waits is covered by the closing line.
    void End();

private:
    QStringList m_waiting;
    int32_t m_ticksSinceSaid = MinTicksBetween;
};

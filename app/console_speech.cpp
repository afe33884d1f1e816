#include "app/console_speech.h"

#include "anim/planet_console.h"
#include "util/checked.h"

namespace {

// The states worth hearing; the bar's moves within the reception are left out.
bool IsSpoken(PlanetStatus status)
{
    return status == PlanetStatus::Receiving || status == PlanetStatus::Done || status == PlanetStatus::Aborted;
}

} // namespace

void ConsoleSpeech::Begin(const QString &opening)
{
    m_waiting = QStringList{opening};
    m_ticksSinceSaid = 0;
}

void ConsoleSpeech::Note(const PlanetLine &before, const PlanetLine &after)
{
    if (!IsSpoken(after.Status) || after.Status == before.Status)
        return;
    // The name as the console shows it, colon included: "Venus:" has become "Virus:" by its end.
    m_waiting << after.Name + QLatin1Char(' ') + StatusWord(after.Status);
}

QString ConsoleSpeech::Due()
{
    if (m_ticksSinceSaid < MinTicksBetween)
        m_ticksSinceSaid = CheckedAdd(m_ticksSinceSaid, int32_t{1});
    if (m_waiting.isEmpty() || m_ticksSinceSaid < MinTicksBetween)
        return {};
    QString message = m_waiting.join(QStringLiteral(". "));
    m_waiting.clear();
    m_ticksSinceSaid = 0;
    return message;
}

void ConsoleSpeech::End()
{
    m_waiting.clear();
}

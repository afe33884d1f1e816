#include "app/console_speech.h"

#include "util/checked.h"

namespace {

// The console's words for the states worth hearing; the bar itself is left out.
QString SpokenState(const QString &status)
{
    static const QString receiving = QStringLiteral("empfange Daten");
    if (status.startsWith(receiving))
        return receiving;
    if (status == QLatin1String("fertig") || status == QLatin1String("abgebrochen"))
        return status;
    return {};
}

} // namespace

void ConsoleSpeech::Begin(const QString &opening)
{
    m_waiting = QStringList{opening};
    m_ticksSinceSaid = 0;
}

void ConsoleSpeech::Note(const PlanetLine &before, const PlanetLine &after)
{
    const QString state = SpokenState(after.Status);
    if (state.isEmpty() || state == SpokenState(before.Status))
        return;
    // The name as the console shows it, colon included: "Venus:" has become "Virus:" by its end.
    m_waiting << after.Name + QLatin1Char(' ') + state;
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

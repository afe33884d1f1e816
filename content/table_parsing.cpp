/*
 * Cuts the built-in tables into questionnaire items, planet values and category text lists. Planet
 * and pool faults leave as BrokenContent with a finished message, whereas the questionnaire is
 * taken as it comes.
 */
#include "content/table_parsing.h"

#include "util/checked.h"
#include "util/gm_error.h"
#include "util/string_helpers.h"

// The bytes are made from m_message, since the parameter has already been moved from; this relies
// on m_message being declared first.
BrokenContent::BrokenContent(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

std::vector<QuestionnaireItem> ParseQuestionnaire(const QString &table)
{
    const PieceArray entries = SplitText(table, QStringLiteral("_"), false);
    std::vector<QuestionnaireItem> items;
    // Neither counter restarts at a new question, so answer numbers stay unique across the table.
    int32_t question = 0;
    int32_t answer = 0;
    for (int32_t i = 1; i <= High(entries); ++i) {
        const QString &entry = entries[i];
        QuestionnaireItem item;
        item.IsQuestion = LeftChars(entry, 1) == QLatin1Char('*');
        if (item.IsQuestion) {
            question = CheckedAdd(question, 1);
            item.Number = question;
            item.Text = MidChars(entry, 2, -1);
        } else {
            answer = CheckedAdd(answer, 1);
            item.Number = answer;
            item.Text = entry;
        }
        item.Lines = SplitText(item.Text, QStringLiteral("\r\n"), false);
        items.push_back(std::move(item));
    }
    return items;
}

namespace {

QString PlanetMessage(const QString &planet, const QString &fault)
{
    return QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=") + planet + QLatin1Char(' ') + fault
        + QStringLiteral("   Code-Suchmarke => #Planeten");
}

// Seconds as stored, to console ticks. A number too large for the tick counters is
// broken content like a wrong field count: reported once, naming the planet, then the
// program ends.
int32_t ReadTicks(const QString &planet, const QString &field)
{
    try {
        // Multiplying in 64 bits leaves the range check to the narrowing: 214748364 seconds still
        // fit as 2147483640 ticks, one second more does not. Non-digits are dropped, so a field
        // without digits reads as 0.
        return CheckedNarrow<int32_t>(CheckedMul<int64_t>(DigitsToInt64(field), 10));
    } catch (const GmError &e) {
        throw BrokenContent(PlanetMessage(planet, e.message()));
    }
}

} // namespace

PlanetValues ParsePlanetEntry(const QString &entry, int32_t position)
{
    const PieceArray fields = SplitText(entry, QStringLiteral(" "), false);
    const int32_t count = High(fields);
    if (count != 4) {
        // An entry of blanks alone has no name to report, so its position stands in.
        const QString planet = count >= 1 ? fields[1] : Int64ToText(position);
        throw BrokenContent(PlanetMessage(planet, QStringLiteral("WerteAnzahl=") + Int64ToText(count)));
    }
    PlanetValues values;
    values.Name = fields[1];
    values.RequestDelay = ReadTicks(values.Name, fields[2]);
    values.AnswerDelay = ReadTicks(values.Name, fields[3]);
    values.ReceiveDuration = ReadTicks(values.Name, fields[4]);
    return values;
}

std::vector<PlanetValues> ParsePlanetTable(const QString &table)
{
    const PieceArray entries = SplitText(table, QStringLiteral("_"), false);
    // The empty element 0 makes an entry's index equal the position used in error messages.
    std::vector<PlanetValues> planets(1);
    for (int32_t i = 1; i <= High(entries); ++i)
        planets.push_back(ParsePlanetEntry(entries[i], i));
    return planets;
}

std::vector<PieceArray> LoadCategoryTexts(const std::array<QString, CategoryCount> &pools)
{
    std::vector<PieceArray> texts(CategoryListSize);
    for (int32_t k = 1; k <= CategoryCount; ++k)
        texts[k] = SplitText(pools[k - 1], QStringLiteral("_"), false);

    // One text count serves all categories when orders are computed, so the lists must match. The
    // first is merely the yardstick and may itself be the wrong one, which is why the message
    // lists all the counts.
    const int32_t reference = High(texts[1]);
    for (int32_t k = 1; k <= CategoryCount; ++k) {
        if (High(texts[k]) == reference)
            continue;
        QString message = QStringLiteral("Falsche Texte-Anzahl:\r\n");
        for (int32_t j = 1; j <= CategoryCount; ++j)
            message += Int64ToText(High(texts[j])) + QStringLiteral("  ");
        throw BrokenContent(message + QStringLiteral("   Code-Suchmarke => #TexteAnz"));
    }
    return texts;
}

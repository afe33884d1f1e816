// The content parsers on any table text: the questionnaire parse, the planet table with its
// broken-content message, and the pool count check. Expected results come from QString::split,
// an independent cut at the same separators.
#include "fuzz_input.h"

#include "content/table_parsing.h"

#include <QStringList>

#include <array>
#include <optional>

namespace {

// Skipping empty parts makes leading, trailing and doubled separators harmless: "_a__b_" gives a
// and b.
QStringList Entries(const QString &text, const QString &separator)
{
    return text.split(separator, Qt::SkipEmptyParts);
}

bool SameList(const PieceArray &pieces, const QStringList &expected)
{
    // The pieces count from 1 behind an empty element 0. The size test must come first, as
    // std::equal takes its length from `expected` alone.
    return pieces.size() == std::size_t(expected.size()) + 1 && pieces[0].isEmpty()
        && std::equal(expected.begin(), expected.end(), pieces.begin() + 1);
}

void CheckQuestionnaire(const QString &table)
{
    const std::vector<QuestionnaireItem> items = ParseQuestionnaire(table);
    const QStringList entries = Entries(table, QStringLiteral("_"));
    FUZZ_CHECK(items.size() == std::size_t(entries.size()), {table});
    // Questions and answers are numbered separately: "*A_b_c_*D" gives question 1, answers 1 and
    // 2, question 2.
    int32_t questions = 0, answers = 0;
    for (qsizetype k = 0; k < entries.size(); ++k) {
        const QuestionnaireItem &item = items[std::size_t(k)];
        // Only one star is the mark and is cut off; "**x" is a question with the text "*x".
        const bool question = entries[k].startsWith(u'*');
        const QString text = question ? entries[k].sliced(1) : entries[k];
        FUZZ_CHECK(item.IsQuestion == question && item.Text == text, {table, entries[k]});
        // The counters advance inside the check, which evaluates its condition exactly once.
        FUZZ_CHECK(item.Number == (question ? ++questions : ++answers), {table, entries[k]});
        FUZZ_CHECK(SameList(item.Lines, Entries(text, QStringLiteral("\r\n"))), {table, entries[k]});
    }
}

// Seconds as stored, to ticks; nothing when the tenfold does not fit 32 bits.
std::optional<int32_t> Ticks(const QString &field)
{
    // Characters other than digits are skipped, so "1,5" reads as 15 and gives 150 ticks, and a
    // field without digits gives 0.
    int64_t value = 0;
    for (const QChar c : field) {
        if (c.unicode() < '0' || c.unicode() > '9')
            continue;
        value = value * 10 + (c.unicode() - '0');
        // Leaving early keeps a long row of digits from overflowing 64 bits. The bound lets
        // 214748365 through, whose tenfold the test after the loop rejects; 214748364 still fits.
        if (value > std::numeric_limits<int32_t>::max() / 10 + 1)
            return std::nullopt;
    }
    if (value * 10 > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value * 10);
}

void CheckPlanets(const QString &table)
{
    // The expected table up to the first bad entry, and what makes that entry bad.
    std::vector<PlanetValues> expected(1);
    QString wrongCount; // the message of a field count other than 4
    bool badNumber = false;
    const QStringList entries = Entries(table, QStringLiteral("_"));
    // Stops at the first bad entry, because the message must describe that one and not a later
    // one.
    for (qsizetype i = 0; i < entries.size() && wrongCount.isEmpty() && !badNumber; ++i) {
        const QStringList fields = Entries(entries[i], QStringLiteral(" "));
        if (fields.size() != 4) {
            // An entry of spaces alone has no name, so its position among the non-empty entries,
            // from 1, stands in. "Mars 1 2" gives Planet=Mars and WerteAnzahl=3.
            wrongCount = QStringLiteral("Falsche Planeten-Werte:\r\nPlanet=")
                + (fields.isEmpty() ? QString::number(i + 1) : fields[0]) + QStringLiteral(" WerteAnzahl=")
                + QString::number(fields.size()) + QStringLiteral("   Code-Suchmarke => #Planeten");
            break;
        }
        PlanetValues v;
        v.Name = fields[0];
        const auto a = Ticks(fields[1]), b = Ticks(fields[2]), c = Ticks(fields[3]);
        // One number that does not fit spoils the entry, and the entry is not added.
        badNumber = !a || !b || !c;
        if (!badNumber) {
            v.RequestDelay = *a, v.AnswerDelay = *b, v.ReceiveDuration = *c;
            expected.push_back(v);
        }
    }

    try {
        const std::vector<PlanetValues> planets = ParsePlanetTable(table);
        // Reaching this line means the parser accepted the table, so no bad entry may have been
        // found. A failed check aborts rather than throws, so the handler below cannot hide it.
        FUZZ_CHECK(wrongCount.isEmpty() && !badNumber, {table});
        FUZZ_CHECK(planets.size() == expected.size(), {table});
        for (std::size_t k = 1; k < planets.size(); ++k) {
            const PlanetValues &p = planets[k], &e = expected[k];
            FUZZ_CHECK(p.Name == e.Name && p.RequestDelay == e.RequestDelay && p.AnswerDelay == e.AnswerDelay
                           && p.ReceiveDuration == e.ReceiveDuration,
                       {table, p.Name});
        }
    } catch (const BrokenContent &e) {
        // The exact message is compared for a wrong field count only; for a bad number it is
        // enough that the parser refused.
        FUZZ_CHECK(!wrongCount.isEmpty() || badNumber, {table, e.message()});
        if (!wrongCount.isEmpty())
            FUZZ_CHECK(e.message() == wrongCount, {table, e.message(), wrongCount});
    }
}

void CheckPools(const std::array<QString, 6> &pools)
{
    std::array<QStringList, 6> expected;
    bool equal = true;
    QString message = QStringLiteral("Falsche Texte-Anzahl:\r\n");
    for (int k = 0; k < 6; ++k) {
        expected[k] = Entries(pools[k], QStringLiteral("_"));
        // Each count is compared with the first pool's, and the message lists all six even after a
        // difference: 2, 2, 3, 2, 2, 2 names every number.
        equal = equal && expected[k].size() == expected[0].size();
        message += QString::number(expected[k].size()) + QStringLiteral("  ");
    }
    message += QStringLiteral("   Code-Suchmarke => #TexteAnz");
    try {
        const std::vector<PieceArray> texts = LoadCategoryTexts(pools);
        FUZZ_CHECK(equal, {pools.begin(), pools.end()});
        // Six pools behind an empty slot 0, so pool k is found at k + 1.
        FUZZ_CHECK(texts.size() == 7 && texts[0].empty(), {pools.begin(), pools.end()});
        for (int k = 0; k < 6; ++k)
            FUZZ_CHECK(SameList(texts[k + 1], expected[k]), {pools.begin(), pools.end()});
    } catch (const BrokenContent &e) {
        FUZZ_CHECK(!equal && e.message() == message, {e.message(), message});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const uint8_t which = in.Byte() % 3;
    if (which == 0) {
        CheckQuestionnaire(in.Text());
    } else if (which == 1) {
        CheckPlanets(in.Text());
    } else {
        std::array<QString, 6> pools;
        // The limit of six keeps the copy inside the array; pools without a field stay empty and
        // count 0 entries.
        const std::vector<QString> fields = in.Fields(6);
        std::copy(fields.begin(), fields.end(), pools.begin());
        CheckPools(pools);
    }
    return 0;
}

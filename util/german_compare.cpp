#include "util/german_compare.h"

#include "util/german_collation.h"

#include <QVarLengthArray>

#include <array>
#include <cstdint>

namespace {

// One replacement block: when its trigger occurs in either input, every case-insensitive
// occurrence of `base` and of `special` is replaced in both strings by a letter and a
// digit, so that `special` sorts right after `base`. Each block's trigger is its special
// character, matched in either case as the pattern is.
struct ReplacementBlock
{
    char16_t base;
    char16_t special;
    char16_t letter; // first character of both replacements
    char16_t baseDigit; // second character of the base replacement
    char16_t specialDigit; // second character of the special replacement
};

constexpr ReplacementBlock Blocks[] = {
    {u's', u'ß', u's', u'1', u'2'}, {u'a', u'ä', u'a', u'1', u'2'}, {u'o', u'ö', u'o', u'1', u'2'},
    {u'u', u'ü', u'u', u'1', u'2'}, {u'+', u'-', u'+', u'2', u'1'},
};
constexpr std::size_t BlockCount = std::size(Blocks);

// What a character matches: no pattern (-1), or block k's base (2k) or special (2k + 1)
// pattern. No character matches two patterns.
using Match = int8_t;
constexpr Match NoMatch = -1;

constexpr int BlockOf(Match m)
{
    return m >> 1;
}

constexpr bool IsSpecial(Match m)
{
    return m & 1;
}

// Block k's bit when `m` is its special pattern, which is also its trigger.
constexpr unsigned TriggerBit(Match m)
{
    return m != NoMatch && IsSpecial(m) ? 1u << BlockOf(m) : 0u;
}

// What each character matches, found by upper-casing it per character (QChar::toUpper)
// and comparing with the patterns' upper-case forms; plain ASCII, most of the keys, is
// looked up.
struct PatternTable
{
    std::array<char16_t, 2 * BlockCount> upper{}; // at 2k and 2k + 1, as a Match numbers them
    std::array<Match, 0x80> ascii{};
    std::array<uint8_t, 0x80> asciiTriggers{}; // bit k: the character is block k's trigger

    Match OfUpper(char16_t u) const
    {
        for (int m = 0; m < int(upper.size()); ++m) {
            if (u == upper[m])
                return Match(m);
        }
        return NoMatch;
    }

    Match Of(QChar c) const
    {
        const char16_t u = c.unicode();
        return u < 0x80 ? ascii[u] : OfUpper(c.toUpper().unicode());
    }
};

const PatternTable &Patterns()
{
    static const PatternTable table = [] {
        PatternTable t;
        for (std::size_t k = 0; k < BlockCount; ++k) {
            t.upper[2 * k] = QChar(Blocks[k].base).toUpper().unicode();
            t.upper[2 * k + 1] = QChar(Blocks[k].special).toUpper().unicode();
        }
        for (char16_t u = 0; u < 0x80; ++u) {
            t.ascii[u] = t.OfUpper(QChar(u).toUpper().unicode());
            t.asciiTriggers[u] = uint8_t(TriggerBit(t.ascii[u]));
        }
        return t;
    }();
    return table;
}

// Bit k set: block k's trigger occurs in the text.
unsigned Triggers(const QString &text)
{
    const PatternTable &patterns = Patterns();
    unsigned triggers = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        triggers |= u < 0x80 ? patterns.asciiTriggers[u] : TriggerBit(patterns.Of(c));
    }
    return triggers;
}

// A prepared text. Keys are short, so it normally lives on the stack: a comparison then
// allocates nothing.
using Prepared = QVarLengthArray<char16_t, 256>;

// The blocks run one after the other, but no block's patterns occur in another block's
// replacements and every character matches at most one pattern, so a single left-to-right
// pass gives the same text and never rescans what it inserted.
void Replace(const QString &text, unsigned blocks, Prepared &out)
{
    const PatternTable &patterns = Patterns();
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        const Match m = patterns.Of(c);
        if (m == NoMatch || !(blocks & (1u << BlockOf(m)))) {
            out.append(c.unicode());
            continue;
        }
        const ReplacementBlock &block = Blocks[BlockOf(m)];
        out.append(block.letter);
        out.append(IsSpecial(m) ? block.specialDigit : block.baseDigit);
    }
}

} // namespace

int GermanCompare(const QString &a, const QString &b)
{
    // Triggers are looked up in the unchanged inputs; the replacements depend on the pair.
    const unsigned triggered = Triggers(a) | Triggers(b);
    if (!triggered)
        return GermanCollate(a, b);
    Prepared preparedA, preparedB;
    Replace(a, triggered, preparedA);
    Replace(b, triggered, preparedB);
    return GermanCollate(QStringView(preparedA.constData(), preparedA.size()),
                         QStringView(preparedB.constData(), preparedB.size()));
}

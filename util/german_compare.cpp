#include "util/german_compare.h"

#include <QCollator>
#include <QLocale>
#include <QVarLengthArray>

#include <array>
#include <cstdint>

namespace {

// One replacement block: every case-insensitive occurrence of `base` and of `special` is
// replaced by a letter and a digit, so that `special` sorts right after `base`.
struct ReplacementBlock
{
    char16_t base;
    char16_t special;
    char16_t letter;       // first character of both replacements
    char16_t baseDigit;    // second character of the base replacement
    char16_t specialDigit; // second character of the special replacement
};

constexpr ReplacementBlock Blocks[] = {
    {u's', u'ß', u's', u'1', u'2'},
    {u'a', u'ä', u'a', u'1', u'2'},
    {u'o', u'ö', u'o', u'1', u'2'},
    {u'u', u'ü', u'u', u'1', u'2'},
    {u'+', u'-', u'+', u'2', u'1'},
};
constexpr int BlockCount = int(std::size(Blocks));

// Upper-case forms of every block's patterns, so each character of a text is upper-cased
// once and compared against them.
struct UpperForms
{
    char16_t base[BlockCount];
    char16_t special[BlockCount];
};

const UpperForms &Upper()
{
    static const UpperForms forms = [] {
        UpperForms f{};
        for (int k = 0; k < BlockCount; ++k) {
            f.base[k] = QChar(Blocks[k].base).toUpper().unicode();
            f.special[k] = QChar(Blocks[k].special).toUpper().unicode();
        }
        return f;
    }();
    return forms;
}

// QChar::toUpper, with the plain ASCII range done in place (the common case of the keys).
char16_t UpperOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
    return c.toUpper().unicode();
}

// The block whose base (special = false) or special pattern matches the upper-cased
// character, or -1.
int BlockOf(char16_t upper, bool &special)
{
    const UpperForms &forms = Upper();
    for (int k = 0; k < BlockCount; ++k) {
        if (upper == forms.base[k] || upper == forms.special[k]) {
            special = upper == forms.special[k];
            return k;
        }
    }
    return -1;
}

// A prepared text. Keys are short, so it normally lives on the stack: a comparison then
// allocates nothing.
using Prepared = QVarLengthArray<char16_t, 256>;

void AppendReplacement(Prepared &out, int block, bool special)
{
    out.append(Blocks[block].letter);
    out.append(special ? Blocks[block].specialDigit : Blocks[block].baseDigit);
}

const QCollator &GermanCollator();

// True when `c` weighs like the letter `base` on the first level of the collation:
// after `base` + "a" and before `base` + "z" when followed by "z" and "a", and before a
// lone "z" (a character without a weight of its own would pass the first two tests).
bool WeighsLike(QChar c, char16_t base)
{
    const QCollator &collator = GermanCollator();
    const QString b(QChar{base});
    return collator.compare(QString(c) + u'z', b + u'a') > 0 && collator.compare(QString(c) + u'a', b + u'z') < 0
        && collator.compare(QString(c) + u'z', QStringLiteral("z")) < 0;
}

// The letter block whose base `c` is a variant of, or -1. Asked once per character and
// kept, since it costs a few collations; the program compares on one thread only.
int VariantBlockOf(QChar c)
{
    static constexpr int8_t Unknown = -2;
    if (c.unicode() < 0x80 || c.isSurrogate())
        return -1;
    static std::array<int8_t, 0x10000> known = [] {
        std::array<int8_t, 0x10000> table;
        table.fill(Unknown);
        return table;
    }();
    int8_t &block = known[c.unicode()];
    if (block == Unknown) {
        block = -1;
        for (int k = 0; k < BlockCount && block < 0; ++k) {
            if (QChar(Blocks[k].base).isLetter() && WeighsLike(c, Blocks[k].base))
                block = int8_t(k);
        }
    }
    return block;
}

// Every block is applied to every string. Applying a block only when the pair holds its
// trigger gave an order that depended on the pair: with "ä" present, "ª!ä" sorted between
// "ª" and "a", which compare equal. No block's patterns occur in another block's
// replacements and every character matches at most one pattern, so one left-to-right pass
// gives the same text as running the blocks in turn.
void Replace(const QString &text, Prepared &out)
{
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        bool special = false;
        int block = BlockOf(UpperOf(c), special);
        if (block >= 0) {
            AppendReplacement(out, block, special);
            continue;
        }
        // A variant of a base letter ("á", "Å", "ª", "ø") stays next to its base: it keeps
        // its own character, which still counts as an accent, and gets the base's digit.
        block = VariantBlockOf(c);
        if (block >= 0) {
            out.append(c.unicode());
            out.append(Blocks[block].baseDigit);
            continue;
        }
        out.append(c.unicode());
    }
}

// Plain ASCII without a hyphen: inserting the digits changes no order there (every
// character has its own primary weight or none), so the replacements can be skipped.
bool ReplacementKeepsOrder(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 || c == u'-')
            return false;
    }
    return true;
}

const QCollator &GermanCollator()
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

int Collate(QStringView a, QStringView b)
{
    const int c = GermanCollator().compare(a, b);
    return (c > 0) - (c < 0);
}

} // namespace

int GermanCompare(const QString &a, const QString &b)
{
    if (ReplacementKeepsOrder(a) && ReplacementKeepsOrder(b))
        return Collate(a, b);
    Prepared preparedA, preparedB;
    Replace(a, preparedA);
    Replace(b, preparedB);
    return Collate(QStringView(preparedA.constData(), preparedA.size()),
                   QStringView(preparedB.constData(), preparedB.size()));
}

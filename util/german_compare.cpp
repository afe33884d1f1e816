#include "util/german_compare.h"

#include <QCollator>
#include <QLocale>

namespace {

// One replacement block: when its trigger occurs in either input, every case-insensitive
// occurrence of `base` and of `special` is replaced in both strings.
struct ReplacementBlock
{
    char16_t trigger;
    char16_t base;
    char16_t special;
    char16_t letter;       // first character of both replacements
    char16_t baseDigit;    // second character of the base replacement
    char16_t specialDigit; // second character of the special replacement
};

constexpr ReplacementBlock Blocks[] = {
    {u'ß', u's', u'ß', u's', u'1', u'2'},
    {u'ä', u'a', u'ä', u'a', u'1', u'2'},
    {u'ö', u'o', u'ö', u'o', u'1', u'2'},
    {u'ü', u'u', u'ü', u'u', u'1', u'2'},
    {u'-', u'+', u'-', u'+', u'2', u'1'},
};
constexpr int BlockCount = int(std::size(Blocks));

// Upper-case forms of every block's trigger and patterns, so each character of a text is
// upper-cased once and compared against them.
struct UpperForms
{
    char16_t trigger[BlockCount];
    char16_t base[BlockCount];
    char16_t special[BlockCount];
};

const UpperForms &Upper()
{
    static const UpperForms forms = [] {
        UpperForms f{};
        for (int k = 0; k < BlockCount; ++k) {
            f.trigger[k] = QChar(Blocks[k].trigger).toUpper().unicode();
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

// Bit k set: the trigger of block k occurs in the text (umlauts in either case).
unsigned TriggerMask(const QString &text)
{
    const UpperForms &upper = Upper();
    unsigned mask = 0;
    for (const QChar c : text) {
        const char16_t u = UpperOf(c);
        for (int k = 0; k < BlockCount; ++k) {
            if (u == upper.trigger[k])
                mask |= 1u << k;
        }
    }
    return mask;
}

// The blocks run one after the other, but no block's patterns occur in another block's
// replacements and every character matches at most one pattern, so a single left-to-right
// pass per string gives the same text and never rescans what it inserted.
QString Replaced(const QString &text, unsigned blocks)
{
    const UpperForms &upper = Upper();
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char16_t u = UpperOf(c);
        int hit = -1;
        bool special = false;
        for (int k = 0; k < BlockCount && hit < 0; ++k) {
            if (!(blocks & (1u << k)))
                continue;
            if (u == upper.base[k])
                hit = k;
            else if (u == upper.special[k])
                hit = k, special = true;
        }
        if (hit < 0) {
            out.append(c);
            continue;
        }
        out.append(QChar(Blocks[hit].letter));
        out.append(QChar(special ? Blocks[hit].specialDigit : Blocks[hit].baseDigit));
    }
    return out;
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

int Collate(const QString &a, const QString &b)
{
    const int c = GermanCollator().compare(a, b);
    return (c > 0) - (c < 0);
}

} // namespace

int GermanCompare(const QString &a, const QString &b)
{
    // Triggers are looked up in the unchanged inputs; the replacements depend on the pair.
    const unsigned triggered = TriggerMask(a) | TriggerMask(b);
    if (!triggered)
        return Collate(a, b);
    return Collate(Replaced(a, triggered), Replaced(b, triggered));
}

#include "util/german_compare.h"

#include <QCollator>
#include <QLocale>

#include <iterator>

namespace {

struct ReplacementBlock
{
    char16_t trigger;
    char16_t base;
    const char16_t *baseReplacement;
    char16_t special;
    const char16_t *specialReplacement;
};

constexpr ReplacementBlock Blocks[] = {
    {u'ß', u's', u"s1", u'ß', u"s2"},
    {u'ä', u'a', u"a1", u'ä', u"a2"},
    {u'ö', u'o', u"o1", u'ö', u"o2"},
    {u'ü', u'u', u"u1", u'ü', u"u2"},
    {u'-', u'+', u"+2", u'-', u"+1"},
};

bool SameIgnoringCase(QChar a, QChar b)
{
    return a.toUpper() == b.toUpper();
}

// Bit k set: the trigger of block k occurs in the text (umlauts in either case).
unsigned TriggerMask(const QString &text)
{
    unsigned mask = 0;
    for (const QChar c : text) {
        for (unsigned k = 0; k < std::size(Blocks); ++k) {
            if (SameIgnoringCase(c, Blocks[k].trigger))
                mask |= 1u << k;
        }
    }
    return mask;
}

// Replaces every case-insensitive occurrence of one character, left to right; inserted
// text is never looked at again.
QString ReplaceChar(const QString &text, char16_t pattern, const char16_t *replacement)
{
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (SameIgnoringCase(c, pattern))
            out.append(QStringView(replacement));
        else
            out.append(c);
    }
    return out;
}

void RunBlock(const ReplacementBlock &block, QString &a, QString &b)
{
    a = ReplaceChar(ReplaceChar(a, block.base, block.baseReplacement), block.special, block.specialReplacement);
    b = ReplaceChar(ReplaceChar(b, block.base, block.baseReplacement), block.special, block.specialReplacement);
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

} // namespace

int GermanCompare(const QString &a, const QString &b)
{
    QString copyA = a;
    QString copyB = b;
    // Triggers are looked up in the unchanged inputs, never in the copies.
    const unsigned triggered = TriggerMask(a) | TriggerMask(b);
    for (unsigned k = 0; k < std::size(Blocks); ++k) {
        if (triggered & (1u << k))
            RunBlock(Blocks[k], copyA, copyB);
    }
    const int c = GermanCollator().compare(copyA, copyB);
    return (c > 0) - (c < 0);
}

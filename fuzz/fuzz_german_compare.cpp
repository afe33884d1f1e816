// GermanCompare is reflexive and antisymmetric, and equals a plain restatement of its rule:
// each replacement block, in order, rewrites both texts when its trigger is in either input,
// then a fixed German, case-insensitive collation decides. Its order depends on the pair, so
// transitivity is not a property and is not checked.
#include "fuzz_input.h"

#include "util/german_compare.h"

#include <QCollator>
#include <QLocale>

namespace {

struct Block
{
    QChar trigger;
    QChar base;
    QString baseReplacement;
    QChar special;
    QString specialReplacement;
};

// Every occurrence of `pattern`, upper-cased per character on both sides, in one
// left-to-right pass that never looks at what it inserted.
QString ReplacedIgnoringCase(const QString &text, QChar pattern, const QString &replacement)
{
    QString out;
    for (const QChar c : text) {
        if (c.toUpper() == pattern.toUpper())
            out += replacement;
        else
            out += c;
    }
    return out;
}

bool HasIgnoringCase(const QString &text, QChar trigger)
{
    for (const QChar c : text) {
        if (c.toUpper() == trigger.toUpper())
            return true;
    }
    return false;
}

int Restated(const QString &a, const QString &b)
{
    static const Block blocks[] = {
        {u'ß', u's', QStringLiteral("s1"), u'ß', QStringLiteral("s2")},
        {u'ä', u'a', QStringLiteral("a1"), u'ä', QStringLiteral("a2")},
        {u'ö', u'o', QStringLiteral("o1"), u'ö', QStringLiteral("o2")},
        {u'ü', u'u', QStringLiteral("u1"), u'ü', QStringLiteral("u2")},
        {u'-', u'+', QStringLiteral("+2"), u'-', QStringLiteral("+1")},
    };
    static const QCollator german = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    QString copyA = a, copyB = b;
    for (const Block &block : blocks) {
        if (!HasIgnoringCase(a, block.trigger) && !HasIgnoringCase(b, block.trigger))
            continue;
        for (QString *copy : {&copyA, &copyB}) {
            *copy = ReplacedIgnoringCase(*copy, block.base, block.baseReplacement);
            *copy = ReplacedIgnoringCase(*copy, block.special, block.specialReplacement);
        }
    }
    const int c = german.compare(copyA, copyB);
    return (c > 0) - (c < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::vector<QString> s = in.Fields(4);
    const std::size_t n = s.size();
    std::vector<int> c(n * n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            const int r = GermanCompare(s[i], s[j]);
            FUZZ_CHECK(r == Restated(s[i], s[j]), {s[i], s[j]});
            c[i * n + j] = r;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        FUZZ_CHECK(c[i * n + i] == 0, {s[i]});
        for (std::size_t j = 0; j < n; ++j)
            FUZZ_CHECK(c[i * n + j] == -c[j * n + i], {s[i], s[j]});
    }
    return 0;
}

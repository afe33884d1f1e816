// GermanCompare is reflexive and antisymmetric, and equals a plain restatement of its rule:
// each replacement block, in order, rewrites both texts when its trigger is in either input,
// then the compiled-in German collation decides. Its order depends on the pair, so
// transitivity is not a property of it; the collation alone is a consistent order and is
// checked for transitivity too. On the texts mapped into the Windows-1252 repertoire, both
// agree with ICU's German collation through QCollator, which the collation's table was
// derived from (the fuzz targets build only on Linux, where QCollator is ICU's).
#include "fuzz_input.h"

#include "util/german_collation.h"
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

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

template<typename Collate>
int Restated(const QString &a, const QString &b, Collate collate)
{
    static const Block blocks[] = {
        {u'ß', u's', QStringLiteral("s1"), u'ß', QStringLiteral("s2")},
        {u'ä', u'a', QStringLiteral("a1"), u'ä', QStringLiteral("a2")},
        {u'ö', u'o', QStringLiteral("o1"), u'ö', QStringLiteral("o2")},
        {u'ü', u'u', QStringLiteral("u1"), u'ü', QStringLiteral("u2")},
        {u'-', u'+', QStringLiteral("+2"), u'-', QStringLiteral("+1")},
    };
    QString copyA = a, copyB = b;
    for (const Block &block : blocks) {
        if (!HasIgnoringCase(a, block.trigger) && !HasIgnoringCase(b, block.trigger))
            continue;
        for (QString *copy : {&copyA, &copyB}) {
            *copy = ReplacedIgnoringCase(*copy, block.base, block.baseReplacement);
            *copy = ReplacedIgnoringCase(*copy, block.special, block.specialReplacement);
        }
    }
    return Sign(collate(copyA, copyB));
}

int IcuCollate(const QString &a, const QString &b)
{
    static const QCollator german = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return german.compare(a, b);
}

int OwnCollate(const QString &a, const QString &b)
{
    return GermanCollate(a, b);
}

// Each code unit as the Windows-1252 character of its low byte; the five free codes map to
// themselves.
QString InRepertoire(const QString &text)
{
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString out;
    for (const QChar c : text) {
        const char16_t code = c.unicode() & 0xFF;
        out += QChar(code >= 0x80 && code < 0xA0 ? high[code - 0x80] : code);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::vector<QString> s = in.Fields(4);
    const std::size_t n = s.size();
    std::vector<int> c(n * n), collated(n * n);
    for (std::size_t i = 0; i < n; ++i) {
        const QString a = InRepertoire(s[i]);
        for (std::size_t j = 0; j < n; ++j) {
            const int r = GermanCompare(s[i], s[j]);
            FUZZ_CHECK(r == Restated(s[i], s[j], OwnCollate), {s[i], s[j]});
            c[i * n + j] = r;
            collated[i * n + j] = GermanCollate(s[i], s[j]);
            const QString b = InRepertoire(s[j]);
            FUZZ_CHECK(GermanCompare(a, b) == Restated(a, b, IcuCollate), {a, b});
            FUZZ_CHECK(GermanCollate(a, b) == Sign(IcuCollate(a, b)), {a, b});
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        FUZZ_CHECK(c[i * n + i] == 0, {s[i]});
        FUZZ_CHECK(collated[i * n + i] == 0, {s[i]});
        for (std::size_t j = 0; j < n; ++j) {
            FUZZ_CHECK(c[i * n + j] == -c[j * n + i], {s[i], s[j]});
            FUZZ_CHECK(collated[i * n + j] == -collated[j * n + i], {s[i], s[j]});
            for (std::size_t k = 0; k < n; ++k) {
                if (collated[i * n + j] <= 0 && collated[j * n + k] <= 0)
                    FUZZ_CHECK(collated[i * n + k] <= 0, {s[i], s[j], s[k]});
            }
        }
    }
    return 0;
}

// The compiled-in collation against the one it was derived from: ICU's German collation with
// case ignored, as QCollator gives it on Linux. GermanCompare must order every pair exactly as
// it did when it handed the rewritten texts to that collator.
#include "engine/text_order.h"
#include "util/german_collation.h"
#include "util/german_compare.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QtTest>

namespace {

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

const QCollator &Reference()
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

int ReferenceCollate(const QString &a, const QString &b)
{
    return Sign(Reference().compare(a, b));
}

// The replacement blocks in their plainest form: for each block whose trigger is in either
// input, every case-insensitive occurrence of its base and then of its special character
// is replaced in both texts.
int ReferenceCompare(const QString &a, const QString &b)
{
    struct Block
    {
        QChar base, special;
        QString baseReplacement, specialReplacement;
    };
    static const Block blocks[] = {
        {u's', u'ß', u"s1"_qs, u"s2"_qs}, {u'a', u'ä', u"a1"_qs, u"a2"_qs}, {u'o', u'ö', u"o1"_qs, u"o2"_qs},
        {u'u', u'ü', u"u1"_qs, u"u2"_qs}, {u'+', u'-', u"+2"_qs, u"+1"_qs},
    };
    const auto has = [](const QString &text, QChar c) {
        return std::any_of(text.begin(), text.end(), [c](QChar x) { return x.toUpper() == c.toUpper(); });
    };
    const auto replaced = [](const QString &text, QChar c, const QString &replacement) {
        QString out;
        for (const QChar x : text)
            out += x.toUpper() == c.toUpper() ? replacement : QString(x);
        return out;
    };
    QString copyA = a, copyB = b;
    for (const Block &block : blocks) {
        if (!has(a, block.special) && !has(b, block.special))
            continue;
        for (QString *copy : {&copyA, &copyB}) {
            *copy = replaced(*copy, block.base, block.baseReplacement);
            *copy = replaced(*copy, block.special, block.specialReplacement);
        }
    }
    return ReferenceCollate(copyA, copyB);
}

// Every character Windows-1252 maps to, in code order; its five free codes map to themselves.
QString Repertoire()
{
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString s;
    for (int code = 0; code < 256; ++code)
        s += QChar(code >= 0x80 && code < 0xA0 ? high[code - 0x80] : char16_t(code));
    return s;
}

QString Escaped(const QString &text)
{
    QString out;
    for (const QChar c : text)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? QString(c)
                                                         : u"\\u%1"_qs.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
    return u'"' + out + u'"';
}

// Collects the pairs on which a comparison departs from its reference and reports the first.
class Mismatches
{
public:
    void Check(const QString &a, const QString &b, int own, int reference)
    {
        ++m_pairs;
        if (own == reference)
            return;
        if (m_first.isEmpty())
            m_first = u"%1 / %2: %3, reference %4"_qs.arg(Escaped(a), Escaped(b)).arg(own).arg(reference);
        ++m_count;
    }
    bool None() const { return m_count == 0; }
    QByteArray Report() const
    {
        return u"%1 of %2 pairs differ, first %3"_qs.arg(m_count).arg(m_pairs).arg(m_first).toUtf8();
    }

private:
    int m_pairs = 0;
    int m_count = 0;
    QString m_first;
};

} // namespace

class TestGermanCollationReference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysCompareAsTheCollatorDid();
    void singleCharactersCollateAsTheCollator();
    void randomTextsCompareAsTheCollatorDid();
    void withoutTriggerMatchesTheGermanCollator();
};

void TestGermanCollationReference::initTestCase()
{
    // What the reference must be for the comparison to mean anything: ICU's German order.
    QVERIFY(ReferenceCollate(u"ABC"_qs, u"abc"_qs) == 0);
    QVERIFY(ReferenceCollate(u"a-b"_qs, u"ab"_qs) < 0);
    QVERIFY(ReferenceCollate(u"ä"_qs, u"b"_qs) < 0);
}

void TestGermanCollationReference::keysCompareAsTheCollatorDid()
{
    // The program's only keys: the four characters from each start position 1 to 200.
    QStringList keys;
    for (int p = 1; p <= 200; ++p)
        keys << MixingString().mid(p - 1, 4);
    QCOMPARE(keys.size(), 200);
    Mismatches mismatches;
    for (const QString &a : keys) {
        for (const QString &b : keys)
            mismatches.Check(a, b, GermanCompare(a, b), ReferenceCompare(a, b));
    }
    QVERIFY2(mismatches.None(), mismatches.Report());
}

void TestGermanCollationReference::singleCharactersCollateAsTheCollator()
{
    const QString repertoire = Repertoire();
    Mismatches collation, compare;
    for (const QChar x : repertoire) {
        for (const QChar y : repertoire) {
            const QString a(x), b(y);
            collation.Check(a, b, GermanCollate(a, b), ReferenceCollate(a, b));
            compare.Check(a, b, GermanCompare(a, b), ReferenceCompare(a, b));
        }
    }
    QVERIFY2(collation.None(), collation.Report());
    QVERIFY2(compare.None(), compare.Report());
}

void TestGermanCollationReference::randomTextsCompareAsTheCollatorDid()
{
    // Half of the characters from the whole repertoire, half from those where orders are
    // made: letters and their accented, ligated and upper-case forms, umlauts, sharp s, the
    // hyphen and plus sign, digits, blanks, punctuation, and characters that weigh nothing
    // or as several.
    const QString repertoire = Repertoire();
    const QString interesting = u"aAbBeEoOsSuUzZäÄöÖüÜßáÁàåÅâãçÇéÉèêëíñóòôõøØúùûýÿŸšŠžŽæÆœŒðÐþÞªºµ²¹"
                                u"-+ \u00a0\t019.,'_!?&€$\u0001\u0081\u007f\u00ad…‰¼½™„‚–—·¨´"_qs;
    QRandomGenerator random(20250);
    const auto text = [&] {
        QString s;
        const int length = random.bounded(0, 9);
        for (int k = 0; k < length; ++k) {
            const QString &from = random.bounded(2) ? interesting : repertoire;
            s += from[random.bounded(int(from.size()))];
        }
        return s;
    };
    Mismatches collation, compare;
    for (int k = 0; k < 200000; ++k) {
        const QString a = text();
        // Every fourth pair shares a start, so that later characters and accents decide.
        const QString b = k % 4 ? text() : a.left(random.bounded(0, int(a.size()) + 1)) + text();
        collation.Check(a, b, GermanCollate(a, b), ReferenceCollate(a, b));
        compare.Check(a, b, GermanCompare(a, b), ReferenceCompare(a, b));
    }
    QVERIFY2(collation.None(), collation.Report());
    QVERIFY2(compare.None(), compare.Report());
}

void TestGermanCollationReference::withoutTriggerMatchesTheGermanCollator()
{
    // Accents, ligatures and the ordinal next to plain letters, digits and punctuation;
    // no umlaut, sharp s or hyphen.
    const QString alphabet = u"aAbBeEfoOpsSuUzZéÉåÅøØæÆœŒª19 '+_."_qs;
    QRandomGenerator random(4711);
    const auto text = [&] {
        QString s;
        const int length = random.bounded(0, 6);
        for (int k = 0; k < length; ++k)
            s += alphabet[random.bounded(int(alphabet.size()))];
        return s;
    };
    for (int k = 0; k < 4000; ++k) {
        const QString a = text();
        const QString b = text();
        QVERIFY2(GermanCompare(a, b) == ReferenceCollate(a, b), qPrintable(a + u" / "_qs + b));
    }
}

QTEST_APPLESS_MAIN(TestGermanCollationReference)
#include "tst_german_collation_reference.moc"

#include "util/german_compare.h"

#include <QtTest>

namespace {

// Each pair's first string sorts first in German; some user locales say otherwise.
const QList<std::pair<QString, QString>> &LocaleSensitivePairs()
{
    static const QList<std::pair<QString, QString>> pairs{
        {u"å"_qs, "b"}, {"apfel", "Birne"},        {u"é"_qs, "f"},
        {u"ø"_qs, "p"}, {"apfel", "Zebra"},        {"ch", "d"},
        {"i", "J"},     {"Strasse", u"Straße"_qs}, {u"Ärger"_qs, "Zank"}};
    return pairs;
}

} // namespace

class TestGermanCompare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placesUmlautsSharpSAndHyphen_data();
    void placesUmlautsSharpSAndHyphen();
    void withoutTriggerComparesAsGermanCollation_data();
    void withoutTriggerComparesAsGermanCollation();
    void doesNotFollowTheDefaultLocale_data();
    void doesNotFollowTheDefaultLocale();

private:
    QList<int> m_firstResults;
};

void TestGermanCompare::initTestCase()
{
    // The very first comparison runs under a foreign default locale.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    for (const auto &[a, b] : LocaleSensitivePairs())
        m_firstResults << GermanCompare(a, b);
}

void TestGermanCompare::placesUmlautsSharpSAndHyphen_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("a before ae-umlaut") << "a" << u"ä"_qs << -1;
    QTest::newRow("az before ae-umlaut") << "az" << u"ä"_qs << -1;
    QTest::newRow("ae-umlaut before b") << u"ä"_qs << "b" << -1;
    QTest::newRow("upper umlaut triggers too") << "AZ" << u"Ä"_qs << -1;
    QTest::newRow("umlaut case ignored") << u"Ä"_qs << u"ä"_qs << 0;
    QTest::newRow("oz before oe-umlaut") << "oz" << u"ö"_qs << -1;
    QTest::newRow("oe-umlaut before p") << u"ö"_qs << "p" << -1;
    QTest::newRow("uz before ue-umlaut") << "uz" << u"ü"_qs << -1;
    QTest::newRow("ue-umlaut before v") << u"Ü"_qs << "v" << -1;
    QTest::newRow("Strasse before Strasse with sharp s") << "Strasse" << u"Straße"_qs << -1;
    QTest::newRow("upper SS before sharp s") << "STRASSE" << u"Straße"_qs << -1;
    QTest::newRow("ss before sharp s") << "ss" << u"ß"_qs << -1;
    QTest::newRow("sz before sharp s") << "sz" << u"ß"_qs << -1;
    QTest::newRow("sharp s before t") << u"ß"_qs << "t" << -1;
    QTest::newRow("hyphen before plus") << "a-b"
                                        << "a+b" << -1;
    QTest::newRow("hyphen takes part") << "a-b"
                                       << "ab" << -1;
    QTest::newRow("hyphens equal") << "a-b"
                                   << "A-B" << 0;
    QTest::newRow("case ignored") << "ABC"
                                  << "abc" << 0;
    QTest::newRow("alphabet ignores case") << "apfel"
                                           << "Birne" << -1;
    QTest::newRow("empty strings equal") << ""
                                         << "" << 0;
    QTest::newRow("empty before text") << ""
                                       << "a" << -1;
    QTest::newRow("several blocks at once") << u"Müße-a"_qs << u"Muße-a"_qs << 1;
    QTest::newRow("accent after its base letter") << "a" << u"á"_qs << -1;
    QTest::newRow("o slash word after o word") << u"øb"_qs << "ob" << 1;

    // Only the umlaut, the sharp s, the hyphen and their own base letter are rewritten; an
    // accented letter, a ligature or an ordinal keeps its character and weighs as the
    // collator weighs it. Where only the other text got a digit, that digit sorts before
    // every letter, and a text that has already ended sorts before the digit.
    // "á" against "a2": the first letters weigh alike, "á" ends first.
    QTest::newRow("accent before the umlaut") << u"á"_qs << u"ä"_qs << -1;
    // "Å" against "a2", as above.
    QTest::newRow("ring before the umlaut") << u"Å"_qs << u"ä"_qs << -1;
    // "ş" against "s2": "ş" weighs as s and ends first.
    QTest::newRow("accented s before sharp s") << u"ş"_qs << u"ß"_qs << -1;
    // "ø" against "o2": "ø" weighs as o and ends first.
    QTest::newRow("o slash before the umlaut") << u"ø"_qs << u"ö"_qs << -1;
    // "áz" against "a2": the "2" comes before the "z".
    QTest::newRow("accented word after the umlaut") << u"áz"_qs << u"ä"_qs << 1;
    // "àb" against "a2a1": the "2" comes before the "b".
    QTest::newRow("grave word after umlaut word") << u"àb"_qs << u"äa"_qs << 1;
    // "ªz" against "a2": "ª" weighs as a, then the "2" comes before the "z".
    QTest::newRow("ordinal word after the umlaut") << u"ªz"_qs << u"ä"_qs << 1;
    // No trigger: the collator weighs "æ" and "œ" as "ae" and "oe".
    QTest::newRow("ae ligature before af") << u"æ"_qs << "af" << -1;
    QTest::newRow("ae ligature before az") << u"æ"_qs << "az" << -1;
    QTest::newRow("oe ligature before of") << u"œ"_qs << "of" << -1;
    // The order depends on the pair: "ª" equals "a", "ª!ä" sorts after "ª" ("ª!a2" against
    // "ª", the longer text last) but before "a" ("ª!a2" against "a1": "!" before "1").
    QTest::newRow("ordinal a equals a") << u"ª"_qs << "a" << 0;
    QTest::newRow("ordinal a with umlaut after ordinal a") << u"ª!ä"_qs << u"ª"_qs << 1;
    QTest::newRow("ordinal a with umlaut before a") << u"ª!ä"_qs << "a" << -1;
}

void TestGermanCompare::placesUmlautsSharpSAndHyphen()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) the input as it was, to compare after the call
    const QString copyA = a;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) the input as it was, to compare after the call
    const QString copyB = b;
    QCOMPARE(GermanCompare(a, b), expected);
    QCOMPARE(GermanCompare(b, a), -expected);
    QCOMPARE(a, copyA);
    QCOMPARE(b, copyB);
}

void TestGermanCompare::withoutTriggerComparesAsGermanCollation_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("letters ignore case") << "a"
                                         << "B" << -1;
    QTest::newRow("case alone is no difference") << "ABC"
                                                 << "abc" << 0;
    QTest::newRow("accent after its letter") << "e" << u"é"_qs << -1;
    QTest::newRow("accented letter before the next") << u"é"_qs << "f" << -1;
    QTest::newRow("accent weighs less than the next letter") << u"Éa"_qs << "eb" << -1;
    QTest::newRow("a ring among the a") << u"å"_qs << "b" << -1;
    QTest::newRow("o slash among the o") << u"ø"_qs << "p" << -1;
    QTest::newRow("o before o slash") << "o" << u"ø"_qs << -1;
    QTest::newRow("digits before letters") << "1"
                                           << "a" << -1;
    QTest::newRow("digits one by one") << "9"
                                       << "10" << 1;
    QTest::newRow("blank before letters") << " "
                                          << "a" << -1;
    QTest::newRow("blank counts") << "a b"
                                  << "ab" << -1;
    QTest::newRow("underscore before full stop") << "_"
                                                 << "." << -1;
    QTest::newRow("full stop before apostrophe") << "."
                                                 << "'" << -1;
    QTest::newRow("apostrophe before plus") << "'"
                                            << "+" << -1;
    QTest::newRow("plus before digits") << "+"
                                        << "1" << -1;
}

void TestGermanCompare::withoutTriggerComparesAsGermanCollation()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(GermanCompare(a, b), expected);
    QCOMPARE(GermanCompare(b, a), -expected);
}

void TestGermanCompare::doesNotFollowTheDefaultLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden);
    QTest::newRow("Danish") << QLocale(QLocale::Danish, QLocale::Denmark);
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

void TestGermanCompare::doesNotFollowTheDefaultLocale()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    QList<int> results;
    for (const auto &[a, b] : LocaleSensitivePairs())
        results << GermanCompare(a, b);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(results, m_firstResults);
    QCOMPARE(results, QList<int>(LocaleSensitivePairs().size(), -1));
}

QTEST_APPLESS_MAIN(TestGermanCompare)
#include "tst_german_compare.moc"

/*
 * Checks GermanCollate, a three-way comparison of two texts, against a table of short pairs. Each
 * row holds two texts and the exact result for them, -1, 0 or 1, and most rows isolate one rule,
 * so the name of a failing row tells which rule broke. Qt Test fills the table first, then runs
 * the check once per row, and every pair is compared in both directions.
 */
#include "util/german_collation.h"

#include <QtTest>

class TestGermanCollation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: the one ending in _data supplies the rows and isn't run
    // as a test itself.
    void ordersByItsRules_data();
    void ordersByItsRules();
};

void TestGermanCollation::ordersByItsRules_data()
{
    // Column names and types must match the QFETCH lines of the check, and the columns must exist
    // before the first row is added.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    // Case never counts; accents only between texts alike in their letters.
    QTest::newRow("case is no difference") << u"ÆÉŠ"_qs << u"æéš"_qs << 0;
    QTest::newRow("accent after its base letter") << u"a"_qs << u"á"_qs << -1;
    // The accent alone would put á last, but the second letters differ, a before b, and letters
    // are weighed first.
    QTest::newRow("later letter outweighs an accent") << u"áa"_qs << u"ab"_qs << -1;
    QTest::newRow("first accent decides") << u"áa"_qs << u"aá"_qs << 1;
    QTest::newRow("acute before grave") << u"á"_qs << u"à"_qs << -1;
    QTest::newRow("grave before circumflex") << u"à"_qs << u"â"_qs << -1;
    QTest::newRow("circumflex before ring") << u"â"_qs << u"å"_qs << -1;
    QTest::newRow("ring before diaeresis") << u"å"_qs << u"ä"_qs << -1;
    QTest::newRow("diaeresis before tilde") << u"ä"_qs << u"ã"_qs << -1;
    QTest::newRow("tilde before stroke") << u"õ"_qs << u"ø"_qs << -1;

    // Expansions: each just after its spelled-out form.
    QTest::newRow("sharp s after ss") << u"ß"_qs << u"ss"_qs << 1;
    QTest::newRow("sharp s before st") << u"ß"_qs << u"st"_qs << -1;
    // Spelled out this is ssa against ssb, so a before b decides and the rank of ß after ss no
    // longer matters.
    QTest::newRow("sharp s word by its next letter") << u"ßa"_qs << u"ssb"_qs << -1;
    QTest::newRow("ae ligature after ae") << u"æ"_qs << u"ae"_qs << 1;
    QTest::newRow("ae ligature before af") << u"æ"_qs << u"af"_qs << -1;
    QTest::newRow("oe ligature after oe") << u"Œ"_qs << u"oe"_qs << 1;
    QTest::newRow("oe ligature before of") << u"œ"_qs << u"of"_qs << -1;
    QTest::newRow("eth after d") << u"ð"_qs << u"d"_qs << 1;
    QTest::newRow("eth is one letter") << u"ð"_qs << u"da"_qs << -1;
    QTest::newRow("ellipsis as three full stops") << u"…"_qs << u"..."_qs << 0;
    QTest::newRow("trade mark as TM") << u"™"_qs << u"TM"_qs << 0;
    QTest::newRow("quarter after 1/4") << u"¼"_qs << u"1/4"_qs << 1;
    // Read as 1/4, the second character is a slash against a 4, and the slash comes before digits.
    QTest::newRow("quarter before 14") << u"¼"_qs << u"14"_qs << -1;
    QTest::newRow("ordinal a as a") << u"ª"_qs << u"a"_qs << 0;
    QTest::newRow("superscript two as two") << u"²"_qs << u"2"_qs << 0;

    // Letters of their own.
    QTest::newRow("f with hook after every f word") << u"ƒ"_qs << u"fz"_qs << 1;
    QTest::newRow("f with hook before g") << u"ƒ"_qs << u"g"_qs << -1;
    QTest::newRow("thorn after z") << u"þ"_qs << u"z"_qs << 1;
    QTest::newRow("micro sign after thorn") << u"µ"_qs << u"þ"_qs << 1;

    // Nothing is ignored but controls and the soft hyphen; digits count one by one.
    QTest::newRow("hyphen takes part") << u"a-b"_qs << u"ab"_qs << -1;
    QTest::newRow("hyphen before plus") << u"a-b"_qs << u"a+b"_qs << -1;
    QTest::newRow("tab before blank") << u"\t"_qs << u" "_qs << -1;
    QTest::newRow("blank before underscore") << u" "_qs << u"_"_qs << -1;
    QTest::newRow("underscore before hyphen") << u"_"_qs << u"-"_qs << -1;
    QTest::newRow("hyphen before en dash") << u"-"_qs << u"–"_qs << -1;
    QTest::newRow("em dash before comma") << u"—"_qs << u","_qs << -1;
    QTest::newRow("punctuation before symbols") << u"?"_qs << u"@"_qs << -1;
    QTest::newRow("ampersand before plus") << u"&"_qs << u"+"_qs << -1;
    QTest::newRow("plus before less-than") << u"+"_qs << u"<"_qs << -1;
    QTest::newRow("tilde before dollar") << u"~"_qs << u"$"_qs << -1;
    QTest::newRow("dollar before euro") << u"$"_qs << u"€"_qs << -1;
    QTest::newRow("euro before digits") << u"€"_qs << u"0"_qs << -1;
    // By value 10 would follow 9; here 1 meets 9 and decides.
    QTest::newRow("digits one by one") << u"10"_qs << u"9"_qs << -1;
    QTest::newRow("digits before letters") << u"9"_qs << u"a"_qs << -1;
    QTest::newRow("no-break space as blank") << u"a\u00a0b"_qs << u"a b"_qs << 0;
    QTest::newRow("control weighs nothing") << u"a\u0001b"_qs << u"ab"_qs << 0;
    QTest::newRow("soft hyphen weighs nothing") << u"ab\u00ad"_qs << u"ab"_qs << 0;
    // Being empty counts here, although the same control character inside a text makes no
    // difference.
    QTest::newRow("empty text before a weightless one") << u""_qs << u"\u0001"_qs << -1;
    QTest::newRow("empty texts equal") << u""_qs << u""_qs << 0;

    // After l, a middle dot joins the letter as an accent; elsewhere it is punctuation.
    QTest::newRow("middle dot after l as an accent") << u"l·a"_qs << u"la"_qs << 1;
    // The l before the dot belongs to the equal start of both texts, so a comparison that skips
    // that start must still know which letter came before.
    QTest::newRow("middle dot after a shared l") << u"al·a"_qs << u"ala"_qs << 1;
    QTest::newRow("middle dot joins a final l") << u"al·"_qs << u"al,"_qs << -1;
    QTest::newRow("middle dot after L as well") << u"L·a"_qs << u"l·A"_qs << 0;
    QTest::newRow("middle dot elsewhere as punctuation") << u"a·a"_qs << u"aa"_qs << -1;

    // Outside the table: the canonical decomposition, else after every letter.
    QTest::newRow("s cedilla as s and cedilla") << u"ş"_qs << u"s\u0327"_qs << 0;
    QTest::newRow("macron after the tilde") << u"ā"_qs << u"ã"_qs << 1;
    // ł has no canonical decomposition, so it goes behind even µ, which the rows above place after
    // z and thorn.
    QTest::newRow("l with stroke after every letter") << u"ł"_qs << u"µ"_qs << 1;
}

void TestGermanCollation::ordersByItsRules()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(GermanCollate(a, b), expected);
    // Sorting needs a comparison that reverses its sign when the texts are swapped; equal pairs
    // must give 0 both ways.
    QCOMPARE(GermanCollate(b, a), -expected);
}

// Comparing strings needs no application object or event loop, so this main creates none.
QTEST_APPLESS_MAIN(TestGermanCollation)
#include "tst_german_collation.moc"

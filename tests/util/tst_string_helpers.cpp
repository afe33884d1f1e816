/*
 * Checks the cutting of text, the conversion of numbers and the classes of characters, each with a
 * table of inputs and expected results. Positions count from 1, and arguments out of range are
 * brought into range instead of failing; only DigitsToInt64 is expected to throw. The last two
 * tests belong together: the class letter from CharClass and the yes-or-no tests have to agree, so
 * a change to one usually needs a change to the other.
 */
#include "util/gm_error.h"
#include "util/string_helpers.h"

#include <QtTest>

#include <climits>

class TestStringHelpers : public QObject
{
    Q_OBJECT

private slots:
    void leftChars_data();
    void leftChars();
    void midChars_data();
    void midChars();
    void int64ToText_data();
    void int64ToText();
    void digitsToInt64_data();
    void digitsToInt64();
    void digitsBeyondInt64AreAConversionError_data();
    void digitsBeyondInt64AreAConversionError();
    void charClass_data();
    void charClass();
    void characterTestsFollowTheClass_data();
    void characterTestsFollowTheClass();
};

void TestStringHelpers::leftChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("count beyond length gives whole text") << "ab" << 5 << "ab";
    QTest::newRow("count 0 gives empty") << "ab" << 0 << "";
    // A negative count gives an empty text here, while MidChars takes it as the rest of the text,
    // so the two cannot share one rule for the count.
    QTest::newRow("negative count gives empty") << "ab" << -1 << "";
    QTest::newRow("lowest count gives empty") << "ab" << INT_MIN << "";
    QTest::newRow("question marker") << "*Wo bist du geboren?" << 1 << "*";
    QTest::newRow("umlaut is one character") << u"Übel"_qs << 2 << u"Üb"_qs;
    QTest::newRow("empty text") << "" << 3 << "";
}

void TestStringHelpers::leftChars()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) the input as it was, to compare after the call
    const QString before = text;
    QCOMPARE(LeftChars(text, count), expected);
    QCOMPARE(text, before);
}

void TestStringHelpers::midChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("negative count takes the rest") << "Venus" << 4 << -1 << "us";
    // A start below 1 is moved to 1 and the count stays as it is, so 0 with count 1 gives a.
    // Cutting the range off at the start instead would give an empty text.
    QTest::newRow("from 0 taken as 1") << "ab" << 0 << 1 << "a";
    QTest::newRow("from far below 1 taken as 1") << "ab" << INT_MIN << -1 << "ab";
    QTest::newRow("from beyond length gives empty") << "ab" << 3 << 1 << "";
    // Start plus count does not fit in an int here, nor in the row with 4 and INT_MAX, so the end
    // must not be found by a plain int addition.
    QTest::newRow("from far beyond length gives empty") << "ab" << INT_MAX << INT_MAX << "";
    QTest::newRow("count limits") << "Venus" << 2 << 3 << "enu";
    QTest::newRow("count 0 gives empty") << "Venus" << 2 << 0 << "";
    QTest::newRow("count beyond the end stops at the end") << "Venus" << 4 << INT_MAX << "us";
    QTest::newRow("drop the question marker") << "*Frage" << 2 << -1 << "Frage";
    QTest::newRow("last character") << "Mars" << 4 << -1 << "s";
    QTest::newRow("empty text") << "" << 1 << -1 << "";
}

void TestStringHelpers::midChars()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(MidChars(text, from, count), expected);
}

void TestStringHelpers::int64ToText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("negative") << qint64(-5) << "-5";
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("week number") << qint64(24) << "24";
    QTest::newRow("no digit grouping") << qint64(1234567) << "1234567";
    QTest::newRow("largest") << qint64(LLONG_MAX) << "9223372036854775807";
    // This value cannot be negated in 64 bits, so a conversion that removes the sign first and
    // then writes the digits would overflow on it.
    QTest::newRow("smallest") << qint64(LLONG_MIN) << "-9223372036854775808";
}

void TestStringHelpers::int64ToText()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(Int64ToText(value), expected);
}

void TestStringHelpers::digitsToInt64_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");
    // Digits are collected and everything else is skipped, the minus included, so -12 gives 12 and
    // a result is never negative. A text without digits gives 0 and no error.
    QTest::newRow("sign dropped") << "-12" << qint64(12);
    QTest::newRow("spaces dropped") << "1 2 3" << qint64(123);
    QTest::newRow("leading zeros") << "007" << qint64(7);
    QTest::newRow("no digit") << "abc" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("letters between digits") << "x1y2z" << qint64(12);
    // The superscript is skipped like a letter, so the result is 2 and not 22. CharClass agrees
    // and puts the same character in S, not in Z.
    QTest::newRow("superscript is no digit") << u"2²"_qs << qint64(2);
    QTest::newRow("largest") << "9223372036854775807" << qint64(LLONG_MAX);
    // The limit applies to the value and not to the number of digits, so leading zeros must not
    // count as overflow.
    QTest::newRow("largest behind many zeros") << "0000000000009223372036854775807" << qint64(LLONG_MAX);
}

void TestStringHelpers::digitsToInt64()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(DigitsToInt64(text), expected);
}

void TestStringHelpers::digitsBeyondInt64AreAConversionError_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    QTest::newRow("one above largest") << "9223372036854775808"
                                       << "9223372036854775808";
    // These are the digits of LLONG_MIN, but without the sign the value is one above the largest
    // and no longer fits.
    QTest::newRow("smallest value's digits") << "-9 223 372 036 854 775 808"
                                             << "9223372036854775808";
    QTest::newRow("twenty nines") << "99999999999999999999"
                                  << "99999999999999999999";
    // The digits are 2 to the power of 64, which wraps to 0 in unsigned 64-bit arithmetic, so
    // looking at the final result alone would miss the overflow. The message shows the collected
    // digits: the x is gone, both zeros stay.
    QTest::newRow("leading zeros kept in message") << "00x18446744073709551616"
                                                   << "0018446744073709551616";
}

void TestStringHelpers::digitsBeyondInt64AreAConversionError()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    try {
        // Has to throw: if it returns, the next line fails the row. The message is compared with
        // the digits column because it quotes the collected digits and not the input.
        DigitsToInt64(text);
        QFAIL("no conversion error");
    } catch (const GmError &e) {
        QCOMPARE(e.message(), QStringLiteral("'") + digits + QStringLiteral("' is not a valid integer value"));
    }
}

void TestStringHelpers::charClass_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<QChar>("expected");
    QTest::newRow("space") << QChar(u' ') << QChar(u'L');
    // Only the plain space has the class L. Tab, CR and LF fall under S together with underscore
    // and hyphen.
    QTest::newRow("tab") << QChar(u'\t') << QChar(u'S');
    QTest::newRow("CR") << QChar(u'\r') << QChar(u'S');
    QTest::newRow("LF") << QChar(u'\n') << QChar(u'S');
    QTest::newRow("digit 7") << QChar(u'7') << QChar(u'Z');
    QTest::newRow("digit 0") << QChar(u'0') << QChar(u'Z');
    QTest::newRow("digit 9") << QChar(u'9') << QChar(u'Z');
    QTest::newRow("upper A") << QChar(u'A') << QChar(u'G');
    QTest::newRow("lower z") << QChar(u'z') << QChar(u'K');
    QTest::newRow("upper umlaut") << QChar(u'Ä') << QChar(u'G');
    QTest::newRow("lower umlaut") << QChar(u'ü') << QChar(u'K');
    QTest::newRow("sharp s") << QChar(u'ß') << QChar(u'K');
    QTest::newRow("underscore") << QChar(u'_') << QChar(u'S');
    QTest::newRow("hyphen") << QChar(u'-') << QChar(u'S');
    QTest::newRow("superscript two") << QChar(u'²') << QChar(u'S');
}

void TestStringHelpers::charClass()
{
    QFETCH(QChar, c);
    QFETCH(QChar, expected);
    QCOMPARE(CharClass(c), expected);
}

// A letter is either upper or lower, and special means class S alone. A digit and the space answer
// no to all four tests, so a character that is no letter is not necessarily special.
void TestStringHelpers::characterTestsFollowTheClass_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("letter");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("special");
    QTest::newRow("upper") << QChar(u'Ö') << true << true << false << false;
    QTest::newRow("lower") << QChar(u'ß') << true << false << true << false;
    QTest::newRow("digit") << QChar(u'3') << false << false << false << false;
    QTest::newRow("space") << QChar(u' ') << false << false << false << false;
    QTest::newRow("special") << QChar(u'*') << false << false << false << true;
}

void TestStringHelpers::characterTestsFollowTheClass()
{
    QFETCH(QChar, c);
    QFETCH(bool, letter);
    QFETCH(bool, upper);
    QFETCH(bool, lower);
    QFETCH(bool, special);
    QCOMPARE(IsLetter(c), letter);
    QCOMPARE(IsUpperLetter(c), upper);
    QCOMPARE(IsLowerLetter(c), lower);
    QCOMPARE(IsSpecialChar(c), special);
}

QTEST_APPLESS_MAIN(TestStringHelpers)
#include "tst_string_helpers.moc"

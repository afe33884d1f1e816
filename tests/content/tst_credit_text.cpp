/*
 * Checks how a string of blank-separated numbers is turned into the credit line. The digits of a
 * token are read as a number, the offset is added, and the lowest 8 bits of the sum give one
 * character code. One test takes the built-in data; the others pass their own data and offset,
 * both for good results and for values that must throw GmError.
 */
#include "content/credit_text.h"
#include "util/gm_error.h"

#include <QtTest>

class TestCreditText : public QObject
{
    Q_OBJECT

private slots:
    void storedDataSpellsTheCreditLine();
    void decode_data();
    void decode();
    void outOfRangeTokensFail_data();
    void outOfRangeTokensFail();
};

void TestCreditText::storedDataSpellsTheCreditLine()
{
    QCOMPARE(BuildCreditText(), QString::fromUtf16(u"© 2026 Sternwarte Dingsbums & Söhne"));
}

void TestCreditText::decode_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");

    // 52, 91 and 89 plus 13 give 65, 104 and 102, the codes of "A", "h" and "f".
    QTest::newRow("each token plus the offset") << "52 91 89" << 13 << "Ahf";
    QTest::newRow("offset 1") << "64 65" << 1 << "AB";
    QTest::newRow("tokens reading 0 add nothing") << "0 52 000 x 53" << 13 << "AB";
    QTest::newRow("only the digits of a token count") << "5x2 -53" << 13 << "AB";
    QTest::newRow("repeated blanks make no token") << "  52   53 " << 13 << "AB";
    QTest::newRow("empty data") << "" << 13 << "";
    // The token is 308; 308 + 13 = 321, and 321 - 256 = 65, the code of "A".
    QTest::newRow("lowest 8 bits above 255") << QString::number(256 + 65 - 13) << 13 << "A";
    // A token of 0 is skipped, but a sum that wraps to 0 does yield a character, so the expected
    // string has length 1 and is not empty.
    QTest::newRow("sum of 256 wraps to code 0") << "243" << 13 << QString(QChar(0));
    QTest::newRow("0x80 is the euro sign") << QString::number(0x80 - 13) << 13 << QString(QChar(0x20AC));
    QTest::newRow("0x96 is the en dash") << QString::number(0x96 - 13) << 13 << QString(QChar(0x2013));
    QTest::newRow("0x9F is Y with diaeresis") << QString::number(0x9F - 13) << 13 << QString(QChar(0x0178));
    // Windows-1252 assigns no character to 0x81, so the code passes through unchanged.
    QTest::newRow("0x81 is left as it is") << QString::number(0x81 - 13) << 13 << QString(QChar(0x0081));
    QTest::newRow("0xA0 and above as Latin-1") << QString::number(0xF6 - 13) << 13 << QString(QChar(0xF6));
    QTest::newRow("largest 32-bit token") << "2147483647" << 0 << QString(QChar(0xFF));
    // The sum is exactly 2147483647, the signed 32-bit limit, and its lowest 8 bits are 255.
    QTest::newRow("largest sum") << "2147483600" << 47 << QString(QChar(0xFF));
}

void TestCreditText::decode()
{
    QFETCH(QString, data);
    QFETCH(int, offset);
    QFETCH(QString, text);
    QCOMPARE(DecodeCreditData(data, offset), text);
}

void TestCreditText::outOfRangeTokensFail_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("offset");

    QTest::newRow("token above 32 bits") << "65 2147483648" << 0;
    QTest::newRow("token above 64 bits") << "99999999999999999999" << 13;
    QTest::newRow("sum above 32 bits") << "2147483647" << 1;
    // 2147483635 + 13 is 2147483648, one past the limit. The good first token does not lead to a
    // partial text; the whole call throws.
    QTest::newRow("sum above 32 bits after a good token") << "52 2147483635" << 13;
}

void TestCreditText::outOfRangeTokensFail()
{
    QFETCH(QString, data);
    QFETCH(int, offset);
    QVERIFY_THROWS_EXCEPTION(GmError, DecodeCreditData(data, offset));
}

QTEST_MAIN(TestCreditText)
#include "tst_credit_text.moc"

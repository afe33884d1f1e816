/*
 * Checks how TerminalQuoted turns raw bytes into text in single quotes. Printable, valid UTF-8
 * stays readable; control characters become C escapes, in the short form where the table has one
 * and as three octal digits otherwise. Bytes that do not form valid UTF-8 are written in octal one
 * by one.
 */
#include "util/terminal_quote.h"

#include <QtTest>

// How a message shows what the user gave it.
class TestTerminalQuote : public QObject
{
    Q_OBJECT

private slots:
    void quoted_data();
    void quoted();
};

void TestTerminalQuote::quoted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("Horoskop.pdf") << "'Horoskop.pdf'";
    QTest::newRow("empty") << QByteArray() << "''";
    QTest::newRow("umlauts and an emoji stay") << QByteArray("M\xc3\xbcller \xf0\x9f\x98\x80") << u"'Müller 😀'"_qs;
    QTest::newRow("an escape sequence") << QByteArray("1\x1b[31mRED") << "'1\\033[31mRED'";
    QTest::newRow("C's short escapes") << QByteArray("\a\b\t\n\v\f\r") << "'\\a\\b\\t\\n\\v\\f\\r'";
    QTest::newRow("delete") << QByteArray("a\x7f") << "'a\\177'";
    QTest::newRow("backslash and quote") << QByteArray("a\\b'c") << "'a\\\\b\\'c'";
    QTest::newRow("a Latin-1 byte") << QByteArray("M\xfcller") << "'M\\374ller'";
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << "'\\300\\257'";
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80") << "'\\355\\240\\200'";
    QTest::newRow("a sequence cut short at the end") << QByteArray("a\xe2\x82") << "'a\\342\\202'";
    QTest::newRow("a sequence cut short inside") << QByteArray("\xe2\x82x") << "'\\342\\202x'";
    // Being valid UTF-8 is not enough to stay: this is the control character U+009B, and the next
    // row holds U+202E, so their bytes appear in octal, 0xC2 as 302.
    QTest::newRow("a control of the second range") << QByteArray("\xc2\x9b") << "'\\302\\233'";
    QTest::newRow("a change of writing direction") << QByteArray("a\xe2\x80\xae") << "'a\\342\\200\\256'";
}

void TestTerminalQuote::quoted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(TerminalQuoted(bytes), shown);
}

QTEST_APPLESS_MAIN(TestTerminalQuote)
#include "tst_terminal_quote.moc"

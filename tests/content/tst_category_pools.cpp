/*
 * Checks the six pools of result texts: how many texts each holds, how they are separated, which
 * characters they use and whether each fits its box on screen. Every pool is one string that
 * PoolEntries splits at "_", and addTextRows turns the pieces into one row per text for the last
 * two tests. Fitting is measured by laying the text out with the program's font, so initTestCase
 * first makes sure that this font is really in use.
 */
#include "content/category_pools.h"
#include "platform/program_fonts.h"
#include "util/splitter.h"
#include "tests/test_helpers.h"

#include <QFontInfo>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>

namespace {
// These names only label the rows; the index is what selects a pool.
const char *const PoolNames[6] = {"Gesundheit", "Geld", "Beruf", "Liebe", "Ficki-Ficki", "Ausserdem"};
constexpr int TextsPerPool = 24;
constexpr int BoxWidth = 240;
constexpr int BoxHeight = 190;

// The texts as the program reads them: 1-based, element 0 empty.
PieceArray PoolEntries(const QString &pool)
{
    // With false, empty pieces are dropped, so the leading "_" adds no entry and the texts start
    // at 1.
    return SplitText(pool, QStringLiteral("_"), false);
}

// Windows-1252 holds printable ASCII, Latin-1 from 0xA0 and these 27 characters at 0x80..0x9F.
bool IsWindows1252Printable(QChar c)
{
    static const char16_t Upper[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                     0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                     0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    const char16_t u = c.unicode();
    // Control characters fall outside these ranges, line breaks included, so callers must split at
    // "\r\n" first. A character stored as a surrogate pair fails as well.
    return (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF) || std::ranges::find(Upper, u) != std::end(Upper);
}

struct WrappedText
{
    int lines = 0;
    qreal widestLine = 0;
};

// Word wrap as the result label does it; every "\r\n" starts a new line.
WrappedText WrapInBox(const QString &text, const QFont &font)
{
    WrappedText result;
    // QTextLayout does not start a new line at "\r\n" by itself, so every paragraph gets a layout
    // of its own.
    const QStringList paragraphs = text.split(QStringLiteral("\r\n"));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        // WordWrap breaks only between words. A single word wider than the box stays whole and
        // shows up in widestLine.
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(BoxWidth);
            result.widestLine = std::max(result.widestLine, line.naturalTextWidth());
            ++result.lines;
        }
        layout.endLayout();
    }
    return result;
}
}

class TestCategoryPools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void poolHoldsTwentyFourTexts_data();
    void poolHoldsTwentyFourTexts();
    void lastPoolEndsWithOneTextThreeTimes();
    void textIsWellFormed_data();
    void textIsWellFormed();
    void textFitsResultBox_data();
    void textFitsResultBox();

private:
    static void addTextRows();
};

void TestCategoryPools::initTestCase()
{
    // Widths are only meaningful in the program's own font.
    QCOMPARE(QFontInfo(ProgramFont(13, true)).family(), QStringLiteral("Tahoma"));
    QCOMPARE(WindowsTextHeight(ProgramFont(13, true)), 16);
}

void TestCategoryPools::init()
{
    FailOnAnyWarning();
}

void TestCategoryPools::poolHoldsTwentyFourTexts_data()
{
    QTest::addColumn<int>("pool");
    for (int k = 0; k < 6; ++k)
        QTest::newRow(PoolNames[k]) << k;
}

void TestCategoryPools::poolHoldsTwentyFourTexts()
{
    QFETCH(int, pool);
    const QString &text = CategoryPoolTexts()[pool];
    QVERIFY(text.startsWith(u'_'));
    // Element 0 plus 24 texts make 25; with the empty first piece kept, the count below is 26.
    QCOMPARE(PoolEntries(text).size(), size_t(1 + TextsPerPool));
    // Kept empties add only the piece before the leading "_": no doubled or trailing separator.
    QCOMPARE(SplitText(text, QStringLiteral("_"), true).size(), size_t(1 + 1 + TextsPerPool));
}

void TestCategoryPools::lastPoolEndsWithOneTextThreeTimes()
{
    const PieceArray entries = PoolEntries(CategoryPoolTexts()[5]);
    // Returns on failure, so the indexes up to 24 below are known to exist.
    QCOMPARE(entries.size(), size_t(1 + TextsPerPool));
    QCOMPARE(entries[23], entries[22]);
    QCOMPARE(entries[24], entries[22]);
    // Together with the two checks above, this makes the closing run exactly three texts long.
    QVERIFY(entries[21] != entries[22]);
}

void TestCategoryPools::addTextRows()
{
    QTest::addColumn<QString>("text");
    for (int k = 0; k < 6; ++k) {
        const PieceArray entries = PoolEntries(CategoryPoolTexts()[k]);
        // Starts at 1 because element 0 is no text. Six pools of 24 texts give 144 rows, with
        // names such as "Geld 7".
        for (size_t i = 1; i < entries.size(); ++i)
            QTest::addRow("%s %d", PoolNames[k], int(i)) << entries[i];
    }
}

void TestCategoryPools::textIsWellFormed_data()
{
    addTextRows();
}

void TestCategoryPools::textIsWellFormed()
{
    QFETCH(QString, text);
    QVERIFY2(text.size() >= 21 && text.size() <= 300, qPrintable(QString::number(text.size())));
    QVERIFY(!text.contains(u'_'));
    QVERIFY(text.count(QStringLiteral("\r\n")) <= 2);
    // Equal counts mean that every "\r" and every "\n" belongs to a pair; a lone one would make
    // the numbers differ.
    QCOMPARE(text.count(u'\r'), text.count(QStringLiteral("\r\n")));
    QCOMPARE(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        QVERIFY2(!line.trimmed().isEmpty(), "empty line");
        for (QChar c : line)
            QVERIFY2(IsWindows1252Printable(c),
                     qPrintable(QStringLiteral("U+%1").arg(int(c.unicode()), 4, 16, QChar(u'0'))));
    }
}

void TestCategoryPools::textFitsResultBox_data()
{
    addTextRows();
}

void TestCategoryPools::textFitsResultBox()
{
    QFETCH(QString, text);
    const QFont font = ProgramFont(13, true);
    const WrappedText wrapped = WrapInBox(text, font);
    QVERIFY2(wrapped.widestLine <= BoxWidth, qPrintable(QString::number(wrapped.widestLine)));
    // At 16 pixels a line, 11 lines take 176 and fit into 190, while 12 would take 192.
    QVERIFY2(wrapped.lines * WindowsTextHeight(font) <= BoxHeight, qPrintable(QString::number(wrapped.lines)));
}

QTEST_MAIN(TestCategoryPools)
#include "tst_category_pools.moc"

/*
 * Checks the program's fonts by their measurements and by the pixels they leave. Names, text
 * heights and advances are compared with fixed numbers, while boldness and the visibility of the
 * hyphen are judged from text drawn into an image. Rendered() makes that image for both Ink() and
 * SolidPixelsInDarkestRow(). The numbers depend on the font and on its hinting, so a change to
 * either can fail these tests.
 */
#include "platform/program_fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>

namespace {
const QString InkSample = QStringLiteral("Hersteller-Information Seite 2 dein Gruselomat für die nächsten Wochen");

// The text drawn black on white, its baseline at y = 25.
QImage Rendered(const QFont &font, const QString &text, int width)
{
    QImage image(width, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(5, 25, text);
    return image;
}

// The sum of darkness over the rendered pixels of the text, black on white.
qint64 Ink(const QFont &font, const QString &text)
{
    // The sample is 474 px wide in bold and starts at x = 5, so 600 px hold it without cutting off
    // ink.
    const QImage image = Rendered(font, text, 600);
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

// Pixels of the text's darkest row that are at least half black: a stroke hinted away
// leaves none, a faint one fewer than its length.
int SolidPixelsInDarkestRow(const QFont &font, const QString &text)
{
    const QImage image = Rendered(font, text, 100);
    int best = 0;
    for (int y = 0; y < image.height(); ++y) {
        int solid = 0;
        for (int x = 0; x < image.width(); ++x)
            solid += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        // Rows are counted one by one, because the hyphen is a flat stroke: its solid pixels lie
        // side by side in one row.
        best = std::max(best, solid);
    }
    return best;
}
}

class TestProgramFonts : public QObject
{
    Q_OBJECT

private slots:
    void tahomaMetricFontIsLoaded();
    void windowsTextHeight_data();
    void windowsTextHeight();
    void boldKeepsTheBoldAdvancesAndLooksBold();
    void hyphenShows_data();
    void hyphenShows();
};

void TestProgramFonts::tahomaMetricFontIsLoaded()
{
    QCOMPARE(ProgramFontFamily(), QStringLiteral("Tahoma"));
    // QFontInfo reports the font really used, while QFont would just repeat the requested family
    // even if another had replaced it.
    QCOMPARE(QFontInfo(ProgramFont(13)).family(), QStringLiteral("Tahoma"));
    QCOMPARE(QFontInfo(ProgramFont(13)).pixelSize(), 13);
}

void TestProgramFonts::windowsTextHeight_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("height");
    QTest::newRow("13px regular") << 13 << false << 16;
    QTest::newRow("13px bold") << 13 << true << 16;
}

void TestProgramFonts::windowsTextHeight()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(int, height);
    QCOMPARE(WindowsTextHeight(ProgramFont(pixelSize, bold)), height);
}

void TestProgramFonts::boldKeepsTheBoldAdvancesAndLooksBold()
{
    const QFont regular = ProgramFont(13);
    const QFont bold = ProgramFont(13, true);
    QCOMPARE(QFontMetrics(regular).horizontalAdvance(InkSample), 413);
    QCOMPARE(QFontMetrics(bold).horizontalAdvance(InkSample), 474);
    const qint64 regularInk = Ink(regular, InkSample);
    const qint64 boldInk = Ink(bold, InkSample);
    // Bold needs at least 1.4 times the ink, written in whole numbers: regular ink of 10000 asks
    // for 14000. The wider advances alone add no ink, so regular glyphs merely spaced further
    // apart would fail.
    QVERIFY2(boldInk * 10 >= regularInk * 14,
             qPrintable(QStringLiteral("bold ink %1, regular ink %2").arg(boldInk).arg(regularInk)));
}

void TestProgramFonts::hyphenShows_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("11px") << 11 << false;
    QTest::newRow("12px") << 12 << false;
    QTest::newRow("13px") << 13 << false;
    QTest::newRow("13px bold") << 13 << true;
}

// Full hinting thins the hyphen of these faces away at 11 to 13 px.
void TestProgramFonts::hyphenShows()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    // Two solid pixels in one row are enough to count as a visible stroke; a hyphen drawn in light
    // grey gives 0.
    QVERIFY(SolidPixelsInDarkestRow(ProgramFont(pixelSize, bold), QStringLiteral("-")) >= 2);
}

QTEST_MAIN(TestProgramFonts)
#include "tst_program_fonts.moc"

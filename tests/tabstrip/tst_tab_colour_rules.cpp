/*
 * Checks the two colour formulas the tab strip uses against hand-computed values: Lighten() adds 5
 * to each channel and stops at 255, and GreyOut() mixes 0.6 of the fill with 0.4 of the text. Both
 * have to turn system colours into RGB first, so initTestCase() installs a palette with known
 * Window and Dark colours before the rows run.
 */
#include "platform/colours.h"
#include "tabstrip/tab_colour_rules.h"

#include <QApplication>
#include <QPalette>
#include <QtTest>

class TestTabColourRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lighten_data();
    void lighten();
    void greyOut_data();
    void greyOut();
};

namespace {
const QColor PaletteFace(100, 110, 120);
const QColor PaletteShadow(40, 0, 90);
}

void TestTabColourRules::initTestCase()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, PaletteFace);
    palette.setColor(QPalette::Dark, PaletteShadow);
    QApplication::setPalette(palette);
}

void TestTabColourRules::lighten_data()
{
    QTest::addColumn<uint>("colour");
    QTest::addColumn<uint>("lightened");
    QTest::newRow("grey 200") << RgbToColour(200, 200, 200) << RgbToColour(205, 205, 205);
    QTest::newRow("252 caps at 255") << RgbToColour(252, 10, 0) << RgbToColour(255, 15, 5);
    QTest::newRow("white stays white") << Colours::White << Colours::White;
    // BtnFace stands for the palette's Window colour, (100, 110, 120), and 5 more per channel
    // gives (105, 115, 125).
    QTest::newRow("system colour resolved first") << Colours::BtnFace << RgbToColour(105, 115, 125);
}

void TestTabColourRules::lighten()
{
    QFETCH(uint, colour);
    QFETCH(uint, lightened);
    QCOMPARE(Lighten(colour), lightened);
}

void TestTabColourRules::greyOut_data()
{
    QTest::addColumn<uint>("fill");
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("grey");
    QTest::newRow("black on lightened 200")
        << RgbToColour(205, 205, 205) << Colours::Black << RgbToColour(123, 123, 123);
    // 0.6 rounds up, 0.4 down, 1.4 down; one channel at a time.
    QTest::newRow("rounding per channel") << RgbToColour(1, 0, 1) << RgbToColour(0, 1, 2) << RgbToColour(1, 0, 1);
    // Red is 0.6 x 255 + 0.4 x 255 = 255; green and blue get nothing from the text and stay at 0.6
    // x 255 = 153.
    QTest::newRow("red text on white") << Colours::White << Colours::Red << RgbToColour(255, 153, 153);
    // BtnShadow stands for the palette's Dark colour: 60 + 16 = 76, 66 + 0 = 66 and 72 + 36 = 108.
    QTest::newRow("system colours resolved first")
        << Colours::BtnFace << Colours::BtnShadow << RgbToColour(76, 66, 108);
}

void TestTabColourRules::greyOut()
{
    QFETCH(uint, fill);
    QFETCH(uint, text);
    QFETCH(uint, grey);
    QCOMPARE(GreyOut(fill, text), grey);
}

QTEST_MAIN(TestTabColourRules)
#include "tst_tab_colour_rules.moc"

/*
 * Checks that ResolveColour() turns system colour constants into colours of the application
 * palette and leaves plain colours alone. initTestCase() installs a palette with recognisable
 * values before any row runs, and cleanupTestCase() puts the saved one back. The rows repeat those
 * values byte by byte as red, green and blue, so palette and rows must be changed together.
 */
#include "platform/colours.h"

#include <QApplication>
#include <QPalette>
#include <QtTest>

class TestColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void systemColourResolvesToItsPaletteColour_data();
    void systemColourResolvesToItsPaletteColour();
    void plainColourPassesUnchanged_data();
    void plainColourPassesUnchanged();

private:
    QPalette m_saved;
};

void TestColours::initTestCase()
{
    m_saved = QApplication::palette();
    // Every role gets a colour of its own, so a wrong role shows as a wrong value.
    QPalette p;
    // The three bytes of each value differ as well: 0x101112 is red 0x10, green 0x11, blue 0x12,
    // so swapped channels fail just as a wrong role does.
    const std::pair<QPalette::ColorRole, QRgb> active[] = {
        {QPalette::Window, 0x101112},      {QPalette::WindowText, 0x202122},
        {QPalette::Base, 0x303132},        {QPalette::Text, 0x404142},
        {QPalette::Button, 0x505152},      {QPalette::ButtonText, 0x606162},
        {QPalette::Highlight, 0x707172},   {QPalette::HighlightedText, 0x808182},
        {QPalette::Light, 0x909192},       {QPalette::Midlight, 0xA0A1A2},
        {QPalette::Mid, 0xB0B1B2},         {QPalette::Dark, 0xC0C1C2},
        {QPalette::Shadow, 0xD0D1D2},      {QPalette::ToolTipBase, 0xE0E1E2},
        {QPalette::ToolTipText, 0xF0F1F2}, {QPalette::Link, 0x0A0B0C}};
    // QColor built from a QRgb ignores the top byte and is opaque, so the values need no alpha.
    for (const auto &[role, rgb] : active)
        p.setColor(QPalette::Active, role, QColor(rgb));
    // Roles that the rows read from the inactive or disabled group get a second value there.
    // Reading the active highlight for an inactive caption would give 0x70 instead of 0x1A.
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x1A1B1C));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0x2A2B2C));
    p.setColor(QPalette::Inactive, QPalette::Button, QColor(0x3A3B3C));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x4A4B4C));
    // ResolveColour() is given no palette, so the values have to be installed for the whole
    // application.
    QApplication::setPalette(p);
}

void TestColours::cleanupTestCase()
{
    QApplication::setPalette(m_saved);
}

void TestColours::systemColourResolvesToItsPaletteColour_data()
{
    QTest::addColumn<TColor>("system");
    // One column per channel, so a failure names the channel that is wrong.
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("scroll bar: midlight") << Colours::ScrollBar << 0xA0 << 0xA1 << 0xA2;
    QTest::newRow("desktop: dark") << Colours::Background << 0xC0 << 0xC1 << 0xC2;
    // Shares its role with Highlight, GradientActiveCaption and MenuHighlight, so these four rows
    // expect the same value.
    QTest::newRow("active caption: highlight") << Colours::ActiveCaption << 0x70 << 0x71 << 0x72;
    QTest::newRow("inactive caption: inactive highlight") << Colours::InactiveCaption << 0x1A << 0x1B << 0x1C;
    QTest::newRow("menu: window") << Colours::Menu << 0x10 << 0x11 << 0x12;
    // The constant and the palette role of the same name differ: Colours::Window is the role Base,
    // while Menu, MenuBar and BtnFace take the role Window.
    QTest::newRow("window: base") << Colours::Window << 0x30 << 0x31 << 0x32;
    QTest::newRow("window frame: shadow") << Colours::WindowFrame << 0xD0 << 0xD1 << 0xD2;
    QTest::newRow("menu text: window text") << Colours::MenuText << 0x20 << 0x21 << 0x22;
    // The same crossing for text: this constant takes the role Text, and MenuText takes
    // WindowText.
    QTest::newRow("window text: text") << Colours::WindowText << 0x40 << 0x41 << 0x42;
    QTest::newRow("caption text: highlighted text") << Colours::CaptionText << 0x80 << 0x81 << 0x82;
    QTest::newRow("active border: button") << Colours::ActiveBorder << 0x50 << 0x51 << 0x52;
    QTest::newRow("inactive border: inactive button") << Colours::InactiveBorder << 0x3A << 0x3B << 0x3C;
    QTest::newRow("application workspace: mid") << Colours::AppWorkSpace << 0xB0 << 0xB1 << 0xB2;
    QTest::newRow("highlight") << Colours::Highlight << 0x70 << 0x71 << 0x72;
    QTest::newRow("highlighted text") << Colours::HighlightText << 0x80 << 0x81 << 0x82;
    QTest::newRow("button face: window") << Colours::BtnFace << 0x10 << 0x11 << 0x12;
    QTest::newRow("button shadow: dark") << Colours::BtnShadow << 0xC0 << 0xC1 << 0xC2;
    // The one row that reads the disabled group; the active text colour would give 0x40.
    QTest::newRow("grey text: disabled text") << Colours::GrayText << 0x4A << 0x4B << 0x4C;
    QTest::newRow("button text") << Colours::BtnText << 0x60 << 0x61 << 0x62;
    QTest::newRow("inactive caption text") << Colours::InactiveCaptionText << 0x2A << 0x2B << 0x2C;
    QTest::newRow("button highlight: light") << Colours::BtnHighlight << 0x90 << 0x91 << 0x92;
    QTest::newRow("3D dark shadow: shadow") << Colours::DkShadow3D << 0xD0 << 0xD1 << 0xD2;
    QTest::newRow("3D light: midlight") << Colours::Light3D << 0xA0 << 0xA1 << 0xA2;
    QTest::newRow("info text: tool tip text") << Colours::InfoText << 0xF0 << 0xF1 << 0xF2;
    QTest::newRow("info background: tool tip base") << Colours::InfoBk << 0xE0 << 0xE1 << 0xE2;
    QTest::newRow("hot light: link") << Colours::HotLight << 0x0A << 0x0B << 0x0C;
    QTest::newRow("gradient active caption") << Colours::GradientActiveCaption << 0x70 << 0x71 << 0x72;
    QTest::newRow("gradient inactive caption") << Colours::GradientInactiveCaption << 0x1A << 0x1B << 0x1C;
    QTest::newRow("menu highlight") << Colours::MenuHighlight << 0x70 << 0x71 << 0x72;
    QTest::newRow("menu bar: window") << Colours::MenuBar << 0x10 << 0x11 << 0x12;
    // The top byte 0xFF marks a system colour, but index 0x19 (25) has no role, and the result
    // must be black.
    QTest::newRow("unknown index: black") << TColor(0xFF000019) << 0 << 0 << 0;
}

void TestColours::systemColourResolvesToItsPaletteColour()
{
    QFETCH(TColor, system);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    const TColor resolved = ResolveColour(system);
    QCOMPARE(ColourRed(resolved), red);
    QCOMPARE(ColourGreen(resolved), green);
    QCOMPARE(ColourBlue(resolved), blue);
    // Gets the unresolved constant, so ToQColor() has to resolve it by itself.
    QCOMPARE(ToQColor(system), QColor(red, green, blue));
}

void TestColours::plainColourPassesUnchanged_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<TColor>("resolved");
    QTest::newRow("white") << TColor(16777215) << TColor(16777215);
    QTest::newRow("lime") << TColor(65280) << TColor(65280);
    // Only 0xFF in the top byte makes a system colour. 0x01 does not, so the lower three bytes are
    // kept as a plain colour.
    QTest::newRow("top byte other than 0xFF dropped") << TColor(0x01000102) << TColor(0x000102);
}

void TestColours::plainColourPassesUnchanged()
{
    QFETCH(TColor, colour);
    QFETCH(TColor, resolved);
    // Compares the whole value, so a top byte left in place would fail.
    QCOMPARE(ResolveColour(colour), resolved);
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"

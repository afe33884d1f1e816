/*
 * Paints a three-tab strip of 400 x 50 pixels into an image and compares its pixels with positions
 * worked out by hand from the layout. Scene holds the inputs of PaintTabStrip: the look, the tabs,
 * the text widths and the selected tab. A test builds a fresh Scene, changes the fields it is
 * about, calls paint() and reads the result, either pixel by pixel or through InkBox. The
 * application palette is the one state shared between tests; initTestCase sets it before the
 * others run, because the shadow and button-face colours come from it.
 */
#include "platform/program_fonts.h"
#include "tabstrip/tab_painter.h"
#include "tests/test_helpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QtTest>

#include <algorithm>

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row.
class TestTabPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() before each test function and again before each data row.
    void init() { FailOnAnyWarning(); }
    void tabShape_data();
    void tabShape();
    void marks_data();
    void marks();
    void markIsExactlyItsStrokes_data();
    void markIsExactlyItsStrokes();
    void imageTakesThePlaceOfTheMark_data();
    void imageTakesThePlaceOfTheMark();
    void captionPlacement_data();
    void captionPlacement();
    void longCaptionIsClippedToItsTab();
    void disabledCaptionIsGreyedButNotItsMark();
    void tabColoursReplaceStripColours();
    void systemColoursResolvedBeforeLighten();
};

namespace {
// Tabs of 137, 88 and 175 on a strip of 400 x 50: L/R are 0/136, 137/224, 225/399.
const QList<int> Lefts{0, 0, 137, 225};
// Lefts and Rights are indexed by tab number, so element 0 is a filler. Rights holds the last
// column inside the tab: tab 2 starts at 137, is 88 wide and ends at 137 + 88 - 1 = 224.
const QList<int> Rights{0, 136, 224, 399};
const TColor StripGrey = RgbToColour(200, 200, 200);
const QRgb Background = qRgb(200, 200, 200);
// The body of an unselected tab is its base colour with 5 added to each channel: 200 becomes 205.
const QRgb Lightened = qRgb(205, 205, 205);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
// The three channels differ, so swapped or wrongly lightened channels show up in a comparison.
// Neither palette colour equals a grey used above, which keeps the bevel's shadow distinguishable.
const QColor PaletteFace(100, 110, 120);
const QColor PaletteShadow(128, 0, 64);
// Height of a caption's cell in rows, handed to the painter rather than measured from the font.
constexpr int TH = 16;

struct Scene
{
    // The three flags start out false; a test switches on the ones it needs by field name.
    TabStripLook look{StripGrey, Colours::Black, ProgramFont(13), false, false, false};
    // Four elements for three tabs: tabs are numbered from 1 and element 0 is not a tab. The count
    // passed on to the layout and to the painter is therefore 3.
    TabList tabs = TabList(4);
    // Given by hand, so the tab edges do not depend on the font. The texts take 141 of the 400
    // columns and 259 are left over; each tab gets 86 of them and tab 1 the odd one as well: 50 +
    // 87 = 137, 2 + 86 = 88, 89 + 86 = 175.
    std::vector<int32_t> textWidths{0, 50, 2, 89};
    int32_t selected = 1;

    Scene()
    {
        // Without captions no text can cover the pixels that the shape and mark tests look at.
        for (TQVTab &tab : tabs)
            tab.Caption.clear();
        // The layout runs once, here. A test that changes textWidths later moves the caption but
        // leaves the tab edges where they are.
        LayoutTabs(tabs, 3, 400, textWidths);
    }

    QImage paint() const
    {
        // A new QImage has undefined contents, so a pixel has a dependable value only after the
        // painter has written it.
        QImage picture(400, 50, QImage::Format_RGB32);
        PaintTabStrip(picture, look, tabs, 3, selected, textWidths, TH);
        return picture;
    }
};

// Turns the colour name in a data row into the pixel value expected there.
QRgb NamedColour(const QString &name)
{
    if (name == QLatin1String("background"))
        return Background;
    if (name == QLatin1String("lightened"))
        return Lightened;
    if (name == QLatin1String("white"))
        return White;
    if (name == QLatin1String("black"))
        return Black;
    if (name == QLatin1String("shadow"))
        return PaletteShadow.rgb();
    // QColor ignores the alpha byte, so an unknown name yields (52, 86, 120), which is none of the
    // five named colours.
    return 0x12345678;
}

// Bounding box of every pixel in area that differs from paper.
QRect InkBox(const QImage &picture, const QRect &area, QRgb paper)
{
    // Starts as a null rectangle, and uniting with a null rectangle gives the other one. An area
    // without ink therefore returns a null box, which captionPlacement checks with isNull().
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Any difference counts as ink, including the half-tones at the edges of smoothed
            // glyphs.
            if (picture.pixel(x, y) != paper)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}
}

// Runs once before the other tests. Window supplies the value that Colours::BtnFace resolves to,
// and Dark supplies the "shadow" colour of the inner bevel and inner right edge.
void TestTabPainter::initTestCase()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, PaletteFace);
    palette.setColor(QPalette::Dark, PaletteShadow);
    QApplication::setPalette(palette);
}

// Each row names one pixel by its tab, its distance dx from the tab's left or right edge, and its
// absolute row y. Tab 2 from the right with dx = -5 is column 224 - 5 = 219.
void TestTabPainter::tabShape_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("baselineToEnd");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("fromRight"); // dx counts from R instead of L
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("colour");
    // Unselected tab 2: top row m = 8, last row B = 49.
    QTest::newRow("unselected: band above keeps background") << 1 << false << 2 << false << 10 << 7 << "background";
    QTest::newRow("unselected: top edge on row 8") << 1 << false << 2 << false << 10 << 8 << "white";
    QTest::newRow("unselected: no second top line") << 1 << false << 2 << false << 10 << 9 << "lightened";
    QTest::newRow("unselected: body lightened") << 1 << false << 2 << false << 10 << 30 << "lightened";
    QTest::newRow("unselected: left edge") << 1 << false << 2 << false << 0 << 30 << "white";
    QTest::newRow("unselected: body starts at L+1") << 1 << false << 2 << false << 1 << 30 << "lightened";
    // The left corner is cut by a diagonal: (138, 9) is still strip, (139, 9) and (139, 10) are
    // white, and the body begins at (139, 11).
    QTest::newRow("unselected: rounded corner keeps background") << 1 << false << 2 << false << 1 << 9 << "background";
    QTest::newRow("unselected: corner diagonal") << 1 << false << 2 << false << 2 << 9 << "white";
    QTest::newRow("unselected: corner thickening") << 1 << false << 2 << false << 2 << 10 << "white";
    QTest::newRow("unselected: body corner") << 1 << false << 2 << false << 2 << 11 << "lightened";
    // Along row 8 the right corner goes from white at column 219 to shadow at 220 and black at
    // 221. Column 224, the tab's last, lies outside the bevel and shows the strip.
    QTest::newRow("unselected: top edge stops before the bevel") << 1 << false << 2 << true << -5 << 8 << "white";
    QTest::newRow("unselected: inner bevel") << 1 << false << 2 << true << -4 << 8 << "shadow";
    QTest::newRow("unselected: outer bevel") << 1 << false << 2 << true << -3 << 8 << "black";
    QTest::newRow("unselected: bevelled corner keeps background") << 1 << false << 2 << true << 0 << 8 << "background";
    QTest::newRow("unselected: body ends at R-2") << 1 << false << 2 << true << -2 << 30 << "lightened";
    QTest::newRow("unselected: inner right edge") << 1 << false << 2 << true << -1 << 30 << "shadow";
    QTest::newRow("unselected: right edge") << 1 << false << 2 << true << 0 << 30 << "black";
    QTest::newRow("baseline: last row") << 1 << false << 2 << false << 10 << 49 << "white";
    QTest::newRow("baseline: second last row") << 1 << false << 2 << false << 10 << 48 << "white";
    QTest::newRow("baseline: two rows only") << 1 << false << 2 << false << 10 << 47 << "lightened";
    // Column 224 is black on row 30 but white on row 49: between two tabs the baseline wins over
    // the right edge.
    QTest::newRow("baseline: covers a middle tab's right edge") << 1 << false << 2 << true << 0 << 49 << "white";
    // With BaselineToEnd off, the baseline under the last tab stops at R - 2 = 397, so the shadow
    // column 398 and the black column 399 reach the bottom row. With it on, the baseline runs
    // through to 399.
    QTest::newRow("short baseline: last tab's edge to the bottom") << 1 << false << 3 << true << 0 << 49 << "black";
    QTest::newRow("short baseline: inner edge to the bottom") << 1 << false << 3 << true << -1 << 48 << "shadow";
    QTest::newRow("short baseline: ends at R-2") << 1 << false << 3 << true << -2 << 49 << "white";
    QTest::newRow("baseline to end: covers the last tab's edge") << 1 << true << 3 << true << 0 << 49 << "white";
    // Selected tab 1: top row m = 0, no baseline.
    QTest::newRow("selected: top edge on row 0") << 1 << false << 1 << false << 10 << 0 << "white";
    QTest::newRow("selected: second top line") << 1 << false << 1 << false << 10 << 1 << "white";
    QTest::newRow("selected: second line meets the bevel") << 1 << false << 1 << true << -2 << 1 << "black";
    QTest::newRow("selected: body in the strip's colour") << 1 << false << 1 << false << 10 << 2 << "background";
    QTest::newRow("selected: no baseline") << 1 << false << 1 << false << 10 << 49 << "background";
    QTest::newRow("selected: left edge to the bottom") << 1 << false << 1 << false << 0 << 49 << "white";
    QTest::newRow("selected: right edge to the bottom") << 1 << false << 1 << true << 0 << 49 << "black";
    // Selected 0 means that no tab is selected, so tab 1 is drawn like the others: its top moves
    // from row 0 to row 8 and it gets a baseline.
    QTest::newRow("nothing selected: tab 1 lowered") << 0 << false << 1 << false << 10 << 7 << "background";
    QTest::newRow("nothing selected: tab 1 baseline") << 0 << false << 1 << false << 10 << 49 << "white";
    QTest::newRow("nothing selected: last tab short baseline") << 0 << false << 3 << true << 0 << 49 << "black";
}

void TestTabPainter::tabShape()
{
    QFETCH(int, selected);
    QFETCH(bool, baselineToEnd);
    QFETCH(int, tab);
    QFETCH(bool, fromRight);
    QFETCH(int, dx);
    QFETCH(int, y);
    QFETCH(QString, colour);
    Scene scene;
    scene.selected = selected;
    scene.look.BaselineToEnd = baselineToEnd;
    // A negative dx counts inwards from the right edge.
    const int x = (fromRight ? Rights[tab] : Lefts[tab]) + dx;
    QCOMPARE(QColor(scene.paint().pixel(x, y)), QColor(NamedColour(colour)));
}

// The mark column holds the number behind TabMark: 1 is the tick, -1 the cross, 0 no mark. The
// value 5 is none of these and must draw nothing.
void TestTabPainter::marks_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("mark");
    QTest::addColumn<bool>("showMarks");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("painted");
    // Tab 2 unselected: x = 137 + (88 - 6) div 2 = 178, y = 8 + 6 = 14.
    QTest::newRow("tick: starts on row 14") << 2 << 1 << true << QPoint(178, 14) << true;
    QTest::newRow("tick: nothing above its start") << 2 << 1 << true << QPoint(178, 13) << false;
    QTest::newRow("tick: bottom of the first stroke") << 2 << 1 << true << QPoint(180, 16) << true;
    QTest::newRow("tick: bottom of the second stroke") << 2 << 1 << true << QPoint(180, 17) << true;
    // The first stroke runs from (178, 14) down to (180, 16) and up towards (186, 10); the second
    // runs one row lower. A line leaves out its end point, so the last painted pixels are (185,
    // 11) and (185, 12).
    QTest::newRow("tick: rising arm") << 2 << 1 << true << QPoint(185, 11) << true;
    QTest::newRow("tick: first stroke leaves out its end") << 2 << 1 << true << QPoint(186, 10) << false;
    QTest::newRow("tick: second stroke leaves out its end") << 2 << 1 << true << QPoint(186, 11) << false;
    QTest::newRow("no mark for Mark 0") << 2 << 0 << true << QPoint(178, 14) << false;
    QTest::newRow("no mark for another value") << 2 << 5 << true << QPoint(178, 14) << false;
    QTest::newRow("no mark without ShowMarks") << 2 << 1 << false << QPoint(178, 14) << false;
    // Tab 1 selected: x = (137 - 6) div 2 = 65, y = 0 + 6 = 6.
    QTest::newRow("cross: falling stroke start") << 1 << -1 << true << QPoint(65, 4) << true;
    QTest::newRow("cross: falling stroke end") << 1 << -1 << true << QPoint(70, 9) << true;
    QTest::newRow("cross: thick falling stroke end") << 1 << -1 << true << QPoint(71, 9) << true;
    QTest::newRow("cross: falling stroke leaves out its end") << 1 << -1 << true << QPoint(71, 10) << false;
    QTest::newRow("cross: rising stroke start") << 1 << -1 << true << QPoint(65, 9) << true;
    QTest::newRow("cross: rising stroke leaves out its end") << 1 << -1 << true << QPoint(71, 3) << false;
    QTest::newRow("cross: thick rising stroke leaves out its end") << 1 << -1 << true << QPoint(72, 3) << false;
}

void TestTabPainter::marks()
{
    QFETCH(int, tab);
    QFETCH(int, mark);
    QFETCH(bool, showMarks);
    QFETCH(QPoint, pixel);
    QFETCH(bool, painted);
    Scene scene;
    scene.look.ShowMarks = showMarks;
    scene.tabs[std::size_t(tab)].Mark = TabMark(mark);
    // An unpainted pixel shows the tab's body, which is lightened only when the tab is not
    // selected.
    const QRgb fill = tab == scene.selected ? Background : Lightened;
    QCOMPARE(QColor(scene.paint().pixel(pixel)), QColor(painted ? Black : fill));
}

// The pictures cover the whole neighbourhood of a mark, so stray ink is caught as well as missing
// ink. The tick has 16 painted pixels, 8 for each stroke. The cross has 22: four lines of 6 pixels
// with two pixels shared.
void TestTabPainter::markIsExactlyItsStrokes_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<QStringList>("picture"); // rows y-4 to y+4, columns x-1 to x+8; # painted
    QTest::newRow("tick: two strokes, each without its end point")
        << 1 << QStringList{"..........", "........#.", ".......##.", "......##..", ".#...##...",
                            ".##.##....", "..###.....", "...#......", ".........."};
    QTest::newRow("cross: four lines, each without its end point")
        << -1 << QStringList{"..........", "..........", ".##...##..", "..##.##...", "...###....",
                             "...###....", "..##.##...", ".##...##..", ".........."};
}

void TestTabPainter::markIsExactlyItsStrokes()
{
    QFETCH(int, mark);
    QFETCH(QStringList, picture);
    Scene scene;
    scene.look.ShowMarks = true;
    scene.tabs[2].Mark = TabMark(mark);
    const QImage image = scene.paint();
    // Tab 2 unselected: x = 137 + (88 - 6) div 2 = 178, y = 8 + 6 = 14.
    QStringList drawn;
    for (int dy = -4; dy <= 4; ++dy) {
        QString row;
        // A pixel that is neither text colour nor tab body becomes '?', which occurs in neither
        // expected picture, so a smoothed line fails the test.
        for (int dx = -1; dx <= 8; ++dx)
            row += image.pixel(178 + dx, 14 + dy) == Black    ? u'#'
                : image.pixel(178 + dx, 14 + dy) == Lightened ? u'.'
                                                              : u'?';
        drawn << row;
    }
    QCOMPARE(drawn, picture);
}

// Both rows expect the same 10 x 6 box in the strip, whatever the number of pixels stored in the
// image.
void TestTabPainter::imageTakesThePlaceOfTheMark_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("picture for a plain screen") << 1;
    QTest::newRow("picture for a dense screen, centred by its logical size") << 2;
}

void TestTabPainter::imageTakesThePlaceOfTheMark()
{
    QFETCH(int, ratio);
    QImage image(QSize(10, 6) * ratio, QImage::Format_RGB32);
    // At ratio 2 the image holds 20 x 12 pixels but counts as 10 x 6. Centring by the stored size
    // would put it too far to the left.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    Scene scene;
    scene.look.ShowMarks = true;
    // The mark is set together with the image to show that the image wins. A tick would also paint
    // (184, 12), which lifts the top of the box from row 13 to row 12.
    scene.tabs[2].Mark = TabMark::Tick;
    scene.tabs[2].Image = &image;
    scene.tabs[2].Caption = QStringLiteral("H");
    const QImage picture = scene.paint();

    // x = 137 + (88 - 10) div 2, y = 8 + 2 + (50 - 8 - 16 - 20) div 2.
    QCOMPARE(InkBox(picture, QRect(143, 12, 76, 15), Lightened), QRect(176, 13, 10, 6));
    QCOMPARE(QColor(picture.pixel(176, 13)), QColor(Qt::magenta));
    // The caption sits 16 rows below the picture's top: cell top 29, baseline 29 + 13.
    QCOMPARE(InkBox(picture, QRect(139, 29, 84, TH), Lightened).bottom(), 29 + 12);
}

// The expected tops fit a 16-row cell centred between the tab's top row and the bottom of the
// strip: (50 - 16) div 2 = 17 when selected, 8 + (50 - 8 - 16) div 2 = 21 when not. ShowMarks
// moves either one down by 3.
void TestTabPainter::captionPlacement_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("showMarks");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    // Tab 1: width 137, text 50: dx = (137 - 50 - 1) div 2 - 1 = 42.
    QTest::newRow("unselected below the mark row") << 2 << 1 << true << 24 << 42;
    QTest::newRow("selected below the mark row") << 1 << 1 << true << 20 << 42;
    QTest::newRow("unselected without marks") << 2 << 1 << false << 21 << 42;
    QTest::newRow("selected without marks") << 1 << 1 << false << 17 << 42;
    // Tab 3: width 175, text 89: dx = 85 div 2 - 1 = 41.
    QTest::newRow("unselected wide tab") << 1 << 3 << true << 24 << 225 + 41;
}

// The caption's cell top-left is (L + dx, T): an H's stem starts at its left bearing
// and it stands on the baseline 13 rows below the cell top.
void TestTabPainter::captionPlacement()
{
    QFETCH(int, selected);
    QFETCH(int, tab);
    QFETCH(bool, showMarks);
    QFETCH(int, top);
    QFETCH(int, left);
    Scene scene;
    scene.selected = selected;
    scene.look.ShowMarks = showMarks;
    // The text width stays at the value in Scene although the caption is a single H, so the
    // expected left edge follows from the given width and not from the glyph.
    scene.tabs[std::size_t(tab)].Caption = QStringLiteral("H");
    const QRgb fill = tab == selected ? Background : Lightened;
    // Covers columns L + 2 to R - 2, which leaves out the tab's edges; they would otherwise count
    // as ink. For tab 1 that is 2 to 134.
    const QRect cell(Lefts[tab] + 2, top, Rights[tab] - Lefts[tab] - 3, TH);

    const QImage picture = scene.paint();
    const QRect box = InkBox(picture, cell, fill);
    QCOMPARE(box.left(), left + QFontMetrics(scene.look.Font).leftBearing(QLatin1Char('H')));
    QCOMPARE(box.bottom(), top + 12);
    // Looks for stray ink from the row below the cell down to row 47. Rows 48 and 49 are left out
    // because an unselected tab has its baseline there.
    QVERIFY(InkBox(picture, QRect(cell.left(), cell.bottom() + 1, cell.width(), 47 - cell.bottom()), fill).isNull());
}

// By the formula used for captionPlacement, dx = (88 - 300 - 1) div 2 - 1 = -107, so the text
// would begin at column 30, well inside tab 1. The columns on both sides of the clip must keep
// their edge and body colours.
void TestTabPainter::longCaptionIsClippedToItsTab()
{
    Scene scene;
    scene.selected = 1;
    scene.tabs[2].Caption = QStringLiteral("HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH");
    scene.textWidths[2] = 300; // starts far left of the tab
    const QImage picture = scene.paint();
    const int T = 21; // unselected, no marks
    // Without this the column checks would also pass if no text were drawn. One inked pixel in the
    // first or last clipped column, 139 or 222, is enough.
    bool inkInside = false;
    for (int y = T; y < T + TH; ++y) {
        QCOMPARE(QColor(picture.pixel(135, y)), PaletteShadow); // tab 1's inner right edge
        QCOMPARE(QColor(picture.pixel(136, y)), QColor(Black)); // tab 1's right edge
        QCOMPARE(QColor(picture.pixel(137, y)), QColor(White)); // tab 2's left edge
        QCOMPARE(QColor(picture.pixel(138, y)), QColor(Lightened)); // clip starts at L + 2
        QCOMPARE(QColor(picture.pixel(223, y)), PaletteShadow); // clip ends before R - 1
        inkInside = inkInside || picture.pixel(139, y) != Lightened || picture.pixel(222, y) != Lightened;
    }
    QVERIFY(inkInside);
}

void TestTabPainter::disabledCaptionIsGreyedButNotItsMark()
{
    Scene scene;
    scene.look.ShowMarks = true;
    scene.tabs[2].Caption = QStringLiteral("HHH");
    scene.tabs[2].Enabled = false;
    scene.tabs[2].Mark = TabMark::Cross;
    const QImage picture = scene.paint();

    // Smoothed glyph edges are lighter than the stems, so the minimum finds the full text colour.
    // The scan starts at row 24, below the cross on rows 12 to 17, whose black would otherwise be
    // the darkest value.
    int darkest = 255;
    for (int y = 24; y < 24 + TH; ++y) {
        for (int x = 139; x < 223; ++x)
            darkest = std::min(darkest, qRed(picture.pixel(x, y)));
    }
    QCOMPARE(darkest, 123); // 0.6 x 205 + 0.4 x 0
    QCOMPARE(QColor(picture.pixel(178, 12)), QColor(Black)); // the cross keeps the full text colour
}

// The selected tab shows its own colour unchanged, while tab 2 gets 5 added to each channel: (10,
// 100, 200) becomes (15, 105, 205). The tick follows the tab's FontColour.
void TestTabPainter::tabColoursReplaceStripColours()
{
    Scene scene;
    scene.look.UseTabColours = true;
    scene.look.ShowMarks = true;
    scene.tabs[1].Colour = RgbToColour(50, 60, 70);
    scene.tabs[2].Colour = RgbToColour(10, 100, 200);
    scene.tabs[2].FontColour = Colours::Red;
    scene.tabs[2].Mark = TabMark::Tick;
    const QImage picture = scene.paint();

    QCOMPARE(QColor(picture.pixel(10, 30)), QColor(50, 60, 70));
    QCOMPARE(QColor(picture.pixel(147, 30)), QColor(15, 105, 205));
    QCOMPARE(QColor(picture.pixel(178, 14)), QColor(Qt::red));
    QCOMPARE(QColor(picture.pixel(147, 7)), QColor(Background)); // the strip itself keeps its colour
}

// BtnFace has to become the palette's (100, 110, 120) first; only then does adding 5 to each
// channel give (105, 115, 125) for the unselected tab. The band above it and the selected tab show
// the face colour as it is.
void TestTabPainter::systemColoursResolvedBeforeLighten()
{
    Scene scene;
    scene.look.Colour = Colours::BtnFace;
    const QImage picture = scene.paint();
    QCOMPARE(QColor(picture.pixel(147, 7)), PaletteFace);
    QCOMPARE(QColor(picture.pixel(147, 30)), QColor(105, 115, 125));
    QCOMPARE(QColor(picture.pixel(10, 30)), PaletteFace);
}

// QTEST_MAIN creates the QApplication that the palette and font calls need. Since the Q_OBJECT
// class lives in a .cpp, the generated .moc has to be included after it.
QTEST_MAIN(TestTabPainter)
#include "tst_tab_painter.moc"

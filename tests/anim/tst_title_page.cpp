#include "anim/title_blend.h"
#include "anim/title_lines.h"
#include "anim/title_page.h"
#include "content/credit_text.h"
#include "platform/program_fonts.h"
#include "tests/pixel_doubling.h"
#include "tests/test_helpers.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Width = 770;
constexpr int Height = 580;
const QSize Sky(Width, Height);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Cyan = qRgb(0, 255, 255);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Credit = qRgb(4, 4, 4);

// Rows that the title lines may ink: from line 1's top to below line 12's descenders.
constexpr int TitleTop = 90;
constexpr int TitleBottom = 418 + 19 + 6;

// A full list of stars that never move, never leave and stay black, parked in the
// bottom-left corner, so that a test sees only the stars it places itself.
StarVector ParkedStars()
{
    StarVector stars(StarCount + 1);
    for (int i = 1; i <= StarCount; ++i) {
        Star &s = stars[i];
        s.X = 0;
        s.Speed = 0;
        s.Brightness = 0;
        s.FromLeft = true;
        s.Y = Height - 1;
    }
    return stars;
}

// A bright star whose next move brings it to px.
Star BrightStar(bool fromLeft, int px, int y, long double speed)
{
    Star s;
    s.FromLeft = fromLeft;
    s.Speed = speed;
    s.X = (px + 0.5L) / (1 + speed / 2000);
    s.Y = y;
    s.Brightness = 1;
    return s;
}

QImage Frame(StarVector &stars, QSize size = Sky, qreal ratio = 1)
{
    TitlePage page;
    QRandomGenerator random(5);
    QImage frame;
    if (!page.DrawTitlePage(frame, size, stars, random, ratio))
        qFatal("frame not drawn");
    return frame;
}

bool IsInk(QRgb c)
{
    return c != Black;
}

// Ink columns and rows of a region; an empty rectangle when it holds no ink.
QRect InkBounds(const QImage &image, const QRect &region)
{
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (IsInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int MaxChannel(QRgb c)
{
    return std::max({qRed(c), qGreen(c), qBlue(c)});
}

// A star as the canvas draws it on the black sky: the line (column, top)-(column, bottom)
// with the star's round-capped pen; widths 0 and 1 cover one pixel per row.
QImage ReferenceStroke(QRgb colour, int penWidth, int column, int top, int bottom)
{
    QImage expected(Sky, QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    if (penWidth <= 1) {
        painter.fillRect(column, top, 1, bottom - top, QColor(colour));
    } else {
        painter.setPen(QPen(QColor(colour), penWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(column, top, column, bottom);
    }
    painter.end();
    return expected;
}

}

class TestTitlePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pointsToPixels_data();
    void pointsToPixels();
    void titleLayout();
    void firstTickPopulatesTheSky();
    void exampleStar_data();
    void exampleStar();
    void wideDotIsThePensDot_data();
    void wideDotIsThePensDot();
    void streakCoversTheFullHeight_data();
    void streakCoversTheFullHeight();
    void shortSkyShowsOnlyTheCreditText_data();
    void shortSkyShowsOnlyTheCreditText();
    void emptySizeChangesNothing_data();
    void emptySizeChangesNothing();
    void creditTextSitsTopLeftBarelyVisible();
    void titleLinesLieOverTheStars();
    void starsBeneathTheTitleLinesBlendAsQPainterBlends();
    void titleOverStarIsQPainterBlend();
    void titleLinesSitInTheirCells();
    void denseFrameIsDrawnAtItsOwnPixels();
    void ratioChangeAloneRedrawsTheWholeFrame_data();
    void ratioChangeAloneRedrawsTheWholeFrame();
};

void TestTitlePage::initTestCase()
{
    LoadProgramFonts();
}

void TestTitlePage::init()
{
    FailOnAnyWarning();
}

void TestTitlePage::pointsToPixels_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8 pt") << 8 << 11;
    QTest::newRow("10 pt") << 10 << 13;
    QTest::newRow("14 pt rounds 18.67 up") << 14 << 19;
    QTest::newRow("16 pt rounds 21.33 down") << 16 << 21;
    QTest::newRow("24 pt") << 24 << 32;
    QTest::newRow("28 pt") << 28 << 37;
    QTest::newRow("negative sizes round away from zero") << -14 << -19;
}

void TestTitlePage::pointsToPixels()
{
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(PointsToPixels(points), pixels);
}

void TestTitlePage::titleLayout()
{
    const int ys[] = {90, 127, 164, 201, 233, 265, 297, 329, 361, 380, 399, 418};
    const int sizes[] = {37, 37, 37, 32, 32, 32, 32, 32, 19, 19, 19, 19};
    const char16_t *texts[] = {u"Dein Gruselomat für die",
                               u"nächsten Wochen.",
                               u"",
                               u"Alles stimmt! Garantiert!",
                               u"Die Stärne lügen nicht!",
                               u"",
                               u"",
                               u""};

    const std::vector<TitleLine> lines = LayOutTitleLines(Width);
    QCOMPARE(int(lines.size()), 13);
    int shared = 0;
    for (int k = 1; k <= 12; ++k) {
        const TitleLine &line = lines[k];
        QCOMPARE(line.Y, ys[k - 1]);
        QCOMPARE(line.PixelSize, sizes[k - 1]);
        if (k <= 8)
            QCOMPARE(line.Text, QString::fromUtf16(texts[k - 1]));
        else
            QVERIFY(!line.Text.isEmpty());
        const int advance = QFontMetrics(ProgramFont(line.PixelSize, true)).horizontalAdvance(line.Text);
        if (k <= 9)
            QCOMPARE(line.X, (Width - advance) / 2);
        if (k == 9)
            shared = line.X;
        if (k >= 9)
            QCOMPARE(line.X, shared);
    }
}

void TestTitlePage::firstTickPopulatesTheSky()
{
    StarVector stars;
    const QImage frame = Frame(stars);
    QCOMPARE(frame.size(), Sky);
    QCOMPARE(int(stars.size()), StarCount + 1);
    // The first population is bright at once: stars show outside the texts.
    int starPixels = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const QRgb c = frame.pixel(x, y);
            starPixels += (qRed(c) == 0 && qGreen(c) > 100) || (qBlue(c) == 0 && qRed(c) > 100);
        }
    QVERIFY2(starPixels > 250, qPrintable(QString::number(starPixels)));
}

void TestTitlePage::exampleStar_data()
{
    QTest::addColumn<bool>("fromLeft");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("column");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("from the left: cyan at px") << true << 50 << 100 << Cyan;
    QTest::newRow("from the right: yellow at W - 1 - px") << false << 50 << 669 << Yellow;
    // Only a negative row makes a streak: row 0 is a dot like any other.
    QTest::newRow("top row: a dot, no streak") << true << 0 << 100 << Cyan;
    QTest::newRow("bottom row: a dot") << false << Height - 1 << 669 << Yellow;
}

void TestTitlePage::exampleStar()
{
    QFETCH(bool, fromLeft);
    QFETCH(int, y);
    QFETCH(int, column);
    QFETCH(QRgb, colour);

    StarVector stars = ParkedStars();
    stars[1] = BrightStar(fromLeft, 100, y, 5.5L);
    const QImage frame = Frame(stars);

    QCOMPARE(frame.pixel(column, y), colour);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if ((dx != 0 || dy != 0) && frame.valid(column + dx, y + dy))
                QCOMPARE(frame.pixel(column + dx, y + dy), Black);
}

void TestTitlePage::wideDotIsThePensDot_data()
{
    QTest::addColumn<bool>("fromLeft");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("penWidth");

    // Speed 10: pen width trunc(px / 385 x 10/11 x 3).
    QTest::newRow("width 1 is one pixel") << true << 200 << 200 << 1;
    QTest::newRow("width 2") << true << 380 << 380 << 2;
    QTest::newRow("width 3") << false << 500 << 269 << 3;
    QTest::newRow("width 4") << true << 700 << 700 << 4;
    QTest::newRow("width 5") << true << 760 << 760 << 5;
    QTest::newRow("width 5 cut by the left edge") << false << 768 << 1 << 5;
}

void TestTitlePage::wideDotIsThePensDot()
{
    QFETCH(bool, fromLeft);
    QFETCH(int, px);
    QFETCH(int, column);
    QFETCH(int, penWidth);

    constexpr int y = 500;
    constexpr long double speed = 10;
    Star probe = BrightStar(fromLeft, px, y, speed);
    QCOMPARE(AdvanceStar(probe, Width, Height).PenWidth, penWidth);
    StarVector stars = ParkedStars();
    stars[1] = BrightStar(fromLeft, px, y, speed);
    const QImage frame = Frame(stars);

    const QRgb colour = fromLeft ? Cyan : Yellow;
    const QImage expected = ReferenceStroke(colour, penWidth, column, y, y + 1);
    const QRect around(column - 10, y - 10, 21, 21);
    QCOMPARE(frame.copy(around), expected.copy(around));
    QCOMPARE(frame.pixel(column, y), colour);
}

void TestTitlePage::streakCoversTheFullHeight_data()
{
    QTest::addColumn<bool>("fromLeft");
    QTest::addColumn<int>("px");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRgb>("colour");

    // Left and right of every text line, so the whole column shows.
    QTest::newRow("thin cyan streak") << true << 20 << 1.0 << 20 << 1 << Cyan;
    QTest::newRow("thin yellow streak") << false << 20 << 1.0 << 749 << 1 << Yellow;
    // trunc(700 / 385 x 10/11 x 3) = 4
    QTest::newRow("wide cyan streak near the far side") << true << 700 << 10.0 << 700 << 4 << Cyan;
}

void TestTitlePage::streakCoversTheFullHeight()
{
    QFETCH(bool, fromLeft);
    QFETCH(int, px);
    QFETCH(double, speed);
    QFETCH(int, column);
    QFETCH(int, penWidth);
    QFETCH(QRgb, colour);

    StarVector stars = ParkedStars();
    stars[1] = BrightStar(fromLeft, px, -1, speed);
    const QImage frame = Frame(stars);

    const QImage expected = ReferenceStroke(colour, penWidth, column, 0, Height);
    // Below the credit text nothing else lies near these columns.
    const QRect strip(column - 10, 40, 21, Height - 40);
    QCOMPARE(frame.copy(strip), expected.copy(strip));
    for (int y = 0; y < Height; ++y) {
        int covered = 0;
        for (int x = column - 10; x <= column + 10; ++x)
            covered += frame.pixel(x, y) == colour;
        QCOMPARE(covered, penWidth);
    }
}

void TestTitlePage::shortSkyShowsOnlyTheCreditText_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("drawsStars");
    QTest::newRow("20 rows: credit text only") << 20 << false;
    QTest::newRow("one row: credit text only") << 1 << false;
    QTest::newRow("21 rows: stars") << 21 << true;
}

void TestTitlePage::shortSkyShowsOnlyTheCreditText()
{
    QFETCH(int, height);
    QFETCH(bool, drawsStars);

    StarVector stars = ParkedStars();
    for (Star &s : stars)
        s.Y = 0;
    stars[1] = BrightStar(true, 600, 0, 5);
    const long double x = stars[1].X;
    const QImage frame = Frame(stars, QSize(Width, height));

    QCOMPARE(int(stars.size()), StarCount + 1);
    const auto moved = std::find_if(stars.begin() + 1, stars.end(), [](const Star &s) { return s.Brightness == 1; });
    QVERIFY(moved != stars.end());
    QCOMPARE(moved->X != x, drawsStars);
    QCOMPARE(frame.pixel(600, 0) == Cyan, drawsStars);
    if (!drawsStars) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < Width; ++x)
                QVERIFY(MaxChannel(frame.pixel(x, y)) <= 4);
    }

    // Even when nothing is drawn, the first tick still fills the list.
    StarVector fresh;
    Frame(fresh, QSize(Width, height));
    QCOMPARE(int(fresh.size()), StarCount + 1);
}

void TestTitlePage::emptySizeChangesNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("no width") << QSize(0, Height);
    QTest::newRow("no height") << QSize(Width, 0);
    QTest::newRow("nothing") << QSize(0, 0);
    QTest::newRow("negative width") << QSize(-1, Height);
}

void TestTitlePage::emptySizeChangesNothing()
{
    QFETCH(QSize, size);

    QImage frame(Sky, QImage::Format_RGB32);
    frame.fill(Qt::red);
    const QImage before = frame.copy();
    StarVector stars = ParkedStars();
    stars[1] = BrightStar(true, 100, 50, 5.5L);
    stars[2].Gone = true;
    const StarVector starsBefore = stars;
    StarVector none;

    TitlePage page;
    QRandomGenerator random(5);
    QVERIFY(!page.DrawTitlePage(frame, size, stars, random));
    QVERIFY(!page.DrawTitlePage(frame, size, none, random));

    QCOMPARE(frame, before);
    QVERIFY(none.empty());
    QCOMPARE(stars.size(), starsBefore.size());
    for (std::size_t i = 0; i < stars.size(); ++i) {
        QCOMPARE(stars[i].X, starsBefore[i].X);
        QCOMPARE(stars[i].Brightness, starsBefore[i].Brightness);
        QCOMPARE(stars[i].Gone, starsBefore[i].Gone);
    }
}

void TestTitlePage::creditTextSitsTopLeftBarelyVisible()
{
    StarVector stars = ParkedStars();
    const QImage frame = Frame(stars);

    const QRect corner(0, 0, Width, TitleTop);
    const QRect ink = InkBounds(frame, corner);
    QVERIFY(!ink.isEmpty());
    int full = 0;
    for (int y = 0; y < TitleTop; ++y)
        for (int x = 0; x < Width; ++x) {
            const QRgb c = frame.pixel(x, y);
            QVERIFY(MaxChannel(c) <= 4);
            QCOMPARE(qRed(c), qGreen(c));
            QCOMPARE(qGreen(c), qBlue(c));
            full += c == Credit;
        }
    QVERIFY(full > 50);
    // Cell top-left at (10, 10); the first glyph's side bearing is a pixel or two.
    QVERIFY2(ink.left() >= 10 && ink.left() <= 13, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.top() >= 10 && ink.top() <= 20, qPrintable(QString::number(ink.top())));
    QVERIFY(ink.bottom() < 10 + 21 + 6);
    const int advance = QFontMetrics(ProgramFont(21)).horizontalAdvance(BuildCreditText());
    QVERIFY(std::abs(ink.right() - (10 + advance)) <= 3);
}

void TestTitlePage::titleLinesLieOverTheStars()
{
    // One sky crossed by a bright streak in every second column under the title, one empty.
    StarVector streaks = ParkedStars();
    for (int i = 1; i <= StarCount; ++i)
        streaks[i] = BrightStar(true, 100 + 2 * i, -1, 0);
    StarVector parked = ParkedStars();
    const QImage crossed = Frame(streaks);
    const QImage plain = Frame(parked);

    int white = 0;
    int cyan = 0;
    for (int y = TitleTop; y <= TitleBottom; ++y)
        for (int x = 0; x < Width; ++x) {
            const QRgb a = crossed.pixel(x, y);
            const QRgb b = plain.pixel(x, y);
            QCOMPARE(a == White, b == White);
            white += b == White;
            cyan += a == Cyan;
        }
    QVERIFY2(white > 2000, qPrintable(QString::number(white)));
    QVERIFY2(cyan > 20000, qPrintable(QString::number(cyan)));
}

void TestTitlePage::starsBeneathTheTitleLinesBlendAsQPainterBlends()
{
    StarVector streaks = ParkedStars();
    for (int i = 1; i <= StarCount; ++i)
        streaks[i] = BrightStar(i % 2 == 0, 100 + 2 * i, -1, 0);
    const QImage crossed = Frame(streaks);

    // The same sky painted plainly: the streaks' columns, and the title lines drawn on a
    // layer of their own and blended over them by QPainter.
    QImage expected(crossed.size(), QImage::Format_RGB32);
    expected.fill(Black);
    const int bottom = crossed.height() - 1;
    int streakColumns = 0;
    for (int x = 0; x < crossed.width(); ++x) {
        const QRgb star = crossed.pixel(x, bottom);
        if (star != Cyan && star != Yellow)
            continue;
        ++streakColumns;
        for (int y = 0; y < expected.height(); ++y)
            expected.setPixel(x, y, star);
    }
    QVERIFY(streakColumns >= 200);
    QImage lines(crossed.size(), QImage::Format_ARGB32_Premultiplied);
    lines.fill(Qt::transparent);
    QPainter painter(&lines);
    DrawTitleLines(painter, Width);
    painter.end();
    painter.begin(&expected);
    painter.drawImage(0, 0, lines);
    painter.end();

    const QRect title(0, TitleTop, Width, TitleBottom - TitleTop + 1);
    QCOMPARE(crossed.copy(title), expected.copy(title));
}

// Every channel value of a star under title ink of every alpha, as QPainter blends them:
// the red and green channels each meet every pair.
void TestTitlePage::titleOverStarIsQPainterBlend()
{
    QImage stars(256, 256, QImage::Format_RGB32);
    QImage title(256, 256, QImage::Format_ARGB32_Premultiplied);
    for (int channel = 0; channel < 256; ++channel) {
        for (int alpha = 0; alpha < 256; ++alpha) {
            stars.setPixel(alpha, channel, qRgb(channel, 255 - channel, channel / 3));
            title.setPixel(alpha, channel, qRgba(alpha, alpha / 2, alpha / 5, alpha));
        }
    }
    QImage blended = stars;
    QPainter painter(&blended);
    painter.drawImage(0, 0, title);
    painter.end();

    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (TitleOverStar(title.pixel(x, y), stars.pixel(x, y)) != blended.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("channel %1, alpha %2: %3 instead of %4")
                                     .arg(y)
                                     .arg(x)
                                     .arg(TitleOverStar(title.pixel(x, y), stars.pixel(x, y)), 8, 16)
                                     .arg(blended.pixel(x, y), 8, 16)));
}

void TestTitlePage::titleLinesSitInTheirCells()
{
    StarVector stars = ParkedStars();
    const QImage frame = Frame(stars);
    const std::vector<TitleLine> lines = LayOutTitleLines(Width);

    // Nothing above line 1's cell, nothing below line 12's descenders.
    QVERIFY(InkBounds(frame, QRect(0, 40, Width, TitleTop - 40)).isEmpty());
    QVERIFY(InkBounds(frame, QRect(0, TitleBottom + 1, Width, Height - TitleBottom - 1)).isEmpty());

    // Line 1 has no descender: it rests on the baseline, usWinAscent (2049/2048 em) below
    // the cell's top, as the text cell is placed on Windows.
    const QRect first = InkBounds(frame, QRect(0, 90, Width, 37));
    QVERIFY(first.top() > 90);
    QCOMPARE(first.bottom() + 1, 90 + int(std::lround(37 * 2049.0 / 2048)));

    // Lines 1-8 centred; lines 9-12 start with line 9, in rows below accents and above
    // descenders of the neighbours.
    for (int k : {1, 2, 4, 5, 9, 10, 11, 12}) {
        const TitleLine &line = lines[k];
        const QRect ink = InkBounds(frame, QRect(0, line.Y + line.PixelSize / 3, Width, line.PixelSize * 2 / 3));
        QVERIFY2(!ink.isEmpty(), qPrintable(line.Text));
        if (k <= 8)
            QVERIFY2(std::abs(ink.center().x() - Width / 2) <= 3, qPrintable(line.Text));
        else
            QVERIFY2(std::abs(ink.left() - lines[9].X) <= 3, qPrintable(line.Text));
    }
    // Line 11 is shorter than line 9: centred, it would start far to the right.
    const QFontMetrics small(ProgramFont(19, true));
    QVERIFY(small.horizontalAdvance(lines[9].Text) - small.horizontalAdvance(lines[11].Text) > 40);
}

void TestTitlePage::denseFrameIsDrawnAtItsOwnPixels()
{
    StarVector stars = ParkedStars();
    stars[1] = BrightStar(true, 100, 50, 5.5L);
    StarVector plainStars = stars;
    const QImage dense = Frame(stars, Sky, 2);
    const QImage plain = Frame(plainStars);
    QCOMPARE(dense.size(), QSize(2 * Width, 2 * Height));
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    QCOMPARE(dense.deviceIndependentSize().toSize(), Sky);

    // The star's one logical pixel at 100, 50 covers four device pixels, and no more.
    for (int y = 98; y <= 103; ++y)
        for (int x = 198; x <= 203; ++x)
            QCOMPARE(dense.pixel(x, y), (x == 200 || x == 201) && (y == 100 || y == 101) ? Cyan : Black);

    // The title lines lie where they lie at ratio 1, drawn at the device pixels: where the
    // plain frame has an edge, the dense one is rarely one colour over the 2 x 2 block.
    const QRect plainInk = InkBounds(plain, QRect(0, TitleTop, Width, TitleBottom - TitleTop + 1));
    const QRect denseInk = InkBounds(dense, QRect(0, 2 * TitleTop, 2 * Width, 2 * (TitleBottom - TitleTop + 1)));
    QVERIFY(std::abs(denseInk.left() - 2 * plainInk.left()) <= 2);
    QVERIFY(std::abs(denseInk.right() - 2 * plainInk.right() - 1) <= 2);
    QVERIFY(std::abs(denseInk.top() - 2 * plainInk.top()) <= 2);
    QVERIFY(std::abs(denseInk.bottom() - 2 * plainInk.bottom() - 1) <= 2);
    const EdgeBlocks blocks = CompareEdgeBlocks(plain, dense, QRect(0, TitleTop, Width, TitleBottom - TitleTop + 1));
    qInfo("title lines: %d of %d edge blocks uniform", blocks.uniform, blocks.edges);
    QVERIFY(blocks.edges > 2000);
    // Doubled text would make every block one colour. Hinting snaps stems to whole device
    // pixels at either density, so a good part of the blocks beside stems stay one colour.
    QVERIFY2(blocks.share() <= 0.4, qPrintable(QString::number(blocks.share())));
}

void TestTitlePage::ratioChangeAloneRedrawsTheWholeFrame_data()
{
    QTest::addColumn<qreal>("before");
    QTest::addColumn<qreal>("after");
    QTest::addColumn<QSize>("deviceSize");
    QTest::newRow("moved to a 2x screen") << 1.0 << 2.0 << QSize(1540, 1160);
    QTest::newRow("moved back to a 1x screen") << 2.0 << 1.0 << QSize(770, 580);
    QTest::newRow("moved to a 1.5x screen") << 1.0 << 1.5 << QSize(1155, 870);
}

// The window moves to a screen of another density: the size stays, only the ratio changes.
// The next frame is the one a page that never saw the old ratio draws.
void TestTitlePage::ratioChangeAloneRedrawsTheWholeFrame()
{
    QFETCH(qreal, before);
    QFETCH(qreal, after);
    QFETCH(QSize, deviceSize);
    StarVector stars = ParkedStars();
    stars[1] = BrightStar(true, 100, 50, 5.5L);
    stars[2] = BrightStar(false, 300, -1, 3.0L);
    TitlePage page;
    QRandomGenerator random(5);
    QImage frame;
    QVERIFY(page.DrawTitlePage(frame, Sky, stars, random, before));
    StarVector freshStars = stars;
    QRandomGenerator freshRandom = random;

    QVERIFY(page.DrawTitlePage(frame, Sky, stars, random, after));
    TitlePage fresh;
    QImage expected;
    QVERIFY(fresh.DrawTitlePage(expected, Sky, freshStars, freshRandom, after));
    QCOMPARE(frame.size(), deviceSize);
    QCOMPARE(frame.devicePixelRatio(), after);
    QCOMPARE(expected.size(), deviceSize);
    QVERIFY(frame == expected);
}

QTEST_MAIN(TestTitlePage)
#include "tst_title_page.moc"

/*
 * Reads the program's pictures back and checks their size, transparency, drawing and density.
 * Small pixel helpers do the measuring, and the tests compare what they return with the shape a
 * picture must have. Some tests open the resource files directly by file name; others ask
 * ProgramPicture for the version that suits a screen ratio, by name without extension. A replaced
 * picture passes only if it keeps these properties, not if it matches pixel by pixel.
 */
#include "assets/program_pictures.h"
#include "tests/pixel_doubling.h"
#include "tests/test_helpers.h"

#include <QImage>
#include <QSet>
#include <QtTest>

// The pictures are compiled into the widget library; these checks read them back
// through the resource system, as the window does.
class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadsWithExactSize_data();
    void loadsWithExactSize();
    void glyphIsBlackArrowOnTransparent_data();
    void glyphIsBlackArrowOnTransparent();
    void consoleArrowIsBlackWithWhiteRim();
    void categoryPictureIsOpaqueAndDrawn_data();
    void categoryPictureIsOpaqueAndDrawn();
    void pictureForTheScreensRatio_data();
    void pictureForTheScreensRatio();
    void densePictureIsNotPixelDoubled_data();
    void densePictureIsNotPixelDoubled();
};

namespace {

// Logical sizes: the plain pictures have exactly these pixels, the dense ones twice as many each
// way.
const QSize CategorySize(250, 70);
const QSize GlyphSize(35, 17);
const QSize ConsoleArrowSize(79, 50);

// Widest title label of the results page; the picture must still show something right of it.
constexpr int TitleLabelCover = 130;

QImage Load(const QString &name)
{
    // One fixed format lets the helpers read alpha and colour alike however the file stores its
    // pixels. A picture that cannot be read stays null through the conversion, which is why the
    // callers check isNull first.
    return QImage(QStringLiteral(":/assets/") + name).convertToFormat(QImage::Format_ARGB32);
}

bool IsTransparent(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

bool IsOpaque(QRgb rgb, QRgb colour)
{
    // The mask leaves out the alpha of the wanted colour; the pixel itself must be fully opaque,
    // so a half-transparent black edge is not black here.
    return qAlpha(rgb) == 255 && (rgb & RGB_MASK) == (colour & RGB_MASK);
}

bool CornersAreTransparent(const QImage &image)
{
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    return IsTransparent(image, 0, 0) && IsTransparent(image, r, 0) && IsTransparent(image, 0, b)
        && IsTransparent(image, r, b);
}

int VisibleInColumn(const QImage &image, int x)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += qAlpha(image.pixel(x, y)) > 127;
    return count;
}

int VisibleInRow(const QImage &image, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += qAlpha(image.pixel(x, y)) > 127;
    return count;
}

// Both row limits are included, and a single matching pixel is enough.
bool RowsHold(const QImage &image, int fromRow, int toRow, QRgb colour)
{
    for (int y = fromRow; y <= toRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsOpaque(image.pixel(x, y), colour))
                return true;
    return false;
}

// No real pixel has negative coordinates, so this value can stand for "none found". Returning a
// point lets a failed comparison print where the picture is translucent.
const QPoint NoPixel(-1, -1);

QPoint FirstTranslucent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return QPoint(x, y);
    return NoPixel;
}

int DistinctColours(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    // QRect::bottom() and right() are the last row and column inside the area, hence <= and not <.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

void TestAssets::init()
{
    FailOnAnyWarning();
}

void TestAssets::loadsWithExactSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const char *name : {"ImGesundheit", "ImGeld", "ImBeruf", "ImLiebe", "ImFick", "ImMinuten"})
        QTest::newRow(name) << QString::fromLatin1(name) + QStringLiteral(".png") << CategorySize;
    for (const char *name : {"BuMinusL", "BuMinusR", "BuPlusL", "BuPlusR"})
        QTest::newRow(name) << QString::fromLatin1(name) + QStringLiteral(".png") << GlyphSize;
    QTest::newRow("ImDosPfeil") << QStringLiteral("ImDosPfeil.png") << ConsoleArrowSize;
}

void TestAssets::loadsWithExactSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // Opened without Load, so the size is that of the stored file itself.
    const QImage image(QStringLiteral(":/assets/") + name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
}

void TestAssets::glyphIsBlackArrowOnTransparent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pointsRight");
    QTest::newRow("BuMinusL points left") << QStringLiteral("BuMinusL.png") << false;
    QTest::newRow("BuMinusR points left") << QStringLiteral("BuMinusR.png") << false;
    QTest::newRow("BuPlusL points right") << QStringLiteral("BuPlusL.png") << true;
    QTest::newRow("BuPlusR points right") << QStringLiteral("BuPlusR.png") << true;
}

void TestAssets::glyphIsBlackArrowOnTransparent()
{
    QFETCH(QString, name);
    QFETCH(bool, pointsRight);
    const QImage image = Load(name);
    QVERIFY(!image.isNull());
    QVERIFY(CornersAreTransparent(image));
    // For a 35 x 17 glyph this is pixel 17, 8, which must lie on the arrow's body.
    const QPoint middle(image.width() / 2, image.height() / 2);
    QVERIFY(IsOpaque(image.pixel(middle), qRgb(0, 0, 0)));
    // The head is the tall end of the arrow, so it tells the direction.
    const int leftThird = VisibleInColumn(image, image.width() / 3);
    const int rightThird = VisibleInColumn(image, image.width() * 2 / 3);
    // Two comparisons are needed: with columns of equal height both are false, and one of them
    // then fails whichever way the arrow should point. A single one would let a shape without a
    // head pass as pointing left.
    QCOMPARE(rightThird > leftThird, pointsRight);
    QCOMPARE(leftThird > rightThird, !pointsRight);
}

void TestAssets::consoleArrowIsBlackWithWhiteRim()
{
    const QImage image = Load(QStringLiteral("ImDosPfeil.png"));
    QVERIFY(!image.isNull());
    QVERIFY(CornersAreTransparent(image));
    QVERIFY(IsOpaque(image.pixel(image.width() / 2, image.height() * 2 / 3), qRgb(0, 0, 0)));
    // Upward: narrow at the top, wide near the base.
    QVERIFY(VisibleInRow(image, image.height() / 4) < VisibleInRow(image, image.height() * 3 / 4));
    // The rim shows against the grey page above and against the black console below,
    // which covers exactly the lowest ten rows.
    QVERIFY(RowsHold(image, 0, image.height() / 4, qRgb(255, 255, 255)));
    // At height 50 these are rows 40 to 49; the check above covers rows 0 to 12.
    QVERIFY(RowsHold(image, image.height() - 10, image.height() - 1, qRgb(255, 255, 255)));
}

void TestAssets::categoryPictureIsOpaqueAndDrawn_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"ImGesundheit", "ImGeld", "ImBeruf", "ImLiebe", "ImFick", "ImMinuten"})
        QTest::newRow(name) << QString::fromLatin1(name) + QStringLiteral(".png");
}

void TestAssets::categoryPictureIsOpaqueAndDrawn()
{
    QFETCH(QString, name);
    const QImage image = Load(name);
    QVERIFY(!image.isNull());
    QCOMPARE(FirstTranslucent(image), NoPixel);
    // At width 250 this leaves columns 130 to 249, or 120 x 70 pixels.
    const QRect uncovered(TitleLabelCover, 0, image.width() - TitleLabelCover, image.height());
    // More than 100 colours rules out a flat fill or a picture drawn only under the label.
    QVERIFY(DistinctColours(image, uncovered) > 100);
}

void TestAssets::pictureForTheScreensRatio_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("screenRatio");
    QTest::addColumn<QSize>("logicalSize");
    QTest::addColumn<int>("pictureRatio");
    QTest::newRow("category picture, plain screen") << QStringLiteral("ImLiebe") << 1.0 << CategorySize << 1;
    // The rows put the change to the dense picture above 1.25 and no higher than 1.5. A ratio of 3
    // still gets the picture of ratio 2.
    QTest::newRow("category picture, 125 %") << QStringLiteral("ImGeld") << 1.25 << CategorySize << 1;
    QTest::newRow("category picture, 150 %") << QStringLiteral("ImGeld") << 1.5 << CategorySize << 2;
    QTest::newRow("glyph, 200 %") << QStringLiteral("BuPlusL") << 2.0 << GlyphSize << 2;
    QTest::newRow("console arrow, 300 %") << QStringLiteral("ImDosPfeil") << 3.0 << ConsoleArrowSize << 2;
}

void TestAssets::pictureForTheScreensRatio()
{
    QFETCH(QString, name);
    QFETCH(double, screenRatio);
    QFETCH(QSize, logicalSize);
    QFETCH(int, pictureRatio);
    const QImage picture = ProgramPicture(name, screenRatio);
    QCOMPARE(picture.devicePixelRatio(), qreal(pictureRatio));
    // The pixels grow with the ratio while the logical size stays: a glyph of 35 x 17 has 70 x 34
    // pixels at ratio 2.
    QCOMPARE(picture.size(), logicalSize * pictureRatio);
    QCOMPARE(picture.deviceIndependentSize().toSize(), logicalSize);
}

void TestAssets::densePictureIsNotPixelDoubled_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"ImGesundheit", "ImGeld", "ImBeruf", "ImLiebe", "ImFick", "ImMinuten", "BuMinusL",
                             "BuMinusR", "BuPlusL", "BuPlusR", "ImDosPfeil"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAssets::densePictureIsNotPixelDoubled()
{
    QFETCH(QString, name);
    const QImage plain = ProgramPicture(name, 1);
    const QImage dense = ProgramPicture(name, 2);
    QCOMPARE(dense.size(), plain.size() * 2);
    const EdgeBlocks blocks = CompareEdgeBlocks(plain, dense);
    // Logged before the checks, so the counts can be read even when one of them fails.
    qInfo("%s: %d of %d edge blocks uniform (%.1f %%)", qPrintable(name), blocks.uniform, blocks.edges,
          blocks.share() * 100);
    // A share says little when few blocks are compared: with 20 edges, the limit of 0.1 would rest
    // on two of them.
    QVERIFY(blocks.edges > 20);
    // Merely repeating each pixel would make the blocks uniform. Of 50 edge blocks, at most 5 may
    // be so.
    QVERIFY2(blocks.share() <= 0.1, qPrintable(QString::number(blocks.share())));
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"

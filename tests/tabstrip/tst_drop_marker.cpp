/*
 * Checks the picture of the drop marker pixel by pixel, at plain size and at twice the pixels, and
 * the label that shows it. The plain picture is compared with a formula for its triangle; the
 * dense one is measured row by row, with a pixel of tolerance at its edges.
 */
#include "tabstrip/drop_marker.h"
#include "tests/test_helpers.h"

#include <QLabel>
#include <QtTest>

class TestDropMarker : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnAnyWarning(); }
    void blackTriangleOnTransparentGround();
    void denseTriangleIsDrawnAtItsOwnPixels();
    void markerStartsHiddenLeftOfTheHost();
};

// Rows 0..13: the triangle (2,0) (28,0) (15,13) covers columns 2 + y .. 28 - y.
void TestDropMarker::blackTriangleOnTransparentGround()
{
    const QImage marker = DropMarkerImage();
    QCOMPARE(marker.size(), QSize(32, 32));
    QVERIFY(marker.hasAlphaChannel());
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Row 0 is black from column 2 to 28, and each row loses one pixel on both sides,
            // until row 13 has column 15 alone.
            const bool inside = y <= 13 && 2 + y <= x && x <= 28 - y;
            QCOMPARE(marker.pixel(x, y), inside ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0));
        }
    }
}

// At twice the pixels the slanted sides step about one device pixel a row, where doubling
// the plain picture would repeat every row.
void TestDropMarker::denseTriangleIsDrawnAtItsOwnPixels()
{
    const QImage marker = DropMarkerImage(2);
    QCOMPARE(marker.size(), QSize(64, 64));
    QCOMPARE(marker.devicePixelRatio(), 2.0);
    QCOMPARE(marker.deviceIndependentSize().toSize(), QSize(32, 32));
    // Collects the bounds of all black pixels, while extents keeps the first and last black column
    // of each row that has any.
    QRect ink;
    QList<QPair<int, int>> extents;
    for (int y = 0; y < 64; ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < 64; ++x) {
            const QRgb c = marker.pixel(x, y);
            // Pixels are fully black or fully clear, so smoothed edges are ruled out at this size
            // as well.
            QVERIFY(c == qRgba(0, 0, 0, 255) || c == qRgba(0, 0, 0, 0));
            if (qAlpha(c) == 0)
                continue;
            ink |= QRect(x, y, 1, 1);
            right = x;
            if (left < 0)
                left = x;
        }
        if (left >= 0)
            extents.append({left, right});
    }
    // The plain bounds doubled: column 2 becomes 4, column 28 covers 56 and 57, and row 13 covers
    // 26 and 27.
    QVERIFY(std::abs(ink.left() - 4) <= 1 && std::abs(ink.right() - 57) <= 1);
    QVERIFY(ink.top() == 0 && std::abs(ink.bottom() - 27) <= 1);
    int repeated = 0;
    for (int k = 1; k < extents.size(); ++k)
        repeated += extents[k] == extents[k - 1];
    // A doubled picture would have 14 pairs of equal rows and so 14 repeats; up to 2 are allowed
    // for rounding.
    QVERIFY2(repeated <= 2, qPrintable(QString::number(repeated)));
}

void TestDropMarker::markerStartsHiddenLeftOfTheHost()
{
    QWidget host;
    QLabel *marker = CreateDropMarker(&host);
    QCOMPARE(marker->parentWidget(), &host);
    QVERIFY(marker->isHidden());
    // Columns -32 to -1, just outside the host's left edge.
    QCOMPARE(marker->geometry(), QRect(-32, 0, 32, 32));
    QVERIFY(marker->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A pixmap may store its pixels in a format of its own, so the expected picture is converted
    // to that format before the comparison.
    QCOMPARE(marker->pixmap().toImage(), DropMarkerImage().convertToFormat(marker->pixmap().toImage().format()));
}

QTEST_MAIN(TestDropMarker)
#include "tst_drop_marker.moc"

/*
 * Draws on small pictures through TabCanvas and compares the resulting pixels with sets or rules
 * worked out in the test. Lines are checked against lists of points, polygons against a
 * side-of-edge calculation for every pixel, and text against the font's own metrics. In each test
 * the canvas lives in an inner block and is gone before the picture is read. All pictures start
 * out white, so a pixel that is still white inside a drawn area, or no longer white outside it,
 * shows a mistake.
 */
#include "platform/program_fonts.h"
#include "tabstrip/tab_canvas.h"
#include "tests/test_helpers.h"

#include <QFontMetrics>
#include <QtTest>

#include <algorithm>

using PointList = QList<QPoint>;

class TestTabCanvas : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnAnyWarning(); }
    void polylineLeavesOutLastPoint_data();
    void polylineLeavesOutLastPoint();
    void polygonIsFilledThenOutlined_data();
    void polygonIsFilledThenOutlined();
    void textStandsOnCellTop_data();
    void textStandsOnCellTop();
    void clippedTextFillsItsRectangleFirst();
};

namespace {
// The three colours must differ, as the tests tell paper, pen and brush apart by exact value.
// qRgb() sets full alpha, which is also what pixel() gives for an RGB32 picture.
const QRgb Paper = qRgb(255, 255, 255);
const QRgb Ink = qRgb(0, 0, 0);
const QRgb Fill = qRgb(0, 128, 255);

QImage BlankPicture(int w, int h)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Paper);
    return picture;
}

PointList PaintedPoints(const QImage &picture, QRgb colour)
{
    // The scan goes row by row and left to right, the order that Sorted() gives the expected
    // points.
    PointList points;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == colour)
                points << QPoint(x, y);
        }
    }
    return points;
}

PointList Sorted(PointList points)
{
    // Lets the test data list the points in drawing direction, even for lines that run left or up.
    std::sort(points.begin(), points.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return points;
}

// Side of p relative to the directed edge a -> b: > 0 left, 0 on the line.
int Side(QPoint a, QPoint b, QPoint p)
{
    // Twice the signed area of the triangle a, b, p. For a = (0,0), b = (4,0), p = (2,3) it is 4 *
    // 3 - 0 * 2 = 12; with y growing downwards, this positive side lies below an edge that runs to
    // the right.
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

bool OnSegment(QPoint a, QPoint b, QPoint p)
{
    // Side() alone would accept the whole endless line, so p must also lie within the box around a
    // and b.
    return Side(a, b, p) == 0 && std::min(a.x(), b.x()) <= p.x() && p.x() <= std::max(a.x(), b.x())
        && std::min(a.y(), b.y()) <= p.y() && p.y() <= std::max(a.y(), b.y());
}
}

void TestTabCanvas::polylineLeavesOutLastPoint_data()
{
    QTest::addColumn<PointList>("points");
    QTest::addColumn<PointList>("pixels");
    QTest::newRow("horizontal to the right") << PointList{{2, 5}, {6, 5}} << PointList{{2, 5}, {3, 5}, {4, 5}, {5, 5}};
    // The end point that is left out is the one given last, not the rightmost: from 6 to 3 the
    // pixels are 6, 5 and 4.
    QTest::newRow("horizontal to the left") << PointList{{6, 5}, {3, 5}} << PointList{{4, 5}, {5, 5}, {6, 5}};
    QTest::newRow("vertical down") << PointList{{4, 1}, {4, 4}} << PointList{{4, 1}, {4, 2}, {4, 3}};
    QTest::newRow("diagonal up right") << PointList{{1, 8}, {4, 5}} << PointList{{1, 8}, {2, 7}, {3, 6}};
    QTest::newRow("diagonal down left") << PointList{{6, 2}, {3, 5}} << PointList{{6, 2}, {5, 3}, {4, 4}};
    // The corner (3,3) ends the first stretch and starts the second, so it is painted; just the
    // end of the whole polyline at (3,6) is missing.
    QTest::newRow("polyline keeps its corners")
        << PointList{{1, 1}, {3, 3}, {3, 6}} << PointList{{1, 1}, {2, 2}, {3, 3}, {3, 4}, {3, 5}};
    // Two equal points, so this row goes through Line() like the other rows with two.
    QTest::newRow("single point draws nothing") << PointList{{3, 3}, {3, 3}} << PointList{};
}

void TestTabCanvas::polylineLeavesOutLastPoint()
{
    QFETCH(PointList, points);
    QFETCH(PointList, pixels);
    QImage picture = BlankPicture(10, 10);
    {
        TabCanvas canvas(picture);
        canvas.SetPen(Colours::Black);
        // Rows may hold two points or three; any other count would be read as three.
        if (points.size() == 2)
            canvas.Line(points[0], points[1]);
        else
            canvas.Polyline({points[0], points[1], points[2]});
    }
    QCOMPARE(PaintedPoints(picture, Ink), Sorted(pixels));
}

void TestTabCanvas::polygonIsFilledThenOutlined_data()
{
    // The edges of these shapes are horizontal, vertical or at 45 degrees, so a drawn line meets
    // exactly the lattice points on it. An edge of another slope would paint pixels beside the
    // exact line, and the expectation below would not fit it.
    QTest::addColumn<PointList>("corners");
    // A tab body with L = 0, R = 19, B = 15, m = 0.
    QTest::newRow("tab body") << PointList{{1, 15}, {1, 4}, {4, 1}, {15, 1}, {17, 3}, {17, 15}};
    QTest::newRow("marker triangle") << PointList{{2, 0}, {28, 0}, {15, 13}};
    // Rows 4 and 5 are both edges, so nothing is left inside for the brush.
    QTest::newRow("one-pixel-high sliver") << PointList{{3, 4}, {9, 4}, {9, 5}, {3, 5}};
}

// Every lattice point on an edge takes the pen, every one strictly inside the brush,
// and nothing outside is touched.
void TestTabCanvas::polygonIsFilledThenOutlined()
{
    QFETCH(PointList, corners);
    QImage picture = BlankPicture(32, 20);
    {
        TabCanvas canvas(picture);
        canvas.SetPen(Colours::Black);
        canvas.SetBrush(RgbToColour(0, 128, 255));
        // The corners are passed as a braced list, which is why each count has its own call. A new
        // row needs 3, 4 or 6 corners.
        if (corners.size() == 3)
            canvas.Polygon({corners[0], corners[1], corners[2]});
        else if (corners.size() == 4)
            canvas.Polygon({corners[0], corners[1], corners[2], corners[3]});
        else
            canvas.Polygon({corners[0], corners[1], corners[2], corners[3], corners[4], corners[5]});
    }
    const int n = int(corners.size());
    // The first three corners settle the turning direction, so they must not lie on one line. For
    // the triangle this gives 26 * 13 - 0 * 13 = 338, which is clockwise on screen.
    const bool clockwise = Side(corners[0], corners[1], corners[2]) > 0; // y points down
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint p(x, y);
            bool edge = false;
            bool inside = true;
            for (int k = 0; k < n; ++k) {
                const QPoint a = corners[k], b = corners[(k + 1) % n];
                edge = edge || OnSegment(a, b, p);
                const int s = Side(a, b, p);
                // A pixel is inside when it lies strictly on the inner side of every edge. This
                // holds for convex shapes; a dent in the outline would be judged wrongly.
                inside = inside && (clockwise ? s > 0 : s < 0);
            }
            // The edge is asked first, as the pen is drawn over the filling.
            const QRgb expected = edge ? Ink : inside ? Fill : Paper;
            if (picture.pixel(p) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1,%2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(picture.pixel(p), 0, 16)
                                     .arg(expected, 0, 16)));
        }
    }
}

void TestTabCanvas::textStandsOnCellTop_data()
{
    QTest::addColumn<bool>("bold");
    QTest::newRow("regular") << false;
    QTest::newRow("bold") << true;
}

// Text is placed by its cell top: with Tahoma at 13 px the cell's ascent is 13, so a
// capital H drawn at row 4 has its lowest ink row at 4 + 12; its left stem starts at
// the glyph's left bearing.
void TestTabCanvas::textStandsOnCellTop()
{
    QFETCH(bool, bold);
    const QFont font = ProgramFont(13, bold);
    QImage picture = BlankPicture(40, 30);
    {
        TabCanvas canvas(picture);
        // The text's background is filled in the paper's colour, so whatever differs from Paper
        // below belongs to the letter.
        canvas.SetBrush(Colours::White);
        canvas.SetFont(font, Colours::Black);
        canvas.ClippedText(picture.rect(), {10, 4}, QStringLiteral("H"));
    }
    // The start values lie outside the picture, so a letter that was not drawn leaves bottom at -1
    // and fails the first comparison.
    int top = INT_MAX, bottom = -1, left = INT_MAX;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Counts grey pixels of smoothed edges too, not just full black.
            if (picture.pixel(x, y) != Paper) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
        }
    }
    // The 13 rows of the ascent are 4 to 16, and the letter stands on the last of them.
    QCOMPARE(bottom, 4 + 12);
    QCOMPARE(left, 10 + QFontMetrics(font).leftBearing(QLatin1Char('H')));
    QCOMPARE(bottom - top + 1, QFontMetrics(font).tightBoundingRect(QStringLiteral("H")).height());
}

void TestTabCanvas::clippedTextFillsItsRectangleFirst()
{
    QImage picture = BlankPicture(60, 30);
    // Columns 10 to 39 and rows 5 to 20. The text starts at column 0 and runs past the right side,
    // so it has to be cut at both ends.
    const QRect clip(10, 5, 30, 16);
    {
        TabCanvas canvas(picture);
        canvas.SetBrush(RgbToColour(0, 128, 255));
        canvas.SetFont(ProgramFont(13, true), Colours::Black);
        canvas.ClippedText(clip, {0, 5}, QStringLiteral("WWWWWWWWWWWW"));
    }
    bool ink = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Outside the rectangle neither filling nor letters may show; inside, each pixel must
            // have been covered by one or the other.
            if (!clip.contains(x, y))
                QCOMPARE(pixel, Paper);
            else
                QVERIFY(pixel != Paper);
            ink = ink || pixel == Ink;
        }
    }
    // Without this, a canvas that filled the rectangle and drew no text would pass.
    QVERIFY(ink);
    QCOMPARE(picture.pixel(clip.topLeft()), Fill); // the cell's top row lies above the glyphs
}

QTEST_MAIN(TestTabCanvas)
#include "tst_tab_canvas.moc"

/*
 * Compares, pixel by pixel, what a TitleView paints with the image its Frame() returns. Scene
 * advances a view 30 ticks from a fixed seed; the tests then paint it into an image, a pixmap or a
 * real window and look for differences. Tick() has to come first, as a view that has not ticked
 * has no frame. Magenta behind the view gives away pixels that were left unwritten, or written
 * outside the area asked for.
 */
#include "anim/title_view.h"
#include "platform/program_fonts.h"

#include <QImage>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>

namespace {

constexpr QRgb Magenta = 0xffff00ff;

// A view of its own size inside a parent, a few ticks into a seeded sky.
struct Scene
{
    QWidget parent;
    TitleView *view = new TitleView(&parent);
    StarVector stars;
    QRandomGenerator random{11};

    explicit Scene(QSize size)
    {
        // Together with the position (15, 25) this leaves a margin on each side of the view, so
        // that painting past one of its edges would land on pixels of the parent.
        parent.resize(size + QSize(40, 50));
        view->setGeometry(QRect(QPoint(15, 25), size));
        for (int tick = 0; tick < 30; ++tick)
            view->Tick(stars, random);
    }
};

}

class TestTitleView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LoadProgramFonts(); }
    void noFrameBeforeTheFirstTick();
    void paintedPixelsAreTheFrames_data();
    void paintedPixelsAreTheFrames();
    void viewWithoutAreaKeepsItsFrame();
    void windowShowsEveryFrame_data();
    void windowShowsEveryFrame();
};

void TestTitleView::noFrameBeforeTheFirstTick()
{
    QWidget parent;
    TitleView view(&parent);
    view.resize(100, 80);
    QVERIFY(view.Frame().isNull());
    // A widget that claims to be opaque gets no background from Qt, so the claim may only be made
    // once there is a frame to cover the whole area.
    QVERIFY(!view.testAttribute(Qt::WA_OpaquePaintEvent));
}

void TestTitleView::paintedPixelsAreTheFrames_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::addColumn<QRect>("part"); // of the view, in its own coordinates; empty for all of it

    // Images of these formats, and the raster engine's pixmaps, are written straight
    // into; a part of the view gets the frame drawn as a picture.
    QTest::newRow("image") << QSize(300, 200) << int(QImage::Format_RGB32) << QRect();
    QTest::newRow("premultiplied image") << QSize(300, 200) << int(QImage::Format_ARGB32_Premultiplied) << QRect();
    QTest::newRow("part of the view") << QSize(300, 200) << int(QImage::Format_RGB32) << QRect(40, 30, 120, 90);
    QTest::newRow("pixmap") << QSize(300, 200) << -1 << QRect();
    QTest::newRow("short sky") << QSize(300, 15) << int(QImage::Format_RGB32) << QRect();
}

void TestTitleView::paintedPixelsAreTheFrames()
{
    QFETCH(QSize, size);
    QFETCH(int, format);
    QFETCH(QRect, part);
    Scene scene(size);
    const QImage frame = scene.view->Frame();
    QCOMPARE(frame.size(), size);
    QVERIFY(scene.view->testAttribute(Qt::WA_OpaquePaintEvent));

    const QRect shown = part.isEmpty() ? QRect(QPoint(0, 0), size) : part;
    QImage painted;
    if (format < 0) {
        painted = scene.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    } else {
        // Rendered at an offset into a larger image, as into a window's buffer.
        painted = QImage(scene.parent.size(), QImage::Format(format));
        painted.fill(Magenta);
        // render() puts the top left corner of the region at the offset, hence the added corner:
        // the part at (40, 30) goes to (15 + 40, 25 + 30) = (55, 55), its place in the parent.
        scene.view->render(&painted, scene.view->pos() + shown.topLeft(), QRegion(shown));
        for (const QPoint outside : {QPoint(0, 0), scene.view->geometry().bottomRight() + QPoint(1, 1)})
            QCOMPARE(painted.pixel(outside), Magenta);
        painted = painted.copy(QRect(scene.view->pos(), size)).convertToFormat(QImage::Format_RGB32);
    }
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Outside the requested part the magenta must have survived. A pixmap from grab() has
            // no magenta ground and is compared as a whole.
            const QRgb expected = shown.contains(x, y) ? frame.pixel(x, y) : (format < 0 ? frame.pixel(x, y) : Magenta);
            if (painted.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
}

void TestTitleView::viewWithoutAreaKeepsItsFrame()
{
    Scene scene(QSize(200, 120));
    const QImage before = scene.view->Frame();
    // A copy from before the tick: at width 0 neither the frame nor the position of star 1 may
    // change.
    const StarVector stars = scene.stars;
    scene.view->resize(0, 120);
    scene.view->Tick(scene.stars, scene.random);
    QCOMPARE(scene.view->Frame(), before);
    QCOMPARE(scene.stars[1].X, stars[1].X);
}

void TestTitleView::windowShowsEveryFrame_data()
{
    QTest::addColumn<bool>("hideBetween");
    QTest::addColumn<int>("ticksPerPaint");
    QTest::addColumn<bool>("moveBetween");

    QTest::newRow("every tick painted") << false << 1 << false;
    QTest::newRow("two ticks to a paint") << false << 2 << false;
    QTest::newRow("hidden and shown again") << true << 1 << false;
    QTest::newRow("moved") << false << 1 << true;
}

// The window's buffer keeps the frames painted into it: what it shows of the view is the
// last frame, whether the paint wrote it whole or only its changes.
void TestTitleView::windowShowsEveryFrame()
{
    QFETCH(bool, hideBetween);
    QFETCH(int, ticksPerPaint);
    QFETCH(bool, moveBetween);
    Scene scene(QSize(300, 200));
    scene.parent.setAutoFillBackground(true);
    QPalette palette = scene.parent.palette();
    palette.setColor(QPalette::Window, QColor(Magenta));
    scene.parent.setPalette(palette);
    scene.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.parent));

    for (int paint = 0; paint < 20; ++paint) {
        if (paint == 10 && hideBetween) {
            scene.view->hide();
            // With the view hidden, this paints magenta over its area. The buffer then no longer
            // holds the previous frame, and writing only the changes would leave magenta showing.
            scene.parent.repaint();
            scene.view->show();
        }
        if (paint == 10 && moveBetween)
            scene.view->move(scene.view->pos() + QPoint(3, 2));
        // With two ticks to a paint, the changes of the first are still unpainted when the second
        // comes, so the paint has to bring both to the window.
        for (int tick = 0; tick < ticksPerPaint; ++tick)
            scene.view->Tick(scene.stars, scene.random);
        // repaint() paints before it returns, so the grab that follows sees this frame and not the
        // one before.
        scene.parent.repaint();
        const QImage window = scene.parent.screen()->grabWindow(scene.parent.winId()).toImage();
        const QImage shown = window.copy(scene.view->geometry()).convertToFormat(QImage::Format_RGB32);
        if (shown != scene.view->Frame())
            QFAIL(qPrintable(QStringLiteral("paint %1 differs").arg(paint)));
    }
}

QTEST_MAIN(TestTitleView)
#include "tst_title_view.moc"

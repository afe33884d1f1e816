/*
 * Tests where windows are put and how large they are made: keeping a rectangle inside a work area,
 * centring it, fitting a window to its controls and measuring a control's left edge against a
 * reference. The first tests work on plain rectangles, with expected positions worked out by hand.
 * Later ones apply the functions to widgets on an offscreen screen of 800 x 800. Where the frame
 * matters, a test supplies the frame margins itself and takes that source away again at the end,
 * since it is shared by the whole program.
 */
#include "app/window_placement.h"
#include "platform/frame_placement.h"
#include "platform/work_area.h"
#include "tests/test_helpers.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <memory>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnAnyWarning(); }

    void clampToWorkArea_data();
    void clampToWorkArea();
    void centeredOnTruncatesTowardZero_data();
    void centeredOnTruncatesTowardZero();
    void centerOnWorkAreaPlacesTheFrame();
    void mainWindowOnScreensSmallerThanIt_data();
    void mainWindowOnScreensSmallerThanIt();
    void placedByTheOuterFrameBeforeTheFirstPaint_data();
    void placedByTheOuterFrameBeforeTheFirstPaint();
    void childEdgesCountVisibleDirectControlsOnly();
    void childEdgesAreZeroWithoutControls();
    void fitClientToControlsAddsMargins();
    void fitKeepsAFixedWindowFixed();
    void leftRelativeTo_data();
    void leftRelativeTo();
};

void TestWindowPlacement::clampToWorkArea_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 800, 600);
    QTest::newRow("inside stays") << QRect(100, 100, 200, 100) << screen << QPoint(100, 100);
    QTest::newRow("left of the area") << QRect(-50, 100, 200, 100) << screen << QPoint(0, 100);
    // The right edge would be at 900, so the window moves left to 800 - 200 = 600 and its y stays.
    QTest::newRow("past the right edge") << QRect(700, 100, 200, 100) << screen << QPoint(600, 100);
    QTest::newRow("above the area") << QRect(100, -30, 200, 100) << screen << QPoint(100, 0);
    QTest::newRow("past the bottom edge") << QRect(100, 550, 200, 100) << screen << QPoint(100, 500);
    QTest::newRow("area below a top bar") << QRect(100, 10, 200, 100) << QRect(0, 40, 800, 560) << QPoint(100, 40);
    QTest::newRow("exactly filling the area") << QRect(0, 0, 800, 600) << screen << QPoint(0, 0);
    QTest::newRow("larger: left and top edges win") << QRect(-100, -50, 1000, 700) << screen << QPoint(0, 0);
    // Pulling the right edge in would give x = 800 - 1000 = -200. The left edge has the last word
    // and brings it back to 0; the same goes for y.
    QTest::newRow("larger, past the right and bottom edges") << QRect(300, 200, 1000, 700) << screen << QPoint(0, 0);
    QTest::newRow("larger than an offset area")
        << QRect(150, 60, 1000, 700) << QRect(100, 50, 800, 600) << QPoint(100, 50);
    // Each axis is settled on its own: only the height exceeds the area, so x is not touched.
    QTest::newRow("taller only: top on the area's, left kept") << QRect(300, -20, 200, 650) << screen << QPoint(300, 0);
    QTest::newRow("wider only: left on the area's, top kept") << QRect(50, 100, 900, 200) << screen << QPoint(0, 100);
    // One pixel over each edge of an area whose edges are all off the screen's: L 10, T 40,
    // right edge 790, bottom edge 560.
    const QRect area(10, 40, 780, 520);
    QTest::newRow("1 px over the left edge") << QRect(9, 100, 200, 100) << area << QPoint(10, 100);
    // 591 + 200 = 791 is one past the edge at 790, hence 590. QRect::right() returns left + width
    // - 1, so a mix-up of the two conventions shows up in this row and in the one that just
    // touches the edges.
    QTest::newRow("1 px over the right edge") << QRect(591, 100, 200, 100) << area << QPoint(590, 100);
    QTest::newRow("1 px over the top edge") << QRect(100, 39, 200, 100) << area << QPoint(100, 40);
    QTest::newRow("1 px over the bottom edge") << QRect(100, 461, 200, 100) << area << QPoint(100, 460);
    QTest::newRow("on the right and bottom edges stays") << QRect(590, 460, 200, 100) << area << QPoint(590, 460);
    QTest::newRow("on the left and top edges stays") << QRect(10, 40, 200, 100) << area << QPoint(10, 40);
}

void TestWindowPlacement::clampToWorkArea()
{
    QFETCH(QRect, window);
    QFETCH(QRect, workArea);
    QFETCH(QPoint, expected);
    const QRect placed = ClampToWorkArea(window, workArea);
    QCOMPARE(placed.topLeft(), expected);
    // A window larger than the area is moved but not shrunk.
    QCOMPARE(placed.size(), window.size());
}

void TestWindowPlacement::centeredOnTruncatesTowardZero_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("even") << QSize(200, 100) << QRect(0, 0, 800, 600) << QPoint(300, 250);
    QTest::newRow("odd remainder dropped") << QSize(200, 100) << QRect(0, 0, 801, 601) << QPoint(300, 250);
    QTest::newRow("offset area") << QSize(200, 100) << QRect(50, 30, 800, 600) << QPoint(350, 280);
    // (800 - 1001) / 2 is -100.5 and (600 - 701) / 2 is -50.5. Integer division drops the fraction
    // and gives -100 and -50, where rounding down would give -101 and -51.
    QTest::newRow("larger, odd: toward zero, not down")
        << QSize(1001, 701) << QRect(0, 0, 800, 600) << QPoint(-100, -50);
}

void TestWindowPlacement::centeredOnTruncatesTowardZero()
{
    QFETCH(QSize, window);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    // The window starts at 7, 9, a place that must leave no trace in the result.
    QCOMPARE(CenteredOn(QRect(QPoint(7, 9), window), area), QRect(expected, window));
}

void TestWindowPlacement::centerOnWorkAreaPlacesTheFrame()
{
    QWidget window;
    window.resize(300, 200);
    window.move(1, 2);
    CenterOnWorkArea(&window);
    QCOMPARE(WorkAreaOf(&window), QRect(0, 0, 800, 800));
    // Offscreen on Linux a window has no frame; on Windows it has one of 2 px a side.
    const QSize outer = window.frameGeometry().size();
    // The outer size is what gets centred. Without a frame the corner is at 250, 300; with 2 px a
    // side the outer size is 304 x 204 and the corner is at 248, 298.
    QCOMPARE(window.frameGeometry().topLeft(), QPoint((800 - outer.width()) / 2, (800 - outer.height()) / 2));
    QCOMPARE(window.size(), QSize(300, 200));
}

void TestWindowPlacement::mainWindowOnScreensSmallerThanIt_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("topPanel");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("expected");
    // The main window's 790 x 650 client in a frame of 4, 24, 4, 4: outer 798 x 678. The
    // screen's pixels divided by the scale give its work area in the window's pixels.
    QTest::newRow("1280x1024 at 1x: centred") << QSize(1280, 1024) << 0 << 1.0 << QPoint(241, 173);
    // x is (1024 - 798) / 2 = 113. y would be (600 - 678) / 2 = -39, which the clamp raises to 0.
    QTest::newRow("1024x600 at 1x") << QSize(1024, 600) << 0 << 1.0 << QPoint(113, 0);
    // The panel leaves 568 px of height: 32 + (568 - 678) / 2 = -23, raised to the area's top at
    // 32.
    QTest::newRow("1024x600 at 1x below a top panel") << QSize(1024, 600) << 32 << 1.0 << QPoint(113, 32);
    // 1366 / 1.25 = 1092.8 becomes 1093, and (1093 - 798) / 2 = 147.5 is cut to 147.
    QTest::newRow("1366x768 at 1.25x") << QSize(1366, 768) << 0 << 1.25 << QPoint(147, 0);
    QTest::newRow("1366x768 at 1.5x") << QSize(1366, 768) << 0 << 1.5 << QPoint(56, 0);
    // The area is 683 x 384, smaller than the window both ways, so both coordinates end at the
    // area's corner.
    QTest::newRow("1366x768 at 2x") << QSize(1366, 768) << 0 << 2.0 << QPoint(0, 0);
    QTest::newRow("1280x1024 at 2x") << QSize(1280, 1024) << 0 << 2.0 << QPoint(0, 0);
}

void TestWindowPlacement::mainWindowOnScreensSmallerThanIt()
{
    QFETCH(QSize, screen);
    QFETCH(int, topPanel);
    QFETCH(qreal, scale);
    QFETCH(QPoint, expected);
    // Dividing a QSize by a qreal rounds each side to the nearest integer; the expected positions
    // count on that.
    const QSize logical = screen / scale;
    const QRect workArea(0, topPanel, logical.width(), logical.height() - topPanel);
    const QRect outer = QRect(QPoint(0, 0), QSize(790, 650)).marginsAdded(QMargins(4, 24, 4, 4));
    // Centring comes first and the clamp last, because centring a window that is too large puts
    // its top left corner outside the area.
    const QRect placed = ClampToWorkArea(CenteredOn(outer, workArea), workArea);
    QCOMPARE(placed, QRect(expected, outer.size()));
    // The title bar and the tab strip below it stay within reach.
    QVERIFY(workArea.contains(placed.topLeft()));
}

namespace {
// Remembers where it was when it was first painted.
class PaintedWindow : public QWidget
{
    Q_OBJECT

public:
    // Null until the first paint, which is how the test knows whether the window has been painted
    // yet.
    QRect firstPaint;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Later paints are ignored. Otherwise a window that was painted in the wrong place and
        // then moved would look right.
        if (firstPaint.isNull())
            firstPaint = geometry();
    }
};
}

void TestWindowPlacement::placedByTheOuterFrameBeforeTheFirstPaint_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("clampOnly");
    QTest::addColumn<bool>("frameKnownBeforeShow");
    QTest::addColumn<QPoint>("clientTopLeft");
    // Frame: left 4, top 24, right 4, bottom 4; the offscreen work area is 800 x 800.
    // Outer 308 x 228 centred at 246, 286: the client lies 4, 24 inside.
    QTest::newRow("centred, frame known") << QSize(300, 200) << false << true << QPoint(250, 310);
    // With no margins known, centring puts the client at 250, 300. Once the frame is known it has
    // to be at 250, 310, because the top margin is 20 px larger than the bottom one. x stays the
    // same since left and right margins are equal.
    QTest::newRow("centred, frame learnt when shown") << QSize(300, 200) << false << false << QPoint(250, 310);
    // Outer 308 x 818: the frame's top edge on the area's top edge, the client 24 below it;
    // clamped by the client's height alone it would lie at 5.
    QTest::newRow("frame taller than the area, clamped by the frame")
        << QSize(300, 790) << false << false << QPoint(250, 24);
    // Clamped alone from 700, 700 (frame unknown: client at 500, 600), then by the frame:
    // outer right 804 -> left 492, outer bottom 804 -> top 572.
    QTest::newRow("clamped by the frame") << QSize(300, 200) << true << false << QPoint(496, 596);
}

void TestWindowPlacement::placedByTheOuterFrameBeforeTheFirstPaint()
{
    QFETCH(QSize, client);
    QFETCH(bool, clampOnly);
    QFETCH(bool, frameKnownBeforeShow);
    QFETCH(QPoint, clientTopLeft);
    const QMargins frame(4, 24, 4, 4);
    // Until the window is visible this source can report no margins at all, as when a frame is
    // only learnt on showing. The lambda refers to local variables, so it must not stay installed
    // after this function.
    SetFrameMarginsSource(
        [&](const QWidget *w) { return frameKnownBeforeShow || w->isVisible() ? frame : QMargins(); });
    // Runs on every way out, including the early return of a failed check. It is declared before
    // the window, so the window is destroyed first and the locals used by the source last.
    const auto restore = qScopeGuard([] { SetFrameMarginsSource({}); });

    QCOMPARE(WorkAreaOf(nullptr), QRect(0, 0, 800, 800));
    PaintedWindow window;
    window.setFixedSize(client);
    // Starts near the bottom right corner, partly outside the area, so that the clamp has
    // something to correct.
    window.setGeometry(QRect(QPoint(700, 700), client));
    if (clampOnly)
        ClampToWorkArea(&window);
    else
        CenterOnWorkArea(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An exposed window need not have been painted yet, so the first paint is waited for
    // separately.
    QTRY_VERIFY(!window.firstPaint.isNull());

    QCOMPARE(window.geometry(), QRect(clientTopLeft, client));
    // Equal to the final geometry, so the window was not seen in one place before it moved to
    // another.
    QCOMPARE(window.firstPaint, QRect(clientTopLeft, client));
    QCOMPARE(OuterGeometry(&window), QRect(clientTopLeft, client).marginsAdded(frame));
}

void TestWindowPlacement::childEdgesCountVisibleDirectControlsOnly()
{
    QWidget window;
    (new QWidget(&window))->setGeometry(10, 20, 100, 50); // right 110, bottom 70
    (new QWidget(&window))->setGeometry(50, 200, 30, 30); // right 80, bottom 230
    // Reaches to 510 both ways, beyond the expected edges, so counting it would show in both
    // results. The window is not shown in this test, so isVisible() is false for its other
    // controls too; what sets this one apart is that it was hidden itself.
    auto *hidden = new QWidget(&window);
    hidden->setGeometry(500, 500, 10, 10);
    hidden->hide();
    auto *holder = new QWidget(&window);
    // The holder is a direct control but ends at 5, 5. Were its child counted, both edges would be
    // 900.
    holder->setGeometry(0, 0, 5, 5);
    (new QWidget(holder))->setGeometry(0, 0, 900, 900); // grandchild: not counted
    auto *dialog = new QDialog(&window); // a window of its own: not counted
    dialog->setGeometry(0, 0, 999, 999);
    // Each edge is the largest over all counted controls, here from two different ones: 110 from
    // the first and 230 from the second.
    QCOMPARE(RightmostChildEdge(&window), 110);
    QCOMPARE(BottommostChildEdge(&window), 230);
}

void TestWindowPlacement::childEdgesAreZeroWithoutControls()
{
    QWidget window;
    QCOMPARE(RightmostChildEdge(&window), 0);
    QCOMPARE(BottommostChildEdge(&window), 0);
}

void TestWindowPlacement::fitClientToControlsAddsMargins()
{
    QWidget window;
    window.setGeometry(40, 30, 500, 500);
    (new QWidget(&window))->setGeometry(10, 60, 770, 580);
    // The control ends at 10 + 770 = 780 and 60 + 580 = 640; the margins of 10 make that 790 x
    // 650.
    FitClientToControls(&window, 10, 10);
    QCOMPARE(window.size(), QSize(790, 650));
    // Fitting changes the size alone; the window stays where it was.
    QCOMPARE(window.pos(), QPoint(40, 30));
}

void TestWindowPlacement::fitKeepsAFixedWindowFixed()
{
    QWidget window;
    // A fixed size sets minimum and maximum alike, and a plain resize() would be held to them.
    // Fitting has to move both limits along with the size.
    window.setFixedSize(752, 414);
    (new QWidget(&window))->setGeometry(10, 60, 770, 580);
    FitClientToControls(&window, 10, 10);
    QCOMPARE(window.size(), QSize(790, 650));
    // Still fixed, now at the new size, so the user cannot resize it afterwards.
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void TestWindowPlacement::leftRelativeTo_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("expected");
    // The window stands at x 100; panel at 30, inner panel at 7, control at 5 in their parents.
    QTest::newRow("the window") << QStringLiteral("window") << 42;
    QTest::newRow("an ancestor panel") << QStringLiteral("panel") << 12;
    QTest::newRow("the direct parent") << QStringLiteral("inner") << 5;
    // The window's own x comes on top: 42 + 100 = 142.
    QTest::newRow("the screen") << QStringLiteral("screen") << 142;
    // An object that is neither a widget nor a screen has no position to measure from and gives 0,
    // as a null reference does.
    QTest::newRow("not a control") << QStringLiteral("object") << 0;
    QTest::newRow("nothing") << QStringLiteral("null") << 0;
}

void TestWindowPlacement::leftRelativeTo()
{
    // The rows name their reference by a string, since the widgets do not exist yet when the data
    // function runs.
    QFETCH(QString, reference);
    QFETCH(int, expected);
    QWidget window;
    window.setGeometry(100, 50, 400, 300);
    auto *panel = new QWidget(&window);
    panel->setGeometry(30, 40, 200, 200);
    auto *inner = new QWidget(panel);
    inner->setGeometry(7, 8, 100, 100);
    auto *control = new QWidget(inner);
    control->setGeometry(5, 6, 10, 10);
    QObject object;
    // Keyed by those names and held as plain QObject pointers, because a screen and a bare object
    // must be accepted next to widgets.
    const QHash<QString, const QObject *> references{
        {QStringLiteral("window"), &window}, {QStringLiteral("panel"), panel},
        {QStringLiteral("inner"), inner},    {QStringLiteral("screen"), QGuiApplication::primaryScreen()},
        {QStringLiteral("object"), &object}, {QStringLiteral("null"), nullptr},
    };
    QCOMPARE(LeftRelativeTo(control, references.value(reference)), expected);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"

#include "anim/star_field.h"
#include "anim/title_page.h"
#include "app/main_window.h"
#include "shown_main_window.h"
#include "content/content_tables.h"
#include "platform/error_guard.h"
#include "tabstrip/tab_strip.h"
#include "tests/test_helpers.h"
#include "widgets/image_view.h"

#include <QImage>
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

const QRgb White = qRgb(255, 255, 255);

// Stars are cyan or yellow, never white: the white pixels of a frame are the title text's.
QList<QPoint> WhitePixels(const QImage &frame)
{
    QList<QPoint> white;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) == White)
                white << QPoint(x, y);
    return white;
}

// Pixels that are neither black sky nor title text: where the stars are.
int DifferingStarPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && a.pixel(x, y) != White && b.pixel(x, y) != White)
                ++differing;
    return differing;
}

// What the window's buffer holds where the widget lies.
QImage WindowShows(QWidget &window, const QWidget *widget)
{
    const QImage all = window.screen()->grabWindow(window.winId()).toImage();
    return all.copy(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())).convertToFormat(QImage::Format_RGB32);
}

}

class TestTitleAnimation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tickShowsTheFrameOfTheSeededSky_data();
    void tickShowsTheFrameOfTheSeededSky();
    void ticksMoveTheStarsUnderFixedTitleLines();
    void leavingTheTitlePageStopsTheAnimationAndKeepsTheFrame();
    void starsPauseWhileTheWindowCannotBeSeen_data();
    void starsPauseWhileTheWindowCannotBeSeen();
    void imageWithoutAreaIsLeftAlone_data();
    void imageWithoutAreaIsLeftAlone();

private:
    std::unique_ptr<Taa> m_aa;
    CaughtMessages m_messages;
};

void TestTitleAnimation::init()
{
    FailOnAnyWarning();
    m_messages.Start();
}

void TestTitleAnimation::cleanup()
{
    m_aa.reset();
    m_messages.Stop();
}

void TestTitleAnimation::tickShowsTheFrameOfTheSeededSky_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << quint32(1);
    QTest::newRow("seed 20260") << quint32(20260);
}

void TestTitleAnimation::tickShowsTheFrameOfTheSeededSky()
{
    QFETCH(quint32, seed);
    m_aa = StartedMainWindow(ContentTables::BuiltIn(), seed);
    QVERIFY(m_aa);
    Taa &aa = *m_aa;
    QVERIFY(aa.State.StarList.empty());
    QVERIFY(aa.ImSterne->Frame().isNull());

    // The same ticks, drawn apart from the window from a generator with the same seed.
    QRandomGenerator random(seed);
    StarVector stars;
    TitlePage page;
    QImage expected;
    for (int tick = 1; tick <= 3; ++tick) {
        aa.TimerSterneTimer();
        QVERIFY(page.DrawTitlePage(expected, QSize(770, 580), stars, random));
        QCOMPARE(aa.State.StarList.size(), std::size_t(StarCount + 1));
        QCOMPARE(aa.ImSterne->Frame().size(), QSize(770, 580));
        QCOMPARE(aa.ImSterne->Frame(), expected);
    }
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestTitleAnimation::ticksMoveTheStarsUnderFixedTitleLines()
{
    m_aa = StartedMainWindow(ContentTables::BuiltIn(), 7);
    QVERIFY(m_aa);
    Taa &aa = *m_aa;
    aa.TimerSterneTimer();
    const QImage first = aa.ImSterne->Frame();
    aa.TimerSterneTimer();
    const QImage second = aa.ImSterne->Frame();

    QCOMPARE(first.size(), second.size());
    QVERIFY(DifferingStarPixels(first, second) > 0);
    const QList<QPoint> title = WhitePixels(first);
    QVERIFY(title.size() > 1000);
    QCOMPARE(WhitePixels(second), title);
}

void TestTitleAnimation::leavingTheTitlePageStopsTheAnimationAndKeepsTheFrame()
{
    m_aa = StartedMainWindow(ContentTables::BuiltIn(), 3);
    QVERIFY(m_aa);
    Taa &aa = *m_aa;
    QVERIFY(QTest::qWaitForWindowExposed(&aa));
    QRandomGenerator random(3);
    StarVector stars;
    TitlePage page;
    QImage expected;
    aa.TimerSterneTimer();
    QVERIFY(page.DrawTitlePage(expected, QSize(770, 580), stars, random));
    const QImage shown = aa.ImSterne->Frame().copy();
    QCOMPARE(shown, expected);

    // Painted into the window, and once more, so that the window's buffer holds a frame
    // that the next one could be written over.
    aa.repaint();
    aa.TimerSterneTimer();
    QVERIFY(page.DrawTitlePage(expected, QSize(770, 580), stars, random));
    aa.repaint();
    QCOMPARE(WindowShows(aa, aa.ImSterne), expected);
    const QImage shownLast = aa.ImSterne->Frame();

    aa.MainTabStrip->SelectTab(2);
    aa.repaint();
    QVERIFY(!aa.TimerSterne->isActive());
    QCOMPARE(aa.ImSterne->Frame(), shownLast);

    // Back on the title page the same sky moves on from where it stopped, and the window
    // shows all of it, though the other page lay where the sky lies.
    aa.MainTabStrip->SelectTab(1);
    QVERIFY(aa.TimerSterne->isActive());
    QCOMPARE(aa.ImSterne->Frame(), shownLast);
    aa.TimerSterneTimer();
    QVERIFY(page.DrawTitlePage(expected, QSize(770, 580), stars, random));
    QVERIFY(aa.ImSterne->Frame() != shownLast);
    QCOMPARE(aa.ImSterne->Frame(), expected);
    aa.repaint();
    QCOMPARE(WindowShows(aa, aa.ImSterne), expected);
}

void TestTitleAnimation::starsPauseWhileTheWindowCannotBeSeen_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::newRow("hidden (unmapped)") << false;
    QTest::newRow("minimised") << true;
}

void TestTitleAnimation::starsPauseWhileTheWindowCannotBeSeen()
{
    QFETCH(bool, minimise);
    m_aa = StartedMainWindow(ContentTables::BuiltIn(), 5);
    QVERIFY(m_aa);
    Taa &aa = *m_aa;
    // Nothing can be seen before the window is first exposed, so nothing moves yet.
    QVERIFY(!aa.TimerSterne->isActive());
    QVERIFY(QTest::qWaitForWindowExposed(&aa));
    QVERIFY(aa.TimerSterne->isActive());
    aa.TimerSterne->blockSignals(true); // the ticks below are the test's own

    QRandomGenerator random(5);
    StarVector stars;
    TitlePage page;
    QImage expected;
    aa.TimerSterneTimer();
    QVERIFY(page.DrawTitlePage(expected, QSize(770, 580), stars, random));
    const StarVector before = aa.State.StarList;

    if (minimise)
        aa.showMinimized();
    else
        aa.hide();
    QTRY_VERIFY(!aa.TimerSterne->isActive());
    QVERIFY(!aa.TitlePageCanBeSeen());
    QCOMPARE(aa.State.StarList.size(), before.size());
    QCOMPARE(aa.ImSterne->Frame(), expected);

    aa.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&aa));
    QTRY_VERIFY(aa.TimerSterne->isActive());
    QCOMPARE(aa.MainTabStrip->Selected, 1);
    // The sky moves on from where it stopped, as after a page switch.
    for (std::size_t i = 1; i < before.size(); ++i)
        QVERIFY(aa.State.StarList[i].X == before[i].X && aa.State.StarList[i].Y == before[i].Y);
    aa.TimerSterneTimer();
    QVERIFY(page.DrawTitlePage(expected, QSize(770, 580), stars, random));
    QCOMPARE(aa.ImSterne->Frame(), expected);

    // Another page while out of sight: coming back into view does not start the stars.
    aa.hide();
    aa.MainTabStrip->SelectTab(2);
    aa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&aa));
    QVERIFY(!aa.TimerSterne->isActive());
}

void TestTitleAnimation::imageWithoutAreaIsLeftAlone_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("no width") << QSize(0, 580);
    QTest::newRow("no height") << QSize(770, 0);
}

void TestTitleAnimation::imageWithoutAreaIsLeftAlone()
{
    QFETCH(QSize, size);
    m_aa = StartedMainWindow(ContentTables::BuiltIn(), 1);
    QVERIFY(m_aa);
    Taa &aa = *m_aa;
    aa.TimerSterneTimer();
    const QImage shown = aa.ImSterne->Frame().copy();
    const StarVector stars = aa.State.StarList;

    aa.ImSterne->resize(size);
    aa.TimerSterneTimer();

    QCOMPARE(aa.ImSterne->Frame(), shown);
    QCOMPARE(aa.State.StarList.size(), stars.size());
    QCOMPARE(aa.State.StarList[1].X, stars[1].X);
    QVERIFY(m_messages.Texts.isEmpty());
}

QTEST_MAIN(TestTitleAnimation)
#include "tst_title_animation.moc"

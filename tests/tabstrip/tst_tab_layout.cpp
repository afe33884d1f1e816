/*
 * Pins down the integer arithmetic behind the tab strip: trimming a measured caption width,
 * sharing the strip's width among the tabs, finding the tab under an x, and choosing where a
 * dragged tab lands. Tab lists count from 1, so the vectors here carry an unused element 0. The
 * hit and drop tests take their layouts from TabsWithWidths() and so do not depend on
 * LayoutTabs(). The program runs without an application object, so nothing tested here may need a
 * widget or a palette.
 */
#include "tabstrip/tab_layout.h"
#include "util/gm_error.h"

#include <QtTest>

#include <climits>

using IntList = QList<int>;

class TestTabLayout : public QObject
{
    Q_OBJECT

private slots:
    void reducedTextWidth_data();
    void reducedTextWidth();
    void layoutSharesWholeWidth_data();
    void layoutSharesWholeWidth();
    void layoutOverflowIsAnError();
    void hitTest_data();
    void hitTest();
    void dropTarget_data();
    void dropTarget();
};

namespace {
// Places the tabs edge to edge from 0: widths 137, 88 and 175 give lefts 0, 137 and 225. Element 0
// keeps its defaults.
TabList TabsWithWidths(const IntList &widths)
{
    TabList tabs(std::size_t(widths.size()) + 1);
    int left = 0;
    for (int i = 1; i <= widths.size(); ++i) {
        tabs[std::size_t(i)].Left = left;
        tabs[std::size_t(i)].Width = widths[i - 1];
        left += widths[i - 1];
    }
    return tabs;
}
}

void TestTabLayout::reducedTextWidth_data()
{
    QTest::addColumn<int>("measured");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("reduced");
    // The limit equals the amount taken off, so a positive width cannot drop to 0: bold 3 becomes
    // 1, while bold 2 stays as it is.
    QTest::newRow("bold above 2 loses 2") << 52 << true << 50;
    QTest::newRow("bold 3 loses 2") << 3 << true << 1;
    QTest::newRow("bold 2 unchanged") << 2 << true << 2;
    QTest::newRow("bold empty caption") << 0 << true << 0;
    QTest::newRow("normal above 1 loses 1") << 91 << false << 90;
    QTest::newRow("normal 1 unchanged") << 1 << false << 1;
}

void TestTabLayout::reducedTextWidth()
{
    QFETCH(int, measured);
    QFETCH(bool, bold);
    QFETCH(int, reduced);
    QCOMPARE(ReducedTextWidth(measured, bold), reduced);
}

void TestTabLayout::layoutSharesWholeWidth_data()
{
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<IntList>("textWidths");
    QTest::addColumn<IntList>("widths");
    QTest::addColumn<IntList>("lefts");
    // 400 - (50 + 2 + 89) = 259 = 3 x 86 + 1.
    QTest::newRow("three captions share 259 spare pixels")
        << 400 << IntList{50, 2, 89} << IntList{137, 88, 175} << IntList{0, 137, 225};
    // 100 - 130 = -30: each -7 (truncated), tab 1 another -2.
    QTest::newRow("negative spare width, remainder to tab 1")
        << 100 << IntList{40, 30, 35, 25} << IntList{31, 23, 28, 18} << IntList{0, 31, 54, 82};
    QTest::newRow("one tab takes the whole width") << 73 << IntList{20} << IntList{73} << IntList{0};
    // The spare width is 0 - 10 = -10, so each tab gets 5 - 5 = 0.
    QTest::newRow("zero width strip") << 0 << IntList{5, 5} << IntList{0, 0} << IntList{0, 0};
}

void TestTabLayout::layoutSharesWholeWidth()
{
    QFETCH(int, stripWidth);
    QFETCH(IntList, textWidths);
    QFETCH(IntList, widths);
    QFETCH(IntList, lefts);
    const int32_t count = int32_t(textWidths.size());
    // The leading 0 is a filler that puts the text width of tab i at measured[i].
    std::vector<int32_t> measured{0};
    measured.insert(measured.end(), textWidths.begin(), textWidths.end());
    TabList tabs(std::size_t(count) + 1);

    LayoutTabs(tabs, count, stripWidth, measured);

    // The running sum shows that each tab starts where the one before it ends. Together with the
    // final total this means no gap, no overlap and no pixel lost to the division.
    int sum = 0;
    for (int32_t i = 1; i <= count; ++i) {
        QCOMPARE(tabs[std::size_t(i)].Width, widths[i - 1]);
        QCOMPARE(tabs[std::size_t(i)].Left, lefts[i - 1]);
        QCOMPARE(tabs[std::size_t(i)].Left, sum);
        sum += tabs[std::size_t(i)].Width;
    }
    QCOMPARE(sum, stripWidth);
}

void TestTabLayout::layoutOverflowIsAnError()
{
    TabList tabs(3);
    // The two text widths add up to INT32_MAX + 1, which does not fit in 32 bits; the layout has
    // to report that instead of wrapping around.
    const std::vector<int32_t> measured{0, INT32_MAX, 1};
    QVERIFY_THROWS_EXCEPTION(GmError, LayoutTabs(tabs, 2, 400, measured));
}

void TestTabLayout::hitTest_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("tab");
    // Tabs at 0, 137 and 225.
    QTest::newRow("left of tab 1") << -5 << 1;
    // A column on a boundary belongs to the tab that starts there: 136 is still tab 1, 137 is tab
    // 2. An x beyond either end counts as the nearest tab.
    QTest::newRow("first column") << 0 << 1;
    QTest::newRow("last column of tab 1") << 136 << 1;
    QTest::newRow("first column of tab 2") << 137 << 2;
    QTest::newRow("last tab's left") << 225 << 3;
    QTest::newRow("right of the strip") << 1000 << 3;
}

void TestTabLayout::hitTest()
{
    QFETCH(int, x);
    QFETCH(int, tab);
    QCOMPARE(TabAt(TabsWithWidths({137, 88, 175}), 3, x), tab);
}

// DropAt is the position the tab has after the move, counted with the tab already taken out of its
// old place. That is why tab 1 on the left half of tab 3 gives 2 and not 3. An x exactly on the
// middle counts as the half farther from the dragged tab: tab 1 at 250 gives 3, tab 4 at 150 gives
// 2.
void TestTabLayout::dropTarget_data()
{
    QTest::addColumn<int>("dragFrom");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("dropAt");
    QTest::addColumn<int>("marker"); // -1 unchanged, 0 hidden, 1 shown
    QTest::addColumn<int>("markerLeft");
    // Four tabs of 100: lefts 0, 100, 200, 300; middles 50, 150, 250, 350.
    QTest::newRow("tab 1 onto the right half of tab 3") << 1 << 260 << 3 << 1 << 300 - 17;
    // The marker goes 17 left of an edge of tab DropAt: its right edge when the tab moves right
    // (here 200), its left edge when it moves left.
    QTest::newRow("tab 1 onto the left half of tab 3") << 1 << 220 << 2 << 1 << 200 - 17;
    QTest::newRow("tab 1 onto the middle of tab 3") << 1 << 250 << 3 << 1 << 300 - 17;
    QTest::newRow("tab 4 onto the left half of tab 2") << 4 << 120 << 2 << 1 << 100 - 17;
    QTest::newRow("tab 4 onto the middle of tab 2") << 4 << 150 << 2 << 1 << 100 - 17;
    QTest::newRow("tab 4 onto the right half of tab 2") << 4 << 170 << 3 << 1 << 200 - 17;
    QTest::newRow("tab 2 onto the left half of tab 1") << 2 << 10 << 1 << 1 << 0 - 17;
    // Position 2 is where the tab already is, so there is nothing to mark. The last 0 is a filler,
    // since markerLeft is compared only for a shown marker.
    QTest::newRow("pointer over the dragged tab") << 2 << 150 << 2 << 0 << 0;
    QTest::newRow("tab 2 onto the right half of tab 1") << 2 << 60 << 2 << 0 << 0;
    QTest::newRow("right of the last tab") << 1 << 500 << 4 << 1 << 400 - 17;
    // TabAt() would turn a negative x into tab 1, but a drag gets no target there: DropAt is 0 and
    // the marker keeps the state it had.
    QTest::newRow("left of tab 1 leaves the marker alone") << 3 << -4 << 0 << -1 << 0;
}

void TestTabLayout::dropTarget()
{
    QFETCH(int, dragFrom);
    QFETCH(int, x);
    QFETCH(int, dropAt);
    QFETCH(int, marker);
    QFETCH(int, markerLeft);
    const DropTarget target = FindDropTarget(TabsWithWidths({100, 100, 100, 100}), 4, dragFrom, x);
    QCOMPARE(target.DropAt, dropAt);
    const DropTarget::Marker expected = marker < 0 ? DropTarget::Marker::Unchanged
        : marker == 0                              ? DropTarget::Marker::Hidden
                                                   : DropTarget::Marker::Shown;
    QCOMPARE(target.MarkerState, expected);
    if (expected == DropTarget::Marker::Shown)
        QCOMPARE(target.MarkerLeft, markerLeft);
}

QTEST_APPLESS_MAIN(TestTabLayout)
#include "tst_tab_layout.moc"

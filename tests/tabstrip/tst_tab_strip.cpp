/*
 * Drives a real TQVReg strip on a host widget and checks its selection, dragging, layout and
 * repainting. The fixture builds window, host and strip anew for each test, paints once and then
 * hooks up callbacks that write into m_events, so the log begins empty and holds just what the
 * test itself causes. Tests act through public calls, simulated mouse events, host resizes or a
 * font change, then compare Selected, DragFrom, DropAt, the drop marker, the captions and the log.
 * A log entry often carries the Selected value at that moment, which shows whether a callback ran
 * before or after the change.
 */
#include "platform/colours.h"
#include "platform/error_guard.h"
#include "platform/program_fonts.h"
#include "tabstrip/tab_strip.h"
#include "util/gm_error.h"
#include "tests/test_helpers.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QtTest>

#include <climits>
#include <memory>

// Default captions are the tab numbers, so the list of captions after a drag shows directly which
// tab went where.
class TestTabStrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionDefaults();
    void tabCountBelowOneIsRefused_data();
    void tabCountBelowOneIsRefused();
    void takesTheHostsLook_data();
    void takesTheHostsLook();
    void mainCaptionsShareTheWindowWidth();
    void followsTheHostsSize();
    void paintEventShowsThePicture();
    void selectTab_data();
    void selectTab();
    void selectTabOutsideTheListIsARangeError();
    void press_data();
    void press();
    void disabledStripIgnoresPresses();
    void drag_data();
    void drag();
    void dragThreshold_data();
    void dragThreshold();
    void notificationsFireInOrder_data();
    void notificationsFireInOrder();
    void disablingEndsADrag();
    void settingChange_data();
    void settingChange();
    void applicationFontChangeRepaints();

private:
    QPoint at(int tab, double fraction) const;
    QStringList captions() const;
    void record();

    // Owns everything: the host is a child of this window, and the strip and its marker are
    // children of the host.
    std::unique_ptr<QWidget> m_window;
    // This pointer and m_strip do not own their widgets. Both dangle after cleanup() until init()
    // sets them again.
    QWidget *m_host = nullptr;
    TQVReg *m_strip = nullptr;
    // Callback names in the order they fired, with their arguments or the current selection.
    QStringList m_events;
};

namespace {
const QColor HostColour(200, 200, 200);
const QColor HostTextColour(0, 0, 80);

// The window is 100 rows taller than the host, so a drag can leave the strip, for example to row
// 80, and still be inside the window.
std::unique_ptr<QWidget> NewWindow(int width, int height)
{
    auto w = std::make_unique<QWidget>();
    w->resize(width, height + 100);
    return w;
}

// The caller must keep the window alive, because it owns the returned host. Colours and font are
// set here, before a strip exists, since the strip takes its look from the host when it is
// constructed.
QWidget *NewPanel(QWidget *window, int width, int height)
{
    auto *host = new QWidget(window);
    host->setGeometry(0, 0, width, height);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, HostColour);
    palette.setColor(QPalette::WindowText, HostTextColour);
    host->setPalette(palette);
    host->setFont(ProgramFont(13));
    return host;
}
}

void TestTabStrip::init()
{
    FailOnAnyWarning();
    m_window = NewWindow(400, 50);
    m_host = NewPanel(m_window.get(), 400, 50);
    m_strip = new TQVReg(m_host, 4, QStringLiteral("MainTabStrip"));
    m_strip->ShowMarks = true;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // ShowMarks was assigned after the constructor had already made a picture, so the strip is
    // painted again with the setting in force.
    m_strip->PaintTabs();
    // Comes last so that none of the painting done during the setup reaches the log.
    record();
}

void TestTabStrip::cleanup()
{
    // Deletes the host, the strip and the marker along with the window.
    m_window.reset();
    m_events.clear();
}

// Clears the log and installs a recorder on each notification the tests look at. Selected is read
// when the callback runs, so going from tab 1 to tab 2 gives "BeforeSelect 1" and then "Select 2".
void TestTabStrip::record()
{
    m_events.clear();
    TQVReg *s = m_strip;
    s->OnBeforeSelect = [this, s] { m_events << QStringLiteral("BeforeSelect %1").arg(s->Selected); };
    s->OnSelect = [this, s] { m_events << QStringLiteral("Select %1").arg(s->Selected); };
    s->OnBeforeMove = [this] { m_events << QStringLiteral("BeforeMove"); };
    s->OnAfterMove = [this, s] { m_events << QStringLiteral("AfterMove %1").arg(s->Selected); };
    s->OnBeforeSwap = [this](int32_t a, int32_t b) { m_events << QStringLiteral("BeforeSwap %1 %2").arg(a).arg(b); };
    s->OnAfterSwap = [this](int32_t a, int32_t b) { m_events << QStringLiteral("AfterSwap %1 %2").arg(a).arg(b); };
    s->OnPainted = [this, s](TQVReg *painted) {
        // On a mismatch QCOMPARE returns from the lambda only, so the test is marked as failed and
        // "Painted" is missing from the log as well.
        QCOMPARE(painted, s);
        m_events << QStringLiteral("Painted");
    };
}

// A point on row 25, halfway down the 50-row strip, at the given fraction of the tab's width.
// Drags depend on the fraction: 0.25 lies in the left half of a tab and 0.75 in the right half.
QPoint TestTabStrip::at(int tab, double fraction) const
{
    const QRect r = m_strip->TabRect(tab);
    return QPoint(r.left() + int(r.width() * fraction), 25);
}

QStringList TestTabStrip::captions() const
{
    QStringList list;
    // Starts at 1 because element 0 of Tabs is not a tab.
    for (int i = 1; i <= m_strip->TabCount(); ++i)
        list << m_strip->Tabs[std::size_t(i)].Caption;
    return list;
}

void TestTabStrip::constructionDefaults()
{
    QCOMPARE(m_strip->TabCount(), 4);
    // One element more than there are tabs, since tab numbers index the list directly.
    QCOMPARE(m_strip->Tabs.size(), std::size_t(5));
    for (int i = 1; i <= 4; ++i) {
        const TQVTab &tab = m_strip->Tabs[std::size_t(i)];
        QCOMPARE(tab.Caption, QString::number(i));
        QVERIFY(tab.Bold && tab.Enabled && !tab.Image);
        QCOMPARE(tab.Colour, RgbToColour(0, 255, 0));
        QCOMPARE(tab.FontColour, RgbToColour(0, 0, 255));
        QCOMPARE(tab.Mark, TabMark::None);
    }
    QCOMPARE(m_strip->Selected, 0);
    QCOMPARE(m_strip->DragFrom, 0);
    QCOMPARE(m_strip->DropAt, 0);
    QVERIFY(!m_strip->UseTabColours && !m_strip->AllowDrag && !m_strip->BaselineToEnd);
    QCOMPARE(m_strip->objectName(), QStringLiteral("MainTabStrip"));
    QCOMPARE(m_strip->parentWidget(), m_host);
    QCOMPARE(m_strip->geometry(), QRect(0, 0, 400, 50));
    QCOMPARE(m_strip->focusPolicy(), Qt::NoFocus);
    QCOMPARE(m_strip->Picture().size(), QSize(400, 50));

    QWidget *marker = m_strip->DropMarker();
    QVERIFY(marker);
    QCOMPARE(marker->parentWidget(), m_host);
    QVERIFY(marker->isHidden());
    // While unused, the marker is parked just left of the host: columns -32 to -1.
    QCOMPARE(marker->geometry(), QRect(-32, 0, 32, 32));
    QCOMPARE(m_host->childAt(5, 5), m_strip); // hidden, so the strip is hit
    marker->show();
    // Qt stacks sibling widgets in the order of children(), so the last child is the one in front.
    QCOMPARE(m_host->children().last(), marker); // in front of the strip
}

void TestTabStrip::tabCountBelowOneIsRefused_data()
{
    QTest::addColumn<int>("tabCount");
    QTest::newRow("no tabs") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("most negative") << INT_MIN;
}

// The constructor must throw and leave the host as it was. A strip or marker that stayed behind as
// a child would change the list.
void TestTabStrip::tabCountBelowOneIsRefused()
{
    QFETCH(int, tabCount);
    const QObjectList before = m_host->children();
    QVERIFY_THROWS_EXCEPTION(GmError, [&] { TQVReg strip(m_host, tabCount); }());
    QCOMPARE(m_host->children(), before);
}

// Records which kinds of host pass on their colours and font. On a label or picture view the strip
// falls back to yellow with red text, even though the host has the same palette as in the other
// rows.
void TestTabStrip::takesTheHostsLook_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("hostLook");
    QTest::newRow("plain panel") << "panel" << true;
    QTest::newRow("frame") << "frame" << true;
    QTest::newRow("program panel") << "program panel" << true;
    QTest::newRow("window") << "window" << true;
    QTest::newRow("label") << "label" << false;
    QTest::newRow("a picture view as host") << "picture view" << false;
}

void TestTabStrip::takesTheHostsLook()
{
    QFETCH(QString, kind);
    QFETCH(bool, hostLook);
    auto top = NewWindow(300, 40);
    QWidget *host = kind == QLatin1String("panel") ? new QWidget(top.get())
        : kind == QLatin1String("frame")           ? new QFrame(top.get())
        : kind == QLatin1String("program panel")   ? new Panel(top.get())
        : kind == QLatin1String("label")           ? new QLabel(top.get())
        : kind == QLatin1String("picture view")    ? new ImageView(top.get())
                                                   : top.get();
    // The host must be fully set up before the strip is created, because its look is checked
    // straight after construction.
    host->resize(300, 40);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    palette.setColor(QPalette::WindowText, QColor(40, 50, 60));
    host->setPalette(palette);
    host->setFont(ProgramFont(21));

    // A local child widget must be destroyed before its parent, or the parent would delete an
    // object on the stack. Being declared after top, the strip goes first and removes itself from
    // the host.
    const TQVReg strip(host, 2);
    QCOMPARE(strip.StripColour, hostLook ? RgbToColour(10, 20, 30) : Colours::Yellow);
    QCOMPARE(strip.StripFontColour, hostLook ? RgbToColour(40, 50, 60) : Colours::Red);
    // The font is checked only where the host's look is taken over.
    if (hostLook)
        QCOMPARE(strip.font().pixelSize(), 21);
    // Row 2 lies in the band above the tabs, where the strip's colour appears without lightening.
    QCOMPARE(QColor(strip.Picture().pixel(5, 2)), hostLook ? QColor(10, 20, 30) : QColor(Qt::yellow));
}

// Tabs get widths that follow their captions and together fill the window: 197 + 93 + 321 + 179 =
// 790. Each tab starts where the one before it ends, for example 197 + 93 = 290 for tab 3.
void TestTabStrip::mainCaptionsShareTheWindowWidth()
{
    auto top = NewWindow(790, 50);
    TQVReg strip(NewPanel(top.get(), 790, 50), 4);
    const QStringList main{QStringLiteral("Hersteller-Information"), QStringLiteral("Seite 2"),
                           QStringLiteral("dein Gruselomat für die nächsten Wochen"),
                           QStringLiteral("[X] Programm-Ende")};
    for (int i = 1; i <= 4; ++i)
        strip.Tabs[std::size_t(i)].Caption = main[i - 1];
    // Writing a caption into Tabs does not go through a method of the strip; this call brings Left
    // and Width up to date.
    strip.PaintTabs();
    const QList<QPair<int, int>> expected{{0, 197}, {197, 93}, {290, 321}, {611, 179}};
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(strip.Tabs[std::size_t(i)].Left, expected[i - 1].first);
        QCOMPARE(strip.Tabs[std::size_t(i)].Width, expected[i - 1].second);
    }
}

// Resizing the host alone must resize the strip, its picture and the tabs, with no call to the
// strip.
void TestTabStrip::followsTheHostsSize()
{
    m_host->resize(500, 60);
    QCOMPARE(m_strip->geometry(), QRect(0, 0, 500, 60));
    QCOMPARE(m_strip->Picture().size(), QSize(500, 60));
    const TQVTab &last = m_strip->Tabs[4];
    QCOMPARE(last.Left + last.Width, 500);
    // Checks that a repaint happened, not how many there were.
    QVERIFY(m_events.contains(QStringLiteral("Painted")));
}

void TestTabStrip::paintEventShowsThePicture()
{
    m_strip->SelectTab(2);
    // QImage compares equal only for the same contents, so the grabbed image is first brought to
    // the picture's RGB32 format.
    QCOMPARE(m_strip->grab().toImage().convertToFormat(QImage::Format_RGB32), m_strip->Picture());
}

void TestTabStrip::selectTab_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("events");
    // Tab 1 is selected beforehand.
    QTest::newRow("another tab") << 2 << true << 2 << QStringList{"BeforeSelect 1", "Painted", "Select 2"};
    // Selecting the current tab again is not skipped: it sends the same three notifications as a
    // real change.
    QTest::newRow("the selected tab again") << 1 << true << 1 << QStringList{"BeforeSelect 1", "Painted", "Select 1"};
    QTest::newRow("a disabled tab only repaints") << 3 << false << 1 << QStringList{"Painted"};
    // Index 0 is accepted without an error but leaves the selection alone, just as a disabled tab
    // does.
    QTest::newRow("element 0 is no tab") << 0 << true << 1 << QStringList{"Painted"};
}

void TestTabStrip::selectTab()
{
    QFETCH(int, index);
    QFETCH(bool, enabled);
    QFETCH(int, selected);
    QFETCH(QStringList, events);
    m_strip->SelectTab(1);
    // Element 0 keeps its constructed state, so its row tests the index and not the Enabled flag.
    if (index > 0)
        m_strip->Tabs[std::size_t(index)].Enabled = enabled;
    // Drops the entries that selecting tab 1 has just written.
    m_events.clear();

    m_strip->SelectTab(index);
    QCOMPARE(m_strip->Selected, selected);
    QCOMPARE(m_events, events);
}

// The list has elements 0 to 4, so 5 and -1 are the nearest indices outside it. The error must
// come before any callback or repaint, hence the empty log.
void TestTabStrip::selectTabOutsideTheListIsARangeError()
{
    QVERIFY_THROWS_EXCEPTION(GmError, m_strip->SelectTab(5));
    QVERIFY_THROWS_EXCEPTION(GmError, m_strip->SelectTab(-1));
    QVERIFY(m_events.isEmpty());
}

void TestTabStrip::press_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("dragFrom");
    QTest::addColumn<QStringList>("events");
    // The columns hold int, so the button values are converted here and cast back to
    // Qt::MouseButton in the test.
    const int left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton;
    const QStringList selects2{"BeforeSelect 0", "Painted", "Select 2"};
    QTest::newRow("left press selects") << left << 2 << 25 << true << 2 << 2 << selects2;
    // Row 2 lies above the visible top of an unselected tab, yet the press still counts for the
    // tab below it.
    QTest::newRow("left press in the band above") << left << 2 << 2 << true << 2 << 2 << selects2;
    // Other buttons store the tab in DragFrom without selecting it, which later allows a drag with
    // the right button. A disabled tab is not recorded for either button.
    QTest::newRow("right press only records the tab") << right << 2 << 25 << true << 0 << 2 << QStringList{};
    QTest::newRow("middle press only records the tab") << middle << 2 << 25 << true << 0 << 2 << QStringList{};
    QTest::newRow("left press on a disabled tab repaints")
        << left << 2 << 25 << false << 0 << 0 << QStringList{"Painted"};
    QTest::newRow("right press on a disabled tab") << right << 2 << 25 << false << 0 << 0 << QStringList{};
}

void TestTabStrip::press()
{
    QFETCH(int, button);
    QFETCH(int, tab);
    QFETCH(int, y);
    QFETCH(bool, enabled);
    QFETCH(int, selected);
    QFETCH(int, dragFrom);
    QFETCH(QStringList, events);
    m_strip->Tabs[std::size_t(tab)].Enabled = enabled;

    // A click includes the release, so the checks below also show that DragFrom keeps its value
    // afterwards.
    QTest::mouseClick(m_strip, Qt::MouseButton(button), {}, QPoint(at(tab, 0.5).x(), y));
    QCOMPARE(m_strip->Selected, selected);
    QCOMPARE(m_strip->DragFrom, dragFrom);
    QCOMPARE(m_events, events);
}

void TestTabStrip::disabledStripIgnoresPresses()
{
    m_strip->SelectTab(1);
    m_events.clear();
    // Kept for comparison: neither disabling the strip nor the ignored press may change the
    // picture.
    const QImage before = m_strip->Picture();
    m_strip->setEnabled(false);
    QTest::mousePress(m_strip, Qt::LeftButton, {}, at(2, 0.5));
    QCOMPARE(m_strip->Selected, 1);
    QCOMPARE(m_strip->DragFrom, 0);
    QVERIFY(m_events.isEmpty());
    QCOMPARE(m_strip->Picture(), before);
}

// DropAt is the place the dragged tab will have after the move. Going right, the right half of tab
// 3 gives 3 and its left half gives 2; going left, the left half of tab 2 gives 2 and its right
// half gives 3. The marker stands at the right edge of tab DropAt when dragging right and at its
// left edge when dragging left. After a move the dragged tab is the selected one.
void TestTabStrip::drag_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("allowDrag");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("fraction"); // where on the target tab the pointer stops
    QTest::addColumn<bool>("leave"); // then moves off the strip before the release
    QTest::addColumn<int>("dropAt");
    QTest::addColumn<int>("markerTab"); // 0 = marker hidden
    QTest::addColumn<bool>("markerAtRightEdge");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selected");
    const int left = Qt::LeftButton, right = Qt::RightButton;
    QTest::newRow("tab 1 onto the right half of tab 3")
        << left << true << 1 << 3 << 0.75 << false << 3 << 3 << true << QStringList{"2", "3", "1", "4"} << 3;
    QTest::newRow("tab 1 onto the left half of tab 3")
        << left << true << 1 << 3 << 0.25 << false << 2 << 2 << true << QStringList{"2", "1", "3", "4"} << 2;
    QTest::newRow("tab 4 onto the left half of tab 2")
        << left << true << 4 << 2 << 0.25 << false << 2 << 2 << false << QStringList{"1", "4", "2", "3"} << 2;
    QTest::newRow("tab 4 onto the right half of tab 2")
        << left << true << 4 << 2 << 0.75 << false << 3 << 3 << false << QStringList{"1", "2", "4", "3"} << 3;
    // The drag has begun, as DropAt 2 shows, but dropping a tab on itself changes nothing, so no
    // marker appears.
    QTest::newRow("pointer over the dragged tab")
        << left << true << 2 << 2 << 0.95 << false << 2 << 0 << false << QStringList{"1", "2", "3", "4"} << 2;
    QTest::newRow("right button drags without selecting first")
        << right << true << 1 << 3 << 0.75 << false << 3 << 3 << true << QStringList{"2", "3", "1", "4"} << 3;
    // DropAt stays at 3 after the pointer has left the strip, so its value alone does not mean
    // that a release will move the tab.
    QTest::newRow("drop off the strip moves nothing")
        << left << true << 1 << 3 << 0.75 << true << 3 << 0 << false << QStringList{"1", "2", "3", "4"} << 1;
    QTest::newRow("without AllowDrag nothing moves")
        << left << false << 1 << 3 << 0.75 << false << 0 << 0 << false << QStringList{"1", "2", "3", "4"} << 1;
}

void TestTabStrip::drag()
{
    QFETCH(int, button);
    QFETCH(bool, allowDrag);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, fraction);
    QFETCH(bool, leave);
    QFETCH(int, dropAt);
    QFETCH(int, markerTab);
    QFETCH(bool, markerAtRightEdge);
    QFETCH(QStringList, order);
    QFETCH(int, selected);
    m_strip->AllowDrag = allowDrag;
    QWidget *marker = m_strip->DropMarker();
    const QPoint target = at(to, fraction);
    const QPoint outside(target.x(), 80);
    int expectedMarkerLeft = 0;
    if (markerTab > 0) {
        const QRect r = m_strip->TabRect(markerTab);
        // The marker is 32 wide and begins 17 columns before the edge. For an edge at column 300
        // it covers 283 to 314.
        expectedMarkerLeft = (markerAtRightEdge ? r.left() + r.width() : r.left()) - 17;
    }

    // A control the host gets after the strip must not hide the marker.
    auto *later = new QWidget(m_host);
    // One pixel in the bottom right corner, away from the points the mouse visits, so it cannot
    // catch the drag.
    later->setGeometry(m_host->width() - 1, m_host->height() - 1, 1, 1);
    later->show();

    QTest::mousePress(m_strip, Qt::MouseButton(button), {}, at(from, 0.5));
    // The press may select a tab and report it; from here on the log holds only what the drag and
    // the drop cause.
    m_events.clear();
    QTest::mouseMove(m_strip, target);
    // In the row that leaves the strip, markerTab is 0 for the end state, but at this point the
    // pointer is still on the target tab and the marker must be visible.
    QCOMPARE(marker->isHidden(), markerTab == 0 && !leave);
    if (markerTab > 0) {
        QCOMPARE(marker->x(), expectedMarkerLeft);
        // Last among the children means in front, even of the widget added after the strip.
        QCOMPARE(m_host->children().last(), marker);
    }
    if (leave) {
        QTest::mouseMove(m_strip, outside);
        QVERIFY(marker->isHidden());
    }
    QCOMPARE(m_strip->DropAt, dropAt);
    QTest::mouseRelease(m_strip, Qt::MouseButton(button), {}, leave ? outside : target);

    QVERIFY(marker->isHidden());
    QCOMPARE(captions(), order);
    QCOMPARE(m_strip->Selected, selected);
    QVERIFY(m_events.filter(QRegularExpression("Select")).isEmpty()); // a move selects silently
    // Only a drop that changes the order is a move, with its callbacks.
    const bool moved = order != QStringList{"1", "2", "3", "4"};
    QCOMPARE(m_events.filter(QRegularExpression("Move|Swap")).isEmpty(), !moved);
}

// The limit applies to each axis separately, not to the distance: (-19, -19) is almost 27 pixels
// away and still a click, while 20 along one axis starts the drag.
void TestTabStrip::dragThreshold_data()
{
    QTest::addColumn<QPoint>("moveBy");
    QTest::addColumn<bool>("dragging");
    QTest::newRow("19 to the right is a click") << QPoint(19, 0) << false;
    QTest::newRow("19 down is a click") << QPoint(0, 19) << false;
    QTest::newRow("19 to the left and 19 up is a click") << QPoint(-19, -19) << false;
    QTest::newRow("20 to the right starts the drag") << QPoint(20, 0) << true;
    QTest::newRow("20 to the left starts the drag") << QPoint(-20, 0) << true;
    QTest::newRow("20 up starts the drag") << QPoint(0, -20) << true;
}

// Drag-over runs only once the drag has begun, and it always sets DropAt.
void TestTabStrip::dragThreshold()
{
    QFETCH(QPoint, moveBy);
    QFETCH(bool, dragging);
    m_strip->AllowDrag = true;
    const QPoint start = at(2, 0.5);
    QTest::mousePress(m_strip, Qt::LeftButton, {}, start);
    QTest::mouseMove(m_strip, start + moveBy);
    // DropAt is 0 in a new strip, so any other value shows that drag-over has run.
    QCOMPARE(m_strip->DropAt != 0, dragging);
    QTest::mouseRelease(m_strip, Qt::LeftButton, {}, start + moveBy);
    QCOMPARE(m_strip->Selected, 2);
    // The pointer never leaves tab 2, so even a started drag ends with the order unchanged.
    QCOMPARE(captions(), (QStringList{"1", "2", "3", "4"}));
}

// A move is a chain of swaps between neighbours: tab 1 reaches place 3 through 1-2 and 2-3, tab 4
// reaches place 2 through 4-3 and 3-2. Each swap has its own pair of callbacks, while the strip
// repaints once after the last one and before AfterMove, which already sees the new selection.
void TestTabStrip::notificationsFireInOrder_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("to the right") << 1 << 3 << 0.75
                                  << QStringList{"BeforeSelect 0", "Painted",       "Select 1",       "BeforeMove",
                                                 "BeforeSwap 1 2", "AfterSwap 1 2", "BeforeSwap 2 3", "AfterSwap 2 3",
                                                 "Painted",        "AfterMove 3"};
    QTest::newRow("to the left") << 4 << 2 << 0.25
                                 << QStringList{"BeforeSelect 0", "Painted",       "Select 4",       "BeforeMove",
                                                "BeforeSwap 4 3", "AfterSwap 4 3", "BeforeSwap 3 2", "AfterSwap 3 2",
                                                "Painted",        "AfterMove 2"};
}

void TestTabStrip::notificationsFireInOrder()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, fraction);
    QFETCH(QStringList, events);
    m_strip->AllowDrag = true;
    QTest::mousePress(m_strip, Qt::LeftButton, {}, at(from, 0.5));
    QTest::mouseMove(m_strip, at(to, fraction));
    QTest::mouseRelease(m_strip, Qt::LeftButton, {}, at(to, fraction));
    // The log was not cleared after the press, so the three selection entries come first. Nothing
    // stands between them and BeforeMove: hovering over the target does not repaint the strip.
    QCOMPARE(m_events, events);
}

// Disabling the strip in the middle of a drag must hide the marker and forget the drag, not just
// pause it.
void TestTabStrip::disablingEndsADrag()
{
    m_strip->AllowDrag = true;
    QTest::mousePress(m_strip, Qt::LeftButton, {}, at(1, 0.5));
    QTest::mouseMove(m_strip, at(3, 0.75));
    QVERIFY(!m_strip->DropMarker()->isHidden());
    m_strip->setEnabled(false);
    QVERIFY(m_strip->DropMarker()->isHidden());
    // Qt does not hand mouse events to a disabled widget. Enabling the strip again lets the
    // release arrive, so the unchanged order shows that the drag itself is gone.
    m_strip->setEnabled(true);
    QTest::mouseRelease(m_strip, Qt::LeftButton, {}, at(3, 0.75));
    QCOMPARE(captions(), (QStringList{"1", "2", "3", "4"}));
}

// A repaint needs both code 42 and the section name. The name is compared as a whole and without
// regard to case, so "WindowMetricsX" does not count.
void TestTabStrip::settingChange_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("window metrics") << 42 << "WindowMetrics" << true;
    QTest::newRow("lower case") << 42 << "windowmetrics" << true;
    QTest::newRow("upper case") << 42 << "WINDOWMETRICS" << true;
    QTest::newRow("another section") << 42 << "WindowMetricsX" << false;
    QTest::newRow("no section") << 42 << "" << false;
    QTest::newRow("another code") << 43 << "WindowMetrics" << false;
}

void TestTabStrip::settingChange()
{
    QFETCH(int, code);
    QFETCH(QString, section);
    QFETCH(bool, repaints);
    // Called directly, so the test needs no real change of the system settings.
    m_strip->WindowMetricsChanged(code, section);
    QCOMPARE(m_events, repaints ? QStringList{"Painted"} : QStringList{});
}

void TestTabStrip::applicationFontChangeRepaints()
{
    const QFont original = QApplication::font();
    QFont bigger = original;
    bigger.setPixelSize(17);
    QApplication::setFont(bigger);
    // Events are processed while the larger font is in force, so the strip can react to it before
    // the font is put back.
    QCoreApplication::processEvents();
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the 17-pixel font set for the application.
    QApplication::setFont(original);
    QCOMPARE(m_events, QStringList{"Painted"});
}

QTEST_MAIN(TestTabStrip)
#include "tst_tab_strip.moc"

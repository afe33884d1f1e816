/*
 * A strip of tabs that fills its host widget, lets the user select tabs and drag them to another
 * place, and reports each step through callbacks. The tab records are the model: PaintTabs
 * measures and lays them out, draws them into an off-screen picture and schedules a repaint, and
 * the paint event copies that picture to the screen. A changed record therefore shows only after
 * the next PaintTabs. A drag is armed by a press, begins once the pointer has moved far enough and
 * ends with the release; DragFrom and DropAt carry its two ends between the mouse handlers.
 */
#include "tabstrip/tab_strip.h"

#include "platform/error_guard.h"
#include "platform/program_fonts.h"
#include "platform/window_metrics_notice.h"
#include "tabstrip/drop_marker.h"
#include "tabstrip/tab_painter.h"
#include "util/checked.h"
#include "util/gm_error.h"
#include "widgets/panel.h"

#include <QEvent>
#include <QFontMetrics>

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
template<typename Callback, typename... Args>
void Fire(const Callback &callback, Args... args)
{
    if (callback)
        callback(args...);
}

// A top-level window or a plain container; labels, buttons, picture views and the like are
// not. A plain QWidget or QFrame is a container only as itself: every subclass that draws
// something has its own meta-object.
bool IsFormOrPanel(const QWidget *host)
{
    const QMetaObject *kind = host->metaObject();
    return host->isWindow() || qobject_cast<const Panel *>(host) != nullptr || kind == &QWidget::staticMetaObject
        || kind == &QFrame::staticMetaObject;
}

// Element 0 is a zeroed record, so nothing can select it.
TQVTab NoTab()
{
    TQVTab tab;
    tab.Bold = false;
    tab.Enabled = false;
    tab.Colour = Colours::Black;
    tab.FontColour = Colours::Black;
    return tab;
}
}

TQVReg::TQVReg(QWidget *host, int32_t tabCount, const QString &name)
    : QWidget(host)
    , m_host(host)
{
    // At least one real tab must exist, since a column left of all tabs counts as tab 1 in the hit
    // test.
    if (tabCount < 1)
        throw GmError(QStringLiteral("TabCount must be at least 1"));
    // The model comes first: a resize may paint as soon as the geometry is set.
    Tabs.assign(std::size_t(tabCount) + 1, TQVTab{});
    Tabs[0] = NoTab();
    for (int32_t i = 1; i <= tabCount; ++i)
        Tabs[std::size_t(i)].Caption = QString::number(i);

    // Qt widgets are double-buffered by their backing store; the host needs nothing more.
    if (!name.isEmpty())
        setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the widget before a paint, so the picture has to cover it completely.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(host->rect());
    host->installEventFilter(this);

    // The marker is the host's child, not the strip's. The strip fills the host from its top left
    // corner, so a column of the strip is the same column for the marker.
    m_dropMarker = CreateDropMarker(host);
    TakeHostLook(host);
    m_appEvents = new WindowMetricsNotice(this);
    m_appEvents->OnSettingChange = [this](int code, const QString &section) { WindowMetricsChanged(code, section); };

    InstallTabStripAccessibility();
    // A screen reader hears of later changes only; the tabs as built are what it finds.
    for (const TQVTab &tab : Tabs)
        m_announced.push_back(AnnouncedTab{tab.Caption, tab.Enabled, tab.Mark});
    // The list of announced tabs must be filled by now, as PaintTabs hands it on for comparison;
    // it includes element 0, so its indexes match those of Tabs.
    PaintTabs();
}

void TQVReg::TakeHostLook(const QWidget *host)
{
    if (!IsFormOrPanel(host)) {
        StripColour = Colours::Yellow;
        StripFontColour = Colours::Red;
        return;
    }
    StripColour = FromQColor(host->palette().color(QPalette::Window));
    StripFontColour = FromQColor(host->palette().color(QPalette::WindowText));
    setFont(host->font());
}

QWidget *TQVReg::DropMarker() const
{
    return m_dropMarker;
}

// Uses the places of the last layout and the strip's full height, even for unselected tabs, which
// are drawn lower; this agrees with the hit test.
QRect TQVReg::TabRect(int32_t index) const
{
    const TQVTab &tab = At(Tabs, index);
    return QRect(tab.Left, 0, tab.Width, height());
}

// A disabled tab, element 0 included, causes a repaint and nothing else. OnBeforeSelect still sees
// the old selection; OnSelect comes when the new one is set and painted. Choosing the selected tab
// again fires both as well.
void TQVReg::SelectTab(int32_t index)
{
    if (!At(Tabs, index).Enabled) {
        PaintTabs();
        return;
    }
    Fire(OnBeforeSelect);
    const int32_t previous = Selected;
    Selected = index;
    PaintTabs();
    // The notification may take the strip away with its window.
    const QPointer<TQVReg> alive(this);
    Fire(OnSelect);
    if (alive)
        AnnounceTabSelection(this, previous, index);
}

// Does what a left press does, but arms no drag. During a drag it is ignored, so that DragFrom
// keeps naming the tab under way.
void TQVReg::ClickTab(int32_t index)
{
    if (!isEnabled() || m_dragging)
        return;
    if (At(Tabs, index).Enabled)
        DragFrom = index;
    SelectTab(index);
}

// The call to make after any change to the tabs or the look. The update is only scheduled, so when
// OnPainted fires the picture is ready but not yet on the screen.
void TQVReg::PaintTabs()
{
    RenderPicture();
    update();
    AnnounceTabChanges(this, m_announced);
    Fire(OnPainted, this);
}

// Kept apart from PaintTabs so that the paint event can renew the picture without scheduling
// another paint or firing callbacks.
void TQVReg::RenderPicture()
{
    QFont font = this->font();
    std::vector<int32_t> textWidths(std::size_t(TabCount()) + 1, 0);
    for (int32_t i = 1; i <= TabCount(); ++i) {
        const TQVTab &tab = At(Tabs, i);
        font.setBold(tab.Bold);
        At(textWidths, i) = ReducedTextWidth(QFontMetrics(font).horizontalAdvance(tab.Caption), tab.Bold);
    }
    LayoutTabs(Tabs, TabCount(), width(), textWidths);
    // Measured in the style of the last tab, as the font now stands.
    const int32_t textHeight = WindowsTextHeight(font);

    // The picture has device pixels but is drawn in logical ones: a strip of 300 x 60 at ratio 1.5
    // gets 450 x 90 pixels. A strip without area yields a null picture, which must not be painted
    // on; its tabs are laid out all the same.
    const qreal ratio = devicePixelRatioF();
    m_picture = QImage(size() * ratio, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    if (!m_picture.isNull()) {
        const TabStripLook look{StripColour, StripFontColour, this->font(), ShowMarks, UseTabColours, BaselineToEnd};
        PaintTabStrip(m_picture, look, Tabs, TabCount(), Selected, textWidths, textHeight);
    }
}

void TQVReg::WindowMetricsChanged(int code, const QString &section)
{
    QString lower = section;
    for (QChar &c : lower)
        c = c.toLower();
    if (code == WindowMetricsNotice::WindowMetricsCode && lower == QLatin1String("windowmetrics"))
        PaintTabs();
}

void TQVReg::DragOver(int32_t x, bool leaving)
{
    const DropTarget target = FindDropTarget(Tabs, TabCount(), DragFrom, x);
    DropAt = target.DropAt;
    if (!m_dropMarker)
        return;
    if (target.MarkerState == DropTarget::Marker::Shown) {
        m_dropMarker->move(target.MarkerLeft, m_dropMarker->y());
        // In front of whatever the host got after the strip.
        m_dropMarker->raise();
        m_dropMarker->show();
    } else if (target.MarkerState == DropTarget::Marker::Hidden) {
        m_dropMarker->hide();
    }
    // Leaving wins over a marker just shown above. DropAt keeps its value, but ReleaseAt drops
    // nothing while the pointer is outside.
    if (leaving)
        m_dropMarker->hide();
}

void TQVReg::DragDrop()
{
    if (m_dropMarker)
        m_dropMarker->hide();
    // Zero means that no target was found; the tab's own place means no move. Neither fires a
    // callback.
    if (DropAt == 0 || DropAt == DragFrom)
        return;
    Fire(OnBeforeMove);
    // Moving by neighbour swaps keeps the other tabs in order: from 2 to 4, A B C D becomes A C B
    // D and then A C D B. An owner can repeat each swap on its own data per tab.
    if (DropAt > DragFrom) {
        for (int32_t i = DragFrom; i < DropAt; ++i)
            SwapNeighbours(i, i + 1);
    } else {
        for (int32_t i = DragFrom; i > DropAt; --i)
            SwapNeighbours(i, i - 1);
    }
    // The moved tab becomes the selected one without OnBeforeSelect or OnSelect. The repaint must
    // follow the swaps, since the records carried their old Left and Width along.
    const int32_t previous = Selected;
    Selected = DropAt;
    PaintTabs();
    AnnounceTabSelection(this, previous, Selected);
    Fire(OnAfterMove);
}

void TQVReg::SwapNeighbours(int32_t a, int32_t b)
{
    Fire(OnBeforeSwap, a, b);
    std::swap(At(Tabs, a), At(Tabs, b));
    Fire(OnAfterSwap, a, b);
}

void TQVReg::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        // The screen's pixel ratio may have changed since (a browser's zoom, another screen).
        if (!qFuzzyCompare(m_picture.devicePixelRatio(), devicePixelRatioF()))
            RenderPicture();
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), m_picture);
    });
}

void TQVReg::resizeEvent(QResizeEvent *)
{
    Guarded([&] { PaintTabs(); });
}

void TQVReg::mousePressEvent(QMouseEvent *event)
{
    Guarded([&] { PressAt(event->button(), event->position().toPoint()); });
}

void TQVReg::mouseMoveEvent(QMouseEvent *event)
{
    Guarded([&] { DragTo(event->position().toPoint()); });
}

void TQVReg::mouseReleaseEvent(QMouseEvent *event)
{
    Guarded([&] { ReleaseAt(event->position().toPoint()); });
}

void TQVReg::changeEvent(QEvent *event)
{
    // A strip switched off in the middle of a drag gets no release any more.
    Guarded([&] {
        if (event->type() == QEvent::EnabledChange && !isEnabled() && m_dragArmed) {
            // Without this the drag would stay open, and once the strip is enabled again PressAt
            // and ClickTab would turn clicks away.
            if (m_dropMarker)
                m_dropMarker->hide();
            EndDrag();
        }
    });
    QWidget::changeEvent(event);
}

// Follows the host's size; the new geometry leads to a resize event and so to PaintTabs. The event
// is passed on, so the host still handles it.
bool TQVReg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        Guarded([&] { setGeometry(m_host->rect()); });
    return QWidget::eventFilter(watched, event);
}

// Any button can arm a drag on an enabled tab, but only the left one selects. Selecting comes last
// because OnSelect may take the strip away, and no member is touched afterwards.
void TQVReg::PressAt(Qt::MouseButton button, QPoint pos)
{
    if (!isEnabled() || m_dragging)
        return;
    const int32_t t = TabAt(Tabs, TabCount(), pos.x());
    if (At(Tabs, t).Enabled) {
        DragFrom = t;
        if (AllowDrag) {
            m_dragArmed = true;
            m_pressPos = pos;
        }
    }
    if (button == Qt::LeftButton)
        SelectTab(t);
}

void TQVReg::DragTo(QPoint pos)
{
    if (!m_dragArmed)
        return;
    if (!m_dragging) {
        const QPoint moved = pos - m_pressPos;
        if (std::max(std::abs(moved.x()), std::abs(moved.y())) < DragThreshold)
            return;
        m_dragging = true;
    }
    const bool inside = rect().contains(pos);
    setCursor(inside ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    // The first move outside still goes through, marked as leaving, to hide the marker; further
    // ones do not. The flag is therefore renewed only after this test.
    if (inside || m_pointerInside)
        DragOver(pos.x(), !inside);
    m_pointerInside = inside;
}

void TQVReg::ReleaseAt(QPoint pos)
{
    // The release point counts as a last move, so DropAt is current before the drop. The drag ends
    // only after DragDrop, which keeps ClickTab shut while its callbacks run.
    DragTo(pos);
    if (m_dragging && m_pointerInside)
        DragDrop();
    EndDrag();
}

void TQVReg::EndDrag()
{
    m_dragArmed = false;
    m_dragging = false;
    m_pointerInside = false;
    unsetCursor();
}

#include "platform/frame_placement.h"

#include "platform/error_guard.h"
#include "platform/window_manager_frame.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

FrameMarginsSource &Source()
{
    static FrameMarginsSource source;
    return source;
}

// Window managers give a program's windows alike frames: the last one seen is the best
// guess for a window not yet shown when the window manager does not say.
QMargins &LastSeenMargins()
{
    static QMargins margins;
    return margins;
}

QMargins WindowManagerMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    QMargins margins = handle && window->isVisible() ? handle->frameMargins() : QMargins();
    if (margins.isNull() && !window->isVisible())
        margins = AskWindowManagerForFrame(window);
    if (!margins.isNull())
        LastSeenMargins() = margins;
    return margins.isNull() ? LastSeenMargins() : margins;
}

// The frame is the window's own once the window is shown and the margins are not null.
bool FrameIsKnown(const QWidget *window)
{
    if (Source())
        return window->isVisible();
    const QWindow *handle = window->windowHandle();
    return handle && window->isVisible() && !handle->frameMargins().isNull();
}

void MoveOuterTo(QWidget *window, const QRect &outer, const QMargins &margins)
{
    window->setGeometry(outer.marginsRemoved(margins));
}

// Watches a shown window until its frame is known, then places it again if that frame is
// not the one it was placed with. Events that precede the first paint are enough: a move or
// resize from the window manager, the show itself and the first update request.
class FramePlacementWatcher : public QObject
{
    Q_OBJECT

public:
    FramePlacementWatcher(QWidget *window, OuterPlacement place, QMargins used)
        : QObject(window)
        , m_window(window)
        , m_place(std::move(place))
        , m_used(used)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::UpdateRequest:
            case QEvent::WindowActivate:
                Guarded([&] { Check(); });
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Check()
    {
        if (!m_window || !FrameIsKnown(m_window))
            return;
        // Done before the move, whose own events come back through this filter.
        m_window->removeEventFilter(this);
        deleteLater();
        const QMargins margins = FrameMarginsOf(m_window);
        if (margins != m_used) {
            const QRect outer = m_window->geometry().marginsAdded(margins);
            MoveOuterTo(m_window, m_place(outer), margins);
        }
    }

    QPointer<QWidget> m_window;
    OuterPlacement m_place;
    QMargins m_used;
};

}

void SetFrameMarginsSource(FrameMarginsSource source)
{
    Source() = std::move(source);
    LastSeenMargins() = QMargins();
}

QMargins FrameMarginsOf(const QWidget *window)
{
    return Source() ? Source()(window) : WindowManagerMargins(window);
}

QRect OuterGeometry(const QWidget *window)
{
    return window->geometry().marginsAdded(FrameMarginsOf(window));
}

void PlaceByFrame(QWidget *window, OuterPlacement place)
{
    const QMargins margins = FrameMarginsOf(window);
    MoveOuterTo(window, place(window->geometry().marginsAdded(margins)), margins);
    // One watcher at a time: the newest placement is the one to repeat.
    for (QObject *child : window->children()) {
        if (auto *old = qobject_cast<FramePlacementWatcher *>(child)) {
            window->removeEventFilter(old);
            old->deleteLater();
        }
    }
    if (!FrameIsKnown(window))
        new FramePlacementWatcher(window, std::move(place), margins);
}

#include "frame_placement.moc"

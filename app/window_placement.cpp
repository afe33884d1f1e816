#include "app/window_placement.h"

#include "platform/frame_placement.h"
#include "platform/work_area.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
template<typename Edge>
int32_t LargestChildEdge(const QWidget *window, Edge edge)
{
    int32_t largest = 0;
    for (const QObject *object : window->children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        // isHidden() rather than !isVisible(): children of a window not yet shown aren't visible,
        // but still count.
        if (child && !child->isWindow() && !child->isHidden())
            largest = std::max(largest, int32_t(edge(child->geometry())));
    }
    return largest;
}

// The control's own border: the half of what its outer width adds to its client width.
int32_t HalfBorder(const QWidget *widget)
{
    return (widget->frameGeometry().width() - widget->width()) / 2;
}
}

int32_t RightmostChildEdge(const QWidget *window)
{
    return LargestChildEdge(window, [](const QRect &r) { return r.x() + r.width(); });
}

int32_t BottommostChildEdge(const QWidget *window)
{
    return LargestChildEdge(window, [](const QRect &r) { return r.y() + r.height(); });
}

void FitClientToControls(QWidget *window, int32_t rightMargin, int32_t bottomMargin)
{
    const QSize client(RightmostChildEdge(window) + rightMargin, BottommostChildEdge(window) + bottomMargin);
    // Equal minimum and maximum sizes mean a fixed size; a plain resize() would be held at the old
    // one.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(client);
    else
        window->resize(client);
}

QRect ClampToWorkArea(QRect window, const QRect &workArea)
{
    const int32_t l = workArea.x(), t = workArea.y(), w = workArea.width(), h = workArea.height();
    if (l + w < window.left() + window.width())
        window.moveLeft(l + w - window.width());
    if (window.left() < l)
        window.moveLeft(l);
    // The top rule comes last so that a window taller than the area keeps its title bar and
    // tab strip within reach, as window managers keep a title bar on the screen.
    if (t + h < window.top() + window.height())
        window.moveTop(t + h - window.height());
    if (window.top() < t)
        window.moveTop(t);
    return window;
}

void ClampToWorkArea(QWidget *window)
{
    PlaceByFrame(window, [window](const QRect &outer) { return ClampToWorkArea(outer, WorkAreaOf(window)); });
}

QRect CenteredOn(const QRect &window, const QRect &area)
{
    return QRect(area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2,
                 window.width(), window.height());
}

void CenterOnWorkArea(QWidget *window, const QWidget *target)
{
    QRect area;
    if (!target)
        area = WorkAreaOf(window);
    else if (target->isWindow())
        area = OuterGeometry(target);
    else
        area = QRect(target->mapToGlobal(QPoint(0, 0)), target->size());
    PlaceByFrame(window, [window, area](const QRect &outer) {
        return ClampToWorkArea(CenteredOn(outer, area), WorkAreaOf(window));
    });
}

int32_t LeftRelativeTo(const QWidget *control, const QObject *reference)
{
    if (qobject_cast<const QScreen *>(reference))
        return control->mapToGlobal(QPoint(0, 0)).x() - HalfBorder(control);
    if (!qobject_cast<const QWidget *>(reference))
        return 0;
    int32_t x = control->x();
    // The walk ends at the reference or at a top-level window, whose screen position must not
    // enter the sum.
    for (const QWidget *p = control->parentWidget(); p && p != reference && !p->isWindow(); p = p->parentWidget())
        x += p->x() + HalfBorder(p);
    return x;
}

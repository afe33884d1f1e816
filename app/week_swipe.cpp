#include "app/week_swipe.h"

#include "app/main_window.h"
#include "platform/error_guard.h"

#include <QInputDevice>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>

namespace {
// Shorter than this, a touch is a tap; a swipe goes at least twice as far sideways as up or down.
constexpr int MinimumTravel = 60;

bool FromTouch(const QMouseEvent &event)
{
    const QInputDevice *device = event.device();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}
}

WeekSwipe::WeekSwipe(QWidget *page, std::function<void(WeekStep)> step)
    : QObject(page)
    , m_step(std::move(step))
{
    page->installEventFilter(this);
    for (QWidget *child : page->findChildren<QWidget *>())
        child->installEventFilter(this);
}

std::optional<WeekStep> WeekSwipe::StepOf(QPoint from, QPoint to)
{
    const QPoint travel = to - from;
    if (std::abs(travel.x()) < MinimumTravel || std::abs(travel.x()) < 2 * std::abs(travel.y()))
        return std::nullopt;
    return travel.x() < 0 ? WeekStep::Forward : WeekStep::Back;
}

bool WeekSwipe::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        const auto &mouse = static_cast<const QMouseEvent &>(*event);
        if (FromTouch(mouse)) {
            const QPoint at = mouse.globalPosition().toPoint();
            if (type == QEvent::MouseButtonPress) {
                m_start = at;
            } else if (m_start) {
                const std::optional<WeekStep> step = StepOf(*m_start, at);
                m_start.reset();
                if (step)
                    Guarded([&] { m_step(*step); });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

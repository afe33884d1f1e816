#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QWidget;
enum class WeekStep;

// A finger's swipe across the results page pages the weeks: leftwards to the next one,
// rightwards back, as a page is turned. Only touches count (the presses and releases Qt
// makes of them); a mouse drag pages nothing.
class WeekSwipe : public QObject
{
    Q_OBJECT

public:
    // Watches `page` and the controls on it, and hands each swipe's step to `step`.
    WeekSwipe(QWidget *page, std::function<void(WeekStep)> step);

    // The step a touch from `from` to `to` makes: none unless it went mostly sideways, far
    // enough not to be a tap.
    static std::optional<WeekStep> StepOf(QPoint from, QPoint to);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(WeekStep)> m_step;
    std::optional<QPoint> m_start;
};

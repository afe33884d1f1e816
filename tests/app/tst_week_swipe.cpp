/*
 * Checks that a touch drag across a page becomes a step of one week and that a mouse drag does
 * not. The rows of stepOf probe the decision itself with a start and an end point.
 * touchesPageAndMouseDoesNot sends press and release events to widgets and collects what WeekSwipe
 * hands to its callback.
 */
#include "app/main_window.h"
#include "app/week_swipe.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QtTest>

#include <memory>
#include <vector>

// Lets the optional serve as a column of test data, which is stored by meta type.
Q_DECLARE_METATYPE(std::optional<WeekStep>)

class TestWeekSwipe : public QObject
{
    Q_OBJECT

private slots:
    void stepOf_data();
    void stepOf();
    void touchesPageAndMouseDoesNot();
};

void TestWeekSwipe::stepOf_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<std::optional<WeekStep>>("expected");
    QTest::newRow("leftwards: the next week") << QPoint(-80, 10) << std::optional(WeekStep::Forward);
    QTest::newRow("rightwards: the week before") << QPoint(80, -10) << std::optional(WeekStep::Back);
    // The limit is inclusive: 60 px across pages, 59 px in the next row does not.
    QTest::newRow("just far enough") << QPoint(-60, 0) << std::optional(WeekStep::Forward);
    QTest::newRow("too short: a tap") << QPoint(-59, 0) << std::optional<WeekStep>();
    // The height may be at most half the width: 51 over 100 is refused, 50 over 100 in the next
    // row still pages.
    QTest::newRow("too steep: a scroll") << QPoint(-100, 51) << std::optional<WeekStep>();
    QTest::newRow("just flat enough") << QPoint(100, 50) << std::optional(WeekStep::Back);
}

void TestWeekSwipe::stepOf()
{
    QFETCH(QPoint, to);
    QFETCH(std::optional<WeekStep>, expected);
    const QPoint from(300, 200);
    QCOMPARE(WeekSwipe::StepOf(from, from + to), expected);
}

namespace {
// No move event lies between press and release, so the swipe has to be recognised from these two
// points alone. Both are in the widget's own coordinates.
void Drag(QWidget *widget, QPoint from, QPoint to, const QPointingDevice *device)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, widget->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier, device);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, to, widget->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier, device);
    QApplication::sendEvent(widget, &release);
}
}

void TestWeekSwipe::touchesPageAndMouseDoesNot()
{
    QWidget page;
    auto *label = new QLabel(QStringLiteral("Text"), &page);
    label->setGeometry(0, 0, 200, 100);
    std::vector<WeekStep> steps;
    new WeekSwipe(&page, [&steps](WeekStep step) { steps.push_back(step); });
    const std::unique_ptr<QPointingDevice> touch(QTest::createTouchDevice());

    // On a control of the page as on the page itself; one step per swipe.
    Drag(label, QPoint(150, 50), QPoint(20, 60), touch.get());
    Drag(&page, QPoint(20, 150), QPoint(190, 150), touch.get());
    // Only 10 px across, so it must add no third step.
    Drag(&page, QPoint(20, 150), QPoint(30, 150), touch.get());
    QCOMPARE(steps, (std::vector<WeekStep>{WeekStep::Forward, WeekStep::Back}));

    // A mouse dragged the same way selects or does nothing, but pages nothing.
    Drag(label, QPoint(150, 50), QPoint(20, 60), QPointingDevice::primaryPointingDevice());
    QCOMPARE(steps.size(), std::size_t(2));
}

QTEST_MAIN(TestWeekSwipe)
#include "tst_week_swipe.moc"

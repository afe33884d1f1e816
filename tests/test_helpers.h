#pragma once

// What several tests share: the planet bar caption, the permutation check, the checked
// states of the answers and a catcher for the error guard's message boxes.

#include "util/ordered_sort.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

// A planet's status in reception: `before` dashes, the marker, `after` dashes.
inline QString PlanetBar(int before, int after)
{
    return QStringLiteral("empfange Daten [") + QString(before, u'-') + u'|' + QString(after, u'-') + u']';
}

// True when entries 1 to n of the order hold each of 1 to n once, and nothing else.
inline bool IsPermutation(const OrderArray &order, int32_t n)
{
    if (order.size() != std::size_t(n) + 1)
        return false;
    std::vector<int32_t> entries(order.begin() + 1, order.end());
    std::sort(entries.begin(), entries.end());
    std::vector<int32_t> expected(static_cast<std::size_t>(n));
    std::iota(expected.begin(), expected.end(), 1);
    return entries == expected;
}

// For QTest::failOnWarning: any warning, except the offscreen platform's notes that it can't
// raise a popup menu or grab the keyboard and mouse for it.
inline QRegularExpression AnyWarningButPopupNotes()
{
    return QRegularExpression(
        QStringLiteral("^(?!This plugin does not support (raise\\(\\)|grabbing the (keyboard|mouse))$)"));
}

// Whether each answer button, in table order, is chosen.
template<typename Window>
std::vector<bool> CheckedStates(const Window &aa)
{
    std::vector<bool> states;
    for (int32_t i = 1; i <= aa.QuestionButtonCount(); ++i)
        states.push_back(aa.QuestionButtons[std::size_t(i)]->isChecked());
    return states;
}

#ifdef QT_WIDGETS_LIB
#include "platform/error_guard.h"

// Collects the texts the error guard would show in message boxes, from Start to Stop.
class CaughtMessages
{
public:
    QStringList Texts;

    // onMessage runs after each text is caught, while the box would be open.
    void Start(std::function<void()> onMessage = {})
    {
        Texts.clear();
        SetMessageSink([this, onMessage](const QString &text) {
            Texts << text;
            if (onMessage)
                onMessage();
        });
    }
    void Stop() { SetMessageSink(nullptr); }
    QString Joined() const { return Texts.join(QLatin1Char('|')); }
};

#include <QAccessible>
#include <QApplication>
#include <QTimer>

// Runs the application's event loop with `action` as its first event and returns the exit
// status. A watchdog ends a loop that nothing ends with 99, a status the tests reject.
inline int ExitStatusAfter(QObject *context, std::function<void()> action)
{
    QTimer::singleShot(0, context, std::move(action));
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    const int status = QApplication::exec();
    watchdog.stop();
    return status;
}

// An accessible state as letters: s selected, d disabled, c checked, f focused.
inline QString StateFlags(const QAccessible::State &s)
{
    QString flags;
    if (s.selected)
        flags += QLatin1Char('s');
    if (s.disabled)
        flags += QLatin1Char('d');
    if (s.checked)
        flags += QLatin1Char('c');
    if (s.focused)
        flags += QLatin1Char('f');
    return flags;
}
#endif

#pragma once

// What several tests share: the first answers of the questions, the golden text orders,
// the warning trap, the planet bar caption, the permutation check, the checked states of
// the answers and a catcher for the error guard's message boxes.

#include "util/ordered_sort.h"

#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <utility>
#include <vector>

// The answer button each of the five questions starts with, as the questionnaire table
// numbers them; a question's last answer is the one before the next question's first.
inline constexpr std::array<int32_t, 5> FirstAnswers = {1, 10, 14, 20, 33};
inline constexpr int32_t AnswerButtonCount = 42;
inline constexpr std::array<int32_t, 5> LastAnswers = {FirstAnswers[1] - 1, FirstAnswers[2] - 1, FirstAnswers[3] - 1,
                                                       FirstAnswers[4] - 1, AnswerButtonCount};

inline bool OnWindows()
{
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

// Any Qt warning fails the running test; called from each test's init().
inline void FailOnAnyWarning()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
}

// The horoscope a user sees for a set of answers: the text order of categories 1 to 6,
// worked out once and written down, so that no test takes its expectation from the engine.
struct GoldenHoroscope
{
    const char *Name;
    std::vector<int32_t> Answers; // ascending
    std::array<OrderArray, 6> Orders;
};

inline const std::vector<GoldenHoroscope> &GoldenHoroscopes()
{
    static const std::vector<GoldenHoroscope> horoscopes = {
        {"first answers",
         {1, 10, 14, 20, 33},
         {{
             OrderArray{24, 6, 9, 11, 2, 21, 12, 24, 17, 5, 10, 4, 13, 3, 20, 7, 15, 19, 22, 18, 8, 16, 23, 14, 1},
             OrderArray{24, 2, 16, 23, 18, 9, 11, 20, 22, 3, 10, 7, 19, 12, 8, 21, 14, 6, 13, 5, 1, 15, 17, 4, 24},
             OrderArray{24, 6, 18, 13, 5, 8, 23, 20, 22, 15, 24, 12, 1, 14, 17, 9, 3, 10, 7, 4, 19, 11, 21, 16, 2},
             OrderArray{24, 9, 14, 16, 13, 22, 8, 12, 3, 24, 4, 18, 2, 10, 6, 21, 20, 17, 5, 23, 11, 15, 1, 7, 19},
             OrderArray{24, 12, 19, 21, 3, 13, 20, 17, 22, 18, 9, 4, 5, 10, 1, 24, 16, 23, 15, 11, 8, 14, 6, 2, 7},
             OrderArray{24, 1, 7, 12, 8, 13, 21, 11, 16, 5, 22, 9, 23, 4, 19, 6, 14, 15, 17, 10, 2, 18, 24, 20, 3},
         }}},
        {"last answers",
         {9, 13, 19, 32, 42},
         {{
             OrderArray{24, 11, 18, 20, 2, 12, 19, 16, 21, 17, 8, 3, 4, 9, 23, 15, 22, 14, 10, 7, 24, 13, 5, 1, 6},
             OrderArray{24, 23, 24, 13, 20, 15, 6, 8, 17, 19, 22, 7, 4, 16, 9, 5, 18, 11, 3, 10, 2, 12, 14, 1, 21},
             OrderArray{24, 15, 22, 24, 6, 16, 23, 20, 1, 21, 12, 7, 8, 13, 4, 2, 19, 18, 14, 11, 3, 17, 9, 5, 10},
             OrderArray{24, 9, 23, 16, 18, 10, 17, 14, 19, 15, 6, 1, 2, 7, 21, 13, 20, 12, 8, 5, 22, 24, 11, 3, 4},
             OrderArray{24, 10, 17, 8, 1, 4, 18, 5, 21, 11, 3, 15, 14, 23, 16, 7, 12, 20, 13, 19, 22, 9, 2, 6, 24},
             OrderArray{24, 10, 17, 8, 1, 4, 18, 5, 21, 11, 3, 15, 14, 23, 16, 7, 12, 20, 13, 19, 22, 9, 2, 6, 24},
         }}},
        {"middle answers",
         {4, 11, 16, 27, 37},
         {{
             OrderArray{24, 19, 1, 2, 10, 20, 24, 5, 16, 11, 12, 17, 8, 3, 4, 6, 23, 22, 18, 15, 7, 21, 13, 9, 14},
             OrderArray{24, 8, 4, 14, 19, 1, 3, 15, 5, 20, 7, 18, 23, 12, 16, 11, 13, 21, 22, 24, 2, 17, 9, 6, 10},
             OrderArray{24, 5, 19, 21, 12, 14, 23, 6, 13, 10, 22, 15, 11, 2, 3, 24, 17, 9, 16, 8, 4, 1, 18, 20, 7},
             OrderArray{24, 4, 9, 11, 8, 17, 23, 3, 7, 19, 13, 5, 1, 21, 24, 22, 16, 15, 12, 18, 6, 10, 2, 20, 14},
             OrderArray{24, 19, 18, 7, 21, 11, 8, 14, 4, 3, 22, 12, 1, 6, 16, 23, 5, 20, 10, 17, 24, 13, 2, 15, 9},
             OrderArray{24, 1, 24, 13, 2, 17, 14, 5, 20, 10, 9, 18, 7, 12, 22, 11, 16, 4, 3, 23, 6, 19, 8, 21, 15},
         }}},
        {"answers 2 10 14 20 35",
         {2, 10, 14, 20, 35},
         {{
             OrderArray{24, 19, 18, 7, 21, 11, 8, 14, 4, 3, 22, 12, 1, 6, 16, 23, 5, 20, 10, 17, 24, 13, 2, 15, 9},
             OrderArray{24, 13, 20, 12, 1, 15, 22, 5, 2, 19, 8, 21, 24, 16, 6, 10, 17, 14, 4, 11, 18, 7, 23, 9, 3},
             OrderArray{24, 20, 24, 10, 19, 23, 14, 15, 1, 13, 6, 21, 17, 2, 9, 4, 16, 8, 11, 7, 22, 5, 12, 18, 3},
             OrderArray{24, 13, 20, 12, 1, 15, 22, 5, 2, 19, 8, 21, 24, 16, 6, 10, 17, 14, 4, 11, 18, 7, 23, 9, 3},
             OrderArray{24, 12, 17, 19, 16, 2, 11, 15, 6, 7, 21, 5, 13, 9, 24, 23, 20, 1, 8, 3, 14, 18, 4, 10, 22},
             OrderArray{24, 12, 17, 19, 16, 2, 11, 15, 6, 7, 21, 5, 13, 9, 24, 23, 20, 1, 8, 3, 14, 18, 4, 10, 22},
         }}},
        {"answers 2 10 14 20 41",
         {2, 10, 14, 20, 41},
         {{
             OrderArray{24, 4, 10, 15, 11, 1, 16, 3, 24, 14, 19, 8, 12, 7, 22, 9, 17, 18, 20, 13, 5, 2, 21, 23, 6},
             OrderArray{24, 1, 10, 6, 16, 21, 3, 5, 17, 7, 22, 9, 20, 14, 18, 13, 15, 23, 24, 2, 4, 19, 11, 8, 12},
             OrderArray{24, 7, 10, 12, 3, 22, 13, 18, 6, 11, 5, 14, 4, 21, 8, 16, 20, 23, 19, 1, 9, 17, 24, 15, 2},
             OrderArray{24, 5, 7, 4, 21, 13, 19, 24, 3, 15, 9, 1, 17, 20, 18, 12, 23, 11, 8, 14, 2, 22, 6, 16, 10},
             OrderArray{24, 7, 19, 14, 6, 9, 24, 21, 23, 16, 13, 2, 15, 18, 10, 4, 11, 8, 5, 20, 12, 22, 1, 17, 3},
             OrderArray{24, 24, 2, 4, 14, 23, 18, 19, 5, 17, 10, 3, 21, 6, 13, 8, 20, 12, 15, 11, 1, 9, 16, 22, 7},
         }}},
        {"four answers 5 12 18 25",
         {5, 12, 18, 25},
         {{
             OrderArray{24, 19, 17, 10, 2, 8, 13, 4, 14, 6, 9, 7, 1, 20, 12, 24, 23, 16, 21, 3, 22, 18, 11, 15, 5},
             OrderArray{24, 1, 7, 12, 8, 13, 21, 11, 16, 5, 22, 9, 23, 4, 19, 6, 14, 15, 17, 10, 2, 18, 24, 20, 3},
             OrderArray{24, 8, 20, 15, 7, 10, 22, 24, 17, 14, 3, 16, 19, 11, 1, 5, 12, 9, 6, 21, 13, 23, 2, 18, 4},
             OrderArray{24, 2, 14, 9, 1, 4, 23, 19, 16, 18, 11, 20, 22, 8, 10, 13, 5, 6, 3, 15, 7, 17, 24, 21, 12},
             OrderArray{24, 4, 7, 9, 19, 23, 24, 10, 22, 15, 3, 8, 2, 11, 1, 18, 5, 13, 17, 20, 16, 6, 14, 21, 12},
             OrderArray{24, 14, 21, 23, 5, 15, 22, 19, 24, 20, 11, 6, 7, 12, 3, 1, 18, 17, 13, 10, 2, 16, 8, 4, 9},
         }}},
        {"answers 2 13 16 21 42",
         {2, 13, 16, 21, 42},
         {{
             OrderArray{24, 3, 8, 4, 9, 17, 7, 12, 1, 23, 18, 5, 19, 24, 15, 2, 10, 11, 13, 6, 22, 14, 20, 16, 21},
             OrderArray{24, 20, 19, 8, 22, 12, 9, 15, 5, 4, 23, 13, 2, 7, 17, 24, 6, 21, 11, 18, 1, 14, 3, 16, 10},
             OrderArray{24, 2, 5, 7, 17, 21, 22, 8, 20, 13, 1, 6, 24, 9, 16, 3, 11, 23, 15, 18, 14, 4, 12, 19, 10},
             OrderArray{24, 3, 10, 1, 22, 11, 23, 14, 4, 19, 8, 18, 7, 16, 9, 21, 5, 20, 13, 6, 12, 15, 2, 17, 24},
             OrderArray{24, 9, 5, 15, 20, 2, 4, 16, 6, 21, 8, 19, 24, 13, 17, 12, 14, 22, 23, 1, 3, 18, 10, 7, 11},
             OrderArray{24, 4, 6, 3, 20, 12, 18, 23, 2, 14, 24, 8, 16, 19, 17, 11, 22, 10, 7, 13, 1, 21, 5, 15, 9},
         }}},
        {"answers 1 10 14 20 42",
         {1, 10, 14, 20, 42},
         {{
             OrderArray{24, 13, 20, 22, 4, 14, 21, 18, 23, 19, 10, 5, 6, 11, 2, 17, 24, 16, 12, 9, 1, 15, 7, 3, 8},
             OrderArray{24, 3, 12, 8, 18, 23, 5, 7, 19, 9, 24, 11, 22, 16, 2, 20, 15, 17, 4, 6, 21, 13, 10, 1, 14},
             OrderArray{24, 23, 24, 13, 20, 15, 6, 8, 17, 19, 22, 7, 4, 16, 9, 5, 18, 11, 3, 10, 2, 12, 14, 1, 21},
             OrderArray{24, 6, 11, 13, 10, 19, 5, 9, 21, 1, 15, 7, 3, 23, 24, 18, 17, 14, 2, 20, 8, 12, 4, 22, 16},
             OrderArray{24, 13, 20, 12, 1, 15, 22, 5, 2, 19, 8, 21, 24, 16, 6, 10, 17, 14, 4, 11, 18, 7, 23, 9, 3},
             OrderArray{24, 12, 17, 19, 16, 2, 11, 15, 6, 7, 21, 5, 13, 9, 24, 23, 20, 1, 8, 3, 14, 18, 4, 10, 22},
         }}},
    };
    return horoscopes;
}

// The golden orders for these answers as the window keeps them: lists 1 to 6, list 0 empty.
// Answers without a golden horoscope fail the running test.
template<typename Answers = std::initializer_list<int32_t>>
std::vector<OrderArray> GoldenTextOrder(const Answers &answers)
{
    std::vector<int32_t> sorted(answers.begin(), answers.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<OrderArray> orders(1);
    for (const GoldenHoroscope &golden : GoldenHoroscopes()) {
        if (golden.Answers == sorted) {
            orders.insert(orders.end(), golden.Orders.begin(), golden.Orders.end());
            return orders;
        }
    }
    QTest::qFail("no golden horoscope for these answers", __FILE__, __LINE__);
    orders.resize(7, OrderArray(25, 0));
    return orders;
}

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
// raise a popup menu or grab the keyboard and mouse for it, or pass a dialog's size hints on.
inline QRegularExpression AnyWarningButPopupNotes()
{
    return QRegularExpression(QStringLiteral(
        "^(?!This plugin does not support (raise\\(\\)|grabbing the (keyboard|mouse)|propagateSizeHints\\(\\))$)"));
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
        SetMessageSink([this, onMessage = std::move(onMessage)](const QString &text) {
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

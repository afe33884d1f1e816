#pragma once

#include "content/content_tables.h"
#include "util/ordered_sort.h"
#include "util/splitter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// The horoscope for one set of answers as plain data, built without any widget: the
// window, the terminal and the tests build the same value and render it as text, HTML,
// PDF or printout.

// One cell of a week: the category's caption and the week's text of that category.
struct HoroscopeEntry
{
    QString Caption; // as the page shows it: trimmed lines, joined by "\n"
    QString Text; // as the page shows it: line breaks as "\n"
};

struct HoroscopeWeek
{
    int32_t Number = 0; // 1 to the number of weeks
    std::array<HoroscopeEntry, CategoryCount> Entries; // in category order
};

struct Horoscope
{
    QStringList Answers; // the chosen answers' texts, in question order, each on one line
    std::vector<HoroscopeWeek> Weeks; // week w at index w - 1
};

// Stored text as a label shows it: CR LF line breaks become LF.
QString ShownText(const QString &stored);

// The heading of a week, as the results page shows it ("3. Woche").
QString WeekHeading(int32_t week);

// The horoscope that `order` (six lists, 1-based, as the engine computes them) picks from
// `texts` (six 1-based lists). `answers` are the stored texts of the chosen answers.
Horoscope MakeHoroscope(const std::vector<PieceArray> &texts, const std::vector<OrderArray> &order,
                        const QStringList &answers);

// The horoscope for `choices`: per question of `tables`, in table order, the number of the
// chosen answer within that question, counted from 1. Throws GmError with a message for the
// user when the count of choices or a number does not fit the questionnaire, and
// BrokenContent when the tables are broken.
Horoscope HoroscopeForChoices(const ContentTables &tables, const std::vector<int32_t> &choices);

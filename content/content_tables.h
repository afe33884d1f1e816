#pragma once

#include "engine/category_count.h"
#include <QString>

#include <array>

// The built-in tables, stored as the program's own entry format: every entry is
// introduced by "_", a question entry by "_*"; "\r\n" inside an entry is a line break.

// The questionnaire: 5 questions and their 42 answers, in table order.
const QString &QuestionTableText();

// One entry per planet: name, then the three durations in seconds, separated by blanks.
const QString &PlanetTableText();

// Title captions of the six result categories, in category order.
const std::array<QString, CategoryCount> &CategoryCaptions();

// The tables the pages are built from; tests build windows from broken copies.
struct ContentTables
{
    QString Questions;
    QString Planets;
    std::array<QString, CategoryCount> Pools;

    static ContentTables BuiltIn();
};

#pragma once

#include <QString>

#include <array>

class Taa;

// The tables the pages are built from; tests build windows from broken copies.
struct ContentTables
{
    QString Questions;
    QString Planets;
    std::array<QString, 6> Pools;

    static ContentTables BuiltIn();
};

// Builds everything the main window shows beyond its form: the tab strip, the common page
// rectangle, the welcome text, the questionnaire, the console rows and the six result
// cells; loads the pools and sets the identity text order. Runs once, before the window
// is shown. Throws BrokenContent for a bad planet entry or pools of unequal counts.
void BuildPages(Taa &aa, const ContentTables &tables);

#pragma once

#include "anim/planet_record.h"
#include "anim/star_field.h"
#include "util/ordered_sort.h"
#include "util/splitter.h"

#include <QRandomGenerator>

#include <cstdint>
#include <vector>

// What the program knows apart from its controls. The main window owns the one instance;
// BuildPages fills it at start, the handlers change it, and the window shows it on its
// controls. Lists are 1-based, element 0 unused.
struct ProgramState
{
    // Per question, 1-based: the number of its chosen answer counted over the whole
    // questionnaire (its place in the window's QuestionButtons), 0 while it is unanswered.
    std::vector<int32_t> ChosenAnswers;
    // The week shown: 0 until the first computation, then 1 to the number of texts per pool.
    int32_t WeekNumber = 0;
    std::vector<PieceArray> CategoryTexts;
    std::vector<OrderArray> CategoryOrder;
    // The order and the answers the results page was filled from at its last step. An answer
    // click or the hidden window changes the order without a step, and the page keeps its texts.
    std::vector<OrderArray> ShownOrder;
    std::vector<int32_t> ShownAnswers;
    // Parallel to the window's PlanetRows, which show these records; each line's Status is the
    // console's state as a value.
    PlanetList PlanetTable;
    StarVector StarList;
    // The first letter of the hidden window's key sequence has just been pressed.
    bool HotkeyArmed = false;
    // The title page's stars draw from it; the program seeds it from the clock, tests fix it.
    QRandomGenerator Random;
};

#pragma once

#include "engine/category_count.h"
#include <QString>

#include <array>

// The six built-in text pools in category order: health, money, job, love, sex,
// what happens besides. Each is one string in the program's entry format: every
// text is introduced by "_", "\r\n" inside a text is a line break. Each pool holds
// one text per week; every text fits the word-wrapped 240 x 190 label of the
// results page in bold 13 px.
const std::array<QString, CategoryCount> &CategoryPoolTexts();

#pragma once

#include "engine/category_count.h"
#include "util/ordered_sort.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The text order of the six result categories: a fixed function of the five chosen
// answers. Each category gets a seed from weighted answer numbers; the seed picks a
// start in MixingString, consecutive 4-character windows from there are the keys of
// the texts, and the ordered sort of the keys is the category's order.

// The questionnaire's questions: one answer each decides the order.
inline constexpr int32_t AnswerCount = 5;

// 216 characters; key start positions run from 1 to 200 (counted from 1).
const QString &MixingString();

// One seed per category (element 0 = category 1), from the answer numbers a1..a5
// (element 0 = a1). Overflow-checked 32-bit arithmetic.
std::array<int32_t, CategoryCount> CategorySeeds(const std::array<int32_t, AnswerCount> &answers);

// Start position of the first key for a seed: (seed mod 150) + 2, at most 151.
int32_t FirstKeyPosition(int64_t seed);

// The n keys of one category (1-based, element 0 empty), read from consecutive start
// positions beginning at FirstKeyPosition(seed) and wrapping from 200 back to 1.
std::vector<QString> OrderKeys(int64_t seed, int32_t n);

// chosen: 1-based flags of the answer buttons (element 0 unused); n: texts per category.
// Replaces lists 1..6 of categoryOrder (7 entries, element 0 unused; resized as needed).
// Unanswered questions count as answer 0; more than five chosen answers is a range error.
void ComputeTextOrder(const std::vector<bool> &chosen, int32_t n, std::vector<OrderArray> &categoryOrder);

// Texts in table order: entry i of lists 1..6 becomes i for i = 1..n; entry 0 is kept.
void SetIdentityOrder(int32_t n, std::vector<OrderArray> &categoryOrder);

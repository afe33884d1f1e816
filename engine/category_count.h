#pragma once

#include <cstddef>
#include <cstdint>

// The six result categories, numbered 1 to 6: health, money, job, love, sex, and what
// happens besides. Pools, captions, seeds and the cells of the results page follow it.
inline constexpr int32_t CategoryCount = 6;

// A list indexed by category number; its element 0 stays unused.
inline constexpr std::size_t CategoryListSize = CategoryCount + 1;

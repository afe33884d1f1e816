#pragma once

#include "util/checked.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The items of row y, where items are kept row after row and firstOfRow holds where each
// row starts, and one past the last.
template<typename Item>
std::span<const Item> RowOf(const std::vector<Item> &items, const std::vector<std::size_t> &firstOfRow, int32_t y)
{
    const std::size_t first = At(firstOfRow, y);
    return std::span<const Item>(items).subspan(first, At(firstOfRow, y + 1) - first);
}

#pragma once

#include "util/gm_error.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Overflow-checked integer arithmetic and range-checked element access.
// Both throw GmError, which the handler guard turns into a message box.

template<typename T>
requires std::is_integral_v<T> T CheckedAdd(T a, T b)
{
    T r;
    if (__builtin_add_overflow(a, b, &r))
        ThrowOverflow();
    return r;
}

template<typename T>
requires std::is_integral_v<T> T CheckedSub(T a, T b)
{
    T r;
    if (__builtin_sub_overflow(a, b, &r))
        ThrowOverflow();
    return r;
}

template<typename T>
requires std::is_integral_v<T> T CheckedMul(T a, T b)
{
    T r;
    if (__builtin_mul_overflow(a, b, &r))
        ThrowOverflow();
    return r;
}

// Narrows to a smaller integer type, as an assignment with overflow checking would.
template<typename To, typename From>
requires std::is_integral_v<To> && std::is_integral_v<From> To CheckedNarrow(From v)
{
    To r;
    if (__builtin_add_overflow(v, From{0}, &r))
        ThrowOverflow();
    return r;
}

// Range-checked element access for the program's lists (vectors, 1-based by convention).
template<typename Container>
decltype(auto) At(Container &c, int64_t index)
{
    if (index < 0 || static_cast<uint64_t>(index) >= static_cast<uint64_t>(c.size()))
        ThrowRange();
    return c[static_cast<std::size_t>(index)];
}

// Highest valid index of a 1-based list (element 0 unused); -1 for an empty one.
template<typename Container>
int32_t High(const Container &c)
{
    return static_cast<int32_t>(c.size()) - 1;
}

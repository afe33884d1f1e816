// SortToOrder with every kind, and its two wrappers: the result is a permutation of 1..N
// with N in element 0, equal to a plain restatement of the blocked insertion (blocks as
// lists, the searches as written) under the same comparison, ties included. The numeric
// kinds are a total order, so their result is also ascending; GermanCompare depends on the
// pair, so for strings the restatement alone says what the result is.
// GmError only for an undefined kind, a 32-bit overflow of kind 15 or a short second array.
#include "fuzz_input.h"

#include "util/german_compare.h"
#include "util/gm_error.h"
#include "util/ordered_sort.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

using Compare = std::function<int(int32_t, int32_t)>;

// The insertion as the rules state it. Throws whatever the comparison throws.
OrderArray Restated(int32_t n, const Compare &compare)
{
    // The braces make one element holding n, not n elements; the permutation is appended behind
    // it.
    OrderArray result{n};
    if (n <= 0)
        return {0};
    // The 100 holds for small inputs and the root takes over for large ones: n = 8100 gives 1.33 *
    // 90 = 119.7, cut to 119, plus 1, so 120.
    const int32_t capacity = std::max(100, int32_t(std::trunc(1.33 * std::sqrt(double(n)))) + 1);
    std::vector<std::vector<int32_t>> blocks{{1}};
    // Binary search over places 1..count, where `at` compares the new element with a place. On a
    // tie it returns the place it happened to probe, not the first or last equal one; otherwise
    // lo, which can be count + 1. The midpoints must stay as they are, because ties and a
    // pair-dependent comparison make the result depend on which elements are probed. The count is
    // at least 1 here, as no block is ever empty.
    const auto search = [&](int32_t count, const std::function<int(int32_t)> &at, bool &tie) {
        int32_t lo = 1, hi = count, mid = 0;
        int c = 0;
        do {
            mid = (lo + hi) / 2;
            c = at(mid);
            if (c > 0)
                lo = mid + 1;
            if (c < 0)
                hi = mid - 1;
        } while (c != 0 && lo <= hi);
        tie = c == 0;
        return tie ? mid : lo;
    };
    for (int32_t i = 2; i <= n; ++i) {
        bool tie = false;
        // Compares with the first element of each block. Without a tie, lo is the block behind the
        // wanted one, hence the minus 1: heads 10, 20, 30 and a new 25 give lo = 3, so block 2. An
        // element below every head would give 0 and is raised to block 1.
        int32_t target = search(
            int32_t(blocks.size()), [&](int32_t b) { return compare(i, blocks[b - 1][0]); }, tie);
        target = std::max(tie ? target : target - 1, 1);
        std::vector<int32_t> &block = blocks[target - 1];
        // A tie puts the new element directly behind the one probed, so equal elements need not
        // keep their input order: a new 7 in 5, 7, 7, 9 ties at place 2 and goes to place 3,
        // between the older sevens.
        int32_t place = search(
            int32_t(block.size()), [&](int32_t p) { return compare(i, block[p - 1]); }, tie);
        place = std::max(tie ? place + 1 : place, 1);
        block.insert(block.begin() + (place - 1), i);
        // A block that has just become full is halved at once: of 100 elements, 50 stay and 50
        // form the next block. As target counts from 1, begin() + target is the slot right behind
        // this block. The insert can move the vectors, so the reference `block` must not be used
        // after it.
        if (int32_t(block.size()) == capacity) {
            std::vector<int32_t> tail(block.end() - capacity / 2, block.end());
            block.resize(block.size() - capacity / 2);
            blocks.insert(blocks.begin() + target, std::move(tail));
        }
    }
    for (const auto &block : blocks)
        result.insert(result.end(), block.begin(), block.end());
    return result;
}

int Sign(int64_t v)
{
    return (v > 0) - (v < 0);
}

// The eight defined kinds must stay in front, because the target tells defined from undefined by
// looking at the first eight entries only.
constexpr int Kinds[] = {SortStrings,
                         SortStringRefs,
                         SortStringList,
                         SortIntegers,
                         SortInt64s,
                         SortBytes,
                         SortJoinedStrings,
                         SortJoinedStringRefs,
                         0,
                         14,
                         17,
                         18,
                         20,
                         23,
                         -1,
                         1000};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const uint8_t head = in.Byte();
    const bool wrapper = head & 0x80;
    // The wrapper bit does not disturb the choice, since 128 is a multiple of the 16 entries: head
    // 0x83 is 131, and 131 % 16 = 3 picks SortIntegers with its wrapper.
    const int kind = Kinds[head % std::size(Kinds)];
    const int8_t secondDelta = int8_t(in.Byte()); // the second array's length against the first

    SortInput input;
    std::vector<QString> strings, second;
    std::vector<const QString *> refs, secondRefs;
    QStringList list;
    std::vector<int32_t> integers;
    std::vector<int64_t> int64s;
    std::vector<uint8_t> bytes;
    std::vector<QString> keys; // the string key of each element, 1-based
    Compare compare;
    bool overflowPossible = false;
    bool shortSecond = false;
    int32_t n = 0;

    switch (kind) {
    case SortIntegers:
        while (!in.AtEnd())
            integers.push_back(in.Int32());
        // Element 0 is never read: a value that would overflow against any other proves it.
        if (!integers.empty())
            integers[0] = integers.size() > 1 && integers[1] < 0 ? std::numeric_limits<int32_t>::max()
                                                                 : std::numeric_limits<int32_t>::min();
        n = std::max<int32_t>(int32_t(integers.size()) - 1, 0);
        // Subtracts in 64 bits to see whether the difference fits 32. It throws only for a pair
        // that is really compared, so whether an input fails depends on the pairs the search
        // visits.
        compare = [&](int32_t x, int32_t y) {
            const int64_t d = int64_t(integers[x]) - integers[y];
            if (d != int32_t(d))
                throw GmError(QStringLiteral("Integer overflow"));
            return Sign(d);
        };
        if (n > 0) {
            const auto [low, high] = std::minmax_element(integers.begin() + 1, integers.end());
            // Only says that some pair could overflow, for example -2000000000 and 2000000000; the
            // insertion may never compare that pair.
            overflowPossible = int64_t(*high) - *low > std::numeric_limits<int32_t>::max();
        }
        input.Integers = &integers;
        break;
    case SortInt64s:
        while (!in.AtEnd())
            int64s.push_back(in.Int64());
        n = std::max<int32_t>(int32_t(int64s.size()) - 1, 0);
        compare = [&](int32_t x, int32_t y) { return (int64s[x] > int64s[y]) - (int64s[x] < int64s[y]); };
        input.Int64s = &int64s;
        break;
    case SortBytes:
        while (!in.AtEnd())
            bytes.push_back(in.Byte());
        n = std::max<int32_t>(int32_t(bytes.size()) - 1, 0);
        compare = [&](int32_t x, int32_t y) { return Sign(int(bytes[x]) - int(bytes[y])); };
        input.Bytes = &bytes;
        break;
    default: {
        // Strings: Prefix, Infix, Suffix, then the elements (element 0 included, never read).
        std::vector<QString> fields = in.Fields(300);
        // Guarantees the three joining texts even for short input; missing ones are empty and
        // leave no elements.
        fields.resize(std::max<std::size_t>(fields.size(), 3));
        input.Prefix = fields[0];
        input.Infix = fields[1];
        input.Suffix = fields[2];
        strings.assign(fields.begin() + 3, fields.end());
        n = std::max<int32_t>(int32_t(strings.size()) - 1, 0);
        // The remainder lies in -2..2, so the second array is up to two elements shorter or longer
        // than the first, and never below zero.
        const int64_t secondSize = std::max<int64_t>(int64_t(strings.size()) + secondDelta % 3, 0);
        // Filled from the back of the first array and wrapping round: a, b, c with one extra
        // element gives c, b, a, c.
        for (int64_t k = 0; k < secondSize; ++k)
            second.push_back(strings.empty() ? QString() : strings[(strings.size() - 1 - k % strings.size())]);
        // The pointers refer to elements of `strings`, which must not grow or shrink from here on;
        // the same goes for `second` below.
        for (const QString &s : strings)
            refs.push_back(&s);
        for (const QString &s : second)
            secondRefs.push_back(&s);
        // The list has no unused front element, so element 1 stands at index 0.
        if (!strings.empty())
            list = QStringList(strings.begin() + 1, strings.end());
        const bool joined = kind == SortJoinedStrings || kind == SortJoinedStringRefs;
        shortSecond = joined && second.size() < strings.size();
        // Has at least one entry even when n is 0, so an empty `keys` marks the numeric kinds
        // further down.
        keys.resize(std::size_t(n) + 1);
        for (int32_t x = 1; x <= n; ++x)
            keys[x] = joined && !shortSecond ? input.Prefix + strings[x] + input.Infix + second[x] + input.Suffix
                                             : strings[x];
        // Both strings of a joined key are already put together here, so the restatement compares
        // whole keys and needs no second array.
        compare = [&](int32_t x, int32_t y) { return GermanCompare(keys[x], keys[y]); };
        input.Strings = &strings;
        input.SecondStrings = &second;
        input.StringRefs = &refs;
        input.SecondStringRefs = &secondRefs;
        input.StringList = &list;
    }
    }

    const bool defined = std::find(std::begin(Kinds), std::begin(Kinds) + 8, kind) != std::begin(Kinds) + 8;
    std::optional<OrderArray> expected;
    try {
        // Stays empty for an undefined kind, a short second array or a comparison that threw; in
        // each case the sort must fail too.
        if (defined && !shortSecond)
            expected = Restated(n, compare);
    } catch (const GmError &) {
    }

    std::optional<OrderArray> order;
    try {
        if (wrapper && kind == SortStrings)
            order = SortStringsToOrder(strings);
        else if (wrapper && kind == SortIntegers)
            order = SortIntegersToOrder(integers);
        else
            order = SortToOrder(kind, input);
    } catch (const GmError &) {
        FUZZ_CHECK(!defined || shortSecond || (kind == SortIntegers && overflowPossible));
    }
    // Both sides must overflow or neither, which holds only if they compare the same decisive
    // pairs.
    FUZZ_CHECK(order.has_value() == expected.has_value());
    if (!order)
        return 0;

    const OrderArray &o = *order;
    FUZZ_CHECK(o.size() == std::size_t(n) + 1 && o[0] == n);
    std::vector<bool> seen(std::size_t(n) + 1);
    // n values within 1..n and none seen twice are a permutation.
    for (int32_t k = 1; k <= n; ++k) {
        FUZZ_CHECK(o[k] >= 1 && o[k] <= n && !seen[o[k]]);
        seen[o[k]] = true;
    }
    if (keys.empty()) {
        for (int32_t k = 1; k < n; ++k)
            FUZZ_CHECK(compare(o[k], o[k + 1]) <= 0);
    }
    // `expected` has a value here, because the earlier check tied it to `order`.
    FUZZ_CHECK(o == *expected);
    return 0;
}

#include "util/ordered_sort.h"

#include "util/checked.h"
#include "util/german_compare.h"
#include "util/gm_error.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Each block is a fixed slot of `capacity` indices in one arena; the block list holds only
// small handles, so an insertion moves at most one block's tail and a split moves handles.
struct BlockHandle
{
    int32_t first; // first index of the block, read by the block search
    int32_t slot;
    int32_t count;
};

// Binary search with the tie rule: stops at the first probe that compares equal.
// Returns the 1-based probe on a tie (found = true), otherwise lo.
template<typename Probe>
int32_t TieSearch(int32_t count, Probe compareAt, bool &found)
{
    // The count must be at least 1, since the loop probes before it tests the range.
    int32_t lo = 1;
    int32_t hi = count;
    int32_t mid;
    int c;
    do {
        mid = (lo + hi) / 2;
        c = compareAt(mid);
        if (c > 0)
            lo = mid + 1;
        else if (c < 0)
            hi = mid - 1;
    } while (c != 0 && lo <= hi);
    found = c == 0;
    return found ? mid : lo;
}

template<typename Compare>
OrderArray BlockedInsertion(int32_t n, Compare compare)
{
    OrderArray result(std::size_t(n) + 1);
    result[0] = n;
    if (n == 0)
        return result;

    const int32_t capacity = BlockCapacity(n);
    const int32_t splitOff = capacity / 2;
    // Blocks never shrink below splitOff, so this many slots always suffice.
    const std::size_t maxBlocks = std::size_t(n / splitOff) + 2;
    // Left uninitialised, as make_unique_for_overwrite would, which not every standard library has.
    const std::unique_ptr<int32_t[]> arena(new int32_t[maxBlocks * std::size_t(capacity)]);
    const auto slotData = [&](int32_t slot) { return arena.get() + std::size_t(slot) * std::size_t(capacity); };
    std::vector<BlockHandle> blocks;
    blocks.reserve(maxBlocks);
    blocks.push_back({1, 0, 1});
    slotData(0)[0] = 1;

    for (int32_t i = 2; i <= n; ++i) {
        bool found;
        const int32_t blockCount = static_cast<int32_t>(blocks.size());
        int32_t target = TieSearch(
            blockCount, [&](int32_t b) { return compare(i, blocks[b - 1].first); }, found);
        if (!found)
            target -= 1;
        target = std::max(target, 1);

        BlockHandle &block = blocks[target - 1];
        int32_t *data = slotData(block.slot);
        int32_t place = TieSearch(
            block.count, [&](int32_t p) { return compare(i, data[p - 1]); }, found);
        if (found)
            place += 1;
        place = std::max(place, 1);
        std::copy_backward(data + (place - 1), data + block.count, data + block.count + 1);
        data[place - 1] = i;
        block.first = data[0];
        if (++block.count < capacity)
            continue;

        const int32_t newSlot = blockCount;
        std::copy(data + (capacity - splitOff), data + capacity, slotData(newSlot));
        block.count = capacity - splitOff;
        blocks.insert(blocks.begin() + target, {slotData(newSlot)[0], newSlot, splitOff});
    }

    auto out = result.begin() + 1;
    for (const BlockHandle &block : blocks)
        out = std::copy(slotData(block.slot), slotData(block.slot) + block.count, out);
    return result;
}

template<typename Vector>
int32_t HighestIndex(const Vector *v)
{
    // Slot 0 holds no element, so a size of 5 gives 4; null, empty and a lone slot 0 all give 0.
    return v ? std::max(CheckedNarrow<int32_t>(int64_t(v->size()) - 1), 0) : 0;
}

template<typename Vector>
std::size_t SizeOf(const Vector *v)
{
    return v ? v->size() : 0;
}

int Sign(int64_t v)
{
    return (v > 0) - (v < 0);
}

template<typename KeyOf>
OrderArray SortByGermanKey(int32_t n, KeyOf key)
{
    return BlockedInsertion(n, [&](int32_t x, int32_t y) { return GermanCompare(key(x), key(y)); });
}

// The joined keys are built once instead of on every comparison; the inputs stay as they are.
template<typename Element, typename Text>
OrderArray SortJoined(const SortInput &in, const std::vector<Element> *first, const std::vector<Element> *second,
                      Text text)
{
    // A longer second list is accepted and its surplus ignored. A null list counts as size 0, so
    // it passes only when nothing is read from it.
    if (SizeOf(second) < SizeOf(first))
        ThrowRange();
    const int32_t n = HighestIndex(first);
    std::vector<QString> keys(std::size_t(n) + 1);
    for (int32_t x = 1; x <= n; ++x)
        keys[x] = in.Prefix + text(At(*first, x)) + in.Infix + text(At(*second, x)) + in.Suffix;
    return SortByGermanKey(n, [&](int32_t x) -> const QString & { return keys[x]; });
}

} // namespace

int32_t BlockCapacity(int32_t n)
{
    // For 5776 elements, 1.33 * 76 = 101.08 is cut to 101, and 1 more gives 102; small inputs stay
    // at 100.
    const double grown = std::trunc(1.33 * std::sqrt(double(std::max(n, 0)))) + 1.0;
    return std::max(100, static_cast<int32_t>(grown));
}

OrderArray SortToOrder(int sortKind, const SortInput &in)
{
    switch (sortKind) {
    case SortStrings: {
        const std::vector<QString> *s = in.Strings;
        return SortByGermanKey(HighestIndex(s), [&](int32_t x) -> const QString & { return (*s)[x]; });
    }
    case SortStringRefs: {
        const std::vector<const QString *> *refs = in.StringRefs;
        return SortByGermanKey(HighestIndex(refs), [&](int32_t x) -> const QString & { return *(*refs)[x]; });
    }
    case SortStringList: {
        // QStringList has no update state to enter: it is only read.
        const QStringList *list = in.StringList;
        // Every line counts here, as no slot 0 is set aside; hence the x - 1 below.
        const int32_t n = list ? CheckedNarrow<int32_t>(list->size()) : 0;
        return SortByGermanKey(n, [&](int32_t x) -> const QString & { return list->at(x - 1); });
    }
    case SortIntegers: {
        const int32_t *v = in.Integers ? in.Integers->data() : nullptr;
        // A 2147483647 compared with a placed -1 throws, because the difference does not fit in 32
        // bits.
        return BlockedInsertion(HighestIndex(in.Integers),
                                [v](int32_t x, int32_t y) { return Sign(CheckedSub(v[x], v[y])); });
    }
    case SortInt64s: {
        // Compared directly: the difference of two values 2^63 or more apart would wrap.
        const int64_t *v = in.Int64s ? in.Int64s->data() : nullptr;
        return BlockedInsertion(HighestIndex(in.Int64s),
                                [v](int32_t x, int32_t y) { return (v[x] > v[y]) - (v[x] < v[y]); });
    }
    case SortBytes: {
        const uint8_t *v = in.Bytes ? in.Bytes->data() : nullptr;
        // Bytes are widened to int before the subtraction, so 3 - 200 stays negative.
        return BlockedInsertion(HighestIndex(in.Bytes), [v](int32_t x, int32_t y) { return Sign(v[x] - v[y]); });
    }
    case SortJoinedStrings:
        return SortJoined(in, in.Strings, in.SecondStrings, [](const QString &s) -> const QString & { return s; });
    case SortJoinedStringRefs:
        return SortJoined(in, in.StringRefs, in.SecondStringRefs,
                          [](const QString *s) -> const QString & { return *s; });
    default:
        throw GmError(QStringLiteral("Undefined sort kind %1").arg(sortKind));
    }
}

OrderArray SortStringsToOrder(const std::vector<QString> &strings)
{
    SortInput in;
    in.Strings = &strings;
    return SortToOrder(SortStrings, in);
}

OrderArray SortIntegersToOrder(const std::vector<int32_t> &values)
{
    SortInput in;
    in.Integers = &values;
    return SortToOrder(SortIntegers, in);
}

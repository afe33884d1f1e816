#include "util/ordered_sort.h"

#include "util/checked.h"
#include "util/german_compare.h"
#include "util/gm_error.h"

#include <algorithm>
#include <cmath>

namespace {

// Each block is a contiguous run of indices; an insertion moves at most one block's tail,
// a split moves only the block handles behind it.
using Block = std::vector<int32_t>;

// Binary search with the tie rule: stops at the first probe that compares equal.
// Returns the 1-based probe on a tie (found = true), otherwise lo.
template<typename Probe>
int32_t TieSearch(int32_t count, Probe compareAt, bool &found)
{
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
    std::vector<Block> blocks;
    blocks.reserve(std::size_t(n / splitOff) + 2);
    blocks.emplace_back().reserve(capacity);
    blocks.front().push_back(1);

    for (int32_t i = 2; i <= n; ++i) {
        bool found;
        const int32_t blockCount = static_cast<int32_t>(blocks.size());
        int32_t target = TieSearch(blockCount, [&](int32_t b) { return compare(i, blocks[b - 1].front()); }, found);
        if (!found)
            target -= 1;
        target = std::max(target, 1);

        Block &block = blocks[target - 1];
        const int32_t size = static_cast<int32_t>(block.size());
        int32_t place = TieSearch(size, [&](int32_t p) { return compare(i, block[p - 1]); }, found);
        if (found)
            place += 1;
        place = std::max(place, 1);
        block.insert(block.begin() + (place - 1), i);

        if (static_cast<int32_t>(block.size()) == capacity) {
            Block tail;
            tail.reserve(capacity);
            tail.assign(block.end() - splitOff, block.end());
            block.resize(capacity - splitOff);
            blocks.insert(blocks.begin() + target, std::move(tail));
        }
    }

    auto out = result.begin() + 1;
    for (const Block &block : blocks)
        out = std::copy(block.begin(), block.end(), out);
    return result;
}

template<typename Vector>
int32_t HighestIndex(const Vector *v)
{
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
        const int32_t n = list ? CheckedNarrow<int32_t>(list->size()) : 0;
        return SortByGermanKey(n, [&](int32_t x) -> const QString & { return list->at(x - 1); });
    }
    case SortIntegers: {
        const int32_t *v = in.Integers ? in.Integers->data() : nullptr;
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

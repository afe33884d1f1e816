/*
 * Checks the sort functions that return an order, a list of indices, instead of rearranging their
 * input. Slot 0 of an order holds the count and slots 1 to n the indices in ascending key order;
 * apart from the string list, inputs are read from index 1 too. Because equal keys land in a
 * pattern set by the search path and the block size, the tests compare complete orders and not
 * only sortedness. Small cases use orders written by hand, larger ones an independent reference
 * sort fed with the same keys from fixed seeds. The remaining cases compare input kinds with each
 * other and pin down which inputs must raise an error.
 */
#include "util/german_compare.h"
#include "util/gm_error.h"
#include "util/ordered_sort.h"
#include "tests/test_helpers.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace {

using Compare = std::function<int(int32_t, int32_t)>;

// The size at which a block is split. The cast truncates before 1 is added, so 5653 gives 99.998,
// then 99 + 1 = 100, while 5654 gives 100.007, then 100 + 1 = 101. Up to 5653 the lower limit of
// 100 therefore makes no visible step.
int ReferenceCapacity(int32_t n)
{
    return std::max(100, int(1.33 * std::sqrt(double(n))) + 1);
}

// A plain restatement of the blocked insertion: one flat list of indices, the blocks held
// only as their sizes over it.
OrderArray ReferenceOrder(int32_t n, const Compare &compare, int capacity)
{
    // Slot 0 is the count; the sorted indices are appended behind it at the end.
    OrderArray result{n};
    // Must come before the seeding below, which puts index 1 into the first block and so needs at
    // least one element.
    if (n == 0)
        return result;
    std::vector<int32_t> flat{1};
    // The sizes add up to the length of flat, and no block is ever empty, so the first probe of
    // each search below has an element to read.
    std::vector<int> sizes{1};
    for (int32_t i = 2; i <= n; ++i) {
        // Zero-based offset of each block in flat, worked out afresh for every element because an
        // insertion or a split shifts the blocks behind it.
        std::vector<int> starts(sizes.size(), 0);
        for (std::size_t b = 1; b < sizes.size(); ++b)
            starts[b] = starts[b - 1] + sizes[b - 1];

        // Binary search over the first element of each block, with block numbers from 1. It stops
        // at the first equal probe and does not look for the outermost tie; that early stop is
        // what shapes the order of equal keys.
        int lo = 1, hi = int(sizes.size()), mid = 0, c = 0;
        do {
            mid = (lo + hi) / 2;
            c = compare(i, flat[starts[mid - 1]]);
            if (c > 0)
                lo = mid + 1;
            if (c < 0)
                hi = mid - 1;
        } while (c != 0 && lo <= hi);
        // Without an equal probe, lo - 1 is the last block whose first element is smaller. It is 0
        // when the new element precedes everything, and the lower limit then sends it to block 1.
        const int target = std::max(c == 0 ? mid : lo - 1, 1);

        const int start = starts[target - 1];
        // The same search inside the chosen block, with positions counted from 1. The order of the
        // arguments matters as well: the new index comes first, so a positive result moves right.
        lo = 1;
        hi = sizes[target - 1];
        do {
            mid = (lo + hi) / 2;
            c = compare(i, flat[start + mid - 1]);
            if (c > 0)
                lo = mid + 1;
            if (c < 0)
                hi = mid - 1;
        } while (c != 0 && lo <= hi);
        // A tie goes directly behind the probe that found it. With five equal keys in 1 3 5 4 2,
        // the sixth probes position 3 and is placed at 4, giving 1 3 5 6 4 2.
        const int place = std::max(c == 0 ? mid + 1 : lo, 1);

        flat.insert(flat.begin() + start + place - 1, i);
        // A block is split as soon as it reaches the capacity, so it is below it whenever a search
        // starts. With an odd capacity the front part keeps the extra element: 101 becomes 51 and
        // 50. Only sizes changes, since flat already has the right order.
        if (++sizes[target - 1] == capacity) {
            sizes[target - 1] = capacity - capacity / 2;
            sizes.insert(sizes.begin() + target, capacity / 2);
        }
    }
    result.insert(result.end(), flat.begin(), flat.end());
    return result;
}

// The returned function keeps a reference to the vector, which must outlive it; do not pass a
// temporary. Comparing instead of subtracting keeps the reference free of integer overflow.
Compare IntegerCompare(const std::vector<int32_t> &v)
{
    return [&v](int32_t x, int32_t y) { return (v[x] > v[y]) - (v[x] < v[y]); };
}

// Expected orders written as runs: {from, to, step}.
OrderArray FromRuns(std::initializer_list<std::array<int, 3>> runs)
{
    // A placeholder for the count, which is known only once all runs are written out. The runs {1,
    // 5, 2} and {6, 2, -2} become 6, 1 3 5, 6 4 2.
    OrderArray order{0};
    for (const auto &[from, to, step] : runs) {
        // Both ends of a run are included, and the sign of the step decides which way the end is
        // tested. A step of 0 is not allowed, as k would stand still.
        for (int k = from; step > 0 ? k <= to : k >= to; k += step)
            order.push_back(k);
    }
    order[0] = int32_t(order.size()) - 1;
    return order;
}

// The same seed gives the same values on every run. Both limits can occur; highest must stay below
// INT_MAX because the exclusive bound is highest + 1.
std::vector<int32_t> RandomIntegers(quint32 seed, int32_t n, int lowest, int highest)
{
    QRandomGenerator random(seed);
    std::vector<int32_t> v(std::size_t(n) + 1);
    // Element 0 gets an ordinary value from the same range, so a sort that wrongly included it
    // would show up in the order rather than by an odd value.
    v[0] = random.bounded(lowest, highest + 1);
    for (int32_t x = 1; x <= n; ++x)
        v[x] = random.bounded(lowest, highest + 1);
    return v;
}

// Keys of a fixed length, with characters drawn independently, so a short alphabet yields many
// equal keys. Slot 0 keeps its marker text, which takes no part in the expected order.
std::vector<QString> RandomKeys(quint32 seed, int32_t n, const QString &alphabet, int length)
{
    QRandomGenerator random(seed);
    std::vector<QString> keys(std::size_t(n) + 1, QStringLiteral("never read"));
    for (int32_t x = 1; x <= n; ++x) {
        keys[x].clear();
        for (int k = 0; k < length; ++k)
            keys[x] += alphabet[random.bounded(int(alphabet.size()))];
    }
    return keys;
}

} // namespace

// Qt Test runs each private slot as a test and, where a slot of the same name ending in _data
// exists, once for each of its rows. The tests share no members, so they do not depend on their
// order.
class TestOrderedSort : public QObject
{
    Q_OBJECT

private slots:
    void integers_data();
    void integers();
    void equalKeysFollowTheTieRule_data();
    void equalKeysFollowTheTieRule();
    void blockCapacity_data();
    void blockCapacity();
    void blockSizeChange_data();
    void blockSizeChange();
    void matchesReferenceOnRandomIntegers_data();
    void matchesReferenceOnRandomIntegers();
    void matchesReferenceOnRandomStrings_data();
    void matchesReferenceOnRandomStrings();
    void stringKindsAgree();
    void joinedKinds();
    void shortSecondArrayIsARangeError_data();
    void shortSecondArrayIsARangeError();
    void integerOverflowFails_data();
    void integerOverflowFails();
    void int64sOrderedWithoutDifference();
    void bytes();
    void undefinedKindFails_data();
    void undefinedKindFails();
};

void TestOrderedSort::integers_data()
{
    QTest::addColumn<std::vector<int32_t>>("values");
    QTest::addColumn<OrderArray>("expected");
    QTest::newRow("no element at all") << std::vector<int32_t>{} << OrderArray{0};
    QTest::newRow("only element 0") << std::vector<int32_t>{7} << OrderArray{0};
    QTest::newRow("single element") << std::vector<int32_t>{0, 5} << OrderArray{1, 1};
    // Index 2 (10) goes before index 1 (30); index 3 (20) then passes 10 and stops before 30,
    // leaving 2 3 1 behind the count 3.
    QTest::newRow("30 10 20") << std::vector<int32_t>{0, 30, 10, 20} << OrderArray{3, 2, 3, 1};
    // Element 0 would overflow any comparison it took part in.
    QTest::newRow("element 0 ignored") << std::vector<int32_t>{INT_MIN, 30, 10, 20} << OrderArray{3, 2, 3, 1};
    QTest::newRow("six equal") << std::vector<int32_t>(7, 0) << OrderArray{6, 1, 3, 5, 6, 4, 2};
    QTest::newRow("seven equal") << std::vector<int32_t>(8, 0) << OrderArray{7, 1, 3, 5, 7, 6, 4, 2};
    QTest::newRow("descending") << std::vector<int32_t>{0, 3, 2, 1} << OrderArray{3, 3, 2, 1};
    QTest::newRow("negative values") << std::vector<int32_t>{0, -1, -5, 4} << OrderArray{3, 2, 1, 3};
    // Fits only in one direction: new minus placed is -1 - INT_MAX = INT_MIN, while the reverse
    // would overflow. The row therefore also fixes the order in which the two operands are
    // subtracted.
    QTest::newRow("difference of exactly the smallest value")
        << std::vector<int32_t>{0, INT_MAX, -1} << OrderArray{2, 2, 1};
}

void TestOrderedSort::integers()
{
    QFETCH(std::vector<int32_t>, values);
    QFETCH(OrderArray, expected);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) the input as it was, to compare after the call
    const std::vector<int32_t> before = values;
    QCOMPARE(SortIntegersToOrder(values), expected);
    QCOMPARE(values, before);
}

void TestOrderedSort::equalKeysFollowTheTieRule_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<OrderArray>("expected");
    QTest::newRow("6") << 6 << FromRuns({{1, 5, 2}, {6, 2, -2}});
    QTest::newRow("7") << 7 << FromRuns({{1, 7, 2}, {6, 2, -2}});
    QTest::newRow("100, one split") << 100 << FromRuns({{1, 99, 2}, {100, 2, -2}});
    QTest::newRow("101, into the first of two blocks")
        << 101 << FromRuns({{1, 49, 2}, {101, 101, 1}, {51, 99, 2}, {100, 2, -2}});
    // The splits come at 100, 150, 200 and 250 elements. The first probed block takes all ties:
    // block 1 receives 101 to 150, then, with three and later four blocks, block 2 receives 151 to
    // 200 and 201 to 250. Each batch nests in the middle of its block, odd indices rising and even
    // ones falling.
    QTest::newRow("250") << 250
                         << FromRuns({{1, 49, 2},
                                      {101, 149, 2},
                                      {150, 102, -2},
                                      {201, 249, 2},
                                      {250, 202, -2},
                                      {151, 199, 2},
                                      {200, 152, -2},
                                      {51, 99, 2},
                                      {100, 2, -2}});
}

void TestOrderedSort::equalKeysFollowTheTieRule()
{
    QFETCH(int, n);
    QFETCH(OrderArray, expected);
    // Catches a slip in the runs written by hand before the orders are compared.
    QCOMPARE(expected.size(), std::size_t(n) + 1);
    QCOMPARE(SortIntegersToOrder(std::vector<int32_t>(std::size_t(n) + 1, 0)), expected);
    // Strings that differ only in case are equal keys as well.
    std::vector<QString> strings(std::size_t(n) + 1);
    for (int x = 1; x <= n; ++x)
        strings[x] = x % 2 ? QStringLiteral("ABC") : QStringLiteral("abc");
    QCOMPARE(SortStringsToOrder(strings), expected);
}

void TestOrderedSort::blockCapacity_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("capacity");
    QTest::newRow("0") << 0 << 100;
    QTest::newRow("24") << 24 << 100;
    QTest::newRow("5653") << 5653 << 100;
    QTest::newRow("5654") << 5654 << 101;
    QTest::newRow("100000") << 100000 << 421;
    QTest::newRow("1000000") << 1000000 << 1331;
}

void TestOrderedSort::blockCapacity()
{
    QFETCH(int, n);
    QFETCH(int, capacity);
    // The program's formula and the reference are both held against literal numbers; comparing
    // them only with each other would let a common error pass.
    QCOMPARE(BlockCapacity(n), capacity);
    QCOMPARE(ReferenceCapacity(n), capacity);
}

void TestOrderedSort::blockSizeChange_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("5653, capacity 100") << 5653;
    QTest::newRow("5654, capacity 101") << 5654;
}

void TestOrderedSort::blockSizeChange()
{
    QFETCH(int, n);
    const std::vector<int32_t> zeros(std::size_t(n) + 1, 0);
    const OrderArray order = SortIntegersToOrder(zeros);
    QCOMPARE(order, ReferenceOrder(n, IntegerCompare(zeros), ReferenceCapacity(n)));
    // The pattern of equal keys shows the capacity: another one would place them differently.
    QVERIFY(order != ReferenceOrder(n, IntegerCompare(zeros), ReferenceCapacity(n) == 100 ? 101 : 100));
}

void TestOrderedSort::matchesReferenceOnRandomIntegers_data()
{
    // The columns' types must match the values streamed in and those fetched later, hence the u
    // suffix on the seeds.
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("two values") << 1u << 3000 << 0 << 1;
    QTest::newRow("six values 250") << 2u << 250 << 0 << 5;
    QTest::newRow("six values 5653") << 3u << 5653 << 0 << 5;
    QTest::newRow("six values 5654") << 4u << 5654 << 0 << 5;
    QTest::newRow("six values 12000") << 5u << 12000 << 0 << 5;
    QTest::newRow("negative values 9001") << 6u << 9001 << -5 << 5;
    // Two such values differ by at most 2000000000, which is below INT_MAX, so no comparison can
    // raise the overflow error.
    QTest::newRow("few ties 12000") << 7u << 12000 << -1000000000 << 1000000000;
    QTest::newRow("small n 2") << 8u << 2 << 0 << 1;
    QTest::newRow("small n 199") << 9u << 199 << 0 << 2;
    for (quint32 seed = 10; seed < 16; ++seed) {
        const int n = QRandomGenerator(seed).bounded(1, 12001);
        QTest::addRow("seed %u, n %d", seed, n) << seed << n << 0 << 5;
    }
}

void TestOrderedSort::matchesReferenceOnRandomIntegers()
{
    QFETCH(quint32, seed);
    QFETCH(int, n);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const std::vector<int32_t> values = RandomIntegers(seed, n, lowest, highest);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) the input as it was, to compare after the call
    const std::vector<int32_t> before = values;

    const OrderArray order = SortIntegersToOrder(values);
    QCOMPARE(order, ReferenceOrder(n, IntegerCompare(values), ReferenceCapacity(n)));
    QCOMPARE(order[0], n);
    QVERIFY(IsPermutation(order, order[0]));
    // Checks sortedness without the reference, so an error made in both sorts would still be
    // noticed.
    for (int k = 1; k < n; ++k)
        QVERIFY(values[order[k]] <= values[order[k + 1]]);
    QCOMPARE(values, before);
}

void TestOrderedSort::matchesReferenceOnRandomStrings_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("length");
    QTest::newRow("text order keys") << 21u << 24 << u"aäoösßuü-+AÖ"_qs << 4;
    // With case ignored, only four different keys remain (aa, aä, äa, ää), so nearly all of the
    // 3000 places are decided by the tie rule.
    QTest::newRow("many ties") << 22u << 3000 << u"aAäÄ"_qs << 2;
    QTest::newRow("sharp s and hyphen") << 23u << 2500 << u"sSß-+"_qs << 3;
    QTest::newRow("plain letters") << 24u << 1500 << u"abcXYZ"_qs << 3;
}

void TestOrderedSort::matchesReferenceOnRandomStrings()
{
    QFETCH(quint32, seed);
    QFETCH(int, n);
    QFETCH(QString, alphabet);
    QFETCH(int, length);
    const std::vector<QString> keys = RandomKeys(seed, n, alphabet, length);
    const std::vector<QString> before = keys;
    const Compare compare = [&keys](int32_t x, int32_t y) { return GermanCompare(keys[x], keys[y]); };

    const OrderArray order = SortStringsToOrder(keys);
    QCOMPARE(order, ReferenceOrder(n, compare, ReferenceCapacity(n)));
    QCOMPARE(order[0], n);
    QVERIFY(IsPermutation(order, order[0]));
    // Neighbours can be checked this way only if the comparison is consistent across the keys.
    // GermanCompare is not for every text: "ª" equals "a", yet "ª!ä" sorts after the one and
    // before the other. None of the alphabets contains "ª".
    for (int k = 1; k < n; ++k)
        QVERIFY(GermanCompare(keys[order[k]], keys[order[k + 1]]) <= 0);
    QCOMPARE(keys, before);
}

void TestOrderedSort::stringKindsAgree()
{
    const int n = 800;
    const std::vector<QString> keys = RandomKeys(31, n, u"aäAsß-"_qs, 3);
    // The references start with a null entry for the unused index 0, whereas the list has no such
    // slot: its element 0 is key 1. Both must still yield the same order, counted from 1. The
    // pointers aim into keys, which must not be resized while they are in use.
    std::vector<const QString *> refs{nullptr};
    QStringList lines;
    for (int x = 1; x <= n; ++x) {
        refs.push_back(&keys[x]);
        lines << keys[x];
    }
    const QStringList linesBefore = lines;
    const OrderArray expected = SortStringsToOrder(keys);

    SortInput byRefs;
    byRefs.StringRefs = &refs;
    QCOMPARE(SortToOrder(SortStringRefs, byRefs), expected);

    SortInput byList;
    byList.StringList = &lines;
    QCOMPARE(SortToOrder(SortStringList, byList), expected);
    QCOMPARE(lines, linesBefore);

    SortInput emptyList;
    const QStringList none;
    emptyList.StringList = &none;
    QCOMPARE(SortToOrder(SortStringList, emptyList), OrderArray{0});
}

void TestOrderedSort::joinedKinds()
{
    const int n = 600;
    const std::vector<QString> first = RandomKeys(41, n, u"aäs"_qs, 2);
    // Three more elements than the first array has: a longer second array is accepted, and the
    // first alone sets the count.
    const std::vector<QString> second = RandomKeys(42, n + 3, u"sß+-"_qs, 2);
    std::vector<QString> joined(std::size_t(n) + 1);
    std::vector<const QString *> firstRefs{nullptr}, secondRefs{nullptr};
    // Builds the full texts the joined kinds must sort by. "aä" and "s+" give "Paä-s+ß"; the
    // hyphen and the sharp s are in every text, so GermanCompare rewrites the pieces in each
    // comparison, and comparing them piece by piece would not be equivalent.
    for (int x = 1; x <= n; ++x)
        joined[x] = QStringLiteral("P") + first[x] + QStringLiteral("-") + second[x] + u"ß"_qs;
    for (int x = 1; x <= n; ++x)
        firstRefs.push_back(&first[x]);
    for (int x = 1; x <= n + 3; ++x)
        secondRefs.push_back(&second[x]);
    const OrderArray expected = SortStringsToOrder(joined);

    // One input serves both kinds; the kind passed to SortToOrder selects between the strings and
    // the references.
    SortInput in;
    in.Prefix = QStringLiteral("P");
    in.Infix = QStringLiteral("-");
    in.Suffix = u"ß"_qs;
    in.Strings = &first;
    in.SecondStrings = &second;
    in.StringRefs = &firstRefs;
    in.SecondStringRefs = &secondRefs;
    QCOMPARE(SortToOrder(SortJoinedStrings, in), expected);
    QCOMPARE(SortToOrder(SortJoinedStringRefs, in), expected);
}

void TestOrderedSort::shortSecondArrayIsARangeError_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("secondSize");
    // The first array has indices 1 to 3 and thus four slots, so a second one with three slots
    // ends at index 2. A size of -1 stands for leaving the second array unset.
    QTest::newRow("strings, one short") << int(SortJoinedStrings) << 3;
    QTest::newRow("strings, missing") << int(SortJoinedStrings) << -1;
    QTest::newRow("refs, one short") << int(SortJoinedStringRefs) << 3;
    QTest::newRow("refs, missing") << int(SortJoinedStringRefs) << -1;
}

void TestOrderedSort::shortSecondArrayIsARangeError()
{
    QFETCH(int, kind);
    QFETCH(int, secondSize);
    const std::vector<QString> first{"", "b", "a", "c"};
    std::vector<QString> second(std::max(secondSize, 0), QStringLiteral("x"));
    std::vector<const QString *> firstRefs{nullptr, &first[1], &first[2], &first[3]};
    std::vector<const QString *> secondRefs;
    secondRefs.reserve(second.size());
    for (const QString &s : second)
        secondRefs.push_back(&s);
    SortInput in;
    in.Strings = &first;
    in.StringRefs = &firstRefs;
    if (secondSize >= 0) {
        in.SecondStrings = &second;
        in.SecondStringRefs = &secondRefs;
    }
    try {
        SortToOrder(kind, in);
        // Reached only if the sort returned normally; an exception of another type is not caught
        // here either.
        QFAIL("no range error");
    } catch (const GmError &e) {
        QCOMPARE(e.message(), QStringLiteral("Range check error"));
    }
}

void TestOrderedSort::integerOverflowFails_data()
{
    QTest::addColumn<std::vector<int32_t>>("values");
    QTest::newRow("largest minus -2") << std::vector<int32_t>{0, -2, INT_MAX};
    QTest::newRow("smallest minus 1") << std::vector<int32_t>{0, INT_MIN, 1};
    // The first five elements compare without trouble. The sixth meets INT_MIN + 1, by then the
    // first of its block, and 2 - (INT_MIN + 1) = 2147483649 no longer fits.
    QTest::newRow("found late in the input") << std::vector<int32_t>{0, 0, 0, 0, 0, INT_MIN + 1, 2, 0};
}

void TestOrderedSort::integerOverflowFails()
{
    QFETCH(std::vector<int32_t>, values);
    try {
        SortIntegersToOrder(values);
        QFAIL("no overflow error");
    } catch (const GmError &e) {
        QCOMPARE(e.message(), QStringLiteral("Integer overflow"));
    }
}

void TestOrderedSort::int64sOrderedWithoutDifference()
{
    // LLONG_MAX and LLONG_MIN cannot be subtracted within 64 bits, so this kind has to compare the
    // values directly; the same situation in 32-bit integers is an error.
    const std::vector<int64_t> values{0, LLONG_MAX, LLONG_MIN, 0, -1, LLONG_MIN + 1, 1};
    SortInput in;
    in.Int64s = &values;
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the braces.
    QCOMPARE(SortToOrder(SortInt64s, in), (OrderArray{6, 2, 5, 4, 3, 6, 1}));

    std::vector<int64_t> many(3001);
    QRandomGenerator random(51);
    for (int64_t &v : many)
        v = int64_t(random.generate64());
    in.Int64s = &many;
    const OrderArray order = SortToOrder(SortInt64s, in);
    QVERIFY(IsPermutation(order, order[0]));
    for (int k = 1; k < order[0]; ++k)
        QVERIFY(many[order[k]] <= many[order[k + 1]]);
}

void TestOrderedSort::bytes()
{
    // 200 and 255 check that bytes are taken as unsigned: as signed values they would be -56 and
    // -1 and sort before the zeros. The 9 at index 0 must not appear in the order.
    const std::vector<uint8_t> values{9, 200, 0, 255, 7, 0};
    SortInput in;
    in.Bytes = &values;
    // Index 5 ties with index 2 and goes directly behind the probe that found it.
    QCOMPARE(SortToOrder(SortBytes, in), (OrderArray{5, 2, 5, 4, 1, 3}));
}

void TestOrderedSort::undefinedKindFails_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : {-1, 0, 10, 14, 17, 18, 20, 23, 100})
        QTest::addRow("%d", kind) << kind;
}

void TestOrderedSort::undefinedKindFails()
{
    QFETCH(int, kind);
    // Valid integers are supplied, so a kind number wrongly treated as the integer kind would sort
    // them and throw nothing, which fails the test.
    const std::vector<int32_t> values{0, 2, 1};
    SortInput in;
    in.Integers = &values;
    QVERIFY_THROWS_EXCEPTION(GmError, SortToOrder(kind, in));
}

// Generates a main function without an application object, which these tests do not need.
QTEST_APPLESS_MAIN(TestOrderedSort)
#include "tst_ordered_sort.moc"

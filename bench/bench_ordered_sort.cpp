// The ordered sort next to std::stable_sort of an index vector with the same comparison,
// and the cost of one German comparison.
#include "util/german_compare.h"
#include "util/ordered_sort.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace {

// Times the project's sorts against std::stable_sort on the same generated data, and GermanCompare
// by itself. Keys, Integers and the zero vectors are filled once per benchmark outside the timed
// loop, from fixed seeds where random, so both rivals sort equal input in every run. Data starts
// at index 1 and slot 0 is only padding, which is why Indices counts from 1. The BENCHMARK lines
// at the end choose the sizes.
std::vector<QString> Keys(int n)
{
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßABCÄÖÜ-+");
    QRandomGenerator random(1234);
    std::vector<QString> keys(std::size_t(n) + 1);
    for (int x = 1; x <= n; ++x) {
        for (int k = 0; k < 4; ++k)
            keys[x] += alphabet[random.bounded(int(alphabet.size()))];
    }
    return keys;
}

// The upper bound is exclusive, so values run from 0 to 999999. At 100000 elements some values are
// bound to repeat in practice, so ties are part of the load.
std::vector<int32_t> Integers(int n)
{
    QRandomGenerator random(5678);
    std::vector<int32_t> values(std::size_t(n) + 1);
    for (int x = 1; x <= n; ++x)
        values[x] = random.bounded(0, 1000000);
    return values;
}

// For n = 3 this gives 1, 2, 3: subscripts into the data vectors, leaving out slot 0.
std::vector<int32_t> Indices(int n)
{
    std::vector<int32_t> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

void BM_SortStringsToOrder(benchmark::State &state)
{
    const auto keys = Keys(int(state.range(0)));
    // The input is const, so each round sorts the same unsorted keys. DoNotOptimize keeps the
    // compiler from dropping a result nobody reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(SortStringsToOrder(keys));
}

// GermanCompare depends on the pair, so std::stable_sort's order is not defined for these
// keys; only its time counts here.
void BM_StableSortStrings(benchmark::State &state)
{
    const auto keys = Keys(int(state.range(0)));
    for (auto _ : state) {
        // Rebuilt in every round, because the sort works in place and a second round would
        // otherwise start from sorted indices. Filling the vector therefore counts towards the
        // measured time.
        auto order = Indices(int(state.range(0)));
        std::stable_sort(order.begin(), order.end(),
                         [&](int32_t a, int32_t b) { return GermanCompare(keys[a], keys[b]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
}

void BM_SortIntegersToOrder(benchmark::State &state)
{
    const auto values = Integers(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SortIntegersToOrder(values));
}

void BM_StableSortIntegers(benchmark::State &state)
{
    const auto values = Integers(int(state.range(0)));
    for (auto _ : state) {
        auto order = Indices(int(state.range(0)));
        // Compares the values behind the indices and moves only the indices. Equal values keep
        // ascending indices: if values[3] equals values[7], 3 comes before 7.
        std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return values[a] < values[b]; });
        benchmark::DoNotOptimize(order.data());
    }
}

// The title page's case: about 250 keys, all 0, every tick.
void BM_SortZerosToOrder(benchmark::State &state)
{
    // One more element than the argument, for the unused slot 0: 250 gives 251 zeros.
    const std::vector<int32_t> zeros(std::size_t(state.range(0)) + 1, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(SortIntegersToOrder(zeros));
}

void BM_StableSortZeros(benchmark::State &state)
{
    const std::vector<int32_t> zeros(std::size_t(state.range(0)) + 1, 0);
    for (auto _ : state) {
        auto order = Indices(int(state.range(0)));
        // Never true here, so the order stays 1 to n and the time is that of the sort's fixed
        // work.
        std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return zeros[a] < zeros[b]; });
        benchmark::DoNotOptimize(order.data());
    }
}

// Arg 0: a pair without any replacement trigger; 1: a pair that runs the umlaut and sharp s blocks.
void BM_GermanCompare(benchmark::State &state)
{
    // The strings are built before the loop, so only the comparison is timed. Strand and Strang
    // differ only in their sixth letter, so they share a long prefix; Straße and Stäbe already
    // differ in their third.
    const QString a = state.range(0) ? QStringLiteral("Straße") : QStringLiteral("Strand");
    const QString b = state.range(0) ? QStringLiteral("Stäbe") : QStringLiteral("Strang");
    for (auto _ : state)
        benchmark::DoNotOptimize(GermanCompare(a, b));
}

} // namespace

// Each sort and its rival must keep the same arguments, or their rows cannot be compared.
BENCHMARK(BM_SortStringsToOrder)->Arg(24)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StableSortStrings)->Arg(24)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortIntegersToOrder)->Arg(24)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StableSortIntegers)->Arg(24)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortZerosToOrder)->Arg(250)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StableSortZeros)->Arg(250)->Unit(benchmark::kMicrosecond);
// The argument selects the pair of strings here, not a size. Without a Unit call the time is
// reported in nanoseconds, the library's default.
BENCHMARK(BM_GermanCompare)->Arg(0)->Arg(1);

BENCHMARK_MAIN();

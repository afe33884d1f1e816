#include "engine/text_order.h"

#include "util/checked.h"
#include "util/string_helpers.h"

#include <algorithm>

namespace {

constexpr int32_t LastKeyStart = 200;

// Category k weighs the answers in this order (0 = a1) with the weights 11, 17, 23, 29, 31.
constexpr std::array<std::array<int32_t, AnswerCount>, CategoryCount> AnswerRotation = {{
    {0, 1, 2, 3, 4},
    {1, 2, 3, 4, 0},
    {2, 3, 4, 0, 1},
    {3, 4, 0, 1, 2},
    {4, 0, 1, 2, 3},
    {0, 2, 4, 1, 3},
}};
constexpr std::array<int32_t, AnswerCount> Weights = {11, 17, 23, 29, 31};

// Answer numbers in table order; entries of unanswered questions stay 0.
std::array<int32_t, AnswerCount> CollectAnswerNumbers(const std::vector<bool> &chosen)
{
    std::array<int32_t, AnswerCount + 1> numbers{}; // 1-based, like the five answers
    int32_t j = 0;
    for (int32_t i = 1; i <= High(chosen); ++i) {
        if (!chosen[i])
            continue;
        j = CheckedAdd(j, 1);
        At(numbers, j) = i;
    }
    std::array<int32_t, AnswerCount> answers{};
    std::copy(numbers.begin() + 1, numbers.end(), answers.begin());
    return answers;
}

} // namespace

// A fixed jumble of both cases, digits, umlauts, "ß" and punctuation. Its 200 keys are
// pairwise distinct under GermanCompare, so no order rests on the sort's tie rule, and
// the umlauts, "ß", "-" and "+" sit among their neighbours in the alphabet often enough
// that the German rules, not the character codes, shape the orders.
const QString &MixingString()
{
    static const QString text =
        QStringLiteral("ü+xB0BuZ3OHH(öü-h3DJyQVFSrÖ4RxFBCrHyA&FTb1+w0OeyNM2sBYik7j1üNädÜö-ü:MqtoNÖ@ÄttGuOwomSÖ4eXT"
                       "EOülXpu+!T5oqUK)MDxN?uäüDaFXh6ÜzpMqÄEöÜiäGQrLSXPYHOöXzüNpu?jxtßkNÄkCLßSV=vaLCQH4yk;-uGgX&"
                       "Fojw@0PACCom06+jäÜOMgÄM+EndAkPoyqa.rP");
    return text;
}

std::array<int32_t, CategoryCount> CategorySeeds(const std::array<int32_t, AnswerCount> &answers)
{
    std::array<int32_t, CategoryCount> seeds{};
    for (int32_t k = 0; k < CategoryCount; ++k) {
        int32_t seed = 0;
        for (int32_t w = 0; w < AnswerCount; ++w)
            seed = CheckedAdd(seed, CheckedMul(Weights[w], answers[AnswerRotation[k][w]]));
        seeds[k] = seed;
    }
    return seeds;
}

int32_t FirstKeyPosition(int64_t seed)
{
    // The remainder keeps the sign of the seed; seeds are never negative.
    return static_cast<int32_t>(seed % 150 + 2);
}

std::vector<QString> OrderKeys(int64_t seed, int32_t n)
{
    std::vector<QString> keys(static_cast<std::size_t>(std::max(n, 0)) + 1);
    int32_t p = FirstKeyPosition(seed);
    for (int32_t i = 1; i <= n; ++i) {
        keys[i] = MidChars(MixingString(), p, 4);
        p = p == LastKeyStart ? 1 : p + 1;
    }
    return keys;
}

void ComputeTextOrder(const std::vector<bool> &chosen, int32_t n, std::vector<OrderArray> &categoryOrder)
{
    const std::array<int32_t, CategoryCount> seeds = CategorySeeds(CollectAnswerNumbers(chosen));
    categoryOrder.resize(std::max<std::size_t>(categoryOrder.size(), CategoryCount + 1));
    for (int32_t k = 1; k <= CategoryCount; ++k)
        categoryOrder[k] = SortStringsToOrder(OrderKeys(seeds[k - 1], n));
}

void SetIdentityOrder(int32_t n, std::vector<OrderArray> &categoryOrder)
{
    categoryOrder.resize(std::max<std::size_t>(categoryOrder.size(), CategoryCount + 1));
    for (int32_t k = 1; k <= CategoryCount; ++k) {
        OrderArray &order = categoryOrder[k];
        order.resize(static_cast<std::size_t>(std::max(n, 0)) + 1);
        for (int32_t i = 1; i <= n; ++i)
            order[i] = i;
    }
}

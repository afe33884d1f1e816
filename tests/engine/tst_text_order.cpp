/*
 * Checks how chosen answers turn into the order of the texts. Five answer numbers give six
 * category seeds, a seed gives a start position in the mixing string, four-character keys are read
 * from consecutive positions, and sorting them by German rules gives the order. The stages are
 * tested against literal values and keys worked out again by the helpers, the whole of
 * ComputeTextOrder() against golden orders. In a computed list entry 0 holds the number of texts
 * and entry w the text of week w; the outer list uses entries 1 to 6 for the categories.
 */
#include "engine/text_order.h"
#include "util/german_compare.h"
#include "util/gm_error.h"
#include "util/ordered_sort.h"
#include "tests/test_helpers.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <vector>

using Seeds = std::array<int32_t, 6>;
using Answers = std::array<int32_t, 5>;
using AnswerList = std::vector<int32_t>;
// The aliases keep the comma of std::array out of the macro arguments, here and in QFETCH, where
// it would split the type in two.
Q_DECLARE_METATYPE(Seeds)
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(AnswerList)

namespace {

// Flags of the answer buttons, 1-based, with the given answer numbers chosen.
std::vector<bool> Chosen(const AnswerList &numbers)
{
    // Entry 0 stays false, so an answer number is its own index. The sequence of the numbers is
    // lost, and a repeated one counts once.
    std::vector<bool> chosen(AnswerButtonCount + 1, false);
    for (int32_t a : numbers)
        chosen[a] = true;
    return chosen;
}

// The key of text i (1-based) for a category whose first key starts at `first`:
// consecutive start positions, position 201 being position 1 again.
QString KeyAt(int32_t first, int32_t i)
{
    // Both first and i count from 1, hence the two subtractions. For first 148, i 53 gives (147 +
    // 52) % 200 + 1 = 200 and i 54 gives position 1.
    const int32_t start = (first - 1 + i - 1) % 200 + 1;
    // mid() counts from 0. The last start position, 200, reads up to position 203 of the 216
    // characters, so each key has its full length of four.
    return MixingString().mid(start - 1, 4);
}

std::vector<QString> KeysFrom(int32_t first, int32_t n)
{
    std::vector<QString> keys(n + 1);
    for (int32_t i = 1; i <= n; ++i)
        keys[i] = KeyAt(first, i);
    return keys;
}

AnswerList FirstAnswerList()
{
    return {FirstAnswers.begin(), FirstAnswers.end()};
}

AnswerList LastAnswerList()
{
    return {LastAnswers.begin(), LastAnswers.end()};
}

// Runs f and returns the message of the GmError it throws. Without an error the result is empty,
// so the comparison with the expected text fails. Exceptions of other types pass through.
template<typename F>
QString GmErrorMessage(F &&f)
{
    try {
        f();
    } catch (const GmError &e) {
        return e.message();
    }
    return {};
}

// Order of the keys by plain code-point comparison (keys are distinct, so no ties).
OrderArray CodePointOrder(const std::vector<QString> &keys)
{
    OrderArray order(keys.size());
    // Entry 0 holds the number of texts, as in a computed order. Otherwise
    // germanRulesChangeOrders() would see a difference in each category for that reason alone.
    order[0] = static_cast<int32_t>(keys.size()) - 1;
    std::iota(order.begin() + 1, order.end(), 1);
    std::sort(order.begin() + 1, order.end(), [&](int32_t x, int32_t y) { return keys[x] < keys[y]; });
    return order;
}

} // namespace

class TstTextOrder : public QObject
{
    Q_OBJECT

private slots:
    void mixingStringIsFixed();
    void mixingStringHasEveryKindOfCharacter();
    void goldenHoroscope_data();
    void goldenHoroscope();
    void keysNeverCompareEqual();
    void seedsAndFirstKeyPositions_data();
    void seedsAndFirstKeyPositions();
    void seedOverflowIsAnError_data();
    void seedOverflowIsAnError();
    void computedOrderIsTheSortOfTheKeys_data();
    void computedOrderIsTheSortOfTheKeys();
    void lastAnswersGiveCategories5And6TheSameOrder();
    void sameAnswersGiveSameOrders();
    void keysWrapFrom200To1();
    void sixthChosenAnswerIsARangeError();
    void identityOrder_data();
    void identityOrder();
    void germanRulesChangeOrders_data();
    void germanRulesChangeOrders();
    void umlautsSharpSAndHyphenSortByTheirRules();
};

void TstTextOrder::mixingStringIsFixed()
{
    // Every horoscope ever shown rests on these characters.
    QCOMPARE(MixingString(),
             QStringLiteral("ü+xB0BuZ3OHH(öü-h3DJyQVFSrÖ4RxFBCrHyA&FTb1+w0OeyNM2sBYik7j1üNädÜö-ü:MqtoNÖ@ÄttGuOwomSÖ4eXT"
                            "EOülXpu+!T5oqUK)MDxN?uäüDaFXh6ÜzpMqÄEöÜiäGQrLSXPYHOöXzüNpu?jxtßkNÄkCLßSV=vaLCQH4yk;-uGgX&"
                            "Fojw@0PACCom06+jäÜOMgÄM+EndAkPoyqa.rP"));
}

void TstTextOrder::mixingStringHasEveryKindOfCharacter()
{
    const QString &mix = MixingString();
    QCOMPARE(mix.size(), 216);
    QVERIFY(std::any_of(mix.begin(), mix.end(), [](QChar c) { return c >= u'a' && c <= u'z'; }));
    QVERIFY(std::any_of(mix.begin(), mix.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }));
    QVERIFY(std::any_of(mix.begin(), mix.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }));
    for (QChar c : QStringView(u"äöüÄÖÜß-+.!"))
        QVERIFY2(mix.contains(c), qPrintable(QString(c)));
    for (QChar c : mix)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() <= 0xff && c != u' ' && c != u'_', qPrintable(QString(c)));
}

// The orders a user sees, written out once from the seeds, the keys and the German rules.
void TstTextOrder::goldenHoroscope_data()
{
    QTest::addColumn<AnswerList>("answers");
    QTest::addColumn<int>("category");
    QTest::addColumn<OrderArray>("order");
    for (const GoldenHoroscope &golden : GoldenHoroscopes()) {
        // The golden orders count categories from 0, the computed list from 1, hence k - 1.
        for (int k = 1; k <= 6; ++k)
            QTest::addRow("%s, category %d", golden.Name, k)
                << golden.Answers << k << golden.Orders[std::size_t(k - 1)];
    }
}

void TstTextOrder::goldenHoroscope()
{
    QFETCH(AnswerList, answers);
    QFETCH(int, category);
    QFETCH(OrderArray, order);
    std::vector<OrderArray> categoryOrder(7);
    ComputeTextOrder(Chosen(answers), 24, categoryOrder);
    QCOMPARE(categoryOrder[std::size_t(category)], order);
}

// Every order then follows from the comparison alone, never from the tie rule.
void TstTextOrder::keysNeverCompareEqual()
{
    // Taking only q > p tests each pair of start positions once, 200 * 199 / 2 = 19900 pairs.
    for (int32_t p = 1; p <= 200; ++p) {
        for (int32_t q = p + 1; q <= 200; ++q)
            QVERIFY2(GermanCompare(KeyAt(p, 1), KeyAt(q, 1)) != 0, qPrintable(QStringLiteral("%1 %2").arg(p).arg(q)));
    }
}

void TstTextOrder::seedsAndFirstKeyPositions_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<Seeds>("seeds");
    QTest::addColumn<Seeds>("firstPositions");

    // The first position is seed % 150 + 2 and so lies between 2 and 151. In this row 2106 % 150 =
    // 6 gives position 8 for category 1.
    QTest::newRow("first answer of every question")
        << FirstAnswers << Seeds{2106, 1796, 1592, 1528, 1636, 1918} << Seeds{8, 148, 94, 30, 138, 120};
    QTest::newRow("last answer of every question")
        << LastAnswers << Seeds{2987, 2699, 2383, 2239, 2457, 2757} << Seeds{139, 151, 135, 141, 59, 59};
    QTest::newRow("mixed answers") << Answers{5, 12, 16, 27, 38} << Seeds{2588, 2282, 2026, 1902, 2080, 2386}
                                   << Seeds{40, 34, 78, 104, 132, 138};
    // A single 1 brings out the factors that the six categories apply to the first question: 11,
    // 31, 29, 23, 17 and 11.
    QTest::newRow("only the first question answered")
        << Answers{1, 0, 0, 0, 0} << Seeds{11, 31, 29, 23, 17, 11} << Seeds{13, 33, 31, 25, 19, 13};
    QTest::newRow("nothing answered") << Answers{0, 0, 0, 0, 0} << Seeds{0, 0, 0, 0, 0, 0} << Seeds{2, 2, 2, 2, 2, 2};
    // The five factors of a category add up to 111, so equal answers give 19346699 * 111 =
    // 2147483589, still within the 32-bit limit of 2147483647.
    QTest::newRow("largest equal answers that fit")
        << Answers{19346699, 19346699, 19346699, 19346699, 19346699}
        << Seeds{2147483589, 2147483589, 2147483589, 2147483589, 2147483589, 2147483589}
        << Seeds{41, 41, 41, 41, 41, 41};
}

void TstTextOrder::seedsAndFirstKeyPositions()
{
    QFETCH(Answers, answers);
    QFETCH(Seeds, seeds);
    QFETCH(Seeds, firstPositions);

    QCOMPARE(CategorySeeds(answers), seeds);
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(FirstKeyPosition(seeds[k]), firstPositions[k]);
        QCOMPARE(OrderKeys(seeds[k], 24)[1], MixingString().mid(firstPositions[k] - 1, 4));
    }
}

void TstTextOrder::seedOverflowIsAnError_data()
{
    QTest::addColumn<Answers>("answers");

    // The smallest factor of the first question is 11, and 200000000 * 11 = 2200000000 already
    // exceeds 2147483647.
    QTest::newRow("one product overflows") << Answers{200000000, 1, 1, 1, 1};
    QTest::newRow("largest answer") << Answers{1, 1, 1, 1, INT32_MAX};
    // One more than the largest equal answers that fit: each product stays far below the limit,
    // but 19346700 * 111 = 2147483700 goes over it.
    QTest::newRow("products fit, sum overflows") << Answers{19346700, 19346700, 19346700, 19346700, 19346700};
}

void TstTextOrder::seedOverflowIsAnError()
{
    QFETCH(Answers, answers);
    QCOMPARE(GmErrorMessage([&] { CategorySeeds(answers); }), QStringLiteral("Integer overflow"));
}

void TstTextOrder::computedOrderIsTheSortOfTheKeys_data()
{
    QTest::addColumn<AnswerList>("chosen");
    QTest::addColumn<Answers>("answerNumbers");
    QTest::addColumn<int32_t>("n");

    QTest::newRow("first answers, 24 texts") << FirstAnswerList() << FirstAnswers << 24;
    QTest::newRow("last answers, 24 texts") << AnswerList{42, 9, 32, 13, 19} << LastAnswers << 24;
    QTest::newRow("mixed answers, 24 texts") << AnswerList{38, 5, 27, 16, 12} << Answers{5, 12, 16, 27, 38} << 24;
    // Chosen numbers fill the five places from the front in ascending order, and the places left
    // over are 0.
    QTest::newRow("two answers, rest 0") << AnswerList{21, 11} << Answers{11, 21, 0, 0, 0} << 24;
    QTest::newRow("nothing chosen") << AnswerList{} << Answers{0, 0, 0, 0, 0} << 24;
    // Only category 2 wraps here: it starts at 148, so the last of 60 keys would start at 207 and
    // starts at 7 instead. The other categories end at 197 or before.
    QTest::newRow("60 texts wrap past 200") << FirstAnswerList() << FirstAnswers << 60;
    QTest::newRow("one text") << AnswerList{2, 11, 15, 21, 34} << Answers{2, 11, 15, 21, 34} << 1;
    QTest::newRow("no texts") << AnswerList{2, 11, 15, 21, 34} << Answers{2, 11, 15, 21, 34} << 0;
}

// Pins the result in two ways. A permutation whose neighbouring keys strictly ascend can only be
// the one sorted order, whatever sort produced it; the last comparison then ties it to
// SortStringsToOrder(). With fewer than two texts there are no neighbours to check.
void TstTextOrder::computedOrderIsTheSortOfTheKeys()
{
    QFETCH(AnswerList, chosen);
    QFETCH(Answers, answerNumbers);
    QFETCH(int32_t, n);

    std::vector<OrderArray> categoryOrder;
    ComputeTextOrder(Chosen(chosen), n, categoryOrder);

    QCOMPARE(categoryOrder.size(), std::size_t(7));
    const Seeds seeds = CategorySeeds(answerNumbers);
    for (int k = 1; k <= 6; ++k) {
        const OrderArray &order = categoryOrder[k];
        // The keys are worked out here by the test's own formula, so an error in OrderKeys()
        // cannot appear on both sides of the comparison.
        const std::vector<QString> keys = KeysFrom(seeds[k - 1] % 150 + 2, n);
        QCOMPARE(order.size(), std::size_t(n + 1));
        QCOMPARE(order[0], n);
        QVERIFY(IsPermutation(order, n));
        for (int32_t w = 1; w < n; ++w)
            QVERIFY2(GermanCompare(keys[order[w]], keys[order[w + 1]]) < 0, qPrintable(QString::number(w)));
        QCOMPARE(order, SortStringsToOrder(keys));
    }
}

// The seeds 2457 and 2757 of these answers differ by 300, twice 150, so both categories start at
// position 59 and read the same keys.
void TstTextOrder::lastAnswersGiveCategories5And6TheSameOrder()
{
    std::vector<OrderArray> categoryOrder;
    ComputeTextOrder(Chosen(LastAnswerList()), 24, categoryOrder);
    QCOMPARE(categoryOrder[5], categoryOrder[6]);
    for (int k = 1; k <= 4; ++k)
        QVERIFY(categoryOrder[k] != categoryOrder[5]);
}

void TstTextOrder::sameAnswersGiveSameOrders()
{
    const std::vector<bool> chosen = Chosen({3, 12, 17, 25, 40});
    std::vector<OrderArray> fresh;
    ComputeTextOrder(chosen, 24, fresh);

    // Nine lists of thirty entries, where seven of twenty-five are needed, then filled twice with
    // other orders. Anything that survived from these would show against the fresh lists.
    std::vector<OrderArray> reused(9, OrderArray(30, 7));
    SetIdentityOrder(24, reused);
    ComputeTextOrder(Chosen(FirstAnswerList()), 24, reused);
    ComputeTextOrder(chosen, 24, reused);

    for (int k = 1; k <= 6; ++k)
        QCOMPARE(reused[k], fresh[k]);
}

void TstTextOrder::keysWrapFrom200To1()
{
    // Seed 1796 (category 2 of the first answers) starts at 148: keys 1..53 read
    // positions 148..200, key 54 reads position 1.
    const std::vector<QString> keys = OrderKeys(1796, 60);
    QCOMPARE(keys.size(), std::size_t(61));
    QVERIFY(keys[0].isEmpty());
    QCOMPARE(keys[1], MixingString().mid(147, 4));
    QCOMPARE(keys[53], MixingString().mid(199, 4));
    QCOMPARE(keys[54], MixingString().mid(0, 4));
    QCOMPARE(keys[60], MixingString().mid(6, 4));
}

// One chosen answer too many must raise the error before an order is written, so the lists still
// hold the identity order afterwards.
void TstTextOrder::sixthChosenAnswerIsARangeError()
{
    std::vector<OrderArray> categoryOrder;
    SetIdentityOrder(24, categoryOrder);
    const std::vector<OrderArray> before = categoryOrder;
    const QString message = GmErrorMessage([&] {
        ComputeTextOrder(Chosen({1, 2, 10, 14, 20, 33}), 24, categoryOrder);
    });
    QCOMPARE(message, QStringLiteral("Range check error"));
    QCOMPARE(categoryOrder, before);
}

void TstTextOrder::identityOrder_data()
{
    QTest::addColumn<int32_t>("n");
    QTest::addColumn<int32_t>("oldSize");

    QTest::newRow("24 texts, fresh lists") << 24 << 0;
    QTest::newRow("24 texts over a computed order") << 24 << 25;
    QTest::newRow("fewer texts than entries") << 5 << 25;
    QTest::newRow("no texts") << 0 << 3;
}

// Old entries are marked with 99, so leftovers show up. Lists must end with n + 1 entries even
// when they shrink, as from 25 to 6 in the row with five texts.
void TstTextOrder::identityOrder()
{
    QFETCH(int32_t, n);
    QFETCH(int32_t, oldSize);

    std::vector<OrderArray> categoryOrder;
    if (oldSize > 0)
        categoryOrder.assign(7, OrderArray(oldSize, 99));
    SetIdentityOrder(n, categoryOrder);

    QCOMPARE(categoryOrder.size(), std::size_t(7));
    for (int k = 1; k <= 6; ++k) {
        const OrderArray &order = categoryOrder[k];
        QCOMPARE(order.size(), std::size_t(n + 1));
        QCOMPARE(order[0], oldSize > 0 ? 99 : 0); // entry 0 is left alone
        for (int32_t w = 1; w <= n; ++w)
            QCOMPARE(order[w], w);
    }
}

void TstTextOrder::germanRulesChangeOrders_data()
{
    QTest::addColumn<AnswerList>("chosen");

    QTest::newRow("first answers") << FirstAnswerList();
    QTest::newRow("last answers") << LastAnswerList();
    QTest::newRow("mixed answers") << AnswerList{5, 12, 16, 27, 38};
}

// The German collation, not the character codes, decides the horoscope.
void TstTextOrder::germanRulesChangeOrders()
{
    QFETCH(AnswerList, chosen);

    std::vector<OrderArray> categoryOrder;
    ComputeTextOrder(Chosen(chosen), 24, categoryOrder);
    // CategorySeeds() expects the numbers in ascending order. All five are read below, so a data
    // row must hold five answers.
    AnswerList ordered = chosen;
    std::sort(ordered.begin(), ordered.end());
    const Seeds seeds = CategorySeeds({ordered[0], ordered[1], ordered[2], ordered[3], ordered[4]});

    int differing = 0;
    for (int k = 1; k <= 6; ++k) {
        if (categoryOrder[k] != CodePointOrder(KeysFrom(seeds[k - 1] % 150 + 2, 24)))
            ++differing;
    }
    QVERIFY(differing > 0);
}

// Over every start position that a seed can give: a key that begins with a base letter
// comes before one that begins with its umlaut (or "ß"), that one before a key beginning
// with the next letter, and a key beginning with "-" before one beginning with "+".
void TstTextOrder::umlautsSharpSAndHyphenSortByTheirRules()
{
    struct Rule
    {
        QString earlier, later;
        // Counts the key pairs the rule applied to. A rule that never met a pair would otherwise
        // pass without having been tested.
        int seen = 0;
    };
    std::vector<Rule> rules = {
        {QStringLiteral("a"), QStringLiteral("ä")}, {QStringLiteral("ä"), QStringLiteral("b")},
        {QStringLiteral("o"), QStringLiteral("ö")}, {QStringLiteral("ö"), QStringLiteral("p")},
        {QStringLiteral("u"), QStringLiteral("ü")}, {QStringLiteral("ü"), QStringLiteral("v")},
        {QStringLiteral("s"), QStringLiteral("ß")}, {QStringLiteral("ß"), QStringLiteral("t")},
        {QStringLiteral("-"), QStringLiteral("+")},
    };
    // Lowers the key's first character, so keys beginning with a capital letter count as well. The
    // key must not be empty, which rules out slot 0.
    const auto startsWith = [](const QString &key, const QString &letter) {
        return key.at(0).toLower() == letter.at(0);
    };

    // Seeds 0 to 149 give the start positions 2 to 151; larger ones only repeat them, because the
    // position depends on seed % 150.
    for (int64_t seed = 0; seed < 150; ++seed) {
        const std::vector<QString> keys = OrderKeys(seed, 24);
        const OrderArray order = SortStringsToOrder(keys);
        std::vector<int32_t> week(25);
        // Inverts the order: if order[1] is 7, week[7] becomes 1. The places of two texts can then
        // be compared directly.
        for (int32_t w = 1; w <= 24; ++w)
            week[order[w]] = w;
        for (Rule &rule : rules) {
            for (int32_t i = 1; i <= 24; ++i) {
                for (int32_t j = 1; j <= 24; ++j) {
                    if (!startsWith(keys[i], rule.earlier) || !startsWith(keys[j], rule.later))
                        continue;
                    ++rule.seen;
                    QVERIFY2(week[i] < week[j], qPrintable(keys[i] + QStringLiteral(" / ") + keys[j]));
                }
            }
        }
    }
    for (const Rule &rule : rules)
        QVERIFY2(rule.seen > 0, qPrintable(rule.earlier + rule.later));
}

// No widget is involved, so an application object without a GUI is enough and the test needs no
// display.
QTEST_GUILESS_MAIN(TstTextOrder)
#include "tst_text_order.moc"

#include "anim/star_field.h"

#include "platform/cpu_features.h"
#include "util/checked.h"
#include "util/ordered_sort.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the stars that are not Gone, in their order, at 1..live; returns live.
int32_t Compact(StarVector &stars)
{
    int32_t live = 0;
    for (int32_t i = 1; i <= High(stars); ++i) {
        if (!At(stars, i).Gone) {
            ++live;
            At(stars, live) = At(stars, i);
        }
    }
    stars.resize(std::size_t(live) + 1);
    return live;
}

// The order of `live` equal keys: the sort's tie rule alone, so it depends on the count
// only. Kept per count, as a tick would otherwise sort a few hundred zeros.
const OrderArray &TieOrder(int32_t live)
{
    thread_local std::vector<OrderArray> orders;
    if (int32_t(orders.size()) <= live)
        orders.resize(std::size_t(live) + 1);
    OrderArray &order = At(orders, live);
    if (order.empty())
        order = SortIntegersToOrder(std::vector<int32_t>(std::size_t(live) + 1, 0));
    return order;
}

// All keys are equal, so the order is the sort's tie rule alone: it shuffles the drawing
// order of the survivors from tick to tick, never their positions.
void Reorder(StarVector &stars, int32_t live)
{
    const OrderArray &order = TieOrder(live);
    thread_local StarVector old;
    old.assign(stars.begin(), stars.end());
    for (int32_t r = 1; r <= live; ++r)
        At(stars, r) = At(old, At(order, r));
}

Star NewStar(int32_t width, int32_t height, QRandomGenerator &random)
{
    // Raised to 2 like the start range, so that a tiny sky cannot divide by zero.
    const int32_t m = std::max(std::max(width, height) / 2, 2);
    const int32_t r = std::max(width / 2, 2);
    Star star;
    star.X = Random(random, r) + 2;
    star.Y = Random(random, height);
    if (Random(random, 12) == 0)
        star.Y = -1;
    star.Speed = (m - star.X) / m * 9 + 1;
    star.FromLeft = Random(random, 2) == 1;
    star.Brightness = 0;
    star.Gone = false;
    return star;
}

// The first population fills the whole sky at once instead of growing from the edges.
void SpreadFirstStar(Star &star, int32_t i, int32_t width, QRandomGenerator &random)
{
    switch (i % 5) {
    case 0:
        star.X = width - 20 - Random(random, width / 4);
        break;
    case 1:
        star.X = Random(random, width / 4) + 20;
        break;
    case 2:
        star.Speed = 8;
        break;
    case 3:
        star.Speed = 4;
        break;
    default:
        break;
    }
    star.Brightness = Random(random, 50) / 100.0L + 0.5L;
}

}

int32_t Random(QRandomGenerator &random, int32_t n)
{
    return n > 0 ? int32_t(random.bounded(quint32(n))) : 0;
}

void UpdateStars(StarVector &stars, int32_t width, int32_t height, QRandomGenerator &random)
{
    int32_t n = std::max(High(stars), 0);
    if (n > 0) {
        n = Compact(stars);
        Reorder(stars, n);
    }
    stars.resize(StarCount + 1);
    const bool firstPopulation = n == 0;
    for (int32_t i = n + 1; i <= StarCount; ++i) {
        Star star = NewStar(width, height, random);
        if (firstPopulation)
            SpreadFirstStar(star, i, width, random);
        At(stars, i) = star;
    }
}

namespace {

// Truncating an extended value to an integer switches the x87 rounding mode twice, which
// stalls the processor; SSE3 has an instruction that truncates without the switch. Three
// per star and tick made this the costliest function of the title page.
GM_INLINE_BODY StarDot AdvanceStarBody(Star &star, int32_t width, int32_t height)
{
    const int32_t halfSize = (std::max(width, height) + 1) / 2;
    const long double step = 2.0L / width;

    star.X = star.X * (1 + star.Speed / 10 / 200);
    const auto px = int32_t(star.X); // toward zero, as every conversion below
    star.Brightness = std::min(star.Brightness + step, 1.0L);

    StarDot dot;
    dot.PenWidth = int32_t(std::abs(px) / (long double)halfSize * (star.Speed / 11) * 3);
    dot.Level = int32_t(star.Brightness * 255);
    dot.FromLeft = star.FromLeft;
    dot.Column = star.FromLeft ? px : width - 1 - px;
    dot.Y = star.Y;

    if (star.X < -10 || star.X > width + 10)
        star.Gone = true;
    return dot;
}

const auto AdvanceStarChosen = FastPath<AdvanceStarBody>::ForSse3();

}

StarDot AdvanceStar(Star &star, int32_t width, int32_t height)
{
    return AdvanceStarChosen(star, width, height);
}

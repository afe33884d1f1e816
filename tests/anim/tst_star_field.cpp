/*
 * Checks a star animation that works on a list of stars through two calls. UpdateStars drops the
 * stars flagged Gone, reorders the survivors and fills the list up with new ones; AdvanceStar
 * moves and brightens one star, sets its Gone flag once it has left the sky, and returns the dot
 * to draw. The flag links the two: what one tick sets, the next update clears out. Stars sit at
 * index 1 to StarCount, so the list holds one element more. The tests share no state, and their
 * random generators have fixed seeds, so each run repeats the same draws.
 */
#include "anim/star_field.h"
#include "tests/test_helpers.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// 770 is even, so half the larger side is 385 whether rounded down or up. Odd sides, where the two
// differ, have a test of their own.
constexpr int Width = 770;
constexpr int Height = 580;
constexpr int Half = 385; // max(770, 580) div 2, and (max + 1) div 2 while drawing

long double SpeedAt(long double x)
{
    // Falls from 10 at X 0 to 1 at X 385. The largest new X, 386, gives just under 1: -1 / 385 x 9
    // + 1 = 0.977.
    return (Half - x) / Half * 9 + 1;
}

// A start X that the next move carries to px + 0.5, so the star is drawn at px.
long double StartXFor(int px, long double speed)
{
    // Undoes one move, which multiplies X by 1 + speed / 2000. Aiming at the middle of the pixel
    // keeps rounding errors from tipping the truncated value into a neighbour: px 100 at speed 5.5
    // starts at 100.5 / 1.00275 and lands on 100.5. It holds for px from 0 up; below zero,
    // truncation goes the other way.
    return (px + 0.5L) / (1 + speed / 2000);
}

// Marks every star with its position, so a test can follow it through a reorder.
void MarkPositions(StarVector &stars)
{
    // The marks run from 1001 to 1250, far above the 2 to 386 of later new stars, so a survivor
    // cannot be mistaken for a replacement.
    for (int i = 1; i <= StarCount; ++i)
        stars[i].X = 1000 + i;
}

bool IsWholeHundredth(long double v)
{
    const long double hundredths = v * 100;
    // Most hundredths have no exact binary form, so the distance to the nearest whole number is
    // compared with a small tolerance.
    return std::abs(hundredths - std::round(hundredths)) < 1e-9L;
}

}

class TestStarField : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void randomOfNothingIsZero();
    void firstPopulation_data();
    void firstPopulation();
    void laterStarsStartDimNearTheirEdge();
    void survivorsTakeTheTieOrder_data();
    void survivorsTakeTheTieOrder();
    void listKeepsAllStarsTickAfterTick();
    void growthPerTick_data();
    void growthPerTick();
    void dotOfAStar_data();
    void dotOfAStar();
    void penWidthCountsHalfTheLargerSideRoundedUp_data();
    void penWidthCountsHalfTheLargerSideRoundedUp();
    void oneNewStarInTwelveIsAStreak();
    void brightnessFadesInOverHalfTheWidth();
    void goneOnlyBeyondTheMargin_data();
    void goneOnlyBeyondTheMargin();
};

void TestStarField::init()
{
    // Qt Test calls init before each test function and again before each data row, so the check is
    // set up afresh every time.
    FailOnAnyWarning();
}

void TestStarField::randomOfNothingIsZero()
{
    QRandomGenerator random(1);
    // A bound of 1 leaves 0 as the only result; zero and negative bounds must give 0 as well.
    for (int n : {-5, 0, 1})
        QCOMPARE(Random(random, n), 0);
    // The bound itself is excluded: 12 allows 0 to 11.
    for (int i = 0; i < 1000; ++i) {
        const int r = Random(random, 12);
        QVERIFY(r >= 0 && r < 12);
    }
}

void TestStarField::firstPopulation_data()
{
    QTest::addColumn<bool>("fromEmptyList");
    QTest::addColumn<int>("residue");
    QTest::addColumn<int>("xMin");
    QTest::addColumn<int>("xMax");
    // 0: the speed follows X; > 0: this fixed speed; -1: it follows the X the star had before
    // it was moved, so it stays within the range of new stars.
    QTest::addColumn<int>("speedRule");

    for (bool fromEmpty : {true, false}) {
        const char *start = fromEmpty ? "first tick" : "no survivor";
        // The moved stars span 192 whole positions, 385 div 2, here 559 to 750. Their speed cannot
        // come from the new X: at 750 the formula would give about -7.5.
        QTest::addRow("%s, i mod 5 = 0 starts near the far side", start) << fromEmpty << 0 << 750 - 191 << 750 << -1;
        QTest::addRow("%s, i mod 5 = 1 starts inside the near quarter", start)
            << fromEmpty << 1 << 20 << 20 + 191 << -1;
        // A new star's X takes 385 values, 2 to 386, and a fixed speed leaves that range as it is.
        QTest::addRow("%s, i mod 5 = 2 has speed 8", start) << fromEmpty << 2 << 2 << 386 << 8;
        QTest::addRow("%s, i mod 5 = 3 has speed 4", start) << fromEmpty << 3 << 2 << 386 << 4;
        QTest::addRow("%s, i mod 5 = 4 is a plain new star", start) << fromEmpty << 4 << 2 << 386 << 0;
    }
}

void TestStarField::firstPopulation()
{
    QFETCH(bool, fromEmptyList);
    QFETCH(int, residue);
    QFETCH(int, xMin);
    QFETCH(int, xMax);
    QFETCH(int, speedRule);

    // Both extremes start just outside the range, so the final comparisons fail unless a star
    // really reached each end.
    int lowest = xMax + 1;
    int highest = xMin - 1;
    int streaks = 0;
    int fromLeft = 0;
    int stars = 0;
    // Each seed gives 50 stars of one residue, so 60 seeds give 3000.
    for (quint32 seed = 1; seed <= 60; ++seed) {
        QRandomGenerator random(seed);
        StarVector list;
        // A list whose stars are all gone must be filled like an empty one, so this case populates
        // it once and then flags everything.
        if (!fromEmptyList) {
            UpdateStars(list, Width, Height, random);
            for (Star &s : list)
                s.Gone = true;
        }
        UpdateStars(list, Width, Height, random);
        QCOMPARE(int(list.size()), StarCount + 1);
        // Index 0 is no star, so residue 0 begins at 5.
        for (int i = residue == 0 ? 5 : residue; i <= StarCount; i += 5) {
            const Star &s = list[i];
            QVERIFY(s.X == std::trunc(s.X));
            QVERIFY2(s.X >= xMin && s.X <= xMax, qPrintable(QString::number(double(s.X))));
            lowest = std::min(lowest, int(s.X));
            highest = std::max(highest, int(s.X));
            if (speedRule == 0)
                QCOMPARE(s.Speed, SpeedAt(s.X));
            else if (speedRule > 0)
                QCOMPARE(s.Speed, (long double)speedRule);
            else
                QVERIFY(s.Speed >= SpeedAt(386) && s.Speed <= SpeedAt(2));
            // The brightness is one of the hundredths 0.50 to 0.99; the small allowance covers
            // rounding at the upper end.
            QVERIFY(s.Brightness >= 0.5L && s.Brightness <= 0.99L + 1e-12L);
            QVERIFY(IsWholeHundredth(s.Brightness));
            QVERIFY(!s.Gone);
            QVERIFY(s.Y == -1 || (s.Y >= 0 && s.Y < Height));
            streaks += s.Y == -1;
            fromLeft += s.FromLeft;
            ++stars;
        }
    }
    // 3000 draws of each range: both ends are reached.
    QCOMPARE(lowest, xMin);
    QCOMPARE(highest, xMax);
    // About one star in twelve is a streak, about half come from the left.
    QVERIFY2(streaks > stars / 24 && streaks < stars / 6, qPrintable(QString::number(streaks)));
    // For 3000 stars the limits are 1000 and 2000.
    QVERIFY2(fromLeft > stars / 3 && fromLeft < stars * 2 / 3, qPrintable(QString::number(fromLeft)));
}

void TestStarField::laterStarsStartDimNearTheirEdge()
{
    QRandomGenerator random(7);
    StarVector list;
    UpdateStars(list, Width, Height, random);
    // Star 1 survives, and this one survivor is enough to switch from the first population's rules
    // to those for later stars.
    for (int i = 2; i <= StarCount; ++i)
        list[i].Gone = true;
    UpdateStars(list, Width, Height, random);

    QCOMPARE(int(list.size()), StarCount + 1);
    // The survivor moves to position 1, so new stars begin at 2. Unlike in the first population,
    // index mod 5 no longer matters: each starts black and its speed follows its X.
    for (int i = 2; i <= StarCount; ++i) {
        const Star &s = list[i];
        QVERIFY(s.X == std::trunc(s.X) && s.X >= 2 && s.X <= 386);
        QCOMPARE(s.Speed, SpeedAt(s.X));
        QCOMPARE(s.Brightness, 0.0L);
        QVERIFY(!s.Gone);
        QVERIFY(s.Y == -1 || (s.Y >= 0 && s.Y < Height));
    }
}

void TestStarField::survivorsTakeTheTieOrder_data()
{
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<QList<int>>("order"); // positions in the compacted list, new order

    QTest::newRow("one survivor") << QList<int>{77} << QList<int>{1};
    // Position 5 of the new order takes compacted entry 6, which was star 60, so its mark is 1060.
    QTest::newRow("seven survivors: odd up, then even down")
        << QList<int>{10, 20, 30, 40, 50, 60, 70} << QList<int>{1, 3, 5, 7, 6, 4, 2};

    // The ordered sort's pattern for 250 equal keys, run by run.
    struct Run
    {
        int from, to, step;
    };
    // Eight runs of 25 and a last one of 50 name each of the 250 positions once. The order is part
    // of the expected behaviour, so a stable sort, which would leave equal keys in place, fails
    // here.
    const Run runs[] = {{1, 49, 2},    {101, 149, 2},  {150, 102, -2}, {201, 249, 2}, {250, 202, -2},
                        {151, 199, 2}, {200, 152, -2}, {51, 99, 2},    {100, 2, -2}};
    QList<int> all;
    QList<int> pattern;
    for (int i = 1; i <= StarCount; ++i)
        all << i;
    // A run includes both its ends, and the sign of the step decides on which side of the end it
    // stops.
    for (const Run &r : runs)
        for (int v = r.from; r.step > 0 ? v <= r.to : v >= r.to; v += r.step)
            pattern << v;
    QTest::newRow("all 250 survive") << all << pattern;
}

void TestStarField::survivorsTakeTheTieOrder()
{
    QFETCH(QList<int>, kept);
    QFETCH(QList<int>, order);

    QRandomGenerator random(3);
    StarVector list;
    UpdateStars(list, Width, Height, random);
    // Marking has to wait until the first update has filled the list. The marks lie beyond the
    // right margin, but the update goes by the Gone flag and not by X.
    MarkPositions(list);
    for (int i = 1; i <= StarCount; ++i)
        list[i].Gone = !kept.contains(i);
    UpdateStars(list, Width, Height, random);

    QCOMPARE(int(list.size()), StarCount + 1);
    // Both lists count from 0 while their entries count from 1, hence the two subtractions.
    for (int r = 1; r <= order.size(); ++r)
        QCOMPARE(list[r].X, (long double)(1000 + kept[order[r - 1] - 1]));
    // The places after the survivors hold new stars, which start black. When all 250 survive, this
    // loop has nothing to check.
    for (qsizetype r = order.size() + 1; r <= StarCount; ++r)
        QCOMPARE(list[r].Brightness, 0.0L);
}

void TestStarField::listKeepsAllStarsTickAfterTick()
{
    QRandomGenerator random(11);
    StarVector list;
    UpdateStars(list, Width, Height, random);
    list[0].X = -4711; // never a star: no tick may touch it
    int replaced = 0;
    for (int tick = 0; tick < 1500; ++tick) {
        for (int i = 1; i <= StarCount; ++i)
            AdvanceStar(list[i], Width, Height);
        // Counted between the two steps, because the update that follows replaces the flagged
        // stars.
        replaced += int(std::count_if(list.begin() + 1, list.end(), [](const Star &s) { return s.Gone; }));
        UpdateStars(list, Width, Height, random);
        QCOMPARE(int(list.size()), StarCount + 1);
        QCOMPARE(list[0].X, -4711.0L);
        QVERIFY(std::none_of(list.begin() + 1, list.end(), [](const Star &s) { return s.Gone; }));
    }
    // Guards the test itself: without more than 250 replacements, the loop would hardly have
    // exercised the refill.
    QVERIFY2(replaced > StarCount, qPrintable(QString::number(replaced)));
}

void TestStarField::growthPerTick_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("factor");
    QTest::newRow("speed 10 grows by 0.5 %") << 10.0 << 1.005;
    QTest::newRow("speed 1 grows by 0.05 %") << 1.0 << 1.0005;
    QTest::newRow("speed 5.5 grows by 0.275 %") << 5.5 << 1.00275;
}

void TestStarField::growthPerTick()
{
    QFETCH(double, speed);
    QFETCH(double, factor);
    Star s;
    s.X = 100;
    s.Speed = speed;
    s.FromLeft = true;
    // Three ticks show that growth compounds at a constant factor: at speed 10, X goes 100, 100.5,
    // 101.0025. The star's speed must not change as it moves outward.
    for (int tick = 1; tick <= 3; ++tick) {
        AdvanceStar(s, Width, Height);
        QVERIFY(std::abs(s.X / (100 * std::pow((long double)factor, tick)) - 1) < 1e-12L);
    }
}

void TestStarField::dotOfAStar_data()
{
    QTest::addColumn<bool>("fromLeft");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("brightness");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("level");

    QTest::newRow("cyan one-pixel dot at px 100") << true << 100 << 50 << 5.5 << 1.0 << 100 << 0 << 255;
    // Yellow stars mirror the column: 770 - 1 - 100 = 669.
    QTest::newRow("yellow counts from the right edge") << false << 100 << 50 << 5.5 << 1.0 << 669 << 0 << 255;
    QTest::newRow("streak keeps Y -1") << true << 100 << -1 << 5.5 << 1.0 << 100 << 0 << 255;
    // trunc(380 / 385 x 10/11 x 3) = trunc(2.69)
    QTest::newRow("fast star far out is 2 wide") << true << 380 << 7 << 10.0 << 1.0 << 380 << 2 << 255;
    // trunc(760 / 385 x 10/11 x 3) = trunc(5.38)
    QTest::newRow("fast star at the far side is 5 wide") << false << 760 << 7 << 10.0 << 1.0 << 9 << 5 << 255;
    // trunc((0.5 + 2/770) x 255) = trunc(128.16)
    QTest::newRow("half bright") << true << 10 << 7 << 1.0 << 0.5 << 10 << 0 << 128;
    // trunc((0 + 2/770) x 255) = trunc(0.66)
    QTest::newRow("new star is black") << true << 10 << 7 << 1.0 << 0.0 << 10 << 0 << 0;
    QTest::newRow("left of the left edge") << true << -5 << 7 << 1.0 << 1.0 << -5 << 0 << 255;
    // The mirrored column runs past the image: 769 + 5 = 774. The dot is still returned, and the
    // star is not gone yet.
    QTest::newRow("yellow beyond the right edge") << false << -5 << 7 << 1.0 << 1.0 << 774 << 0 << 255;
}

void TestStarField::dotOfAStar()
{
    QFETCH(bool, fromLeft);
    QFETCH(int, px);
    QFETCH(int, y);
    QFETCH(double, speed);
    QFETCH(double, brightness);
    QFETCH(int, column);
    QFETCH(int, penWidth);
    QFETCH(int, level);

    Star s;
    s.FromLeft = fromLeft;
    s.Speed = speed;
    // Truncation goes towards zero, so a negative px needs the half pixel on its other side: -5.5
    // gives -5, whereas -4.5 would give -4.
    s.X = px < 0 ? (px - 0.5L) / (1 + s.Speed / 2000) : StartXFor(px, s.Speed);
    s.Y = y;
    s.Brightness = brightness;
    // The level already includes this tick's brightening: 0.5 alone would give trunc(127.5) = 127,
    // not the 128 expected above.
    const StarDot dot = AdvanceStar(s, Width, Height);
    QCOMPARE(std::trunc(s.X), (long double)px);
    QCOMPARE(dot.Column, column);
    QCOMPARE(dot.Y, y);
    QCOMPARE(dot.PenWidth, penWidth);
    QCOMPARE(dot.Level, level);
    QCOMPARE(dot.FromLeft, fromLeft);
    QVERIFY(!s.Gone);
}

void TestStarField::penWidthCountsHalfTheLargerSideRoundedUp_data()
{
    QTest::addColumn<QSize>("sky");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("penWidth");
    // A star of speed 10 at px 424: trunc(424 / M' x 10/11 x 3), 3.0035 over 385, 2.9957 over 386.
    QTest::newRow("even width 770: M' 385") << QSize(770, 580) << 424 << 3;
    QTest::newRow("odd width 771: M' 386, not 385") << QSize(771, 580) << 424 << 2;
    // The height decides here, since the larger side counts. Of all whole px values, only 424
    // tells 385 from 386 at width 3, which needs px of at least 1.1 x M', 423.5 or 424.6.
    QTest::newRow("taller than wide, odd height 771: M' 386") << QSize(500, 771) << 424 << 2;
}

void TestStarField::penWidthCountsHalfTheLargerSideRoundedUp()
{
    QFETCH(QSize, sky);
    QFETCH(int, px);
    QFETCH(int, penWidth);
    Star s;
    s.FromLeft = true;
    s.Speed = 10;
    s.X = StartXFor(px, s.Speed);
    s.Y = 7;
    s.Brightness = 1;
    const StarDot dot = AdvanceStar(s, sky.width(), sky.height());
    QCOMPARE(dot.Column, px);
    QCOMPARE(dot.PenWidth, penWidth);
}

// Over 100 000 new stars (fixed seeds) the share of streaks is one in twelve, to within a
// quarter of a percent: one in eleven or thirteen lies 3/4 of a percent away.
void TestStarField::oneNewStarInTwelveIsAStreak()
{
    int stars = 0;
    int streaks = 0;
    // 400 lists of 250 stars make the 100 000. The tolerance is nearly three standard deviations
    // of the share, about 0.0009 each.
    for (quint32 seed = 1; seed <= 400; ++seed) {
        QRandomGenerator random(seed);
        StarVector list;
        UpdateStars(list, Width, Height, random);
        for (int i = 1; i <= StarCount; ++i)
            streaks += list[i].Y == -1;
        stars += StarCount;
    }
    const double share = double(streaks) / stars;
    QVERIFY2(std::abs(share - 1.0 / 12) < 0.0025, qPrintable(QString::number(share)));
}

void TestStarField::brightnessFadesInOverHalfTheWidth()
{
    Star s;
    s.X = 100;
    // Speed 0 holds the star at X 100, so it cannot leave the sky while it brightens.
    s.Speed = 0;
    int ticks = 0;
    while (s.Brightness < 1) {
        AdvanceStar(s, Width, Height);
        ++ticks;
        QVERIFY(s.Brightness <= 1);
    }
    // Each tick adds 1/385. The sum may land a hair below or above 1 after 385 steps, so one tick
    // either way is accepted.
    QVERIFY2(ticks >= 384 && ticks <= 386, qPrintable(QString::number(ticks)));
    QCOMPARE(s.Brightness, 1.0L);
    // One more tick on a full star shows that brightness and level stay capped.
    QCOMPARE(AdvanceStar(s, Width, Height).Level, 255);
    QCOMPARE(s.Brightness, 1.0L);
}

void TestStarField::goneOnlyBeyondTheMargin_data()
{
    QTest::addColumn<bool>("fromLeft");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<int>("column");

    QTest::newRow("at W + 10 stays") << true << 780.0 << false << 780;
    // The limit is 770 + 10 = 780 and still belongs to the sky. Past it, the same call returns the
    // dot at trunc(780.5) = 780 and flags the star.
    QTest::newRow("beyond W + 10 is drawn once more, then gone") << true << 780.5 << true << 780;
    // Mirrored: 769 - 780 = -11.
    QTest::newRow("yellow beyond W + 10 left of the image") << false << 780.5 << true << -11;
    QTest::newRow("at -10 stays") << true << -10.0 << false << -10;
    // Column -10 is the same as in the row above, so the flag must come from the untruncated X.
    QTest::newRow("below -10 is gone") << true << -10.5 << true << -10;
    QTest::newRow("inside stays") << false << 300.0 << false << 469;
}

void TestStarField::goneOnlyBeyondTheMargin()
{
    QFETCH(bool, fromLeft);
    QFETCH(double, x);
    QFETCH(bool, gone);
    QFETCH(int, column);

    // Speed 0 makes the growth factor 1, so the margin is tested against exactly the X of the row.
    Star s{.X = x, .Speed = 0, .Brightness = 1, .FromLeft = fromLeft};
    QCOMPARE(AdvanceStar(s, Width, Height).Column, column);
    QCOMPARE(s.Gone, gone);
}

// Supplies main. The moc output is included after it because the Q_OBJECT class is defined in a
// source file, not a header.
QTEST_MAIN(TestStarField)
#include "tst_star_field.moc"

// The grid's contacts: the detail-slot cursor, the impact angle and its bin, and
// comets falling straight in.
#include <cmath>
#include <set>

#include "impact_stats/impact_test_support.h"

namespace {

using namespace impact_test;
using impact_stats::ProbabilityDemo;

TEST(DetailSlots, FillRowByRowAndReuseRow400) {
    FieldRowsUsed = 0;
    ProbabilityDemo d;
    d.DetailRow = 1;
    d.DetailColumn = 0;
    impact_stats::AdvanceDetailSlot(d);
    EXPECT_EQ(d.DetailRow, 1);
    EXPECT_EQ(d.DetailColumn, 1);
    for (int n = 2; n <= 301; ++n) impact_stats::AdvanceDetailSlot(d);
    EXPECT_EQ(d.DetailRow, 2);  // the 301st detail
    EXPECT_EQ(d.DetailColumn, 1);
    EXPECT_EQ(FieldRowsUsed, 1);
    for (int n = 302; n <= 120000; ++n) impact_stats::AdvanceDetailSlot(d);
    EXPECT_EQ(d.DetailRow, 400);
    EXPECT_EQ(d.DetailColumn, 300);
    EXPECT_EQ(FieldRowsUsed, 399);  // row 400 filling for the first time
    impact_stats::AdvanceDetailSlot(d);  // the 120,001st overwrites row 400
    EXPECT_EQ(d.DetailRow, 400);
    EXPECT_EQ(d.DetailColumn, 1);
    EXPECT_EQ(FieldRowsUsed, 400);
    for (int n = 0; n < 300; ++n) impact_stats::AdvanceDetailSlot(d);
    EXPECT_EQ(d.DetailRow, 400);
    EXPECT_EQ(d.DetailColumn, 1);
    EXPECT_EQ(FieldRowsUsed, 400);
    FieldRowsUsed = 0;
}

TEST(AngleBins, EdgesAndClamps) {
    struct Case {
        float angle, bin;
    };
    const Case cases[] = {
        {-7, 0},  {0, 0},     {0.0001f, 0}, {0.001f, 1}, {2, 1},   {5, 1},    {5.001f, 2}, {10, 2},
        {40, 8},  {40.01f, 9}, {50, 10},     {80, 16},    {85, 17}, {89.9f, 18}, {90, 18},   {100, 20},
    };
    for (const Case& c : cases) EXPECT_EQ(impact_stats::AngleBinOf(c.angle), c.bin) << c.angle;
}

TEST(AngleBins, CountAndShareOfComputed) {
    for (int b = 0; b <= 100; ++b) AngleHistogramCount(b) = AngleHistogramPercent(b) = 0;
    float bin = 0;
    impact_stats::CountAngleBin(90, 4, bin);
    impact_stats::CountAngleBin(87, 8, bin);
    EXPECT_EQ(bin, 18);
    EXPECT_EQ(AngleHistogramCount(18), 2);
    EXPECT_EQ(AngleHistogramPercent(18), 25);  // of the 8 computed when last counted
    for (int b = 0; b <= 100; ++b) AngleHistogramCount(b) = AngleHistogramPercent(b) = 0;
}

TEST(ImpactAngle, VerticalGrazingAndDegenerateSteps) {
    Pi = 3.141592653589793;
    // Straight at the centre: c = -1, 90 degrees.
    // (pi as a 32-bit float times 180, over the 64-bit pi, is a hair above 180.)
    const float vertical = static_cast<float>(ArcCosine(1) * 180.0f / Pi - 90);
    EXPECT_NEAR(vertical, 90, 1e-4);
    EXPECT_EQ(impact_stats::ImpactAngleOf(7000, 0, 0, 6970, 0, 0), vertical);
    // Along the surface: c = 0, 0 degrees.
    EXPECT_NEAR(impact_stats::ImpactAngleOf(0, 6400, 0, -30, 6400, 0), 0, 1e-4);
    // No step at all: c = 1 by the guard, and ArcCosine(1) is pi: 90 degrees.
    EXPECT_EQ(impact_stats::ImpactAngleOf(5000, 4000, 100, 5000, 4000, 100), vertical);
    // Outward-going paths give negative angles (a skip leaving the planet).
    EXPECT_LT(impact_stats::ImpactAngleOf(0, 6400, 0, -30, 6410, 0), 0);
    // 45 degrees down, measured against the current point's distance.
    EXPECT_NEAR(impact_stats::ImpactAngleOf(7000, 0, 0, 6990, 10, 0), 45.08, 0.01);
}

class GridFlights : public DemoFixture {};

TEST_F(GridFlights, CometsAtRestFallStraightIntoBin18) {
    CometVX = 0;
    Prepare();
    demo.GridSize = 6;  // a small grid of the same comets
    demo.StepD = 1;
    demo.StepZ = 1;
    demo.GridSpan = demo.GridSpanZ = 2 * 6 * 30;
    EXPECT_EQ(impact_stats::GridCalculation(demo), impact_stats::Next::Go);
    EXPECT_EQ(demo.CometsComputed, 36);
    EXPECT_EQ(demo.CometsImpacting, 36);
    EXPECT_EQ(AngleHistogramCount(18), 36);
    EXPECT_EQ(AngleHistogramCount(0), 0);
    EXPECT_NEAR(demo.ImpactAngle, 90, 0.5);
    // Each sunk comet stores its contact details and a final detail of 1.2 r.
    EXPECT_EQ(ParticleState(1, 1), 1);
    int finals = 0;
    for (int j = 1; j <= 300; ++j)
        if (ParticleState(1, j) == 1 && ParticleSize(1, j) == 36 &&
            static_cast<uint32_t>(ParticleColour(1, j)) == Rgb(255, 255, 150))
            ++finals;
    EXPECT_EQ(finals, 36);
}

TEST_F(GridFlights, OutcomesAccountForEveryComet) {
    // A quick grid: radius 160 km and 80 km/s.
    UserCometRadius = 160;
    CometVX = -80;
    Prepare();
    ASSERT_EQ(impact_stats::GridCalculation(demo), impact_stats::Next::Go);
    double bins = 0;
    for (int b = 1; b <= 20; ++b) bins += AngleHistogramCount(b);
    EXPECT_GT(demo.CometsComputed, 50);
    EXPECT_GT(AngleHistogramCount(0), 0);
    EXPECT_GT(AngleHistogramCount(1), 0);
    EXPECT_EQ(bins, demo.CometsImpacting);
    EXPECT_EQ(AngleHistogramCount(0) + demo.CometsImpacting, demo.CometsComputed);
    // Row 1 column 1 holds the first contact.
    EXPECT_EQ(ParticleState(1, 1), 1);
    EXPECT_GT(std::hypot(ParticleX(1, 1), ParticleY(1, 1), ParticleZ(1, 1)), 6371 - 160);
}

TEST_F(GridFlights, CometOutOfStepsInsideTheContactSphereCountsNowhere) {
    impact_stats::RestartPoint(demo);
    const float contact = static_cast<float>(CometRadius + PlanetRadius);
    demo.CometsComputed = 1;
    demo.ProbeDist = contact - 1;
    demo.ProbeTouched = 1;
    impact_stats::ClassifyComet(demo);
    EXPECT_EQ(AngleHistogramCount(0) + AngleHistogramCount(1), 0);
    EXPECT_EQ(demo.CometsImpacting, 0);
    demo.ProbeDist = contact;  // outside: a skip
    impact_stats::ClassifyComet(demo);
    EXPECT_EQ(AngleHistogramCount(1), 1);
    EXPECT_EQ(demo.CometsImpacting, 1);
    demo.ProbeTouched = 0;  // a miss
    demo.CometsComputed = 4;
    impact_stats::ClassifyComet(demo);
    EXPECT_EQ(AngleHistogramCount(0), 1);
    EXPECT_EQ(AngleHistogramPercent(0), 25);
    EXPECT_EQ(demo.CometsImpacting, 1);
}

}  // namespace

namespace {

using namespace impact_test;

class PathDots : public DemoFixture {
protected:
    Frame frame;
    // Two comets of one row, lanes 1 and 5, both falling in near the axis.
    std::set<uint32_t> FlyTwoLanes(int16_t mode) {
        Prepare();
        PathMode = mode;
        demo.PathEvery = -14;
        demo.GridSize = 6;
        demo.StepD = 4;
        demo.StepZ = 6;
        demo.GridSpan = demo.GridSpanZ = 2 * 6 * 30;
        SetColor(Rgb(0, 0, 0), Rgb(0, 0, 0));
        ClearViewport();
        EXPECT_EQ(impact_stats::GridCalculation(demo), impact_stats::Next::Go);
        EXPECT_EQ(demo.CometsImpacting, 2);
        frame = ScreenFrame();
        return test_support::ColoursIn(frame, 800, 30, frame.width - 1, 840);  // right of the notes
    }
};

TEST_F(PathDots, LaneColoursEveryTenthStep) {
    const std::set<uint32_t> colours = FlyTwoLanes(1);
    EXPECT_TRUE(colours.count(Rgb(0, 255, 0)));  // lane 1: red 0.5 rounds to 0
    EXPECT_TRUE(colours.count(Rgb(2, 255, 0)));  // lane 5: 2.5 rounds to 2
    EXPECT_FALSE(colours.count(Rgb(255, 255, 0)));
}

TEST_F(PathDots, ModeTwoStopsAtTheFirstImpactAndModeZeroDrawsNone) {
    std::set<uint32_t> colours = FlyTwoLanes(2);
    EXPECT_TRUE(colours.count(Rgb(255, 255, 0)));
    // Only the first comet (y = +240 km, above the axis at pixel row 440) has dots:
    // it sank, and the second comet draws none.
    for (int y = 30; y <= 840; ++y)
        for (int x = 800; x < frame.width; ++x)
            if (PixelAt(frame, x, y) == Rgb(255, 255, 0)) {
                ASSERT_LT(y, 440) << x;
            }
    EXPECT_FALSE(colours.count(Rgb(2, 255, 0)));
    colours = FlyTwoLanes(0);
    EXPECT_FALSE(colours.count(Rgb(255, 255, 0)));
    EXPECT_FALSE(colours.count(Rgb(2, 255, 0)));
}

}  // namespace

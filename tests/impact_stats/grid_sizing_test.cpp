// The restart point: the sizing search, the step limits and the lane steps, with
// the worked numbers of the entry state and of a comet at rest.
#include "impact_stats/impact_test_support.h"

namespace {

using namespace impact_test;
using impact_stats::ProbabilityDemo;

class GridSizing : public DemoFixture {};

TEST_F(GridSizing, EntryStateFitsTheGridTo122Lanes) {
    impact_stats::RestartPoint(demo);
    EXPECT_EQ(demo.MaxSteps, 800000);
    EXPECT_EQ(demo.FirstMissLane, 810);  // lanes 750 to 800 hit, lane 810 (y = -7,200 km) misses
    EXPECT_EQ(demo.GridSize, 122);
    EXPECT_EQ(demo.GridSpan, 7320);
    EXPECT_EQ(demo.GridSpanZ, 7320);
    EXPECT_EQ(demo.StepD, 4);
    EXPECT_EQ(demo.StepZ, 1);
    EXPECT_EQ(demo.Estimate, 3813);  // 31 x 123, under the cap
    EXPECT_EQ(CometStartX, 160000);
    EXPECT_EQ(CometRadius, 30);
}

TEST_F(GridSizing, LaneNextToTheFirstMissStillHits) {
    // Lane 800 starts 6,900 km off the axis and is pulled in; lane 810 is not.
    impact_stats::RestartPoint(demo);
    const float contact = static_cast<float>(CometRadius + PlanetRadius);
    demo.GridSize = 1500;
    demo.GridSpan = 90000;
    CometStartY = demo.GridSpan - CometRadius * 800 * 4;
    impact_stats::FlyPlanarProbe(demo, false, 0);
    EXPECT_LT(demo.ProbeDist, contact);
    CometStartY = demo.GridSpan - CometRadius * 810 * 4;
    EXPECT_EQ(CometStartY, -7200);
    impact_stats::FlyPlanarProbe(demo, false, 0);
    EXPECT_GT(demo.ProbeDist, contact);
}

TEST_F(GridSizing, CometAtRestKeepsTheFullGridAndWidensItsSteps) {
    CometVX = 0;
    impact_stats::RestartPoint(demo);
    EXPECT_EQ(demo.MaxSteps, 200000);
    EXPECT_EQ(demo.FirstMissLane, -1);
    EXPECT_EQ(demo.GridSize, 1500);
    EXPECT_EQ(demo.GridSpan, 90000);
    EXPECT_EQ(demo.Estimate, 108.0 * 301);  // above 30,000: the steps widen once
    EXPECT_EQ(demo.StepD, 24);
    EXPECT_EQ(demo.StepZ, 20);
    EXPECT_EQ(impact_stats::GridCometCount(demo), 4788);  // 63 x 76
}

TEST_F(GridSizing, SlowerCometsGetAWiderGridAtTheBoundarySpeeds) {
    // The capture cross-section grows as the speed falls; the grid follows it.
    struct Case {
        float speed, maxSteps;
    };
    const Case cases[] = {{-50, 800000}, {-10, 2000000}, {-5, 2000000}, {-2, 2000000}};
    float previous = 0;
    for (const Case& c : cases) {
        CometVX = c.speed;
        impact_stats::RestartPoint(demo);
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(demo.MaxSteps, c.maxSteps);
        EXPECT_GT(demo.FirstMissLane, 750);
        EXPECT_EQ(demo.GridSize, 2 + 2 * (demo.FirstMissLane - 750));
        EXPECT_GE(demo.GridSize, previous);
        EXPECT_LE(impact_stats::GridCometCount(demo), 30000);
        previous = demo.GridSize;
    }
    EXPECT_GT(previous, 122);
}

TEST(StepLimits, SpeedsAtTheTableBoundaries) {
    struct Case {
        float speed, maxSteps, stepD, stepZ;
    };
    const Case cases[] = {
        {0, 200000, 14, 5},     {-1, 200000, 14, 5},     {-1.0999f, 200000, 14, 5}, {-1.1f, 2000000, 14, 5},
        {-1.8f, 2000000, 14, 5}, {-2, 2000000, 14, 5},     {2.0001f, 2000000, 10, 4}, {-5, 2000000, 10, 4},
        {-5.001f, 2000000, 6, 3}, {-10, 2000000, 6, 3},    {-10.01f, 800000, 4, 1},   {-30, 800000, 4, 1},
        {-50, 800000, 4, 1},     {-50.01f, 10000, 4, 1},    {-80, 10000, 4, 1},        {80, 10000, 4, 1},
    };
    for (const Case& c : cases) {
        float d = 0, z = 0;
        impact_stats::LaneStepsFor(c.speed, d, z);
        EXPECT_EQ(impact_stats::MaxStepsFor(c.speed), c.maxSteps) << c.speed;
        EXPECT_EQ(d, c.stepD) << c.speed;
        EXPECT_EQ(z, c.stepZ) << c.speed;
    }
}

TEST_F(GridSizing, UserRadiusBecomesTheCometRadius) {
    UserCometRadius = 0;
    impact_stats::RestartPoint(demo);
    EXPECT_EQ(CometRadius, 30);
    UserCometRadius = 160;
    impact_stats::RestartPoint(demo);
    EXPECT_EQ(CometRadius, 160);
    EXPECT_EQ(demo.GridSpan, static_cast<float>(demo.GridSize * 160.0 * 2));
}

TEST_F(GridSizing, RestartClearsTheDetailRecordsAndStatistics) {
    ParticleX(400, 300) = 5;
    ParticleState(1, 1) = 1;
    ParticleSize(7, 8) = 3;
    ParticleColour(2, 2) = static_cast<int32_t>(Rgb(1, 2, 3));
    ParticleVX(3, 3) = 9;  // velocities are not the demonstration's
    ParticleX(401, 1) = 4;  // beyond the records
    AngleHistogramCount(100) = 2;
    AngleHistogramPercent(38) = 7;
    KeyBuffer = "x";
    impact_stats::RestartPoint(demo);
    EXPECT_EQ(ParticleX(400, 300), 0);
    EXPECT_EQ(ParticleState(1, 1), 0);
    EXPECT_EQ(ParticleSize(7, 8), 0);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(2, 2)), Rgb(0, 0, 0));
    EXPECT_EQ(ParticleVX(3, 3), 9);
    EXPECT_EQ(ParticleX(401, 1), 4);
    EXPECT_EQ(AngleHistogramCount(100), 0);
    EXPECT_EQ(AngleHistogramPercent(38), 0);
    EXPECT_EQ(KeyBuffer, "");
    EXPECT_EQ(demo.CometsComputed, 0);
    EXPECT_EQ(demo.CometsImpacting, 0);
}

TEST_F(GridSizing, PreviewFliesEveryTwentiethLaneAndSetsTheGridStart) {
    impact_stats::RestartPoint(demo);
    const long before = host.framesPresented;
    impact_stats::PathPreview(demo);
    EXPECT_EQ(host.framesPresented, before + 1);  // the preview's one frame
    EXPECT_EQ(demo.LaneY, 120);                   // D = 0, 20, ..., 120
    EXPECT_EQ(CometStartY, -7080);
    EXPECT_EQ(demo.PathEvery, -14);  // INT(400 / -30)
    EXPECT_EQ(demo.DetailRow, 1);
    EXPECT_EQ(demo.DetailColumn, 0);
    EXPECT_EQ(FieldRowsUsed, 0);
    // The preview frame shows the planet disc at world (0, 0) of the preview's window
    // (pixel 1421, 107), bluish, whatever ring was drawn there last.
    const uint32_t centre = PixelAt(host.lastFrame, 1421, 107);
    EXPECT_GT(centre & 0xFF, (centre >> 16) & 0xFF);
    EXPECT_GT(centre & 0xFF, 200u);
}

}  // namespace

// The body stage of the two-dimensional scenes (shaded Earth, direction line, path
// history, contact and exit), the Jupiter branch's history, and the surface
// particles' step and drawing order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/frame_test_support.h"

using namespace frame_test;

namespace {

const uint32_t kBlack = MakeColor(0, 0, 0);
const uint32_t kRed = MakeColor(255, 0, 0);

class PlanetStageTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        StartScene(kF1);
        ShowEarthDetail = 0;
        ShowPath = 0;
    }
    void Window(float x1, float y1, float x2, float y2) {
        test_support::SetWorldVariables(x1, y1, x2, y2);
        SetWorldWindow(x1, y1, x2, y2);
        ClearViewport();
    }
    void Nucleus(double x, double y) {
        ParticleX(150, 150) = x;
        ParticleY(150, 150) = y;
    }
};

}  // namespace

TEST_F(PlanetStageTest, ShadedDiscRunsFromSevenKilometresTo6367) {
    // One pixel per kilometre around the point 3187 km right of the centre.
    Window(5500 + 3187 - 888, -2500, 5500 + 3187 - 888 + 1776, -2500 + 999);
    PlanetBodyStage();
    EXPECT_EQ(ScreenAtWorld(5500 + 3187, -2000), MakeColor(85, 85, 205));
    EXPECT_EQ(ScreenAtWorld(5500 + 3185, -2000), kBlack);  // between two circles

    Window(5500 + 6367 - 888, -2500, 5500 + 6367 - 888 + 1776, -2500 + 999);
    PlanetBodyStage();
    EXPECT_EQ(ScreenAtWorld(5500 + 6367, -2000), MakeColor(5, 5, 155));
    EXPECT_EQ(ScreenAtWorld(5500 + 6371, -2000), kBlack);  // no circle at the radius itself
    EXPECT_EQ(SurfaceI, 6372);
    EXPECT_EQ(ShadeGrey, static_cast<float>(165.0 - static_cast<double>(160.0f * 6367.0f) / 6371.0));
}

TEST_F(PlanetStageTest, ContactAndExitNeedTheNucleusStrictlyInsideAndOutside) {
    CometRadius = 50;
    Window(-3000, -10000, 35000, 11375);
    struct Step {
        int step;
        double distance;  // of the nucleus from the centre, along x
        double contact, exit;
    };
    const std::vector<Step> steps = {
        {5, 6421, 0, 0},      // exactly touching: nothing
        {6, 6420.5, 6, 0},    // contact
        {7, 6421, 6, 0},      // touching again: no exit
        {8, 6421.5, 6, 8},    // exit
        {9, 6000, 6, 8},      // a second pass changes nothing
    };
    for (const Step& s : steps) {
        StepCount = s.step;
        Nucleus(5500 + s.distance, -2000);
        PlanetBodyStage();
        EXPECT_EQ(NucleusDistance, s.distance) << s.step;
        EXPECT_EQ(ContactStep, s.contact) << s.step;
        EXPECT_EQ(ExitStep, s.exit) << s.step;
    }
}

TEST_F(PlanetStageTest, DirectionLineFromStepElevenAndTheHistoryAdvancesEveryFrame) {
    Window(-3000, -10000, 35000, 11375);
    ShowPath = 1;
    PathHistX1 = 29000;
    PathHistY1 = 6000;
    PathHistX2 = 29500;
    PathHistY2 = 5500;
    PathHistX3 = 29800;
    PathHistY3 = 5200;
    StepCount = 10;
    Nucleus(30000, 5000);
    PlanetBodyStage();
    EXPECT_FALSE(ColourNear(30000, 5000, kRed));
    EXPECT_EQ(PathHistX1, 29500);
    EXPECT_EQ(PathHistX2, 29800);
    EXPECT_EQ(PathHistX3, 30000);
    EXPECT_EQ(PathHistY3, 5000);

    StepCount = 11;
    Nucleus(30010, 4990);
    ClearViewport();
    PlanetBodyStage();
    EXPECT_EQ(PathDirX, static_cast<float>(50 * (30010 - 29500.0)));
    EXPECT_EQ(PathDirY, static_cast<float>(50 * (4990 - 5500.0)));
    EXPECT_TRUE(ColourNear(30010, 4990, kRed));
    EXPECT_TRUE(ColourNear(30010 - 0.1 * PathDirX, 4990 - 0.1 * PathDirY, kRed));

    ShowPath = 0;  // no line, the history still advances
    StepCount = 12;
    ClearViewport();
    PlanetBodyStage();
    EXPECT_FALSE(ColourNear(30010, 4990, kRed));
    EXPECT_EQ(PathHistX3, 30010);
    EXPECT_EQ(PathHistX2, 30010);
}

TEST_F(PlanetStageTest, JupiterBranchAdvancesTheHistoryTwicePerFrame) {
    StartScene(kJupiterYear);
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    StepCount = 20;
    const double oldThird = PathHistX3;
    const double x = ParticleX(150, 150), y = ParticleY(150, 150);
    JupiterBodyStage();
    EXPECT_EQ(PathHistX1, oldThird);
    EXPECT_EQ(PathHistX2, x);
    EXPECT_EQ(PathHistX3, x);
    EXPECT_EQ(PathHistY3, y);
}

TEST_F(PlanetStageTest, SurfaceParticlesMoveOnlyWithAnXVelocityInColumnsUpTo6300) {
    Window(-3000, -10000, 35000, 11375);
    SurfaceVX(100, 3) = 0;  // resting, whatever its y velocity
    SurfaceVY(100, 3) = 5;
    SurfaceVX(200, 1) = 1.5;
    SurfaceVY(200, 1) = 2;
    SurfaceVX(6301, 2) = 3;
    const double x100 = SurfaceX(100, 3), y100 = SurfaceY(100, 3);
    const double x200 = SurfaceX(200, 1), y200 = SurfaceY(200, 1);
    const double x6301 = SurfaceX(6301, 2);
    SurfaceParticleStage();
    EXPECT_EQ(SurfaceX(100, 3), x100);
    EXPECT_EQ(SurfaceY(100, 3), y100);
    EXPECT_EQ(SurfaceX(200, 1), x200 + SurfaceVX(200, 1));
    EXPECT_EQ(SurfaceY(200, 1), y200 + SurfaceVY(200, 1));
    EXPECT_NE(SurfaceVY(200, 1), 2);  // it took the planet's pull
    EXPECT_EQ(SurfaceX(6301, 2), x6301);
    EXPECT_EQ(SurfaceI, 6301);
}

TEST_F(PlanetStageTest, SurfaceDrawingGoesColumnByColumnDeepestLayerFirst) {
    Window(-3000, -10000, 35000, 11375);
    auto put = [](int i, int j, double x, double y) {
        SurfaceX(i, j) = x;
        SurfaceY(i, j) = y;
    };
    put(10, 7, 20000, 8000);  // within a column the surface layer covers the deeper one
    put(10, 1, 20000, 8000);
    put(20, 1, 25000, 8000);  // a later column covers an earlier one
    put(21, 7, 25000, 8000);
    put(3000, 4, 30000, 8000);
    put(6301, 1, 15000, 8000);  // beyond the drawn columns
    SurfaceParticleStage();
    EXPECT_EQ(ScreenAtWorld(20000, 8000), MakeColor(255, 255, 255));
    EXPECT_EQ(ScreenAtWorld(25000, 8000), MakeColor(200, 150, 20));
    EXPECT_EQ(ScreenAtWorld(30000, 8000), MakeColor(200, 200, 155));
    EXPECT_EQ(ScreenAtWorld(15000, 8000), kBlack);
}

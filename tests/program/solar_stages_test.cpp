// The stages of the solar-system and Jupiter scenes: the nucleus markers, the
// solar-system body stage (Sun, rotation, direction line, history) and the Jupiter
// body stage.
#include <gtest/gtest.h>

#include <cmath>

#include "program/program.h"
#include "program/frame_test_support.h"

namespace {

using frame_test::FrameFixture;

// Start resets the world window to the scene's own WorldX1..WorldY2 and clears the viewport, so a
// pixel check sees only what the stage under test draws. At reads the colour at a world point.
class SolarStages : public FrameFixture {
protected:
    void Start(const char* scene) {
        StartScene(scene);
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2, true);
        ClearViewport();
    }
    static uint32_t At(double x, double y) { return FrameFixture::ScreenAtWorld(x, y); }
};

// Opaque red, white and yellow, in the 32-bit form that RingColour and the screen reads use.
const uint32_t kRed = 0xFFFF0000u, kWhite = 0xFFFFFFFFu, kYellow = 0xFFFFFF00u;

}  // namespace

// The window is 8E6 high and 1.777 times as wide, centred on the nucleus at 1E8,1E8. With base 0
// and step 400000, the rings lie 400000 apart, and 2E6 is the fifth ring, which is white.
TEST_F(SolarStages, EnckeRingsShowTheOutermostWhite) {
    Start("Encke");
    ParticleX(150, 150) = 1E8;
    ParticleY(150, 150) = 1E8;
    ParticleZ(150, 150) = 0;
    SetWorldWindow(1E8 - 4E6 * 1.777, 1E8 - 4E6, 1E8 + 4E6 * 1.777, 1E8 + 4E6, true);
    NucleusMarkers();
    EXPECT_EQ(static_cast<uint32_t>(RingColour), kRed);
    EXPECT_EQ(MarkerBase, 0);
    EXPECT_EQ(MarkerStep, 400000);
    // A pixel either way: a ring's radius and its centre are rounded to pixels apart.
    EXPECT_TRUE(ColourNear(1E8 + 400000, 1E8, kRed));
    EXPECT_TRUE(ColourNear(1E8 + 1600000, 1E8, kRed));
    EXPECT_TRUE(ColourNear(1E8 + 2000000, 1E8, kWhite));
}

// The expected points put the x-y picture 2E8 up, the x-z picture 2E8 down, and a third picture at
// -z - 5E8 across and 2E8 up. The white ring is 18E6 out and a red ring is 6E6 out.
TEST_F(SolarStages, TrioMarksTheNucleusInEachPicture) {
    Start("SwiftTuttle Orbit, outgassing along the orbit");
    ViewName = "Trio";
    ParticleX(150, 150) = 1E8;
    ParticleY(150, 150) = 5E7;
    ParticleZ(150, 150) = 2E7;
    SetWorldWindow(-7E8, -3.374E8, 8.54E8, 5.374E8, true);
    NucleusMarkers();
    const double r = 18E6;  // 3E6 x 5 + 3E6, in white
    EXPECT_TRUE(ColourNear(1E8 + r, 5E7 + 2E8, kWhite));
    EXPECT_TRUE(ColourNear(1E8 + r, 2E7 - 2E8, kWhite));
    EXPECT_TRUE(ColourNear(-2E7 - 5E8 + r, 5E7 + 2E8, kWhite));
    EXPECT_TRUE(ColourNear(1E8 + 6E6, 5E7 + 2E8, kRed));
}

TEST_F(SolarStages, JupiterRingsShrinkNearTheEarthAndAfterTheEncounter) {
    // Float arithmetic, matching JupiterMarkerStep: 1E6, then 1E6 / 1.3 ≈ 769230.8, then divided
    // by 1.3 again ≈ 591716.
    const float step1 = 1000000, step2 = static_cast<float>(1000000 / 1.3);
    const float step3 = static_cast<float>(step2 / 1.3);
    struct Case {
        const char* near;
        const char* encounter;
        float step;
    } cases[] = {{"No", "No", step1}, {"Yes", "No", step2}, {"No", "Done", step2}, {"Yes", "Done", step3}};
    // Either flag, near Earth or encounter done, divides the step by 1.3 once, and both together
    // divide it twice. The ring six steps out is yellow and the one five steps out is red.
    for (const Case& c : cases) {
        Start(frame_test::kJupiterYear);
        NearEarthFlag = c.near;
        JupiterEncounter = c.encounter;
        ViewName = "Back";  // the Jupiter rings ignore the view
        ParticleX(150, 150) = 3E8;
        ParticleY(150, 150) = 0;
        ParticleZ(150, 150) = 9E8;
        SetWorldWindow(3E8 - 8E6 * 1.777, -8E6, 3E8 + 8E6 * 1.777, 8E6, true);
        ClearViewport();
        NucleusMarkers();
        EXPECT_EQ(JupiterMarkerStep, c.step);
        EXPECT_TRUE(ColourNear(3E8 + 6 * c.step, 0, kYellow));
        EXPECT_TRUE(ColourNear(3E8 + 5 * c.step, 0, kRed));
    }
}

// F1 is a two-dimensional scene. RingColour stays as it was, and the whole 1777 by 1000 screen
// keeps a single colour, so nothing was drawn.
TEST_F(SolarStages, TwoDimensionalScenesGetNoRings) {
    Start(frame_test::kF1);
    const uint32_t before = RingColour;
    NucleusMarkers();
    EXPECT_EQ(RingColour, before);
    const Frame frame = core_test::ScreenFrame();
    EXPECT_EQ(core_test::ColoursIn(frame, 0, 0, 1776, 999).size(), 1u);
}

// With "On", the expected angle grows by a float step that is larger for more points: 0.1 at 5000,
// 0.2 at 10000, 0.3 at 19999. From 359.95 it comes out at exactly 0. "Hold" and "" leave the angle
// as it was.
TEST_F(SolarStages, TheViewTurnsFasterWithMoreParticles) {
    struct Case {
        const char* rotate;
        double points;
        double angle;
        double expected;
    } cases[] = {
        {"On", 5000, 90, 90 + static_cast<double>(0.1f)},
        {"On", 10000, 90, 90 + static_cast<double>(0.2f)},
        {"On", 19999, 90, 90 + static_cast<double>(static_cast<float>(3 * 0.1))},
        {"On", 100, 359.95, 0},
        {"Hold", 100, 45, 45},
        {"", 100, 45, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Start("Encke");
        AutoRotate = c.rotate;
        PointsCount = c.points;
        RotationAngle = c.angle;
        SolarSystemStage();
        EXPECT_EQ(RotationAngle, c.expected);
    }
}

// The nucleus minus the history point is (3000, -4000), a length of 5000. The line is scaled to a
// fixed half-length of 1E8 for Encke and 5E8 for Swift-Tuttle, so its x part is 3000 / 5000 × half
// = 0.6 × half.
TEST_F(SolarStages, TheDirectionLineHasAFixedLength) {
    for (const char* scene : {"Encke", "SwiftTuttle Orbit, outgassing along the orbit"}) {
        SCOPED_TRACE(scene);
        Start(scene);
        ShowPath = 1;
        StepCount = 11;
        ViewName = "Top";
        ParticleX(150, 150) = 2E8;
        ParticleY(150, 150) = 0;
        ParticleZ(150, 150) = 0;
        PathHistX1 = 2E8 - 3000;
        PathHistY1 = 4000;
        PathHistZ1 = 0;
        SolarSystemStage();
        const double half = std::string(scene) == "Encke" ? 1E8 : 5E8;
        EXPECT_NEAR(std::hypot(PathDirX, PathDirY), half, half * 1e-6);
        EXPECT_NEAR(PathDirX, half * 0.6, half * 1e-6);
        EXPECT_EQ(PathHistX3, 2E8);  // the history moved on by one place
    }
}

TEST_F(SolarStages, ANucleusAtRestHasNoDirectionLine) {
    Start("Encke");
    ShowPath = 1;
    StepCount = 20;
    ViewName = "Top";
    ParticleX(150, 150) = PathHistX1 = 2E8;
    ParticleY(150, 150) = PathHistY1 = 0;
    ParticleZ(150, 150) = PathHistZ1 = 0;
    SolarSystemStage();
    EXPECT_EQ(PathDirLength, 0);
    EXPECT_FALSE(std::isnan(PathDirX));
    EXPECT_NE(At(2E8 + 5E7, 0), kRed);
}

// For Encke the Sun must appear at the origin of each of the three pictures. For Swift-Tuttle it
// appears at 0,0 but not 2E8 up. Pixels are probed at x = 1.
TEST_F(SolarStages, TheEnckeSunIsDrawnInEachTrioPicture) {
    Start("Encke");
    ViewName = "Trio";
    SetWorldWindow(-7E8, -3.374E8, 8.54E8, 5.374E8, true);
    SolarSystemStage();
    EXPECT_EQ(At(1, 2E8), kYellow);
    EXPECT_EQ(At(1, -2E8), kYellow);
    EXPECT_EQ(At(-5E8 + 1, 2E8), kYellow);
    Start("SwiftTuttle Orbit, outgassing along the orbit");
    ViewName = "Trio";
    SolarSystemStage();
    EXPECT_EQ(At(1, 0), kYellow);
    EXPECT_NE(At(1, 2E8), kYellow);
}

// Each call moves the history on twice, taking the current position both times. The first call
// makes slots 2 and 3 equal to x0; after the nucleus moves 1000 along, slot 1 holds x0 and slots 2
// and 3 hold x0 + 1000.
TEST_F(SolarStages, TheJupiterStageMovesTheHistoryOnTwice) {
    Start(frame_test::kJupiterYear);
    ShowPath = 0;
    const double x0 = ParticleX(150, 150), y0 = ParticleY(150, 150);
    JupiterBodyStage();
    EXPECT_EQ(PathHistX2, x0);
    EXPECT_EQ(PathHistX3, x0);
    EXPECT_EQ(PathHistY3, y0);
    ParticleX(150, 150) = x0 + 1000;
    JupiterBodyStage();
    EXPECT_EQ(PathHistX1, x0);
    EXPECT_EQ(PathHistX2, x0 + 1000);
    EXPECT_EQ(PathHistX3, x0 + 1000);
}

// The particle stage: which slots are visited, the inbound flag, the removals by
// distance and of non-crossers, the drawing colours and the view projection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/projection.h"
#include "program/frame_test_support.h"

using namespace frame_test;

namespace {

// Each test builds its own scene through EmptyScene, which starts the scene and then clears every
// slot, so only the slots set with Place take part in the stage; DrawnAt then reads the pixel
// under a slot's position after the stage has moved it.
class ParticleStageTest : public FrameFixture {
protected:
    // A scene's set-up with an empty field, drawn into a world window this wide
    // around the origin.
    void EmptyScene(const std::string& scene, float halfWidth) {
        StartScene(scene);
        // Clears all 406 by 406 slots, row and column 0 and those above 400 included, so nothing
        // from the scene's own disc is left active.
        for (int i = 0; i <= 405; ++i)
            for (int j = 0; j <= 405; ++j) ParticleState.Unchecked(i, j) = 0;
        WorldX1 = -halfWidth;
        WorldX2 = halfWidth;
        // The height is 0.5625 of the width, 9/16, so a window of half-width 40,000 spans 80,000
        // by 45,000.
        WorldY1 = -halfWidth * 0.5625f;
        WorldY2 = halfWidth * 0.5625f;
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
        ClearViewport();
    }
    void Place(int i, int j, double x, double y, double z, double vx, double vy, double vz, uint32_t colour) {
        ParticleState(i, j) = 1;
        ParticleX(i, j) = x;
        ParticleY(i, j) = y;
        ParticleZ(i, j) = z;
        ParticleVX(i, j) = vx;
        ParticleVY(i, j) = vy;
        ParticleVZ(i, j) = vz;
        ParticleColour(i, j) = static_cast<int32_t>(colour);
        // A placed particle starts with its inbound flag cleared, whatever an earlier test left
        // there.
        ParticlePrev2Y(i, j) = 0;
    }
    // The colour at the slot's position after the stage, in the plain picture.
    uint32_t DrawnAt(int i, int j) { return ScreenAtWorld(ParticleX(i, j), ParticleY(i, j)); }
};

// The colour the tests expect wherever the stage drew nothing on the cleared viewport.
const uint32_t kBlack = MakeColor(0, 0, 0);

}  // namespace

// A slot the stage visits moves off x = 1.5e8 and is drawn green; rows 1 to 60 and the nucleus row
// 150 are visited, while rows 61 to 149, 151 and 300 keep x and stay undrawn.
TEST_F(ParticleStageTest, EnckeVisitsTheRowsItsOutgassingFillsAndTheNucleusRow) {
    EmptyScene("Encke", 3e9f);
    const std::vector<int> rows = {1, 49, 50, 60, 61, 149, 150, 151, 300};
    for (int row : rows) Place(row, 7, 1.5e8, 1e7 * row, 0, 0, 30000, 0, MakeColor(0, 250, 0));
    ParticleStage();
    for (int row : rows) {
        const bool visited = row <= 60 || row == 150;
        EXPECT_EQ(ParticleX(row, 7) != 1.5e8, visited) << "row " << row;
        EXPECT_EQ(DrawnAt(row, 7) == MakeColor(0, 250, 0), visited) << "row " << row;
    }
    // The row counter ends one past the nucleus row, so the loop's last row is 150.
    EXPECT_EQ(LoopI, 151);
}

// Slots in row or column 0 or 301 keep their x and are not drawn, though they are active.
TEST_F(ParticleStageTest, EveryOtherSceneVisitsRowsAndColumnsOneTo300) {
    EmptyScene(kF3, 40000);
    const std::vector<std::pair<int, int>> slots = {{1, 1}, {300, 300}, {0, 5}, {5, 0}, {301, 5}, {5, 301}};
    for (const auto& [i, j] : slots) Place(i, j, 20000 + 50 * i, 10000 + 30 * j, 0, 1, 0, 0, MakeColor(255, 0, 0));
    ParticleStage();
    for (const auto& [i, j] : slots) {
        const bool visited = i >= 1 && i <= 300 && j >= 1 && j <= 300;
        EXPECT_EQ(ParticleX(i, j) != 20000 + 50 * i, visited) << i << "," << j;
        EXPECT_EQ(DrawnAt(i, j) == MakeColor(255, 0, 0), visited) << i << "," << j;
    }
}

// The limit is inclusive: a particle exactly 2e10 away stays, one at sqrt(4.5e20), about 2.12e10,
// is removed.
TEST_F(ParticleStageTest, ParticlesBeyondTwentyBillionKilometresAreRemovedAndNotDrawn) {
    EmptyScene(kF1, 3e10f);
    const uint32_t white = MakeColor(255, 255, 255);
    Place(10, 10, 2e10, 0, 0, 0, 0, 0, white);        // exactly at the limit: kept
    Place(20, 20, 0, -1.5e10, -1.5e10, 0, 0, 0, white);  // 2.1e10 km away: removed
    ParticleVZ(20, 20) = 5;
    ParticleStage();
    EXPECT_EQ(ParticleState(10, 10), 1);
    EXPECT_EQ(ParticleX(10, 10), 2e10);
    EXPECT_EQ(DrawnAt(10, 10), white);
    EXPECT_EQ(ParticleState(20, 20), 0);
    EXPECT_EQ(ParticleVX(20, 20), 0);
    EXPECT_EQ(ParticleVY(20, 20), 0);
    EXPECT_EQ(ParticleVZ(20, 20), 5);  // z keeps its velocity
    EXPECT_EQ(DrawnAt(20, 20), kBlack);
    // The removed slot keeps the distance worked out on that step.
    EXPECT_DOUBLE_EQ(ParticlePrev2X(20, 20), std::sqrt(4.5e20));
}

// Particle 1 at x = 1e6 moving at -100 nears the origin and gets the flag; particle 2 at -1e6
// moving the same way recedes and loses it; particle 3 recedes at 3e8 but keeps it.
TEST_F(ParticleStageTest, InboundFlagFollowsTheApproachToTheOrigin) {
    EmptyScene(kF1, 3e9f);
    Place(1, 1, 1e6, 0, 0, -100, 0, 0, MakeColor(255, 0, 0));  // approaching
    Place(2, 2, -1e6, 0, 0, -100, 0, 0, MakeColor(255, 0, 0)); // receding, close in
    ParticlePrev2Y(2, 2) = 1;
    Place(3, 3, 3e8, 0, 0, 100, 0, 0, MakeColor(255, 0, 0));   // receding, far out
    ParticlePrev2Y(3, 3) = 1;
    ParticleStage();
    EXPECT_EQ(ParticlePrev2Y(1, 1), 1);
    EXPECT_EQ(ParticlePrev2Y(2, 2), 0);
    EXPECT_EQ(ParticlePrev2Y(3, 3), 1);
    EXPECT_EQ(ParticleState(3, 3), 1);  // RemoveNonCrossers is "No"
}

// On the first step the previous distance equals 225,000,000 and the particle survives; on the
// second it is beyond the limit and receding, so only the exact setting "Yes" removes it, while
// "yes" keeps it.
TEST_F(ParticleStageTest, NonCrossersAreRemovedOnTheirFirstRecedingStepBeyondTheLimit) {
    for (const std::string setting : {"Yes", "yes"}) {
        EmptyScene(kF1, 3e9f);
        RemoveNonCrossers = setting;
        // The previous distance is exactly 225,000,000 km on the first step.
        Place(1, 1, 225000000, 0, 0, 100, 0, 0, MakeColor(255, 0, 0));
        ParticlePrev2Y(1, 1) = 1;
        ParticleStage();
        EXPECT_EQ(ParticleState(1, 1), 1) << setting;
        EXPECT_EQ(ParticlePrev2Y(1, 1), 1) << setting;
        ParticleStage();
        EXPECT_EQ(ParticleState(1, 1), setting == "Yes" ? 0 : 1) << setting;
    }
}

// Only the exact text "No" keeps each particle's own colour; "no" and any other value draw in
// OverrideColour, and ParticleDrawColour holds the colour last used.
TEST_F(ParticleStageTest, ColourOverrideDrawsEveryParticleInOneColour) {
    struct Case {
        std::string setting;
        bool overridden;
    };
    for (const Case& c : std::vector<Case>{{"No", false}, {"White", true}, {"Yellow", true}, {"Green", true}, {"no", true}}) {
        EmptyScene(kF2, 40000);
        ColourOverride = c.setting;
        OverrideColour = static_cast<int32_t>(MakeColor(0, 255, 0));
        Place(5, 5, 25000, 15123, 0, 1, 0, 0, MakeColor(255, 0, 0));
        ParticleStage();
        EXPECT_EQ(DrawnAt(5, 5), c.overridden ? MakeColor(0, 255, 0) : MakeColor(255, 0, 0)) << c.setting;
        EXPECT_EQ(static_cast<uint32_t>(ParticleDrawColour), DrawnAt(5, 5)) << c.setting;
    }
}

// Above the x axis each full channel of 255 drops to 190, except in yellow, where both drop to
// 200; (255, 100, 0) becomes (190, 75, 0); any other colour is drawn as it is.
TEST_F(ParticleStageTest, EnckeDimsFullColoursAboveTheXAxis) {
    struct Case {
        uint32_t colour, dimmed;
    };
    const std::vector<Case> cases = {
        {MakeColor(255, 0, 0), MakeColor(190, 0, 0)},       {MakeColor(0, 255, 0), MakeColor(0, 190, 0)},
        {MakeColor(0, 0, 255), MakeColor(0, 0, 190)},       {MakeColor(255, 100, 0), MakeColor(190, 75, 0)},
        {MakeColor(255, 255, 0), MakeColor(200, 200, 0)},   {MakeColor(255, 0, 255), MakeColor(190, 0, 190)},
        {MakeColor(0, 255, 255), MakeColor(0, 190, 190)},   {MakeColor(255, 255, 255), MakeColor(190, 190, 190)},
        {MakeColor(255, 25, 50), MakeColor(255, 25, 50)},   // any other colour stays
    };
    EmptyScene("Encke", 3e9f);
    for (size_t k = 0; k < cases.size(); ++k) {
        const int row = static_cast<int>(1 + k);
        // Rows 1 to 9 lie within the rows Encke visits, and x steps of 4e8 keep each particle on
        // its own pixel.
        Place(row, 10, -2e9 + 4e8 * k, 1.2e9, 0, 0, 0, 0, cases[k].colour);    // above the x axis
        Place(row, 20, -2e9 + 4e8 * k, -1.2e9, 0, 0, 0, 0, cases[k].colour);   // below it
    }
    ParticleStage();
    for (size_t k = 0; k < cases.size(); ++k) {
        const int row = static_cast<int>(1 + k);
        ASSERT_GT(ParticleY(row, 10), 0);
        ASSERT_LE(ParticleY(row, 20), 0);
        EXPECT_EQ(DrawnAt(row, 10), cases[k].dimmed) << k;
        EXPECT_EQ(DrawnAt(row, 20), cases[k].colour) << k;
    }
    // The override colour is dimmed too.
    EmptyScene("Encke", 3e9f);
    ColourOverride = "White";
    OverrideColour = static_cast<int32_t>(MakeColor(255, 255, 255));
    Place(1, 1, 0, 1.2e9, 0, 0, 0, 0, MakeColor(255, 0, 0));
    ParticleStage();
    // White held by the override dims to 190 in each channel, as a white particle would.
    EXPECT_EQ(DrawnAt(1, 1), MakeColor(190, 190, 190));
}

// Trio places copies at (x, y + 2e8), (x, z - 2e8) and (-z - 5e8, y + 2e8), and nothing at the
// particle's own (x, y).
TEST_F(ParticleStageTest, TrioDrawsThreePixelsPerParticle) {
    EmptyScene(kF1, 8e8f);
    ViewName = "Trio";
    const uint32_t cyan = MakeColor(0, 255, 255);
    Place(1, 1, 1e8, 5e7, 3e7, 0, 0, 0, cyan);
    ParticleStage();
    const double x = ParticleX(1, 1), y = ParticleY(1, 1), z = ParticleZ(1, 1);
    EXPECT_EQ(ScreenAtWorld(x, y + 2e8), cyan);
    EXPECT_EQ(ScreenAtWorld(x, z - 2e8), cyan);
    EXPECT_EQ(ScreenAtWorld(-z - 5e8, y + 2e8), cyan);
    EXPECT_EQ(ScreenAtWorld(x, y), kBlack);
}

// ProjectToView returns how many points it wrote into h and v; Top turns only with "On" or "Hold",
// giving (x, y sin a + z cos a), and Front shows (x, z) whatever the rotation; "Left" and "top"
// fall back to the plain (x, y).
TEST_F(ParticleStageTest, ViewProjectionTable) {
    struct Case {
        std::string view, rotate;
        double angle;
        std::vector<std::pair<double, double>> points;
    };
    const double x = 1, y = 2, z = 3;
    const std::vector<Case> cases = {
        {"Top", "Off", 0, {{x, y}}},
        {"Top", "", 30, {{x, y}}},
        {"Top", "On", 0, {{x, z}}},  // turned to 0 degrees it shows (x, z)
        {"Top", "Hold", 90, {{x, y * std::sin(static_cast<double>(DegreesToRadians(90))) + z * std::cos(static_cast<double>(DegreesToRadians(90)))}}},
        {"Front", "On", 30, {{x, z}}},
        {"Bottom", "Off", 0, {{x, -y}}},
        {"Back", "Off", 0, {{x, -z}}},
        {"LeftSide", "Off", 0, {{z, y}}},
        {"RightSide", "Off", 0, {{-z, y}}},
        {"Trio", "On", 30, {{x, y + 2e8}, {x, z - 2e8}, {-z - 5e8, y + 2e8}}},
        {"Left", "Off", 0, {{x, y}}},
        {"top", "On", 0, {{x, y}}},  // names are compared exactly
    };
    for (const Case& c : cases) {
        ViewName = c.view;
        AutoRotate = c.rotate;
        RotationAngle = c.angle;
        double h[3], v[3];
        const int n = ProjectToView(x, y, z, h, v);
        ASSERT_EQ(n, static_cast<int>(c.points.size())) << c.view;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(h[k], c.points[k].first) << c.view << " " << c.rotate << " point " << k;
            EXPECT_EQ(v[k], c.points[k].second) << c.view << " " << c.rotate << " point " << k;
        }
    }
    // Held at 90 degrees the turned top view is the plain one, up to the cosine's rounding.
    ViewName = "Top";
    AutoRotate = "Hold";
    RotationAngle = 90;
    double h[3], v[3];
    ProjectToView(x, y, 0, h, v);
    // The sine of 90 degrees taken through the converted radians need not be exactly 1, so the
    // check allows 1e-12.
    EXPECT_NEAR(v[0], y, 1e-12);
}

// Outgassing along the orbit: the Swift-Tuttle scatter every 100 steps and the
// Encke emission walk through the field, its interval and its boost.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "program/program.h"
#include "core/core_test_support.h"
#include "physics/physics_test_support.h"

namespace {

using phys_test::DrawsSince;

// Fixture that starts a scene and calls the outgassing stage directly, step by step.
class Outgassing : public core_test::CoreFixture {
protected:
    void Start(const char* scene) {
        SceneName = scene;
        CommonSceneSetUp();
        ParticleFieldSetUp();
    }
    // The nucleus is the slot (150, 150), placed on the x axis at distance x. Its velocity is what
    // emitted particles are checked against.
    void PlaceNucleus(double x) {
        ParticleX(150, 150) = x;
        ParticleY(150, 150) = 0;
        ParticleZ(150, 150) = 0;
        ParticleVX(150, 150) = 100;
        ParticleVY(150, 150) = -20000;
        ParticleVZ(150, 150) = 300;
    }
    // The slot of the next Encke emission, found by its new state.
    std::pair<int, int> EmitAt(int step) {
        // Clears rows 1 to 60 of the field, so the one slot with state 1.2 afterwards is the new
        // emission. It returns (0, 0) when nothing is emitted.
        for (int i = 1; i <= 60; ++i)
            for (int j = 1; j <= 300; ++j) ParticleState(i, j) = 0;
        StepCount = step;
        OutgassingStage();
        std::pair<int, int> where{0, 0};
        int found = 0;
        for (int i = 1; i <= 60; ++i)
            for (int j = 1; j <= 300; ++j)
                if (ParticleState(i, j) == 1.2) where = {i, j}, ++found;
        EXPECT_LE(found, 1);
        return where;
    }
};

}  // namespace

TEST_F(Outgassing, EnckeWalksItsWindowOfRowsThroughTheField) {
    Start("Encke");
    PlaceNucleus(4E8);  // far from the Sun: every 100 steps
    EXPECT_EQ(EmitAt(100), std::make_pair(1, 2));
    // 150 is not a multiple of the interval 100, so nothing is emitted.
    EXPECT_EQ(EmitAt(150), std::make_pair(0, 0));
    // Emits into columns 3 to 149 of row 1. Repeating the same step still emits each time.
    for (int n = 3; n <= 149; ++n) EmitAt(100 * n);
    EXPECT_EQ(EmitAt(100), std::make_pair(1, 151));  // column 150 is skipped ...
    EXPECT_EQ(EmitAt(100), std::make_pair(1, 151));  // ... and 151 takes two
    // At the end of a row, with the row at the bottom of its 21-row window (1 to 21), the base
    // moves down one and the emission restarts at the new base in column 1.
    EmitColumn = 300;
    EmitRow = 21;
    EmitRowBase = 1;
    EXPECT_EQ(EmitAt(100), std::make_pair(2, 1));  // the window moves down a row
    EXPECT_EQ(EmitRowBase, 2);
    EmitColumn = 300;
    EmitRow = 60;
    EmitRowBase = 40;
    // Past the last row, 60, the window wraps back to base 1.
    EXPECT_EQ(EmitAt(100), std::make_pair(1, 1));  // after rows 40 to 60, rows 1 to 21
    EXPECT_EQ(EmitRowBase, 1);
    EmitColumn = 300;
    EmitRow = 5;
    EmitRowBase = 1;
    // Inside the window, the next row starts at column 1.
    EXPECT_EQ(EmitAt(100), std::make_pair(6, 1));
}

TEST_F(Outgassing, EnckeEmitsFasterNearTheSunAndDuringABoost) {
    struct Case {
        double x;
        double boost;
        int interval;
    } cases[] = {{4E8, 0, 100}, {2.9E8, 0, 50}, {1.4E8, 0, 25}, {4E8, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Start("Encke");
        PlaceNucleus(c.x);
        BoostCount = c.boost;
        // Step interval * 7 + 1 is not a multiple of the interval, so nothing is emitted. Interval
        // * 7 then emits, taking six random draws.
        EXPECT_EQ(EmitAt(c.interval * 7 + 1).first, 0);
        const uint32_t before = RandomState();
        const auto slot = EmitAt(c.interval * 7);
        ASSERT_NE(slot.first, 0);
        EXPECT_EQ(EmitInterval, c.interval);
        EXPECT_EQ(DrawsSince(before), 6);
        const uint32_t colour = static_cast<uint32_t>(ParticleColour(slot.first, slot.second));
        EXPECT_EQ(colour, c.boost > 0 ? MakeColor(255, 0, 255) : MakeColor(255, 255, 0));
        // A boost gives magenta and uses up one count. Without a boost the colour is yellow.
        EXPECT_EQ(BoostCount, c.boost > 0 ? c.boost - 1 : 0);
        // The nucleus's velocity plus at most 150 m/s per axis.
        EXPECT_LT(std::fabs(ParticleVX(slot.first, slot.second) - 100), 150);
        EXPECT_LT(std::fabs(ParticleVY(slot.first, slot.second) + 20000), 150);
        // The particle starts exactly at the nucleus's x.
        EXPECT_EQ(ParticleX(slot.first, slot.second), c.x);
    }
}

TEST_F(Outgassing, F6OffStopsAllEmission) {
    Start("Encke");
    PlaceNucleus(4E8);
    OutgasOn = "No";
    EXPECT_EQ(EmitAt(100).first, 0);
    // The Swift-Tuttle scene draws no random numbers at all while outgassing is off, even on a
    // hundredth step.
    Start("SwiftTuttle Orbit, outgassing along the orbit");
    OutgasOn = "No";
    StepCount = 100;
    const uint32_t before = RandomState();
    OutgassingStage();
    EXPECT_EQ(DrawsSince(before), 0);
}

TEST_F(Outgassing, SwiftTuttleScattersOverItsSquareEveryHundredSteps) {
    struct Case {
        double radius;
        int lo, hi;
        double nucleusX;
        int drawsPerCandidate;
    } cases[] = {{50, 75, 225, 2E8, 1}, {100, 1, 300, 2E8, 1}, {50, 75, 225, 5E7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        Start("SwiftTuttle Orbit, outgassing along the orbit");
        CometRadius = c.radius;
        PlaceNucleus(c.nucleusX);
        // Step 99 is not a hundredth step, so nothing is drawn.
        StepCount = 99;
        uint32_t before = RandomState();
        OutgassingStage();
        EXPECT_EQ(DrawsSince(before), 0);
        StepCount = 200;
        before = RandomState();
        OutgassingStage();
        int emitted = 0, outside = 0, on150 = 0;
        for (int i = 1; i <= 300; ++i)
            for (int j = 1; j <= 300; ++j) {
                if (ParticleState(i, j) != 1.2) continue;
                ++emitted;
                outside += i < c.lo || i > c.hi || j < c.lo || j > c.hi;
                on150 += i == 150 || j == 150;
            }
        // The square minus row and column 150: 150 for 75 to 225, and 299 for 1 to 300.
        const int side = c.hi - c.lo + 1 - 1;  // without row or column 150
        EXPECT_GT(emitted, 0);
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(on150, 0);
        // One or two draws for each candidate, plus six for each emission. For radius 50 that is
        // 22500 candidates.
        EXPECT_EQ(DrawsSince(before, 1000000), side * side * c.drawsPerCandidate + 6 * emitted);
        // A live slot is no candidate and draws nothing.
        before = RandomState();
        const int again = emitted;
        StepCount = 300;
        OutgassingStage();
        int now = 0;
        for (int i = 1; i <= 300; ++i)
            for (int j = 1; j <= 300; ++j) now += ParticleState(i, j) == 1.2;
        // Slots that came alive on step 200 are no longer candidates. Only the new emissions add
        // six draws each.
        EXPECT_EQ(DrawsSince(before, 1000000),
                  (side * side - again) * c.drawsPerCandidate + 6 * (now - again));
    }
}

TEST_F(Outgassing, SwiftTuttlePausesFarOut) {
    Start("SwiftTuttle Impact at Start");
    // At 3E9 the Swift-Tuttle stage draws nothing, even on a hundredth step.
    PlaceNucleus(3E9);
    StepCount = 100;
    const uint32_t before = RandomState();
    OutgassingStage();
    EXPECT_EQ(DrawsSince(before), 0);
}

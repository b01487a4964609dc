// Comet-particle gravity of the Jupiter scenes: removal by the Sun and Mars, the
// Earth's hundredfold pull, the encounter and break-up flags, the closest-approach
// print, and the orbit preview of "Impact Earth not Jupiter".
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "program/program.h"
#include "core/core_test_support.h"
#include "physics/physics.h"
#include "physics/physics_test_support.h"

using namespace phys_test;

namespace {

class JupiterGravity : public PhysicsFixture {
protected:
    float dvx = 0, dvy = 0, dvz = 0;

    // Closest-approach distances start at zero. The test of the closest approach shows that the
    // first call's value is then taken.
    void Start(const char* scene) {
        StartScene(scene);
        CommonSceneSetUp();
        ParticleFieldSetUp();
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2, true);
        MinEarthDistRadii = 0;
        PrevEarthDistRadii = 0;
    }
    // Fills the changes with 12345 before the call, so a test can tell whether
    // CometParticleGravity wrote them.
    void Call(double x, double y, int i = 10, int j = 20) {
        LoopI = static_cast<int16_t>(i);
        LoopJ = static_cast<int16_t>(j);
        ParticleX(i, j) = x;
        ParticleY(i, j) = y;
        ParticleZ(i, j) = 0;
        ParticleVX(i, j) = 1000;
        ParticleVY(i, j) = 2000;
        ParticleVZ(i, j) = 0;
        ParticleState(i, j) = 1;
        dvx = dvy = dvz = 12345;
        CometParticleGravity(dvx, dvy, dvz);
    }
};

}  // namespace

// Within 5,000,000 km of the origin the particle is removed, and both its changes and its stored
// velocity are zeroed. Just outside it stays and is pulled toward the Sun (dvx < 0).
TEST_F(JupiterGravity, TheSunRemovesWithin5000000Km) {
    Start(kJupiterYear);
    Call(4999000, 0, 150, 150);
    EXPECT_EQ(ParticleState(150, 150), 0);
    EXPECT_EQ(dvx, 0);
    EXPECT_EQ(dvy, 0);
    EXPECT_EQ(ParticleVX(150, 150), 0);
    EXPECT_EQ(ParticleVY(150, 150), 0);
    Call(5001000, 0);
    EXPECT_EQ(ParticleState(10, 20), 1);
    EXPECT_LT(dvx, 0);
}

// Zeroing EarthGM isolates the Earth's share of dvx. That share is −100 times the plain pull,
// directed toward the Earth.
TEST_F(JupiterGravity, TheEarthPullsAHundredTimesItsGravity) {
    Start(kJupiterYear);
    const double x = EarthX + 3000000, y = EarthY;
    Call(x, y);
    const float withEarth = dvx;
    const double gm = EarthGM;
    EarthGM = 0;
    Call(x, y);
    const double earthPart = withEarth - dvx;
    const double plain = VelocityStep * gm / (3000000.0 * 3000000.0) / 1e9;
    EXPECT_NEAR(earthPart / plain, -100, 0.01);
}

// A particle within two Mars radii is removed only while Mars lies beyond 170,000,000 km, and
// never in row or column 150. The removal zeroes the changes before Jupiter's small pull is added.
TEST_F(JupiterGravity, MarsActsOnlyFarOutAndNeverOnRowOrColumn150) {
    Start(kJupiterYear);
    // Mars starts at 227,939,200 km, beyond 170,000,000 km from the Sun's axis.
    const double inside = MarsX + MarsRadius;  // within 2 Mars radii
    Call(inside, MarsY);
    EXPECT_EQ(ParticleState(10, 20), 0);
    // The removal zeroes the changes, then Jupiter's pull is still added.
    EXPECT_NE(dvx, 0);
    EXPECT_LT(std::fabs(dvx), 1);
    Call(inside, MarsY, 150, 20);
    EXPECT_EQ(ParticleState(150, 20), 1);
    Call(inside, MarsY, 10, 150);
    EXPECT_EQ(ParticleState(10, 150), 1);
    MarsX = 170000000;  // at exactly 170,000,000 km Mars does nothing
    Call(MarsX + MarsRadius, MarsY);
    EXPECT_EQ(ParticleState(10, 20), 1);
}

TEST_F(JupiterGravity, OnlyTheSunAndMarsRemove) {
    Start(kJupiterYear);
    Call(EarthX + 100, EarthY);
    EXPECT_EQ(ParticleState(10, 20), 1);
    Call(JupiterX + 100, JupiterY);
    EXPECT_EQ(ParticleState(10, 20), 1);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(10, 20)), MakeColor(255, 255, 0));
}

// A particle exactly at a body's centre must still give finite changes and a finite EarthAccel.
TEST_F(JupiterGravity, AParticleAtTheEarthsCentreGetsNoNotANumber) {
    Start(kJupiterYear);
    Call(EarthX, EarthY);
    EXPECT_TRUE(std::isfinite(dvx) && std::isfinite(dvy) && std::isfinite(dvz));
    EXPECT_TRUE(std::isfinite(EarthAccel));
    Call(JupiterX, JupiterY);
    EXPECT_TRUE(std::isfinite(dvx) && std::isfinite(dvy) && std::isfinite(dvz));
}

// Only the nucleus slot (150, 150) within 100 Jupiter radii sets the flag, and only while it reads
// "No".
TEST_F(JupiterGravity, TheEncounterFlagIsSetOnceByTheNucleusNearJupiter) {
    Start(kJupiterYear);
    Call(JupiterX + 99 * JupiterRadius, JupiterY, 10, 20);
    EXPECT_EQ(JupiterEncounter, "No");  // not the nucleus
    Call(JupiterX + 101 * JupiterRadius, JupiterY, 150, 150);
    EXPECT_EQ(JupiterEncounter, "No");
    Call(JupiterX + 99 * JupiterRadius, JupiterY, 150, 150);
    EXPECT_EQ(JupiterEncounter, "Yes");
    JupiterEncounter = "Done";
    Call(JupiterX + 50 * JupiterRadius, JupiterY, 150, 150);
    EXPECT_EQ(JupiterEncounter, "Done");
}

// Entering within 200 radii (exactly 200 does not count) sets NearEarthFlag and calls the break-up
// once. Going beyond 200 clears the flag, so a new entry makes the blue second block, of which
// slot (220, 290) is part.
TEST_F(JupiterGravity, EveryNewApproachOfTheEarthBreaksTheCometUp) {
    Start(kJupiterYear);
    ASSERT_EQ(NearEarthFlag, "No");
    ASSERT_EQ(EarthBreakupDone, "No");
    Call(EarthX + 200 * EarthRadius, EarthY, 150, 150);  // exactly 200 radii: nothing
    EXPECT_EQ(NearEarthFlag, "No");
    Call(EarthX + 150 * EarthRadius, EarthY, 150, 150);
    EXPECT_EQ(NearEarthFlag, "Yes");
    EXPECT_EQ(EarthBreakupDone, "Yes");
    EXPECT_EQ(LoopI, 150);
    EXPECT_EQ(LoopJ, 150);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(120, 160)), MakeColor(150, 255, 150));
    EXPECT_EQ(ParticleState(220, 290), 0);
    Call(EarthX + 100 * EarthRadius, EarthY, 150, 150);  // still inside: no second cloud
    EXPECT_EQ(ParticleState(220, 290), 0);
    Call(EarthX + 201 * EarthRadius, EarthY, 150, 150);
    EXPECT_EQ(NearEarthFlag, "No");
    Call(EarthX + 150 * EarthRadius, EarthY, 150, 150);
    EXPECT_EQ(NearEarthFlag, "Yes");
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(220, 290)), MakeColor(150, 150, 255));
}

// The minimum is kept over all particles. The print leaves the text cursor at row 11, column 1.
TEST_F(JupiterGravity, TheClosestApproachIsKeptOverEveryParticleAndPrinted) {
    Start(kJupiterYear);
    Call(EarthX + 500 * EarthRadius, EarthY, 10, 20);
    EXPECT_EQ(MinEarthDistRadii, 500);
    Call(EarthX + 700 * EarthRadius, EarthY, 11, 20);
    EXPECT_EQ(MinEarthDistRadii, 500);
    Call(EarthX + 900 * EarthRadius, EarthY, 150, 150);
    EXPECT_EQ(MinEarthDistRadii, 500);
    EXPECT_TRUE(core_test::CellsShowText(core_test::ScreenFrame(), 10, 30, "Earth Distance ",
                                         ForegroundColour(), BackgroundColour()));
    EXPECT_TRUE(core_test::CellsShowText(core_test::ScreenFrame(), 10, 57, " 500 ", ForegroundColour(),
                                         BackgroundColour()));
    EXPECT_EQ(TextCursorRow(), 11);
    EXPECT_EQ(TextCursorColumn(), 1);
}

// The two draws are the entry's. The changes must be zeroed rather than keep the 12345 filled in
// by Call.
TEST_F(JupiterGravity, ImpactEarthNotJupiterGivesItsParticlesNoChange) {
    Start(kEarthNotJupiter);
    const uint32_t before = RandomState();
    Call(1E8, 2E8, 10, 20);
    EXPECT_EQ(dvx, 0);  // left over values must not push the particle
    EXPECT_EQ(dvy, 0);
    EXPECT_EQ(dvz, 0);
    EXPECT_EQ(DrawsSince(before), 2);  // the entry's two values, nothing more
}

TEST_F(JupiterGravity, TheOrbitPreviewDrawsTheSameFromTheCache) {
    // The preview's 100 circles, from several nucleus states, drawn once computed
    // afresh at every call and once from the cache.
    auto run = [this](bool cache) {
        SetOrbitPreviewCache(cache);
        Start(kEarthNotJupiter);
        ClearViewport();
        for (int frame = 0; frame < 3; ++frame) {
            for (int slot = 0; slot < 4; ++slot) Call(ParticleX(10, 20), ParticleY(10, 20), 10 + slot, 20);
            ParticleX(150, 150) += 3E7;
            ParticleVY(150, 150) += 500;
        }
        return FrameHash(core_test::ScreenFrame());
    };
    const std::string fresh = run(false);
    const std::string cached = run(true);
    SetOrbitPreviewCache(true);
    EXPECT_EQ(fresh, cached);
    // It does draw: the first circle lies ahead of the nucleus.
    Start(kEarthNotJupiter);
    ClearViewport();
    Call(0, 0, 10, 20);
    const uint32_t* pixels = ImagePixels(ScreenImage());
    int white = 0;
    // Counts white pixels over a 1777 × 1000 image, with alpha forced to full so only the colour
    // decides.
    for (int n = 0; n < 1777 * 1000; ++n) white += (pixels[n] | 0xFF000000u) == 0xFFFFFFFFu;
    EXPECT_GT(white, 50);
}

// Rows 0 and 301 lie outside the field: the changes must be zeroed after the usual two draws in
// every scene.
TEST_F(JupiterGravity, ARowOutsideTheFieldGetsNoChangeEither) {
    // The changes of a slot outside rows 1 to 300 must not carry what an earlier
    // call left in them.
    for (const char* scene : {kEarthNotJupiter, kJupiterYear, kEncke}) {
        SCOPED_TRACE(scene);
        Start(scene);
        for (int row : {0, 301}) {
            LoopI = static_cast<int16_t>(row);
            LoopJ = 20;
            dvx = 5;
            dvy = -7;
            dvz = 9;
            const uint32_t before = RandomState();
            CometParticleGravity(dvx, dvy, dvz);
            EXPECT_EQ(DrawsSince(before), 2);
            EXPECT_EQ(dvx, 0);
            EXPECT_EQ(dvy, 0);
            EXPECT_EQ(dvz, 0);
        }
    }
}

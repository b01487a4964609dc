// Comet-particle gravity of the Swift-Tuttle scenes and "Encke": when the Sun and
// the planets begin to act, the removal radii, the switches and the colour marks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "program/program.h"
#include "physics/physics.h"
#include "physics/physics_test_support.h"

using namespace phys_test;

namespace {

// Fixture for the solar scenes: Call sets up one live particle with a fixed velocity, state and
// colour, then makes one gravity call at the given step, and Removed checks the result.
class SolarGravity : public PhysicsFixture {
protected:
    // Receive each call's three velocity changes; Call fills them with 12345 first, so any path
    // that leaves one unwritten shows up.
    float dvx = 0, dvy = 0, dvz = 0;

    // A live particle in slot (i, j) at (x, y, z), then one gravity call at the step.
    void Call(double x, double y, double z, int step, int i = 10, int j = 20) {
        // The gravity routine finds its slot through LoopI and LoopJ, so both must be set before
        // the call.
        LoopI = static_cast<int16_t>(i);
        LoopJ = static_cast<int16_t>(j);
        ParticleX(i, j) = x;
        ParticleY(i, j) = y;
        ParticleZ(i, j) = z;
        ParticleVX(i, j) = 1000;
        ParticleVY(i, j) = 2000;
        ParticleVZ(i, j) = 3000;
        // The nonzero state lets Removed tell a removal apart, and the yellow colour is the
        // baseline that the mark tests compare against.
        ParticleState(i, j) = 1.2;
        ParticleColour(i, j) = static_cast<int32_t>(MakeColor(255, 255, 0));
        StepCount = step;
        dvx = dvy = dvz = 12345;
        CometParticleGravity(dvx, dvy, dvz);
    }
    // Returns false at once for any nonzero state; at state 0 it also expects all three changes
    // and all three particle velocities to be zero, so a removal only passes with all six cleared.
    bool Removed(int i = 10, int j = 20) {
        if (ParticleState(i, j) != 0) return false;
        EXPECT_EQ(dvx, 0);
        EXPECT_EQ(dvy, 0);
        EXPECT_EQ(dvz, 0);
        EXPECT_EQ(ParticleVX(i, j), 0);
        EXPECT_EQ(ParticleVY(i, j), 0);
        EXPECT_EQ(ParticleVZ(i, j), 0);
        return true;
    }
};

// The coordinates are pointers to the program's globals, so they are read after SetUpScene and
// give that scene's positions.
struct PlanetRef {
    const char* name;
    double *x, *y, *z, *radius;
    double factor;  // removal within factor x radius
};

// The order Mercury to Neptune is relied on: acts[k] uses index k, and the mark cases use 2 for
// Earth and 4 to 7 for Jupiter to Neptune.
const PlanetRef kPlanets[] = {
    {"Mercury", &MercuryX, &MercuryY, &MercuryZ, &MercuryRadius, 1.2},
    {"Venus", &VenusX, &VenusY, &VenusZ, &VenusRadius, 1.2},
    {"Earth", &EarthX, &EarthY, &EarthZ, &EarthRadius, 1.4},
    {"Mars", &MarsX, &MarsY, &MarsZ, &MarsRadius, 1.4},
    {"Jupiter", &JupiterX, &JupiterY, &JupiterZ, &JupiterRadius, 1.4},
    {"Saturn", &SaturnX, &SaturnY, &SaturnZ, &SaturnRadius, 1.4},
    {"Uranus", &UranusX, &UranusY, &UranusZ, &UranusRadius, 1.4},
    {"Neptune", &NeptuneX, &NeptuneY, &NeptuneZ, &NeptuneRadius, 1.4},
};

}  // namespace

TEST_F(SolarGravity, TheSunRemovesFromTheSixthFrameButNeverRowOrColumn150) {
    SetUpScene(kStOrbit);
    // The threshold is 35,000,000 km, and the test shows it is strict: 34,900,000 is removed from
    // step 6 on, while 35,000,000 is kept.
    Call(34900000, 0, 0, 5);
    EXPECT_FALSE(Removed());
    EXPECT_LT(dvx, 0);  // pulled toward the Sun
    Call(34900000, 0, 0, 6);
    EXPECT_TRUE(Removed());
    Call(35000000, 0, 0, 6);  // exactly at the threshold: kept
    EXPECT_FALSE(Removed());
    Call(34900000, 0, 0, 6, 150, 20);
    EXPECT_FALSE(Removed(150, 20));
    Call(34900000, 0, 0, 6, 10, 150);
    EXPECT_FALSE(Removed(10, 150));
}

TEST_F(SolarGravity, RemovalRadiusOfEveryPlanetFromTheTenthFrame) {
    for (const char* scene : {kEncke, kStImpact}) {
        for (const PlanetRef& p : kPlanets) {
            SCOPED_TRACE(std::string(scene) + ": " + p.name);
            SetUpScene(scene);
            // The offset is along x alone, so the distance to the centre is exactly 0.999 of the
            // removal radius. For Earth that is 1.4 x radius x 0.999.
            const double inside = *p.x + p.factor * *p.radius * 0.999;
            const double outside = *p.x + p.factor * *p.radius * 1.001;
            Call(inside, *p.y, *p.z, 9);
            EXPECT_FALSE(Removed()) << "planets act only from the tenth frame";
            Call(inside, *p.y, *p.z, 10);
            EXPECT_TRUE(Removed());
            Call(outside, *p.y, *p.z, 10);
            EXPECT_FALSE(Removed());
        }
    }
}

TEST_F(SolarGravity, TheSunAlonePullsInTheFirstNineFrames) {
    SetUpScene(kEncke);
    const double x = EarthX + 1000000, y = EarthY, z = EarthZ;
    Call(x, y, z, 9);
    // Step 9 leaves only the Sun's pull, and this is the reference for the later calls. At step 10
    // with mode "Off" the change must match it bit for bit.
    const float sunX = dvx, sunY = dvy;
    PlanetGravityMode = "Off";
    Call(x, y, z, 10);
    EXPECT_EQ(dvx, sunX);
    EXPECT_EQ(dvy, sunY);
    PlanetGravityMode = "On";
    Call(x, y, z, 10);
    EXPECT_NE(dvx, sunX);  // the Earth 1,000,000 km away now pulls too
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(10, 20)), MakeColor(0, 255, 255));
}

TEST_F(SolarGravity, TheSwitchesDecideWhichPlanetsAct) {
    // Which planets remove a particle inside them, by the scene's switches.
    struct Case {
        const char* scene;
        const char* earth;
        const char* mars;
        const char* mode;
        bool acts[8];  // Mercury .. Neptune
    } cases[] = {
        {kEncke, "Off", "Off", "On", {1, 1, 1, 1, 1, 1, 1, 1}},
        {kEncke, "Off", "Off", "MVEM", {1, 1, 1, 1, 0, 0, 0, 0}},
        {kEncke, "On", "On", "Off", {0, 0, 0, 0, 0, 0, 0, 0}},
        {kStOrbit, "On", "On", "Off", {1, 1, 1, 1, 1, 1, 1, 1}},
        {kStOrbit, "On", "Off", "On", {0, 0, 1, 0, 0, 0, 0, 0}},
        {kStOrbit, "Off", "On", "On", {1, 1, 0, 1, 1, 1, 1, 1}},
        {kStImpact, "Off", "Off", "On", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 8; ++k) {
            const PlanetRef& p = kPlanets[k];
            SCOPED_TRACE(std::string(c.scene) + " Earth " + c.earth + " Mars " + c.mars + " mode " + c.mode + ": " +
                         p.name);
            SetUpScene(c.scene);
            GravityEarth = c.earth;
            GravityMars = c.mars;
            PlanetGravityMode = c.mode;
            // Half a radius from the centre lies within the removal radius of every planet, so
            // whether the particle is removed depends only on the switches.
            Call(*p.x + 0.5 * *p.radius, *p.y, *p.z, 10);
            EXPECT_EQ(Removed(), c.acts[k]);
        }
    }
}

TEST_F(SolarGravity, MarksNearTheEarthAndTheOuterPlanets) {
    struct Case {
        int planet;
        double offset;
        uint32_t colour;
    } cases[] = {
        {2, 3900000, MakeColor(0, 255, 255)},
        {4, 69000000, MakeColor(255, 125, 0)},
        {5, 69000000, MakeColor(50, 255, 255)},
        {6, 69000000, MakeColor(100, 255, 100)},
        {7, 69000000, MakeColor(150, 25, 50)},
    };
    for (const Case& c : cases) {
        const PlanetRef& p = kPlanets[c.planet];
        SCOPED_TRACE(p.name);
        SetUpScene(kStOrbit);
        Call(*p.x + c.offset, *p.y, *p.z, 10);
        EXPECT_FALSE(Removed());
        EXPECT_EQ(static_cast<uint32_t>(ParticleColour(10, 20)), c.colour);
        // Call repaints the particle yellow before the gravity call, so it stays yellow only if
        // step 9 writes no mark.
        Call(*p.x + c.offset, *p.y, *p.z, 9);  // not yet
        EXPECT_EQ(static_cast<uint32_t>(ParticleColour(10, 20)), MakeColor(255, 255, 0));
    }
    // "MVEM" leaves the outer planets out, marks included.
    SetUpScene(kEncke);
    PlanetGravityMode = "MVEM";
    Call(JupiterX + 69000000, JupiterY, JupiterZ, 10);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(10, 20)), MakeColor(255, 255, 0));
}

TEST_F(SolarGravity, AParticleStrikingMercuryLeavesARedMark) {
    SetUpScene(kStOrbit);
    // The window is 4E7 km high and 7.108E7 km wide; over 1777 pixels that is 40,000 km per pixel,
    // so the 45,000 km steps below reach the neighbouring pixel on each side of the 5,000,000 km
    // circle's edge.
    SetWorldWindow(MercuryX - 2E7 * 1.777, -2E7, MercuryX + 2E7 * 1.777, 2E7, true);
    ClearViewport();
    Call(MercuryX + 1000, MercuryY, MercuryZ, 10);
    EXPECT_TRUE(Removed());
    const uint32_t red = MakeColor(255, 0, 0);
    EXPECT_EQ(ReadPixel(MercuryX + 1000, MercuryY), red);
    bool ring = false;  // within a pixel of the circle's right-hand edge
    for (double dx : {-1.0, 0.0, 1.0}) ring |= ReadPixel(MercuryX + 1000 + 5000000 + dx * 45000, MercuryY) == red;
    EXPECT_TRUE(ring);
}

TEST_F(SolarGravity, EveryPathSetsAllThreeChanges) {
    // The changes never carry over what the variables held before the call.
    SetUpScene(kEncke);
    for (int step : {1, 9, 10}) {
        // The z offset of 3E6 gives a nonzero z pull. Steps 1 and 9 take the Sun-only path, and
        // step 10 adds the planets.
        Call(2E8, 1E8, 3E6, step);
        EXPECT_NE(dvx, 12345);
        EXPECT_NE(dvy, 12345);
        EXPECT_NE(dvz, 12345);
        EXPECT_NE(dvz, 0);  // the Sun pulls the particle back toward z = 0
    }
}

TEST_F(SolarGravity, AParticleAtACentreGetsNoNotANumber) {
    // Row 150 is never removed near the Sun, so a particle can sit at its centre.
    SetUpScene(kStOrbit);
    // At the Sun's centre, step 3 is before any Sun removal, so the zero distance must give zero
    // changes rather than a division result.
    Call(0, 0, 0, 3, 150, 150);
    EXPECT_EQ(dvx, 0);
    EXPECT_EQ(dvy, 0);
    EXPECT_EQ(dvz, 0);
    // Step 10 at the Earth's centre removes the particle, and the Earth's acceleration must stay a
    // number.
    Call(EarthX, EarthY, EarthZ, 10, 150, 150);
    EXPECT_TRUE(Removed(150, 150));
    EXPECT_FALSE(std::isnan(EarthAccel));
}

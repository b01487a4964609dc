// Start states of the planets and the moon of Jupiter over every scene variant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_table.h"
#include "program/setup_test_support.h"
#include "physics/physics.h"

using namespace setup_test;

namespace {

// Order of the bodies in every Bodies table. The test builds each variable name from these
// spellings, such as "Earth" + "VX".
const char* const kBodies[9] = {"Mercury", "Venus",  "Earth",  "Mars",   "Jupiter",
                                "JupiterMoon", "Saturn", "Uranus", "Neptune"};

struct Motion {
    double x, y, z, vx, vy, vz;
};
using Bodies = std::vector<Motion>;  // in the order of kBodies

// Placements of every scene without its own table, and of lower-case "encke". The variant list
// also uses it for reversed time outside "Encke".
const Bodies kDefault = {
    {57908000, 0, 0, 0, 47360, 0},        {108208000, 0, -5000000, 0, 35020, 1600},
    {152100000, 0, 0, 0, 29900, 0},       {207000000, 0, 0, 0, 27100, 0},
    {740600000, 0, 0, 0, 14000, 0},       {741670400, 0, 0, 0, 14071, 0},
    {1459560000, 0, 0, -500, 9680, 0},    {2730000000.0, 0, 0, 0, 7330, 0},
    {4500000000.0, 0, 0, 0, 5550, 0},
};
// "Encke" moves the five inner bodies. The moon keeps the default x but gets vy 6990, and Saturn,
// Uranus and Neptune keep the defaults.
const Bodies kEncke = {
    {-24622784, -47366920, 0, 43712, -27293, 0},
    {-4650781, 102720050, 4967992, -36756, -2976, 1562},
    {71796872, 131750542, 0, -26843, 14085, 0},
    {-119297500, -206744860, 0, 21345, -10032, 0},
    {356737501, 668936420, 0, -11810, 6919, 0},
    {741670400, 0, 0, 0, 6990, 0},  // the moon stays far from Jupiter here
    kDefault[6], kDefault[7], kDefault[8],
};
// Reversed "Encke" has the same positions with every velocity negated. The moon's velocity becomes
// 0, not -6990, and the three outer planets use the negated default velocities.
const Bodies kEnckeReversed = {
    {-24622784, -47366920, 0, -43712, 27293, 0},
    {-4650781, 102720050, 4967992, 36756, 2976, -1562},
    {71796872, 131750542, 0, 26843, -14085, 0},
    {-119297500, -206744860, 0, -21345, 10032, 0},
    {356737501, 668936420, 0, 11810, -6919, 0},
    {741670400, 0, 0, 0, 0, 0},
    {1459560000, 0, 0, 500, -9680, 0},
    {2730000000.0, 0, 0, 0, -7330, 0},
    {4500000000.0, 0, 0, 0, -5550, 0},
};
// In the Jupiter scenes Jupiter and its moon start on the negative x axis at vy 13071, while
// Earth, Mars and the outer planets move in −y.
const Bodies kJupiterScenes = {
    kDefault[0],
    kDefault[1],
    {150000000, 0, 0, 0, -29790, 0},
    {227939200, 0, 0, 0, -24000, 0},
    {-778000000, 0, 0, 0, 13071, 0},
    {-779570400, 0, 0, 0, 13071, 0},
    {1433530000, 0, 0, 0, -9680, 0},
    {2875000000.0, 0, 0, 0, -6800, 0},
    {4500000000.0, 0, 0, 0, -5430, 0},
};
// Earth sits on the y axis moving in −x. Every other planet moves in +y.
const Bodies kEarthNotJupiterBodies = {
    kDefault[0],
    kDefault[1],
    {0, 150000000, 0, -29790, 0, 0},
    {227939200, 0, 0, 0, 24000, 0},
    {740600000, 0, 0, 0, 14000, 0},
    {741670400, 0, 0, 0, 14071, 0},
    {1433530000, 0, 0, 0, 9680, 0},
    {2875000000.0, 0, 0, 0, 6800, 0},
    {4500000000.0, 0, 0, 0, 5430, 0},
};

struct Variant {
    const char* scene;
    const char* reverseTime;
    const Bodies* bodies;
};

const Variant kVariants[] = {
    {kF1, "No", &kDefault},
    {"Carolina Bays", "No", &kDefault},
    {"Menu", "No", &kDefault},
    {"encke", "No", &kDefault},  // names are compared exactly
    {"Encke", "No", &kEncke},
    {"Encke", "Yes", &kEnckeReversed},
    {kJupiterYear, "No", &kJupiterScenes},
    {kJupiterTwice, "No", &kJupiterScenes},
    {kJupiterNearMiss, "No", &kJupiterScenes},
    {kJupiter10, "No", &kJupiterScenes},
    {kEarthNotJupiter, "No", &kEarthNotJupiterBodies},
    // ReverseTime outlives the Encke key that set it; it reverses "Encke" only, so
    // every other scene keeps its own placements.
    {kJupiterYear, "Yes", &kJupiterScenes},
    {kEarthNotJupiter, "Yes", &kEarthNotJupiterBodies},
    {kF1, "Yes", &kDefault},
    {"Earth and Encke Nov", "Yes", &kDefault},
};

}  // namespace

// ReverseTime is set after StartScene and before InitSolarSystemBodies, since the set-up reads it.
// Exact equality means each start value must be stored unrounded.
TEST(SolarSystemBodies, StartStatesOfEverySceneVariant) {
    for (const Variant& v : kVariants) {
        RestoreStartupState();
        StartScene(v.scene);
        ReverseTime = v.reverseTime;
        InitSolarSystemBodies();
        for (int b = 0; b < 9; ++b) {
            SCOPED_TRACE(std::string(v.scene) + ", ReverseTime " + v.reverseTime + ": " + kBodies[b]);
            const std::string n = kBodies[b];
            const Motion& m = (*v.bodies)[b];
            EXPECT_EQ(Number(n + "X"), m.x);
            EXPECT_EQ(Number(n + "Y"), m.y);
            EXPECT_EQ(Number(n + "Z"), m.z);
            EXPECT_EQ(Number(n + "VX"), m.vx);
            EXPECT_EQ(Number(n + "VY"), m.vy);
            EXPECT_EQ(Number(n + "VZ"), m.vz);
        }
    }
}

TEST(SolarSystemBodies, MassesGravityAndRadiiInEveryScene) {
    // gm holds five significant digits, so it is checked only to a relative 5e-5.
    const struct {
        const char* body;
        long double mantissa;
        int exponent;
        double gm;  // five digits
        double radius;
    } rows[] = {
        {"Mercury", 3.301L, 23, 2.2031E13, 2439},     {"Venus", 4.8675L, 23, 3.2486E13, 6051},
        {"Earth", 5.972L, 24, 3.9858E14, 6371},       {"Mars", 6.417L, 23, 4.2828E13, 3396},
        {"Jupiter", 1.8982L, 27, 1.2669E17, 69911},   {"JupiterMoon", 6.417L, 22, 4.2828E12, 2634},
        {"Saturn", 5.6834L, 26, 3.7931E16, 58000},    {"Uranus", 8.681L, 25, 5.7938E15, 25559},
        {"Neptune", 1.02413L, 26, 6.8351E15, 24764},
    };
    for (const char* scene : {kF1, "Encke", kJupiterYear, kEarthNotJupiter}) {
        RestoreStartupState();
        StartScene(scene);
        // Setting 1 first shows that InitSolarSystemBodies assigns GravConst itself.
        GravConst = 1;  // set again by the bodies' set-up
        InitSolarSystemBodies();
        EXPECT_EQ(GravConst, TenPowerTimes(6.67408L, -11));
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(scene) + ": " + r.body);
            const std::string n = r.body;
            EXPECT_EQ(Number(n + "Mass"), TenPowerTimes(r.mantissa, r.exponent));
            // Exact equality requires each GM to be computed after GravConst has its final value.
            EXPECT_EQ(Number(n + "GM"), Number(n + "Mass") * GravConst);
            EXPECT_NEAR(Number(n + "GM") / r.gm, 1, 5e-5);
            EXPECT_EQ(Number(n + "Radius"), r.radius);
        }
    }
}

// InitSolarSystemBodies switches every gravity on and zeroes PrevCometY. It leaves EarthDist and
// JupiterMoonAccel as found, and draws no random number.
TEST(SolarSystemBodies, SwitchesOnAndScratchUntouched) {
    RestoreStartupState();
    GravityEarth = GravityMars = GravityJupiter = GravitySaturn = GravityUranusNeptune = "Off";
    PrevCometY = 77;
    EarthDist = 5;
    JupiterMoonAccel = 6;
    const uint32_t randomBefore = RandomState();
    StartScene("Encke");
    InitSolarSystemBodies();
    for (const char* g :
         {"GravityEarth", "GravityMars", "GravityJupiter", "GravitySaturn", "GravityUranusNeptune"})
        EXPECT_EQ(Text(g), "On") << g;
    EXPECT_EQ(PrevCometY, 0);
    EXPECT_EQ(EarthDist, 5);
    EXPECT_EQ(JupiterMoonAccel, 6);
    EXPECT_EQ(RandomState(), randomBefore);  // it draws nothing
}

// The constants come from mantissa × power of ten in extended precision.
TEST(SolarSystemBodies, ConstantsAreTheDecimalValues) {
    // Exact comparison with the double literals holds only if the extended-precision product
    // rounds to the nearest double.
    EXPECT_EQ(TenPowerTimes(5.972L, 24), 5.972E24);
    EXPECT_EQ(TenPowerTimes(6.67408L, -11), 6.67408E-11);
    EXPECT_EQ(TenPowerTimes(1.9891L, 30), 1.9891E30);
    EXPECT_EQ(TenPowerTimes(4.8675L, 23), 4.8675E23);
}

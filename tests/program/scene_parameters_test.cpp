// The parameter blocks of every scene family, and what each leaves as the scene
// before it left it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "globe/globe.h"
#include "program/setup_test_support.h"

using namespace setup_test;

namespace {

// One expected value of a named global: a number compared exactly with ==, or, when text is not
// null, a string.
struct Expect {
    const char* name;
    double number;       // compared exactly
    const char* text;    // used instead when not null
};

// N and T build the two kinds of expectation; T's number 0 is never compared because text is set.
Expect N(const char* name, double value) { return {name, value, nullptr}; }
Expect T(const char* name, const char* value) { return {name, 0, value}; }

// One scene start: the scene's key, the ReverseTime set before starting, and the values expected
// afterwards.
struct SceneCase {
    const char* scene;
    const char* reverseTime;
    std::vector<Expect> expect;
};

// Values that an earlier scene left; a block that does not set a value keeps them.
void LeaveTracesOfAnEarlierScene() {
    // Each value here is one a scene block may or may not overwrite; an expectation equal to one
    // of them, such as ImagePrefix "D:/Earlier/" or CometVX 123, shows that the block left that
    // value as the earlier scene did.
    RegatherOn = "Earlier";
    AutoZoom = 7;
    ImagePrefix = "D:/Earlier/";
    CometVX = 123;
    CometVY = 456;
    CometVZ = 789;
    EmitRowBase = 9;
    PlanetGravityMode = "MVEM";
    ShowOrbits = "Off";
    EarthTilt = 5;
    UserCometRadius = 0;
    ParticleDensity = 66;
    // The chained assignment sets all three flags to "Yes".
    NearEarthFlag = JupiterEncounter = EarthBreakupDone = "Yes";
    CloseUpView = "Earlier";
    RotationAngle = 7;
    SunDrawRadius = 7;
}

std::vector<SceneCase> Cases() {
    // The expected Sun mass and GM are built with TenPowerTimes, 1.9891 times ten to the 30 and
    // 6.67408 times ten to the minus 11 times that mass, because the comparisons are exact.
    const double sunMass = TenPowerTimes(1.9891L, 30);
    const double sunGM = TenPowerTimes(6.67408L, -11) * sunMass;
    // The window is the base window times WorldScale: 960 × 1500000 = 1.44E9 and 540 × 1500000 =
    // 8.1E8. RegatherOn, ImagePrefix and EarthTilt match the earlier traces, so the Jupiter blocks
    // keep them.
    const std::vector<Expect> jupiterCommon = {
        T("OutgasOn", "No"), T("OutgasEmit", "No"), T("ScatterComet", "No"), T("AutoRotate", "Off"),
        N("CometVZ", 0), N("StartOffsetZ", 0), N("ParticleDensity", 200), N("CometRadius", 50),
        N("WorldBaseX1", -960), N("WorldBaseY1", -540), N("WorldBaseX2", 960), N("WorldBaseY2", 540),
        N("WorldScale", 1500000), N("WorldX1", -1.44E9), N("WorldY1", -8.1E8), N("WorldX2", 1.44E9),
        N("WorldY2", 8.1E8), N("ZoomInStart", 1), N("ZoomInEnd", 300), N("ZoomOutStart", 500),
        N("ZoomOutEnd", 850), N("ZoomEnd", 3000), N("AutoZoom", 0), N("SunDrawRadius", 1.4E7),
        N("VelocityStep", 3.658E7), N("TimeStep", 35), N("TimeScale", 1), T("NearEarthFlag", "No"),
        T("JupiterEncounter", "No"), T("EarthBreakupDone", "No"),
        // The central body stays the Earth, the view the plain one.
        N("PlanetX", 5500), N("PlanetY", -2000), N("PlanetRadius", 6371), T("ViewName", "Left"),
        N("ShowPath", 1), N("PathMode", 1), T("RegatherOn", "Earlier"), N("PointsCount", 19800),
        T("ImagePrefix", "D:/Earlier/"), N("EarthTilt", 5)};
    // The float parameters round each literal to single precision before the exact comparison, as
    // with -7.795704E8f.
    auto jupiter = [&](const char* scene, float x, float y, float vx, float vy) {
        SceneCase c{scene, "No", jupiterCommon};
        c.expect.push_back(N("StartOffsetX", x));
        c.expect.push_back(N("StartOffsetY", y));
        c.expect.push_back(N("CometVX", vx));
        c.expect.push_back(N("CometVY", vy));
        return c;
    };
    // The Sun at the origin is the central body; ParticleDensity 66 and EarthTilt 5 are the
    // traces, kept by these blocks.
    const std::vector<Expect> solarCommon = {
        N("PlanetX", 0), N("PlanetY", 0), N("PlanetZ", 0), N("PlanetMass", sunMass),
        N("PlanetGM", sunGM), N("SunGM", sunGM), T("OutgasOn", "Yes"), T("OutgasEmit", "Yes"),
        T("ScatterComet", "No"), T("CloseUpView", "No"), N("StartOffsetY", 0), N("StartOffsetZ", 0),
        N("AutoZoom", 0), N("ShowPath", 0), N("PathMode", 0), N("RotationAngle", 90),
        N("ZoomInStart", 1), N("ZoomInEnd", 300), N("ZoomOutStart", 500), N("ZoomOutEnd", 850),
        N("ZoomEnd", 3000), T("AutoRotate", ""), T("RegatherOn", "Earlier"),
        T("ImagePrefix", "D:/Earlier/"), N("ParticleDensity", 66), N("EarthTilt", 5)};
    // ReverseTime "Yes" flips the signs of CometVY and CometVZ: -69190 and -15770 become 69190 and
    // 15770.
    auto encke = [&](const char* reverse, float vy, float vz) {
        SceneCase c{"Encke", reverse, solarCommon};
        for (const Expect& e :
             {N("CometVX", 0), N("CometVY", vy), N("CometVZ", vz), N("StartOffsetX", -5.0851E7f),
              T("StartImpactFlag", "No"), N("CometRadius", 10), N("WorldX1", -4.05E8f),
              N("WorldY1", -3.645E8f), N("WorldX2", 8.91E8f), N("WorldY2", 3.645E8f),
              N("PlanetRadius", 3.5E7), N("TimeScale", 5), N("TimeStep", 35),
              N("VelocityStep", 3.658E7), N("EmitRowBase", 1), T("ViewName", "Top"),
              T("PlanetGravityMode", "On"), T("ShowOrbits", "On")})
            c.expect.push_back(e);
        return c;
    };
    // The two keys give the same values except StartImpactFlag.
    auto swiftTuttle = [&](const char* scene, const char* impact) {
        SceneCase c{scene, "No", solarCommon};
        for (const Expect& e :
             {N("CometVX", -7740), N("CometVY", -500), N("CometVZ", -42138.5),
              N("StartOffsetX", -1.49E8f), T("StartImpactFlag", impact), N("CometRadius", 50),
              N("WorldX1", -9E8f), N("WorldY1", -1.94E9f), N("WorldX2", 9E9f), N("WorldY2", 3.64E9f),
              N("PlanetRadius", 4.2E7), N("TimeScale", 1), N("TimeStep", 175),
              N("VelocityStep", 1.829E8), T("ViewName", "Back"), N("EmitRowBase", 9),
              T("PlanetGravityMode", "MVEM"), T("ShowOrbits", "Off")})
            c.expect.push_back(e);
        return c;
    };
    // Arguments in order: velocity, start offset, comet radius, world window, the five zoom steps,
    // then tilt. These blocks set RegatherOn to "Yes" and keep AutoZoom 7 and the earlier image
    // prefix.
    auto flat = [](const char* scene, float vx, float vy, float ox, float oy, double radius,
                   float x1, float y1, float x2, float y2, double zi, double ze, double zo,
                   double zoe, float zend, float tilt) {
        return SceneCase{scene,
                         "No",
                         {N("CometVX", vx), N("CometVY", vy), N("CometVZ", 0), N("StartOffsetX", ox),
                          N("StartOffsetY", oy), N("StartOffsetZ", 0), N("CometRadius", radius),
                          N("WorldX1", x1), N("WorldY1", y1), N("WorldX2", x2), N("WorldY2", y2),
                          N("ZoomInStart", zi), N("ZoomInEnd", ze), N("ZoomOutStart", zo),
                          N("ZoomOutEnd", zoe), N("ZoomEnd", zend), N("EarthTilt", tilt),
                          T("RegatherOn", "Yes"), T("AutoRotate", "Off"), N("AutoZoom", 7),
                          T("ViewName", "Left"), N("ShowPath", 1), N("PathMode", 1),
                          N("PlanetX", 5500), N("PlanetY", -2000), N("PlanetRadius", 6371),
                          N("VelocityStep", 1), N("TimeStep", 1), T("ImagePrefix", "D:/Earlier/"),
                          N("UserCometRadius", 0)}};
    };
    // Scenes whose blocks set few values: each list holds what the block sets and samples of what
    // it keeps, such as CometVX 123.
    auto procedure = [](const char* scene, std::vector<Expect> e) {
        return SceneCase{scene, "No", std::move(e)};
    };
    // What the globe scenes set in common: CometVX -40, AutoZoom 0 and RegatherOn "No".
    const std::vector<Expect> globeDefaults = {N("CometVX", -40), N("AutoZoom", 0),
                                               T("RegatherOn", "No")};
    // Takes both lists by value and returns a itself with b appended.
    auto plus = [](std::vector<Expect> a, std::vector<Expect> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    return {
        flat(kF1, 18.95f, -36.7f, 6165, 10000, 50, -3000, -12000, 35000, 9375, 1, 200, 300, 850,
             3000, -23.4f),
        flat(kF2, 25.5f, -25, 4000, 8000, 100, -3000, -12000, 35000, 9375, 50, 400, 550, 750, 3000,
             -3),
        flat(kF3, 10, 0, -1850, 5500, 50, -3000, -10000, 35000, 11375, 300, 800, 1450, 2000, 5000,
             17),
        flat(kF4, 40, -3, -10500, 5440, 50, -4000, -8000, 28000, 10000, 1, 300, 500, 850, 3000,
             23.4f),
        flat(kF5, -70, 5, 22000, 2950, 40, -10000, -4000, 22000, 14000, 1, 155, 270, 650, 3000,
             23.4f),
        encke("No", -69190, -15770),
        encke("Yes", 69190, 15770),
        swiftTuttle(kStImpact, "Yes"),
        swiftTuttle(kStOrbit, "No"),
        jupiter(kJupiterYear, -1E9f, 2.5E8f, 12050, 0),
        jupiter(kJupiterTwice, -8.2075E8f, 4E7f, 13468, 1500),
        jupiter(kJupiterNearMiss, -7.795704E8f, 0, 222.9f, -1800),
        jupiter(kJupiter10, -7.99E8f, 1.543E7f, 12000, 8000),
        jupiter(kEarthNotJupiter, 8.2E8f, 3.3E8f, -23034.1f, -1700),
        procedure("Demonstration of impact probabilities",
                  {N("PathMode", 0), N("UserCometRadius", 0), N("AutoZoom", 0),
                   T("RegatherOn", "No"), T("ImagePrefix", "D:/CometImages/"), N("CometVX", 123),
                   N("ShowPath", 1)}),
        procedure("Mercury and Encke", {T("ImagePrefix", "D:/CometImages/Mercury"),
                                        T("RegatherOn", "Earlier"), N("AutoZoom", 7),
                                        N("CometVX", 123)}),
        procedure("Venus and Encke", {T("ImagePrefix", "D:/CometImages/Venus"),
                                      T("RegatherOn", "Earlier"), N("AutoZoom", 7),
                                      N("CometVX", 123)}),
        procedure("Earth and Encke Nov", {T("ImagePrefix", "D:/CometImages/Earth"),
                                          N("AutoZoom", 0), T("RegatherOn", "No"),
                                          N("CometVX", 123)}),
        procedure("Earth and Encke July", {T("ImagePrefix", "D:/CometImages/Earth"),
                                           N("AutoZoom", 0), T("RegatherOn", "No")}),
        procedure("Earth and ST", {T("ImagePrefix", "D:/CometImages/Earth"), N("AutoZoom", 0),
                                   T("RegatherOn", "No")}),
        procedure("Carolina Bays", plus(globeDefaults, {T("ImagePrefix", "D:/CometImages/")})),
        procedure("Egypt", plus(globeDefaults, {T("ImagePrefix", "D:/CometImages/Egypt")})),
        procedure("MARS", plus(globeDefaults, {T("ImagePrefix", "D:/CometImages/Mars")})),
        procedure("Saginaw 1", plus(globeDefaults, {T("ImagePrefix", "D:/CometImages/")})),
        procedure("Saginaw 2", plus(globeDefaults, {T("ImagePrefix", "D:/CometImages/")})),
        procedure("ChesapeakeBay", plus(globeDefaults, {T("ImagePrefix", "D:/CometImages/")})),
        procedure("Demo Shapes", {N("AutoZoom", 0), T("RegatherOn", "No"),
                                  T("ImagePrefix", "D:/CometImages/"), N("CometVX", 123)}),
        // Only the comet speed: the values of the common set-up, the rest as left before.
        procedure("Encke and Swift-Tuttle Origins",
                  {N("CometRadius", 100), N("AutoZoom", 7), T("RegatherOn", "Earlier"),
                   T("ImagePrefix", "D:/Earlier/"), N("CometVX", -40), N("CometVY", 456),
                   N("CometVZ", 789), T("ViewName", "Left")}),
    };
}

}  // namespace

// RestoreStartupState runs first in each case so that no case depends on the scenes started before
// it; the traces then take the place of an earlier scene.
TEST_F(SetUpFixture, EverySceneGetsItsOwnParameters) {
    for (const SceneCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.scene) + ", ReverseTime " + c.reverseTime);
        RestoreStartupState();
        LeaveTracesOfAnEarlierScene();
        ReverseTime = c.reverseTime;
        StartByKey(c.scene);
        for (const Expect& e : c.expect) {
            // Text and Number look the global up by its name.
            if (e.text)
                EXPECT_EQ(Text(e.name), e.text) << e.name;
            else
                EXPECT_EQ(Number(e.name), e.number) << e.name;
        }
    }
}

// For each of these scenes a UserCometRadius of 75 becomes CometRadius, and UserCometRadius itself
// stays 75.
TEST_F(SetUpFixture, TheUsersCometRadiusReplacesEveryDefault) {
    for (const char* scene : {kF1, kF2, kF3, kF4, kF5, "Encke", kStImpact, kStOrbit, kJupiterYear,
                              kEarthNotJupiter}) {
        RestoreStartupState();
        UserCometRadius = 75;
        StartByKey(scene);
        EXPECT_EQ(CometRadius, 75) << scene;
        EXPECT_EQ(UserCometRadius, 75) << scene;
    }
    // The impact-probability demonstration starts from its own default again.
    RestoreStartupState();
    UserCometRadius = 100;
    StartByKey("Demonstration of impact probabilities");
    // This block sets UserCometRadius back to 0, so 100 does not carry over.
    EXPECT_EQ(UserCometRadius, 0);
}

// Switches that a scene leaves for the next one: the automatic zoom after a
// solar-system scene, the ring regathering after a two-dimensional or globe scene.
TEST_F(SetUpFixture, SwitchesCarryIntoTheNextScene) {
    // Started from the menu after start-up, F1 gets AutoZoom 1; started after Encke it gets 0.
    StartFromMenu(kF1);
    EXPECT_EQ(AutoZoom, 1);  // the first scene after start-up zooms
    StartByKey("Encke");
    StartByKey(kF1);
    EXPECT_EQ(AutoZoom, 0);  // only F12 turns it on again
    EXPECT_EQ(RegatherOn, "Yes");

    // Mercury and Encke keeps F1's RegatherOn "Yes", so Encke still sees "Yes"; after Carolina
    // Bays, which sets "No", Encke sees "No".
    StartByKey("Mercury and Encke");
    StartByKey("Encke");
    EXPECT_EQ(RegatherOn, "Yes");
    StartByKey("Carolina Bays");
    StartByKey("Encke");
    EXPECT_EQ(RegatherOn, "No");

    // F3 starts in the plane at exactly 10 km/s, whatever ran before.
    StartByKey(kStOrbit);
    // The orbit scene before sets CometVZ to -42138.5; F3 sets all three velocity components and
    // StartOffsetZ itself.
    StartByKey(kF3);
    EXPECT_EQ(CometVX, 10);
    EXPECT_EQ(CometVY, 0);
    EXPECT_EQ(CometVZ, 0);
    EXPECT_EQ(StartOffsetZ, 0);
}

// The globe pre-computation bounds its steps by the size of CometVX as the set-up
// left it: the Encke sky scenes without a speed of their own inherit the bound of
// the scene before, "Encke and Swift-Tuttle Origins" always gets the fast one.
TEST_F(SetUpFixture, TheGlobeStepLimitFollowsTheSpeedTheSetUpLeaves) {
    struct Case {
        const char* scene;
        // CometVX left before the start, and the StepLimit expected from PrecomputePreparation.
        float earlierVX;
        float limit;
    };
    // Mercury and Encke sets no speed, so 0.5 leads to 200000 and 5 to 2000000; the Origins scene
    // and Egypt set CometVX to -40, which gives 800000 whatever ran before.
    const Case cases[] = {
        {"Encke and Swift-Tuttle Origins", 0.5f, 800000},
        {"Encke and Swift-Tuttle Origins", 5, 800000},
        {"Encke and Swift-Tuttle Origins", 123, 800000},
        {"Mercury and Encke", 0.5f, 200000},
        {"Mercury and Encke", 5, 2000000},
        {"Egypt", 0.5f, 800000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " after CometVX " + std::to_string(c.earlierVX));
        RestoreStartupState();
        CometVX = c.earlierVX;
        StartByKey(c.scene);
        // Gives the world variables the scene's window before PrecomputePreparation reads them.
        test_support::SetWorldVariables(-14850, -8355, 14850, 8355);  // the scene's own window
        GlobeWork w;
        PrecomputePreparation(w);
        // Only StepLimit of the prepared GlobeWork is checked.
        EXPECT_EQ(w.StepLimit, c.limit);
    }
}

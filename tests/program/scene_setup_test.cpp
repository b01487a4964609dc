// The common scene set-up: the values every scene start gives, the central body
// per scene, what it leaves alone, and the dispatch back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/setup_test_support.h"

using namespace setup_test;

namespace {

// Marks every slot of the particle field, the outline and the scalars that the
// set-up must either reset or keep, so that both show afterwards.
void DirtyState() {
    for (int i = 0; i <= 405; ++i) {
        for (int j = 0; j <= 405; ++j) {
            ParticleState.Unchecked(i, j) = 2;
            ParticleColour.Unchecked(i, j) = 12345;
            ParticleX.Unchecked(i, j) = 1;
            ParticleY.Unchecked(i, j) = 2;
            ParticleZ.Unchecked(i, j) = 3;
            ParticleVX.Unchecked(i, j) = 4;
            ParticleVY.Unchecked(i, j) = 5;
            ParticleVZ.Unchecked(i, j) = 6;
            ParticleSize.Unchecked(i, j) = 7;
            ParticlePrevX.Unchecked(i, j) = 8;
            ParticlePrev2Y.Unchecked(i, j) = 9;
            ParticlePrev2Z.Unchecked(i, j) = 10;
        }
    }
    for (int n = 0; n <= 1101; ++n) {
        OutlineX.Unchecked(n) = 11;
        OutlineY.Unchecked(n) = 12;
        OutlineZ.Unchecked(n) = 13;
    }
    VelocityStep = TimeStep = TimeScale = 9;
    RegatherRow = 17;
    CometRadius = 33;
    EmitRow = EmitColumn = 8;
    OutgasOn = OutgasEmit = ScatterComet = "Yes";
    ShowEarthDetail = 0;
    StartImpactFlag = "Yes";
    KeyBuffer = "StartOver";
    ShowPath = PathMode = 0;
    AutoRotate = "Hold";
    ViewName = "Trio";
    StepCount = 4321;
    ImagesToSave = 7;
    SaveInterval = 5;
    ImagePrefix = "D:/Kept/";
    UserCometRadius = 75;
}

// A name that reaches the set-up but has no parameter block of its own.
const char* const kNoBlock = "Encke and Swift-Tuttle Origins";

}  // namespace

TEST_F(SetUpFixture, GivesEveryValueOfTheCommonTable) {
    DirtyState();
    ReverseTime = "Yes";
    ParticleDensity = 66;
    StartByKey(kNoBlock);

    EXPECT_EQ(VelocityStep, 1);
    EXPECT_EQ(TimeStep, 1);
    EXPECT_EQ(TimeScale, 1);
    EXPECT_EQ(SunRadius, 695700);
    EXPECT_EQ(SunX, 0);
    EXPECT_EQ(SunY, 0);
    EXPECT_EQ(SunZ, 0);
    EXPECT_DOUBLE_EQ(SunMass, 1.9891E30);
    EXPECT_DOUBLE_EQ(GravConst, 6.67408E-11);
    EXPECT_EQ(SunGM, GravConst * SunMass);
    EXPECT_EQ(SunTwoGM, SunGM + SunGM);
    EXPECT_EQ(RegatherRow, 300);
    EXPECT_EQ(GridCentreX, 150);
    EXPECT_EQ(GridCentreY, 150);
    EXPECT_EQ(GridCentreZ, 150);
    for (const char* axis : {"X", "Y", "Z"}) {
        EXPECT_EQ(Number(std::string("PathHist") + axis + "1"), 160) << axis;
        EXPECT_EQ(Number(std::string("PathHist") + axis + "2"), 170) << axis;
        EXPECT_EQ(Number(std::string("PathHist") + axis + "3"), 180) << axis;
    }
    EXPECT_EQ(CometRadius, 100);
    EXPECT_EQ(PointsCount, 19800);
    EXPECT_EQ(EmitRow, 1);
    EXPECT_EQ(EmitColumn, 1);
    EXPECT_EQ(OutgasOn, "");
    EXPECT_EQ(OutgasEmit, "");
    EXPECT_EQ(ScatterComet, "");
    EXPECT_EQ(ShowEarthDetail, 1);
    EXPECT_EQ(StartImpactFlag, "No");
    EXPECT_EQ(KeyBuffer, "No");
    EXPECT_EQ(ShowPath, 1);
    EXPECT_EQ(PathMode, 1);
    EXPECT_EQ(AutoRotate, "");
    EXPECT_EQ(ViewName, "Left");
    EXPECT_EQ(SceneName, kNoBlock);
    // Every planet-gravity switch is on again (the bodies' set-up).
    EXPECT_EQ(GravityEarth, "On");
    EXPECT_EQ(GravityUranusNeptune, "On");
}

TEST_F(SetUpFixture, ClearsSlotsUpTo400AndKeepsTheRest) {
    DirtyState();
    StartByKey(kNoBlock);

    const int32_t black = static_cast<int32_t>(MakeColor(0, 0, 0));
    int cleared = 0, kept = 0;
    for (int i = 0; i <= 405; ++i) {
        for (int j = 0; j <= 405; ++j) {
            const bool inside = i <= 400 && j <= 400;
            const bool isCleared = ParticleState.Unchecked(i, j) == 0 &&
                                   ParticleColour.Unchecked(i, j) == black &&
                                   ParticleX.Unchecked(i, j) == 0 && ParticleY.Unchecked(i, j) == 0 &&
                                   ParticleZ.Unchecked(i, j) == 0 && ParticleVX.Unchecked(i, j) == 0 &&
                                   ParticleVY.Unchecked(i, j) == 0 && ParticleVZ.Unchecked(i, j) == 0 &&
                                   ParticleSize.Unchecked(i, j) == 0;
            const bool isKept = ParticleState.Unchecked(i, j) == 2 &&
                                ParticleColour.Unchecked(i, j) == 12345 &&
                                ParticleX.Unchecked(i, j) == 1 && ParticleVZ.Unchecked(i, j) == 6 &&
                                ParticleSize.Unchecked(i, j) == 7;
            if (inside ? isCleared : isKept) (inside ? cleared : kept)++;
            // The remembered positions are never touched by the set-up.
            if (ParticlePrevX.Unchecked(i, j) != 8 || ParticlePrev2Y.Unchecked(i, j) != 9 ||
                ParticlePrev2Z.Unchecked(i, j) != 10) {
                ADD_FAILURE() << "remembered position changed at " << i << "," << j;
                return;
            }
        }
    }
    EXPECT_EQ(cleared, 401 * 401);
    EXPECT_EQ(kept, 406 * 406 - 401 * 401);

    // Outline points 1..1100 cleared, 0 and 1101 kept.
    EXPECT_EQ(OutlineX(0), 11);
    EXPECT_EQ(OutlineZ(1101), 13);
    for (int n = 1; n <= 1100; ++n) {
        if (OutlineX(n) != 0 || OutlineY(n) != 0 || OutlineZ(n) != 0) {
            ADD_FAILURE() << "outline point " << n << " not cleared";
            break;
        }
    }
}

TEST_F(SetUpFixture, LeavesTheValuesThatOutliveAScene) {
    DirtyState();
    ReverseTime = "Yes";
    StartByKey(kNoBlock);
    EXPECT_EQ(StepCount, 4321);
    EXPECT_EQ(ImagesToSave, 7);
    EXPECT_EQ(SaveInterval, 5);
    EXPECT_EQ(ImagePrefix, "D:/Kept/");
    EXPECT_EQ(ReverseTime, "Yes");
    EXPECT_EQ(UserCometRadius, 75);
}

TEST_F(SetUpFixture, CentralBodyByScene) {
    struct Row {
        const char* scene;
        double radius;
        long double mantissa;
        int exponent;
    };
    const Row rows[] = {
        {"Mercury and Encke", 2439.7, 3.3011L, 23},
        {"Venus and Encke", 6052, 4.8675L, 24},
        {"MARS", 3396, 6.417L, 23},
        {"Carolina Bays", 6371, 5.972L, 24},
        {"Earth and Encke Nov", 6371, 5.972L, 24},
        {kF1, 6371, 5.972L, 24},
        {kJupiterYear, 6371, 5.972L, 24},  // the Jupiter scenes keep the Earth
        {"mars", 6371, 5.972L, 24},        // names are compared exactly
        {kNoBlock, 6371, 5.972L, 24},
    };
    for (const Row& r : rows) {
        RestoreStartupState();
        StartFromMenu(r.scene);
        SCOPED_TRACE(r.scene);
        EXPECT_EQ(PlanetRadius, r.radius);
        EXPECT_EQ(PlanetX, 5500);
        EXPECT_EQ(PlanetY, -2000);
        EXPECT_EQ(PlanetZ, 0);
        EXPECT_EQ(PlanetMass, TenPowerTimes(r.mantissa, r.exponent));
        EXPECT_DOUBLE_EQ(PlanetMass, static_cast<double>(r.mantissa) * std::pow(10.0, r.exponent));
        EXPECT_EQ(PlanetGM, GravConst * PlanetMass);
    }
}

TEST_F(SetUpFixture, PointsCountFollowsTheDensityLeftBefore) {
    StartFromMenu(kF1);
    EXPECT_EQ(PointsCount, 19800);

    // A Jupiter scene counts with the menu's density and leaves 200 behind ...
    StartFromMenu(kJupiterYear);
    EXPECT_EQ(PointsCount, 19800);
    EXPECT_EQ(ParticleDensity, 200);
    // ... so F1 started by its key from there counts 60000, and from the menu 19800.
    StartByKey(kF1);
    EXPECT_EQ(PointsCount, 60000);
    StartFromMenu(kF1);
    EXPECT_EQ(PointsCount, 19800);

    // The whole part is taken: 166.67 × 300 lies just below 50001.
    const struct {
        double density;
        double points;
    } densities[] = {{16.67, 5001}, {166.67, 50000}, {266.676, 80002}, {300, 90000}, {0, 0}};
    for (const auto& d : densities) {
        ParticleDensity = d.density;
        StartByKey(kF1);
        EXPECT_EQ(PointsCount, d.points) << d.density;
        EXPECT_EQ(ParticleDensity, d.density);
    }
}

TEST_F(SetUpFixture, ReseedsKeepingTheGeneratorsLowByte) {
    SetRandomState(0x12AB7F);
    StartByKey(kNoBlock);  // draws nothing after the seed
    EXPECT_EQ(RandomState(), 0x40407Fu);
}

TEST_F(SetUpFixture, ClearsTheScreenWithTheBackgroundColour) {
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    DrawLine(0, 0, 100, 100, MakeColor(255, 0, 0), LineKind::FilledBox);
    ASSERT_EQ(ReadPixel(50, 50), MakeColor(255, 0, 0));
    StartByKey(kNoBlock);
    EXPECT_EQ(ReadPixel(50, 50), MakeColor(0, 0, 0));
}

// The dispatch hands each presentation over and returns once it names the menu;
// Ctrl+H leaves a presentation and the core's frame loop alike.
TEST(SceneDispatch, ReturnsToTheMenuAfterEveryKindOfScene) {
    const char* scenes[] = {"Carolina Bays", "ChesapeakeBay", "Demo Shapes",
                            "Demonstration of impact probabilities", kF3, kJupiterTwice};
    for (const char* scene : scenes) {
        SCOPED_TRACE(scene);
        HeadlessHost host;
        test_support::StartOnFullScreen(host);
        host.maxFrames = 400;
        host.AddScript({"wait:1", "ctrl+h"});
        SceneName = scene;
        bool returned = false;
        try {
            SceneSetUpAndDispatch();
            returned = true;
        } catch (const HeadlessStop&) {
        }
        EXPECT_TRUE(returned);
        EXPECT_EQ(SceneName, "Menu");
    }
}

// The key of the running scene starts its set-up again, from step 1.
TEST(SceneDispatch, TheRunningScenesKeyRestartsIt) {
    HeadlessHost host;
    test_support::StartOnFullScreen(host);
    host.maxFrames = 400;
    host.AddScript({"wait:3", "F3", "wait:2", "ctrl+h"});
    int firstFrames = 0;
    host.onFrame = [&] {
        if (StepCount == 1) ++firstFrames;
    };
    SceneName = kF3;
    SceneSetUpAndDispatch();
    EXPECT_EQ(firstFrames, 2);
    EXPECT_EQ(SceneName, "Menu");
    EXPECT_EQ(LoopCommand, "StartOverMenu");
}

// Through the whole program: F1 pressed while a Jupiter scene runs counts with the
// density 200 that the Jupiter scene left; from the menu it counts with 66.
TEST(SceneDispatch, DensityCarriesFromAJupiterSceneIntoF1) {
    HeadlessHost host;
    host.maxFrames = 200;
    host.AddScript({"space", "ctrl+r", "wait:2", "F1", "wait:2", "ctrl+h", "F1", "wait:2"});
    std::vector<std::string> scenes;
    std::vector<double> points;
    host.onFrame = [&] {
        if (StepCount == 1) {
            scenes.push_back(SceneName);
            points.push_back(PointsCount);
        }
    };
    RunHeadless(host);
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[0], kJupiterYear);
    EXPECT_EQ(points[0], 19800);
    EXPECT_EQ(scenes[1], kF1);
    EXPECT_EQ(points[1], 60000);
    EXPECT_EQ(scenes[2], kF1);
    EXPECT_EQ(points[2], 19800);
}

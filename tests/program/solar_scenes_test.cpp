// The Swift-Tuttle, Encke and Jupiter scenes run through the real program on the
// headless host: every scene starts from the menu and from within another scene,
// and the mends of these scenes hold frame after frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "program/program.h"
#include "program/frame_test_support.h"
#include "core/state_dump.h"
#include "physics/physics.h"

using namespace frame_test;

namespace {

// Each row pairs a key pressed from the menu with the scene it must start and the velocity and
// time steps that scene must show on every frame. Three keys lead to Encke with the same steps.
// Encke and the Jupiter scenes use a fifth of the Swift-Tuttle values: 1.829E8 / 5 = 3.658E7 and
// 175 / 5 = 35.
struct SceneKey {
    const char* key;
    const char* scene;
    double velocityStep;
    double timeStep;
};

const SceneKey kSceneKeys[] = {
    {"ctrl+q", "SwiftTuttle Impact at Start", 1.829E8, 175},
    {"ctrl+w", "SwiftTuttle Orbit, outgassing along the orbit", 1.829E8, 175},
    {"ctrl+k", "Encke", 1.829E8 / 5, 35},
    {"ctrl+o", "Encke", 1.829E8 / 5, 35},
    {"ctrl+i", "Encke", 1.829E8 / 5, 35},
    {"ctrl+e", "Impact Jupiter then Earth twice at 1.5 and 1.6 years later", 1.829E8 / 5, 35},
    {"ctrl+r", "Impact Jupiter then Earth a year later", 1.829E8 / 5, 35},
    {"ctrl+t", "Impact Jupiter, near miss Earth, then impact Earth 8.1 years later", 1.829E8 / 5, 35},
    {"ctrl+u", "Impact Earth not Jupiter", 1.829E8 / 5, 35},
    {"ctrl+y", "Impact Jupiter then Earth 10.2 years later", 1.829E8 / 5, 35},
};

// One record per recorded frame. nucleusX is the x of particle 150,150, and finite is the result
// of NucleusFinite for that frame.
struct Seen {
    std::string scene;
    int step;
    double velocityStep, timeStep, earthX, nucleusX;
    bool finite;
};

// False as soon as any one of these five values is NaN or infinite, so a single bad velocity or
// delta fails the frame.
bool NucleusFinite() {
    return std::isfinite(ParticleX(150, 150)) && std::isfinite(ParticleVX(150, 150)) &&
           std::isfinite(DeltaVX) && std::isfinite(DeltaVY) && std::isfinite(DeltaVZ);
}

// Runs the program with the script and records every frame of the frame loop.
std::vector<Seen> RunScript(const std::vector<std::string>& script) {
    HeadlessHost host;
    host.AddScript(script);
    std::vector<Seen> seen;
    host.onFrame = [&] {
        // Frames with StepCount below 1 or with the menu up are dropped, so seen holds only frames
        // of a running scene and its indices line up with the scene's steps.
        if (StepCount < 1 || MenuShowing == "Yes") return;  // help screen and menu
        seen.push_back({SceneName, StepCount, VelocityStep, TimeStep, EarthX, ParticleX(150, 150), NucleusFinite()});
    };
    RunHeadless(host);
    // front() is read only when the list is non-empty; the frames are returned even when the host
    // recorded failures.
    EXPECT_TRUE(host.failures.empty()) << (host.failures.empty() ? "" : host.failures.front());
    return seen;
}

}  // namespace

TEST(SolarScenes, EverySceneStartsFromTheMenuAndRuns) {
    for (const SceneKey& k : kSceneKeys) {
        SCOPED_TRACE(k.key);
        const std::vector<Seen> seen = RunScript({"space", k.key, "wait:4"});
        // "wait:4" must give exactly steps 1 to 4 of the chosen scene, with nothing left over from
        // the menu.
        ASSERT_EQ(seen.size(), 4u);
        for (size_t n = 0; n < seen.size(); ++n) {
            EXPECT_EQ(seen[n].scene, k.scene);
            EXPECT_EQ(seen[n].step, static_cast<int>(n) + 1);
            EXPECT_EQ(seen[n].velocityStep, k.velocityStep);
            EXPECT_EQ(seen[n].timeStep, k.timeStep);
            EXPECT_TRUE(seen[n].finite);
        }
        // Frame 1 is compared with frame 4, so Earth and the nucleus must both have moved within
        // three steps.
        EXPECT_NE(seen[0].earthX, seen[3].earthX);  // the planets move
        EXPECT_NE(seen[0].nucleusX, seen[3].nucleusX);
    }
}

TEST(SolarScenes, EverySceneStartsFromWithinAnother) {
    // The previous scenes are a Jupiter scene, Encke and F1, so each key is also tried with the
    // leftovers of a different kind of scene.
    const char* before[] = {"ctrl+r", "ctrl+k", "F1"};
    for (const SceneKey& k : kSceneKeys) {
        for (const char* first : before) {
            SCOPED_TRACE(std::string(first) + " then " + k.key);
            const std::vector<Seen> seen = RunScript({"space", first, "wait:2", k.key, "wait:3"});
            // Two frames of the first scene and then three of the new one: index 2 must be the new
            // scene's step 1, and index 4 its step 3.
            ASSERT_EQ(seen.size(), 5u);
            EXPECT_EQ(seen[2].scene, k.scene);
            EXPECT_EQ(seen[2].step, 1);
            EXPECT_EQ(seen[4].step, 3);
            EXPECT_EQ(seen[4].velocityStep, k.velocityStep);
            EXPECT_EQ(seen[4].timeStep, k.timeStep);
            EXPECT_TRUE(seen[4].finite);
        }
    }
}

TEST(SolarScenes, AJupiterSceneAfterTimeReversedEnckeKeepsItsOwnPlacements) {
    HeadlessHost host;
    host.AddScript({"space", "ctrl+i", "wait:2", "ctrl+r", "wait:1"});
    double earthX = 0, earthVY = 0;
    std::string reverse;
    // Each frame overwrites these copies, so after the run they hold the last frame, which is the
    // Jupiter scene's first step.
    host.onFrame = [&] {
        earthX = EarthX;
        earthVY = EarthVY;
        reverse = ReverseTime;
    };
    RunHeadless(host);
    EXPECT_EQ(reverse, "Yes");  // the switch itself outlives the Encke key
    // Earth near x 150000000 with y velocity near -29790 shows the Jupiter scene placed Earth from
    // its own values, while ReverseTime is still "Yes".
    EXPECT_NEAR(earthX, 150000000, 20000);  // one step on from its own start
    EXPECT_NEAR(earthVY, -29790, 10);
}

class SolarSceneFrames : public FrameFixture {};

TEST_F(SolarSceneFrames, EnckeStepsAndDrawsEveryRowItsEmissionFills) {
    StartScene("Encke");
    // Debris that the emission window put into rows 50 to 60.
    for (int row : {50, 55, 60}) {
        // State 1.2 with an x velocity of 10000 makes this debris move and be drawn. The loop
        // covers the first, middle and last row of the 50 to 60 band.
        ParticleState(row, 10) = 1.2;
        ParticleX(row, 10) = 2E8;
        ParticleY(row, 10) = -1E8;
        ParticleZ(row, 10) = 0;
        ParticleVX(row, 10) = 10000;
        ParticleVY(row, 10) = 0;
        ParticleVZ(row, 10) = 0;
        ParticleColour(row, 10) = static_cast<int32_t>(MakeColor(255, 255, 0));
    }
    RunFrames(1);
    for (int row : {50, 55, 60}) {
        // The particle must have moved, and it must be yellow at its new place rather than at its
        // old one.
        EXPECT_NE(ParticleX(row, 10), 2E8) << row;
        EXPECT_EQ(ScreenAtWorld(ParticleX(row, 10), ParticleY(row, 10)), MakeColor(255, 255, 0)) << row;
    }
}

TEST_F(SolarSceneFrames, ImpactEarthNotJupiterParticlesFlyStraightWhateverWasLeftOver) {
    StartScene(kEarthNotJupiter);
    // These deltas are set after the scene's own start, so only the frame steps can still ignore
    // them.
    DeltaVX = 5;  // a leftover of an earlier scene
    DeltaVY = -7;
    const double vx = ParticleVX(140, 150), vy = ParticleVY(140, 150);
    RunFrames(2);
    EXPECT_EQ(ParticleVX(140, 150), vx);
    EXPECT_EQ(ParticleVY(140, 150), vy);
}

TEST(SolarScenes, TheOrbitPreviewCacheChangesNoPixelAndNoValue) {
    // The same script runs with the cache off and then on, recording the frame hash and the
    // shared-state hash per frame. The cache is set back on after each run, so later tests find it
    // on.
    auto trace = [](bool cache) {
        SetOrbitPreviewCache(cache);
        HeadlessHost host;
        host.AddScript({"space", "ctrl+u", "wait:2"});
        std::vector<std::string> hashes;
        host.onFrame = [&] {
            hashes.push_back(FrameHash(host.lastFrame) + " " + std::to_string(SharedStateHash()));
        };
        RunHeadless(host);
        SetOrbitPreviewCache(true);
        return hashes;
    };
    const std::vector<std::string> off = trace(false);
    // Four frames: help screen 1, the menu, then two frames of the scene.
    EXPECT_EQ(off.size(), 4u);  // help screen 1, the menu, then two frames
    EXPECT_EQ(off, trace(true));
}

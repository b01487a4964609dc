// Helpers of the physics and view tests: a headless host with a full-size screen
// image, an independent copy of the random generator to count and predict draws,
// and the names of the scenes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "program/program.h"
#include "core/scene_table.h"
#include "core/shared_state.h"
#include "platform/headless_host.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace phys_test {

using namespace test_support::scenes;

using test_support::Lcg;

// How many values were drawn since the generator stood at `before` (-1 if the
// program's generator is not reached within `limit` steps).
inline int DrawsSince(uint32_t before, int limit = 100000) {
    Lcg g(before);
    for (int n = 0; n <= limit; ++n) {
        if (g.state == RandomState()) return n;
        g.Next();
    }
    return -1;
}

// The state whose n-th next value is `value` x 2^24 (for planting a chosen draw).
inline uint32_t StateBefore(uint32_t target, int n) {
    // 16598013 is odd, so the step can be undone modulo 2^24.
    uint32_t inverse = 1;
    for (int i = 0; i < 5; ++i) inverse *= 2 - 16598013u * inverse;  // Newton's iteration
    uint32_t s = target;
    for (int i = 0; i < n; ++i) s = ((s - 12820163u) * inverse) & 0xFFFFFFu;
    return s;
}

// The start-up state on a headless host with a full-size screen image.
class PhysicsFixture : public test_support::HeadlessScreenTest {
protected:
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        SetRandomState(0x404000);
    }

    void TearDown() override {
        EXPECT_TRUE(host.failures.empty()) << (host.failures.empty() ? "" : host.failures.front());
    }

    // The two-dimensional Earth scene as its set-up leaves the bodies.
    void EarthScene(const char* scene = kF1) {
        StartScene(scene);
        VelocityStep = 1;
        TimeStep = 1;
        GravConst = 6.67408E-11;
        PlanetX = 5500;
        PlanetY = -2000;
        PlanetRadius = 6371;
        PlanetMass = 5.972E24;
        PlanetGM = PlanetMass * GravConst;
        GridCentreX = 150;
        GridCentreY = 150;
        CometRadius = 50;
        StepCount = 1;
    }

    // The common set-up of a scene, its world window then in force with y upward.
    void SetUpScene(const char* scene) {
        StartScene(scene);
        CommonSceneSetUp();
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2, true);
    }
};

}  // namespace phys_test

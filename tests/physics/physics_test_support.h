// Helpers of the physics and view tests: a headless host with a full-size screen
// image, an independent copy of the random generator to count and predict draws,
// and the names of the scenes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/shared_state.h"
#include "platform/headless_host.h"
#include "platform/platform.h"

namespace phys_test {

inline const char* const kF1 =
    "Swift Tuttle from above at 66.55 degrees after impact - Relative Speed 42 km/s";
inline const char* const kF2 = "From Above at 45 degrees - Relative Speed 40 km/s";
inline const char* const kF3 = "Overtaking Earth from behind at 10 km/s";
inline const char* const kF4 = "Crossing from Sun 100km comet - Relative Speed 40 km/s";
inline const char* const kF5 = "Head On Impact as if Halley's comet hit - Relative Speed 70 km/s";
inline const char* const kStImpact = "SwiftTuttle Impact at Start";
inline const char* const kStOrbit = "SwiftTuttle Orbit, outgassing along the orbit";
inline const char* const kEncke = "Encke";
inline const char* const kJupiterYear = "Impact Jupiter then Earth a year later";
inline const char* const kJupiterTwice = "Impact Jupiter then Earth twice at 1.5 and 1.6 years later";
inline const char* const kJupiterNearMiss =
    "Impact Jupiter, near miss Earth, then impact Earth 8.1 years later";
inline const char* const kJupiter10 = "Impact Jupiter then Earth 10.2 years later";
inline const char* const kEarthNotJupiter = "Impact Earth not Jupiter";

// The 24-bit generator, kept apart from the program's.
struct Lcg {
    uint32_t state;
    explicit Lcg(uint32_t s) : state(s) {}
    float Next() {
        state = (state * 16598013u + 12820163u) & 0xFFFFFFu;
        return static_cast<float>(state) / 16777216.0f;
    }
};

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
class PhysicsFixture : public ::testing::Test {
protected:
    HeadlessHost host;

    void SetUp() override {
        SetHost(&host);
        RestoreStartupState();
        SetScreenImage(CreateImage(1777, 1000));
        SetViewport(0, 0, 1776, 999);
        SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
        SetRandomState(0x404000);
    }

    void TearDown() override {
        EXPECT_TRUE(host.failures.empty()) << (host.failures.empty() ? "" : host.failures.front());
    }

    // The two-dimensional Earth scene as its set-up leaves the bodies.
    void EarthScene(const char* scene = kF1) {
        SceneName = scene;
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
};

}  // namespace phys_test

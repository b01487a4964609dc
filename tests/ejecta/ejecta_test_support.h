// Helpers of the ejecta tests: the start-up state with an Earth-sized planet, band
// reservation as the pre-computation does it, a comet placed at a chosen depth, and
// snapshots of the particle field.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/scene_table.h"
#include "core/shared_state.h"
#include "ejecta/ejecta.h"
#include "ejecta/ejecta_mechanics.h"
#include "physics/physics.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace ejecta_test {

struct Vec3 {
    float x, y, z;
};

struct Band {
    int first, last;
};

inline Band BandOf(int slot) {
    static const Band bands[5] = {{1, 75}, {76, 95}, {96, 110}, {111, 125}, {126, 150}};
    return (slot >= 0 && slot <= 4) ? bands[slot] : Band{0, 0};
}

inline int32_t Colour(int r, int g, int b) { return static_cast<int32_t>(MakeColor(r, g, b)); }

// How many values were drawn since the generator stood at `before` (-1 if the
// program's generator is not reached within `limit` steps).
inline int DrawsSince(uint32_t before, int limit = 2000000) {
    test_support::Lcg g(before);
    for (int n = 0; n <= limit; ++n) {
        if (g.state == RandomState()) return n;
        g.Next();
    }
    return -1;
}

// Copies of the field arrays that the ejecta may write.
struct FieldSnapshot {
    std::vector<double> x, y, z, vx, vy, vz, state, size;
    std::vector<int32_t> colour;
    FieldSnapshot() {
        auto take = [](auto& a, auto& v) { v.assign(std::begin(a.data), std::end(a.data)); };
        take(ParticleX, x), take(ParticleY, y), take(ParticleZ, z);
        take(ParticleVX, vx), take(ParticleVY, vy), take(ParticleVZ, vz);
        take(ParticleState, state), take(ParticleSize, size), take(ParticleColour, colour);
    }
    // Whether slot (i, j) holds the same values as in the snapshot.
    bool Same(int i, int j) const {
        const int k = i + 406 * j;
        return x[k] == ParticleX(i, j) && y[k] == ParticleY(i, j) && z[k] == ParticleZ(i, j) &&
               vx[k] == ParticleVX(i, j) && vy[k] == ParticleVY(i, j) && vz[k] == ParticleVZ(i, j) &&
               state[k] == ParticleState(i, j) && size[k] == ParticleSize(i, j) &&
               colour[k] == ParticleColour(i, j);
    }
};

// Counts slots of rows [i1, i2], layers [j1, j2] in state 1.2.
inline int FlyingIn(int i1, int i2, int j1, int j2) {
    int n = 0;
    for (int i = i1; i <= i2; ++i)
        for (int j = j1; j <= j2; ++j)
            if (ParticleState(i, j) == 1.2) ++n;
    return n;
}

class EjectaTest : public test_support::HeadlessScreenTest {
protected:
    Vec3 centre{0, 0, 0};
    Vec3 velocity{-25.2f, 0, -34.05f};

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        SetRandomState(0x404000);
        StartScene("Carolina Bays");
        PlanetRadius = 6371;
        PlanetGM = 6.67408E-11 * 5.972E24;
        EarthRotation = "Yes";
        ParticleRows = "No";
        CometRadius = 10;
    }

    void TearDown() override {
        EXPECT_TRUE(host.failures.empty()) << (host.failures.empty() ? "" : host.failures.front());
    }

    // The caller's band reservation at a comet's first contact.
    static void Reserve(int slot) {
        const Band band = BandOf(slot);
        for (int i = band.first; i <= band.last; ++i) {
            for (int j = 1; j <= 300; ++j) {
                ParticleX(i, j) = ParticleY(i, j) = ParticleZ(i, j) = 0;
                ParticleVX(i, j) = ParticleVY(i, j) = ParticleVZ(i, j) = 0;
                ParticleState(i, j) = 2;
                ParticleColour(i, j) = Colour(100, 0, 255);
            }
        }
        static const int colours[5][3] = {{0, 255, 0}, {255, 0, 0}, {0, 0, 255}, {255, 255, 255}, {255, 255, 0}};
        if (slot >= 0 && slot <= 4)
            CurrentCometColour = Colour(colours[slot][0], colours[slot][1], colours[slot][2]);
    }

    // Reserves the band, then leaves only slot (i, j) of it in state 2.
    static void ReserveOnly(int slot, int i, int j) {
        Reserve(slot);
        const Band band = BandOf(slot);
        for (int ii = band.first; ii <= band.last; ++ii)
            for (int jj = 1; jj <= 300; ++jj)
                if (ii != i || jj != j) ParticleState(ii, jj) = 1.2;
    }

    // Places the comet's centre along the unit direction u so that it has sunk
    // `depth` into the planet.
    void PlaceComet(float depth, double ux = 0.28, double uy = 0.48, double uz = 0.83) {
        const double n = std::sqrt(ux * ux + uy * uy + uz * uz);
        const double d = CometRadius + PlanetRadius - depth;
        centre = {static_cast<float>(d * ux / n), static_cast<float>(d * uy / n), static_cast<float>(d * uz / n)};
    }

    void Call(float slot, float depth) {
        Vec3 c = centre, v = velocity;
        BuildImpactEjecta(slot, depth, c.x, c.y, c.z, v.x, v.y, v.z);
    }
};

// Gravity that sends every trial flight far out (all pass) or makes every flight's
// end distance undefined (all fail).
inline void EveryFlightPasses() { PlanetGM = -1e22; }
inline void EveryFlightFails() { PlanetGM = std::numeric_limits<double>::quiet_NaN(); }

// The six shape factors after a refill, for replaying a slot's draws.
struct Factors {
    double s1, s2, s3, s4, s5, s6;
};
inline Factors Shapes() {
    RandomShapeFactors();
    return {ShapeFactor1, ShapeFactor2, ShapeFactor3, ShapeFactor4, ShapeFactor5, ShapeFactor6};
}
inline Factors Smoothed() {
    RandomShapeFactorsSmoothed();
    return {ShapeFactor1, ShapeFactor2, ShapeFactor3, ShapeFactor4, ShapeFactor5, ShapeFactor6};
}
inline float Next() { return RandomNumber(1); }

}  // namespace ejecta_test

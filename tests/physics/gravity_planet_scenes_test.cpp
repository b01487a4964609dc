// The comet-particle gravity of the two-dimensional planet scenes: its entry, the
// pull, sinking, the splash and the surface strike, with the random values each
// path takes.
#include <cmath>
#include <set>

#include "core/scene_table.h"
#include "physics/physics.h"
#include "physics_test_support.h"

namespace {

using namespace phys_test;

class PlanetGravity : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        EarthScene();
        // The nucleus near the surface by default (within two comet radii).
        PlaceNucleus(PlanetX + 1000, PlanetY + 6300, 30, -20);
    }

    void PlaceNucleus(double x, double y, double vx, double vy) {
        ParticleX(150, 150) = x;
        ParticleY(150, 150) = y;
        ParticleVX(150, 150) = vx;
        ParticleVY(150, 150) = vy;
        ParticleState(150, 150) = 1;
    }

    // Particle (i, j) at x-offset dx from the planet's centre, on the circle of
    // radius `dist` (above the centre).
    void PlaceParticle(int i, int j, double dx, double dist, double state = 1) {
        ParticleX(i, j) = PlanetX + dx;
        ParticleY(i, j) = PlanetY + std::sqrt(dist * dist - dx * dx);
        ParticleVX(i, j) = 11;
        ParticleVY(i, j) = -7;
        ParticleState(i, j) = state;
        ParticleColour(i, j) = static_cast<int32_t>(MakeColor(9, 9, 9));
    }

    // One call for slot (i, j); returns the values drawn.
    int Call(int i, int j) {
        LoopI = static_cast<int16_t>(i);
        LoopJ = static_cast<int16_t>(j);
        uint32_t before = RandomState();
        CometParticleGravity(DeltaVX, DeltaVY, DeltaVZ);
        EXPECT_EQ(LoopI, i);
        EXPECT_EQ(LoopJ, j);
        return DrawsSince(before);
    }

    // The values one layer of an unstruck column takes, replayed on a copy of the
    // generator with the particle's splashed velocity.
    static int LayerDraws(Lcg& g, double vx, double vy, float nucleusSpeed) {
        g.Next();
        double u2 = g.Next();
        if (!(u2 - 0.3 < 0)) {
            g.Next();
            g.Next();
            return 4;
        }
        float ratioX = nucleusSpeed != 0 ? static_cast<float>(vx / nucleusSpeed) : 0;
        g.Next();
        double u4 = g.Next();
        double w = (vy * (u2 - 0.5) * 1.5 + 1) + ratioX * (vy * (u4 - 0.3));
        int n = 5;
        if (w < -12) {
            g.Next();
            ++n;
        }
        g.Next();
        return n;
    }
};

TEST_F(PlanetGravity, RowOutsideTheFieldTakesTwoValuesAndGivesNoChange) {
    for (int row : {0, 301, -5}) {
        DeltaVX = 4.5f;
        DeltaVY = -2.5f;
        DeltaVZ = 7;
        NucleusDistance = -1;
        EXPECT_EQ(Call(row, 10), 2);
        EXPECT_EQ(DeltaVX, 0.0f);  // not an earlier particle's change
        EXPECT_EQ(DeltaVY, 0.0f);
        EXPECT_EQ(DeltaVZ, 0.0f);
        EXPECT_EQ(NucleusDistance, -1);
    }
}

// Every path of one call, with the values it draws besides the entry's two.
TEST_F(PlanetGravity, DrawsPerPath) {
    struct Case {
        const char* path;
        double nucleusY;    // y offset of the nucleus: near (6300) or clear (7000)
        double particleDist;
        double state;
        double columnVX;    // layer-1 x velocity of the struck column before the call
        int draws;          // -1: an unstruck column, counted layer by layer
    };
    const Case cases[] = {
        {"above the surface", 6300, 6500, 1, 0, 2},
        {"sinking", 7000, 6371, 1, 0, 2},
        {"strike of a struck column", 6300, 6371, 1, 3.5, 2 + 9},
        {"strike that removes the particle", 6300, 6371, 3.4, 0, 2 + 9},
        {"strike of an unstruck column", 6300, 6371, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A steep nucleus for the unstruck column, so that every layer branch shows.
        const double nvx = c.draws >= 0 ? 30 : 100, nvy = c.draws >= 0 ? -20 : -60;
        PlaceNucleus(PlanetX + 1000, PlanetY + c.nucleusY, nvx, nvy);
        PlaceParticle(120, 130, 2000, c.particleDist, c.state);
        for (int k = 1; k <= 7; ++k) SurfaceVX(2000, k) = k == 1 ? c.columnVX : 0;
        uint32_t before = RandomState();
        int draws = Call(120, 130);
        if (c.draws >= 0) {
            EXPECT_EQ(draws, c.draws);
            continue;
        }
        // Strikes of fresh columns until every kind of layer (4, 5 and 6 values)
        // has been seen.
        const float speed = static_cast<float>(std::sqrt(nvx * nvx + nvy * nvy));
        std::set<int> kinds;
        for (int n = 0; n < 2000 && (n < 1 || kinds.size() < 3); ++n) {
            if (n > 0) {
                PlaceParticle(120, 130, 2000 + n, c.particleDist, c.state);
                before = RandomState();
                draws = Call(120, 130);
            }
            Lcg g(before);
            for (int d = 0; d < 2 + 9; ++d) g.Next();
            int expected = 2 + 9;
            for (int k = 1; k <= 7; ++k) {
                int layer = LayerDraws(g, ParticleVX(120, 130), ParticleVY(120, 130), speed);
                kinds.insert(layer);
                expected += layer;
            }
            ASSERT_EQ(draws, expected) << "strike " << n;
        }
        EXPECT_EQ(kinds, (std::set<int>{4, 5, 6}));
    }
}

TEST_F(PlanetGravity, AboveTheSurfaceThePlanetPullsTowardItsCentre) {
    ParticleX(100, 100) = PlanetX + 10000;
    ParticleY(100, 100) = PlanetY;
    ParticleState(100, 100) = 1;
    Call(100, 100);
    // GM / d^2 / 1000^3 with d = 10,000 km.
    EXPECT_NEAR(DeltaVX, -PlanetGM / 1e8 / 1e9, 1e-9);
    EXPECT_EQ(DeltaVY, 0.0f);
    EXPECT_EQ(DeltaVZ, 0.0f);
    // The nucleus's distance is worked out at every call.
    EXPECT_NEAR(NucleusDistance, std::sqrt(1000.0 * 1000 + 6300.0 * 6300), 1e-9);
}

TEST_F(PlanetGravity, AParticleExactlyAtTheRadiusIsAtTheSurface) {
    ParticleX(100, 100) = PlanetX + PlanetRadius;
    ParticleY(100, 100) = PlanetY;
    ParticleState(100, 100) = 1;
    PlaceNucleus(PlanetX, PlanetY + 8000, 30, -20);  // clear: the particle sinks
    DeltaVX = 5;
    Call(100, 100);
    EXPECT_EQ(DeltaVX, 0.0f);
    EXPECT_DOUBLE_EQ(ParticleState(100, 100), 1 - 0.2);
}

TEST_F(PlanetGravity, TheNucleusAtExactlyTheImpactRangeLetsParticlesSink) {
    PlaceNucleus(PlanetX, PlanetY + PlanetRadius + 2 * CometRadius, 30, -20);
    PlaceParticle(100, 100, 100, 6000);
    EXPECT_EQ(Call(100, 100), 2);
    EXPECT_DOUBLE_EQ(ParticleState(100, 100), 0.8);
    // One km closer and the particle is splashed instead.
    PlaceNucleus(PlanetX, PlanetY + PlanetRadius + 2 * CometRadius - 1, 30, -20);
    PlaceParticle(100, 100, 100, 6000);
    EXPECT_GT(Call(100, 100), 2);
}

TEST_F(PlanetGravity, SinkingLowersTheStateAndStopsSlowStates) {
    PlaceNucleus(PlanetX, PlanetY + 8000, 30, -20);
    struct Case {
        double before, after;
        bool stopped;
    };
    for (const Case c : {Case{1, 0.8, true}, Case{1.2, 1.0, true}, Case{1.3, 1.1, false}}) {
        SCOPED_TRACE(c.before);
        PlaceParticle(100, 100, 100, 6000, c.before);
        Call(100, 100);
        EXPECT_DOUBLE_EQ(ParticleState(100, 100), c.after);
        EXPECT_EQ(ParticleVX(100, 100) == 0 && ParticleVY(100, 100) == 0, c.stopped);
        EXPECT_EQ(DeltaVX, 0.0f);
        EXPECT_EQ(DeltaVY, 0.0f);
    }
    // 1.2 sinks to 1.0 and stops, then to 0.8 at its next call.
    PlaceParticle(100, 100, 100, 6000, 1.2);
    Call(100, 100);
    Call(100, 100);
    EXPECT_NEAR(ParticleState(100, 100), 0.8, 1e-12);
}

TEST_F(PlanetGravity, StrikeColumnFollowsTheXOffsetRoundedHalfToEven) {
    struct Case {
        double offset;
        int column;
    };
    for (const Case c : {Case{1.4, 1}, Case{1.5, 2}, Case{-300, 1}, Case{2.5, 2}, Case{3.5, 4}, Case{4210.2, 4210}}) {
        SCOPED_TRACE(c.offset);
        for (int col = 1; col <= 5000; ++col)
            for (int k = 1; k <= 7; ++k) SurfaceVX(col, k) = SurfaceVY(col, k) = 0;
        PlaceParticle(100, 100, c.offset, 6000);
        Call(100, 100);
        bool written = false;
        for (int k = 1; k <= 7; ++k) written = written || SurfaceVY(c.column, k) != 0;
        EXPECT_TRUE(written);
        int others = 0;
        for (int col = 1; col <= 5000; ++col)
            if (col != c.column)
                for (int k = 1; k <= 7; ++k) others += SurfaceVY(col, k) != 0;
        EXPECT_EQ(others, 0);
        EXPECT_NEAR(ParticleState(100, 100), 1.1, 1e-12);
    }
}

TEST_F(PlanetGravity, AStruckColumnSplashesButKeepsStateAndLayers) {
    for (int k = 1; k <= 7; ++k) {
        SurfaceVX(2000, k) = k == 1 ? 0.5 : 3;
        SurfaceVY(2000, k) = 4;
    }
    PlaceParticle(100, 100, 2000, 6000);
    EXPECT_EQ(Call(100, 100), 11);
    EXPECT_DOUBLE_EQ(ParticleState(100, 100), 1);
    EXPECT_NE(ParticleVX(100, 100), 11);  // splashed
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(SurfaceVX(2000, k), k == 1 ? 0.5 : 3);
        EXPECT_EQ(SurfaceVY(2000, k), 4);
    }
    EXPECT_EQ(DeltaVX, 0.0f);
    EXPECT_EQ(DeltaVY, 0.0f);
}

TEST_F(PlanetGravity, TheStrikeThatReachesThreeAndAHalfRemovesTheParticle) {
    PlaceParticle(100, 100, 2000, 6000, 3.4);
    ParticleVZ(100, 100) = 2.5;
    double x = ParticleX(100, 100), y = ParticleY(100, 100);
    DeltaVX = 3;
    DeltaVY = 3;
    EXPECT_EQ(Call(100, 100), 11);
    EXPECT_EQ(ParticleState(100, 100), 0);
    EXPECT_EQ(ParticleVX(100, 100), 0);
    EXPECT_EQ(ParticleVY(100, 100), 0);
    EXPECT_EQ(ParticleVZ(100, 100), 2.5);
    EXPECT_EQ(ParticleX(100, 100), x);
    EXPECT_EQ(ParticleY(100, 100), y);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(100, 100)), MakeColor(0, 0, 255));
    EXPECT_EQ(DeltaVX, 0.0f);
    EXPECT_EQ(DeltaVY, 0.0f);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(SurfaceVX(2000, k), 0);
}

// The splash of the nucleus itself reads the velocity that its own earlier steps
// wrote; with it at rest everything splashed comes to rest and keeps its colour,
// and the struck layers stay finite (at rest) instead of dividing by zero.
TEST_F(PlanetGravity, NucleusSplashUsesItsNewVelocity) {
    PlaceNucleus(PlanetX + 100, PlanetY + 6000, 30, -20);
    uint32_t before = RandomState();
    Call(150, 150);
    Lcg g(before);
    g.Next();
    g.Next();
    g.Next();
    float speed = static_cast<float>(std::sqrt(static_cast<double>(30.0L * 30 + 20.0L * 20)));
    double r[9];
    for (double& v : r) v = g.Next();
    double vx = r[1] * (speed * (r[0] - 0.5));
    double vy = r[3] * (speed * (r[2] - 0.5));
    vx = vx + ((r[5] + 0.5) * ((r[4] + 0.5) * vx)) / 1.5;
    vy = vy + ((r[7] + 0.5) * ((r[6] + 0.5) * vy)) / 1.5;
    (void)r[8];
    EXPECT_EQ(ParticleVX(150, 150), vx);
    EXPECT_EQ(ParticleVY(150, 150), vy);
}

TEST_F(PlanetGravity, ANucleusAtRestSplashesToRestAndLeavesTheColumnFinite) {
    PlaceNucleus(PlanetX + 1000, PlanetY + 6300, 0, 0);
    // Several strikes, so that both layer branches are taken.
    for (int n = 0; n < 20; ++n) {
        int column = 100 + 37 * n;
        PlaceParticle(100, 100, column, 6000);
        Call(100, 100);
        EXPECT_EQ(ParticleVX(100, 100), 0);
        EXPECT_EQ(ParticleVY(100, 100), 0);
        EXPECT_EQ(static_cast<uint32_t>(ParticleColour(100, 100)), MakeColor(9, 9, 9));
        for (int k = 1; k <= 7; ++k) {
            EXPECT_EQ(SurfaceVX(column, k), 0) << "column " << column << " layer " << k;
            EXPECT_EQ(SurfaceVY(column, k), 0) << "column " << column << " layer " << k;
        }
    }
}

TEST_F(PlanetGravity, SplashedParticlesAreColouredBySpeed) {
    // Splashes around the nucleus's 12 km/s: some above 11.2 km/s (red with green
    // and blue from the speed), some below (blue), some moving nowhere forward.
    PlaceNucleus(PlanetX + 1000, PlanetY + 6300, 12, 3);
    int red = 0, blue = 0;
    for (int n = 0; n < 200; ++n) {
        PlaceParticle(100, 100, 1000 + n, 6000);
        Call(100, 100);
        double vx = ParticleVX(100, 100), vy = ParticleVY(100, 100);
        EXPECT_LE(std::fabs(vx), 6 * 12.0 + 1e-3);
        EXPECT_LE(std::fabs(vy), 6 * 3.0 + 1e-3);
        uint32_t colour = static_cast<uint32_t>(ParticleColour(100, 100));
        if (!(vx > 0 || vy > 0)) {
            EXPECT_EQ(colour, MakeColor(9, 9, 9));
            continue;
        }
        float speed = static_cast<float>(std::sqrt(vx * vx + vy * vy));
        if (speed > 11.2f) {
            float t = static_cast<float>((speed - 11.2) * 10);
            EXPECT_EQ(colour, MakeColor(255, std::nearbyint(t), std::nearbyint(t / 5.0f)));
            ++red;
        } else {
            EXPECT_EQ(colour, MakeColor(0, 0, 255));
            ++blue;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
}

// The family is taken from the scene name; a new name is seen even at the same
// step and slot, and at a later slot of the same step.
TEST_F(PlanetGravity, FamilyFollowsTheSceneName) {
    auto particle = [](int i, int j) {
        ParticleX(i, j) = PlanetX + 10000;
        ParticleY(i, j) = PlanetY;
        ParticleState(i, j) = 1;
    };
    for (const char* scene : {kF1, kF2, kF3, kF4, kF5, "Some other name"}) {
        StartScene(scene);
        particle(100, 100);
        NucleusDistance = -1;
        Call(100, 100);
        EXPECT_GT(NucleusDistance, 0) << scene;
    }
    for (const char* scene : {kEarthNotJupiter, kJupiterYear, kJupiterTwice, kJupiterNearMiss, kJupiter10, kEncke,
                              kStImpact, kStOrbit}) {
        // The other families work on the bodies of their own scenes.
        StartScene(scene);
        InitSolarSystemBodies();
        StartScene(kF1);
        particle(100, 100);
        particle(100, 101);
        Call(100, 100);
        StartScene(scene);
        NucleusDistance = -1;
        Call(100, 101);
        EXPECT_EQ(NucleusDistance, -1) << scene;
        particle(100, 101);
        Call(100, 101);
        EXPECT_EQ(NucleusDistance, -1) << scene;
        StartScene(kF1);
        particle(100, 101);
        Call(100, 101);
        EXPECT_GT(NucleusDistance, 0) << scene;
        EarthScene();
    }
}

}  // namespace

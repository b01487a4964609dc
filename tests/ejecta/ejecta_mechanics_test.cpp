// The steps the ejecta stages share, on single slots: the push-outs and their
// bounds, the end of the push-out loops at the planet's centre, the size rule's
// speed threshold and the trial flight.
#include "ejecta_test_support.h"

namespace {

using namespace ejecta_test;

using EjectaMechanics = EjectaTest;

void SetPosition(int i, int j, double x, double y, double z) {
    ParticleX(i, j) = x;
    ParticleY(i, j) = y;
    ParticleZ(i, j) = z;
}

double Distance(int i, int j) {
    return std::sqrt(ParticleX(i, j) * ParticleX(i, j) + ParticleY(i, j) * ParticleY(i, j) +
                     ParticleZ(i, j) * ParticleZ(i, j));
}

TEST_F(EjectaMechanics, PushOutAboveTheSurface) {
    EjectaCall call;
    call.CometR = 10;
    call.PlanetR = 6371;
    // Exactly at R + r/2: not moved.
    SetPosition(3, 3, 0, 6376, 0);
    PushOutAboveSurface(call, 3, 3);
    EXPECT_EQ(ParticleY(3, 3), 6376);
    // Deep inside: along its own radius to just beyond the bound.
    SetPosition(3, 4, 300, -4000, 2000);
    PushOutAboveSurface(call, 3, 4);
    EXPECT_GE(Distance(3, 4), 6376);
    EXPECT_LT(Distance(3, 4), 6376 * 1.001);
    EXPECT_NEAR(ParticleX(3, 4) / ParticleY(3, 4), 300.0 / -4000, 1e-12);
    // Far outside: stays.
    SetPosition(3, 5, 1e5, 0, 0);
    PushOutAboveSurface(call, 3, 5);
    EXPECT_EQ(ParticleX(3, 5), 1e5);
    // At the centre scaling cannot help: left there, and the loop ends.
    SetPosition(3, 6, 0, 0, 0);
    PushOutAboveSurface(call, 3, 6);
    EXPECT_EQ(Distance(3, 6), 0);
}

TEST_F(EjectaMechanics, PushOutToTheSurface) {
    EjectaCall call;
    call.CometR = 10;
    call.PlanetR = 6371;
    // Exactly on the surface: pushed once more.
    SetPosition(4, 1, 0, 0, 6371);
    PushOutToSurface(call, 4, 1);
    EXPECT_EQ(ParticleZ(4, 1), 6371 * 1.01);
    // In the air above the surface: stays.
    SetPosition(4, 2, 0, 0, 6371.5);
    PushOutToSurface(call, 4, 2);
    EXPECT_EQ(ParticleZ(4, 2), 6371.5);
    SetPosition(4, 3, -3000, 100, 1000);
    PushOutToSurface(call, 4, 3);
    EXPECT_GT(Distance(4, 3), 6371);
    EXPECT_LT(Distance(4, 3), 6371 * 1.01);
    SetPosition(4, 4, 0, 0, 0);
    PushOutToSurface(call, 4, 4);
    EXPECT_EQ(Distance(4, 4), 0);
}

// A "Saginaw" comet: every deep particle starts at the comet's centre; inside the
// planet it is pushed out along that radius, outside it stays there. A centre at
// the planet's centre leaves the particles there and the call ends.
TEST_F(EjectaMechanics, SaginawDeepLayersStartAtTheCometCentre) {
    StartScene("Saginaw 1");
    EveryFlightPasses();
    for (float radius : {6000.0f, 6400.0f, 0.0f}) {
        SCOPED_TRACE(radius);
        Reserve(3);
        centre = {radius * 0.6f, radius * 0.8f, 0};
        Call(3, 20);
        for (int i = 111; i <= 125; ++i) {
            for (int j = 251; j <= 300; ++j) {
                const double d = Distance(i, j);
                if (radius == 0) {
                    ASSERT_EQ(d, 0);
                } else if (radius < 6371) {
                    ASSERT_GT(d, 6371);
                    ASSERT_LT(d, 6371 * 1.01);
                    ASSERT_NEAR(ParticleX(i, j) / ParticleY(i, j), 0.75, 1e-6);
                } else {
                    ASSERT_EQ(ParticleX(i, j), centre.x);
                    ASSERT_EQ(ParticleY(i, j), centre.y);
                    ASSERT_EQ(ParticleZ(i, j), 0);
                }
                ASSERT_EQ(ParticleState(i, j), 1.2);
            }
        }
    }
}

// "Saginaw 1" row presets start at the comet centre and are pushed out along its
// radius above the surface.
TEST_F(EjectaMechanics, SaginawRowPresetsStartAtTheCometCentre) {
    StartScene("Saginaw 1");
    ParticleRows = "250";
    EveryFlightPasses();
    Reserve(2);
    centre = {3000, -2000, 5000};
    Call(2, 20);
    for (int i = 214; i <= 223; ++i) {
        for (int j = 1; j <= 300; j += 13) {
            ASSERT_GE(Distance(i, j), 6376);
            ASSERT_LT(Distance(i, j), 6376 * 1.001);
            ASSERT_NEAR(ParticleX(i, j) / ParticleZ(i, j), 0.6, 1e-6);
            ASSERT_NEAR(ParticleY(i, j) / ParticleZ(i, j), -0.4, 1e-6);
        }
    }
}

// Size: 20 + 230 s2, replaced once by the second size when above 200 × (2 ÷ q).
TEST_F(EjectaMechanics, SizeRuleThresholdBySpeed) {
    struct Case {
        double vx, vy, vz;
        float limit;
    };
    const Case cases[] = {{0, 0, 0, 4000}, {0.05, 0, 0, 4000}, {2, 0, 0, 200}, {0, 3, 4, 80}, {0, 0, -20, 20}};
    for (const Case& c : cases) {
        for (int n = 0; n < 40; ++n) {
            ParticleVX(7, 7) = c.vx, ParticleVY(7, 7) = c.vy, ParticleVZ(7, 7) = c.vz;
            const uint32_t before = RandomState();
            ApplySizeRule(7, 7, [] { return -1.0; });
            SetRandomState(before);
            const Factors f = Smoothed();
            const double first = 20 + f.s2 * 230;
            EXPECT_EQ(ParticleSize(7, 7), first > c.limit ? -1.0 : first) << c.limit;
        }
    }
}

// The trial flight: a throw that ends high enough keeps its velocity; one that
// falls back is redrawn until the limit, the last redraw untested.
TEST_F(EjectaMechanics, TrialFlightRedrawLimit) {
    PlanetGM = 6.67408E-11 * 5.972E24;
    const float bound = static_cast<float>(PlanetRadius + 2);
    SetPosition(9, 9, 0, 0, 6380);
    // 3 km/s straight up passes 100 s: ends about 280 km up.
    ParticleVX(9, 9) = 0, ParticleVY(9, 9) = 0, ParticleVZ(9, 9) = 3;
    int calls = 0;
    EXPECT_EQ(TrialFlight(9, 9, 100, bound, 5, [&] { ++calls; }), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ParticleVZ(9, 9), 3);
    // Straight down fails; every redraw is still downwards.
    ParticleVZ(9, 9) = -0.5;
    EXPECT_EQ(TrialFlight(9, 9, 100, bound, 5, [&] { ++calls; ParticleVZ(9, 9) = -0.5 - calls; }), 5);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(ParticleVZ(9, 9), -5.5);
    // The second redraw goes up: two redraws, then it passes.
    calls = 0;
    ParticleVZ(9, 9) = -1;
    EXPECT_EQ(TrialFlight(9, 9, 100, bound, 5, [&] { ++calls; ParticleVZ(9, 9) = calls == 2 ? 2 : -1; }), 2);
    EXPECT_EQ(ParticleVZ(9, 9), 2);
    // The flight moves only its copies.
    EXPECT_EQ(ParticleZ(9, 9), 6380);
}

// The end distance of a trial flight, against a 32-bit flight written out here.
TEST_F(EjectaMechanics, TrialFlightIn32Bits) {
    PlanetGM = 6.67408E-11 * 5.972E24;
    SetPosition(2, 2, 1021.5, -30.25, 6300.75);
    ParticleVX(2, 2) = 1.3, ParticleVY(2, 2) = -2.1, ParticleVZ(2, 2) = 4.7;
    float p[3] = {1021.5f, -30.25f, 6300.75f}, v[3] = {1.3f, -2.1f, 4.7f};
    for (int step = 0; step < 100; ++step) {
        const float d = static_cast<float>(std::sqrt(double(p[0]) * p[0] + double(p[1]) * p[1] + double(p[2]) * p[2]));
        const float a = static_cast<float>(PlanetGM / (double(d) * d) / 1e9);
        const float k = a / d;
        for (int n = 0; n < 3; ++n) v[n] = v[n] + (-p[n]) * k;
        for (int n = 0; n < 3; ++n) p[n] = p[n] + v[n];
    }
    const float end = static_cast<float>(std::sqrt(double(p[0]) * p[0] + double(p[1]) * p[1] + double(p[2]) * p[2]));
    EXPECT_EQ(TrialFlightEndDistance(2, 2, 100), end);
    EXPECT_GT(end, 6371 + 200);
}

TEST_F(EjectaMechanics, LayerLimit) {
    EjectaCall call;
    call.CometR = 25;
    struct Case {
        float depth, count, limit;
    };
    const Case cases[] = {{25, 50, 25}, {50, 50, 50}, {80, 50, 50}, {1, 300, 6}, {12.5f, 200, 50}, {0.1f, 50, 0.1f}};
    for (const Case& c : cases) {
        call.Depth = c.depth;
        EXPECT_EQ(EjectaLayerLimit(call, c.count), c.limit) << c.depth << " " << c.count;
    }
}

}  // namespace

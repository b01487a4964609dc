// The draws of one turned slot, replayed from the same generator state: their
// number and order per stage and layer kind, the trial flight's redraws, and the
// values that follow from them. Only the slot under test is left in state 2.
#include "ejecta_test_support.h"

namespace {

using namespace ejecta_test;

struct Vel {
    double x, y, z;
};

class EjectaDraws : public EjectaTest {
protected:
    uint32_t start = 0x51A7C3;

    // Runs the call from `start` and returns the generator state it ends in; the
    // generator is then put back to `start` for the replay.
    uint32_t RunFromStart(float slot, float depth) {
        PlaceComet(depth);
        SetRandomState(start);
        Call(slot, depth);
        const uint32_t end = RandomState();
        SetRandomState(start);
        return end;
    }

    float Speed() const {
        return static_cast<float>(std::sqrt(double(velocity.x) * velocity.x + double(velocity.y) * velocity.y +
                                            double(velocity.z) * velocity.z));
    }

    static void ExpectVelocity(int i, int j, const Vel& v) {
        EXPECT_EQ(ParticleVX(i, j), v.x);
        EXPECT_EQ(ParticleVY(i, j), v.y);
        EXPECT_EQ(ParticleVZ(i, j), v.z);
        EXPECT_EQ(ParticleState(i, j), 1.2);
    }

    // The size rule as the replay expects it: q from 32-bit copies, one smoothed
    // refill, the second size when the first is too large for the speed.
    static double ExpectedSize(const Vel& v, double (*second)(const Factors&)) {
        const float x = static_cast<float>(v.x), y = static_cast<float>(v.y), z = static_cast<float>(v.z);
        float q = static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
        if (q < 0.1f) q = 0.1f;
        const Factors f = Smoothed();
        double size = 20 + f.s2 * 230;
        if (size > 200.0f * (2.0f / q)) size = second(f);
        return size;
    }
    static double Second230(const Factors& f) { return 20 + f.s4 * 230; }
    static double Second250(const Factors& f) { return 250 * f.s4; }

    // Placement by depth (for D of at least r) and the push-out above the surface.
    void ExpectPushedOutPlacement(int i, int j, float depth) {
        const double off = 2 * CometRadius - depth;
        double x = centre.x - off, z = centre.z - off;
        double y = (j % 2) ? centre.y - off : centre.y + off;
        const double bound = PlanetRadius + 0.5 * CometRadius;
        while (std::sqrt(x * x + y * y + z * z) < bound) x *= 1.001, y *= 1.001, z *= 1.001;
        EXPECT_EQ(ParticleX(i, j), x);
        EXPECT_EQ(ParticleY(i, j), y);
        EXPECT_EQ(ParticleZ(i, j), z);
    }

    static void Turn(double& p, double& n, double c, double s) {
        const float t = static_cast<float>(p);
        p = p * c - n * s;
        n = s * t + n * c;
    }
};

// Shallow layer: a smoothed refill and one draw; the 20-step flight passes.
TEST_F(EjectaDraws, ShallowLayerWhoseFlightPasses) {
    EveryFlightPasses();
    ReserveOnly(1, 80, 3);
    const uint32_t end = RunFromStart(1, 4);
    const float w = (200.0f + 80) * Speed() / 2000.0f;
    const Factors f = Smoothed();
    const float a = Next();
    Vel v{f.s3 * (w * (f.s2 - 0.5)) + velocity.x * f.s3 * f.s5 * 2.5,
          4 * (w * (a - 0.5) * f.s3) + velocity.y * f.s5 * f.s4 * 0.94,
          f.s6 * (w * (f.s1 - 0.5)) + velocity.z * f.s2 * f.s3 * 1.25};
    v.y -= 0.5;
    const double size = ExpectedSize(v, Second250);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(80, 3, v);
    EXPECT_EQ(ParticleSize(80, 3), size);
    EXPECT_EQ(ParticleColour(80, 3), Colour(255, 0, 0));
    // Depth below the radius: offset by D, odd layer below the centre in y.
    const float d = 4;
    double x = static_cast<float>(centre.x - d), y = static_cast<float>(centre.y - d);
    double z = static_cast<float>(centre.z - d);
    while (std::sqrt(x * x + y * y + z * z) < 6376) x *= 1.001, y *= 1.001, z *= 1.001;
    EXPECT_EQ(ParticleX(80, 3), x);
    EXPECT_EQ(ParticleY(80, 3), y);
    EXPECT_EQ(ParticleZ(80, 3), z);
}

// Three redraws at most in the shallow stage; the third stays untested.
TEST_F(EjectaDraws, ShallowLayerWhoseFlightsAllFail) {
    EveryFlightFails();
    ReserveOnly(1, 90, 8);
    const uint32_t end = RunFromStart(1, 15);
    const float w = (200.0f + 90) * Speed() / 2000.0f;
    Smoothed();
    Next();
    Factors f{};
    float a = 0;
    for (int n = 0; n < 3; ++n) f = Smoothed(), a = Next();
    Vel v{f.s3 * (w * (f.s2 - 0.5)) + velocity.x * f.s3 * f.s5 * 2.5,
          4 * (w * (a - 0.5) * f.s3) + velocity.y * f.s5 * f.s4 * 0.94 - 0.5,
          f.s6 * (w * (f.s1 - 0.5)) + velocity.z * f.s2 * f.s3 * 1.25};
    const double size = ExpectedSize(v, Second250);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(90, 8, v);
    EXPECT_EQ(ParticleSize(90, 8), size);
    ExpectPushedOutPlacement(90, 8, 15);
}

// "Egypt": the shallow velocity's draw is taken, then three more replace it; no
// trial flight even when every flight would fail.
TEST_F(EjectaDraws, EgyptShallowLayer) {
    StartScene("Egypt");
    EarthRotation = "No";
    EveryFlightFails();
    ReserveOnly(1, 77, 2);
    const uint32_t end = RunFromStart(1, 15);
    const float w = (200.0f + 77) * Speed() / 2000.0f;
    const Factors f = Smoothed();
    Next();
    const float b = Next(), c = Next(), e = Next();
    Vel v{};
    v.y = 4 * (w * (b - 0.5) * f.s3) + velocity.y * f.s5 * f.s4 * 1.25;
    v.z = f.s6 * (w * (f.s1 - 0.5)) + (c - 0.5) * 10;
    v.x = f.s6 * (w * (f.s5 - 0.5)) + (v.z - 5) * (e - 0.5);
    const double size = ExpectedSize(v, Second250);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(77, 2, v);
    EXPECT_EQ(ParticleSize(77, 2), size);
    ExpectPushedOutPlacement(77, 2, 15);
}

// Middle layer 52: the base draws, then the fourth-layer velocity, no flight.
TEST_F(EjectaDraws, MiddleFourthLayer) {
    EveryFlightFails();
    ReserveOnly(1, 85, 52);
    const uint32_t end = RunFromStart(1, 15);
    Shapes();
    Next(), Next(), Next();
    const Factors f = Smoothed();
    Vel v{};
    v.y = f.s5 * (f.s1 * (-4)) - 0.6;
    if (Next() < 0.5f) v.y = -v.y;
    v.z = 1.2 * ((f.s3 + 0.2) * (f.s4 - 0.5)) - 1.5;
    v.x = std::fabs(v.y) * 0.38 - 3.75;
    v.y -= 0.5;
    const double size = ExpectedSize(v, Second230);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(85, 52, v);
    EXPECT_EQ(ParticleSize(85, 52), size);
    ExpectPushedOutPlacement(85, 52, 15);
}

// Layer 60: the fourth-layer draws are taken, the third-layer velocity replaces
// them, and no flight follows.
TEST_F(EjectaDraws, MiddleLayerDivisibleByTwelve) {
    EveryFlightFails();
    ReserveOnly(1, 85, 60);
    const uint32_t end = RunFromStart(1, 15);
    Shapes();
    Next(), Next(), Next();
    Smoothed();
    Next();
    Vel v{};
    const float a = Next(), b = Next();
    v.y = b * ((a - 0.5) * 2.5) - 4;
    const float a2 = Next(), b2 = Next();
    v.x = b2 * ((a2 - 0.5) * 4) - 1.3;
    v.z = v.x + ((Next() - 0.5) + 1);
    if (Next() < 0.5f) v.y = -v.y;
    v.y -= 0.5;
    const double size = ExpectedSize(v, Second230);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(85, 60, v);
    EXPECT_EQ(ParticleSize(85, 60), size);
}

// Layer 51: third-layer velocity, then the flight; five redraws with a negative y
// part (odd layer), the fifth untested.
TEST_F(EjectaDraws, MiddleOddLayerRedrawnFiveTimes) {
    EveryFlightFails();
    ReserveOnly(1, 95, 51);
    const uint32_t end = RunFromStart(1, 15);
    const float w = (200.0f + 95) * Speed() / 2000.0f;
    Shapes();
    for (int n = 0; n < 3 + 6; ++n) Next();
    Vel v{};
    for (int n = 0; n < 5; ++n) {
        const Factors f = Shapes();
        v.y = f.s4 * (f.s5 * (-5));
        const float a = Next(), b = Next();
        v.z = b * (w * (a - 0.5)) + velocity.z * f.s2 * f.s3 * 0.2;
        v.x = f.s6 * (w * (f.s1 - 0.5)) + velocity.x * f.s3 * f.s5 * 0.5;
    }
    EXPECT_LT(v.y, 0);
    v.y -= 0.5;
    const double size = ExpectedSize(v, Second230);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(95, 51, v);
    EXPECT_EQ(ParticleSize(95, 51), size);
}

// Layer 53 in "Saginaw 1": base velocity, a passing flight, the four turns, then
// the 0.5 km/s of the planet's spin, unturned.
TEST_F(EjectaDraws, MiddleBaseLayerTurnedInSaginaw) {
    StartScene("Saginaw 1");
    EveryFlightPasses();
    ReserveOnly(2, 100, 53);
    const uint32_t end = RunFromStart(2, 15);
    const float w = (200.0f + 100) * Speed() / 2000.0f;
    const Factors f = Shapes();
    Vel v{};
    v.y = f.s4 * (f.s5 * 5);
    const float a = Next(), b = Next();
    v.z = b * (w * (a - 0.5)) + velocity.z * f.s2 * f.s3 * 0.2;
    v.x = f.s6 * (w * (f.s1 - 0.5)) + velocity.x * f.s3 * f.s5 * 0.5;
    if (Next() < 0.5f) v.y = -v.y;
    Turn(v.x, v.z, 0.7, 0.7);
    Turn(v.x, v.y, 0.99939, 0.0349);
    Turn(v.y, v.z, 0.743, 0.669);
    Turn(v.x, v.z, 0.7, -0.7);
    v.y -= 0.5;
    const double size = ExpectedSize(v, Second230);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(100, 53, v);
    EXPECT_EQ(ParticleSize(100, 53), size);
    EXPECT_EQ(ParticleColour(100, 53), Colour(255, 255, 0));
}

// "Egypt" middle layer: base draws, the "Egypt" velocity, its three turns, no
// flight.
TEST_F(EjectaDraws, EgyptMiddleLayer) {
    StartScene("Egypt");
    EarthRotation = "No";
    EveryFlightFails();
    ReserveOnly(1, 81, 53);
    const uint32_t end = RunFromStart(1, 15);
    const float w = (200.0f + 81) * Speed() / 2000.0f;
    const Factors f = Shapes();
    Next(), Next(), Next();
    Vel v{};
    v.x = f.s6 * (w * (f.s1 - 0.5)) + velocity.x * f.s3 * f.s5 * 3;
    v.y = (f.s4 - 0.5) * (f.s5 * 5);
    const float a = Next(), b = Next();
    v.z = b * (w * (a - 0.5)) + velocity.z * f.s2 * f.s3 * 1.2;
    Turn(v.x, v.z, 0.7, 0.7);
    Turn(v.y, v.z, 0, -1);
    Turn(v.x, v.z, 0.866, -0.5);
    const double size = ExpectedSize(v, Second230);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(81, 53, v);
    EXPECT_EQ(ParticleSize(81, 53), size);
}

// Deep layer 252: the third-layer velocity and no flight; placed with the y reset
// and pushed out only to the surface.
TEST_F(EjectaDraws, DeepThirdLayer) {
    EveryFlightFails();
    ReserveOnly(1, 88, 252);
    const float depth = 15;
    const uint32_t end = RunFromStart(1, depth);
    Vel v{};
    const float a = Next(), b = Next();
    v.y = b * ((a - 0.5) * 2.5) - 4;
    const float a2 = Next(), b2 = Next();
    v.x = b2 * ((a2 - 0.5) * 4) - 1.3;
    v.z = v.x + ((Next() - 0.5) + 1);
    if (Next() < 0.5f) v.y = -v.y;
    v.y -= 0.5;
    const double size = ExpectedSize(v, Second230);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(88, 252, v);
    EXPECT_EQ(ParticleSize(88, 252), size);
    const double off = 2 * CometRadius - depth;
    double x = centre.x - off, y = static_cast<float>(centre.y + depth), z = centre.z - off;
    while (static_cast<float>(std::sqrt(x * x + y * y + z * z)) <= 6371.0f) x *= 1.01, y *= 1.01, z *= 1.01;
    EXPECT_EQ(ParticleX(88, 252), x);
    EXPECT_EQ(ParticleY(88, 252), y);
    EXPECT_EQ(ParticleZ(88, 252), z);
}

// Deep base layers: five redraws whose y sign follows the layer's parity.
TEST_F(EjectaDraws, DeepBaseLayersRedrawnByParity) {
    for (int j : {251, 254}) {
        SCOPED_TRACE(j);
        EveryFlightFails();
        ReserveOnly(1, 88, j);
        const uint32_t end = RunFromStart(1, 15);
        Shapes();
        for (int n = 0; n < 5; ++n) Next();
        Vel v{};
        for (int n = 0; n < 5; ++n) {
            const Factors f = Shapes();
            const float a = Next(), b = Next();
            v.x = (a - 0.5) * 10 * b;
            const float a2 = Next(), b2 = Next();
            v.z = (a2 - 0.5) * 10 * b2;
            v.y = (j % 2) ? -2 - (f.s5 - 0.5) * f.s4 * 3 : 2 + (f.s5 - 0.5) * f.s4 * 3;
            EXPECT_EQ(v.y < 0, j % 2 == 1);
        }
        v.y -= 0.5;
        const double size = ExpectedSize(v, Second230);
        EXPECT_EQ(RandomState(), end);
        ExpectVelocity(88, j, v);
        EXPECT_EQ(ParticleSize(88, j), size);
    }
}

// A deep base velocity whose flight passes keeps its drawn sign.
TEST_F(EjectaDraws, DeepBaseLayerWhoseFlightPasses) {
    EveryFlightPasses();
    ReserveOnly(1, 88, 253);
    const uint32_t end = RunFromStart(1, 15);
    const Factors f = Shapes();
    Vel v{};
    const float a = Next(), b = Next();
    v.x = (a - 0.5) * 10 * b;
    const float a2 = Next(), b2 = Next();
    v.z = (a2 - 0.5) * 10 * b2;
    v.y = 2 + (f.s5 - 0.5) * f.s4 * 3;
    if (Next() < 0.5f) v.y = -v.y;
    v.y -= 0.5;
    const double size = ExpectedSize(v, Second230);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(88, 253, v);
    EXPECT_EQ(ParticleSize(88, 253), size);
}

TEST_F(EjectaDraws, ChesapeakeSlot) {
    StartScene("ChesapeakeBay");
    ReserveOnly(0, 30, 140);
    const uint32_t end = RunFromStart(0, 3);
    const Factors f = Shapes();
    const float fj = static_cast<float>(140 / 50.0 + (7.5 - 140 / 50.0) * f.s2);
    Vel v{};
    v.x = fj * (2 * (Next() - 0.2) * f.s1) / 8 - fj;
    if (Next() < 0.5f) v.y = fj * ((f.s5 - 0.5) * 4 * f.s4) / 8 - fj * 0.33;
    else v.y = fj * ((f.s5 - 0.5) * 4.5 * f.s4) / 8 - fj * 0.2;
    v.z = fj * ((Next() - 0.5) * 1.5 * f.s3) / 8 + fj * 0.55;
    v.y -= 0.5;
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(30, 140, v);
    EXPECT_EQ(ParticleSize(30, 140), 0.5 + f.s2 * 4.5);
    EXPECT_EQ(ParticleColour(30, 140), Colour(0, 255, 0));
}

// Row preset in "MARS": red, a smoothed refill and six draws, five redraws, the
// spin adjustment and the size from the unturned velocity, then the turns.
TEST_F(EjectaDraws, RowPresetRedrawnThenTurnedInMars) {
    StartScene("MARS");
    PlanetRadius = 3396;
    ParticleRows = "300";
    EveryFlightFails();
    Reserve(0);
    for (int i = 1; i <= 75; ++i)
        for (int j = 1; j <= 300; ++j) ParticleState(i, j) = 1.2;
    for (int i = 151; i <= 225; ++i)
        for (int j = 1; j <= 300; ++j) ParticleState(i, j) = (i == 160 && j == 4) ? 0 : 1;
    const uint32_t end = RunFromStart(0, 20);
    const Factors f = Smoothed();
    for (int n = 0; n < 6; ++n) Next();
    (void)f;
    Vel v{};
    for (int n = 0; n < 5; ++n) {
        const Factors g = Shapes();
        const float a = Next(), b = Next();
        v.x = b * ((a - 0.5) * 8) - 5;
        const float a2 = Next(), b2 = Next();
        v.z = b2 * ((a2 - 0.5) * 8) - 4;
        v.y = 2 + (g.s5 - 0.5) * Next() * 5;
        if (Next() < 0.5f) v.y = -v.y;
    }
    v.y -= 0.5;
    const double size = ExpectedSize(v, Second230);
    Turn(v.x, v.z, 0.9659, 0.2588);
    Turn(v.y, v.z, 0.9563, 0.2924);
    Turn(v.x, v.z, 0.9659, -0.2588);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(160, 4, v);
    EXPECT_EQ(ParticleSize(160, 4), size);
    EXPECT_EQ(ParticleColour(160, 4), Colour(255, 0, 0));
    // D = 2r: placed at the comet centre in x and z, the y reset by D.
    double x = centre.x, y = static_cast<float>(centre.y + 20), z = centre.z;
    const double bound = 3396 + 5.0;
    while (std::sqrt(x * x + y * y + z * z) < bound) x *= 1.001, y *= 1.001, z *= 1.001;
    EXPECT_EQ(ParticleX(160, 4), x);
    EXPECT_EQ(ParticleY(160, 4), y);
    EXPECT_EQ(ParticleZ(160, 4), z);
}

// A row preset whose flight passes keeps its first velocity.
TEST_F(EjectaDraws, RowPresetWhoseFlightPasses) {
    ParticleRows = "250";
    EveryFlightPasses();
    Reserve(1);
    for (int i = 76; i <= 95; ++i)
        for (int j = 1; j <= 300; ++j) ParticleState(i, j) = 1.2;
    for (int i = 200; i <= 213; ++i)
        for (int j = 1; j <= 300; ++j) ParticleState(i, j) = (i == 213 && j == 9) ? 2 : 1.2;
    const uint32_t end = RunFromStart(1, 20);
    const Factors f = Smoothed();
    Vel v{};
    const float a = Next(), b = Next();
    v.x = b * ((a - 0.5) * 8) + f.s3 * (-20) * f.s5;
    v.y = 6 * (f.s5 * Next()) - 1;
    if (Next() < 0.5f) v.y = -v.y;
    const float e = Next(), g = Next();
    v.z = (g - 0.5) + (g - 0.5) - v.x * (0.2 + e) * (v.x / 6);
    v.y -= 0.5;
    const double size = ExpectedSize(v, Second230);
    EXPECT_EQ(RandomState(), end);
    ExpectVelocity(213, 9, v);
    EXPECT_EQ(ParticleSize(213, 9), size);
}

// With the planet's spin on, every slot of the band differs from the same call
// without it by exactly -0.5 km/s in y, after the turns; in the row presets the
// subtraction comes before the turns and is turned with the velocity. The draws
// and the trial flights are the same.
TEST_F(EjectaDraws, SpinAdjustmentAfterTheLayerTurnsBeforeThePresetTurns) {
    StartScene("Saginaw 2");
    ParticleRows = "200";
    Reserve(1);
    FieldSnapshot reserved;
    EarthRotation = "No";
    const uint32_t endNo = RunFromStart(1, 20);
    FieldSnapshot no;
    for (int i = 0; i <= 300; ++i)
        for (int j = 0; j <= 300; ++j) {
            const int k = i + 406 * j;
            ParticleX(i, j) = reserved.x[k], ParticleY(i, j) = reserved.y[k], ParticleZ(i, j) = reserved.z[k];
            ParticleVX(i, j) = reserved.vx[k], ParticleVY(i, j) = reserved.vy[k], ParticleVZ(i, j) = reserved.vz[k];
            ParticleState(i, j) = reserved.state[k], ParticleSize(i, j) = reserved.size[k];
            ParticleColour(i, j) = reserved.colour[k];
        }
    EarthRotation = "Yes";
    const uint32_t endYes = RunFromStart(1, 20);
    EXPECT_EQ(endYes, endNo);
    for (int i = 76; i <= 95; ++i) {
        for (int j = 1; j <= 300; ++j) {
            const int k = i + 406 * j;
            ASSERT_EQ(ParticleVX(i, j), no.vx[k]) << i << "," << j;
            ASSERT_EQ(ParticleVY(i, j), no.vy[k] - 0.5) << i << "," << j;
            ASSERT_EQ(ParticleVZ(i, j), no.vz[k]) << i << "," << j;
            ASSERT_EQ(ParticleX(i, j), no.x[k]) << i << "," << j;
        }
    }
    int presets = 0;
    for (int i = 175; i <= 181; ++i) {
        for (int j = 1; j <= 300; ++j) {
            const int k = i + 406 * j;
            ASSERT_EQ(no.state[k], 1.2);
            ++presets;
            const double dx = ParticleVX(i, j) - no.vx[k], dy = ParticleVY(i, j) - no.vy[k];
            const double dz = ParticleVZ(i, j) - no.vz[k];
            ASSERT_NE(dx, 0) << i << "," << j;
            ASSERT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 0.5, 0.5 * 2e-3) << i << "," << j;
        }
    }
    EXPECT_EQ(presets, 7 * 300);
}

// A whole first contact of the "Carolina Bays" slot 0 comet (radius 25 km) at the
// depth of one radius, from the scene start state: the draws it takes and a few
// of the slots it fills.
TEST_F(EjectaDraws, CarolinaBaysFirstContactReference) {
    CometRadius = 25;
    ParticleRows = "No";
    Reserve(0);
    centre = {1021.5f, 0.0f, 6282.2f};
    velocity = {-25.2f, 0, -34.05f};
    start = 0x404000;
    float slot = 0, depth = 25;
    Vec3 c = centre, v = velocity;
    SetRandomState(start);
    BuildImpactEjecta(slot, depth, c.x, c.y, c.z, v.x, v.y, v.z);
    EXPECT_EQ(FlyingIn(1, 75, 1, 300), 75 * 150);
    EXPECT_EQ(DrawsSince(start), 630167);
    struct Slot {
        int i, j;
        double x, y, z, vx, vy, vz, size;
    };
    // Recorded from this build; any change in the draws or the arithmetic shows here.
    const Slot slots[] = {
        {6, 1, 0x1.f63ffe9e9eb21p+9, -0x1.933612ac4c897p+4, 0x1.8a36eeffb2ddcp+12, -0x1.be30407524b6dp+5,
         -0x1.86da298e56887p+2, -0x1.bf56383ce7b01p+4, 0x1.80a6d14cp+7},
        {40, 25, 0x1.f63ffe9e9eb21p+9, -0x1.933612ac4c897p+4, 0x1.8a36eeffb2ddcp+12, -0x1.131665b7e9ce1p+5,
         -0x1.27ced283ade31p+0, -0x1.95e8a71e3e847p+4, 0x1.1fa6dcd4p+7},
        {75, 51, 0x1.f63ffe9e9eb21p+9, -0x1.933612ac4c897p+4, 0x1.8a36eeffb2ddcp+12, -0x1.c81a6f01eb783p+1,
         -0x1.bb2190878a3cp+0, -0x1.f67ea367fb11bp+0, 0x1.51195fbcp+7},
        {20, 52, 0x1.f63ffe9e9eb21p+9, 0x1.933612ac4c897p+4, 0x1.8a36eeffb2ddcp+12, -0x1.7f32d59f25613p+1,
         -0x1.3ebd97f167bcdp+1, -0x1.51997fc5138d5p+0, 0x1.48683604p+7},
        {60, 150, 0x1.f63ffe9e9eb21p+9, 0x1.933612ac4c897p+4, 0x1.8a36eeffb2ddcp+12, -0x1.6279bc634af9ap-1,
         -0x1.06413e697a37cp+2, 0x1.d3c09f396a0ccp-2, 0x1.cac4f65p+6},
        {7, 251, 0x1.f73b851eb851fp+9, -0x1.94p+4, 0x1.8afc5aeb851ecp+12, -0x1.f4a244c5b75p-1,
         -0x1.59de4a3126048p+1, 0x1.8cb763dcfa66p+1, 0x1.9944b034p+7},
        {75, 275, 0x1.f73b851eb851fp+9, -0x1.94p+4, 0x1.8afc5aeb851ecp+12, -0x1.af860fce603ap+1,
         0x1.1eef54ba1c83p+1, 0x1.53e069e8b4fp+0, 0x1.79bd647cp+7},
    };
    for (const Slot& e : slots) {
        SCOPED_TRACE(std::to_string(e.i) + "," + std::to_string(e.j));
        EXPECT_EQ(ParticleX(e.i, e.j), e.x);
        EXPECT_EQ(ParticleY(e.i, e.j), e.y);
        EXPECT_EQ(ParticleZ(e.i, e.j), e.z);
        EXPECT_EQ(ParticleVX(e.i, e.j), e.vx);
        EXPECT_EQ(ParticleVY(e.i, e.j), e.vy);
        EXPECT_EQ(ParticleVZ(e.i, e.j), e.vz);
        EXPECT_EQ(ParticleSize(e.i, e.j), e.size);
        EXPECT_EQ(ParticleColour(e.i, e.j), Colour(0, 255, 0));
    }
}

}  // namespace

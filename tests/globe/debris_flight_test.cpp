// One second of debris flight: gravity, air drag with its density bands, landing,
// dropping, the landed debris turning with the planet, fire streaks, and the
// comets' step that starts the scene clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "globe/globe_test_support.h"

using namespace globe_test;

namespace {

class DebrisFlight : public GlobeFixture {
protected:
    void SetUp() override {
        GlobeFixture::SetUp();
        CoreSetUp("Carolina Bays");
        PlanetRadius = 6371;
        w.ImpactStarted = "Yes";
        w.AirDrag = "No";
        w.GlobeView = "Front";
        EarthRotation = "No";
        EarthRotationStep = 7.272205217592593E-05;
        DisplayFires = "No";
    }
    void Place(int i, int j, double x, double y, double z, double vx, double vy, double vz, double state = 1.2,
               double size = 10) {
        ParticleX(i, j) = x;
        ParticleY(i, j) = y;
        ParticleZ(i, j) = z;
        ParticleVX(i, j) = vx;
        ParticleVY(i, j) = vy;
        ParticleVZ(i, j) = vz;
        ParticleState(i, j) = state;
        ParticleSize(i, j) = size;
    }
    double Distance(int i, int j) {
        return std::sqrt(ParticleX(i, j) * ParticleX(i, j) + ParticleY(i, j) * ParticleY(i, j) +
                         ParticleZ(i, j) * ParticleZ(i, j));
    }
    double Speed(int i, int j) {
        return std::sqrt(ParticleVX(i, j) * ParticleVX(i, j) + ParticleVY(i, j) * ParticleVY(i, j) +
                         ParticleVZ(i, j) * ParticleVZ(i, j));
    }
    // Frames of the debris step from the given clock on until slot (1, 1) lands;
    // the highest altitude and the surface distance from the start point.
    struct Flight {
        int seconds;
        double top;
        double range;
    };
    Flight Fly(float startTime) {
        const double x0 = ParticleX(1, 1), z0 = ParticleZ(1, 1);
        w.SceneTime = startTime;
        Flight f{0, 0, 0};
        while (ParticleState(1, 1) == 1.2 && f.seconds < 100000) {
            DebrisStep(w);
            ++f.seconds;
            f.top = std::max(f.top, Distance(1, 1) - 6371);
            w.SceneTime = w.SceneTime + 1;
        }
        const double cosAngle = (x0 * ParticleX(1, 1) + z0 * ParticleZ(1, 1)) / (Distance(1, 1) * 6371);
        f.range = 6371 * std::acos(std::min(1.0, cosAngle));
        return f;
    }
};

}  // namespace

TEST_F(DebrisFlight, ThrowsWithoutDragMatchTheReferenceFlights) {
    Place(1, 1, 6371, 0, 0, 5, 0, 0);
    const Flight up = Fly(10);
    EXPECT_NEAR(up.top, 1587, 5);
    EXPECT_NEAR(up.seconds, 1372, 5);

    Place(1, 1, 6371, 0, 0, 3 * std::sqrt(0.5), 0, 3 * std::sqrt(0.5));
    const Flight far = Fly(10);
    EXPECT_NEAR(far.range, 984, 10);
}

TEST_F(DebrisFlight, NothingMovesBeforeTheFirstContactWhileCometsDo) {
    StartGlobe("Carolina Bays");
    const double x = ParticleX(6, 6), z0 = CometSlotZ(0);
    w.SceneTime = 1;
    CometStep(w);
    EXPECT_NE(CometSlotZ(0), z0);
    EXPECT_EQ(w.ImpactStarted, "No");
    EXPECT_EQ(ParticleX(6, 6), x);
}

TEST_F(DebrisFlight, CometContactIsJudgedBeforeTheMove) {
    struct Case {
        double distance;
        bool contact;
    };
    for (const Case& c : {Case{6371 + 25, false}, Case{6371 + 24.99, true}}) {
        w.ImpactStarted = "No";
        w.SceneTime = 57;
        w.LastCometSlot = 0;
        CometSlotSize(0) = 25;
        CometSlotX(0) = c.distance;
        CometSlotY(0) = CometSlotZ(0) = 0;
        // Moving inward fast: after the move it is well inside.
        CometSlotVX(0) = -100;
        CometSlotVY(0) = CometSlotVZ(0) = 0;
        CometStep(w);
        EXPECT_EQ(w.ImpactStarted, c.contact ? "Yes" : "No") << c.distance;
        EXPECT_EQ(w.SceneTime, c.contact ? 1.0f : 57.0f);
    }
}

TEST_F(DebrisFlight, LandingAndDroppingBounds) {
    struct Case {
        const char* scene;
        double distance;
        float time;
        double state;  // after the step
    };
    const Case cases[] = {
        {"Carolina Bays", 6371 + 2, 4, 1},   {"Carolina Bays", 6371 + 2, 3, 1.2},
        {"Carolina Bays", 6371 + 2.01, 4, 1.2}, {"Egypt", 6371 + 2, 10, 1.2},
        {"Egypt", 6371, 6, 1},               {"Egypt", 6371, 5, 1.2},
        {"Carolina Bays", 50000.01, 3499, 0}, {"Carolina Bays", 50000.01, 3500, 1.2},
        {"Carolina Bays", 50000, 100, 1.2},
    };
    for (const Case& c : cases) {
        SceneName = c.scene;
        // At rest, so the step leaves the distance as it is but for gravity's pull
        // of a few metres; the bound is tested after the move.
        const double pull = 3.986E14 / (c.distance * c.distance) / 1E9;
        Place(1, 1, c.distance + pull, 0, 0, 0, 0, 0);
        w.SceneTime = c.time;
        DebrisStep(w);
        EXPECT_EQ(ParticleState(1, 1), c.state) << c.scene << " " << c.distance << " t " << c.time;
    }
}

// Surface material that no comet launched waits at the planet's centre in state 2:
// it never flew, so it never lands, whatever the clock; debris that flies there
// lands as debris anywhere below the ground does.
TEST_F(DebrisFlight, OnlyDebrisThatFlewLands) {
    struct Case {
        const char* scene;
        double state;
        float time;
        double after;
    };
    const Case cases[] = {
        {"Carolina Bays", 2, 3, 2},   {"Carolina Bays", 2, 4, 2}, {"Carolina Bays", 2, 4000, 2},
        {"Egypt", 2, 6, 2},           {"Egypt", 2, 500, 2},       {"MARS", 2, 100, 2},
        {"Carolina Bays", 1.2, 3, 1.2}, {"Carolina Bays", 1.2, 4, 1}, {"Egypt", 1.2, 5, 1.2},
        {"Egypt", 1.2, 6, 1},         {"MARS", 1, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ", state " + std::to_string(c.state) + ", second " +
                     std::to_string(c.time));
        SceneName = c.scene;
        PlanetRadius = SceneName == "MARS" ? 3396 : 6371;
        Place(2, 2, 0, 0, 0, 0, 0, 0, c.state);
        w.SceneTime = c.time;
        DebrisStep(w);
        EXPECT_EQ(ParticleState(2, 2), c.after);
        EXPECT_EQ(Distance(2, 2), 0);
    }
}

// The "Egypt" scene leaves most of its reserved rows unlaunched. Zoomed in to a
// window of under 500 km about the centre, where marks are labelled and every
// label presents the frame, the scene runs at one present a frame as before the
// zoom, and nothing stands at the centre.
TEST(EgyptProgram, UnlaunchedMaterialHasNoMarkAtTheCentre) {
    OutlineFolder folder;
    for (int zooms : {5, 6}) {
        SCOPED_TRACE(std::to_string(zooms) + " PgUp");
        std::vector<std::string> script = {"space", "ctrl+g"};
        for (int n = 0; n < zooms; ++n) script.push_back("pgup");
        script.insert(script.end(), {"wait:300", "x"});
        test_support::ProgramRun run(script);
        EXPECT_EQ(SceneName, "Egypt");
        EXPECT_LT(run.host.framesPresented, 320);
        int reserved = 0, landed = 0;
        for (int i = 1; i <= 150; ++i)
            for (int j = 1; j <= 300; ++j) {
                const double d = std::sqrt(ParticleX(i, j) * ParticleX(i, j) + ParticleY(i, j) * ParticleY(i, j) +
                                           ParticleZ(i, j) * ParticleZ(i, j));
                if (ParticleState(i, j) == 2) ++reserved;
                if (ParticleState(i, j) == 1) {
                    ++landed;
                    EXPECT_GT(d, 6000) << i << ", " << j;
                }
            }
        EXPECT_GT(reserved, 0);
        EXPECT_GT(landed, 0);
        SetHost(nullptr);
    }
}

TEST_F(DebrisFlight, RowsWalkedDependOnParticleRowsAndEgypt) {
    struct Case {
        const char* scene;
        const char* rows;
        float time;
        float count;
    };
    const Case cases[] = {{"Carolina Bays", "", 5, 150},  {"Carolina Bays", "No", 5, 150},
                          {"Carolina Bays", "200", 5, 200}, {"MARS", "300", 5, 300},
                          {"Egypt", "300", 140, 175},     {"Egypt", "", 141, 225}};
    for (const Case& c : cases) {
        SceneName = c.scene;
        ParticleRows = c.rows;
        w.SceneTime = c.time;
        DebrisStep(w);
        EXPECT_EQ(w.GlobeRowCount, c.count) << c.scene << " " << c.rows;
    }
    ParticleRows = "";
}

TEST_F(DebrisFlight, DragActsFromSecondThirtyOneInItsDensityBand) {
    struct Case {
        double altitude;
        float rho;
    };
    const Case bands[] = {{-3, 1.225f}, {0.999, 1.225f}, {1, 1.116f}, {11.5, 0.364f}, {12, 0.2525f},
                          {149.9, 3.8E-7f}, {249.99, 1E-10f}, {250, 0}, {900, 0}};
    for (const Case& c : bands) EXPECT_EQ(AirDensityAt(c.altitude), c.rho) << c.altitude;

    // A 100 m particle at 2 km/s, 5 km up, moving sideways (no gravity along x).
    auto speedAfter = [&](float time, const char* drag, const char* scene) {
        SceneName = scene;
        const double R = std::string(scene) == "MARS" ? 3396 : 6371;
        PlanetRadius = R;
        w.AirDrag = drag;
        Place(1, 1, 0, 0, R + 5.5, 2, 0, 0, 1.2, 100);
        w.SceneTime = time;
        DebrisStep(w);
        return ParticleVX(1, 1);
    };
    EXPECT_EQ(speedAfter(30, "Yes", "Carolina Bays"), 2);
    EXPECT_EQ(speedAfter(31, "No", "Carolina Bays"), 2);
    const double lossEarth = 2 - speedAfter(31, "Yes", "Carolina Bays");
    const double lossMars = 2 - speedAfter(31, "Yes", "MARS");
    // F / m / 1000 with rho = 0.736 (5 to 6 km up), in 32-bit steps.
    const float area = static_cast<float>(3.141592654 * 100 * 100);
    const float mass = static_cast<float>(4188.79 * 100 * 100 * 100);
    const float force = static_cast<float>(0.5 * 0.736f * (2000.0 * 2000.0) * area);
    const float loss = static_cast<float>(static_cast<double>(force) / mass / 1000);
    EXPECT_EQ(lossEarth, 2 - (2 - 2 * static_cast<double>(loss) / 2.0f));
    EXPECT_NEAR(lossMars * 100, lossEarth, 1E-9);
}

TEST_F(DebrisFlight, DragNeverTakesMoreThanTheSpeed) {
    // A 0.5 m particle at 10 km/s at sea level would come out at -81.9 km/s.
    w.AirDrag = "Yes";
    Place(1, 1, 0, 0, 6371 + 0.5, 10, 0, 0, 1.2, 0.5);
    w.SceneTime = 40;
    DebrisStep(w);
    EXPECT_EQ(ParticleVX(1, 1), 0);
    // No size or no speed: no drag, and nothing that is not a number.
    Place(1, 1, 0, 0, 6371 + 9, 3, 0, 0, 1.2, 0);
    DebrisStep(w);
    EXPECT_EQ(ParticleVX(1, 1), 3);
    Place(1, 1, 0, 0, 6371 + 9, 0, 0, 0, 1.2, 20);
    DebrisStep(w);
    EXPECT_EQ(ParticleVX(1, 1), 0);
    EXPECT_FALSE(std::isnan(ParticleVZ(1, 1)));
    // A flying particle at the centre is not pulled.
    Place(1, 1, 0, 0, 0, 0, 0, 0, 1.2, 20);
    w.SceneTime = 2;
    DebrisStep(w);
    EXPECT_EQ(ParticleX(1, 1), 0);
    EXPECT_FALSE(std::isnan(ParticleVX(1, 1)));
}

TEST_F(DebrisFlight, FlyingKeepsItsHistoryAndLandedTurnsWithThePlanet) {
    Place(1, 1, 7000, 100, 50, 1, 2, 3);
    ParticlePrevX(1, 1) = 11;
    w.SceneTime = 10;
    DebrisStep(w);
    EXPECT_EQ(ParticlePrev2X(1, 1), 11);
    EXPECT_EQ(ParticlePrevX(1, 1), 7000);
    EXPECT_EQ(ParticlePrevY(1, 1), 100);

    Place(3, 4, 5000, 3000, 2000, 4, 5, 6, 1);
    ParticlePrev2X(3, 4) = 4990;
    ParticlePrev2Y(3, 4) = 3010;
    ParticlePrevX(3, 4) = 1;
    EarthRotation = "No";
    DebrisStep(w);
    EXPECT_EQ(ParticleX(3, 4), 5000);

    EarthRotation = "Yes";
    DebrisStep(w);
    const double a = 7.272205217592593E-05;
    EXPECT_EQ(ParticleX(3, 4), 5000 * std::cos(a) - 3000 * std::sin(a));
    EXPECT_EQ(ParticleY(3, 4), 3000 * std::cos(a) + std::sin(a) * 5000.0f);
    EXPECT_EQ(ParticlePrev2X(3, 4), 4990 * std::cos(a) - 3010 * std::sin(a));
    EXPECT_EQ(ParticleZ(3, 4), 2000);
    EXPECT_EQ(ParticlePrevX(3, 4), 1);
    EXPECT_EQ(ParticleVX(3, 4), 4) << "landed debris keeps its velocity";
}

TEST_F(DebrisFlight, FireStreaksTakeSixtyDrawsPerBurningParticle) {
    DisplayFires = "Yes";
    // Landed at 100 km altitude with a kept speed of 7 km/s: it still burns.
    Place(1, 1, -6471, 0, 0, 0, 7, 0, 1);
    w.SceneTime = 71;
    uint32_t before = RandomState();
    DebrisStep(w);
    test_support::Lcg g(before);
    for (int n = 0; n < 60; ++n) g.Next();
    EXPECT_EQ(RandomState(), g.state);
    // Not before second 71, not at 6 km/s, not in an unknown view.
    for (auto [time, speed, view] : {std::tuple{70.0f, 7.0, "Front"}, std::tuple{80.0f, 6.0, "Front"},
                                     std::tuple{80.0f, 7.0, "Trio"}}) {
        Place(1, 1, -6471, 0, 0, 0, speed, 0, 1);
        w.SceneTime = time;
        w.GlobeView = view;
        before = RandomState();
        DebrisStep(w);
        EXPECT_EQ(RandomState(), before) << time << " " << speed << " " << view;
    }
}

// Tests of the Chesapeake Bay jetting scene: the pre-computation against an
// independent integration, the jet populations, the particle flight's boundaries,
// the speed filter, the timers, and the frame loop's keys with an interrupted frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "globe/globe_test_support.h"
#include "support/test_support.h"

namespace {

using test_support::Ctrl;
using test_support::Extended;

class Chesapeake : public test_support::HeadlessScreenTest {
protected:
    globe_test::OutlineFolder folder;
    ChesapeakeWork w;

    void TearDown() override { EXPECT_TRUE(host.failures.empty()); }

    void CoreSetUp() {
        // Polls find no key, and no end of the script, while the test runs.
        if (host.ScriptLeft() == 0) host.AddScript({"wait:100000000"});
        SceneName = "ChesapeakeBay";
        CommonSceneSetUp();
        w = ChesapeakeWork{};
    }
    void Start() {
        CoreSetUp();
        ASSERT_TRUE(ChesapeakeSetUp(w));
    }
    // Frames until the impact has begun.
    void RunToImpact() {
        for (int n = 0; n < 400 && w.ImpactBegun != "Yes"; ++n) ChesapeakeFrame(w);
        ASSERT_EQ(w.ImpactBegun, "Yes");
    }
};

// An independent integration of one comet in double precision: contact step,
// depth and speed at the first contact.
TEST_F(Chesapeake, PrecomputationMatchesAnIndependentIntegration) {
    double x = -13500, y = -980, z = 14920, vx = 37, vy = 0, vz = -48;
    const double gm = 6.67408E-11 * 5.972E24;
    int step = 1;
    double d = 0;
    for (;; ++step) {
        d = std::sqrt(x * x + y * y + z * z);
        if (d < 6374) break;
        const double a = gm / (d * d) / 1E9;
        vx -= x * a / d, vy -= y * a / d, vz -= z * a / d;
        x += vx, y += vy, z += vz;
    }
    EXPECT_EQ(step, 231);
    EXPECT_NEAR(6374 - d, 29.3, 0.1);
    const double speed = std::sqrt(vx * vx + vy * vy + vz * vz);

    Start();
    EXPECT_EQ(ImpactCount, 5);
    for (int c = 0; c <= 4; ++c) {
        EXPECT_NEAR(ImpactX(c + 1, c), x, 1) << c;
        EXPECT_NEAR(ImpactY(c + 1, c), y, 1) << c;
        EXPECT_NEAR(ImpactZ(c + 1, c), z, 1) << c;
        EXPECT_EQ(ImpactFootRadius(c + 1, c), 0) << c;
        // Only footprint c + 1 belongs to comet c.
        for (int n = 1; n <= 5; ++n)
            if (n != c + 1) {
                EXPECT_EQ(ImpactX(n, c), 0);
            }
    }
    EXPECT_NEAR(w.ImpactSpeed, speed, 0.05);
    EXPECT_NEAR(w.ImpactSpeed, 61.3, 0.1);
    EXPECT_NEAR(w.ImpactAngle, 75, 1);
    EXPECT_NEAR(w.MaxDepth, 29.3, 0.1);
    EXPECT_EQ(CometRadius, 3);
    // Columns 151-300 of the bands stay intact surface material.
    EXPECT_EQ(ParticleState(1, 151), 2);
    EXPECT_EQ(ParticleColour(150, 300), static_cast<int32_t>(MakeColor(100, 0, 255)));
    EXPECT_EQ(ParticleState(1, 1), 1.2);
}

TEST_F(Chesapeake, JetPopulationsKeepTheirInvariants) {
    EarthRotation = "No";
    Start();
    const double sx = -5000, sy = -975, sz = 3850;
    for (int j = 1; j <= 300; j += 7) {
        // Population 1: a ring offset of length 6 with dz = dx * 5000 / 3850.
        const double dx = ParticleX(160, j) - sx, dy = ParticleY(160, j) - sy, dz = ParticleZ(160, j) - sz;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 6, 1E-3);
        EXPECT_NEAR(dz, dx * 5000 / 3850, 1E-3);
        EXPECT_GE(ParticleSize(160, j), 1);
        EXPECT_LT(ParticleSize(160, j), 16);
        // Population 2 survives in rows 226-260: fast, red, 10 m.
        const double s2 = std::sqrt(ParticleVX(240, j) * ParticleVX(240, j) + ParticleVY(240, j) * ParticleVY(240, j) +
                                    ParticleVZ(240, j) * ParticleVZ(240, j));
        EXPECT_GT(s2, 59.4);
        EXPECT_LE(s2, 60.0001);
        EXPECT_EQ(ParticleSize(240, j), 10);
        EXPECT_EQ(ParticleColour(240, j), static_cast<int32_t>(MakeColor(255, 0, 0)));
        // Population 3 replaces it in rows 261-300: 100 m, off when slower than 2.
        const double s3 = std::sqrt(ParticleVX(280, j) * ParticleVX(280, j) + ParticleVY(280, j) * ParticleVY(280, j) +
                                    ParticleVZ(280, j) * ParticleVZ(280, j));
        EXPECT_EQ(ParticleSize(280, j), 100);
        if (static_cast<float>(s3) < 2) {
            EXPECT_EQ(ParticleState(280, j), 0);
        }
        const double ex = ParticleX(280, j) - sx, ey = ParticleY(280, j) - sy, ez = ParticleZ(280, j) - sz;
        const double len = std::sqrt(ex * ex + ey * ey + ez * ez);
        EXPECT_GT(len, 0.99 * 20 - 1E-3);
        EXPECT_LE(len, 20 + 1E-3);
    }
}

// The same start draws the same numbers: the set-up is repeatable from the seed,
// and Earth rotation only shifts the velocities, not the draws.
TEST_F(Chesapeake, SetUpDrawsTheSameSequenceEveryStart) {
    EarthRotation = "Yes";
    SetRandomState(327680);
    Start();
    const uint32_t after = RandomState();
    const double vy = ParticleVY(160, 5), vx = ParticleVX(160, 5);
    EarthRotation = "No";
    SetRandomState(327680);
    Start();
    EXPECT_EQ(RandomState(), after);
    EXPECT_DOUBLE_EQ(ParticleVX(160, 5), vx);
    EXPECT_NEAR(ParticleVY(160, 5), vy + 0.5, 1E-12);
}

TEST_F(Chesapeake, FireballFadesThenGoesOut) {
    Start();
    RunToImpact();
    EXPECT_EQ(w.SceneTime, 1);
    EXPECT_EQ(ParticleColour(230, 10), static_cast<int32_t>(MakeColor(245, 0, 0)));
    while (w.SceneTime < 20) ChesapeakeFrame(w);
    // A fireball particle still in flight at t = 20 takes its last colour at 21.
    int j = 1;
    while (j < 300 && static_cast<float>(ParticleState(230, j)) != 1.2f) ++j;
    ASSERT_EQ(static_cast<float>(ParticleState(230, j)), 1.2f);
    EXPECT_EQ(ParticleColour(230, j), static_cast<int32_t>(MakeColor(55, 0, 0)));
    ChesapeakeFrame(w);
    EXPECT_EQ(ParticleColour(230, j), static_cast<int32_t>(MakeColor(45, 0, 0)));
    for (int i = 226; i <= 260; ++i)
        for (int j = 1; j <= 300; ++j) ASSERT_EQ(ParticleState(i, j), 0) << i << "," << j;
}

TEST_F(Chesapeake, LandingBoundary) {
    CoreSetUp();
    PlanetRadius = 6371;
    w.AirDrag = "Yes";
    w.ImpactBegun = "Yes";
    EarthRotation = "No";
    EarthRotationStep = 7.272205217592593E-05;
    DisplayFires = "No";
    // A resting particle at exactly R + 2 lands from t = 4 on; one at the centre
    // stays finite (no pull at distance 0, no drag at rest).
    auto place = [](int j, double x) {
        ParticleX(270, j) = x;
        ParticleY(270, j) = 0;
        ParticleZ(270, j) = 0;
        ParticleVX(270, j) = ParticleVY(270, j) = ParticleVZ(270, j) = 0;
        ParticleState(270, j) = 1.2;
    };
    place(1, 6373);
    place(2, 0);
    w.SceneTime = 3;
    ChesapeakeParticleFlight(w);
    EXPECT_EQ(static_cast<float>(ParticleState(270, 1)), 1.2f);
    place(1, 6373);
    w.SceneTime = 40;
    ChesapeakeParticleFlight(w);
    EXPECT_TRUE(std::isfinite(ParticleX(270, 2)));
    EXPECT_EQ(ParticleState(270, 2), 1);  // at the centre: inside the planet
    place(1, 6373);
    w.SceneTime = 4;
    ChesapeakeParticleFlight(w);
    // It fell a little under gravity and lies at or below R + 2.
    EXPECT_EQ(ParticleState(270, 1), 1);
}

TEST_F(Chesapeake, SpeedFilterBandsIncludeTheirEnds) {
    struct Case {
        int filter;
        double speed;
        bool kept;
    };
    const Case cases[] = {{2, 2, true}, {2, 3, true}, {2, 1.999, false}, {2, 3.001, false}, {1, 0, true},
                          {9, 10, true}, {9, 10.01, false}, {8, 8, true}, {1, 2.01, false}};
    for (const Case& c : cases) {
        CoreSetUp();
        for (int i = 1; i <= 300; ++i)
            for (int j = 1; j <= 300; ++j) ParticleState(i, j) = 0;
        ParticleVX(100, 7) = 0;
        ParticleVY(100, 7) = c.speed;
        ParticleVZ(100, 7) = 0;
        ParticleState(100, 7) = 1.2;
        SpeedFilter = static_cast<int16_t>(c.filter);
        EarthRotation = "Yes";
        ChesapeakeSwitches(w);
        EXPECT_EQ(ParticleState(100, 7) != 0, c.kept) << c.filter << " " << c.speed;
        EXPECT_EQ(KeepTrails, "Yes");
        EXPECT_EQ(EarthRotation, "No");
    }
    SpeedFilter = 0;
}

TEST_F(Chesapeake, TimersShowMinutesAndHoursFlooredToTenths) {
    struct Case {
        float t;
        const char* minutes;
        const char* hours;
    };
    const Case cases[] = {{45, " .7", " 0"}, {90, " 1.5", " 0"}, {3600, " 60", " 1"}, {29999, " 499.9", " 8.3"},
                          {30000, " 500", " 8.3"}};
    CoreSetUp();
    w.ImpactBegun = "Yes";
    for (const Case& c : cases) {
        w.SceneTime = c.t;
        ChesapeakeStatusBars(w);
        const Frame f = test_support::ScreenFrame();
        const uint32_t black = MakeColor(0, 0, 0), light = MakeColor(215, 215, 215);
        EXPECT_TRUE(test_support::TextAtPixel(f, 1420, 3, c.minutes, black, light, false)) << c.t;
        EXPECT_TRUE(test_support::TextAtPixel(f, 1580, 3, c.hours, black, light, false)) << c.t;
    }
    w.ImpactBegun = "No";
    w.SceneTime = 1;
    ChesapeakeStatusBars(w);
    EXPECT_TRUE(test_support::TextAtPixel(test_support::ScreenFrame(), 1060, 3, "Time before Impact:  299 Seconds  ",
                                          MakeColor(0, 0, 0), MakeColor(215, 215, 215), false));
}

// An extended key read during the particle drawing ends the frame unpresented;
// the footprints still turn, and the keys after it stay queued.
TEST_F(Chesapeake, ExtendedKeyCutsTheFrameShort) {
    Start();
    RunToImpact();
    EarthRotation = "Yes";
    const double fx = ImpactX(1, 0);
    const long presented = host.framesPresented;
    ASSERT_TRUE(host.PushKey(Extended(72)));
    ASSERT_TRUE(host.PushKey("a"));
    // The head takes the Up key: it ends the pass at once.
    ChesapeakeFrame(w);
    EXPECT_TRUE(w.FrameCutShort);
    EXPECT_EQ(w.KeyText, Extended(72));
    EXPECT_EQ(host.framesPresented, presented);
    EXPECT_NE(ImpactX(1, 0), fx);
    EXPECT_EQ(host.KeysWaiting(), 1u);
}

// A one-byte key read at the head is kept through the pass (it is the pending key)
// and no further key is taken in that frame.
TEST_F(Chesapeake, OneByteKeyIsKeptAndLaterKeysWait) {
    Start();
    RunToImpact();
    ASSERT_TRUE(host.PushKey(Ctrl('x')));
    ASSERT_TRUE(host.PushKey(Extended(79)));
    ASSERT_TRUE(host.PushKey("`"));
    const long presented = host.framesPresented;
    ChesapeakeFrame(w);
    EXPECT_FALSE(w.FrameCutShort);
    EXPECT_EQ(w.PendingKey, Ctrl('x'));
    EXPECT_GT(host.framesPresented, presented);
    EXPECT_EQ(host.KeysWaiting(), 2u);
    EXPECT_EQ(ChesapeakeEndOfFrameKeys(w), ChesapeakeNext::ReentryClear);
    EXPECT_EQ(w.GlobeView, "Top");
}

TEST_F(Chesapeake, DigitRestartsOnlyUntil3000Seconds) {
    CoreSetUp();
    w.KeyText = "3";
    w.SceneTime = 3000;
    EXPECT_EQ(ChesapeakeAfterLoopKeys(w), ChesapeakeNext::Leave);
    EXPECT_EQ(SpeedFilter, 3);
    EXPECT_EQ(SceneName, "ChesapeakeBay");
    w.KeyText = "3";
    w.SceneTime = 3001;
    EXPECT_EQ(ChesapeakeAfterLoopKeys(w), ChesapeakeNext::ReentryClear);
    EXPECT_EQ(SpeedFilter, 0);
}

TEST_F(Chesapeake, WindowKeysAndTheirBounds) {
    CoreSetUp();
    test_support::SetWorldVariables(-1000, -1000, 1000, 1000);
    w.KeyText = Extended(73);
    EXPECT_EQ(ChesapeakeAfterLoopKeys(w), ChesapeakeNext::ReentryClear);
    EXPECT_EQ(WorldX1, -500);
    EXPECT_EQ(WorldX2, 500);
    w.KeyText = Extended(81);
    ChesapeakeAfterLoopKeys(w);
    EXPECT_EQ(WorldX1, -750);
    EXPECT_EQ(WorldY2, 750);
    // PgUp stops where the window would stop being a usable one.
    for (int n = 0; n < 200; ++n) {
        w.KeyText = Extended(73);
        ChesapeakeAfterLoopKeys(w);
    }
    EXPECT_LT(WorldX1, WorldX2);
    EXPECT_LT(WorldY1, WorldY2);
    CloseUpView = "No";
    w.KeyText = Extended(79);
    ChesapeakeAfterLoopKeys(w);
    EXPECT_EQ(WorldX1, -1855);
    EXPECT_EQ(WorldY2, 4931);
    EXPECT_EQ(CloseUpView, "Yes");
    w.KeyText = Extended(133);
    ParticleRows = "300";
    EXPECT_EQ(ChesapeakeAfterLoopKeys(w), ChesapeakeNext::ReentryKeep);
    EXPECT_EQ(ParticleRows, "No");
    w.KeyText = Extended(133);
    EXPECT_EQ(ChesapeakeAfterLoopKeys(w), ChesapeakeNext::Leave);
    EXPECT_EQ(ParticleRows, "200");
    EXPECT_EQ(CloseUpView, "No");
    ParticleRows = "";
}

// Through the whole program: Ctrl+J runs frames, Ctrl+H goes back to the menu,
// and Esc on the Calculating screen ends the program there.
TEST(ChesapeakeProgram, EntersRunsAndLeaves) {
    globe_test::OutlineFolder folder;
    {
        test_support::ProgramRun run({"space", "ctrl+j", "wait:260", "ctrl+h", "wait:2"});
        EXPECT_EQ(SceneName, "Menu");
        EXPECT_FALSE(run.ended);
        EXPECT_GT(run.host.framesPresented, 260);
    }
    {
        HeadlessHost host;
        host.AddScript({"space", "ctrl+j"});
        host.PushKey("\x1b");
        // The escape waits in the queue until the key poll after the first comet.
        EXPECT_TRUE(test_support::RunProgram(host, {}));
    }
    SetHost(nullptr);
}

}  // namespace
// A comet that sinks during the pre-computation leaves a grey circle of 1.5 comet
// radii around the place where it sank. The scene's window shows the sea south of
// that place, and the image is cleared before the first frame, so the test looks
// through a window of 10 pixels a km about the place, before anything clears it.
TEST_F(Chesapeake, ASunkCometLeavesACircleWhereItSank) {
    CoreSetUp();
    ChesapeakeEntry(w);
    const float cx = -4953, cy = -976;  // near where every comet of the table sinks
    SetWorldWindow(cx - 88.85f, cy - 50, cx + 88.85f, cy + 50);
    ASSERT_TRUE(ChesapeakePrecompute(w));
    // The last step moved the comet on from where it sank.
    const double sunkX = w.PrevCometX, sunkY = w.PreY - w.PreVY;
    EXPECT_NEAR(sunkY, PrevCometY, 0.5);
    const double px = (sunkX - (cx - 88.85)) * 10, py = ((cy + 50) - sunkY) * 10;
    ASSERT_TRUE(px > 100 && px < 1677 && py > 100 && py < 900) << px << " " << py;

    const Frame f = test_support::ScreenFrame();
    const uint32_t grey = test_support::Rgb(200, 200, 200);
    int onTheCircle = 0, elsewhere = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            if (test_support::PixelAt(f, x, y) != grey) continue;
            const double r = std::hypot(x - px, y - py);
            if (std::fabs(r - 1.5 * 3 * 10) <= 1.5)
                ++onTheCircle;
            else
                ++elsewhere;
        }
    EXPECT_GT(onTheCircle, 200);  // the whole ring, about 2 pi 45 pixels
    EXPECT_EQ(elsewhere, 0);
    // The sunk texts stand beside it on their own grey.
    EXPECT_TRUE(test_support::TextAtPixel(f, 800, 3, " Impact Speed:  ", test_support::Rgb(0, 0, 0),
                                          test_support::Rgb(215, 215, 215), false));
}

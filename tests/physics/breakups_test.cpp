// The debris set-ups: the near-Earth break-up blocks, the Jupiter impact fragments
// and the impact-at-start cloud.
#include <gtest/gtest.h>

#include <cmath>

#include "program/program.h"
#include "physics/physics.h"
#include "physics/physics_test_support.h"

using namespace phys_test;

namespace {

class Breakups : public PhysicsFixture {
protected:
    // Sets only the nucleus slot (150, 150) and its in-plane position and velocity. Its z and
    // state stay as MarkField left them.
    void Nucleus(double x, double y, double vx, double vy) {
        ParticleX(150, 150) = x;
        ParticleY(150, 150) = y;
        ParticleVX(150, 150) = vx;
        ParticleVY(150, 150) = vy;
    }
    // Every slot of rows and columns 1..400 marked as an inactive slot at z = 7.
    void MarkField() {
        // z = 7 and vz = 8 are markers that prove a break-up writes only x, y, vx, vy, state and
        // colour.
        for (int i = 1; i <= 400; ++i)
            for (int j = 1; j <= 400; ++j) {
                ParticleState(i, j) = 0;
                ParticleZ(i, j) = 7;
                ParticleVZ(i, j) = 8;
                ParticleColour(i, j) = 0;
            }
    }
    // Scans 0 to 405 in both indices, so a debris state written outside rows and columns 1 to 400
    // is counted too.
    int CountState(double state) {
        int n = 0;
        for (int i = 0; i <= 405; ++i)
            for (int j = 0; j <= 405; ++j) n += ParticleState(i, j) == state;
        return n;
    }
};

}  // namespace

// The first approach fills rows 120 to 220 and columns 160 to 260, 101 × 101 = 10201 slots, with
// six draws each. LoopI and LoopJ are left at 150.
TEST_F(Breakups, TheFirstApproachFillsThePaleGreenBlockTheNextThePaleBlue) {
    MarkField();
    Nucleus(1.5E8, 2E6, 3000, -4000);
    EarthVX = -29790;
    EarthVY = 100;
    LoopI = 150;
    LoopJ = 150;
    EarthBreakupDone = "maybe";  // anything but "Yes" is a first approach
    uint32_t before = RandomState();
    EarthImpactEjecta();
    EXPECT_EQ(DrawsSince(before), 6 * 10201);
    EXPECT_EQ(CountState(1.2), 10201);
    EXPECT_EQ(LoopI, 150);
    EXPECT_EQ(LoopJ, 150);
    const uint32_t green = MakeColor(150, 255, 150), blue = MakeColor(150, 150, 255);
    for (int i : {119, 120, 220, 221})
        for (int j : {159, 160, 260, 261}) {
            const bool inside = i >= 120 && i <= 220 && j >= 160 && j <= 260;
            EXPECT_EQ(ParticleState(i, j) == 1.2, inside) << i << "," << j;
            if (!inside) continue;
            EXPECT_EQ(static_cast<uint32_t>(ParticleColour(i, j)), green);
            EXPECT_EQ(ParticleX(i, j), 1.5E8);
            EXPECT_EQ(ParticleY(i, j), 2E6);
            EXPECT_EQ(ParticleZ(i, j), 7);  // z is not the break-up's
            EXPECT_EQ(ParticleVZ(i, j), 8);
        }

    // The second approach fills rows and columns 220 to 290, 71 × 71 = 5041 slots. It overlaps the
    // first block in row 220, columns 220 to 260, 41 slots, which turn blue. The nucleus is in
    // column 150, left of both blocks.
    EarthBreakupDone = "Yes";
    before = RandomState();
    EarthImpactEjecta();
    EXPECT_EQ(DrawsSince(before), 6 * 5041);
    EXPECT_EQ(CountState(1.2), 10201 + 5041 - 41);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(220, 220)), blue);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(220, 260)), blue);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(219, 260)), green);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(290, 290)), blue);
    EXPECT_EQ(ParticleState(150, 150), 0);  // the nucleus is in neither block
}

// Each factor pairs the previous draw with a new one. The first factor uses the generator's
// current state scaled to [0, 1) before any draw. The random part is 0.25 × speed, the Earth part
// 0.1 × Earth velocity, and the nucleus velocity is added once.
TEST_F(Breakups, EachFactorPairsThePreviousDrawWithANewOne) {
    MarkField();
    Nucleus(0, 0, 3000, -4000);  // speed 5000
    EarthVX = -29790;
    EarthVY = 100;
    SetRandomState(0x2345);
    Lcg g(0x2345);
    const double last = static_cast<float>(g.state) / 16777216.0f;  // what argument 0 gives first
    double r[7];
    r[0] = last;
    for (int n = 1; n <= 6; ++n) r[n] = g.Next();
    EarthImpactEjecta();
    double vx = 5000.0f * 0.25 * (r[0] - 0.5) * r[1];
    double vy = 5000.0f * 0.25 * (r[1] - 0.5) * r[2];
    vx = vx + -29790 * 0.1 * (r[2] + 0.5) * (r[3] + 0.5);
    vy = vy + 100 * 0.1 * (r[3] + 0.5) * (r[4] + 0.5);
    vx = vx + 3000 * (r[4] + 0.5) * (r[5] + 0.5);
    vy = vy + -4000.0 * (r[5] + 0.5) * (r[6] + 0.5);
    EXPECT_EQ(ParticleVX(120, 160), vx);
    EXPECT_EQ(ParticleVY(120, 160), vy);
}

// With the nucleus at rest only the Earth part remains. Each factor (r + 0.5) lies in [0.5, 1.5),
// so vx = 100 × [0.25, 2.25) and vy = −200 × [0.25, 2.25).
TEST_F(Breakups, ANucleusAtRestThrowsATenthOfTheEarthsVelocity) {
    MarkField();
    Nucleus(0, 0, 0, 0);
    EarthVX = 1000;
    EarthVY = -2000;
    EarthImpactEjecta();
    for (int i = 120; i <= 220; i += 25)
        for (int j = 160; j <= 260; j += 25) {
            EXPECT_GE(ParticleVX(i, j), 100 * 0.25);
            EXPECT_LT(ParticleVX(i, j), 100 * 2.25);
            EXPECT_LE(ParticleVY(i, j), -200 * 0.25);
            EXPECT_GT(ParticleVY(i, j), -200 * 2.25);
        }
}

// 70 × 70 = 4900 slots at 12 draws each gives 58800 draws. Slot number n = 70(i − 1) + j. Class 1
// (n % 6 == 1) starts midway between nucleus and Jupiter: n = 1, 7, …, 4897 gives 817 slots.
TEST_F(Breakups, JupiterFragmentsComeInClassesOfSix) {
    for (const char* scene : {kJupiterNearMiss, kJupiterYear}) {
        SCOPED_TRACE(scene);
        RestoreStartupState();
        StartScene(scene);
        MarkField();
        Nucleus(-7E8, 1E6, 10000, 2000);
        JupiterX = -7.78E8;
        JupiterY = 3E6;
        JupiterVX = -300;
        JupiterVY = 13071;
        const uint32_t before = RandomState();
        JupiterImpactFragments();
        EXPECT_EQ(DrawsSince(before), 58800);
        EXPECT_EQ(CountState(1.2), 4900);
        int between = 0;
        for (int i = 1; i <= 70; ++i)
            for (int j = 1; j <= 70; ++j) {
                const int n = 70 * (i - 1) + j;
                const bool classOne = n % 6 == 1;
                between += ParticleX(i, j) != -7E8;
                EXPECT_EQ(ParticleX(i, j), classOne ? (-7E8 + -7.78E8) / 2 : -7E8) << i << "," << j;
                EXPECT_EQ(ParticleY(i, j), classOne ? (1E6 + 3E6) / 2 : 1E6);
                EXPECT_EQ(static_cast<uint32_t>(ParticleColour(i, j)), MakeColor(0, 255, 0));
                EXPECT_EQ(ParticleZ(i, j), 7);
            }
        EXPECT_EQ(between, 817);
        EXPECT_EQ(ParticleState(71, 1), 0);
        EXPECT_EQ(ParticleState(1, 71), 0);
        EXPECT_EQ(ParticleState(150, 150), 0);
    }
}

// The 12 draws of slot (1, 1) are skipped first. Unlike the Earth break-up, every term here takes
// two fresh draws, and Jupiter's velocity counts half.
TEST_F(Breakups, TheNearMissSceneSpreadsItsFragmentsWider) {
    // Slot (1, 2) is of class 2: its random x part is Sx (P - 0.5) N, the rest is
    // the same kind of sum in both parameter sets.
    struct Case {
        const char* scene;
        double sx, sy, cx, cy;
    };
    const float speed = static_cast<float>(std::sqrt(10000.0 * 10000 + 2000.0 * 2000));
    // The near-miss scene uses 20 and 6 times the nucleus speed and nucleus factors 5 and 1.5.
    // "Impact Jupiter 10" uses 1.5 times the speed in both axes and 1.25 for both factors.
    const Case cases[] = {
        {kJupiterNearMiss, static_cast<float>(20.0f * speed), static_cast<float>(6.0f * speed), 5, 1.5},
        {kJupiter10, speed * 1.5, speed * 1.5, 1.25, 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        RestoreStartupState();
        StartScene(c.scene);
        Nucleus(-7E8, 1E6, 10000, 2000);
        JupiterVX = -300;
        JupiterVY = 13071;
        SetRandomState(0x404000);
        Lcg g(0x404000);
        for (int n = 0; n < 12; ++n) g.Next();  // slot (1, 1)
        double r[12];
        for (double& v : r) v = g.Next();
        JupiterImpactFragments();
        double vx = c.sx * (r[0] - 0.5) * r[1];
        double vy = c.sy * (r[2] - 0.5) * r[3];
        vx = vx + -300 * 0.5 * (r[4] + 0.5) * (r[5] + 0.5);
        vy = vy + 13071 * 0.5 * (r[6] + 0.5) * (r[7] + 0.5);
        vx = vx + 10000 * c.cx * (r[8] + 0.5) * (r[9] + 0.5);
        vy = vy + 2000 * c.cy * (r[10] + 0.5) * (r[11] + 0.5);
        EXPECT_EQ(ParticleVX(1, 2), vx);
        EXPECT_EQ(ParticleVY(1, 2), vy);
    }
}

// The cloud has round(density) columns (16.67 gives 17) across all 400 rows. Green rises from
// round(255 / density) at column 1 to 255 at the last column. The vx spread narrows as 25000 −
// 15000 j / density, and vy moves by −6500 to below 3500.
TEST_F(Breakups, TheImpactCloudShapeFollowsTheDensity) {
    struct Case {
        double density;
        int columns;
    } cases[] = {{66, 66}, {16.67, 17}, {200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        RestoreStartupState();
        MarkField();
        for (int i = 1; i <= 400; ++i)
            for (int j = 1; j <= 400; ++j) {
                ParticleVX(i, j) = -7740;
                ParticleVY(i, j) = -500;
                ParticleVZ(i, j) = -42138.5;
            }
        ParticleState(150, 150) = 1;
        ParticleX(150, 150) = -1.49E8;
        ParticleY(150, 150) = 150;
        ParticleZ(150, 150) = 300;
        CometVX = -7740;
        CometVY = -500;
        CometVZ = -42138.5f;
        ParticleDensity = c.density;
        ImpactAtStartCloud();
        EXPECT_EQ(CountState(1.2), 400 * c.columns);
        EXPECT_EQ(ParticleState(1, c.columns + 1), 0);
        EXPECT_EQ(ParticleState(400, c.columns), 1.2);  // rows beyond 300 too
        EXPECT_EQ(static_cast<uint32_t>(ParticleColour(1, 1)),
                  MakeColor(255, std::nearbyint(255 / c.density), 0));
        EXPECT_EQ(static_cast<uint32_t>(ParticleColour(7, c.columns)), MakeColor(255, 255, 0));
        EXPECT_EQ(ParticleZ(33, 1), 300);
        for (int i = 1; i <= 400; i += 37)
            for (int j = 1; j <= c.columns; j += 5) {
                if (j == 150) continue;
                const double dy = ParticleVY(i, j) + 500;
                EXPECT_GE(dy, -6500);
                EXPECT_LT(dy, 3500);
                const double spreadX = 25000 - 15000.0 * j / c.density;
                EXPECT_LE(std::fabs(ParticleVX(i, j) + 7740), spreadX / 2);
            }
        // Column 150 exists only when the density is at least 150. It keeps the comet's velocity,
        // and the nucleus there becomes debris.
        if (c.columns >= 150) {
            // Column 150 keeps the comet's velocity; the nucleus becomes debris.
            EXPECT_EQ(ParticleVX(20, 150), -7740);
            EXPECT_EQ(ParticleVZ(20, 150), -42138.5);
            EXPECT_EQ(ParticleState(150, 150), 1.2);
        } else {
            EXPECT_EQ(ParticleState(150, 150), 1);
        }
    }
}

// The cloud depends only on the generator state and the set inputs, so two runs from 0x404000 give
// identical velocities.
TEST_F(Breakups, TheImpactCloudRepeatsFromTheSameGeneratorState) {
    auto cloud = [this] {
        RestoreStartupState();
        ParticleState(150, 150) = 1;
        ParticleX(150, 150) = -1.49E8;
        ParticleDensity = 33.34;
        CometVX = -7740;
        SetRandomState(0x404000);
        ImpactAtStartCloud();
        return std::vector<double>{ParticleVX(5, 5), ParticleVY(300, 33), ParticleVZ(1, 1)};
    };
    EXPECT_EQ(cloud(), cloud());
}

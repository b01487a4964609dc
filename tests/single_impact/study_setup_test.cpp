// The study's entry and start sequence: the crust cells at the circle's edge, the
// cloud's size, shells and rejection with redraws, the emptied records and the
// values a run starts from.
#include <gtest/gtest.h>

#include <cmath>

#include "single_impact/study_test_support.h"

using namespace study_test;

namespace {

// The cloud rule worked out apart from the program: one particle's draws from a
// generator state, how many redraws it took and whether it is kept.
struct Placement {
    float x, y, z, dist;
    int redraws;
    bool kept;
};

Placement Place(test_support::Lcg& g, double r) {
    auto offset = [&] { return static_cast<float>(r * (static_cast<double>(g.Next()) - 0.5) * 2); };
    auto length = [](float x, float y, float z) {
        return static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
    };
    Placement p{};
    p.x = offset();
    p.y = offset();
    p.z = offset();
    p.dist = length(p.x, p.y, p.z);
    while (p.dist > static_cast<float>(r) && p.redraws < 5) {
        ++p.redraws;
        p.x = offset();
        p.y = offset();
        p.z = offset();
        if (p.redraws == 2) p.z = 0;
        p.dist = length(p.x, p.y, p.z);
    }
    p.kept = p.redraws <= 4;
    return p;
}

class StudySetup : public StudyFixture {};

}  // namespace

TEST_F(StudySetup, EntryValuesAndTheFirstStart) {
    EXPECT_EQ(PlanetRadius, 6371);
    EXPECT_EQ(CometRadius, 30);
    EXPECT_EQ(UserCometRadius, 30);
    EXPECT_EQ(CometVX, -40.0f);
    EXPECT_EQ(CometVY, -0.1f);
    EXPECT_EQ(StartAngle, 0.4);
    EXPECT_EQ(Study.ShockEffect, "Yes");
    EXPECT_EQ(Study.ShowGiantComet, "No");
    EXPECT_EQ(Study.ShowFlyingDebris, "Yes");
    EXPECT_EQ(Study.ShowPlanetDebris, "Yes");
    StudyStartSequence(Study);
    EXPECT_EQ(Study.CloudSide, 90);
    EXPECT_EQ(Study.RunSteps, 2000);
    EXPECT_EQ(Study.StepSeconds, 5);
    EXPECT_EQ(Study.PassCount, 1);
    EXPECT_EQ(FieldRowsUsed, 1);
    EXPECT_EQ(DemoParticleX(0, 0), 20000);
    EXPECT_EQ(DemoParticleY(0, 0), 6565);
    EXPECT_EQ(DemoParticleVY(0, 0), static_cast<double>(-0.1f));
    EXPECT_EQ(DemoParticleState(0, 0), 1.2);
    int dropped = 0;
    for (int i = 1; i <= 90; ++i)
        for (int j = 1; j <= 90; ++j) {
            if (DemoParticleState(i, j) == 0) ++dropped;
            else EXPECT_EQ(DemoParticleState(i, j), 1.2);
            EXPECT_EQ(DemoParticleVX(i, j), -40);
        }
    // About 1.1 % of 8100 slots.
    EXPECT_GT(dropped, 40);
    EXPECT_LT(dropped, 160);
}

TEST_F(StudySetup, CrustCellsAtTheCircle) {
    StudyStartSequence(Study);
    EXPECT_EQ(CrustGrid(1500, 0), 0);  // the top point lies on the circle
    EXPECT_EQ(CrustGrid(1500, 1), 1);
    auto firstCrustRow = [](int column) {
        for (int w = 0; w <= 450; ++w)
            if (CrustGrid(column, w) == 1) return w;
        return -1;
    };
    EXPECT_EQ(firstCrustRow(0), 180);
    EXPECT_EQ(firstCrustRow(3000), 180);
    EXPECT_EQ(firstCrustRow(750), 45);
    EXPECT_EQ(firstCrustRow(2250), 45);
    for (int w = 0; w <= 451; ++w) EXPECT_EQ(CrustGrid(3001, w), 0);
    for (int c = 0; c <= 3001; ++c) EXPECT_EQ(CrustGrid(c, 451), 0);
    // Below the first crust row every cell of a column is crust.
    for (int w = 180; w <= 450; ++w) EXPECT_EQ(CrustGrid(0, w), 1);
    // A carved cell of an earlier run is crust again.
    CrustGrid(1500, 5) = 2;
    StudyStartSequence(Study);
    EXPECT_EQ(CrustGrid(1500, 5), 1);
}

TEST_F(StudySetup, CloudSideFollowsTheRadiusWithHalvesToEven) {
    struct Case {
        double radius;
        float side;
        int bound;
    };
    const Case cases[] = {{12.5, 37.5f, 38}, {100, 300, 300}, {120, 300, 300}, {30, 90, 90},
                          {0.5 / 3, 0.5f, 0},  {0.1, 0.3f, 0},  {-4, -12, 0},    {1.0 / 6 + 0.01, 0.53f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        CometRadius = c.radius;
        UserCometRadius = 0;
        // Marks show which slots the loops write.
        for (int i = 0; i <= 301; ++i)
            for (int j = 0; j <= 301; ++j) DemoParticleState(i, j) = 7;
        StudyStartSequence(Study);
        EXPECT_NEAR(Study.CloudSide, c.side, 0.01);
        EXPECT_EQ(CloudLoopBound(Study), c.bound);
        for (int k = 1; k <= 301; ++k) {
            EXPECT_EQ(DemoParticleState(k, k) != 7, k <= c.bound) << k;
            EXPECT_EQ(DemoParticleState(k, 0), 7);
        }
        EXPECT_EQ(CometRadius, 30);  // UserCometRadius 0 gives the default for the run
    }
}

TEST_F(StudySetup, ShellColoursAndRejectionFollowTheDraws) {
    StudyStartSequence(Study);  // moves the generator on to a state of its own
    const double r = 30;
    CometRadius = r;
    const uint32_t white = Rgb(255, 255, 255), blue = Rgb(0, 0, 255), red = Rgb(255, 0, 0);
    int shells[3] = {0, 0, 0};
    for (int n = 0; n < 2000; ++n) {
        test_support::Lcg model(RandomState());
        const Placement p = Place(model, r);
        LoopI = 7;
        LoopJ = 9;
        PlaceCloudParticle(Study);
        ASSERT_EQ(RandomState(), model.state) << "the draws differ at particle " << n;
        ASSERT_EQ(DemoParticleX(7, 9), p.x);
        ASSERT_EQ(DemoParticleZ(7, 9), p.z);
        ASSERT_EQ(DemoParticleState(7, 9), p.kept ? 1.2 : 0.0);
        const uint32_t colour = static_cast<uint32_t>(DemoParticleColour(7, 9));
        if (p.kept) {
            ASSERT_LE(p.dist, 30.0f);
        }
        if (p.dist > 24.0f) {
            ASSERT_EQ(colour, red);
            ++shells[2];
        } else if (p.dist > 15.0f && p.dist < 24.0f) {
            ASSERT_EQ(colour, blue);
            ++shells[1];
        } else {
            ASSERT_EQ(colour, white);
            ++shells[0];
        }
    }
    // Volume shares of the shells of a ball: 12.5 %, 38.7 %, 48.8 %.
    EXPECT_NEAR(shells[0] / 2000.0, 0.125, 0.04);
    EXPECT_NEAR(shells[1] / 2000.0, 0.387, 0.05);
    EXPECT_NEAR(shells[2] / 2000.0, 0.488, 0.05);
}

TEST_F(StudySetup, FiveRedrawsDropTheParticleWhateverTheLastGave) {
    CometRadius = 30;
    // A generator state whose first draw and four redraws all fall outside the
    // ball while the fifth redraw falls inside.
    uint32_t found = 0;
    for (uint32_t s = 1; s < (1u << 24) && !found; s += 7) {
        test_support::Lcg g(s);
        const Placement p = Place(g, 30);
        if (p.redraws == 5 && p.dist <= 30.0f) found = s;
    }
    ASSERT_NE(found, 0u);
    SetRandomState(found);
    LoopI = 3;
    LoopJ = 4;
    PlaceCloudParticle(Study);
    EXPECT_EQ(Study.RedrawCount, 5);
    EXPECT_LE(Study.OffsetDist, 30.0f);
    EXPECT_EQ(DemoParticleState(3, 4), 0);
}

TEST_F(StudySetup, TwoStartsBuildDifferentClouds) {
    StudyStartSequence(Study);
    const double x = DemoParticleX(10, 10), y = DemoParticleY(40, 3);
    StudyStartSequence(Study);
    EXPECT_NE(DemoParticleX(10, 10), x);
    EXPECT_NE(DemoParticleY(40, 3), y);
}

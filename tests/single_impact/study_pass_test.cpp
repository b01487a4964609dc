// One pass of the study: the impact-track records and their slots, the shock
// sizes, the cloud rescale's thresholds, the carving of the crust with its six
// draws, the step-length and run-length rules, and the pull at distance 0.
#include <gtest/gtest.h>

#include <cmath>

#include "single_impact/study_test_support.h"

using namespace study_test;

namespace {

class StudyPass : public StudyFixture {
protected:
    // A run from (x, y) at rest, every cloud particle out of play.
    void StartAt(float x, float y, float vx = 0, float vy = 0) {
        Study.StartX = x;
        Study.StartY = y;
        CometVX = vx;
        CometVY = vy;
        StudyStartSequence(Study);
        for (int i = 1; i <= 90; ++i)
            for (int j = 1; j <= 90; ++j) DemoParticleState(i, j) = 0;
    }
    // Particle (1, 1) in play at (x, y, z), moving but not counted as live.
    static void Particle(double x, double y, double z, double state = 1.14, double vx = 0) {
        DemoParticleX(1, 1) = x;
        DemoParticleY(1, 1) = y;
        DemoParticleZ(1, 1) = z;
        DemoParticleVX(1, 1) = vx;
        DemoParticleVY(1, 1) = 0;
        DemoParticleVZ(1, 1) = 0;
        DemoParticleState(1, 1) = state;
    }
};

}  // namespace

TEST_F(StudyPass, FirstContactWritesTheFirstRecordWithItsShockSize) {
    struct Case {
        const char* shock;
        double factor;
    };
    for (const Case c : {Case{"No", 1}, Case{"Yes", 2}, Case{"Yes4X", 4}}) {
        SCOPED_TRACE(c.shock);
        Study.ShockEffect = c.shock;
        Study.PrevCentreX = 0;
        Study.PrevCentreZ = 0;
        PrevCometY = 0;
        StartAt(0, 6381);  // 20 km into the contact sphere
        StudySimulationPass(Study);
        EXPECT_EQ(Study.ContactFlag, 1);
        EXPECT_EQ(Study.RunSteps, 2005);
        EXPECT_EQ(Study.TrackRow, 1);
        EXPECT_EQ(Study.TrackColumn, 1);
        EXPECT_EQ(ParticleState(1, 1), 1);
        EXPECT_EQ(ParticleY(1, 1), 6381);
        const double chord = std::sqrt(30.0 * 30 - 10.0 * 10);  // sphere cut 20 km deep
        EXPECT_NEAR(ParticleSize(1, 1), chord * c.factor, 1e-4);
        // From the planet's centre as the previous point the angle is 0: red.
        EXPECT_EQ(Study.ImpactAngle, 0);
        EXPECT_EQ(static_cast<uint32_t>(ParticleColour(1, 1)), Rgb(255, 0, 0));
        EXPECT_EQ(Study.ImpactDone, "No");
        EXPECT_EQ(ParticleState(1, 2), 0);
    }
}

TEST_F(StudyPass, SinkingInOnePassWritesTheContactAndTheFinalRecord) {
    Study.ContactRadius = 7;  // left by an earlier run
    StartAt(0, 6000);         // deeper than 2 r at once
    StudySimulationPass(Study);
    EXPECT_EQ(Study.ImpactDone, "Yes");
    EXPECT_EQ(Study.TrackColumn, 2);
    EXPECT_NEAR(ParticleSize(1, 1), 14, 1e-6);  // the old chord, doubled for "Yes"
    EXPECT_EQ(ParticleState(1, 2), 1);
    EXPECT_EQ(ParticleSize(1, 2), 0);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(1, 2)), Rgb(255, 255, 150));
    // No record after the comet has sunk.
    StudySimulationPass(Study);
    EXPECT_EQ(Study.TrackColumn, 2);
}

TEST_F(StudyPass, RecordSlotsWrapToTheNextRowAndOverwriteTheLast) {
    StartAt(0, 6381);
    Study.TrackColumn = 300;
    StudySimulationPass(Study);
    EXPECT_EQ(Study.TrackRow, 2);
    EXPECT_EQ(Study.TrackColumn, 1);
    EXPECT_EQ(FieldRowsUsed, 2);
    EXPECT_EQ(ParticleState(2, 1), 1);

    StartAt(0, 6381);
    Study.TrackRow = 400;
    Study.TrackColumn = 300;
    FieldRowsUsed = 400;
    StudySimulationPass(Study);
    EXPECT_EQ(Study.TrackRow, 400);
    EXPECT_EQ(Study.TrackColumn, 1);
    EXPECT_EQ(FieldRowsUsed, 400);
    EXPECT_EQ(ParticleState(400, 1), 1);
}

TEST_F(StudyPass, RescaleThresholds) {
    const double r = 30;
    const float low = static_cast<float>(0.995 * r);
    struct Case {
        double offset;  // of the one live particle from element (0, 0), along x
        double after;   // its offset after the pass's rescale
    };
    const Case cases[] = {
        {low, low},                                   // exactly 0.995 r: unchanged
        {static_cast<float>(1.005 * r), static_cast<float>(1.005 * r)},  // exactly 1.005 r
        {20, 30},                                     // brought to r
        {40, 30},
        {5, 5 * 30},                                  // within r / 5: spread by the factor r
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        StartAt(20000, 6565, -40);
        Particle(DemoParticleX(0, 0) + c.offset, DemoParticleY(0, 0), 0, 1.2, -40);
        StudySimulationPass(Study);
        // Both moved by nearly the same step afterwards: compare offsets from element (0, 0).
        EXPECT_NEAR(DemoParticleX(1, 1) - DemoParticleX(0, 0), c.after, 1e-3 * c.after);
    }
    // No live particle: nothing moves apart from the step.
    StartAt(20000, 6565, -40);
    Particle(DemoParticleX(0, 0) + 3, DemoParticleY(0, 0), 0, 1.14, -40);
    StudySimulationPass(Study);
    EXPECT_NEAR(DemoParticleX(1, 1) - DemoParticleX(0, 0), 3, 1e-4);
}

TEST_F(StudyPass, CarvingAtTheDeepestRowAndItsSixDraws) {
    StartAt(20000, 6565);  // far away: the pull hardly moves the particle
    Particle(0.5, 6371 - 448.5, 0.5);
    test_support::Lcg model(RandomState());
    StudySimulationPass(Study);
    // Row 449 is held to 448; rows 449 and 450 are carved below it (|vy| < 4).
    EXPECT_EQ(CrustGrid(1500, 448), 2);
    EXPECT_EQ(CrustGrid(1500, 449), 2);
    EXPECT_EQ(CrustGrid(1500, 450), 2);
    EXPECT_EQ(CrustGrid(1500, 451), 0);
    EXPECT_EQ(Study.CraterBottom, 450);
    EXPECT_NEAR(DemoParticleState(1, 1), 1.08, 1e-12);
    for (int k = 0; k < 6; ++k) model.Next();
    EXPECT_EQ(RandomState(), model.state);  // six draws, no more

    // The same cell again: carved, so the step alone, no draw and no loss.
    const uint32_t before = RandomState();
    Particle(0.5, 6371 - 448.5, 0.5);
    StudySimulationPass(Study);
    EXPECT_EQ(RandomState(), before);
    EXPECT_EQ(DemoParticleState(1, 1), 1.14);
}

TEST_F(StudyPass, OutsideTheSlabTheParticleScattersButCarvesNothing) {
    StartAt(20000, 6565);
    Particle(100.5, 6371 - 50.5, 5.5);
    StudySimulationPass(Study);
    EXPECT_EQ(CrustGrid(1600, 51), 1);  // y 6320.5: row 51
    EXPECT_EQ(CrustGrid(1600, 52), 1);
    EXPECT_NEAR(DemoParticleState(1, 1), 1.08, 1e-12);
    EXPECT_EQ(Study.CraterBottom, 53);
}

TEST_F(StudyPass, ScatterFollowsTheDrawOrderFactorBeforeKick) {
    StartAt(20000, 6565);
    // Falling at 9 km/s, the 5-second step brings it to y 6350.5, row 21, in the
    // slab z = 1: it carves rows 21, 22 and 23 whatever its speed.
    Particle(10.5, 6350.5 + 45, 1.5);
    DemoParticleVY(1, 1) = -9;
    test_support::Lcg model(RandomState());
    StudySimulationPass(Study);
    EXPECT_EQ(CrustGrid(1510, 20), 1);
    EXPECT_EQ(CrustGrid(1510, 21), 2);
    EXPECT_EQ(CrustGrid(1510, 22), 2);
    EXPECT_EQ(CrustGrid(1510, 23), 2);
    // vy after the step was about -9; the scatter gives vy (0.5 + u1) + 30 (u2 - 0.5)
    // with the third and fourth draws.
    model.Next();
    model.Next();
    const double u1 = model.Next(), u2 = model.Next();
    const double vyAfterStep = -9 - (6350.5 + 45) * static_cast<double>(Study.GravityDv / Study.CentreDist);
    EXPECT_NEAR(DemoParticleVY(1, 1), vyAfterStep * (0.5 + u1) + 30 * (u2 - 0.5), 1e-9);
}

TEST_F(StudyPass, AParticleStopsAfterItsFourthCarving) {
    StartAt(20000, 6565);
    Particle(-200.5, 6371 - 100.5, 0.5, 1.02);
    StudySimulationPass(Study);
    EXPECT_NEAR(DemoParticleState(1, 1), 0.96, 1e-12);
    const double x = DemoParticleX(1, 1), y = DemoParticleY(1, 1);
    StudySimulationPass(Study);
    EXPECT_EQ(DemoParticleX(1, 1), x);
    EXPECT_EQ(DemoParticleY(1, 1), y);
}

TEST_F(StudyPass, StepLengthRule) {
    struct Case {
        double x0, y0;
        float contact, stepBefore, stepAfter;
        bool drawn;
    };
    const Case cases[] = {
        {20000, 6565, 0, 5, 5, false},     // the default start
        {0, 13000, 0, 5, 5, false},        // above the window
        {1000, 7000, 0, 5, 0.5f, true},    // inside, no contact yet
        {1000, 7000, 1, 0.5f, 0.5f, true}, // after the contact it stays
        {-2300, 6000, 1, 0.5f, 5, true},   // passed x = -2200 after the contact
        {-2300, 6000, 0, 5, 0.5f, true},   // never touched: 0.5 s again
        {0, 4999, 1, 0.5f, 5, true},       // sunk below 5000
        {1333, 7000, 0, 5, 5, false},      // on the window's edge: not left of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << ", " << c.y0 << " contact " << c.contact);
        CloseWindow();
        DemoParticleX(0, 0) = c.x0;
        DemoParticleY(0, 0) = c.y0;
        Study.ContactFlag = c.contact;
        Study.StepSeconds = c.stepBefore;
        StudyStepLengthRule(Study);
        EXPECT_EQ(Study.StepSeconds, c.stepAfter);
        EXPECT_EQ(Study.CometInClose, c.drawn);
    }
}

TEST_F(StudyPass, RunLengthRule) {
    struct Case {
        float contact;
        double state, x0;
        float lowered;
    };
    const Case cases[] = {{0, 1.2, 0, 0},    {1, 1.2, 0, 5},      {0, 0, 0, 5},
                          {1, 0, 0, 10},     {1, 0, -1334, 20},   {0, 1.2, -1334, 10}};
    for (const Case& c : cases) {
        CloseWindow();
        Study.RunSteps = 2000;
        Study.ContactFlag = c.contact;
        DemoParticleState(0, 0) = c.state;
        DemoParticleX(0, 0) = c.x0;
        StudyRunLengthRule(Study);
        EXPECT_EQ(Study.RunSteps, 2000 - c.lowered) << c.contact << " " << c.state << " " << c.x0;
    }
}

TEST_F(StudyPass, NoPullAtThePlanetsCentreAndNoOverflowForFarStarts) {
    StartAt(0, 0, 3, 0);
    StudySimulationPass(Study);
    EXPECT_TRUE(std::isfinite(Study.CentreVX));
    EXPECT_TRUE(std::isfinite(Study.CentreX));
    EXPECT_EQ(Study.CentreX, 15);  // 5 s at 3 km/s, no pull
    EXPECT_TRUE(std::isfinite(DemoParticleX(0, 0)));
    EXPECT_TRUE(std::isfinite(DemoParticleVX(0, 0)));
    // A start beyond the 32-bit integer range: the previous y is held, no report.
    StartAt(0, 3e30f);
    StudySimulationPass(Study);
    EXPECT_EQ(PrevCometY, 2147483647);
    EXPECT_TRUE(host.failures.empty()) << host.failures.front();
}

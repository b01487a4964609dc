// Gravity of the moving surface particles: the pull, the damping below the
// surface and the stop long after the comet has left.
#include <cmath>

#include "physics/physics.h"
#include "physics_test_support.h"

namespace {

using namespace phys_test;

class SurfaceGravity : public PhysicsFixture {
protected:
    float i = 1200, j = 3;
    float ax = 99, ay = 99;

    void SetUp() override {
        PhysicsFixture::SetUp();
        EarthScene();
        ParticleVX(150, 150) = 30;
    }
    void Place(double dx, double dy, double vx, double vy) {
        SurfaceX(1200, 3) = PlanetX + dx;
        SurfaceY(1200, 3) = PlanetY + dy;
        SurfaceVX(1200, 3) = vx;
        SurfaceVY(1200, 3) = vy;
    }
};

TEST_F(SurfaceGravity, PullAtTheSurfaceIsAboutOneGee) {
    Place(0, 6371, 2, 3);
    SurfaceParticleGravity(i, j, ax, ay);
    EXPECT_NEAR(ay, -0.00982, 0.00001);
    EXPECT_EQ(ax, 0.0f);
    // Exactly at the radius is not below the surface: no damping.
    EXPECT_EQ(SurfaceVX(1200, 3), 2);
    EXPECT_EQ(SurfaceVY(1200, 3), 3);
}

TEST_F(SurfaceGravity, AtTheCentreTheDistanceIsOneAndThePullVanishes) {
    Place(0, 0, 2, 3);
    SurfaceParticleGravity(i, j, ax, ay);
    EXPECT_EQ(ax, 0.0f);
    EXPECT_EQ(ay, 0.0f);
    EXPECT_TRUE(std::isfinite(SurfaceVX(1200, 3)));
}

TEST_F(SurfaceGravity, DampingDependsOnTheNucleusSpeed) {
    struct Case {
        double nucleusVX;
        float damping;
    };
    for (const Case c : {Case{15, 0.98f}, Case{15.0000001, 0.95f}, Case{-40, 0.98f}, Case{70, 0.95f}}) {
        ParticleVX(150, 150) = c.nucleusVX;
        Place(100, 5000, 2, -3);
        SurfaceParticleGravity(i, j, ax, ay);
        EXPECT_EQ(SurfaceVX(1200, 3), 2 * static_cast<double>(c.damping)) << c.nucleusVX;
        EXPECT_EQ(SurfaceVY(1200, 3), -3 * static_cast<double>(c.damping)) << c.nucleusVX;
        EXPECT_NE(ay, 0.0f);
    }
}

// Factors applied in one step below the surface, by the steps since the exit.
TEST_F(SurfaceGravity, DampingSchedule) {
    const double d = 0.95f;
    struct Case {
        double exitStep;
        int32_t step;
        int stages;  // 1: D; 2: then D and 0.9; 3: then D and 0.8; 4: D and 0.8 again; 5: stopped
    };
    const Case cases[] = {
        {0, 500, 1}, {100, 110, 1}, {100, 111, 2}, {100, 120, 2}, {100, 121, 3},
        {100, 150, 3}, {100, 151, 4}, {100, 200, 4}, {100, 201, 5}, {100, 5000, 5},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(c.step);
        ExitStep = c.exitStep;
        StepCount = c.step;
        Place(100, 5000, 2, -3);
        ax = ay = 99;
        SurfaceParticleGravity(i, j, ax, ay);
        if (c.stages == 5) {
            EXPECT_EQ(SurfaceVX(1200, 3), 0);
            EXPECT_EQ(SurfaceVY(1200, 3), 0);
            EXPECT_EQ(ax, 0.0f);
            EXPECT_EQ(ay, 0.0f);
            continue;
        }
        double v = 2 * d;
        if (c.stages >= 2) v = 0.9 * (v * d);
        if (c.stages >= 3) v = 0.8 * (v * d);
        if (c.stages >= 4) v = 0.8 * (v * d);
        EXPECT_EQ(SurfaceVX(1200, 3), v);
        EXPECT_LT(ay, 0.0f);
    }
}

// Above the surface nothing damps or stops a particle, however long ago the
// comet left; once it falls back below, it stops at once.
TEST_F(SurfaceGravity, AboveTheSurfaceAParticleFliesOnUntilItFallsBack) {
    ExitStep = 100;
    StepCount = 5000;
    Place(0, 6500, 1, 2);
    SurfaceParticleGravity(i, j, ax, ay);
    EXPECT_EQ(SurfaceVX(1200, 3), 1);
    EXPECT_EQ(SurfaceVY(1200, 3), 2);
    EXPECT_LT(ay, 0.0f);

    // The surface-particle step, as the frame loop runs it, until it rests.
    int steps = 0;
    while (SurfaceVX(1200, 3) != 0 && steps < 1000) {
        SurfaceParticleGravity(i, j, ax, ay);
        SurfaceVX(1200, 3) += ax;
        SurfaceVY(1200, 3) += ay;
        SurfaceX(1200, 3) += SurfaceVX(1200, 3);
        SurfaceY(1200, 3) += SurfaceVY(1200, 3);
        ++steps;
    }
    EXPECT_EQ(SurfaceVX(1200, 3), 0);
    EXPECT_EQ(SurfaceVY(1200, 3), 0);
    double dx = SurfaceX(1200, 3) - PlanetX, dy = SurfaceY(1200, 3) - PlanetY;
    EXPECT_LT(std::sqrt(dx * dx + dy * dy), PlanetRadius);
}

TEST_F(SurfaceGravity, IndicesAreRoundedHalfToEven) {
    SurfaceX(1202, 2) = PlanetX + 100;
    SurfaceY(1202, 2) = PlanetY + 5000;
    SurfaceVX(1202, 2) = 2;
    float fi = 1202.5f, fj = 2.5f;
    SurfaceParticleGravity(fi, fj, ax, ay);
    EXPECT_NE(SurfaceVX(1202, 2), 2);  // damped: (1202, 2) was the particle
    EXPECT_EQ(fi, 1202.5f);
    EXPECT_EQ(fj, 2.5f);
}

}  // namespace

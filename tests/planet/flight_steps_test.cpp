// The steps of a point near a planet: the air-density bands, the 32-bit turn, the
// pull toward the centre at its two widths and its refusal at the centre, and the
// drag with and without its cap.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "planet/flight_steps.h"

namespace {

TEST(AirDensity, BandEdges) {
    struct Case {
        double altitude;
        float rho;
    };
    const Case bands[] = {{-3, 1.225f},      {0.999, 1.225f}, {1, 1.116f},      {11.5, 0.364f},
                          {12, 0.2525f},     {29.99, 0.0235f}, {30, 0.0038f},   {74.9, 0.000177f},
                          {99.9, 0.000004f}, {149.9, 3.8E-7f}, {249.9, 1E-10f}, {249.99, 1E-10f}, {250, 0},
                          {900, 0}};
    for (const Case& c : bands) EXPECT_EQ(AirDensityAt(c.altitude), c.rho) << c.altitude;
}

TEST(TurnPoint32, TheOldCoordinateEntersRoundedTo32Bits) {
    double p = 0.1, n = 2;
    EXPECT_EQ(TurnPoint32(p, n, 0.7, 0.7), 0.1f);
    EXPECT_EQ(p, 0.1 * 0.7 - 2 * 0.7);
    EXPECT_EQ(n, 0.7 * static_cast<double>(0.1f) + 2 * 0.7);
    EXPECT_NE(n, 0.7 * 0.1 + 2 * 0.7);
    // The (0, -1) turn swaps: p takes n, n takes -p (as 32 bits).
    p = 0.3, n = -1.25;
    TurnPoint32(p, n, 0, -1);
    EXPECT_EQ(p, -1.25);
    EXPECT_EQ(n, -static_cast<double>(0.3f));
    // A quarter turn of the Earth's day in 21600 steps of the spin comes back to
    // within rounding of the start's other axis.
    const double a = 7.272205217592593E-05, c = std::cos(a), s = std::sin(a);
    double x = 6371, y = 0;
    for (int k = 0; k < 21600; ++k) TurnPoint32(x, y, c, s);
    EXPECT_NEAR(x, 0, 0.01);
    EXPECT_NEAR(y, 6371, 0.01);
}

TEST(Pull, ItsWidthsAndItsSeconds) {
    const double gm = 6.67408E-11 * 5.972E24;
    const float d = 6771;
    EXPECT_EQ(PullAt(gm, d), static_cast<float>(gm / (static_cast<double>(d) * d) / 1E9));
    const long double wide = gm;
    EXPECT_EQ(PullAt(wide, d), static_cast<float>(wide / (static_cast<long double>(d) * d) / 1E9L));
    EXPECT_EQ(PullAt(gm, d, 100.0), static_cast<float>(gm / (static_cast<double>(d) * d) / 1E9 * 100));
    EXPECT_NEAR(PullAt(gm, d), 0.00869, 0.00001);  // km/s^2, 400 km up
}

TEST(Pull, StepTowardTheCentre) {
    const double gm = 4E14;
    float pull = -1;
    double vx = 1, vy = 2, vz = 3;
    const double x = 3000, y = -4000, z = 0;
    PullTowardCentre(gm, 5000.0f, pull, x, y, z, vx, vy, vz);
    EXPECT_EQ(pull, PullAt(gm, 5000.0f));
    const float q = pull / 5000.0f;
    EXPECT_EQ(vx, 1 - x * q);
    EXPECT_EQ(vy, 2 - y * q);
    EXPECT_EQ(vz, 3.0);
    EXPECT_GT(vy, 2) << "toward the centre";

    // In the plane, 32 bits throughout, over two seconds.
    float px = 0, py = 7000, pvx = -1, pvy = 0, dv = 0;
    PullTowardCentre(static_cast<long double>(gm), 7000.0f, 2.0L, dv, px, py, pvx, pvy);
    EXPECT_EQ(dv, PullAt(static_cast<long double>(gm), 7000.0f, 2.0L));
    EXPECT_EQ(pvx, -1);
    EXPECT_EQ(pvy, 0 - 7000 * (dv / 7000.0f));
}

TEST(Pull, NoneAtTheCentreNorAtAnOverflowedDistance) {
    const float kInf = std::numeric_limits<float>::infinity();
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    for (float d : {0.0f, -0.0f, kInf, kNaN}) {
        float pull = 42;
        double vx = 1, vy = -2, vz = 0.5;
        PullTowardCentre(4E14, d, pull, 0.0, 0.0, 0.0, vx, vy, vz);
        EXPECT_EQ(pull, 42) << d;
        EXPECT_EQ(vx, 1) << d;
        EXPECT_EQ(vy, -2) << d;
        EXPECT_EQ(vz, 0.5) << d;
        float fx = 3, fy = 4;
        PullTowardCentre(4E14L, d, 2.0L, pull, 0.0f, 0.0f, fx, fy);
        EXPECT_EQ(fx, 3) << d;
        EXPECT_EQ(fy, 4) << d;
    }
}

TEST(Drag, ForceOnTheSphereAndTheCap) {
    // 100 m at 2 km/s in sea-level air.
    double vx = 2, vy = 0, vz = 0;
    DragStep(1.225f, 100, 2.0f, true, vx, vy, vz);
    const float area = static_cast<float>(3.141592654 * 100 * 100);
    const float mass = static_cast<float>(4188.79 * 100 * 100 * 100);
    const float force = static_cast<float>(0.5 * 1.225f * (2000.0 * 2000.0) * area);
    const float loss = static_cast<float>(static_cast<double>(force) / mass / 1000);
    EXPECT_EQ(vx, 2.0 - 2.0 * loss / 2.0f);
    EXPECT_EQ(vy, 0);

    // A grain in dense air would lose more than its speed: capped, it stops; uncapped, it turns back.
    double cx = 3, cy = 4, cz = 0, ux = 3, uy = 4, uz = 0;
    DragStep(1.225f, 0.01, 5.0f, true, cx, cy, cz);
    DragStep(1.225f, 0.01, 5.0f, false, ux, uy, uz);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    EXPECT_LT(ux, 0);
    EXPECT_LT(uy, 0);

    // Nothing at rest or without size (no 0/0).
    for (double size : {0.0, -1.0}) {
        double x = 1, y = 1, z = 1;
        DragStep(1.225f, size, 1.0f, false, x, y, z);
        EXPECT_EQ(x, 1) << size;
    }
    float fx = 0, fy = 0, fz = 0;
    DragStep(1.225f, 50, 0.0f, false, fx, fy, fz);
    EXPECT_EQ(fx, 0);
    EXPECT_FALSE(std::isnan(fx));
}

}  // namespace

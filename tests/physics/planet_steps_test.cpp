// The planet steps of the Jupiter scenes (in the plane) and of the Swift-Tuttle and
// Encke scenes (in space), and the rings they draw.
#include <gtest/gtest.h>

#include <cmath>

#include "program/program.h"
#include "physics/physics.h"
#include "physics/physics_test_support.h"

using namespace phys_test;

namespace {

struct Vec {
    double x, y, z;
};

Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(Vec a) { return std::sqrt(Dot(a, a)); }

class PlanetSteps : public PhysicsFixture {
protected:
    // Steps until the body has swept one full turn around the Sun; returns the
    // number of steps, or -1 when it never gets round.
    template <class Step>
    int OneRevolution(double& x, double& y, double& z, Step step, int limit) {
        double swept = 0;
        Vec previous{x, y, z};
        for (int n = 1; n <= limit; ++n) {
            step();
            Vec now{x, y, z};
            double c = Dot(previous, now) / (Length(previous) * Length(now));
            swept += std::acos(std::min(1.0, std::max(-1.0, c)));
            previous = now;
            if (swept >= 2 * M_PI) return n;
        }
        return -1;
    }
};

}  // namespace

TEST_F(PlanetSteps, InThePlaneEveryBodyComesBackAfterOneRevolution) {
    struct Row {
        const char* name;
        double *x, *y, *z, *vz;
        int limit;
    } rows[] = {
        {"Earth", &EarthX, &EarthY, &EarthZ, &EarthVZ, 2000},
        {"Mars", &MarsX, &MarsY, &MarsZ, &MarsVZ, 4000},
        {"Jupiter", &JupiterX, &JupiterY, &JupiterZ, &JupiterVZ, 20000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUpScene(kJupiterYear);
        const double x0 = *r.x, y0 = *r.y;
        const double mercuryX = MercuryX, venusZ = VenusZ;
        *r.z = 123;  // the plane step leaves every z alone
        const int steps = OneRevolution(*r.x, *r.y, *r.z, [] { StepPlanetsAroundSun(); }, r.limit);
        ASSERT_GT(steps, 0);
        const double r0 = std::hypot(x0, y0);
        EXPECT_LT(std::hypot(*r.x - x0, *r.y - y0) / r0, 0.02) << steps << " steps";
        EXPECT_EQ(*r.z, 123);
        EXPECT_EQ(*r.vz, 0);
        EXPECT_EQ(MercuryX, mercuryX);  // Mercury and Venus stay where they were put
        EXPECT_EQ(VenusZ, venusZ);
    }
}

TEST_F(PlanetSteps, InSpaceAPlanetStaysInItsPlaneAndComesBack) {
    // Venus starts 5,000,000 km below the ecliptic and moves across it.
    for (const char* scene : {kEncke, kStOrbit}) {
        SCOPED_TRACE(scene);
        SetUpScene(scene);
        const Vec start{VenusX, VenusY, VenusZ};
        const Vec l0 = Cross(start, {VenusVX, VenusVY, VenusVZ});
        ASSERT_NE(l0.z, 0);
        const int steps = OneRevolution(VenusX, VenusY, VenusZ, [] { StepAndDrawPlanets3D(); }, 5000);
        ASSERT_GT(steps, 0);
        const Vec now{VenusX, VenusY, VenusZ};
        const Vec l = Cross(now, {VenusVX, VenusVY, VenusVZ});
        // The pull points at the Sun, so the orbital plane cannot turn.
        EXPECT_NEAR(Dot(l, l0) / (Length(l) * Length(l0)), 1.0, 1e-9);
        EXPECT_LT(Length({now.x - start.x, now.y - start.y, now.z - start.z}) / Length(start), 0.1)
            << steps << " steps";
    }
}

TEST_F(PlanetSteps, ABodyAtTheCentreKeepsItsVelocity) {
    SetUpScene(kJupiterYear);
    MarsX = 0;
    MarsY = 0;
    MarsVX = 100;
    MarsVY = -200;
    StepPlanetsAroundSun();
    EXPECT_EQ(MarsVX, 100);
    EXPECT_EQ(MarsVY, -200);
    EXPECT_EQ(MarsDist, 1000);  // the floor, not 0
    EXPECT_EQ(MarsX, 100 * TimeStep);

    SetUpScene(kEncke);
    SaturnX = SaturnY = SaturnZ = 0;
    SaturnVX = 5;
    SaturnVY = 6;
    SaturnVZ = 7;
    StepAndDrawPlanets3D();
    EXPECT_EQ(SaturnVX, 5);
    EXPECT_EQ(SaturnVY, 6);
    EXPECT_EQ(SaturnVZ, 7);
    EXPECT_EQ(SaturnDist, 1000);
}

TEST_F(PlanetSteps, TheMoonOfJupiterMovesTwiceAFrame) {
    SetUpScene(kJupiterYear);
    JupiterGM = 0;  // the second step then pulls nothing and repeats the move
    SunGM = 0;
    const double x0 = JupiterMoonX, y0 = JupiterMoonY, vx = JupiterMoonVX, vy = JupiterMoonVY;
    StepPlanetsAroundSun();
    EXPECT_EQ(JupiterMoonX, x0 + TimeStep * vx + TimeStep * vx);
    EXPECT_EQ(JupiterMoonY, y0 + TimeStep * vy + TimeStep * vy);
    EXPECT_EQ(JupiterX, -778000000);
}

TEST_F(PlanetSteps, TheMoonFeelsJupiterWhereJupiterHasJustMoved) {
    SetUpScene(kJupiterYear);
    SunGM = 0;  // Jupiter keeps its velocity; only Jupiter pulls the moon
    const double jx1 = JupiterX + TimeStep * JupiterVX, jy1 = JupiterY + TimeStep * JupiterVY;
    const double mx = JupiterMoonX + TimeStep * JupiterMoonVX, my = JupiterMoonY + TimeStep * JupiterMoonVY;
    StepPlanetsAroundSun();
    EXPECT_EQ(JupiterMoonDist, std::sqrt((mx - jx1) * (mx - jx1) + (my - jy1) * (my - jy1)));
}

TEST_F(PlanetSteps, TheNucleusBookkeepingOfThePlaneStep) {
    SetUpScene(kJupiterYear);
    CometRadius = 50;
    ShowPath = 0;
    StepCount = 3;
    PathHistX3 = 7;
    PathHistY3 = 8;
    ParticleX(150, 150) = 800000;
    ParticleY(150, 150) = 0;
    StepPlanetsAroundSun();
    EXPECT_EQ(PathHistX2, 7);
    EXPECT_EQ(PathHistY2, 8);
    EXPECT_EQ(PathHistX3, 800000);
    EXPECT_EQ(NucleusDistance, 800000);
    EXPECT_EQ(ContactStep, 0);
    StepCount = 7;
    ParticleX(150, 150) = 695000;  // the comet's disc overlaps the Sun's 695,700 km
    StepPlanetsAroundSun();
    EXPECT_EQ(ContactStep, 7);
    EXPECT_EQ(ExitStep, 0);
    StepCount = 8;
    ParticleX(150, 150) = 695750;  // 695,700 km exactly: neither contact nor exit
    StepPlanetsAroundSun();
    EXPECT_EQ(ExitStep, 0);
    StepCount = 9;
    ParticleX(150, 150) = 800000;
    StepPlanetsAroundSun();
    EXPECT_EQ(ContactStep, 7);
    EXPECT_EQ(ExitStep, 9);
}

namespace {

// Whether the ring of radius r around (cx, cy) shows the colour on its right-hand
// edge (within a pixel: centre and radius are rounded apart), with a world window
// just around it and no planet moving.
bool RingShows(double cx, double cy, double r, uint32_t colour) {
    SetWorldWindow(cx - 1.2 * r * 1.777, cy - 1.2 * r, cx + 1.2 * r * 1.777, cy + 1.2 * r, true);
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    ClearViewport();
    VelocityStep = 0;
    TimeStep = 0;
    StepAndDrawPlanets3D();
    double px = 0, py = 0;
    if (!WorldToPixel(cx + r, cy, px, py)) return false;
    const uint32_t* pixels = ImagePixels(ScreenImage());
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = static_cast<int>(px) + dx, y = static_cast<int>(py) + dy;
            if ((pixels[y * 1777 + x] | 0xFF000000u) == colour) return true;
        }
    return false;
}

}  // namespace

TEST_F(PlanetSteps, SaturnShowsItsOuterRingsOnlyFromAboveAndBelow) {
    SetUpScene(kStOrbit);
    const double outer = 2000000 + 1.6 * (4 * 2000000.0);  // 14,800,000 km
    const uint32_t gold = MakeColor(255, 250, 0);
    for (const char* view : {"Top", "Bottom"}) {
        ViewName = view;
        EXPECT_TRUE(RingShows(SaturnX, 0, outer, gold)) << view;
    }
    for (const char* view : {"Front", "Back", "LeftSide"}) {
        ViewName = view;
        EXPECT_FALSE(RingShows(SaturnX, 0, outer, gold)) << view;
    }
    ViewName = "Top";
    EXPECT_TRUE(RingShows(SaturnX, 0, 2000000 + 3 * 2000000.0, MakeColor(50, 255, 255)));
}

TEST_F(PlanetSteps, EnckeDimsJupiterForTheImageSeriesAndDimsUranusAlways) {
    const uint32_t bright = MakeColor(255, 125, 0), dim = MakeColor(80, 40, 0);
    struct Case {
        const char* scene;
        const char* prefix;
        const char* view;
        uint32_t jupiter;
        uint32_t uranus;
    } cases[] = {
        {kEncke, "D:/CometImages/", "Top", bright, MakeColor(20, 50, 20)},
        {kEncke, "D:/CometEnckeImages2/", "Top", dim, MakeColor(20, 50, 20)},
        {kEncke, "D:/CometEnckeImages1/", "Top", dim, MakeColor(20, 50, 20)},
        {kStOrbit, "D:/CometEnckeImages2/", "Top", bright, MakeColor(100, 255, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.prefix);
        SetUpScene(c.scene);
        ImagePrefix = c.prefix;
        ViewName = c.view;
        const double a = c.scene == std::string(kEncke) ? 1000000 : 10000000;
        EXPECT_TRUE(RingShows(JupiterX, JupiterY, a + 2500000, c.jupiter));
        EXPECT_TRUE(RingShows(UranusX, UranusY, 7500000 + 2500000, c.uranus));
    }
}

TEST_F(PlanetSteps, AViewOutsideTheTableMovesThePlanetsButDrawsNothing) {
    SetUpScene(kEncke);
    ViewName = "Left";
    SetWorldWindow(-1E9, -6E8, 1E9, 6E8, true);
    ClearViewport();
    const double x0 = EarthX;
    StepAndDrawPlanets3D();
    EXPECT_NE(EarthX, x0);
    const uint32_t* pixels = ImagePixels(ScreenImage());
    const uint32_t black = MakeColor(0, 0, 0);
    int lit = 0;
    for (int n = 0; n < 1777 * 1000; ++n) lit += (pixels[n] | 0xFF000000u) != black;
    EXPECT_EQ(lit, 0);
}

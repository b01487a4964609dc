// The planets of the Jupiter scenes: one step around the Sun in the x-y plane,
// their rings, the Sun, and the nucleus's direction line, path history and Sun
// contact bookkeeping.
#include "core/core.h"
#include "physics/physics.h"

#include <initializer_list>

namespace {

// Distance from (x, y) to (cx, cy): the squares summed in extended precision and
// narrowed to 64 bits before the root. Never below 1000 km, so a body at the
// centre keeps its velocity instead of dividing by zero.
double PlaneDistance(double x, double y, double cx, double cy) {
    long double dx = static_cast<long double>(x) - cx;
    long double dy = static_cast<long double>(y) - cy;
    double sum = static_cast<double>(dx * dx + dy * dy);
    double dist = SquareRoot(sum);
    if (dist < 1000) dist = 1000;
    return dist;
}

// One semi-implicit Euler step of a body toward the centre (cx, cy) of gravity gm.
void StepToward(double& x, double& y, double& vx, double& vy, double& dist, double& accel,
                double cx, double cy, double gm) {
    dist = PlaneDistance(x, y, cx, cy);
    long double d = dist;
    accel = static_cast<double>(static_cast<long double>(gm) / (d * d) / 1e9L);
    vx = vx + VelocityStep * (accel / dist * (cx - x));
    vy = vy + VelocityStep * (accel / dist * (cy - y));
    x = x + TimeStep * vx;
    y = y + TimeStep * vy;
}

void SunStep(double& x, double& y, double& vx, double& vy, double& dist, double& accel) {
    StepToward(x, y, vx, vy, dist, accel, SunX, SunY, SunGM);
}

void Rings(double x, double y, std::initializer_list<double> radii, uint32_t colour) {
    for (double r : radii) DrawCircle(x, y, r, colour);
}

}  // namespace

void StepPlanetsAroundSun() {
    const uint32_t blue = MakeColor(0, 0, 255);
    const uint32_t red = MakeColor(255, 0, 0);
    const uint32_t yellow = MakeColor(255, 255, 0);

    SunStep(EarthX, EarthY, EarthVX, EarthVY, EarthDist, EarthAccel);
    Rings(EarthX, EarthY, {5000000, 6000000, 7000000}, blue);

    SunStep(MarsX, MarsY, MarsVX, MarsVY, MarsDist, MarsAccel);
    Rings(MarsX, MarsY, {2500000, 3000000, 3500000}, red);

    SunStep(JupiterX, JupiterY, JupiterVX, JupiterVY, JupiterDist, JupiterAccel);
    DrawCircle(JupiterX, JupiterY, 10000, yellow);
    Rings(JupiterX, JupiterY, {10000000, 12000000, 14000000}, MakeColor(255, 155, 50));

    // The moon feels the Sun and then Jupiter (at Jupiter's new place), and so moves
    // twice in one frame.
    SunStep(JupiterMoonX, JupiterMoonY, JupiterMoonVX, JupiterMoonVY, JupiterMoonDist, JupiterMoonAccel);
    StepToward(JupiterMoonX, JupiterMoonY, JupiterMoonVX, JupiterMoonVY, JupiterMoonDist,
               JupiterMoonAccel, JupiterX, JupiterY, JupiterGM);
    Rings(JupiterMoonX, JupiterMoonY, {250000, 300000}, MakeColor(255, 155, 255));
    DrawCircle(JupiterMoonX, JupiterMoonY, 350000, MakeColor(255, 255, 255));

    SunStep(SaturnX, SaturnY, SaturnVX, SaturnVY, SaturnDist, SaturnAccel);
    Rings(SaturnX, SaturnY, {11000000, 13000000, 16000000}, yellow);

    SunStep(UranusX, UranusY, UranusVX, UranusVY, UranusDist, UranusAccel);
    Rings(UranusX, UranusY, {11000000, 13000000, 16000000}, MakeColor(0, 255, 0));

    SunStep(NeptuneX, NeptuneY, NeptuneVX, NeptuneVY, NeptuneDist, NeptuneAccel);
    Rings(NeptuneX, NeptuneY, {11000000, 13000000, 16000000}, MakeColor(0, 255, 255));

    // The Sun: circles from 1 km outward in 30 steps of a 32-bit radius.
    {
        const double step = SunDrawRadius / 30;
        const double limit = SunDrawRadius;
        for (float r = 1; r <= limit; r = static_cast<float>(r + step)) DrawCircle(SunX, SunY, r, yellow);
    }

    const double px = ParticleX(GridCentreX, GridCentreY);
    const double py = ParticleY(GridCentreX, GridCentreY);
    if (ShowPath == 1 && StepCount > 10) {
        float dx = static_cast<float>(100 * (px - PathHistX1));
        float dy = static_cast<float>(100 * (py - PathHistY1));
        DrawLine(px - dx, py - dy, px + dx, py + dy, red);
    }
    ShiftPathHistoryXY(px, py);

    NucleusDistance = SquareRoot((px - SunX) * (px - SunX) + (py - SunY) * (py - SunY));
    if (ContactStep == 0 && SunRadius > NucleusDistance - CometRadius) ContactStep = StepCount;
    if (ContactStep > 0 && ExitStep == 0 && NucleusDistance - CometRadius > SunRadius) ExitStep = StepCount;
}

// The planets of the Swift-Tuttle and Encke scenes: one step around the Sun in
// three dimensions, then every planet drawn as rings in the current view.
#include "core/core.h"
#include "core/projection.h"
#include "core/scene_table.h"
#include "physics/physics.h"

namespace {

struct Planet {
    double &x, &y, &z, &vx, &vy, &vz, &dist, &accel;
};

void StepAroundCentre(Planet p) {
    long double dx = static_cast<long double>(p.x) - PlanetX;
    long double dy = static_cast<long double>(p.y) - PlanetY;
    long double dz = static_cast<long double>(p.z) - PlanetZ;
    p.dist = SquareRoot(static_cast<double>(dx * dx + dy * dy + dz * dz));
    // A planet at the centre keeps its velocity rather than dividing by zero.
    if (p.dist < 1000) p.dist = 1000;
    long double d = p.dist;
    p.accel = static_cast<double>(static_cast<long double>(SunGM) / (d * d) / 1e9L);
    p.vx = p.vx + VelocityStep * (p.accel / p.dist * (PlanetX - p.x));
    p.vy = p.vy + VelocityStep * (p.accel / p.dist * (PlanetY - p.y));
    p.vz = p.vz + VelocityStep * (p.accel / p.dist * (PlanetZ - p.z));
    p.x = p.x + TimeStep * p.vx;
    p.y = p.y + TimeStep * p.vy;
    p.z = p.z + TimeStep * p.vz;
}

// The three rings of one planet (and Saturn's two outer rings where the view shows
// them) around its projected place.
void DrawPlanetRings(double bx, double by, double bz, float a, float s, bool saturn) {
    const float x = static_cast<float>(bx), y = static_cast<float>(by), z = static_cast<float>(bz);
    const uint32_t colour = static_cast<uint32_t>(RingColour);
    auto three = [&](double cx, double cy) {
        for (int n = 1; n <= 3; ++n) DrawCircle(cx, cy, static_cast<float>(a + s * static_cast<float>(n)), colour);
    };
    auto outer = [&](double cx, double cy) {
        if (!saturn) return;
        const float s4 = 4 * s;
        const uint32_t gold = MakeColor(255, 250, 0);
        DrawCircle(cx, cy, a + 1.3 * s4, gold);
        DrawCircle(cx, cy, a + 1.6 * s4, gold);
    };
    // The centres in 32 bits, as the planet is kept; Saturn's outer rings only in
    // the views that look down on its ring plane.
    const ViewProjection view = ViewFromState(TurnRule::OnOrHold, UnknownView::Nothing);
    double h[3], v[3];
    const int points = ProjectPoint(view, x, y, z, h, v);
    const bool ringPlane = view.kind == ViewKind::Plain || view.kind == ViewKind::TopTurned ||
                           view.kind == ViewKind::Bottom;
    for (int k = 0; k < points; ++k) {
        three(h[k], v[k]);
        if (ringPlane) outer(h[k], v[k]);
    }
}

}  // namespace

void StepAndDrawPlanets3D() {
    Planet planets[8] = {
        {MercuryX, MercuryY, MercuryZ, MercuryVX, MercuryVY, MercuryVZ, MercuryDist, MercuryAccel},
        {VenusX, VenusY, VenusZ, VenusVX, VenusVY, VenusVZ, VenusDist, VenusAccel},
        {EarthX, EarthY, EarthZ, EarthVX, EarthVY, EarthVZ, EarthDist, EarthAccel},
        {MarsX, MarsY, MarsZ, MarsVX, MarsVY, MarsVZ, MarsDist, MarsAccel},
        {JupiterX, JupiterY, JupiterZ, JupiterVX, JupiterVY, JupiterVZ, JupiterDist, JupiterAccel},
        {SaturnX, SaturnY, SaturnZ, SaturnVX, SaturnVY, SaturnVZ, SaturnDist, SaturnAccel},
        {UranusX, UranusY, UranusZ, UranusVX, UranusVY, UranusVZ, UranusDist, UranusAccel},
        {NeptuneX, NeptuneY, NeptuneZ, NeptuneVX, NeptuneVY, NeptuneVZ, NeptuneDist, NeptuneAccel},
    };
    for (Planet& p : planets) StepAroundCentre(p);

    const bool encke = RunningFamily() == SceneFamily::Encke;
    // Jupiter and Saturn are dimmed in the Encke pictures saved for the image
    // series and in the crowded three-picture view.
    const bool dim = encke && (ImagePrefix == "D:/CometEnckeImages3/" || ImagePrefix == "D:/CometEnckeImages2/" ||
                               ImagePrefix == "D:/CometEnckeImages1/" || ViewName == "Trio");
    struct Look {
        float a, aEncke, s;
        uint32_t colour, dimmed;
        int dimWhen;  // 0 never, 1 under the dimming rule, 2 whenever "Encke"
    };
    const Look looks[8] = {
        {0, 0, 1000000, MakeColor(250, 0, 0), 0, 0},
        {3000000, 300000, 1000000, MakeColor(255, 255, 255), 0, 0},
        {4000000, 400000, 1000000, MakeColor(0, 255, 0), 0, 0},
        {2000000, 200000, 1000000, MakeColor(255, 0, 0), 0, 0},
        {10000000, 1000000, 2500000, MakeColor(255, 125, 0), MakeColor(80, 40, 0), 1},
        {2000000, 750000, 2000000, MakeColor(50, 255, 255), MakeColor(0, 80, 80), 1},
        {7500000, 7500000, 2500000, MakeColor(100, 255, 100), MakeColor(20, 50, 20), 2},
        {7500000, 7500000, 2500000, MakeColor(150, 255, 50), MakeColor(30, 50, 10), 2},
    };
    for (int k = 0; k < 8; ++k) {
        const Look& look = looks[k];
        const float a = encke ? look.aEncke : look.a;
        uint32_t colour = look.colour;
        if ((look.dimWhen == 1 && dim) || (look.dimWhen == 2 && encke)) colour = look.dimmed;
        RingColour = static_cast<int32_t>(colour);
        DrawPlanetRings(planets[k].x, planets[k].y, planets[k].z, a, look.s, k == 5);
    }
}

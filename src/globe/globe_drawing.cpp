// What every frame of the globe scenes draws of the globe itself: the planet disc
// with its atmosphere, the coastline turning with the planet, the "Egypt" eruption marks, the comet discs, and the particle pass that
// hands each slot to the debris drawings.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/scene_table.h"
#include "globe/globe.h"
#include "planet/flight_steps.h"
#include "platform/platform.h"

namespace {

// The disc's circles and, with the air drag on, the atmosphere's rings: one set
// of growing radii about the centre.
int DiscAndAtmosphere(const GlobeWork& w, double* radii, uint32_t* colours) {
    const PlanetBody body = RunningProfile().planet;
    float first = 7, last = 6371;
    if (body == PlanetBody::Mars) first = 6, last = 3396;
    else if (body == PlanetBody::Mercury) first = 6, last = 2440;
    else if (body == PlanetBody::Venus) first = 6, last = 6052;
    int n = 0;
    for (float r = first; r <= last; r = r + 10) {
        // 6371 in every scene, the small planets included: their discs stay bright.
        const float b = static_cast<float>(255 - 100.0 * r / 6371);
        const float g = static_cast<float>(165 - 160.0 * r / 6371);
        const double bb = std::nearbyint(b / 1.5), gg = std::nearbyint(g / 1.5);
        radii[n] = r;
        if (body == PlanetBody::Earth) colours[n] = MakeColor(gg, gg, bb);
        else if (body == PlanetBody::Venus) colours[n] = MakeColor(bb, bb, bb);
        else colours[n] = MakeColor(bb, gg, gg);
        ++n;
    }
    if (w.AirDrag == "Yes") {
        if (body == PlanetBody::Earth) {
            for (float r = 6371; r <= 6871; r = r + 10) {
                const float c = static_cast<float>(120 - (100 - (6771 - static_cast<double>(r)) / 5));
                radii[n] = r;
                colours[n] = MakeColor(std::nearbyint(c), std::nearbyint(c), std::nearbyint(2.0 * c));
                ++n;
            }
        } else if (body == PlanetBody::Mars) {
            for (float r = 3396; r <= 3896; r = r + 10) {
                // (3396 - r), not the Earth's (6771 - r): Mars's air fades to black by 3696.
                const float c = static_cast<float>(160 - (100 - (3396 - static_cast<double>(r)) / 5));
                radii[n] = r;
                colours[n] = MakeColor(std::nearbyint(2.0 * c), std::nearbyint(1.5 * c), std::nearbyint(c));
                ++n;
            }
        }
    }
    return n;
}

void Coastline(GlobeWork& w) {
    const int view = GlobeViewOf(w.GlobeView);
    const bool turn = EarthRotation == "Yes" && w.ImpactStarted == "Yes";
    const double a = EarthRotationStep;
    const double ca = std::cos(a), sa = std::sin(a);
    const uint32_t white = MakeColor(255, 255, 255);
    for (w.GlobeI = 1; w.GlobeI <= 1100; w.GlobeI = w.GlobeI + 1) {
        const int i = static_cast<int>(w.GlobeI);
        double& x = OutlineX.Unchecked(i);
        double& y = OutlineY.Unchecked(i);
        const double z = OutlineZ.Unchecked(i);
        if (view >= 0 && GlobeNearSideCoastline(view, x, y, z)) {
            const double x2 = OutlineX.Unchecked(i + 1), y2 = OutlineY.Unchecked(i + 1);
            // A point at (0, 0) at either end lifts the pen.
            const bool penUp = (x == 0 && y == 0) || (x2 == 0 && y2 == 0);
            if (!penUp) {
                double h1, v1, h2, v2;
                GlobeProject(view, x, y, z, h1, v1);
                GlobeProject(view, x2, y2, OutlineZ.Unchecked(i + 1), h2, v2);
                DrawLine(static_cast<float>(h1), static_cast<float>(v1), static_cast<float>(h2),
                         static_cast<float>(v2), white);
            }
        }
        if (turn) {
            w.RotationTemp = TurnPoint32(x, y, ca, sa);
        }
    }
}

}  // namespace

void GlobeStage(GlobeWork& w) {
    const PlanetBody body = RunningProfile().planet;
    if (body == PlanetBody::Mercury || body == PlanetBody::Venus) EarthRotation = "No";
    static double radii[800];
    static uint32_t colours[800];
    // One call: the platform draws the rings in one pass, and lays down the pixels
    // of the same disc drawn over the same pixels last frame.
    const int n = DiscAndAtmosphere(w, radii, colours);
    DrawConcentricCircles(0, 0, radii, colours, n);
    if (FactsOf(body).coastline) Coastline(w);
    // Five numbers drawn and not used: the spray and the fire streaks take the
    // ones after them.
    RandomNumber(30);
    RandomNumber(31);
    RandomNumber(32);
    RandomNumber(34);
    RandomNumber(35);
}

void EruptionMarks(GlobeWork& w) {
    if (RunningSceneId() != SceneId::Egypt || w.GlobeView != "Front" || !(w.SceneTime > 40)) return;
    const float t = w.SceneTime;
    constexpr double cx = -466, cy = 3917;
    DrawCircle(cx, cy, 10, MakeColor(255, 255, 0));
    DrawCircle(cx, cy, 20, MakeColor(255, 0, 0));

    if (t < 170) {
        const float first = static_cast<float>(2 * (t - 10 * std::floor(t / 10.0)));
        for (float r = first; r <= t; r = r + 20) {
            const double grey = 255 - static_cast<double>(r);
            const double red = t < 80 ? grey : 355 - static_cast<double>(r);
            DrawCircle(cx, cy, r, MakeColor(std::nearbyint(red), std::nearbyint(grey), std::nearbyint(grey)));
        }
    }

    double sprayRed = 100;
    uint32_t spray = MakeColor(100, 100, 100);
    if (t >= 120) {
        sprayRed = 255;
        spray = MakeColor(255, 200, 0);
    } else if (t >= 80) {
        sprayRed = std::nearbyint(255.0 * t / 200);
        spray = MakeColor(sprayRed, 100, 100);
    }
    if (t < 140) {
        const uint32_t second = MakeColor(sprayRed, 0, 0);
        for (int n = 0; n < 30; ++n) {
            const float r1 = RandomNumber(), r2 = RandomNumber(), r3 = RandomNumber(), r4 = RandomNumber();
            DrawLine(cx, cy, cx + r4 * (r3 - 0.5) * 200, cy + (r1 - 0.5) * 200 * r2, spray);
            if (t > 100) {
                const float q1 = RandomNumber(), q2 = RandomNumber(), q3 = RandomNumber(), q4 = RandomNumber();
                DrawLine(cx, cy, cx + q4 * (q3 - 0.5) * 200, cy + (q1 - 0.5) * 200 * q2, second);
            }
        }
    }
}

void CometDiscs(GlobeWork& w) {
    const int view = GlobeViewOf(w.GlobeView);
    for (w.GlobeI = 0; w.GlobeI <= w.LastCometSlot; w.GlobeI = w.GlobeI + 1) {
        const float c = w.GlobeI;
        double h, v;
        if (GlobeVisibleComet(view, CometSlotX(c), CometSlotY(c), CometSlotZ(c), h, v)) {
            const float radius = 2 * CometSlotSize(c);
            DrawCircle(h, v, radius, static_cast<uint32_t>(CometSlotColour(c)));
        }
    }
}

void ParticleDrawing(GlobeWork& w) {
    if (w.ImpactStarted != "Yes" || RunningSceneId() == SceneId::EnckeSwiftTuttleOrigins) return;
    w.GlobeRowCount = 150;
    if (ParticleRows == "200") w.GlobeRowCount = 200;
    else if (ParticleRows == "250") w.GlobeRowCount = 250;
    else if (ParticleRows == "300") w.GlobeRowCount = 300;
    const bool egypt = RunningSceneId() == SceneId::Egypt;
    if (egypt) w.GlobeRowCount = 175;
    // Deliberately not the debris step's > 140: the eruption rows show from 41 on.
    if (egypt && w.SceneTime > 40) w.GlobeRowCount = 225;

    const float surface = static_cast<float>(PlanetRadius);
    const DebrisMarkSettings marks = DebrisMarkSettingsOf(w);
    for (w.GlobeI = 1; w.GlobeI <= w.GlobeRowCount; w.GlobeI = w.GlobeI + 1) {
        const int i = static_cast<int>(w.GlobeI);
        for (w.GlobeJ = 1; w.GlobeJ <= 300; w.GlobeJ = w.GlobeJ + 1) {
            const int j = static_cast<int>(w.GlobeJ);
            if (static_cast<float>(ParticleState.Unchecked(i, j)) == 1.2f) {
                const double x = ParticleX.Unchecked(i, j), y = ParticleY.Unchecked(i, j),
                             z = ParticleZ.Unchecked(i, j);
                w.CentreDistance = static_cast<float>(std::sqrt(x * x + y * y + z * z));
                if (w.CentreDistance > surface) FlyingDebrisMark(marks, i, j);
            }
            LandedDebrisMark(marks, i, j);
        }
    }
}

// What every frame draws of the Earth itself (the shaded disc, the atmosphere's
// rings, the coastline turning with the planet once the impact has begun), the
// five comets' step under gravity with the first contact that starts the impact,
// and the comet discs.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "chesapeake/chesapeake_drawing.h"
#include "globe/globe.h"
#include "planet/comet_slots.h"
#include "planet/flight_steps.h"
#include "platform/platform.h"

namespace {

constexpr int kDiscCircles = 637;
constexpr int kAirRings = 51;

struct Rings {
    double radii[kDiscCircles + kAirRings];
    uint32_t colours[kDiscCircles + kAirRings];
};

Rings MakeRings() {
    Rings rings{};
    int n = 0;
    for (float r = 7; r <= 6371; r = r + 10) {
        const float b = 255.0f - 100.0f * r / 6371.0f;
        const float g = 165.0f - 160.0f * r / 6371.0f;
        rings.radii[n] = r;
        rings.colours[n] = MakeColor(g / 1.5, g / 1.5, b / 1.5);
        ++n;
    }
    for (float r = 6371; r <= 6871; r = r + 10) {
        const float a = 120.0f - (100.0f - (6771.0f - r) / 5.0f);
        rings.radii[n] = r;
        rings.colours[n] = MakeColor(a, a, 2.0f * a);
        ++n;
    }
    return rings;
}

const Rings& TheRings() {
    static const Rings rings = MakeRings();
    return rings;
}

void Coastline(const ChesapeakeWork& w) {
    const int view = GlobeViewOf(w.GlobeView);
    const bool turn = EarthRotation == "Yes" && w.ImpactBegun == "Yes";
    const double a = EarthRotationStep;
    const double ca = std::cos(a), sa = std::sin(a);
    const uint32_t white = MakeColor(255, 255, 255);
    for (int i = 1; i <= 1100; ++i) {
        double& x = OutlineX.Unchecked(i);
        double& y = OutlineY.Unchecked(i);
        const double z = OutlineZ.Unchecked(i);
        if (view >= 0 && GlobeNearSideCoastline(view, x, y, z)) {
            const double x2 = OutlineX.Unchecked(i + 1), y2 = OutlineY.Unchecked(i + 1);
            const bool penUp = (x == 0 && y == 0) || (x2 == 0 && y2 == 0);
            if (!penUp) {
                double h1, v1, h2, v2;
                GlobeProject(view, x, y, z, h1, v1);
                GlobeProject(view, x2, y2, OutlineZ.Unchecked(i + 1), h2, v2);
                DrawLine(h1, v1, h2, v2, white);
            }
        }
        if (turn) {
            TurnPoint32(x, y, ca, sa);
        }
    }
}

}  // namespace

void ChesapeakeDrawDisc() {
    const Rings& rings = TheRings();
    DrawConcentricCircles(0, 0, rings.radii, rings.colours, kDiscCircles);
}

void ChesapeakeGlobeStage(ChesapeakeWork& w) {
    const Rings& rings = TheRings();
    DrawConcentricCircles(0, 0, rings.radii, rings.colours, w.AirDrag == "Yes" ? kDiscCircles + kAirRings : kDiscCircles);
    Coastline(w);
    // Five numbers drawn and not used: the fire streaks take the ones after them.
    for (int n = 0; n < 5; ++n) RandomNumber(1);
}

void ChesapeakeCometStep(ChesapeakeWork& w) {
    float pull = 0;  // not kept: nothing in this scene reads it
    for (int c = 0; c <= 4; ++c) CometSlotStep(c, w.CentreDistance, pull, w.SceneTime, w.ImpactBegun);
}

void ChesapeakeCometDiscs(ChesapeakeWork& w) {
    const int view = GlobeViewOf(w.GlobeView);
    for (int c = 0; c <= 4; ++c) {
        const double x = CometSlotX(c), y = CometSlotY(c), z = CometSlotZ(c);
        const float h = static_cast<float>(std::sqrt(x * x + y * y + z * z) - 6371);
        if (h < -10) w.CometBuried = "Yes";
        double sx, sy;
        if (w.CometBuried != "Yes" && GlobeVisibleComet(view, x, y, z, sx, sy)) {
            const float radius = 2 * CometSlotSize(c);
            DrawCircle(sx, sy, radius, static_cast<uint32_t>(CometSlotColour(c)));
        }
    }
}

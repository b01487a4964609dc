// The comets' footprints as rings in their comets' colours, projected into the
// view, and their turn with the planet.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "globe/globe.h"
#include "planet/flight_steps.h"
#include "platform/platform.h"

namespace {

uint32_t ColumnColour(int c) {
    switch (c) {
        case 0: return MakeColor(0, 255, 0);
        case 1: return MakeColor(255, 0, 0);
        case 2: return MakeColor(0, 0, 255);
        case 3: return MakeColor(255, 255, 255);
        case 4: return MakeColor(255, 255, 0);
        default: return MakeColor(0, 0, 0);
    }
}

void Rings(double cx, double cy, double R, float first, float last, float step, double outline) {
    const uint32_t black = MakeColor(0, 0, 0);
    for (float k = first; k <= last; k = k + step) {
        DrawCircle(cx, cy, k * R / 10 + outline, black);
        DrawCircle(cx, cy, k * R / 10, static_cast<uint32_t>(ParticleColour.Unchecked(0, 0)));
    }
}

void Footprint(int view, int n, int c) {
    const double R = ImpactFootRadius.Unchecked(n, c);
    const double x = ImpactX.Unchecked(n, c), y = ImpactY.Unchecked(n, c), z = ImpactZ.Unchecked(n, c);
    const uint32_t colour = static_cast<uint32_t>(ParticleColour.Unchecked(0, 0));
    switch (view) {
        case kViewTop:
            if (z > 0) Rings(x, y, R, 1, 20, 1, 1);
            break;
        case kViewBottom:
            if (z < 0) Rings(-x, y, R, 1, 20, 1, 1);
            break;
        case kViewBack:
            if (x > 0) DrawCircle(y, z, 3 * R, colour);
            break;
        case kViewFront:
            if (x < 0) Rings(-y, z, R, 15, 20, 1, 1);
            break;
        case kViewLeftSide:
            if (y <= 0) Rings(x, z, R, 1, 17, 4, 2);
            break;
        case kViewRightSide:
            if (y >= 0) DrawCircle(-x, z, 2 * R, colour);
            break;
        default: break;
    }
}

void Turn(int n, int c, double ca, double sa) {
    double& x = ImpactX.Unchecked(n, c);
    double& y = ImpactY.Unchecked(n, c);
    TurnPoint32(x, y, ca, sa);
}

}  // namespace

void ChesapeakeCraterTracks(ChesapeakeWork& w) {
    const int view = GlobeViewOf(w.GlobeView);
    const bool turning = EarthRotation == "Yes";
    const double a = EarthRotationStep;
    const double ca = std::cos(a), sa = std::sin(a);
    const int count = ImpactCount;
    for (int n = 1; n <= count; ++n) {
        for (int c = 0; c <= 5; ++c) {
            ParticleColour.Unchecked(0, 0) = static_cast<int32_t>(ColumnColour(c));
            Footprint(view, n, c);
            if (turning) Turn(n, c, ca, sa);
        }
    }
}

void ChesapeakeTurnFootprints(ChesapeakeWork& w) {
    (void)w;
    if (EarthRotation != "Yes") return;
    const double a = EarthRotationStep;
    const double ca = std::cos(a), sa = std::sin(a);
    const int count = ImpactCount;
    for (int n = 1; n <= count; ++n)
        for (int c = 0; c <= 5; ++c) Turn(n, c, ca, sa);
}

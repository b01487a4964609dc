// The comets' footprints as rings in their comets' colours, projected into the
// view, and their turn with the planet.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "globe/globe.h"
#include "planet/flight_steps.h"
#include "planet/footprints.h"
#include "platform/platform.h"

namespace {

// Only x and y are passed to TurnPoint32, so the footprint's z stays as stored.
void Turn(int n, int c, double ca, double sa) {
    double& x = ImpactX.Unchecked(n, c);
    double& y = ImpactY.Unchecked(n, c);
    TurnPoint32(x, y, ca, sa);
}

}  // namespace

// Each recorded impact draws its six slots. With EarthRotation "Yes", each slot turns right after
// it is drawn, so the next frame draws it where the ground has moved.
void ChesapeakeCraterTracks(ChesapeakeWork& w) {
    const int view = GlobeViewOf(w.GlobeView);
    const bool turning = EarthRotation == "Yes";
    const double a = EarthRotationStep;
    // The cosine and sine are computed once per frame for all footprints.
    const double ca = std::cos(a), sa = std::sin(a);
    const int count = ImpactCount;
    for (int n = 1; n <= count; ++n) {
        for (int c = 0; c <= 5; ++c) {
            // ParticleColour(0,0) serves as scratch. FootprintSlotColour receives its previous
            // value and the result is stored back, so the colour carries from slot to slot and
            // from frame to frame.
            int32_t& colour = ParticleColour.Unchecked(0, 0);
            colour = static_cast<int32_t>(FootprintSlotColour(c, static_cast<uint32_t>(colour)));
            DrawFootprint(view, ImpactX.Unchecked(n, c), ImpactY.Unchecked(n, c), ImpactZ.Unchecked(n, c),
                          ImpactFootRadius.Unchecked(n, c), static_cast<uint32_t>(colour));
            if (turning) Turn(n, c, ca, sa);
        }
    }
}

// This applies the same turn as ChesapeakeCraterTracks, without drawing.
void ChesapeakeTurnFootprints(ChesapeakeWork& w) {
    (void)w;
    if (EarthRotation != "Yes") return;
    const double a = EarthRotationStep;
    const double ca = std::cos(a), sa = std::sin(a);
    const int count = ImpactCount;
    for (int n = 1; n <= count; ++n)
        for (int c = 0; c <= 5; ++c) Turn(n, c, ca, sa);
}

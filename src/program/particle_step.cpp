// One step of every live comet particle under CometParticleGravity, the inbound
// flag and the removals by distance, and one pixel per live particle in the current
// view. The view projection here is the one of the whole frame loop.
#include <cmath>
#include <cstdint>

#include "program/program.h"
#include "core/projection.h"
#include "core/scene_table.h"
#include "physics/physics.h"

namespace {

// The full colours that "Encke" dims above the x axis.
uint32_t EnckeDimmed(uint32_t colour) {
    switch (colour) {
        case 0xFFFF0000u: return 0xFFBE0000u;  // (255, 0, 0) -> (190, 0, 0)
        case 0xFF00FF00u: return 0xFF00BE00u;  // (0, 255, 0) -> (0, 190, 0)
        case 0xFF0000FFu: return 0xFF0000BEu;  // (0, 0, 255) -> (0, 0, 190)
        case 0xFFFF6400u: return 0xFFBE4B00u;  // (255, 100, 0) -> (190, 75, 0)
        case 0xFFFFFF00u: return 0xFFC8C800u;  // (255, 255, 0) -> (200, 200, 0)
        case 0xFFFF00FFu: return 0xFFBE00BEu;  // (255, 0, 255) -> (190, 0, 190)
        case 0xFF00FFFFu: return 0xFF00BEBEu;  // (0, 255, 255) -> (0, 190, 190)
        case 0xFFFFFFFFu: return 0xFFBEBEBEu;  // (255, 255, 255) -> (190, 190, 190)
        default: return colour;
    }
}

constexpr double kRemovalDistance = 20000000000.0;  // km from the origin
constexpr float kCrossingLimit = 225000000.0f;     // km, closest approach kept

}  // namespace

void ParticleStage() {
    const bool encke = RunningFamily() == SceneFamily::Encke;
    // "Encke" moves the rows its outgassing fills, 1 to 60, and the nucleus row.
    RowCount = encke ? 61.0f : 300.0f;
    const int rows = RoundToInt32(RowCount);
    const bool removeNonCrossers = RemoveNonCrossers == "Yes";
    const bool overrideColour = ColourOverride != "No";
    const double timeStep = TimeStep;
    // The view is decided once per stage: nothing called inside the particle pass
    // changes ViewName, AutoRotate or RotationAngle.
    const ViewProjection projection = ViewFromState(TurnRule::OnOrHold, UnknownView::Plain);

    // Rows and columns 1..300 lie inside the 406 x 406 field.
    int i = 1;
    for (; i <= rows; ++i) {
        if (encke && i == 61) i = 150;
        LoopI = static_cast<int16_t>(i);
        for (int j = 1; j <= 300; ++j) {
            LoopJ = static_cast<int16_t>(j);
            double& state = ParticleState.Unchecked(i, j);
            if (!(state >= 1.0)) continue;
            double& x = ParticleX.Unchecked(i, j);
            double& y = ParticleY.Unchecked(i, j);
            double& z = ParticleZ.Unchecked(i, j);
            if (state <= 3.5) {
                CometParticleGravity(DeltaVX, DeltaVY, DeltaVZ);
                double& vx = ParticleVX.Unchecked(i, j);
                double& vy = ParticleVY.Unchecked(i, j);
                double& vz = ParticleVZ.Unchecked(i, j);
                vx += DeltaVX;
                vy += DeltaVY;
                vz += DeltaVZ;
                // Distance before the move: squares summed in extended precision.
                const long double before = static_cast<long double>(x) * x + static_cast<long double>(y) * y +
                                           static_cast<long double>(z) * z;
                double& prev2X = ParticlePrev2X.Unchecked(i, j);
                prev2X = std::sqrt(static_cast<double>(before));
                x += timeStep * vx;
                y += timeStep * vy;
                z += timeStep * vz;
                const double after = std::sqrt(x * x + y * y + z * z);
                SunDistanceNow = static_cast<float>(after);
                const float p = static_cast<float>(prev2X);
                double& inbound = ParticlePrev2Y.Unchecked(i, j);
                if (p > SunDistanceNow && inbound == 0) inbound = 1;
                if (SunDistanceNow > p && inbound == 1 && p < kCrossingLimit) inbound = 0;
                if (after > kRemovalDistance) {
                    state = 0;
                    vx = 0;
                    vy = 0;
                    DeltaVX = 0;
                    DeltaVY = 0;
                }
                if (removeNonCrossers && inbound == 1 && SunDistanceNow > p && p > kCrossingLimit) {
                    state = 0;
                    vx = 0;
                    vy = 0;
                    DeltaVX = 0;
                    DeltaVY = 0;
                }
                if (!(state >= 1.0)) continue;
            }
            uint32_t colour = static_cast<uint32_t>(ParticleColour.Unchecked(i, j));
            if (overrideColour) colour = static_cast<uint32_t>(OverrideColour);
            if (encke && y > 0) colour = EnckeDimmed(colour);
            ParticleDrawColour = static_cast<int32_t>(colour);
            double h[3], v[3];
            const int points = ProjectPoint(projection, x, y, z, h, v);
            for (int k = 0; k < points; ++k) SetPixel(static_cast<float>(h[k]), static_cast<float>(v[k]), colour);
        }
        LoopJ = 301;
    }
    LoopI = static_cast<int16_t>(i);
}

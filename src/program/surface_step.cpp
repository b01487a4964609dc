// The planet's crust in the two-dimensional impact scenes: moving surface particles
// take one step under the planet's gravity, and every particle of columns 1 to 6300
// is drawn as a small circle.
#include "program/program.h"
#include "physics/physics.h"

namespace {
constexpr int kColumns = 6300;
constexpr int kLayers = 7;
constexpr double kDrawRadius = 10;  // km
}  // namespace

void SurfaceParticleStage() {
    // All circles have one radius, and nothing in the pass sets the view again.
    const CircleStamp stamp = MakeCircleStamp(kDrawRadius);
    // Columns 1..6300 and layers 1..7 lie inside the 10001 x 31 layers.
    for (int i = 1; i <= kColumns; ++i) {
        SurfaceI = static_cast<float>(i);
        // Deepest layer first, so the surface layer is drawn on top.
        for (int j = kLayers; j >= 1; --j) {
            SurfaceJ = static_cast<float>(j);
            double& vx = SurfaceVX.Unchecked(i, j);
            double& x = SurfaceX.Unchecked(i, j);
            double& y = SurfaceY.Unchecked(i, j);
            if (vx != 0) {
                SurfaceParticleGravity(SurfaceI, SurfaceJ, DeltaVX, DeltaVY);
                double& vy = SurfaceVY.Unchecked(i, j);
                vx += DeltaVX;
                vy += DeltaVY;
                x += vx;
                y += vy;
            }
            DrawCircle(x, y, stamp, static_cast<uint32_t>(SurfaceColour.Unchecked(i, j)));
        }
        SurfaceJ = 0;
    }
    SurfaceI = kColumns + 1;
}

// Gathers the comet's particles found in the ring between 1.5 and 3 comet radii
// from the nucleus onto the four corners of a square around it, two columns of
// the field per call.
#include <cmath>

#include "physics/physics.h"

void RegatherRingParticles() {
    RegatherRow = static_cast<int16_t>(RegatherRow - 1);
    if (RegatherRow < 1) RegatherRow = 299;

    double& nucleusX = ParticleX(GridCentreX, GridCentreY);
    double& nucleusY = ParticleY(GridCentreX, GridCentreY);
    const double radius = CometRadius;
    const float outer = static_cast<float>(3 * radius);
    const float inner = static_cast<float>(1.5 * radius);

    for (int j = RegatherRow; j <= RegatherRow + 1; ++j) {
        for (int i = 1; i <= 300; ++i) {
            if (!(ParticleState(i, j) >= 1)) continue;
            double& x = ParticleX(i, j);
            double& y = ParticleY(i, j);
            // A particle moved by a pass lands inside the ring again, so three
            // passes leave it on the corner that the third one draws.
            for (int pass = 0; pass < 3; ++pass) {
                double dx = x - nucleusX;
                double dy = y - nucleusY;
                float sum = static_cast<float>(dx * dx + dy * dy);
                float regatherDist = static_cast<float>(std::sqrt(static_cast<double>(sum)));
                if (regatherDist < outer && regatherDist > inner) {
                    LoopK = static_cast<int16_t>(std::nearbyint(RandomNumber(1)));
                    x = nucleusX + 3 * ((LoopK - 0.5) * radius);
                    LoopK = static_cast<int16_t>(std::nearbyint(RandomNumber(1)));
                    y = nucleusY + 3 * ((LoopK - 0.5) * radius);
                }
            }
        }
    }
}

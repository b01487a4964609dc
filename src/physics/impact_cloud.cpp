// "SwiftTuttle Impact at Start" begins at the moment of impact: a cloud of debris
// leaves the nucleus, red in the first columns to yellow in the last, thrown out
// around the comet's velocity. The density setting decides its number of columns.
#include <cmath>

#include "physics/physics.h"

void ImpactAtStartCloud() {
    const int columns = RoundToInt32(ParticleDensity);
    const double cvx = CometVX, cvy = CometVY, cvz = CometVZ;
    for (LoopI = 1; LoopI <= 400; ++LoopI) {
        for (LoopJ = 1; LoopJ <= columns; ++LoopJ) {
            const int i = LoopI, j = LoopJ;
            const double green = std::nearbyint(static_cast<double>(255 * j) / ParticleDensity);
            ParticleColour(i, j) = static_cast<int32_t>(MakeColor(255, green, 0));
            ParticleState(i, j) = 1.2;
            ParticleX(i, j) = ParticleX(kNucleusSlot, kNucleusSlot);
            ParticleY(i, j) = ParticleY(kNucleusSlot, kNucleusSlot);
            ParticleZ(i, j) = ParticleZ(kNucleusSlot, kNucleusSlot);
            RandomShapeFactorsSmoothed();
            // Column 150 keeps the comet's velocity and moves on with the nucleus.
            if (j != 150) {
                const double r1 = RandomNumber(1);
                ParticleVZ(i, j) = ShapeFactor2 * ((20000 - static_cast<double>(10000 * j) / ParticleDensity) * (r1 - 0.5)) + cvz;
                const double r2 = RandomNumber(1);
                ParticleVY(i, j) = ShapeFactor4 * ((r2 - 0.65) * 10000) + cvy;
                const double r3 = RandomNumber(1);
                ParticleVX(i, j) = ShapeFactor6 * ((25000 - static_cast<double>(15000 * j) / ParticleDensity) * (r3 - 0.5)) + cvx;
            }
        }
    }
}

// The comet's break-up as its nucleus comes within 200 Earth radii: a block of the
// particle field becomes debris leaving the nucleus. The first approach of a run
// uses one block, every later approach another, so the first cloud survives.
#include "physics/physics.h"

void EarthImpactEjecta() {
    const double nvx = ParticleVX(kNucleusSlot, kNucleusSlot);
    const double nvy = ParticleVY(kNucleusSlot, kNucleusSlot);
    const float nucleusSpeed = static_cast<float>(SquareRoot(nvx * nvx + nvy * nvy));

    int firstI = 120, lastI = 220, firstJ = 160, lastJ = 260;
    uint32_t colour = MakeColor(150, 255, 150);
    if (EarthBreakupDone == "Yes") {
        firstI = 220, lastI = 290, firstJ = 220, lastJ = 290;
        colour = MakeColor(150, 150, 255);
    }
    const double nx = ParticleX(kNucleusSlot, kNucleusSlot);
    const double ny = ParticleY(kNucleusSlot, kNucleusSlot);

    // Every factor pairs the previous draw (argument 0 repeats it) with a new one.
    auto pair = [](double& p, double& n) {
        p = RandomNumber(0);
        n = RandomNumber(1);
    };
    for (int i = firstI; i <= lastI; ++i) {
        for (int j = firstJ; j <= lastJ; ++j) {
            double p, n;
            ParticleX(i, j) = nx;
            ParticleY(i, j) = ny;
            pair(p, n);
            ParticleVX(i, j) = static_cast<double>(nucleusSpeed) * 0.25 * (p - 0.5) * n;
            pair(p, n);
            ParticleVY(i, j) = static_cast<double>(nucleusSpeed) * 0.25 * (p - 0.5) * n;
            pair(p, n);
            ParticleVX(i, j) = ParticleVX(i, j) + EarthVX * 0.1 * (p + 0.5) * (n + 0.5);
            pair(p, n);
            ParticleVY(i, j) = ParticleVY(i, j) + EarthVY * 0.1 * (p + 0.5) * (n + 0.5);
            pair(p, n);
            ParticleVX(i, j) = ParticleVX(i, j) + ParticleVX(kNucleusSlot, kNucleusSlot) * (p + 0.5) * (n + 0.5);
            pair(p, n);
            ParticleVY(i, j) = ParticleVY(i, j) + ParticleVY(kNucleusSlot, kNucleusSlot) * (p + 0.5) * (n + 0.5);
            ParticleState(i, j) = 1.2;
            ParticleColour(i, j) = static_cast<int32_t>(colour);
        }
    }
}

// The comet torn apart at Jupiter: rows and columns 1 to 70 of the particle field
// become green fragments, one in six halfway between the nucleus and Jupiter, the
// rest at the nucleus, flying off with random velocities.
#include "core/scene_table.h"
#include "physics/physics.h"

void JupiterImpactFragments() {
    const double nvx = ParticleVX(kNucleusSlot, kNucleusSlot), nvy = ParticleVY(kNucleusSlot, kNucleusSlot);
    const float nucleusSpeed = static_cast<float>(SquareRoot(nvx * nvx + nvy * nvy));
    const float jupiterSpeed = static_cast<float>(SquareRoot(JupiterVX * JupiterVX + JupiterVY * JupiterVY));
    float fragmentCycle = 0;
    // The near miss of the Earth 8.1 years later needs a wider, faster spread.
    const bool setA = RunningProfile().jupiterFragmentSetA;
    const uint32_t green = MakeColor(0, 255, 0);

    // Its loops run on the frame loop's own counters, as the particle pass sets
    // them afresh before it reads them.
    for (LoopI = 1; LoopI <= 70; ++LoopI) {
        for (LoopJ = 1; LoopJ <= 70; ++LoopJ) {
            const int i = LoopI, j = LoopJ;
            fragmentCycle = fragmentCycle + 1;
            if (fragmentCycle > 6) fragmentCycle = 1;
            const bool between = fragmentCycle == 1;
            if (between) {
                ParticleX(i, j) = (ParticleX(kNucleusSlot, kNucleusSlot) + JupiterX) / 2;
                ParticleY(i, j) = (ParticleY(kNucleusSlot, kNucleusSlot) + JupiterY) / 2;
            } else {
                ParticleX(i, j) = ParticleX(kNucleusSlot, kNucleusSlot);
                ParticleY(i, j) = ParticleY(kNucleusSlot, kNucleusSlot);
            }
            double sx, sy, cx, cy;
            if (setA) {
                sx = between ? static_cast<float>(5.0f * jupiterSpeed) : static_cast<float>(20.0f * nucleusSpeed);
                sy = between ? static_cast<float>(5.0f * jupiterSpeed) : static_cast<float>(6.0f * nucleusSpeed);
                cx = 5;
                cy = 1.5;
            } else {
                sx = sy = static_cast<double>(nucleusSpeed) * (between ? 0.5 : 1.5);
                cx = cy = 1.25;
            }
            double p, n;
            auto draw = [&] {
                p = RandomNumber(1);
                n = RandomNumber(1);
            };
            draw();
            ParticleVX(i, j) = sx * (p - 0.5) * n;
            draw();
            ParticleVY(i, j) = sy * (p - 0.5) * n;
            draw();
            ParticleVX(i, j) = ParticleVX(i, j) + JupiterVX * 0.5 * (p + 0.5) * (n + 0.5);
            draw();
            ParticleVY(i, j) = ParticleVY(i, j) + JupiterVY * 0.5 * (p + 0.5) * (n + 0.5);
            draw();
            ParticleVX(i, j) = ParticleVX(i, j) + ParticleVX(kNucleusSlot, kNucleusSlot) * cx * (p + 0.5) * (n + 0.5);
            draw();
            ParticleVY(i, j) = ParticleVY(i, j) + ParticleVY(kNucleusSlot, kNucleusSlot) * cy * (p + 0.5) * (n + 0.5);
            ParticleState(i, j) = 1.2;
            ParticleColour(i, j) = static_cast<int32_t>(green);
        }
    }
}

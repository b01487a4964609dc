// Gravity of one moving planet-surface particle of the two-dimensional scenes,
// with the damping below the surface that grows once the comet has left.
#include <cmath>

#include "physics/physics.h"

void SurfaceParticleGravity(float& SurfaceIndex, float& LayerIndex, float& AccelX, float& AccelY) {
    double& x = SurfaceX(SurfaceIndex, LayerIndex);
    double& y = SurfaceY(SurfaceIndex, LayerIndex);
    double& vx = SurfaceVX(SurfaceIndex, LayerIndex);
    double& vy = SurfaceVY(SurfaceIndex, LayerIndex);

    double dx = x - PlanetX;
    double dy = y - PlanetY;
    float surfaceDist = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    float damping = ParticleVX(kNucleusSlot, kNucleusSlot) > 15 ? 0.95f : 0.98f;
    if (surfaceDist < 1) surfaceDist = 1;

    if (surfaceDist < static_cast<float>(PlanetRadius)) {
        double d = damping;
        vx = vx * d;
        vy = vy * d;
        double sinceExit = StepCount - ExitStep;
        if (ExitStep > 0 && sinceExit > 10) {
            vx = 0.9 * (vx * d);
            vy = 0.9 * (vy * d);
        }
        if (ExitStep > 0 && sinceExit > 20) {
            vx = 0.8 * (vx * d);
            vy = 0.8 * (vy * d);
        }
        if (ExitStep > 0 && sinceExit > 50) {
            vx = 0.8 * (vx * d);
            vy = 0.8 * (vy * d);
        }
        if (ExitStep > 0 && sinceExit > 100) {
            // Long after the comet has gone the crust settles for good.
            AccelX = 0;
            AccelY = 0;
            vx = 0;
            vy = 0;
            return;
        }
    }

    surfaceDist = 1000 * surfaceDist;  // metres
    long double metres = surfaceDist;
    float surfaceAccel = static_cast<float>(static_cast<long double>(PlanetGM) / (metres * metres) / 1000);
    surfaceDist = surfaceDist / 1000;  // km again
    float perKm = surfaceAccel / surfaceDist;
    AccelX = static_cast<float>(static_cast<double>(perKm) * (PlanetX - x));
    AccelY = static_cast<float>(static_cast<double>(perKm) * (PlanetY - y));
}

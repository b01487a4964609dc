// Comet-particle gravity of the two-dimensional planet scenes (F1 to F5): the
// planet's pull above its surface, sinking while the nucleus is clear of it, and
// the splash, colouring and surface strike while the nucleus is near.
#include <cmath>

#include "physics/physics.h"

namespace {

// sqrt(dx^2 + dy^2): the squares summed in extended precision, the root in 64 bits.
inline double PlaneLength(long double dx, long double dy) {
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

inline float NucleusSpeedNow(double& nucleusVX, double& nucleusVY) {
    return static_cast<float>(PlaneLength(nucleusVX, nucleusVY));
}

// Sets the seven layers of surface column c moving after a strike with the
// particle's splashed velocity (vx, vy).
void SetColumnMoving(int c, double vx, double vy, double& nucleusVX, double& nucleusVY) {
    for (int k = 1; k <= 7; ++k) {
        // The most recent value again, without a draw.
        float layerSpread = static_cast<float>(static_cast<double>(RandomNumber(0)) + 0.5);
        double u1 = RandomNumber(1);
        double s = vx * (u1 - 0.5) * 1.5;
        double u2 = RandomNumber(1);
        double w = vy * (u2 - 0.5) * 1.5;
        if (u2 - 0.3 < 0) {
            float nucleusSpeed = NucleusSpeedNow(nucleusVX, nucleusVY);
            // Once the nucleus itself has come to rest the ratios have no value;
            // 0 keeps the layers finite (they end at rest, the column unstruck).
            float speedRatioX = 0;
            float speedRatioY = 0;
            if (nucleusSpeed != 0) {
                speedRatioX = static_cast<float>(vx / static_cast<double>(nucleusSpeed));
                speedRatioY = static_cast<float>(vy / static_cast<double>(nucleusSpeed));
            }
            double u3 = RandomNumber(1);
            s = (s + 1) + static_cast<double>(speedRatioY) * (vx * (u3 - 0.3));
            double u4 = RandomNumber(1);
            w = (w + 1) + static_cast<double>(speedRatioX) * (vy * (u4 - 0.3));
            if (w < -12) {
                float u5 = RandomNumber(1);
                s = static_cast<double>(u5 + 1.0f) * s;
            }
            if (std::fabs(vx) > std::fabs(vy)) {
                double u = RandomNumber(1);
                s = s + (u + 0.5) * vx;
            } else {
                double u = RandomNumber(1);
                w = w + (u + 0.5) * vy;
            }
        } else {
            double u3 = RandomNumber(1);
            s = (s + 1) + (u3 + 0.3) * vx;
            double u4 = RandomNumber(1);
            w = (w + 1) + (u4 + 0.3) * vy;
        }
        if (std::fabs(s) > std::fabs(vx) * 2.5) s = vx * layerSpread * 2.5;
        if (std::fabs(w) > std::fabs(vy) * 2.5) w = vy * layerSpread * 2.5;
        SurfaceVX(c, k) = s;
        SurfaceVY(c, k) = w;
    }
}

}  // namespace

void CometGravityPlanetScenes(float& DvX, float& DvY, float& /*DvZ*/) {
    double& nucleusX = ParticleX(GridCentreX, GridCentreY);
    double& nucleusY = ParticleY(GridCentreX, GridCentreY);
    NucleusDistance = PlaneLength(static_cast<long double>(nucleusX) - PlanetX,
                                  static_cast<long double>(nucleusY) - PlanetY);

    double& x = ParticleX(LoopI, LoopJ);
    double& y = ParticleY(LoopI, LoopJ);
    float planetDist = static_cast<float>(PlaneLength(static_cast<long double>(x) - PlanetX,
                                                      static_cast<long double>(y) - PlanetY));
    float impactRange = static_cast<float>(PlanetRadius + 2 * CometRadius);

    // Above the surface: the planet's pull.
    if (planetDist > static_cast<float>(PlanetRadius)) {
        long double d = planetDist;
        float planetAccel = static_cast<float>(static_cast<long double>(PlanetGM) / (d * d) / 1e9L);
        float perKm = planetAccel / planetDist;
        DvX = static_cast<float>(VelocityStep * (static_cast<double>(perKm) * (PlanetX - x)));
        DvY = static_cast<float>(VelocityStep * (static_cast<double>(perKm) * (PlanetY - y)));
        return;
    }

    double& vx = ParticleVX(LoopI, LoopJ);
    double& vy = ParticleVY(LoopI, LoopJ);
    double& state = ParticleState(LoopI, LoopJ);

    // At the surface while the nucleus is clear of the planet: the particle sinks.
    if (static_cast<float>(NucleusDistance) >= impactRange) {
        state = state - 0.2;
        DvX = 0;
        DvY = 0;
        if (static_cast<float>(state) < 1.1f) {
            vx = 0;
            vy = 0;
        }
        return;
    }

    // A strike while the nucleus is near: splash, colour, column strike.
    DvX = 0;
    DvY = 0;
    double& nucleusVX = ParticleVX(kNucleusSlot, kNucleusSlot);
    double& nucleusVY = ParticleVY(kNucleusSlot, kNucleusSlot);

    float strikeColumn = static_cast<float>(x - PlanetX);
    if (strikeColumn < 1) strikeColumn = 1;
    if (strikeColumn > 7500) strikeColumn = 7500;
    float nucleusSpeed = NucleusSpeedNow(nucleusVX, nucleusVY);
    RandomNumber(1);
    {
        double r1 = RandomNumber(1);
        double r2 = RandomNumber(1);
        vx = r2 * (static_cast<double>(nucleusSpeed) * (r1 - 0.5));
        double r3 = RandomNumber(1);
        double r4 = RandomNumber(1);
        vy = r4 * (static_cast<double>(nucleusSpeed) * (r3 - 0.5));
        // The nucleus's velocity as it stands now: for the nucleus itself, the one
        // just written.
        double r5 = RandomNumber(1);
        double r6 = RandomNumber(1);
        vx = vx + ((r6 + 0.5) * ((r5 + 0.5) * nucleusVX)) / 1.5;
        double r7 = RandomNumber(1);
        double r8 = RandomNumber(1);
        vy = vy + ((r8 + 0.5) * ((r7 + 0.5) * nucleusVY)) / 1.5;
    }
    float splashCapX = static_cast<float>(6 * std::fabs(nucleusVX));
    float splashCapY = static_cast<float>(6 * std::fabs(nucleusVY));
    if (static_cast<float>(std::fabs(vx)) > splashCapX) vx = 0;
    if (static_cast<float>(std::fabs(vy)) > splashCapY) vy = 0;

    int32_t& colour = ParticleColour(LoopI, LoopJ);
    if (vx > 0 || vy > 0) {
        float splashSpeed = static_cast<float>(PlaneLength(vx, vy));
        colour = static_cast<int32_t>(MakeColor(0, 0, 255));
        if (splashSpeed > 11.2f) {
            float t = static_cast<float>((static_cast<double>(splashSpeed) - 11.2) * 10);
            colour = static_cast<int32_t>(
                MakeColor(255, std::nearbyint(t), std::nearbyint(t / 5.0f)));
        }
    }

    int c = static_cast<int>(std::nearbyint(strikeColumn));
    if (SurfaceVX(c, 1) > 0) return;  // struck already
    state = state + 0.1;
    if (static_cast<float>(state) >= 3.5f) {
        vx = 0;
        vy = 0;
        state = 0;
        colour = static_cast<int32_t>(MakeColor(0, 0, 255));
        return;
    }
    SetColumnMoving(c, vx, vy, nucleusVX, nucleusVY);
}

// One simulated second of the jetted material in rows 226-300: the fireball rows
// fade and go out, flying particles fall under gravity (the fireball rows fly
// straight) and slow in the air, landed ones turn with the planet, fast particles
// near the ground throw fire streaks, and particles land or are dropped far away.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "globe/globe.h"
#include "planet/flight_steps.h"
#include "planet/particle_field.h"
#include "platform/platform.h"

namespace {

// Thirty short lines from the particle to random points of a square about it.
void FireStreaks(int view, double x, double y, double z, float k) {
    double h, v;
    if (!GlobeVisibleComet(view, x, y, z, h, v)) return;
    const float red = 4 * k + 50;
    const uint32_t colour = MakeColor(red, 50, 0);
    const float hh = static_cast<float>(h), vv = static_cast<float>(v);
    for (int n = 0; n < 30; ++n) {
        const float r1 = RandomNumber();
        const float r2 = RandomNumber();
        DrawLine(hh, vv, static_cast<float>(hh + (r2 - 0.5) * k), static_cast<float>(vv + (r1 - 0.5) * k), colour);
    }
}

}  // namespace

void ChesapeakeParticleFlight(ChesapeakeWork& w) {
    w.FirstRow = 226;
    w.LastRow = 300;
    const float t = w.SceneTime;
    const double R = PlanetRadius;
    const long double gm = PlanetGM;
    const bool drag = w.AirDrag == "Yes" && t > 30;
    const bool turning = EarthRotation == "Yes";
    const bool fires = t > 70 && DisplayFires == "Yes";
    const float fireHeight = static_cast<float>(R + 190);
    const float ground = static_cast<float>(R + 2);
    const double theta = EarthRotationStep;
    const double ct = std::cos(theta), st = std::sin(theta);
    const int view = GlobeViewOf(w.GlobeView);
    const uint32_t fireball = MakeColor(255.0f - 10.0f * t, 0, 0);

    for (int i = 226; i <= 300; ++i) {
        for (int j = 1; j <= 300; ++j) {
            double& state = ParticleState.Unchecked(i, j);
            // Nothing happens to a slot that is off: every step below asks for a
            // state above 0.
            if (!(state > 0)) continue;
            double& x = ParticleX.Unchecked(i, j);
            double& y = ParticleY.Unchecked(i, j);
            double& z = ParticleZ.Unchecked(i, j);
            double& vx = ParticleVX.Unchecked(i, j);
            double& vy = ParticleVY.Unchecked(i, j);
            double& vz = ParticleVZ.Unchecked(i, j);
            const float d = static_cast<float>(std::sqrt(x * x + y * y + z * z));
            w.ParticleSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));

            if (i <= 260) {
                ParticleColour.Unchecked(i, j) = static_cast<int32_t>(fireball);
                if (t > 20) state = 0;
            }
            if (static_cast<float>(state) == 1.2f) {
                if (i >= 261) {
                    float pull = 0;
                    PullTowardCentre(gm, d, pull, x, y, z, vx, vy, vz);
                }
                // The Chesapeake drag has no cap at the particle's speed.
                if (drag)
                    DragStep(AirDensityAt(static_cast<double>(d) - R), ParticleSize.Unchecked(i, j), w.ParticleSpeed,
                             false, vx, vy, vz);
                MoveWithTrail(i, j);
            }
            if (state == 1) {
                if (i <= 259) state = 0;
                if (turning) {
                    TurnPoint32(ParticlePrev2X.Unchecked(i, j), ParticlePrev2Y.Unchecked(i, j), ct, st);
                    TurnPoint32(x, y, ct, st);
                }
            }
            if (!(state > 0)) continue;
            const float d2 = static_cast<float>(std::sqrt(x * x + y * y + z * z));
            if (d2 <= fireHeight && fires) {
                w.ParticleSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
                if (w.ParticleSpeed > 6 && view >= 0) {
                    const float k = static_cast<float>((200 + R - d2) / 4);
                    FireStreaks(view, x, y, z, k);
                }
            }
            if (d2 <= ground && t > 3) state = 1;
            if (d2 > 50000 && t < 3500) state = 0;
        }
    }
}

// The simulation of one frame (one second): the comets under the planet's gravity,
// whose first contact starts the scene clock, and the debris: gravity, air drag,
// fire streaks, landing, dropping, and the landed debris turning with the planet.
#include <cmath>
#include <string>

#include "globe/globe.h"
#include "planet/flight_steps.h"
#include "platform/platform.h"

void CometStep(GlobeWork& w) {
    const double gm = PlanetGM;
    for (w.GlobeI = 0; w.GlobeI <= w.LastCometSlot; w.GlobeI = w.GlobeI + 1) {
        const float c = w.GlobeI;
        const double px = CometSlotX(c), py = CometSlotY(c), pz = CometSlotZ(c);
        w.CentreDistance = static_cast<float>(std::sqrt(px * px + py * py + pz * pz));
        const float d = w.CentreDistance;
        // A slot at the centre (one the scene's table leaves unset) is not pulled.
        PullTowardCentre(gm, d, w.GravityAccel, px, py, pz, CometSlotVX(c), CometSlotVY(c), CometSlotVZ(c));
        CometSlotX(c) = px + CometSlotVX(c);
        CometSlotY(c) = py + CometSlotVY(c);
        CometSlotZ(c) = pz + CometSlotVZ(c);
        const float touch = static_cast<float>(static_cast<double>(CometSlotSize(c)) + PlanetRadius);
        if (d < touch && w.ImpactStarted != "Yes") {
            w.SceneTime = 1;
            w.ImpactStarted = "Yes";
        }
    }
}

namespace {

// Thirty short lines around the particle's drawn place, redder the lower it is.
void FireStreaks(GlobeWork& w, int view, int i, int j) {
    const float k = static_cast<float>((200 + PlanetRadius - w.CentreDistance) / 4);
    const float red = 4 * k + 50;
    const uint32_t colour = MakeColor(std::nearbyint(red), 50, 0);
    double h, v;
    if (!GlobeVisibleComet(view, ParticleX.Unchecked(i, j), ParticleY.Unchecked(i, j), ParticleZ.Unchecked(i, j), h,
                           v))
        return;
    for (int n = 0; n < 30; ++n) {
        const float r1 = RandomNumber();
        const float r2 = RandomNumber();
        DrawLine(h, v, h + (r2 - 0.5) * k, v + (r1 - 0.5) * k, colour);
    }
}

}  // namespace

void DebrisStep(GlobeWork& w) {
    w.GlobeRowCount = 150;
    if (ParticleRows == "200") w.GlobeRowCount = 200;
    else if (ParticleRows == "250") w.GlobeRowCount = 250;
    else if (ParticleRows == "300") w.GlobeRowCount = 300;
    if (SceneName == "Egypt") {
        w.GlobeRowCount = 175;
        if (w.SceneTime > 140) w.GlobeRowCount = 225;
    }

    const bool egypt = SceneName == "Egypt";
    const bool mars = SceneName == "MARS";
    const bool drag = w.AirDrag == "Yes" && w.SceneTime > 30;
    const bool turning = EarthRotation == "Yes";
    const bool fires = w.SceneTime > 70 && DisplayFires == "Yes";
    const bool landingTime = egypt ? w.SceneTime > 5 : w.SceneTime > 3;
    const bool dropping = w.SceneTime < 3500;
    const double R = PlanetRadius;
    const double gm = PlanetGM;
    const float fireHeight = static_cast<float>(R + 190);
    const float ground = static_cast<float>(egypt ? R : R + 2);
    const double theta = EarthRotationStep;
    const double ct = std::cos(theta), st = std::sin(theta);
    const int view = GlobeViewOf(w.GlobeView);
    const int rows = static_cast<int>(w.GlobeRowCount);

    for (int i = 1; i <= rows; ++i) {
        w.GlobeI = static_cast<float>(i);
        for (int j = 1; j <= 300; ++j) {
            w.GlobeJ = static_cast<float>(j);
            double& x = ParticleX.Unchecked(i, j);
            double& y = ParticleY.Unchecked(i, j);
            double& z = ParticleZ.Unchecked(i, j);
            double& vx = ParticleVX.Unchecked(i, j);
            double& vy = ParticleVY.Unchecked(i, j);
            double& vz = ParticleVZ.Unchecked(i, j);
            const double state = ParticleState.Unchecked(i, j);
            // An inactive slot takes nothing; its distance and speed would be
            // measured only to be overwritten by the next slot.
            if (!(state > 0)) continue;
            w.CentreDistance = static_cast<float>(std::sqrt(x * x + y * y + z * z));
            w.ParticleSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));

            if (static_cast<float>(state) == 1.2f) {
                const float d = w.CentreDistance;
                PullTowardCentre(gm, d, w.GravityAccel, x, y, z, vx, vy, vz);
                if (drag) {
                    float rho = AirDensityAt(static_cast<double>(d) - R);
                    if (mars) rho = rho / 100;
                    // The globe's drag never takes more than the particle's speed.
                    DragStep(rho, ParticleSize.Unchecked(i, j), w.ParticleSpeed, true, vx, vy, vz);
                }
                ParticlePrev2X.Unchecked(i, j) = ParticlePrevX.Unchecked(i, j);
                ParticlePrevX.Unchecked(i, j) = x;
                ParticlePrev2Y.Unchecked(i, j) = ParticlePrevY.Unchecked(i, j);
                ParticlePrevY.Unchecked(i, j) = y;
                ParticlePrev2Z.Unchecked(i, j) = ParticlePrevZ.Unchecked(i, j);
                ParticlePrevZ.Unchecked(i, j) = z;
                x = x + vx;
                y = y + vy;
                z = z + vz;
            }
            if (state == 1 && turning) {
                double& x2 = ParticlePrev2X.Unchecked(i, j);
                double& y2 = ParticlePrev2Y.Unchecked(i, j);
                w.RotationTemp = TurnPoint32(x2, y2, ct, st);
                w.RotationTemp = TurnPoint32(x, y, ct, st);
            }
            {
                w.CentreDistance = static_cast<float>(std::sqrt(x * x + y * y + z * z));
                const float d = w.CentreDistance;
                if (fires && d <= fireHeight) {
                    w.ParticleSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
                    if (w.ParticleSpeed > 6 && view >= 0) FireStreaks(w, view, i, j);
                }
                // Only debris that flew can land: surface material that no comet
                // launched still waits at the planet's centre, where it never was
                // debris and leaves no mark.
                if (landingTime && d <= ground && static_cast<float>(state) == 1.2f)
                    ParticleState.Unchecked(i, j) = 1;
                if (dropping && d > 50000) ParticleState.Unchecked(i, j) = 0;
            }
        }
    }
}

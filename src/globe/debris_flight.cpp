// The simulation of one frame (one second): the comets under the planet's gravity,
// whose first contact starts the scene clock, and the debris: gravity, air drag,
// fire streaks, landing, dropping, and the landed debris turning with the planet.
#include <cmath>
#include <string>

#include "globe/globe.h"
#include "platform/platform.h"

float AirDensityAt(double h) {
    struct Row {
        double below;
        float rho;
    };
    static constexpr Row kRows[] = {
        {1, 1.225f},    {2, 1.116f},     {3, 1.006f},      {4, 0.909f},   {5, 0.819f},      {6, 0.736f},
        {7, 0.66f},     {8, 0.59f},      {9, 0.525f},      {10, 0.466f},  {11, 0.413f},     {12, 0.364f},
        {15, 0.2525f},  {18, 0.1575f},   {21, 0.098f},     {24, 0.0605f}, {27, 0.0375f},    {30, 0.0235f},
        {50, 0.0038f},  {75, 0.000177f}, {100, 0.000004f}, {150, 3.8E-7f}, {200, 1.25E-9f}, {250, 1E-10f},
    };
    for (const Row& row : kRows)
        if (h < row.below) return row.rho;
    return 0;
}

void CometStep(GlobeWork& w) {
    const double gm = PlanetGM;
    for (w.GlobeI = 0; w.GlobeI <= w.LastCometSlot; w.GlobeI = w.GlobeI + 1) {
        const float c = w.GlobeI;
        const double px = CometSlotX(c), py = CometSlotY(c), pz = CometSlotZ(c);
        w.CentreDistance = static_cast<float>(std::sqrt(px * px + py * py + pz * pz));
        const float d = w.CentreDistance;
        // A slot at the centre (one the scene's table leaves unset) is not pulled:
        // the pull has no direction there.
        if (d > 0 && std::isfinite(d)) {
            w.GravityAccel = static_cast<float>(gm / (static_cast<double>(d) * d) / 1E9);
            const float q = w.GravityAccel / d;
            CometSlotVX(c) = CometSlotVX(c) + (-px) * q;
            CometSlotVY(c) = CometSlotVY(c) + (-py) * q;
            CometSlotVZ(c) = CometSlotVZ(c) + (-pz) * q;
        }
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

// Thirty short lines around the drawn place of slot (i, j), at distance d from the
// centre: redder the lower it is.
void FireStreaks(int view, int i, int j, float d) {
    const float k = static_cast<float>((200 + PlanetRadius - d) / 4);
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
        // Deliberately not the drawing's > 40: rows 176-225 fly from 141 on, are drawn from 41.
        if (w.SceneTime > 140) w.GlobeRowCount = 225;
    }

    const bool egypt = SceneName == "Egypt";
    const bool mars = SceneName == "MARS";
    const bool drag = w.AirDrag == "Yes" && w.SceneTime > 30;
    const bool turning = EarthRotation == "Yes";
    const bool fires = w.SceneTime > 70 && DisplayFires == "Yes";
    // "Egypt" lands later and on the bare radius, every other scene 2 km above it.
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
                if (d > 0 && std::isfinite(d)) {
                    w.GravityAccel = static_cast<float>(gm / (static_cast<double>(d) * d) / 1E9);
                    const float q = w.GravityAccel / d;
                    vx = vx + (-x) * q;
                    vy = vy + (-y) * q;
                    vz = vz + (-z) * q;
                }
                if (drag) {
                    float rho = AirDensityAt(static_cast<double>(d) - R);
                    if (mars) rho = rho / 100;
                    const double size = ParticleSize.Unchecked(i, j);
                    const float s = w.ParticleSpeed;
                    // Nothing to slow at rest or without size; and no drag takes
                    // more than the particle's speed in one second.
                    if (s > 0 && size > 0) {
                        const float area = static_cast<float>(3.141592654 * size * size);
                        const float mass = static_cast<float>(4188.79 * size * size * size);
                        const float v1000 = 1000 * s;
                        const float force = static_cast<float>(0.5 * rho * (static_cast<double>(v1000) * v1000) * area);
                        float loss = static_cast<float>(static_cast<double>(force) / mass / 1000);
                        if (loss > s) loss = s;
                        vx = vx - vx * loss / s;
                        vy = vy - vy * loss / s;
                        vz = vz - vz * loss / s;
                    }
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
                w.RotationTemp = static_cast<float>(x2);
                x2 = x2 * ct - y2 * st;
                y2 = y2 * ct + st * static_cast<double>(w.RotationTemp);
                w.RotationTemp = static_cast<float>(x);
                x = x * ct - y * st;
                y = y * ct + st * static_cast<double>(w.RotationTemp);
            }
            {
                w.CentreDistance = static_cast<float>(std::sqrt(x * x + y * y + z * z));
                const float d = w.CentreDistance;
                if (fires && d <= fireHeight) {
                    w.ParticleSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
                    if (w.ParticleSpeed > 6 && view >= 0) FireStreaks(view, i, j, d);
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

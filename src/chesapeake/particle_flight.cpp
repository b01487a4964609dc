// One simulated second of the jetted material in rows 226-300: the fireball rows
// fade and go out, flying particles fall under gravity (the fireball rows fly
// straight) and slow in the air, landed ones turn with the planet, fast particles
// near the ground throw fire streaks, and particles land or are dropped far away.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "globe/globe.h"
#include "platform/platform.h"

float ChesapeakeAirDensity(double h) {
    struct Row {
        double below;
        float rho;
    };
    static constexpr Row kRows[] = {
        {1, 1.225f},    {2, 1.116f},     {3, 1.006f},      {4, 0.909f},    {5, 0.819f},     {6, 0.736f},
        {7, 0.66f},     {8, 0.59f},      {9, 0.525f},      {10, 0.466f},   {11, 0.413f},    {12, 0.364f},
        {15, 0.2525f},  {18, 0.1575f},   {21, 0.098f},     {24, 0.0605f},  {27, 0.0375f},   {30, 0.0235f},
        {50, 0.0038f},  {75, 1.77E-4f},  {100, 4E-6f},     {150, 3.8E-7f}, {200, 1.25E-9f}, {250, 1E-10f},
    };
    for (const Row& row : kRows)
        if (h < row.below) return row.rho;
    return 0;
}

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
                // No pull at the centre itself, no drag at rest: neither has a
                // direction there.
                if (i >= 261 && d > 0) {
                    const float a = static_cast<float>(gm / (static_cast<long double>(d) * d) / 1E9L);
                    const float q = a / d;
                    vx = vx - x * q;
                    vy = vy - y * q;
                    vz = vz - z * q;
                }
                if (drag && w.ParticleSpeed > 0) {
                    const float rho = ChesapeakeAirDensity(static_cast<double>(d) - R);
                    const double size = ParticleSize.Unchecked(i, j);
                    const float area = static_cast<float>(3.141592654 * size * size);
                    const float mass = static_cast<float>(4188.79 * size * size * size);
                    const float v1000 = 1000 * w.ParticleSpeed;
                    const float force =
                        static_cast<float>(static_cast<double>(v1000) * v1000 * (0.5 * rho) * area);
                    const float loss = static_cast<float>(static_cast<double>(force) / mass / 1000);
                    const float s = w.ParticleSpeed;
                    vx = vx - vx * loss / s;
                    vy = vy - vy * loss / s;
                    vz = vz - vz * loss / s;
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
            if (state == 1) {
                if (i <= 259) state = 0;
                if (turning) {
                    double& x2 = ParticlePrev2X.Unchecked(i, j);
                    double& y2 = ParticlePrev2Y.Unchecked(i, j);
                    float oldX = static_cast<float>(x2);
                    x2 = x2 * ct - y2 * st;
                    y2 = static_cast<double>(oldX) * st + y2 * ct;
                    oldX = static_cast<float>(x);
                    x = x * ct - y * st;
                    y = static_cast<double>(oldX) * st + y * ct;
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

// The simulation of one frame (one second): the comets under the planet's gravity,
// whose first contact starts the scene clock, and the debris: gravity, air drag,
// fire streaks, landing, dropping, and the landed debris turning with the planet.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/scene_table.h"
#include "globe/globe.h"
#include "planet/comet_slots.h"
#include "planet/flight_steps.h"
#include "planet/particle_field.h"
#include "platform/platform.h"

void CometStep(GlobeWork& w) {
    for (w.GlobeI = 0; w.GlobeI <= w.LastCometSlot; w.GlobeI = w.GlobeI + 1)
        CometSlotStep(static_cast<int>(w.GlobeI), w.CentreDistance, w.GravityAccel, w.SceneTime, w.ImpactStarted);
}

namespace {

// Thirty short lines around the particle's drawn place, redder the lower it is
// (d: its distance from the centre; x, y, z: its place).
void FireStreaks(float d, int view, double x, double y, double z) {
    const float k = static_cast<float>((200 + PlanetRadius - d) / 4);
    const float red = 4 * k + 50;
    const uint32_t colour = MakeColor(std::nearbyint(red), 50, 0);
    double h, v;
    if (!GlobeVisibleComet(view, x, y, z, h, v)) return;
    float r[60];
    RandomNumbers(r, 60);
    double ends[60];
    for (int n = 0; n < 30; ++n) {
        const float r1 = r[2 * n];
        const float r2 = r[2 * n + 1];
        ends[2 * n] = h + (r2 - 0.5) * k;
        ends[2 * n + 1] = v + (r1 - 0.5) * k;
    }
    DrawLinesFrom(h, v, ends, 30, colour);
}

// A slot whose fire streaks are due, its place after the step and its distance
// from the centre.
struct FireSlot {
    int i;
    float d;
    double x, y, z;
};

// The value that the slot latest in row order (i, then j) gave a working variable.
struct LastInRowOrder {
    int key = -1;
    float value = 0;
    void Offer(int slotKey, float v) {
        if (slotKey >= key) key = slotKey, value = v;
    }
    void Into(float& variable) const {
        if (key >= 0) variable = value;
    }
};

}  // namespace

void DebrisStep(GlobeWork& w) {
    w.GlobeRowCount = 150;
    if (ParticleRows == "200") w.GlobeRowCount = 200;
    else if (ParticleRows == "250") w.GlobeRowCount = 250;
    else if (ParticleRows == "300") w.GlobeRowCount = 300;
    const bool egypt = RunningSceneId() == SceneId::Egypt;
    if (egypt) {
        w.GlobeRowCount = 175;
        // Deliberately not the drawing's > 40: rows 176-225 fly from 141 on, are drawn from 41.
        if (w.SceneTime > 140) w.GlobeRowCount = 225;
    }

    const bool mars = RunningSceneId() == SceneId::Mars;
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

    // Each slot's step reads and writes only that slot, so the slots are stepped
    // with i fastest, as they lie in memory. What the order of the slots row by row
    // decides stays in that order: the fire streaks (their random numbers and
    // pixels) are drawn after the steps, and the working variables end with the
    // values of the slot latest in that order that set them.
    static std::vector<FireSlot> fireSlots;
    fireSlots.clear();
    LastInRowOrder lastDistance, lastSpeed, lastAccel, lastTemp;
    for (int j = 1; j <= 300; ++j) {
        for (int i = 1; i <= rows; ++i) {
            const int key = i * 512 + j;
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
            const float distance = static_cast<float>(std::sqrt(x * x + y * y + z * z));
            float speed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));

            if (static_cast<float>(state) == 1.2f) {
                const float d = distance;
                float accel = 0;
                if (PullHasDirection(d)) {
                    PullTowardCentre(gm, d, accel, x, y, z, vx, vy, vz);
                    lastAccel.Offer(key, accel);
                }
                if (drag) {
                    float rho = AirDensityAt(static_cast<double>(d) - R);
                    if (mars) rho = rho / 100;
                    // The globe's drag never takes more than the particle's speed.
                    DragStep(rho, ParticleSize.Unchecked(i, j), speed, true, vx, vy, vz);
                }
                MoveWithTrail(i, j);
            }
            if (state == 1 && turning) {
                double& x2 = ParticlePrev2X.Unchecked(i, j);
                double& y2 = ParticlePrev2Y.Unchecked(i, j);
                TurnPoint32(x2, y2, ct, st);
                lastTemp.Offer(key, TurnPoint32(x, y, ct, st));
            }
            {
                const float d = static_cast<float>(std::sqrt(x * x + y * y + z * z));
                lastDistance.Offer(key, d);
                if (fires && d <= fireHeight) {
                    speed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
                    if (speed > 6 && view >= 0) fireSlots.push_back({i, d, x, y, z});
                }
                lastSpeed.Offer(key, speed);
                // Only debris that flew can land: surface material that no comet
                // launched still waits at the planet's centre, where it never was
                // debris and leaves no mark.
                if (landingTime && d <= ground && static_cast<float>(state) == 1.2f)
                    ParticleState.Unchecked(i, j) = 1;
                if (dropping && d > 50000) ParticleState.Unchecked(i, j) = 0;
            }
        }
    }
    // Into row order: stepped column by column, each row's slots come in order of j.
    static std::vector<FireSlot> inRowOrder;
    int firstOfRow[302] = {};
    for (const FireSlot& f : fireSlots) ++firstOfRow[f.i + 1];
    for (int i = 1; i <= 301; ++i) firstOfRow[i] += firstOfRow[i - 1];
    inRowOrder.resize(fireSlots.size());
    for (const FireSlot& f : fireSlots) inRowOrder[static_cast<size_t>(firstOfRow[f.i]++)] = f;
    for (const FireSlot& f : inRowOrder) FireStreaks(f.d, view, f.x, f.y, f.z);
    if (rows >= 1) {
        w.GlobeI = static_cast<float>(rows);
        w.GlobeJ = 300;
    }
    lastDistance.Into(w.CentreDistance);
    lastSpeed.Into(w.ParticleSpeed);
    lastAccel.Into(w.GravityAccel);
    lastTemp.Into(w.RotationTemp);
}

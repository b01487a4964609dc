// What the ejecta stages share: the working values of one call and the steps that
// several stages apply to a slot of the particle field. Internal to this folder.
#pragma once

#include <cmath>

#include "core/shared_state.h"
#include "physics/physics.h"
#include "planet/flight_steps.h"

// Working values of one call of BuildImpactEjecta (32-bit, zero at every call),
// with the call's arguments and the radii it reads.
struct EjectaCall {
    float Depth = 0;                   // D
    float Cx = 0, Cy = 0, Cz = 0;      // comet centre
    float Cvx = 0, Cvy = 0, Cvz = 0;   // comet velocity
    float CometSpeed = 0;              // S
    float BandFirstRow = 0, BandLastRow = 0;
    double CometR = 0;                 // CometRadius
    double PlanetR = 0;                // PlanetRadius
};

// Stages, in the order the entry runs them.
void ChesapeakeStage(const EjectaCall& call);
void RowPresetStage(const EjectaCall& call);
void ShallowStage(const EjectaCall& call);
void ReferenceBlock();
void MiddleLayerStage(const EjectaCall& call);
void DeepLayerStage(const EjectaCall& call);

// Layer limit of a stage: count × D ÷ (2r), the product in 32 bits, the quotient in
// 64, kept as 32 bits and capped at count.
float EjectaLayerLimit(const EjectaCall& call, float count);

// Start positions of slot (i, j); odd and even layers lie on opposite sides in y.
void PlaceByDepth(const EjectaCall& call, float i, float j);
void ResetYByDepth(const EjectaCall& call, float i, float j);
void PlaceAtCometCentre(const EjectaCall& call, float i, float j);
// Scales the position by 1.001 until it lies at least half a comet radius above
// the surface. A position at the centre cannot be scaled out and stays.
void PushOutAboveSurface(const EjectaCall& call, float i, float j);
// Scales the position by 1.01 until it lies outside the surface; the centre stays.
void PushOutToSurface(const EjectaCall& call, float i, float j);


void EarthRotationAdjust(float i, float j);

inline void SetFlying(float i, float j) { ParticleState(i, j) = 1.2; }

// The turns a launch velocity takes in "MARS": about y, about x, and about y back.
inline void TurnForMars(double& vx, double& vy, double& vz) {
    TurnPoint32(vx, vz, 0.9659, 0.2588);
    TurnPoint32(vy, vz, 0.9563, 0.2924);
    TurnPoint32(vx, vz, 0.9659, -0.2588);
}

// 32-bit length of a vector held in 64 bits or 32 bits, worked out in 64 bits. A
// sum of squares is never negative, so the plain root serves (and inlines).
inline float Length32(double x, double y, double z) {
    return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

// One flight of the trial copies of slot (i, j): `steps` one-second steps under the
// planet's pull; returns the end distance from the centre.
float TrialFlightEndDistance(float i, float j, int steps);

// Flies the slot's velocity for `steps` seconds; a flight ending below `bound`
// (32-bit compare) asks `redraw` for a new velocity, at most `maxRedraws` times, and
// the last redrawn velocity stays untested. Returns the number of redraws.
template <class Redraw>
int TrialFlight(float i, float j, int steps, float bound, int maxRedraws, Redraw&& redraw) {
    int redraws = 0;
    for (;;) {
        if (TrialFlightEndDistance(i, j, steps) >= bound) return redraws;
        redraw();
        ++redraws;
        if (redraws >= maxRedraws) return redraws;
    }
}

// Size from 20 + 230 × s2 after a smoothed refill; a particle too large for its
// speed q takes the second size instead (once, untested).
template <class SecondSize>
void ApplySizeRule(float i, float j, SecondSize&& secondSize) {
    const float vx = static_cast<float>(ParticleVX(i, j));
    const float vy = static_cast<float>(ParticleVY(i, j));
    const float vz = static_cast<float>(ParticleVZ(i, j));
    float q = Length32(vx, vy, vz);
    if (q < 0.1f) q = 0.1f;
    RandomShapeFactorsSmoothed();
    ParticleSize(i, j) = 20 + ShapeFactor2 * 230;
    const float limit = 200.0f * (2.0f / q);
    if (ParticleSize(i, j) > limit) ParticleSize(i, j) = secondSize();
}

// One draw of the generator.
inline float Draw() { return RandomNumber(1); }

inline bool OddLayer(float j) { return static_cast<int>(j) % 2 != 0; }
inline bool LayerDivisibleBy(float j, int n) { return static_cast<int>(j) % n == 0; }

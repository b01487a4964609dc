// The steps every planet scene takes with a point near its planet: the turn with
// the planet's spin, the pull toward the centre and the air's drag. They sit in the
// per-particle loops, so they are inline; the widths are part of each step's
// result and are the caller's (a position or velocity held in 32 or 64 bits, the
// pull worked out in 64 or 80 bits).
#pragma once

#include <cmath>

// The air density (kg/m^3) at altitude h km: 24 bands up to 250 km, 0 above.
float AirDensityAt(double altitude);

// Turns the point's coordinates (a, b) by the angle of cosine c and sine s, in
// their own plane. The old a is held in 32 bits in between, so the new b takes it
// rounded; the held value is returned for callers that keep it.
inline float TurnPoint32(double& a, double& b, double c, double s) {
    const float held = static_cast<float>(a);
    a = a * c - b * s;
    b = b * c + static_cast<double>(held) * s;
    return held;
}

// The pull GM / d^2 / 1000^3 in km/s^2 of a body of gm (m^3/s^2) at d km, worked
// out at the width W (double or long double) and stored in 32 bits; with `seconds`,
// the velocity that pull adds over that many seconds.
template <typename W>
inline float PullAt(W gm, float d) {
    return static_cast<float>(gm / (static_cast<W>(d) * d) / static_cast<W>(1E9));
}
template <typename W>
inline float PullAt(W gm, float d, W seconds) {
    return static_cast<float>(gm / (static_cast<W>(d) * d) / static_cast<W>(1E9) * seconds);
}

// Whether a pull toward the centre has a direction: not at the centre itself, nor
// at a distance that has overflowed.
inline bool PullHasDirection(float d) { return d > 0 && std::isfinite(d); }

// One step of the pull toward the centre on the velocity of the point (x, y, z) at
// distance d: each component loses its position × pull / d. `pull` takes the pull's
// value where there is one and keeps its old value where there is none.
template <typename W, typename P, typename V>
inline void PullTowardCentre(W gm, float d, float& pull, P x, P y, P z, V& vx, V& vy, V& vz) {
    if (!PullHasDirection(d)) return;
    pull = PullAt(gm, d);
    const float q = pull / d;
    vx = vx - x * q;
    vy = vy - y * q;
    vz = vz - z * q;
}
// The same over `seconds` seconds.
template <typename W, typename P, typename V>
inline void PullTowardCentre(W gm, float d, W seconds, float& pull, P x, P y, P z, V& vx, V& vy, V& vz) {
    if (!PullHasDirection(d)) return;
    pull = PullAt(gm, d, seconds);
    const float q = pull / d;
    vx = vx - x * q;
    vy = vy - y * q;
    vz = vz - z * q;
}
// In the plane of the two-dimensional views.
template <typename W, typename P, typename V>
inline void PullTowardCentre(W gm, float d, float& pull, P x, P y, V& vx, V& vy) {
    if (!PullHasDirection(d)) return;
    pull = PullAt(gm, d);
    const float q = pull / d;
    vx = vx - x * q;
    vy = vy - y * q;
}
template <typename W, typename P, typename V>
inline void PullTowardCentre(W gm, float d, W seconds, float& pull, P x, P y, V& vx, V& vy) {
    if (!PullHasDirection(d)) return;
    pull = PullAt(gm, d, seconds);
    const float q = pull / d;
    vx = vx - x * q;
    vy = vy - y * q;
}

// One second of air drag on a sphere of radius `size` (m) moving at `speed` km/s
// through air of density rho: the force 0.5 rho v^2 A (v in m/s) on a mass of
// density 1000 kg/m^3 takes `loss` km/s off the speed, shared by the components.
// With `capAtSpeed`, no drag takes more than the speed itself in one second.
// Nothing is slowed at rest or without size: neither has a drag to work out.
template <typename V>
inline void DragStep(float rho, double size, float speed, bool capAtSpeed, V& vx, V& vy, V& vz) {
    if (!(speed > 0 && size > 0)) return;
    const float area = static_cast<float>(3.141592654 * size * size);
    const float mass = static_cast<float>(4188.79 * size * size * size);
    const float v1000 = 1000 * speed;
    const float force = static_cast<float>(0.5 * rho * (static_cast<double>(v1000) * v1000) * area);
    float loss = static_cast<float>(static_cast<double>(force) / mass / 1000);
    if (capAtSpeed && loss > speed) loss = speed;
    vx = vx - vx * loss / speed;
    vy = vy - vy * loss / speed;
    vz = vz - vz * loss / speed;
}

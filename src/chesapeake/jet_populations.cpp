// Three populations of material jetted from one source point beside the impact
// site: a ring-shaped spray (rows 151-225), a fast red burst (rows 226-300) and a
// slower jet of large particles coloured by speed written over the burst's rows
// 261-300. Every draw comes in a fixed order, slot after slot.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "physics/physics.h"
#include "platform/platform.h"

namespace {

// The one point every population starts from, through AtSource. The launch velocities below repeat
// the same numbers as literals (x + 5000, y + 975, z - 3850), so each velocity term points away
// from this point, and any change here has to be made there too.
constexpr double kSourceX = -5000, kSourceY = -975, kSourceZ = 3850;

// Computes in double and rounds only the result to float, so every distance test in this file
// compares at single precision.
float Length32(double x, double y, double z) { return static_cast<float>(std::sqrt(x * x + y * y + z * z)); }

float SlotDistance(int i, int j) {
    return Length32(ParticleX.Unchecked(i, j), ParticleY.Unchecked(i, j), ParticleZ.Unchecked(i, j));
}

// A slot below the air is lifted until it lies just above the ground.
void SurfaceGuard(int i, int j) {
    // Each pass scales all three coordinates by 1.001, which moves the slot straight outward from
    // the planet centre and raises its distance by 0.1%. A slot 1% under the bound needs about 10
    // passes, since 1.001^10 ≈ 1.01005, and it ends slightly above the bound.
    const float bound = static_cast<float>(PlanetRadius + CometRadius / 2);
    while (SlotDistance(i, j) < bound) {
        ParticleX.Unchecked(i, j) *= 1.001;
        ParticleY.Unchecked(i, j) *= 1.001;
        ParticleZ.Unchecked(i, j) *= 1.001;
    }
}

void DepthTest(int i, int j) {
    // Runs after the state was set to 1.2, so a slot deeper than half a comet radius below the
    // surface is switched off regardless.
    if (SlotDistance(i, j) < static_cast<float>(PlanetRadius - CometRadius / 2)) ParticleState.Unchecked(i, j) = 0;
}

// Every population calls this first, so the offset added afterwards is measured from the source
// point after that point has been lifted clear of the ground.
void AtSource(int i, int j) {
    ParticleX.Unchecked(i, j) = kSourceX;
    ParticleY.Unchecked(i, j) = kSourceY;
    ParticleZ.Unchecked(i, j) = kSourceZ;
    SurfaceGuard(i, j);
}

void AddOffset(int i, int j, float dx, float dy, float dz) {
    ParticleX.Unchecked(i, j) += dx;
    ParticleY.Unchecked(i, j) += dy;
    ParticleZ.Unchecked(i, j) += dz;
}

// With the callers fixing dz = (5000/3850)·dx, k·dx² equals dx² + dz², so the returned dy gives
// (dx, dy, dz) length rho. If dx alone already overshoots, the result is clamped to 0. Example:
// rho 6 and dx 3 give rest = 36 - 2.686·9 ≈ 11.82, so dy ≈ 3.44.
float RingDy(float rho, float k, float dx) {
    const double rest = static_cast<double>(rho) * rho - static_cast<double>(k) * (static_cast<double>(dx) * dx);
    return rest < 0 ? 0.0f : static_cast<float>(std::sqrt(rest));
}

void SprayRing(int i, int j) {
    const float rho = 6;
    const float k = static_cast<float>(1 + (5000.0 / 3850.0) * (5000.0 / 3850.0));
    AtSource(i, j);
    const float r1 = RandomNumber();
    // r1 maps to dx within about ±(0.5·6·1.64·3850/5010) ≈ ±3.78. dz follows dx, so the offset
    // stays in the plane through the y axis and the direction (3850, 0, 5000).
    float dx = static_cast<float>(3850 * (rho * (r1 - 0.5) * 1.64) / 5010);
    float dz = 5000.0f * dx / 3850.0f;
    // At the extreme, dx ≈ 3.78 and dz ≈ 4.91 give a length of about 6.20, so both are shrunk by
    // 1% per pass until the length is no more than rho.
    while (Length32(dx, 0, dz) > rho) {
        dx = static_cast<float>(0.99 * dx);
        dz = static_cast<float>(0.99 * dz);
    }
    float dy = RingDy(rho, k, dx);
    // dy closes the length to rho. This loop runs when float rounding leaves the length just short
    // of rho; it widens dx by 0.1% and recomputes dz and dy to match.
    while (rho > Length32(dx, dy, dz)) {
        dx = static_cast<float>(1.001 * dx);
        dz = 5000.0f * dx / 3850.0f;
        dy = RingDy(rho, k, dx);
    }
    const float r2 = RandomNumber();
    // An r2 below 0.5 flips dy to the other half of the ring.
    if (r2 - 0.5 < 0) dy = -dy;
    AddOffset(i, j, dx, dy, dz);
    SurfaceGuard(i, j);

    RandomShapeFactorsSmoothed();
    const double f1 = ShapeFactor1, f2 = ShapeFactor2, f3 = ShapeFactor3;
    const double x = ParticleX.Unchecked(i, j), y = ParticleY.Unchecked(i, j), z = ParticleZ.Unchecked(i, j);
    // The first term runs along the offset from the source, scaled by 1.6·f/rho, so the ring
    // expands at about 1.6·f. The second runs along the position vector, scaled by 1.35·f/6371,
    // and points outward from the planet centre.
    ParticleVX.Unchecked(i, j) = (x + 5000) * (f1 * 1.6) / rho + x * (f1 * 1.35) / 6371;
    ParticleVY.Unchecked(i, j) = (y + 975) * (f2 * 1.6) / rho + y * (f2 * 1.35) / 6371;
    ParticleVZ.Unchecked(i, j) = (z - 3850) * (f3 * 1.6) / rho + z * (f3 * 1.35) / 6371;
    if (EarthRotation == "Yes") ParticleVY.Unchecked(i, j) -= 0.5;
    // The state 1.2 is the flying state that the drawing and flight passes compare against.
    ParticleState.Unchecked(i, j) = 1.2;
    DepthTest(i, j);
    const float r3 = RandomNumber();
    ParticleSize.Unchecked(i, j) = 1.0f + 15.0f * r3;
    // The draws are taken in b, g, r order, which is the reverse of the MakeColor argument order.
    // Keeping this order keeps every later draw in the stream unchanged.
    const float b = RandomNumber(), g = RandomNumber(), r = RandomNumber();
    ParticleColour.Unchecked(i, j) = static_cast<int32_t>(MakeColor(255.0f * r, 255.0f * g, 255.0f * b));
}

// An offset in a random direction, brought to a length just under or at rho. A
// zero offset has no direction to grow along and stays as it is.
void RandomOffset(int i, int j, float rho) {
    AtSource(i, j);
    float dx = static_cast<float>((RandomNumber() - 0.5) * rho);
    float dy = static_cast<float>((RandomNumber() - 0.5) * rho);
    float dz = static_cast<float>((RandomNumber() - 0.5) * rho);
    // Each component starts within ±rho/2. The vector then grows by 1% per pass until it reaches
    // rho and shrinks by 1% until it is no more than rho, so it keeps its random direction.
    // Example: rho 6 and (1, 1, 1), length 1.73, take 125 passes to reach about 6.01, and one
    // shrink brings it to about 5.95.
    while (rho > Length32(dx, dy, dz) && Length32(dx, dy, dz) != 0) {
        dx = static_cast<float>(1.01 * dx);
        dy = static_cast<float>(1.01 * dy);
        dz = static_cast<float>(1.01 * dz);
    }
    while (Length32(dx, dy, dz) > rho) {
        dx = static_cast<float>(0.99 * dx);
        dy = static_cast<float>(0.99 * dy);
        dz = static_cast<float>(0.99 * dz);
    }
    AddOffset(i, j, dx, dy, dz);
    RandomShapeFactorsSmoothed();
}

void RedBurst(int i, int j) {
    RandomOffset(i, j, 6);
    const double x = ParticleX.Unchecked(i, j), y = ParticleY.Unchecked(i, j), z = ParticleZ.Unchecked(i, j);
    // Ten times the offset gives a launch speed of about 59.4 to 60 when rho is 6.
    ParticleVX.Unchecked(i, j) = 10 * (x + 5000);
    ParticleVY.Unchecked(i, j) = 10 * (y + 975);
    ParticleVZ.Unchecked(i, j) = 10 * (z - 3850);
    if (EarthRotation == "Yes") ParticleVY.Unchecked(i, j) -= 0.5;
    ParticleState.Unchecked(i, j) = 1.2;
    DepthTest(i, j);
    ParticleSize.Unchecked(i, j) = 10;
    ParticleColour.Unchecked(i, j) = static_cast<int32_t>(MakeColor(255, 0, 0));
}

void SlowJet(ChesapeakeWork& w, int i, int j) {
    RandomOffset(i, j, 20);
    const double x = ParticleX.Unchecked(i, j), y = ParticleY.Unchecked(i, j), z = ParticleZ.Unchecked(i, j);
    const float rx = RandomNumber();
    // Each component is 0.14 times the offset, up to 2.8 for rho 20, plus a random push. VX is
    // lowered by 0.72 to 4.32, VY by 0.14 to 0.84, and VZ is raised by 0.56 to 3.36.
    ParticleVX.Unchecked(i, j) = 0.14 * (x + 5000) - 3.6 * (rx + 0.2);
    const float ry = RandomNumber();
    ParticleVY.Unchecked(i, j) = 0.14 * (y + 975) - 0.7 * (ry + 0.2);
    const float rz = RandomNumber();
    ParticleVZ.Unchecked(i, j) = 2.8 * (rz + 0.2) + 0.14 * (z - 3850);
    if (EarthRotation == "Yes") ParticleVY.Unchecked(i, j) -= 0.5;
    ParticleState.Unchecked(i, j) = 1.2;
    DepthTest(i, j);
    // Slots launched slower than 2 are switched off. The rest shade from green toward red by s/10;
    // at s = 5, red and green are both 127.5.
    w.ParticleSpeed = Length32(ParticleVX.Unchecked(i, j), ParticleVY.Unchecked(i, j), ParticleVZ.Unchecked(i, j));
    const float s = w.ParticleSpeed;
    if (s < 2) ParticleState.Unchecked(i, j) = 0;
    ParticleSize.Unchecked(i, j) = 100;
    ParticleColour.Unchecked(i, j) = static_cast<int32_t>(MakeColor(255.0f * s / 10.0f, 255.0f - 255.0f * s / 10.0f, 0));
}

}  // namespace

// Rows 261-300 are first filled by RedBurst and then have every field it set overwritten by
// SlowJet, so only rows 226-260 keep the burst. The burst's draws for rows 261-300 still fix which
// random numbers SlowJet receives.
void BuildJetPopulations(ChesapeakeWork& w) {
    for (int i = 151; i <= 225; ++i)
        for (int j = 1; j <= 300; ++j) SprayRing(i, j);
    for (int i = 226; i <= 300; ++i)
        for (int j = 1; j <= 300; ++j) RedBurst(i, j);
    for (int i = 261; i <= 300; ++i)
        for (int j = 1; j <= 300; ++j) SlowJet(w, i, j);
}

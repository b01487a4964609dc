// Predicted-orbit dots: one test particle launched from a state of the nucleus,
// stepped under the scene's one attracting body and marked every k-th step. The
// test particle lives in 32-bit floats: each assignment works its right-hand side
// out in 64 bits (powers, divisions by a power and square roots in extended
// precision) and rounds it when it stores it, so the dots follow that precision.
#include <cmath>
#include <string>

#include "core/core.h"
#include "core/projection.h"
#include "core/scene_table.h"
#include "views/views.h"

namespace {

enum class Family { EarthNotJupiter, Jupiter, Solar, Planet };

Family FamilyOf(SceneFamily running) {
    // "Impact Earth not Jupiter" is the one Jupiter scene that circles the Sun in space.
    if (running == SceneFamily::Jupiter)
        return RunningProfile().sunCentred ? Family::EarthNotJupiter : Family::Jupiter;
    if (IsSolarFamily(running)) return Family::Solar;
    return Family::Planet;
}

struct TestParticle {
    float x, y, z, vx, vy, vz;
};

// n (or c) is a whole number; a mark falls on its whole multiples of k.
bool MarkDue(float count, float k) { return std::fmod(count, k) == 0.0f; }

// Family A: the Sun's pull from the origin in three dimensions, in the units of
// the nucleus's velocity divided by 1000.
void StepEarthNotJupiter(TestParticle& p, float gm) {
    const float d = static_cast<float>(std::sqrt(static_cast<long double>(p.x) * p.x +
                                                 static_cast<long double>(p.y) * p.y +
                                                 static_cast<long double>(p.z) * p.z));
    const float a = static_cast<float>(static_cast<long double>(gm) / (static_cast<long double>(d) * d));
    const double pull = static_cast<double>(a) / d;
    p.vx = static_cast<float>(p.vx + VelocityStep * (pull * (SunX - p.x)) / 1000);
    p.vy = static_cast<float>(p.vy + VelocityStep * (pull * (SunY - p.y)) / 1000);
    p.vz = static_cast<float>(p.vz + VelocityStep * (pull * (SunZ - p.z)) / 1000);
    p.x = static_cast<float>(p.x + 1000 * (p.vx * TimeStep));
    p.y = static_cast<float>(p.y + 1000 * (p.vy * TimeStep));
    p.z = static_cast<float>(p.z + 1000 * (p.vz * TimeStep));
}

// Families B and D: a body's pull measured in the x-y plane.
void StepInPlane(TestParticle& p, double bodyX, double bodyY, double bodyZ, double bodyGM) {
    const long double dx = static_cast<long double>(p.x) - bodyX;
    const long double dy = static_cast<long double>(p.y) - bodyY;
    const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    float a = static_cast<float>(static_cast<long double>(bodyGM) / (static_cast<long double>(d) * d) / 1.0e9L);
    a = static_cast<float>(a * VelocityStep);
    const double pull = static_cast<double>(a) / d;
    p.vx = static_cast<float>(p.vx + (bodyX - p.x) * pull);
    p.vy = static_cast<float>(p.vy + (bodyY - p.y) * pull);
    p.vz = static_cast<float>(p.vz + (bodyZ - p.z) * pull);
    p.x = static_cast<float>(p.x + TimeStep * p.vx);
    p.y = static_cast<float>(p.y + TimeStep * p.vy);
    p.z = static_cast<float>(p.z + TimeStep * p.vz);
}

// Family C: the Sun's pull from the origin, the sum of squares in 32 bits and each
// velocity change rounded to 32 bits before it is added in 32 bits.
void StepSolar(TestParticle& p) {
    const float squares = p.x * p.x + p.y * p.y + p.z * p.z;
    const float d = static_cast<float>(std::pow(static_cast<long double>(squares), 0.5L));
    const float a = static_cast<float>(static_cast<long double>(SunGM) / (static_cast<long double>(d) * d) / 1.0e9L);
    const double pull = static_cast<double>(a) / d;
    const float dvx = static_cast<float>(pull * (SunX - p.x) * VelocityStep);
    const float dvy = static_cast<float>(pull * (SunY - p.y) * VelocityStep);
    const float dvz = static_cast<float>(pull * (SunZ - p.z) * VelocityStep);
    p.vx = p.vx + dvx;
    p.vy = p.vy + dvy;
    p.vz = p.vz + dvz;
    p.x = static_cast<float>(p.x + p.vx * TimeStep);
    p.y = static_cast<float>(p.y + p.vy * TimeStep);
    p.z = static_cast<float>(p.z + p.vz * TimeStep);
}

// A green dot of the solar-system scenes in the frame loop's view.
// The dots turn with any rotation switch but "Off"; the sums are 64-bit.
void SolarDot(const ViewProjection& view, const TestParticle& p, uint32_t green) {
    double h[3], v[3];
    const int points = ProjectPoint<double>(view, p.x, p.y, p.z, h, v);
    for (int k = 0; k < points; ++k) SetPixel(h[k], v[k], green);
}

}  // namespace

void OrbitPathPredictor() {
    const Family family = FamilyOf(RunningFamily());
    const ViewProjection view = ViewFromState(TurnRule::AnyButOff, UnknownView::Nothing);
    TestParticle p{};
    float limit = 0, k = 0;
    switch (family) {
        case Family::EarthNotJupiter:
        case Family::Jupiter: {
            // The nucleus as it stands after the previous frame's step.
            const double div = family == Family::EarthNotJupiter ? 1000 : 1;
            p = {static_cast<float>(ParticleX(kNucleusSlot, kNucleusSlot)),       static_cast<float>(ParticleY(kNucleusSlot, kNucleusSlot)),
                 static_cast<float>(ParticleZ(kNucleusSlot, kNucleusSlot)),       static_cast<float>(ParticleVX(kNucleusSlot, kNucleusSlot) / div),
                 static_cast<float>(ParticleVY(kNucleusSlot, kNucleusSlot) / div), static_cast<float>(ParticleVZ(kNucleusSlot, kNucleusSlot) / div)};
            limit = 10000;
            k = 100;
            break;
        }
        case Family::Solar:
        case Family::Planet:
            // The nucleus at the scene's start: the same path every frame.
            p = {static_cast<float>(CometStartX),  static_cast<float>(CometStartY),  static_cast<float>(CometStartZ),
                 static_cast<float>(CometStartVX), static_cast<float>(CometStartVY), static_cast<float>(CometStartVZ)};
            if (family == Family::Solar) {
                const bool encke = RunningFamily() == SceneFamily::Encke;
                limit = encke ? 600 : 25000;
                if (TimeScale > 1) limit = static_cast<float>(limit * TimeScale);
                k = encke ? 10 : 30;
            } else {
                limit = 4000;
                k = 10;
            }
            break;
    }

    const uint32_t white = MakeColor(255, 255, 255);
    const uint32_t green = MakeColor(0, 255, 0);
    float gm = 0;
    if (family == Family::EarthNotJupiter) {
        SunMass = TenPowerTimes(1.9891L, 30);  // the set-up's value
        const float g = 6.67408e-20f;
        gm = static_cast<float>(g * SunMass);
    }

    float n = 1, c = 1;
    while (n < limit) {
        switch (family) {
            case Family::EarthNotJupiter: StepEarthNotJupiter(p, gm); break;
            case Family::Jupiter: StepInPlane(p, SunX, SunY, SunZ, SunGM); break;
            case Family::Solar: StepSolar(p); break;
            case Family::Planet: StepInPlane(p, PlanetX, PlanetY, PlanetZ, PlanetGM); break;
        }
        n = n + 1;
        if (family == Family::Solar) {
            c = c + 1;
            if (MarkDue(c, k)) SolarDot(view, p, green);
        } else if (MarkDue(n, k)) {
            if (family == Family::Planet)
                SetPixel(p.x, p.y, green);
            else
                DrawCircle(p.x, p.y, 2000000, white);
        }
    }
}

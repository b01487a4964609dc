// Comet-particle gravity of the five Jupiter scenes: the Sun-only orbit preview of
// "Impact Earth not Jupiter", and the Sun, Earth, Mars and Jupiter acting on the
// particles of the four scenes that strike Jupiter first.
#include <cmath>
#include <cstring>

#include "core/scene_table.h"
#include "physics/physics.h"

namespace {

// The preview depends only on the nucleus's state, the Sun and the time scale, so
// its circles are kept for the last distinct input and drawn from there. Every
// input is held as a double (the 32-bit ones widened exactly): no padding, so the
// whole record compares bit for bit.
struct PreviewInput {
    double x, y, z, vx, vy, vz, gm;
    double sunX, sunY, sunZ, velocityStep, timeStep;
};

struct PreviewCache {
    bool on = true;
    bool valid = false;
    PreviewInput input{};
    float circleX[100]{};
    float circleY[100]{};
};
PreviewCache Preview;

PreviewInput CurrentPreviewInput() {
    PreviewInput in{};
    in.x = static_cast<float>(ParticleX(kNucleusSlot, kNucleusSlot));
    in.y = static_cast<float>(ParticleY(kNucleusSlot, kNucleusSlot));
    in.z = static_cast<float>(ParticleZ(kNucleusSlot, kNucleusSlot));
    in.vx = static_cast<float>(ParticleVX(kNucleusSlot, kNucleusSlot) / 1000);
    in.vy = static_cast<float>(ParticleVY(kNucleusSlot, kNucleusSlot) / 1000);
    in.vz = static_cast<float>(ParticleVZ(kNucleusSlot, kNucleusSlot) / 1000);
    // The Sun's GM in km^3/s^2.
    in.gm = static_cast<float>(static_cast<double>(6.67408E-20f) * SunMass);
    in.sunX = SunX;
    in.sunY = SunY;
    in.sunZ = SunZ;
    in.velocityStep = VelocityStep;
    in.timeStep = TimeStep;
    return in;
}

// 10,000 steps of a test body under the Sun alone, in 32-bit state; every 100th
// place is kept.
void ComputePreview(const PreviewInput& in, float* cx, float* cy) {
    float x = static_cast<float>(in.x), y = static_cast<float>(in.y), z = static_cast<float>(in.z);
    float vx = static_cast<float>(in.vx), vy = static_cast<float>(in.vy), vz = static_cast<float>(in.vz);
    const float gm = static_cast<float>(in.gm);
    int kept = 0;
    for (float count = 0; count < 10000;) {
        const float r = static_cast<float>(
            SquareRoot(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z));
        const float a = static_cast<float>(static_cast<double>(gm) / (static_cast<double>(r) * r));
        const float ar = a / r;
        vx = static_cast<float>(vx + in.velocityStep * (ar * (in.sunX - x)) / 1000);
        vy = static_cast<float>(vy + in.velocityStep * (ar * (in.sunY - y)) / 1000);
        vz = static_cast<float>(vz + in.velocityStep * (ar * (in.sunZ - z)) / 1000);
        x = static_cast<float>(x + vx * in.timeStep * 1000);
        y = static_cast<float>(y + vy * in.timeStep * 1000);
        z = static_cast<float>(z + vz * in.timeStep * 1000);
        count = count + 1;
        if (static_cast<int>(count) % 100 == 0) {
            cx[kept] = x;
            cy[kept] = y;
            ++kept;
        }
    }
}

// Where the nucleus's future path under the Sun alone leads: 100 white circles.
void OrbitPreview() {
    const PreviewInput in = CurrentPreviewInput();
    float fresh[2][100];
    float* cx = Preview.circleX;
    float* cy = Preview.circleY;
    if (!Preview.on) {
        cx = fresh[0];
        cy = fresh[1];
        ComputePreview(in, cx, cy);
    } else if (!Preview.valid || std::memcmp(&in, &Preview.input, sizeof in) != 0) {
        ComputePreview(in, cx, cy);
        Preview.input = in;
        Preview.valid = true;
    }
    const uint32_t white = MakeColor(255, 255, 255);
    for (int k = 0; k < 100; ++k) DrawCircle(cx[k], cy[k], 2000000, white);
}

// Acceleration magnitude (km/s^2) of a body of the given GM at dist km; a particle
// at the body's very centre feels no pull (there is no direction to pull in).
double Acceleration(double gm, double dist, double factor = 1) {
    if (!(dist > 0)) return 0;
    return gm / (dist * dist) * factor / 1e9;
}

// Adds the pull of one body to the changes.
void AddPull(float& dvx, float& dvy, float& dvz, double accel, double dist, double bx, double by, double bz,
             double px, double py, double pz) {
    if (!(dist > 0)) return;
    dvx = static_cast<float>(dvx + VelocityStep * (accel / dist) * (bx - px));
    dvy = static_cast<float>(dvy + VelocityStep * (accel / dist) * (by - py));
    dvz = static_cast<float>(dvz + VelocityStep * (accel / dist) * (bz - pz));
}

double Distance(double px, double py, double pz, double bx, double by, double bz) {
    const double dx = px - bx, dy = py - by, dz = pz - bz;
    return SquareRoot(dx * dx + dy * dy + dz * dz);
}

// The four scenes in which the comet meets Jupiter first.
void JupiterImpactGravity(float& dvx, float& dvy, float& dvz) {
    const double px = ParticleX(LoopI, LoopJ);
    const double py = ParticleY(LoopI, LoopJ);
    const double pz = ParticleZ(LoopI, LoopJ);
    const bool nucleus = LoopI == 150 && LoopJ == 150;

    const float sunDist = static_cast<float>(Distance(px, py, pz, SunX, SunY, SunZ));
    if (sunDist < 5000000.0f) {
        RemoveParticle(dvx, dvy, dvz);
        return;
    }
    EarthDist = Distance(px, py, pz, EarthX, EarthY, EarthZ);
    MarsDist = Distance(px, py, pz, MarsX, MarsY, MarsZ);
    JupiterDist = Distance(px, py, pz, JupiterX, JupiterY, JupiterZ);

    const float sunAccel = static_cast<float>(SunGM / (static_cast<double>(sunDist) * sunDist) / 1e9);
    const float sunRatio = sunAccel / sunDist;
    dvx = static_cast<float>(VelocityStep * sunRatio * (SunX - px));
    dvy = static_cast<float>(VelocityStep * sunRatio * (SunY - py));
    dvz = static_cast<float>(VelocityStep * sunRatio * (SunZ - pz));

    // The Earth pulls a hundred times harder than its GM says, which brings the
    // debris to it within the scenes' time.
    EarthAccel = Acceleration(EarthGM, EarthDist, 100);
    AddPull(dvx, dvy, dvz, EarthAccel, EarthDist, EarthX, EarthY, EarthZ, px, py, pz);

    PrevEarthDistRadii = MinEarthDistRadii;
    MinEarthDistRadii = EarthDist / EarthRadius;
    if (PrevEarthDistRadii < MinEarthDistRadii && PrevEarthDistRadii > 0) MinEarthDistRadii = PrevEarthDistRadii;

    if (nucleus && EarthDist < 1000 * EarthRadius) {
        SetTextCursor(10, 30);
        PrintText("Earth Distance ", false);
        TabToNextZone();
        PrintText(DoubleToText(MinEarthDistRadii) + " ");
    }
    if (nucleus && EarthDist < 200 * EarthRadius && NearEarthFlag != "Yes") {
        NearEarthFlag = "Yes";
        EarthImpactEjecta();
        EarthBreakupDone = "Yes";
    }
    if (NearEarthFlag == "Yes" && nucleus && EarthDist > 200 * EarthRadius) NearEarthFlag = "No";

    if (MarsDist < 15000000.0 && std::abs(MarsX) > 170000000.0 && LoopI != 150 && LoopJ != 150) {
        MarsAccel = Acceleration(MarsGM, MarsDist);
        AddPull(dvx, dvy, dvz, MarsAccel, MarsDist, MarsX, MarsY, MarsZ, px, py, pz);
        if (MarsDist < 2 * MarsRadius) RemoveParticle(dvx, dvy, dvz);
    }

    JupiterAccel = Acceleration(JupiterGM, JupiterDist);
    AddPull(dvx, dvy, dvz, JupiterAccel, JupiterDist, JupiterX, JupiterY, JupiterZ, px, py, pz);
    if (JupiterDist < 15000000.0) ParticleColour(LoopI, LoopJ) = static_cast<int32_t>(MakeColor(255, 255, 0));
    if (nucleus && JupiterEncounter == "No" && JupiterDist < 100 * JupiterRadius) JupiterEncounter = "Yes";
}

}  // namespace

void SetOrbitPreviewCache(bool on) {
    Preview.on = on;
    Preview.valid = false;
}

void ForgetOrbitPreview() {
    const bool on = Preview.on;
    Preview = PreviewCache{};
    Preview.on = on;
}

void CometGravityJupiterScenes(float& DvX, float& DvY, float& DvZ) {
    if (RunningProfile().sunCentred) {
        OrbitPreview();
        // The particles of this scene fly free of gravity; a change left over from
        // an earlier call or scene must not push them.
        DvX = 0;
        DvY = 0;
        DvZ = 0;
        return;
    }
    JupiterImpactGravity(DvX, DvY, DvZ);
}

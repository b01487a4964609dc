// Steps that several ejecta stages apply to one slot: placement, push-outs, the
// trial flight and the EarthRotation adjustment.
#include "ejecta/ejecta_mechanics.h"

// For example, count 50, Depth 15 and r 10 give 750 ÷ 20 = 37.5, so a loop j ≤ 37.5 runs layers 1
// to 37. Depth 25 gives 62.5, capped at 50.
float EjectaLayerLimit(const EjectaCall& call, float count) {
    const float product = count * call.Depth;
    float limit = static_cast<float>(product / (2 * call.CometR));
    if (limit > count) limit = count;
    return limit;
}

void PlaceByDepth(const EjectaCall& call, float i, float j) {
    const bool odd = OddLayer(j);
    // The offset rises with depth up to r and then falls again. With r 10, a depth of 5 and a
    // depth of 15 both give an offset of 5.
    if (call.Depth < call.CometR) {
        const float d = call.Depth;
        ParticleX(i, j) = static_cast<float>(call.Cx - d);
        ParticleY(i, j) = odd ? static_cast<float>(call.Cy - d) : static_cast<float>(call.Cy + d);
        ParticleZ(i, j) = static_cast<float>(call.Cz - d);
    } else {
        // Beyond the comet's radius the offset shrinks again, as the comet's far side
        // comes back towards the contact.
        const double offset = 2 * call.CometR - call.Depth;
        ParticleX(i, j) = call.Cx - offset;
        ParticleY(i, j) = odd ? call.Cy - offset : call.Cy + offset;
        ParticleZ(i, j) = call.Cz - offset;
    }
}

void ResetYByDepth(const EjectaCall& call, float i, float j) {
    ParticleY(i, j) = OddLayer(j) ? static_cast<float>(call.Cy - call.Depth)
                                  : static_cast<float>(call.Cy + call.Depth);
}

void PlaceAtCometCentre(const EjectaCall& call, float i, float j) {
    ParticleX(i, j) = call.Cx;
    ParticleY(i, j) = call.Cy;
    ParticleZ(i, j) = call.Cz;
}

void PushOutAboveSurface(const EjectaCall& call, float i, float j) {
    double& x = ParticleX(i, j);
    double& y = ParticleY(i, j);
    double& z = ParticleZ(i, j);
    // A zero position stays zero when scaled, so without this return the loop below would never
    // end.
    if (x == 0 && y == 0 && z == 0) return;
    const double bound = call.PlanetR + 0.5 * call.CometR;
    // Each pass moves the point 0.1% outward, so a point far inside needs many passes.
    while (std::sqrt(x * x + y * y + z * z) < bound) {
        x = x * 1.001;
        y = y * 1.001;
        z = z * 1.001;
    }
}

void PushOutToSurface(const EjectaCall& call, float i, float j) {
    double& x = ParticleX(i, j);
    double& y = ParticleY(i, j);
    double& z = ParticleZ(i, j);
    if (x == 0 && y == 0 && z == 0) return;
    const float surface = static_cast<float>(call.PlanetR);
    float g = Length32(x, y, z);
    // The test uses <=, so a point exactly on the surface is still moved out.
    while (g <= surface) {
        x = x * 1.01;
        y = y * 1.01;
        z = z * 1.01;
        g = Length32(x, y, z);
    }
}

float TrialFlightEndDistance(float i, float j, int steps) {
    // Flies 32-bit copies, so the slot's own position and velocity stay as they were.
    float px = static_cast<float>(ParticleX(i, j));
    float py = static_cast<float>(ParticleY(i, j));
    float pz = static_cast<float>(ParticleZ(i, j));
    float vx = static_cast<float>(ParticleVX(i, j));
    float vy = static_cast<float>(ParticleVY(i, j));
    float vz = static_cast<float>(ParticleVZ(i, j));
    const double gm = PlanetGM;
    for (float step = 1; step <= static_cast<float>(steps); step = step + 1) {
        const float d = Length32(px, py, pz);
        // The whole velocity step stays in 32 bits.
        float pull = 0;
        PullTowardCentre(gm, d, pull, px, py, pz, vx, vy, vz);
        // Each step adds the velocity once, so one step stands for one second at km/s.
        px = px + vx;
        py = py + vy;
        pz = pz + vz;
    }
    return Length32(px, py, pz);
}

void EarthRotationAdjust(float i, float j) {
    // Only the exact string "Yes" applies the 0.5 reduction of vy; any other value leaves vy as it
    // was.
    if (EarthRotation == "Yes") ParticleVY(i, j) = ParticleVY(i, j) - 0.5;
}

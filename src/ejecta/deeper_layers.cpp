// The middle layers 51 to 250 and the deep layers 251 to 300 of a comet's band:
// the bulk of the material it throws out, more layers the deeper it has pushed in.
#include "core/scene_table.h"
#include "ejecta/ejecta_mechanics.h"

namespace {

bool IsSaginaw() { return RunningProfile().ejecta == EjectaSet::Saginaw; }

// Every third layer flies on a velocity of its own that ignores the comet's.
void ThirdLayerVelocity(float i, float j) {
    // Overwrites all three parts that the caller set. vz is built from the fresh vx, so vx must be
    // written first. The last draw flips vy's sign about half the time.
    const float a = Draw();
    const float b = Draw();
    ParticleVY(i, j) = b * ((a - 0.5) * 2.5) - 4;
    const float a2 = Draw();
    const float b2 = Draw();
    ParticleVX(i, j) = b2 * ((a2 - 0.5) * 4) - 1.3;
    const float e = Draw();
    ParticleVZ(i, j) = ParticleVX(i, j) + ((e - 0.5) + 1);
    const float f = Draw();
    if (f < 0.5f) ParticleVY(i, j) = -ParticleVY(i, j);
}

// The x and z parts of the middle base velocity (vz first, with its two draws).
void MiddleBaseXZ(const EjectaCall& call, float i, float j, float w) {
    // vz takes two fresh draws, while vx reuses s1 and s6 of the current factors. Draws come from
    // one generator in a fixed order, so moving a Draw changes every later value.
    const double s1 = ShapeFactor1, s2 = ShapeFactor2, s3 = ShapeFactor3;
    const double s5 = ShapeFactor5, s6 = ShapeFactor6;
    const float a = Draw();
    const float b = Draw();
    ParticleVZ(i, j) = b * (w * (a - 0.5)) + call.Cvz * s2 * s3 * 0.2;
    ParticleVX(i, j) = s6 * (w * (s1 - 0.5)) + call.Cvx * s3 * s5 * 0.5;
}

// Unlike the first draw, the sign of vy follows the layer's parity here (odd layers negative), not
// a coin flip.
void MiddleRedraw(const EjectaCall& call, float i, float j, float w) {
    RandomShapeFactors();
    const double s4 = ShapeFactor4, s5 = ShapeFactor5;
    ParticleVY(i, j) = OddLayer(j) ? s4 * (s5 * (-5)) : s4 * (s5 * 5);
    MiddleBaseXZ(call, i, j, w);
}

// Deep base velocity: x and z around zero, y of 0.5 to 3.5 km/s in magnitude.
void DeepXZ(float i, float j) {
    // Each part is (a − 0.5) × 10 × b, with two draws per part, x before z.
    const float a = Draw();
    const float b = Draw();
    ParticleVX(i, j) = (a - 0.5) * 10 * b;
    const float a2 = Draw();
    const float b2 = Draw();
    ParticleVZ(i, j) = (a2 - 0.5) * 10 * b2;
}

void DeepRedraw(float i, float j) {
    RandomShapeFactors();
    DeepXZ(i, j);
    const double s4 = ShapeFactor4, s5 = ShapeFactor5;
    // For example, s5 = 0.5 gives vy of exactly 2, or −2 on an odd layer.
    ParticleVY(i, j) = OddLayer(j) ? -2 - (s5 - 0.5) * s4 * 3 : 2 + (s5 - 0.5) * s4 * 3;
}

void SecondSizeRule(float i, float j) {
    // The s4 read here is the one from the smoothed refill inside ApplySizeRule, not the factor
    // that shaped the velocity.
    ApplySizeRule(i, j, [] { return 20 + ShapeFactor4 * 230; });
}

// The last steps of a middle or deep slot: turned with the planet, flying, sized.
void Launch(float i, float j) {
    // The rotation adjustment changes vy before the size rule reads the speed, so the size limit
    // sees the adjusted velocity.
    EarthRotationAdjust(i, j);
    SetFlying(i, j);
    SecondSizeRule(i, j);
}

}  // namespace

void MiddleLayerStage(const EjectaCall& call) {
    // For example, Depth 10 and CometR 20 give 200 × 10 ÷ 40 = 50, so the limit is 100 and layers
    // 51 to 100 run. A depth of 2r or more caps at 250, and Depth 0 gives 50, so the loop runs no
    // layer.
    float limit = static_cast<float>((200.0f * call.Depth) / (2 * call.CometR));
    if (limit > 200) limit = 200;
    limit = limit + 50.0f;
    const bool egypt = RunningProfile().ejecta == EjectaSet::Egypt;
    const bool saginaw = IsSaginaw();
    const bool mars = RunningProfile().ejecta == EjectaSet::Mars;
    const float bound = static_cast<float>(call.PlanetR + 2);
    for (float i = call.BandFirstRow; i <= call.BandLastRow; i = i + 1) {
        // For example, row 100 and speed 30 give 300 × 30 ÷ 2000 = 4.5.
        const float w = (200.0f + i) * call.CometSpeed / 2000.0f;
        for (float j = 51; j <= limit; j = j + 1) {
            // Only reserved slots are taken. Launch sets 1.2, so a later call with a greater depth
            // throws only the layers it newly reaches.
            if (ParticleState(i, j) != 2) continue;
            ParticleColour(i, j) = CurrentCometColour;
            PlaceByDepth(call, i, j);
            PushOutAboveSurface(call, i, j);
            RandomShapeFactors();
            {
                const double s4 = ShapeFactor4, s5 = ShapeFactor5;
                ParticleVY(i, j) = s4 * (s5 * 5);
                MiddleBaseXZ(call, i, j, w);
                const float c = Draw();
                if (c < 0.5f) ParticleVY(i, j) = -ParticleVY(i, j);
            }
            // A layer such as 12 or 60 is both a fourth and a third layer. The third-layer
            // velocity then replaces the fourth-layer one, and the trial flight is skipped.
            const bool fourth = LayerDivisibleBy(j, 4);
            // Egypt replaces all three parts with its own mix of the comet's velocity and runs no
            // trial flight.
            if (egypt) {
                const double s1 = ShapeFactor1, s2 = ShapeFactor2, s3 = ShapeFactor3;
                const double s4 = ShapeFactor4, s5 = ShapeFactor5, s6 = ShapeFactor6;
                ParticleVX(i, j) = s6 * (w * (s1 - 0.5)) + call.Cvx * s3 * s5 * 3;
                ParticleVY(i, j) = (s4 - 0.5) * (s5 * 5);
                const float a = Draw();
                const float b = Draw();
                ParticleVZ(i, j) = b * (w * (a - 0.5)) + call.Cvz * s2 * s3 * 1.2;
            } else {
                if (fourth) {
                    RandomShapeFactorsSmoothed();
                    const double s1 = ShapeFactor1, s3 = ShapeFactor3;
                    const double s4 = ShapeFactor4, s5 = ShapeFactor5;
                    // vy is set from smoothed factors with a coin-flip sign. vx then follows |vy|,
                    // so the fourth layers get no trial flight.
                    ParticleVY(i, j) = s5 * (s1 * (-4)) - 0.6;
                    const float c = Draw();
                    if (c < 0.5f) ParticleVY(i, j) = -ParticleVY(i, j);
                    ParticleVZ(i, j) = 1.2 * ((s3 + 0.2) * (s4 - 0.5)) - 1.5;
                    ParticleVX(i, j) = std::fabs(ParticleVY(i, j)) * 0.38 - 3.75;
                }
                if (LayerDivisibleBy(j, 3)) ThirdLayerVelocity(i, j);
                if (!fourth) {
                    // Tests the velocity over 100 one-second steps against 2 km above the surface,
                    // with up to five MiddleRedraw calls. A third layer that is not a fourth is
                    // tested here with its own velocity.
                    TrialFlight(i, j, 100, bound, 5, [&] { MiddleRedraw(call, i, j, w); });
                }
            }
            // These are references into the field, so the turns below write the launched velocity
            // back.
            double& vx = ParticleVX(i, j);
            double& vy = ParticleVY(i, j);
            double& vz = ParticleVZ(i, j);
            if (egypt) {
                TurnPoint32(vx, vz, 0.7, 0.7);
                TurnPoint32(vy, vz, 0, -1);
                TurnPoint32(vx, vz, 0.866, -0.5);
            } else if (saginaw) {
                TurnPoint32(vx, vz, 0.7, 0.7);
                TurnPoint32(vx, vy, 0.99939, 0.0349);
                TurnPoint32(vy, vz, 0.743, 0.669);
                TurnPoint32(vx, vz, 0.7, -0.7);
            } else if (mars) {
                TurnForMars(vx, vy, vz);
            }
            Launch(i, j);
        }
    }
}

void DeepLayerStage(const EjectaCall& call) {
    // For example, Depth 10 and CometR 20 give 50 × 10 ÷ 40 = 12.5, so layers 251 to 262 run. From
    // a depth of 2r the limit is 300.
    float limit = static_cast<float>((50.0f * call.Depth) / (2 * call.CometR));
    if (limit > 50) limit = 50;
    limit = limit + 250.0f;
    const bool saginaw = IsSaginaw();
    const bool mars = RunningProfile().ejecta == EjectaSet::Mars;
    const float bound = static_cast<float>(call.PlanetR + 2);
    for (float i = call.BandFirstRow; i <= call.BandLastRow; i = i + 1) {
        for (float j = 251; j <= limit; j = j + 1) {
            if (ParticleState(i, j) != 2) continue;
            ParticleColour(i, j) = CurrentCometColour;
            PlaceByDepth(call, i, j);
            // Replaces the y of PlaceByDepth with the plain depth offset. Past the comet's radius,
            // x and z keep the shrinking offset while y does not. Saginaw then moves all three to
            // the comet's centre.
            ResetYByDepth(call, i, j);
            if (saginaw) PlaceAtCometCentre(call, i, j);
            // Deep layers are pushed only just past the surface, not half a comet radius above it
            // as the middle layers are.
            PushOutToSurface(call, i, j);
            // Third layers keep their untested velocity. Every other layer gets a coin-flip vy of
            // about 2 and a trial flight with DeepRedraw.
            if (LayerDivisibleBy(j, 3)) {
                ThirdLayerVelocity(i, j);
            } else {
                RandomShapeFactors();
                DeepXZ(i, j);
                const double s4 = ShapeFactor4, s5 = ShapeFactor5;
                ParticleVY(i, j) = 2 + (s5 - 0.5) * s4 * 3;
                const float f = Draw();
                if (f < 0.5f) ParticleVY(i, j) = -ParticleVY(i, j);
                TrialFlight(i, j, 100, bound, 5, [&] { DeepRedraw(i, j); });
            }
            double& vx = ParticleVX(i, j);
            double& vy = ParticleVY(i, j);
            double& vz = ParticleVZ(i, j);
            if (saginaw) {
                TurnPoint32(vx, vz, 0.7, 0.7);
                TurnPoint32(vy, vz, 0.743, 0.669);
                TurnPoint32(vx, vz, 0.7, -0.7);
            } else if (mars) {
                TurnForMars(vx, vy, vz);
            }
            Launch(i, j);
        }
    }
}

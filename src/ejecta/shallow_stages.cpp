// The stages that run before the middle layers: the Chesapeake stage, the row
// presets beyond the bands, the shallow layers 1 to 50 and the reference block.
#include "core/scene_table.h"
#include "ejecta/ejecta_mechanics.h"

namespace {

bool IsSaginaw() { return RunningProfile().ejecta == EjectaSet::Saginaw; }

// The shallow velocity follows the comet's, each part scaled by random factors,
// plus a spread that grows with the row and the comet's speed.
void ShallowVelocity(const EjectaCall& call, float i, float j, float w) {
    // The factors are the ones filled by the caller's smoothed refill, and only vy takes a fresh
    // draw. A redraw must therefore refill the factors before calling this.
    const double s1 = ShapeFactor1, s2 = ShapeFactor2, s3 = ShapeFactor3;
    const double s4 = ShapeFactor4, s5 = ShapeFactor5, s6 = ShapeFactor6;
    ParticleVX(i, j) = s3 * (w * (s2 - 0.5)) + call.Cvx * s3 * s5 * 2.5;
    const float a = Draw();
    ParticleVY(i, j) = 4 * (w * (a - 0.5) * s3) + call.Cvy * s5 * s4 * 0.94;
    ParticleVZ(i, j) = s6 * (w * (s1 - 0.5)) + call.Cvz * s2 * s3 * 1.25;
}

// Runs after ShallowVelocity and replaces all three parts. vz is written before vx because vx is
// built from it.
void EgyptShallowVelocity(const EjectaCall& call, float i, float j, float w) {
    const double s1 = ShapeFactor1, s3 = ShapeFactor3;
    const double s4 = ShapeFactor4, s5 = ShapeFactor5, s6 = ShapeFactor6;
    const float b = Draw();
    ParticleVY(i, j) = 4 * (w * (b - 0.5) * s3) + call.Cvy * s5 * s4 * 1.25;
    const float c = Draw();
    ParticleVZ(i, j) = s6 * (w * (s1 - 0.5)) + (c - 0.5) * 10;
    const float e = Draw();
    ParticleVX(i, j) = s6 * (w * (s5 - 0.5)) + (ParticleVZ(i, j) - 5) * (e - 0.5);
}

// Velocity of a row-preset particle, drawn and redrawn.
void RowPresetVelocity(float i, float j) {
    const double s3 = ShapeFactor3, s5 = ShapeFactor5;
    const float a = Draw();
    const float b = Draw();
    // vx is kept in a local because vz below bends by vx². For example, vx −6, e 0.3 and g 0.5
    // give vz = −(−6) × 0.5 × (−1) = −3.
    const double vx = b * ((a - 0.5) * 8) + s3 * (-20) * s5;
    ParticleVX(i, j) = vx;
    const float c = Draw();
    ParticleVY(i, j) = 6 * (s5 * c) - 1;
    const float d = Draw();
    if (d < 0.5f) ParticleVY(i, j) = -ParticleVY(i, j);
    const float e = Draw();
    const float g = Draw();
    ParticleVZ(i, j) = (g - 0.5) + (g - 0.5) - vx * (0.2 + e) * (vx / 6);
}

// Refills the factors and biases vx by −5 and vz by −4, with a coin-flip vy of about 2.
void RowPresetRedraw(float i, float j) {
    RandomShapeFactors();
    const double s5 = ShapeFactor5;
    const float a = Draw();
    const float b = Draw();
    ParticleVX(i, j) = b * ((a - 0.5) * 8) - 5;
    const float a2 = Draw();
    const float b2 = Draw();
    ParticleVZ(i, j) = b2 * ((a2 - 0.5) * 8) - 4;
    const float c = Draw();
    ParticleVY(i, j) = 2 + (s5 - 0.5) * c * 5;
    const float d = Draw();
    if (d < 0.5f) ParticleVY(i, j) = -ParticleVY(i, j);
}

// Maps the band rows onto rows past 150. For example, band 96 to 110 gives rows 182 to 186 under
// "200", 214 to 223 under "250" and 246 to 260 under "300". Any other value leaves row 0 alone.
void PresetRows(const EjectaCall& call, float& first, float& last) {
    const float b1 = call.BandFirstRow, b2 = call.BandLastRow;
    first = 0;
    last = 0;
    if (ParticleRows == "200") {
        first = static_cast<float>(Floor(150.0f + b1 / 3.0f));
        last = static_cast<float>(Floor(150.0f + b2 / 3.0f));
    } else if (ParticleRows == "250") {
        first = static_cast<float>(Floor(b1 / 1.5f + 150.0f));
        last = static_cast<float>(Floor(b2 / 1.5f + 150.0f));
    } else if (ParticleRows == "300") {
        first = static_cast<float>(Floor(150.0f + b1));
        last = static_cast<float>(Floor(150.0f + b2));
    }
}

}  // namespace

// Every layer from 1 to 150 is thrown whatever the depth. Each particle starts at the comet's
// centre, pushed half a comet radius above the surface.
void ChesapeakeStage(const EjectaCall& call) {
    for (float i = call.BandFirstRow; i <= call.BandLastRow; i = i + 1) {
        for (float j = 1; j <= 150; j = j + 1) {
            if (ParticleState(i, j) != 2) continue;
            ParticleColour(i, j) = CurrentCometColour;
            PlaceAtCometCentre(call, i, j);
            PushOutAboveSurface(call, i, j);
            RandomShapeFactors();
            const double s1 = ShapeFactor1, s2 = ShapeFactor2, s3 = ShapeFactor3;
            const double s4 = ShapeFactor4, s5 = ShapeFactor5;
            // From j / 50 for the smallest s2 up to 7.5.
            const float f = static_cast<float>(j / 50.0 + (7.5 - j / 50.0) * s2);
            const float a = Draw();
            // Most of vx is −f, and the draw only spreads it around that value.
            ParticleVX(i, j) = f * (2 * (a - 0.2) * s1) / 8 - f;
            const float b = Draw();
            if (b < 0.5f) {
                ParticleVY(i, j) = f * ((s5 - 0.5) * 4 * s4) / 8 - f * 0.33;
            } else {
                ParticleVY(i, j) = f * ((s5 - 0.5) * 4.5 * s4) / 8 - f * 0.2;
            }
            const float c = Draw();
            ParticleVZ(i, j) = f * ((c - 0.5) * 1.5 * s3) / 8 + f * 0.55;
            EarthRotationAdjust(i, j);
            // The size rises with the same s2 that raised f. For j up to 150, 7.5 − j ÷ 50 stays
            // positive, so larger particles also get a larger f.
            ParticleSize(i, j) = 0.5 + s2 * 4.5;
            SetFlying(i, j);
        }
    }
}

void RowPresetStage(const EjectaCall& call) {
    // The limit is the depth share of 300 layers, so a shallow contact reaches few preset layers.
    const float limit = EjectaLayerLimit(call, 300);
    float first = 0, last = 0;
    PresetRows(call, first, last);
    const float bound = static_cast<float>(call.PlanetR + 2);
    const bool saginaw = IsSaginaw();
    const bool mars = RunningProfile().ejecta == EjectaSet::Mars;
    for (float i = first; i <= last; i = i + 1) {
        for (float j = 1; j <= limit; j = j + 1) {
            // The preset rows lie beyond the bands and are not reserved.
            const double state = ParticleState(i, j);
            // Unlike the band stages, this also takes empty slots (state 0).
            if (state != 2 && state != 0) continue;
            if (saginaw) {
                PlaceAtCometCentre(call, i, j);
            } else {
                PlaceByDepth(call, i, j);
                ResetYByDepth(call, i, j);
            }
            PushOutAboveSurface(call, i, j);
            // Preset rows are always red, whatever the comet's colour.
            ParticleColour(i, j) = static_cast<int32_t>(MakeColor(255, 0, 0));
            RandomShapeFactorsSmoothed();
            RowPresetVelocity(i, j);
            // The trial flight uses the unadjusted velocity. The rotation adjustment and the size
            // rule follow it, and the turns come last.
            TrialFlight(i, j, 100, bound, 5, [&] { RowPresetRedraw(i, j); });
            EarthRotationAdjust(i, j);
            ApplySizeRule(i, j, [] { return 20 + ShapeFactor4 * 230; });
            SetFlying(i, j);
            double& vx = ParticleVX(i, j);
            double& vy = ParticleVY(i, j);
            double& vz = ParticleVZ(i, j);
            if (saginaw) {
                TurnPoint32(vx, vz, 0.719, 0.6946);
                TurnPoint32(vy, vz, 0.743, 0.669);
                TurnPoint32(vx, vz, 0.719, -0.6946);
            } else if (mars) {
                TurnForMars(vx, vy, vz);
            }
        }
    }
}

void ShallowStage(const EjectaCall& call) {
    // For example, Depth 4 and r 10 give 50 × 4 ÷ 20 = 10, so layers 1 to 10 run.
    const float limit = EjectaLayerLimit(call, 50);
    const bool egypt = RunningProfile().ejecta == EjectaSet::Egypt;
    // The shallow trial is shorter and laxer than the deeper ones. It runs 20 steps against the
    // bare surface, with up to three redraws.
    const float surface = static_cast<float>(call.PlanetR);
    for (float i = call.BandFirstRow; i <= call.BandLastRow; i = i + 1) {
        const float w = (200.0f + i) * call.CometSpeed / 2000.0f;
        for (float j = 1; j <= limit; j = j + 1) {
            if (ParticleState(i, j) != 2) continue;
            ParticleColour(i, j) = CurrentCometColour;
            PlaceByDepth(call, i, j);
            PushOutAboveSurface(call, i, j);
            RandomShapeFactorsSmoothed();
            ShallowVelocity(call, i, j, w);
            // Egypt keeps its own velocity untested.
            if (egypt) {
                EgyptShallowVelocity(call, i, j, w);
            } else {
                TrialFlight(i, j, 20, surface, 3, [&] {
                    RandomShapeFactorsSmoothed();
                    ShallowVelocity(call, i, j, w);
                });
            }
            EarthRotationAdjust(i, j);
            // This second size has no base of 20, unlike the one in the deeper stages.
            ApplySizeRule(i, j, [] { return 250 * ShapeFactor4; });
            SetFlying(i, j);
        }
    }
}

// Writes rows 1 to 5 and layers 1 to 5 at every call, whatever their state. For example, row 3 and
// layer 4 give size 2 × 4 = 8 at (−460, 10030, 600).
void ReferenceBlock() {
    // Particles of known sizes far above the planet, to compare the drawings with.
    static const double kSizeStep[6] = {0, 0.1, 0.5, 2, 5, 25};
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            ParticleX(i, j) = 10 * j - 500;
            ParticleY(i, j) = 10000 + 10 * i;
            ParticleZ(i, j) = 20 * i + 10 * j + 500;
            ParticleVX(i, j) = 0.4;
            ParticleVY(i, j) = 0;
            ParticleVZ(i, j) = -0.4;
            ParticleSize(i, j) = kSizeStep[i] * j;
            ParticleState(i, j) = 1.2;
            ParticleColour(i, j) = static_cast<int32_t>(MakeColor(255, 255, 0));
        }
    }
}

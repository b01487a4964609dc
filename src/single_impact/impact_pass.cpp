// One simulation step of the study: the cloud brought back to its radius while the
// comet is far, the contact and sinking records, the centre's gravity step in 32
// bits and its 64-bit twin, and every moving particle's step with the crust
// carving and its scatter.
#include <cmath>

#include "core/core.h"
#include "planet/angle_classes.h"
#include "planet/flight_steps.h"
#include "platform/platform.h"
#include "single_impact/single_impact.h"

// Returns an angle from two positions: dot is the step (q - p) times the previous position p, and
// the norm is the step's length times the current distance |q|. The lengths are taken in long
// double; a norm under 1E-7 leaves the cosine at 1.
float ImpactAngleBetween(float px, int32_t py, float pz, float qx, float qy, float qz) {
    const float pyf = static_cast<float>(py);
    const float dot = px * (qx - px) + (qy - pyf) * pyf + (qz - pz) * pz;
    const float dx = qx - px, dy = qy - pyf, dz = qz - pz;
    const long double step = std::pow(static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy +
                                          static_cast<long double>(dz) * dz,
                                      0.5L);
    const long double reach = std::pow(static_cast<long double>(qx) * qx + static_cast<long double>(qy) * qy +
                                           static_cast<long double>(qz) * qz,
                                       0.5L);
    const float norm = static_cast<float>(step * reach);
    float cosine = 1;
    if (std::fabs(norm) > 1E-7f) cosine = dot / norm;
    // Any cosine beyond ±1 from rounding becomes +1 before ArcCosine.
    if (std::fabs(cosine) > 1) cosine = 1;
    const float degrees = ArcCosine(cosine) * 180.0f;
    // The result is converted with 180 / Pi and then shifted by -90.
    const float turned = static_cast<float>(static_cast<double>(degrees) / Pi);
    return turned - 90.0f;
}

float CentreDistance(float x, float y, float z) {
    // The squares are taken in double, so float inputs near 1e20 don't overflow. The narrowed
    // result can still be infinite, which CentreGravityStep checks.
    const double dx = x, dy = y, dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

namespace {

// Rounded halves to even and held to the 32-bit range; NaN gives 0.
int32_t SafeRoundToInt32(float value) {
    if (!(value == value)) return 0;
    const double r = std::nearbyint(static_cast<double>(value));
    if (r >= 2147483647.0) return 2147483647;
    if (r <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(r);
}

// A crust cell coordinate held to [0, high]; NaN goes to 0.
float HeldCell(float value, float high) {
    if (!(value >= 0)) return 0;
    // For example, 3007.4 becomes 3000 and -3 becomes 0.
    return value > high ? high : value;
}

void RescaleCloud(StudyValues& Study, double r, int side) {
    const double x0 = DemoParticleX(0, 0), y0 = DemoParticleY(0, 0), z0 = DemoParticleZ(0, 0);
    const float live = 1.2f;
    // The cloud radius is measured afresh each call as the largest offset of a live particle from
    // the centre particle (0,0). OffsetDist keeps the last live particle's offset.
    Study.CloudRadius = 0;
    for (LoopI = 1; LoopI <= side; ++LoopI)
        for (LoopJ = 1; LoopJ <= side; ++LoopJ) {
            const int i = LoopI, j = LoopJ;
            if (static_cast<float>(DemoParticleState.Unchecked(i, j)) != live) continue;
            const double dx = DemoParticleX.Unchecked(i, j) - x0;
            const double dy = DemoParticleY.Unchecked(i, j) - y0;
            const double dz = DemoParticleZ.Unchecked(i, j) - z0;
            Study.OffsetDist = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
            if (Study.OffsetDist > Study.CloudRadius) Study.CloudRadius = Study.OffsetDist;
        }
    // A measured radius below r/5 is replaced by 1.
    if (Study.CloudRadius < static_cast<float>(r / 5)) Study.CloudRadius = 1;
    // Only a radius outside 0.5 % of r triggers a rescale. With r = 50 the band is 49.75..50.25,
    // and 48 gives a factor of 50/48 ≈ 1.042 applied to every live offset.
    if (!(Study.CloudRadius < static_cast<float>(0.995 * r) || Study.CloudRadius > static_cast<float>(1.005 * r)))
        return;
    Study.RescaleFactor = static_cast<float>(r / Study.CloudRadius);
    const double factor = Study.RescaleFactor;
    for (LoopI = 1; LoopI <= side; ++LoopI)
        for (LoopJ = 1; LoopJ <= side; ++LoopJ) {
            const int i = LoopI, j = LoopJ;
            if (static_cast<float>(DemoParticleState.Unchecked(i, j)) != live) continue;
            DemoParticleX.Unchecked(i, j) = x0 + (DemoParticleX.Unchecked(i, j) - x0) * factor;
            DemoParticleY.Unchecked(i, j) = y0 + (DemoParticleY.Unchecked(i, j) - y0) * factor;
            DemoParticleZ.Unchecked(i, j) = z0 + (DemoParticleZ.Unchecked(i, j) - z0) * factor;
        }
}

// The next record slot; once row 400 is full its records are overwritten.
void NextTrackSlot(StudyValues& Study) {
    // Column 300 of row 3 advances to column 1 of row 4. FieldRowsUsed counts rows up to 400, the
    // most DrawFootprints reads.
    Study.TrackColumn += 1;
    if (Study.TrackColumn > 300) {
        Study.TrackColumn = 1;
        Study.TrackRow += 1;
        FieldRowsUsed = static_cast<int16_t>(FieldRowsUsed + 1);
        if (FieldRowsUsed > 400) FieldRowsUsed = 400;
    }
    if (Study.TrackRow > 400) Study.TrackRow = 400;
    const int row = static_cast<int>(Study.TrackRow), column = static_cast<int>(Study.TrackColumn);
    ParticleX(row, column) = Study.CentreX;
    ParticleY(row, column) = Study.CentreY;
    ParticleZ(row, column) = Study.CentreZ;
    // State 1 is what DrawFootprints draws; the slot takes the centre's current position.
    ParticleState(row, column) = 1;
}

void ContactRecord(StudyValues& Study, double r) {
    // Called on every pass while the centre is within r + PlanetRadius and ImpactDone is not
    // "Yes", so each such pass adds 5 to RunSteps and fills a slot.
    Study.ImpactAngle = ImpactAngleBetween(Study.PrevCentreX, PrevCometY, Study.PrevCentreZ, Study.CentreX,
                                           Study.CentreY, Study.CentreZ);
    Study.ContactFlag = 1;
    Study.RunSteps += 5;
    // This is the depth of overlap. With r = 50 and a distance of PlanetRadius + 20, depth = 30,
    // rest = 20 and ContactRadius = √(2500 − 400) ≈ 45.8, the comet's half-width at the surface.
    Study.ContactDepth = static_cast<float>((r + PlanetRadius) - Study.CentreDist);
    NextTrackSlot(Study);
    // Size and colour are written only when the overlap deepens; a depth over 2r keeps the last
    // ContactRadius.
    if (Study.ContactDepth > Study.MaxDepth) {
        if (Study.ContactDepth <= static_cast<float>(2 * r)) {
            const double rest = r - Study.ContactDepth;
            Study.ContactRadius = static_cast<float>(std::sqrt(r * r - rest * rest));
        }
        float size = Study.ContactRadius;
        if (Study.ShockEffect == "Yes") size = Study.ContactRadius * 2.0f;
        if (Study.ShockEffect == "Yes4X") size = Study.ContactRadius * 4.0f;
        const int row = static_cast<int>(Study.TrackRow), column = static_cast<int>(Study.TrackColumn);
        ParticleSize(row, column) = size;
        ParticleColour(row, column) = static_cast<int32_t>(AngleClassColour(Study.ImpactAngle));
        Study.MaxDepth = Study.ContactDepth;
    }
}

void FinalRecord(StudyValues& Study) {
    // Setting ImpactDone to "Yes" stops both records on later passes. On the pass that sinks the
    // comet, ContactRecord has already filled one slot, so this fills the next.
    Study.ImpactDone = "Yes";
    Study.ImpactAngle = ImpactAngleBetween(Study.PrevCentreX, PrevCometY, Study.PrevCentreZ, Study.CentreX,
                                           Study.CentreY, Study.CentreZ);
    NextTrackSlot(Study);
    ParticleColour(static_cast<int>(Study.TrackRow), static_cast<int>(Study.TrackColumn)) =
        static_cast<int32_t>(MakeColor(255, 255, 150));
}

// The pull of one step toward the planet centre, per km of position: the centre's
// distance serves every particle. At distance 0 there is no direction to pull in.
float PullRatio(float dv, float dist) {
    if (dist == 0) return 0;
    return dv / dist;
}
float PullRatio(const StudyValues& Study) { return PullRatio(Study.GravityDv, Study.CentreDist); }

// The centre's step is taken only when its pull, velocity, position and the
// distance the next pass measures are all finite 32-bit numbers: one step past
// the range and the next pull turns the centre, and then its whole cloud, into
// NaN. A centre that cannot step stays where it is, with its cloud, while the
// run counts out its passes. False when it stays.
bool CentreGravityStep(StudyValues& Study) {
    // At the centre itself there is no pull (and its formula gives no number).
    const float dv = PullHasDirection(Study.CentreDist)
                         ? PullAt(static_cast<long double>(PlanetGM), Study.CentreDist,
                                  static_cast<long double>(Study.StepSeconds))
                         : 0.0f;
    // The velocity loses dv along the direction toward the centre. At (0, 8000, 0) with dv = 0.01,
    // ratio = 1.25e-6 and vy falls by 0.01.
    const float ratio = PullRatio(dv, Study.CentreDist);
    const float vx = Study.CentreVX - Study.CentreX * ratio;
    const float vy = Study.CentreVY - Study.CentreY * ratio;
    const float vz = Study.CentreVZ - Study.CentreZ * ratio;
    // The position advances with the velocity just updated, not the old one.
    const float x = Study.CentreX + Study.StepSeconds * vx;
    const float y = Study.CentreY + Study.StepSeconds * vy;
    const float z = Study.CentreZ + Study.StepSeconds * vz;
    // PassCount grows even on a pass where the centre stays.
    Study.PassCount += 1;
    const bool finite = std::isfinite(dv) && std::isfinite(vx) && std::isfinite(vy) && std::isfinite(vz) &&
                        std::isfinite(x) && std::isfinite(y) && std::isfinite(z) &&
                        std::isfinite(CentreDistance(x, y, z));
    if (!finite) return false;
    Study.GravityDv = dv;
    Study.CentreVX = vx;
    Study.CentreVY = vy;
    Study.CentreVZ = vz;
    // The old position is saved before the move; its y, rounded into PrevCometY, feeds
    // ImpactAngleBetween on the next contact.
    Study.PrevCentreX = Study.CentreX;
    PrevCometY = SafeRoundToInt32(Study.CentreY);
    Study.PrevCentreZ = Study.CentreZ;
    Study.CentreX = x;
    Study.CentreY = y;
    Study.CentreZ = z;
    return true;
}

void ElementStep(StudyValues& Study, double r) {
    // The cloud's centre particle (0,0) takes the same ratio as the centre: GravityDv from this
    // pass over the distance measured at the pass start.
    const double ratio = PullRatio(Study);
    const double dt = Study.StepSeconds;
    double& x = DemoParticleX(0, 0);
    double& y = DemoParticleY(0, 0);
    double& z = DemoParticleZ(0, 0);
    DemoParticleVX(0, 0) -= x * ratio;
    DemoParticleVY(0, 0) -= y * ratio;
    DemoParticleVZ(0, 0) -= z * ratio;
    x += dt * DemoParticleVX(0, 0);
    y += dt * DemoParticleVY(0, 0);
    z += dt * DemoParticleVZ(0, 0);
    Study.ParticleDist = static_cast<float>(std::sqrt(x * x + y * y + z * z));
    // Once inside PlanetRadius - r, state 0 marks the centre particle as sunk, which
    // StudyRunLengthRule counts.
    if (Study.ParticleDist < static_cast<float>(PlanetRadius - r)) DemoParticleState(0, 0) = 0;
}

// The factor's draw comes before the kick's.
double Scattered(double velocity) {
    // Draws u and then v from RandomNumber, giving velocity × (0.5 + u) + 30(v − 0.5). For
    // example, u = 0.25 and v = 1 give 0.75·velocity + 15. Per particle, x, y and z take their
    // draws in that order.
    const double factor = 0.5 + static_cast<double>(RandomNumber());
    const double kick = 30 * (static_cast<double>(RandomNumber()) - 0.5);
    return velocity * factor + kick;
}

void ParticleSteps(StudyValues& Study, int side) {
    const double ratio = PullRatio(Study);
    const double dt = Study.StepSeconds;
    const double radius = PlanetRadius;
    const float surface = static_cast<float>(radius);
    for (LoopI = 1; LoopI <= side; ++LoopI)
        for (LoopJ = 1; LoopJ <= side; ++LoopJ) {
            const int i = LoopI, j = LoopJ;
            double& state = DemoParticleState.Unchecked(i, j);
            // Only particles with state above 1 move; the test also skips NaN states.
            if (!(state > 1)) continue;
            double& x = DemoParticleX.Unchecked(i, j);
            double& y = DemoParticleY.Unchecked(i, j);
            double& z = DemoParticleZ.Unchecked(i, j);
            double& vx = DemoParticleVX.Unchecked(i, j);
            double& vy = DemoParticleVY.Unchecked(i, j);
            double& vz = DemoParticleVZ.Unchecked(i, j);
            vx -= x * ratio;
            vy -= y * ratio;
            vz -= z * ratio;
            x += dt * vx;
            y += dt * vy;
            z += dt * vz;
            Study.ParticleDist = static_cast<float>(std::sqrt(x * x + y * y + z * z));
            // Only particles below the surface radius reach the crust.
            if (!(Study.ParticleDist < surface)) continue;

            // Cell column = floor(x) + 1500, so x = -10.3 gives 1489. The row is held to 448, so
            // cy + 2 stays within the grid's 450.
            Study.CellX = HeldCell(static_cast<float>(std::floor(x) + 1500), 3000);
            Study.CellY = HeldCell(static_cast<float>(radius - std::floor(y)), 448);
            Study.CellZ = static_cast<float>(std::floor(z));
            const int cx = static_cast<int>(Study.CellX), cy = static_cast<int>(Study.CellY);
            int16_t& cell = CrustGrid.Unchecked(cx, cy);
            // Only intact cells (1) react; a carved or empty cell lets the particle pass
            // unchanged.
            if (cell != 1) continue;
            // Depth cell 0 or 1 carves the hit cell. Depth 1, or depth 0 at a vertical speed under
            // 4, also carves the two cells below. Any other depth carves nothing but still
            // scatters.
            if (Study.CellZ == 0 || Study.CellZ == 1) cell = 2;
            if (Study.CellZ == 1 || (Study.CellZ == 0 && std::fabs(vy) < 4)) {
                CrustGrid.Unchecked(cx, cy + 1) = 2;
                CrustGrid.Unchecked(cx, cy + 2) = 2;
            }
            // Each hit takes 0.06 from the state, so a live 1.2 particle crosses 1 after four hits
            // and stops moving.
            state -= 0.06;
            vx = Scattered(vx);
            vy = Scattered(vy);
            vz = Scattered(vz);
            // CraterBottom only grows, which widens what DrawCrust and DrawCraters read.
            if (Study.CellY + 2 >= Study.CraterBottom) Study.CraterBottom = Study.CellY + 2;
        }
}

}  // namespace

void StudySimulationPass(StudyValues& Study) {
    const double r = CometRadius;
    const double radius = PlanetRadius;
    const int side = CloudLoopBound(Study);
    Study.CentreDist = CentreDistance(Study.CentreX, Study.CentreY, Study.CentreZ);
    // The cloud is pulled back to radius r only while the centre is beyond 1.5r + PlanetRadius.
    if (Study.CentreDist > static_cast<float>(1.5 * r + radius)) RescaleCloud(Study, r, side);
    ClearViewport();
    // Both records use the distance from before this pass's step.
    if (Study.CentreDist < static_cast<float>(r + radius) && Study.ImpactDone != "Yes") ContactRecord(Study, r);
    if (Study.CentreDist < static_cast<float>(radius - r) && Study.ImpactDone != "Yes") FinalRecord(Study);
    // If the centre cannot step, no particle moves on this pass.
    if (!CentreGravityStep(Study)) return;
    ElementStep(Study, r);
    ParticleSteps(Study, side);
}

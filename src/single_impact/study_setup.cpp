// The study's entry steps and the start sequence of every run: the crust
// cross-section, the comet cloud built by rejection, the emptied impact-track
// records and the run's starting values.
#include <cmath>

#include "core/core.h"
#include "platform/platform.h"
#include "single_impact/single_impact.h"

namespace {

// Column c stands at x = c - 1500, so the grid spans x from -1500 to 1500 km; row w lies w km
// below the planet's top at x = 0.
constexpr int kCrustColumns = 3000;  // columns 0..3000 are filled
constexpr int kCrustRows = 450;      // rows 0..450

// One offset of the cloud: a fresh draw scaled to [-r, r), kept as a 32-bit value.
float DrawOffset(double r) { return static_cast<float>(r * (static_cast<double>(RandomNumber()) - 0.5) * 2); }

// Summed and rooted in 64 bits from the three 32-bit offsets, then kept in 32 bits for comparison
// with the 32-bit radius in PlaceCloudParticle.
float OffsetLength(const StudyValues& Study) {
    const double x = Study.OffsetX, y = Study.OffsetY, z = Study.OffsetZ;
    return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

// A cell is 1 when the point (c - 1500, PlanetRadius - w) lies inside the circle of PlanetRadius
// about the origin. Example: c = 1500, w = 0 gives a distance equal to the radius, so it stays 0,
// while w = 1 gives 1.
void FillCrust() {
    const double radius = PlanetRadius;
    for (int c = 0; c <= kCrustColumns; ++c) {
        const double x = c - 1500;
        for (int w = 0; w <= kCrustRows; ++w) {
            const double d = radius - w;
            // Strictly inside: the cells on the circle itself stay outside.
            CrustGrid.Unchecked(c, w) = radius > std::sqrt(x * x + d * d) ? 1 : 0;
        }
    }
}

}  // namespace

// A side that rounds to 0 or less (or is not a number) places no particle.
int CloudLoopBound(const StudyValues& Study) {
    // Rounded under the default mode, halves to even: 90 gives 90, 2.5 gives 2; NaN fails the
    // comparison and gives 0.
    return Study.CloudSide > 0 ? static_cast<int>(std::nearbyint(Study.CloudSide)) : 0;
}

void StudyEntrySteps(StudyValues& Study) {
    // The whole record is reset first, so nothing from an earlier call carries in; PlanetRadius
    // must be set here because FillCrust reads it on every start.
    Study = StudyValues{};
    PlanetRadius = 6371;
    Study.ShowGiantComet = "No";
    Study.ShowPlanetDebris = "Yes";
    Study.ShowFlyingDebris = "Yes";
    Study.ShockEffect = "Yes";
    LoadOutlineData();
    CometRadius = 30;
    // UserCometRadius is what StudyStartSequence puts back into CometRadius at the end of each
    // start.
    UserCometRadius = RoundToInt16(CometRadius);
    Study.CentreX = 20000;
    Study.CentreY = 6565;
    CometVX = -40;
    CometVY = -0.1f;
    StartAngle = 0.4;
    Study.AimSpeed = -40;
    // The first run starts where the centre was just placed, at (20000, 6565).
    Study.StartX = Study.CentreX;
    Study.StartY = Study.CentreY;
}

// Offsets are relative to the comet centre; StudyStartSequence adds the centre afterwards. A draw
// outside the radius is redrawn up to five times.
void PlaceCloudParticle(StudyValues& Study) {
    const double r = CometRadius;
    const float radius = static_cast<float>(r);
    Study.OffsetX = DrawOffset(r);
    Study.OffsetY = DrawOffset(r);
    Study.OffsetZ = DrawOffset(r);
    Study.OffsetDist = OffsetLength(Study);
    Study.RedrawCount = 0;
    while (Study.OffsetDist > radius && Study.RedrawCount < 5) {
        ++Study.RedrawCount;
        Study.OffsetX = DrawOffset(r);
        Study.OffsetY = DrawOffset(r);
        Study.OffsetZ = DrawOffset(r);
        if (Study.RedrawCount == 2) Study.OffsetZ = 0;  // the second redraw lies in the plane z = 0
        Study.OffsetDist = OffsetLength(Study);
    }
    const int i = LoopI, j = LoopJ;
    // RedrawCount reaches 5 only when all five redraws were made, whether or not the last one
    // landed inside; such a particle gets state 0, every other one 1.2.
    DemoParticleState(i, j) = Study.RedrawCount > 4 ? 0.0 : 1.2;
    DemoParticleX(i, j) = Study.OffsetX;
    DemoParticleY(i, j) = Study.OffsetY;
    DemoParticleZ(i, j) = Study.OffsetZ;
    DemoParticleVX(i, j) = CometVX;
    DemoParticleVY(i, j) = CometVY;
    DemoParticleVZ(i, j) = CometVZ;
    uint32_t colour = MakeColor(255, 255, 255);
    // With r = 30 the bounds are 24 and 15: red beyond 24, blue strictly between 15 and 24, white
    // otherwise, including exactly 15 or 24.
    const float outer = static_cast<float>(0.8 * r), inner = static_cast<float>(0.5 * r);
    if (Study.OffsetDist > outer) colour = MakeColor(255, 0, 0);
    if (inner < Study.OffsetDist && Study.OffsetDist < outer) colour = MakeColor(0, 0, 255);
    DemoParticleColour(i, j) = static_cast<int32_t>(colour);
}

void StudyStartSequence(StudyValues& Study) {
    CometVZ = 0;
    Study.CentreX = Study.StartX;
    Study.CentreY = Study.StartY;
    Study.CentreZ = 0;
    Study.StepSeconds = 5;
    // 500 / 5 * 20 = 2000 passes per run.
    Study.RunSteps = 500 / Study.StepSeconds * 20;
    Study.ImpactDone = "No";
    Study.ImpactAngle = 0;
    FillCrust();
    Study.CraterBottom = 0;

    // The cloud is 3 radii on a side, capped at 300 so the loops stay within the particle arrays.
    // A radius of 30 gives 90 × 90 = 8100 particles.
    Study.CloudSide = static_cast<float>(3 * CometRadius);
    if (Study.CloudSide > 300) Study.CloudSide = 300;
    const int side = CloudLoopBound(Study);
    for (LoopI = 1; LoopI <= side; ++LoopI)
        for (LoopJ = 1; LoopJ <= side; ++LoopJ) PlaceCloudParticle(Study);

    // Particle (0, 0) is the comet centre itself, at offset zero with the comet's velocity.
    DemoParticleX(0, 0) = 0;
    DemoParticleY(0, 0) = 0;
    DemoParticleZ(0, 0) = 0;
    DemoParticleVX(0, 0) = CometVX;
    DemoParticleVY(0, 0) = CometVY;
    DemoParticleVZ(0, 0) = CometVZ;
    DemoParticleState(0, 0) = 1.2;

    const double cx = Study.CentreX, cy = Study.CentreY, cz = Study.CentreZ;
    // Every entry of the 301 × 301 square is shifted, placed this run or not, turning offsets into
    // positions.
    for (int i = 0; i <= 300; ++i)
        for (int j = 0; j <= 300; ++j) {
            DemoParticleX.Unchecked(i, j) += cx;
            DemoParticleY.Unchecked(i, j) += cy;
            DemoParticleZ.Unchecked(i, j) += cz;
        }

    const int32_t black = static_cast<int32_t>(MakeColor(0, 0, 0));
    // The track records are emptied over rows 0 to 400 and columns 0 to 300, all set black.
    for (int row = 0; row <= 400; ++row)
        for (int column = 0; column <= 300; ++column) {
            ParticleX.Unchecked(row, column) = 0;
            ParticleY.Unchecked(row, column) = 0;
            ParticleZ.Unchecked(row, column) = 0;
            ParticleState.Unchecked(row, column) = 0;
            ParticleSize.Unchecked(row, column) = 0;
            ParticleColour.Unchecked(row, column) = black;
        }

    // This runs after the cloud is built, so the cloud used CometRadius as it stood, for example
    // the editor's unrounded value, while later passes see the 16-bit value, or 30 when that is 0.
    CometRadius = UserCometRadius != 0 ? UserCometRadius : 30;
    Study.TrackRow = 1;
    Study.TrackColumn = 0;
    // The wide view draws track rows only up to FieldRowsUsed.
    FieldRowsUsed = 1;
    Study.PassCount = 1;
    Study.CentreVX = CometVX;
    Study.CentreVY = CometVY;
    Study.CentreVZ = CometVZ;
    Study.MaxDepth = 0;
    Study.ContactFlag = 0;
}

// The last stage of a scene start in the core's frame loop: the comet as a disc
// of particles 1 km apart, the impact-step estimate, the nucleus alone in the
// outgassing scenes, the planet's surface layers, the counters and the nucleus's
// start state.
#include <cmath>
#include <string>

#include "program/program.h"
#include "core/scene_table.h"
#include "physics/physics.h"
#include "platform/platform.h"

namespace {

// Colours of the surface layers, the surface itself first.
const int kLayerColour[8][3] = {
    {0, 0, 0},       {255, 255, 255}, {250, 255, 255}, {250, 255, 255},
    {200, 200, 155}, {200, 200, 50},  {200, 150, 50},  {200, 150, 20},
};

// std::nearbyint rounds in the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4, so i = 15 gives a green of 2, not 3.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// Every one of the 400 x 400 slots first gets x = i, y = j and the comet's velocity. Only slots
// within DiscRadius of the grid centre are then shifted to centre plus (i, j), made live (state 1)
// and given a depth.
void FillDisc() {
    const int32_t black = static_cast<int32_t>(MakeColor(0, 0, 0));
    for (int i = 1; i <= 400; ++i) {
        for (int j = 1; j <= 400; ++j) {
            const double di = i - GridCentreX;
            const double dj = j - GridCentreY;
            GridDist = static_cast<float>(SquareRoot(di * di + dj * dj));
            ParticleX(i, j) = i;
            ParticleY(i, j) = j;
            if (GridDist <= DiscRadius) {
                // Red is fixed at 255, while green and blue grow with the slot indices. At i = j =
                // 400 the colour is (255, 67, 133), well inside 0..255.
                ParticleColour(i, j) = static_cast<int32_t>(
                    MakeColor(255, RoundHalfEven(i / 6.0), RoundHalfEven(j / 3.0)));
                ParticleVX(i, j) = CometVX;
                ParticleVY(i, j) = CometVY;
                ParticleVZ(i, j) = CometVZ;
                ParticleState(i, j) = 1;
                ParticleX(i, j) = GridCentreX + i;
                ParticleY(i, j) = GridCentreY + j;
                // One draw per disc slot, in this loop order: later draws of the
                // scene depend on it.
                const float r = RandomNumber();
                // The depth scales with the distance from the grid centre, so the centre slot
                // itself, at distance 0, always gets z = 0.
                const float z = r * GridDist;
                ParticleZ(i, j) = z;
                // ParticleStage reads this field as the inbound flag, so 0 starts each live
                // particle as not inbound.
                ParticlePrev2Y(i, j) = 0;
            } else {
                ParticleColour(i, j) = black;
                ParticleVX(i, j) = CometVX;
                ParticleVY(i, j) = CometVY;
                ParticleVZ(i, j) = CometVZ;
                ParticleState(i, j) = 0;
            }
        }
    }
}

void EstimateImpactStep() {
    CentreInitVX = ParticleVX(kNucleusSlot, kNucleusSlot);
    CentreInitVY = ParticleVY(kNucleusSlot, kNucleusSlot);
    const double vx = CentreInitVX;
    const double vy = CentreInitVY;
    // Each axis gives the steps needed to cover 1500 at that speed, and a non-positive vx or a
    // zero vy falls back to 1500. With vx = 2 and vy = 5 the axes give 750 and 300, so 750 is
    // kept; a result under 300 is raised to 300.
    ImpactStepX = vx > 0 ? static_cast<float>(1500 / vx) : 1500.0f;
    ImpactStepY = vy != 0 ? static_cast<float>(1500 / vy) : 1500.0f;
    ImpactStepEstimate = ImpactStepX > ImpactStepY ? ImpactStepX : ImpactStepY;
    if (ImpactStepEstimate < 300) ImpactStepEstimate = 300;
}

void LayOutSurface() {
    for (int i = 1; i <= 7000; ++i) {
        for (int j = 1; j <= 7; ++j) {
            SurfaceX(i, j) = PlanetX + i;
            // Layer j has radius PlanetRadius - j + 1 and sits on the upper half circle. Columns
            // past the layer's radius clamp the height to 0 and lie flat at PlanetY, for example
            // column 7000 on layer 1 when PlanetRadius is 6371.
            const double layerRadius = PlanetRadius - j + 1;
            const double dx = PlanetX - SurfaceX(i, j);
            SurfaceHeight = layerRadius * layerRadius - dx * dx;
            if (SurfaceHeight < 0) SurfaceHeight = 0;
            SurfaceY(i, j) = PlanetY + SquareRoot(SurfaceHeight);
            SurfaceColour(i, j) = static_cast<int32_t>(
                MakeColor(kLayerColour[j][0], kLayerColour[j][1], kLayerColour[j][2]));
            SurfaceVX(i, j) = 0;
            SurfaceVY(i, j) = 0;
        }
    }
}

}  // namespace

void ParticleFieldSetUp() {
    DiscRadius = static_cast<float>(CometRadius);
    if (RunningFamily() == SceneFamily::Jupiter ||
        SceneName == "SwiftTuttle Impact at Start") {
        DiscRadius = DiscRadius / 2;
    }

    FillDisc();

    for (int i = 1; i <= 400; ++i) {
        for (int j = 1; j <= 400; ++j) {
            // The offset moves all 160000 slots, live or not, after the disc has been laid out
            // around the grid centre.
            ParticleX(i, j) += StartOffsetX;
            ParticleY(i, j) += StartOffsetY;
            ParticleZ(i, j) += StartOffsetZ;
        }
    }

    EstimateImpactStep();

    // The outgassing scenes start from the nucleus alone; their debris comes later.
    if (OutgasOn == "Yes" && OutgasEmit == "Yes" && ScatterComet == "No") {
        for (int i = 1; i <= 400; ++i)
            for (int j = 1; j <= 400; ++j) ParticleState(i, j) = 0;
        ParticleState(kNucleusSlot, kNucleusSlot) = 1;
    }

    LayOutSurface();

    // ContactStep and ExitStep at 0 let PlanetBodyStage record this run's first contact and exit
    // afresh.
    StepCount = 0;
    ContactStep = 0;
    ExitStep = 0;

    // These are read after the offset, so the recorded start includes it.
    CometStartX = ParticleX(kNucleusSlot, kNucleusSlot);
    CometStartY = ParticleY(kNucleusSlot, kNucleusSlot);
    CometStartZ = ParticleZ(kNucleusSlot, kNucleusSlot);
    CometStartVX = ParticleVX(kNucleusSlot, kNucleusSlot);
    CometStartVY = ParticleVY(kNucleusSlot, kNucleusSlot);
    CometStartVZ = ParticleVZ(kNucleusSlot, kNucleusSlot);

    if (StartImpactFlag == "Yes") ImpactAtStartCloud();
}

// Entry and restart point of the demonstration: the records and statistics cleared,
// the step limit by speed, the sizing search that fits the comet grid to the
// planet's capture cross-section, and the lane steps that keep the grid small.
#include <cmath>

#include "core/core.h"
#include "impact_stats/probability_demo.h"
#include "planet/flight_steps.h"
#include "platform/platform.h"

namespace impact_stats {

void EntrySteps(ProbabilityDemo& d) {
    PlanetRadius = 6371;
    CometVX = -30;
    CometVY = 0;
    CometVZ = 0;
    d.StatsViewName = "Top";
    LoadOutlineData();
    WorldX1 = -14850;
    WorldY1 = -9355;
    WorldX2 = 14850;
    WorldY2 = 7355;
}

float MaxStepsFor(float speed) {
    const float a = std::fabs(speed);
    if (a < 1.1f) return 200000;
    if (a <= 5) return 2000000;
    if (a <= 10) return 2000000;
    if (a <= 50) return 800000;
    return 10000;
}

void LaneStepsFor(float speed, float& stepD, float& stepZ) {
    const float a = std::fabs(speed);
    if (a <= 2) {
        stepD = 14;
        stepZ = 5;
    } else if (a <= 5) {
        stepD = 10;
        stepZ = 4;
    } else if (a <= 10) {
        stepD = 6;
        stepZ = 3;
    } else {
        stepD = 4;
        stepZ = 1;
    }
}

// Fills 637 rings, radius 7 to 6367 in steps of 10, each shaded lighter toward the centre: at
// radius 7 grey is about 165, at 6367 about 5; radii is static so it outlives this call.
void DrawPlanetDisc(bool darker) {
    static double radii[637];
    uint32_t colours[637];
    int n = 0;
    for (float k = 7; k <= 6371; k = k + 10) {
        float grey = 165.0f - 160.0f * k / 6371.0f;
        float blue = 255.0f - 100.0f * k / 6371.0f;
        if (darker) {
            grey = grey / 1.5f;
            blue = blue / 1.5f;
        }
        const double g = std::nearbyint(grey);
        radii[n] = k;
        colours[n] = MakeColor(g, g, std::nearbyint(blue));
        ++n;
    }
    DrawConcentricCircles(0, 0, radii, colours, n);
}

// Moves the probe in straight steps, each velocity first pulled toward the origin, until MaxSteps,
// contact or leaving the box.
void FlyPlanarProbe(ProbabilityDemo& d, bool drawDots, uint32_t dotColour) {
    const float contact = static_cast<float>(CometRadius + PlanetRadius);
    const long double gm = PlanetGM;
    d.ProbeStep = 1;
    d.ProbeX = static_cast<float>(CometStartX);
    d.ProbeY = static_cast<float>(CometStartY);
    d.ProbeVX = CometVX;
    d.ProbeVY = CometVY;
    while (d.ProbeStep < d.MaxSteps) {
        const long double sum = static_cast<long double>(d.ProbeX) * d.ProbeX + static_cast<long double>(d.ProbeY) * d.ProbeY;
        d.ProbeDist = static_cast<float>(std::sqrt(static_cast<double>(sum)));
        // Setting the counter to MaxSteps ends the loop after this step, so the position still
        // moves once; ProbeDist keeps the distance measured before that move.
        if (d.ProbeDist < contact) d.ProbeStep = d.MaxSteps;  // touches; the step still completes
        PullTowardCentre(gm, d.ProbeDist, d.ProbeAccel, d.ProbeX, d.ProbeY, d.ProbeVX, d.ProbeVY);
        d.ProbeX = d.ProbeX + d.ProbeVX;
        d.ProbeY = d.ProbeY + d.ProbeVY;
        d.ProbeStep = d.ProbeStep + 1;
        // ProbeStep holds whole numbers, so this picks every tenth step.
        if (drawDots && std::floor(d.ProbeStep / 10.0f) * 10.0f == d.ProbeStep) SetPixel(d.ProbeX, d.ProbeY, dotColour);
        if (d.ProbeX < -120000 || d.ProbeX > 170000 || d.ProbeY < -140000 || d.ProbeY > 140000) d.ProbeStep = d.MaxSteps;
    }
}

// Flies lanes from the middle of the grid outward in steps of 10 and shrinks the grid to twice the
// offset of the first lane that misses. With GridSize 1500 and radius 30, lane 750 starts at y =
// 90000 − 30·750·4 = 0, head on; a first miss at lane 800 gives GridSize 102 and GridSpan 6120.
// With no miss the grid keeps its size and FirstMissLane stays −1.
void SizingSearch(ProbabilityDemo& d) {
    d.FirstMissLane = -1;
    const float contact = static_cast<float>(CometRadius + PlanetRadius);
    const float first = d.GridSize / 2;
    const float last = d.GridSize;
    for (float lane = first; lane <= last; lane = lane + 10) {
        d.LaneY = lane;
        CometStartY = d.GridSpan - CometRadius * lane * 4;
        FlyPlanarProbe(d, false, 0);
        if (std::fabs(d.ProbeDist) > contact) {
            d.FirstMissLane = static_cast<int>(lane);
            d.GridSize = 2 + 2 * (lane - d.GridSize / 2);
            // 1502 is the size a miss at the last lane, 1500, yields.
            if (d.GridSize > 1502) d.GridSize = 1502;
            d.GridSpan = static_cast<float>(d.GridSize * CometRadius * 2);
            d.GridSpanZ = d.GridSpan;
            CometStartX = d.LaunchX;
            return;
        }
    }
}

// Lanes per axis, counting both ends: GridSize 102 with steps 4 and 1 gives 26 × 103 = 2678.
double GridCometCount(const ProbabilityDemo& d) {
    const float a = std::floor(1.0f + d.GridSize / d.StepD);
    const float b = std::floor(1.0f + d.GridSize / d.StepZ);
    return static_cast<double>(a) * static_cast<double>(b);
}

// Estimate keeps the count for the steps by speed, from before any widening.
void ChooseLaneSteps(ProbabilityDemo& d) {
    LaneStepsFor(CometVX, d.StepD, d.StepZ);
    d.Estimate = GridCometCount(d);
    // Widened once only; the new count can still exceed 30000, as GridSize 1500 at speed −30
    // shows: 564376 before, 108 × 94 = 10152 after.
    if (d.Estimate > 30000) {
        d.StepZ = d.StepZ + 15;
        d.StepD = d.StepD + 10;
    }
}

// Clears the 401 × 301 particle records and the 101 histogram bins, then sizes the grid for the
// current speed and radius.
void RestartPoint(ProbabilityDemo& d) {
    const int32_t black = static_cast<int32_t>(MakeColor(0, 0, 0));
    for (int j = 0; j <= 300; ++j)
        for (int i = 0; i <= 400; ++i) {
            ParticleX.Unchecked(i, j) = 0;
            ParticleY.Unchecked(i, j) = 0;
            ParticleZ.Unchecked(i, j) = 0;
            ParticleState.Unchecked(i, j) = 0;
            ParticleSize.Unchecked(i, j) = 0;
            ParticleColour.Unchecked(i, j) = black;
        }
    CometRadius = UserCometRadius != 0 ? static_cast<double>(UserCometRadius) : 30.0;
    for (int b = 0; b <= 100; ++b) {
        AngleHistogramCount.Unchecked(b) = 0;
        AngleHistogramPercent.Unchecked(b) = 0;
    }
    KeyBuffer = "";
    d.CometsImpacting = 0;
    d.CometsComputed = 0;
    d.LaunchX = 160000;
    d.GridSize = 1500;
    // GridSpan and MaxSteps must be set before the sizing search, whose probes start from GridSpan
    // and stop at MaxSteps.
    d.GridSpan = static_cast<float>(d.GridSize * CometRadius * 2);
    d.GridSpanZ = d.GridSpan;
    CometStartX = d.LaunchX;
    d.MaxSteps = MaxStepsFor(CometVX);

    // The preview's window; the shared window variables keep the calculation view.
    SetWorldWindow(-800000, -500000, 200000, 60000);
    ClearViewport();
    DrawPlanetDisc(false);

    SizingSearch(d);
    // After the search, because the lane steps depend on the shrunk GridSize.
    ChooseLaneSteps(d);
}

}  // namespace impact_stats

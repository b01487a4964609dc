// The working values and stages of one call of ImpactProbabilityDemo, open to the
// tests so that each stage can be run and looked at on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "impact_stats/impact_stats.h"

namespace impact_stats {

// Values of the procedure: zero (strings empty) on entry, kept across restarts.
struct ProbabilityDemo {
    std::string StatsViewName;
    std::string DemoCommand;
    std::string ResultKey;
    float LaunchX = 0;
    float GridSize = 0;
    float GridSpan = 0;
    float GridSpanZ = 0;
    float MaxSteps = 0;
    float StepD = 0;
    float StepZ = 0;
    double Estimate = 0;  // estimated comets of the grid, as the lane steps were chosen
    float CometsComputed = 0;
    float CometsImpacting = 0;
    float LaneY = 0;
    float LaneZ = 0;
    float ProbeX = 0, ProbeY = 0, ProbeZ = 0;
    float ProbeVX = 0, ProbeVY = 0, ProbeVZ = 0;
    float ProbeDist = 0;
    float ProbeAccel = 0;
    float ProbeStep = 0;
    float ProbePrevX = 0, ProbePrevZ = 0;
    float ProbeTouched = 0;
    float ProbeMaxDepth = 0;
    float ContactDepth = 0;
    float ContactChord = 0;
    float ImpactAngle = 0;
    float ImpactSpeed = 0;
    float PathEvery = 0;
    float DetailRow = 0;
    float DetailColumn = 0;
    float AngleBin = 0;
    float TableBin = 0;
    int FirstMissLane = -1;  // lane D of the sizing search's first miss (-1: none)
};

// Where the procedure goes after a stage.
enum class Next { Go, Restart, Redraw, Leave };

// ---------------------------------------------------------------- set-up (grid_sizing.cpp)
void EntrySteps(ProbabilityDemo& d);
// The restart point up to the path preview: records and statistics cleared, the
// step limit, the screen with the planet disc, the sizing search and the lane steps.
void RestartPoint(ProbabilityDemo& d);
float MaxStepsFor(float speed);
void LaneStepsFor(float speed, float& stepD, float& stepZ);
// Flies one probe comet in the plane z = 0 from (CometStartX, CometStartY); dots in
// dotColour every tenth step when drawDots. Leaves the last ProbeDist.
void FlyPlanarProbe(ProbabilityDemo& d, bool drawDots, uint32_t dotColour);
void SizingSearch(ProbabilityDemo& d);
void ChooseLaneSteps(ProbabilityDemo& d);
// The planet disc of 637 rings; darker divides every colour part by 1.5.
void DrawPlanetDisc(bool darker);

// ---------------------------------------------------------------- preview (path_preview.cpp)
void PathPreview(ProbabilityDemo& d);

// ---------------------------------------------------------------- flights (comet_flight.cpp)
float ImpactAngleOf(float prevX, float prevY, float prevZ, float x, float y, float z);
float AngleBinOf(float angle);
// Counts a sunk comet's angle in its bin, with the percentage of `computed`.
void CountAngleBin(float angle, float computed, float& bin);
// The next impact-detail slot: row and column move on, FieldRowsUsed follows.
void AdvanceDetailSlot(ProbabilityDemo& d);

// ---------------------------------------------------------------- grid (grid_calculation.cpp)
// The grid of comets up to the result phase: Go when every row is done.
Next GridCalculation(ProbabilityDemo& d);

// ---------------------------------------------------------------- statistics (statistics_table.cpp)
void ClassifyComet(ProbabilityDemo& d);
void ProgressCircles(ProbabilityDemo& d);
void StatisticsBlock(ProbabilityDemo& d);
// The table's frame is copied from its first drawing in a view; false draws it anew
// every time (tests compare the two).
void SetTableFrameCache(bool on);

// ---------------------------------------------------------------- bars (status_bar.cpp)
enum class BarPhase { Preview, Calculation, Result };
void StatusBarAndKeyLine(ProbabilityDemo& d, BarPhase phase);
void AngleLegend();
void RowBlock(ProbabilityDemo& d);
double GridCometCount(const ProbabilityDemo& d);

// ---------------------------------------------------------------- result view (result_view.cpp)
void DrawResultView(ProbabilityDemo& d);

// ---------------------------------------------------------------- keys (probability_keys.cpp)
Next CalculationKeys(ProbabilityDemo& d);
Next ResultKeys(ProbabilityDemo& d);
bool SpeedForDigit(int code, float& speed);
void NextCometRadius();
void NextColourOverride();
// Moves the window for an arrow, PgUp or PgDn key; false for other codes.
bool MoveWindowByKey(float scan);
// The result view's save: "Kelvara" and the stamp after ImagePrefix, never over an
// earlier picture.
void SaveResultImage();

}  // namespace impact_stats

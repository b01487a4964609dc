// The impact-probability demonstration: a grid of comets launched at the Earth,
// every contact recorded, the impacts sorted by angle into a table and shown on a
// globe in six views.
#pragma once

#include <cstdint>
#include <string>

#include "core/shared_state.h"

// The scene "Demonstration of impact probabilities"; returns when a key ends it.
void ImpactProbabilityDemo();

// The sinking step's angle, texts and bin count as a procedure of its own (no scene
// calls it): previous x, x, previous y, y, previous z, z, comets computed, speed.
void RecordImpactAngle(float& PrevX, float& X, float& PrevY, float& Y, float& PrevZ, float& Z, float& Computed,
                       float& Speed);

// Path, surface and impact angles of one contact step, printed and counted (no
// scene calls it). Arguments as listed in the procedure.
void ShowAngleDiagnostics(float& Label, float& Index, float& X, float& PrevX, float& Y, float& PrevY, float& Z,
                          float& PrevZ, float& Radius, float& Computed, float& Speed);

// How many threads fly the grid's comets ahead of the drawing: 1 flies each comet
// in turn on the program thread; 0 (the default) uses every core. The pictures and
// counts are the same either way.
void SetImpactFlightThreads(int threads);
// Forgets the statistics table's kept frame (a new run starts without it).
void ForgetTableFrame();
int ImpactFlightThreads();

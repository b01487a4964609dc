// The display switches that the F6 and F11 keys of the globe and Chesapeake scenes
// step through.
#pragma once

// F6, the labels of landed debris: "Both", "Words", "Craters", "No" and round again;
// any other value stays as it is.
void StepLabelMode();

// F11, more rows of debris: none ("" or "No"), "200", "250", "300", then "No" again.
// True when the scene is to start again with more rows; false when it went back to
// "No" (from "300" or any value not in the cycle).
bool StepParticleRows();

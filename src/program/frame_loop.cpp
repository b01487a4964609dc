// The core's frame loop of the two-dimensional, Swift-Tuttle, Encke and Jupiter
// scenes: one simulation step, one drawing of the whole picture, one presentation
// and one key per frame, as fast as the machine runs.
#include <string>

#include "program/program.h"
#include "core/scene_table.h"
#include "physics/physics.h"
#include "views/views.h"

namespace {

// The head of a frame: it runs once per frame, also when a view key redraws it.
void FrameHead() {
    StepCount += 1;
    if (JupiterEncounter == "Yes") {
        JupiterImpactFragments();
        JupiterEncounter = "Done";
    }
    if (AutoZoom == 1) AutomaticZoomStage();
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2, true);
}

// The rest of a frame, from the clearing to the key and the pause. A view-cycle key
// answers Redraw, and the same frame is drawn again from its clearing, one
// simulation step further on.
FrameExit FrameBody() {
    const SceneFamily family = RunningFamily();
    const bool swiftTuttle = family == SceneFamily::SwiftTuttle;
    const bool encke = family == SceneFamily::Encke;

    if (KeepTrails != "Yes") ClearViewport();
    if (RingRegatherDue()) RegatherRingParticles();

    if (swiftTuttle || encke) {
        SolarSystemStage();
    } else if (family == SceneFamily::Jupiter) {
        JupiterBodyStage();
    } else {
        PlanetBodyStage();
    }

    if (PathMode == 1) OrbitPathPredictor();
    ParticleStage();
    if (swiftTuttle || encke) OutgassingStage();
    if (OutgasOn == "Yes" || swiftTuttle || encke || family == SceneFamily::Jupiter) NucleusMarkers();
    if (family == SceneFamily::TwoDimensional) SurfaceParticleStage();
    StatusBarAndLegend();
    FrameEndAndSaves();
    return FrameKeys();
}

}  // namespace

bool RingRegatherDue() {
    // The step window is compared in 32-bit floats, as the estimate is one.
    const float step = static_cast<float>(StepCount);
    const float windowEnd = ImpactStepEstimate + 2500.0f;
    return RegatherOn == "Yes" && step > ImpactStepEstimate && step < windowEnd && StepCount % 2 == 0;
}

void AutomaticZoomStage() {
    // Each test sees the window as the one before left it.
    float kind = 1;
    if (WorldX2 - WorldX1 > 15000.0f && ZoomInStart < StepCount && StepCount <= ZoomInEnd) {
        kind = 1;
        ZoomViewStep(kind);
    }
    if (ZoomOutStart < StepCount && StepCount <= ZoomOutEnd) {
        kind = 2;
        ZoomViewStep(kind);
    }
    if (WorldX2 - WorldX1 < 200000.0f && ZoomOutEnd < StepCount && static_cast<double>(StepCount) <= ZoomEnd) {
        kind = 3;
        ZoomViewStep(kind);
    }
}

void FrameLoop() {
    // A key typed while the scene was being set up (a second scene key, say) stays
    // in the queue: the first frame's key stage reads it and acts on it.
    LoopCommand = "";
    for (;;) {
        FrameHead();
        FrameExit exit = FrameBody();
        while (exit == FrameExit::Redraw) exit = FrameBody();
        if (exit == FrameExit::Leave) return;  // LoopCommand and SceneName say where to
        LoopCommand = "";
    }
}

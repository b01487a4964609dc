// The scene procedure: its entry steps, the order of its set-up, the stages of one
// frame, and the frame loop as an explicit machine of its three re-entry points.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "chesapeake/chesapeake_drawing.h"
#include "planet/particle_field.h"
#include "platform/platform.h"

// Resets the state the scene shares before its pre-computation. Every particle is parked black,
// and the footprint slots for impacts 0-100 and slots 0-5 are zeroed. The world window is set, and
// a step limit is picked from |CometVX|: for example 0.5 gives 200000, 10 gives 2000000 and 30
// gives 800000. The scene then presents twice: first the cleared screen, then the disc with the
// notice.
void ChesapeakeEntry(ChesapeakeWork& w) {
    PlanetRadius = 6371;

    const int32_t black = static_cast<int32_t>(MakeColor(0, 0, 0));
    for (int i = 1; i <= 300; ++i) {
        for (int j = 1; j <= 300; ++j) ParkParticle(i, j, 0, black);
    }
    // The shared counters as the loops leave them.
    LoopI = 301;
    LoopJ = 301;

    for (int n = 0; n <= 100; ++n) {
        for (int c = 0; c <= 5; ++c) {
            ImpactX.Unchecked(n, c) = 0;
            ImpactY.Unchecked(n, c) = 0;
            ImpactZ.Unchecked(n, c) = 0;
            ImpactFootRadius.Unchecked(n, c) = 0;
        }
    }

    WorldX1 = -11286;
    WorldY1 = 0;
    WorldX2 = 594;
    WorldY2 = 6684;
    KeyBuffer = "";

    const float speed = std::fabs(CometVX);
    if (speed < 1.1f) w.StepLimit = 200000;
    else if (speed <= 10.0f) w.StepLimit = 2000000;
    else w.StepLimit = 800000;

    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    ClearViewport();
    PresentFrame();

    ChesapeakeDrawDisc();
    SetTextCursor(20, 90);
    PrintText(" Calculating for 5 seconds. Please Wait");
    PresentFrame();
    // Until impacts are recorded, the footprint loops over 1..ImpactCount draw and turn nothing.
    ImpactCount = 0;
}

// Order matters: the populations and switches are built only after all five comets are
// pre-computed. When a key during the pre-computation chose another scene, the function returns
// false before building them.
bool ChesapeakeSetUp(ChesapeakeWork& w) {
    ChesapeakeEntry(w);
    if (!ChesapeakePrecompute(w)) return false;
    BuildJetPopulations(w);
    ChesapeakeSwitches(w);
    return true;
}

void ChesapeakeFrameHead(ChesapeakeWork& w) {
    w.KeyText = PollKey();
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    // SceneTime counts frames; the comet step reads it.
    w.SceneTime = w.SceneTime + 1;
    // With KeepTrails "Yes", earlier frames stay under this one.
    if (KeepTrails != "Yes") ClearViewport();
}

void ChesapeakeFrame(ChesapeakeWork& w) {
    // Only the particle drawing sets this flag, so it is cleared for every frame.
    w.FrameCutShort = false;
    ChesapeakeFrameHead(w);
    ChesapeakeGlobeStage(w);
    ChesapeakeCometStep(w);
    // Until the first contact sets ImpactBegun, a frame has no particle flight, drawing or
    // footprints.
    if (w.ImpactBegun == "Yes") ChesapeakeParticleFlight(w);
    ChesapeakeCometDiscs(w);
    if (w.ImpactBegun == "Yes") {
        ChesapeakeParticleDrawing(w);
        if (w.FrameCutShort) {
            // The frame is not finished; the footprints still turn with the planet
            // so that they stay where the ground has gone.
            ChesapeakeTurnFootprints(w);
            return;
        }
        ChesapeakeCraterTracks(w);
    }
    ChesapeakeStatusBars(w);
}

// ReentryClear clears the screen and then goes on as ReentryKeep, which forgets any key text.
// LoopHead runs a frame while no key text is pending and otherwise hands the key to
// ChesapeakeAfterLoopKeys. The key handlers choose the next state, and Leave ends the loop.
void ChesapeakeFrameLoop(ChesapeakeWork& w) {
    ChesapeakeNext next = ChesapeakeNext::ReentryClear;
    for (;;) {
        switch (next) {
            case ChesapeakeNext::ReentryClear:
                ClearViewport();
                next = ChesapeakeNext::ReentryKeep;
                break;
            case ChesapeakeNext::ReentryKeep:
                w.PendingKey = "";
                w.KeyText = "";
                next = ChesapeakeNext::LoopHead;
                break;
            case ChesapeakeNext::LoopHead:
                if (w.KeyText.empty()) {
                    ChesapeakeFrame(w);
                    next = ChesapeakeEndOfFrameKeys(w);
                } else {
                    next = ChesapeakeAfterLoopKeys(w);
                }
                break;
            case ChesapeakeNext::Leave:
                return;
        }
    }
}

void ChesapeakeJettingScene() {
    // A fresh record on each call means nothing carries over from a previous run of the scene.
    ChesapeakeWork w;
    if (!ChesapeakeSetUp(w)) return;
    ChesapeakeFrameLoop(w);
}

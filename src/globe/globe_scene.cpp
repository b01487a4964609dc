// The globe scene procedure: its set-up, the frame loop with its stages in order,
// resuming, and the ways out.
#include <cmath>
#include <string>

#include "core/core.h"
#include "core/scene_table.h"
#include "globe/globe.h"
#include "planet/flight_steps.h"
#include "planet/particle_field.h"
#include "planet/speed_filter.h"
#include "physics/physics.h"
#include "platform/platform.h"

// Both groups are read from the running family, so no scene is in both.
bool IsDebrisMakingScene() { return RunningFamily() == SceneFamily::GlobeImpact; }

bool IsEnckeSkyScene() { return RunningFamily() == SceneFamily::EnckeSky; }

namespace {

constexpr double kSpinPerSecond = 7.272205217592593E-05;

// Parks every slot of the whole 300 by 300 field with 0 and black, not only the rows a scene
// draws.
void ClearGlobeField() {
    const int32_t black = static_cast<int32_t>(MakeColor(0, 0, 0));
    for (int j = 1; j <= 300; ++j) {
        for (int i = 1; i <= 300; ++i) {
            ParkParticle(i, j, 0, black);
            // The previous positions go too: debris that lands at the centre would
            // otherwise streak towards where an earlier scene left its particles.
            ParticlePrevX.Unchecked(i, j) = 0;
            ParticlePrevY.Unchecked(i, j) = 0;
            ParticlePrevZ.Unchecked(i, j) = 0;
            ParticlePrev2X.Unchecked(i, j) = 0;
            ParticlePrev2Y.Unchecked(i, j) = 0;
            ParticlePrev2Z.Unchecked(i, j) = 0;
        }
    }
}

// Zeroes entries 0 to 100 of columns 0 to 15; the set-up caps ImpactCount at 100.
void ClearTracks() {
    for (int c = 0; c <= 15; ++c) {
        for (int n = 0; n <= 100; ++n) {
            ImpactX.Unchecked(n, c) = 0;
            ImpactY.Unchecked(n, c) = 0;
            ImpactZ.Unchecked(n, c) = 0;
            ImpactFootRadius.Unchecked(n, c) = 0;
        }
    }
}

// The outline points turned about the z axis by angle a.
void TurnOutlineAboutZ(GlobeWork& w, double a) {
    // x and y are passed by reference, as in the frame loop's coastline turn, and the returned
    // value is kept in RotationTemp.
    const double ca = std::cos(a), sa = std::sin(a);
    for (int i = 1; i <= 1100; ++i) {
        double& x = OutlineX.Unchecked(i);
        double& y = OutlineY.Unchecked(i);
        w.RotationTemp = TurnPoint32(x, y, ca, sa);
    }
}

// The outline points turned about the x axis by angle b.
void TurnOutlineAboutX(GlobeWork& w, double b) {
    const double cb = std::cos(b), sb = std::sin(b);
    for (int i = 1; i <= 1100; ++i) {
        double& y = OutlineY.Unchecked(i);
        double& z = OutlineZ.Unchecked(i);
        w.RotationTemp = TurnPoint32(y, z, cb, sb);
    }
}

}  // namespace

// The stages draw in this order, the globe first and the overlays last. GlobeStage's five spent
// random numbers come before the eruption spray's, so moving a stage shifts every random number
// after it. Eruption marks and the debris step wait for the impact and never run in sky scenes.
void GlobeFrameStages(GlobeWork& w) {
    GlobeStage(w);
    CometStep(w);
    EnckeSkyStage(w);
    if (w.ImpactStarted == "Yes" && !IsEnckeSkyScene()) {
        EruptionMarks(w);
        DebrisStep(w);
    }
    CometDiscs(w);
    ParticleDrawing(w);
    CraterTracks(w);
    GlobeOverlays(w);
}

// Starts the "Egypt" eruption rows 176 to 225 at one site and gives each slot its own random
// speed. The site is the point (1950, -4740, 3780) turned by -1.74 about z, then by -0.4084 about
// x.
void EruptionSetUp(GlobeWork& w) {
    EarthRotationStep = -1.74;
    const double a = EarthRotationStep;
    // The site in 32 bits, each coordinate rounded where it is stored.
    float siteX = static_cast<float>(1950 * std::cos(a) + 4740 * std::sin(a));
    float siteY = static_cast<float>(1950 * std::sin(a) - 4740 * std::cos(a));
    float siteZ = 3780;
    EarthRotationStep = -0.4084;
    const double b = EarthRotationStep;
    // Keeps the old y before it is overwritten, so the new z is worked from it.
    w.RotationTemp = siteY;
    siteY = static_cast<float>(siteY * std::cos(b) - siteZ * std::sin(b));
    siteZ = static_cast<float>(w.RotationTemp * std::sin(b) + siteZ * std::cos(b));

    const int32_t orange = static_cast<int32_t>(MakeColor(255, 111, 0));
    for (w.GlobeI = 176; w.GlobeI <= 225; w.GlobeI = w.GlobeI + 1) {
        for (w.GlobeJ = 1; w.GlobeJ <= 300; w.GlobeJ = w.GlobeJ + 1) {
            const int i = static_cast<int>(w.GlobeI), j = static_cast<int>(w.GlobeJ);
            // The offsets, -15 on x and +6 on z, are added in double to a site already rounded to
            // float.
            ParticleX.Unchecked(i, j) = static_cast<double>(siteX) - 15;
            ParticleY.Unchecked(i, j) = siteY;
            ParticleZ.Unchecked(i, j) = static_cast<double>(siteZ) + 6;
            RandomShapeFactorsSmoothed();
            const float r1 = RandomNumber(), r2 = RandomNumber(), r3 = RandomNumber();
            const float r4 = RandomNumber(), r5 = RandomNumber(), r6 = RandomNumber();
            // The speed is 3 - 7*r1*r2: with r1 = r2 = 0.5 it is 1.25.
            ParticleVX.Unchecked(i, j) = 3.0f + (-7.0f * r1) * r2;
            ParticleVY.Unchecked(i, j) = ShapeFactor2 * ((r3 - 0.5) * 7 * (0.2 + r4));
            ParticleVZ.Unchecked(i, j) = ShapeFactor3 * ((r5 - 0.5) * 7);
            // ParticleDrawing tests for 1.2, as a float against 1.2f, to draw a slot as flying
            // debris.
            ParticleState.Unchecked(i, j) = 1.2;
            ParticleSize.Unchecked(i, j) = 20 + 100 * static_cast<double>(r6);
            ParticleColour.Unchecked(i, j) = orange;
        }
    }
}

void SpeedFilterSetUp(GlobeWork& w) {
    SpeedFilterPass(SpeedFilter, w.AirDrag, w.GlobeI, w.GlobeJ, w.ParticleSpeed);
}

// For profiles that turn the outline, turns it once, about z and then about x. Rotation is
// switched off, so the frame loop's coastline stays still until F8 turns it back on.
void CoastlineOrientation(GlobeWork& w) {
    const OutlineTurn& turn = RunningProfile().outlineTurn;
    if (!turn.turns) return;
    EarthRotation = "No";
    // Each angle stays in EarthRotationStep, where the turns leave it.
    if (turn.aboutZ) EarthRotationStep = turn.z;  // else the value it holds
    // Without aboutZ the z angle is the last value stored in EarthRotationStep; in "Egypt",
    // EruptionSetUp stored -0.4084 there.
    TurnOutlineAboutZ(w, EarthRotationStep);
    EarthRotationStep = turn.x;
    TurnOutlineAboutX(w, EarthRotationStep);
}

void GlobeSceneSetUp(GlobeWork& w) {
    // This is set first because ParticleDrawing draws flying debris only beyond this radius.
    PlanetRadius = FactsOf(RunningProfile().planet).radius;

    ClearGlobeField();
    ClearTracks();

    WorldX1 = -29700;
    WorldY1 = -16710;
    WorldX2 = 29700;
    WorldY2 = 16710;
    w.WindowWidth = 59400;
    w.WindowHeight = 33420;
    // Each side moves in by a quarter of the window's size: -29700 + 59400 / 4 = -14850, which
    // gives the start window.
    WorldX1 = static_cast<float>(WorldX1 + w.WindowWidth / 4.0);
    WorldY1 = static_cast<float>(WorldY1 + w.WindowHeight / 4.0);
    WorldX2 = static_cast<float>(WorldX2 - w.WindowWidth / 4.0);
    WorldY2 = static_cast<float>(WorldY2 - w.WindowHeight / 4.0);

    KeyBuffer = "";

    // The pre-computation and the comet table work on the field and tracks cleared above, and the
    // eruption rows are laid after the table.
    PrecomputePreparation(w);
    CometLoop(w);
    if (RunningSceneId() == SceneId::Egypt) EruptionSetUp(w);
    ClearViewport();

    w.GlobeView = IsEnckeSkyScene() ? "Top" : "Front";
    LabelMode = "Both";
    w.AirDrag = "Yes";
    SpeedColours = "No";
    DisplayFires = "No";
    KeepTrails = "No";
    // Runs after AirDrag is set, so the filter pass always gets "Yes".
    if (SpeedFilter != 0) SpeedFilterSetUp(w);
    if (ImpactCount > 100) ImpactCount = 100;
    LoadOutlineData();
    CoastlineOrientation(w);
    // Replaces the x angle CoastlineOrientation left behind. This is the step the frame loop's
    // coastline turn uses while rotation is on.
    EarthRotationStep = kSpinPerSecond;
    // Sky scenes start with the impact under way. Impact scenes hold back the eruption marks and
    // the debris step until this is "Yes".
    w.ImpactStarted = IsEnckeSkyScene() ? "Yes" : "No";
    w.SceneTime = 0;
    ClearViewport();
    w.GlobeKey = "";
}

// SceneTime counts frames, starting at 1 for the first. The world window is set again each frame,
// so a pan or zoom key shows on the next frame.
void FrameHead(GlobeWork& w) {
    w.GlobeKey = PollKey();
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    w.SceneTime = w.SceneTime + 1;
    if (KeepTrails != "Yes") ClearViewport();
}

// Runs the impact and the sky families alike; the stages ask which one is running.
void GlobeImpactScene() {
    // A fresh record at each call, so no working variable carries over from an earlier run.
    GlobeWork w;
    GlobeSceneSetUp(w);
    for (;;) {
        // Frames follow one another while no key has been read.
        do {
            FrameHead(w);
            GlobeFrameStages(w);
            PresentFrame();
            // continue jumps to the while test, which runs another frame when no key was read.
            if (w.GlobeKey.empty()) continue;
            const GlobeKeyOutcome frameKeys = KeysOfFrame(w);
            if (frameKeys == GlobeKeyOutcome::Leave) return;
            if (frameKeys == GlobeKeyOutcome::ResumeWithClear) ClearViewport();
            // A handled key is cleared so the frames go on. AfterLoop keeps the key, which ends
            // the do loop and passes it to KeysAfterLoop.
            if (frameKeys != GlobeKeyOutcome::AfterLoop) w.GlobeKey = "";
        } while (w.GlobeKey.empty());

        const GlobeKeyOutcome afterLoop = KeysAfterLoop(w);
        if (afterLoop == GlobeKeyOutcome::Leave) return;
        if (afterLoop == GlobeKeyOutcome::ResumeWithClear) ClearViewport();
        // The key is spent whatever the outcome, and the frames start again.
        w.GlobeKey = "";
    }
}

// The Chesapeake Bay jetting scene: five small comets strike the Earth beside the
// source point of three populations of jetted material, which then fly, burn and
// land on the globe. The scene is one procedure; its set-up and the stages of a
// frame are ordinary functions over one record of the procedure's own variables,
// so that tests can drive each of them alone.
#pragma once

#include <string>

#include "core/shared_state.h"

void ChesapeakeJettingScene();
// Forgets what the particle pass kept of the last one.
void ForgetChesapeakePass();

// The scene procedure's own variables: fresh (numbers 0, strings empty) at every
// call. The widths are part of the behaviour: a value stored in a 32-bit variable
// is rounded there.
struct ChesapeakeWork {
    std::string GlobeView;
    std::string KeyText;
    std::string PendingKey;
    std::string SceneCommand;
    float SceneTime = 0;
    std::string ImpactBegun;
    std::string AirDrag;
    std::string CometBuried;
    float ParticleSpeed = 0;
    float FirstRow = 0, LastRow = 0;
    float StepLimit = 0;
    // Pre-computation of the comet in hand.
    float CometIndex = 0;
    float PreX = 0, PreY = 0, PreZ = 0;
    float PreVX = 0, PreVY = 0, PreVZ = 0;
    float PreStep = 0;
    float CentreDistance = 0;
    float MaxDepth = 0;
    float Depth = 0;
    float FootRadius = 0;
    float PrevCometX = 0, PrevCometZ = 0;
    float ImpactAngle = 0;
    float ImpactSpeed = 0;
    // Set when a frame's particle drawing was ended by an extended key: the frame
    // is then neither finished nor presented.
    bool FrameCutShort = false;
};

// Where the frame loop goes on after a key has been handled.
enum class ChesapeakeNext { ReentryClear, ReentryKeep, LoopHead, Leave };

// ---------------------------------------------------------------- set-up
// Entry steps up to the Calculating screen (window, cleared rows and tracks, step
// limit, the shaded globe and the notice, presented).
void ChesapeakeEntry(ChesapeakeWork& w);
// The five comets' pre-computation, each followed by a key poll; false when that
// poll selected a scene (the procedure is to be left).
bool ChesapeakePrecompute(ChesapeakeWork& w);
// The impact angle (degrees) of the step from the previous comet position to the
// one in hand.
void ChesapeakeImpactAngle(ChesapeakeWork& w);
// The three populations of jetted material in rows 151-300.
void BuildJetPopulations(ChesapeakeWork& w);
// Switches, speed filter, footprint cap, coastline, spin, clock.
void ChesapeakeSwitches(ChesapeakeWork& w);
// The whole set-up; false when a key during the pre-computation left the scene.
bool ChesapeakeSetUp(ChesapeakeWork& w);

// ---------------------------------------------------------------- one frame
void ChesapeakeFrameHead(ChesapeakeWork& w);
void ChesapeakeGlobeStage(ChesapeakeWork& w);  // disc, air, coastline, five draws
void ChesapeakeCometStep(ChesapeakeWork& w);
void ChesapeakeParticleFlight(ChesapeakeWork& w);
void ChesapeakeCometDiscs(ChesapeakeWork& w);
// The drawing pass over rows 226-300 with its key polls; sets FrameCutShort when
// an extended key ended it.
void ChesapeakeParticleDrawing(ChesapeakeWork& w);
void ChesapeakeFlyingParticle(ChesapeakeWork& w, int i, int j);
void ChesapeakeLandedParticle(ChesapeakeWork& w, int i, int j);
void ChesapeakeCraterTracks(ChesapeakeWork& w);
// The footprints' turn with the planet alone (a frame cut short still turns them).
void ChesapeakeTurnFootprints(ChesapeakeWork& w);
void ChesapeakeStatusBars(ChesapeakeWork& w);  // ends with the frame's presentation
// One whole frame from its head to its presentation (or its cut).
void ChesapeakeFrame(ChesapeakeWork& w);

// ---------------------------------------------------------------- keys
ChesapeakeNext ChesapeakeEndOfFrameKeys(ChesapeakeWork& w);
ChesapeakeNext ChesapeakeAfterLoopKeys(ChesapeakeWork& w);

// The frame loop from the re-entry with clearing until the procedure is left.
void ChesapeakeFrameLoop(ChesapeakeWork& w);

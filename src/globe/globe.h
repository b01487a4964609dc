// The globe impact scenes: one procedure runs the eleven scenes of comets striking
// (or passing) a rotating planet, with their pre-computed impacts, debris flight,
// six projections of the globe, overlays and keys. The stages of a frame are
// ordinary functions over one record of the scene's working variables, so that
// tests can drive each of them alone.
#pragma once

#include <string>

#include "core/shared_state.h"
#include "globe/detail_marker.h"
#include "planet/globe_views.h"

// The procedure of both globe families: the impact scenes and the sky scenes.
void GlobeImpactScene();

// The scene procedure's own variables: fresh (numbers 0, strings empty) at every
// call. The widths are part of the behaviour: a value stored in a 32-bit variable is
// rounded there.
struct GlobeWork {
    float SceneTime = 0;
    std::string ImpactStarted;
    std::string GlobeView;
    std::string AirDrag;
    std::string GlobeKey;
    std::string GlobeCommand;
    float LastCometSlot = 0;
    float GlobeI = 0;
    float GlobeJ = 0;
    float CentreDistance = 0;
    float GravityAccel = 0;
    float ParticleSpeed = 0;
    float RotationTemp = 0;
    float WindowWidth = 0, WindowHeight = 0;
    float GlobeRowCount = 0;
    // Pre-computation.
    float PrecomputeSlot = 0;
    float StepLimit = 0;
    float PrecomputeStep = 0;
    float PrecomputeX = 0, PrecomputeY = 0, PrecomputeZ = 0;
    float PrecomputeVX = 0, PrecomputeVY = 0, PrecomputeVZ = 0;
    float ContactDepth = 0;
    float DeepestDepth = 0;
    float FootprintRadius = 0;
    float BandFirstRow = 0, BandLastRow = 0;
};

// ---------------------------------------------------------------- scene groups
bool IsDebrisMakingScene();  // the five impact scenes: comets strike and throw debris
bool IsEnckeSkyScene();      // the six that draw the sky

// ---------------------------------------------------------------- set-up
void GlobeSceneSetUp(GlobeWork& w);
void PrecomputePreparation(GlobeWork& w);
void CometLoop(GlobeWork& w);                   // the scene's table, slot by slot
void ApplyCometTable(GlobeWork& w, int pass);   // one pass of the table
void PrecomputeSlotContacts(GlobeWork& w);      // the slot in w.PrecomputeSlot
void SpawnDebrisAtComet(float& Slot, float& Distance, float& X, float& Y, float& Z);
void EruptionSetUp(GlobeWork& w);
void SpeedFilterSetUp(GlobeWork& w);
void CoastlineOrientation(GlobeWork& w);

// ---------------------------------------------------------------- stages of a frame
void FrameHead(GlobeWork& w);
// Every stage of one frame after its head, in the scene's order (no presentation,
// no keys).
void GlobeFrameStages(GlobeWork& w);
void GlobeStage(GlobeWork& w);
void CometStep(GlobeWork& w);
void EnckeSkyStage(GlobeWork& w);
void EruptionMarks(GlobeWork& w);
void DebrisStep(GlobeWork& w);
void CometDiscs(GlobeWork& w);
void ParticleDrawing(GlobeWork& w);
// The per-slot drawings the particle pass hands over (flying debris above the
// surface, then every slot to the landed marks; slot (i, j) of the field), with the
// settings they read, looked up once for a whole pass (nothing in the pass changes
// them).
struct DebrisMarkSettings {
    int view;           // GlobeViewOf the scene's view
    bool override;      // ColourOverride is not "No"
    bool speedColours;  // SpeedColours is "Yes"
    bool marsTop;       // the "MARS" scene in the view "Top"
    uint32_t overrideColour;
    DetailMarkerSettings marker;
};
DebrisMarkSettings DebrisMarkSettingsOf(const GlobeWork& w);
void FlyingDebrisMark(const DebrisMarkSettings& s, int i, int j);
void LandedDebrisMark(const DebrisMarkSettings& s, int i, int j);
void CraterTracks(GlobeWork& w);
// Pieces of those stages that tests reach alone.
// The timed arcs and rings of "Egypt" (view "Front") at scene time t.
void EgyptArcs(float t);
// Whether a sky ring of radius r about (h, v) can show in the world window.
bool SkyRingVisible(double h, double v, double r);
void GlobeOverlays(GlobeWork& w);

// What the key stages leave for the scene procedure.
enum class GlobeKeyOutcome { Resume, ResumeWithClear, AfterLoop, Leave };
GlobeKeyOutcome KeysOfFrame(GlobeWork& w);
GlobeKeyOutcome KeysAfterLoop(GlobeWork& w);

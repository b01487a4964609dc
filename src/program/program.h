// The top of the program: start-up, help and menu, set-up and dispatch, and the
// frame loop of the two-dimensional, Swift-Tuttle, Encke and Jupiter scenes with
// its stages. Only this folder knows every scene.
#pragma once

#include "core/core.h"

class HeadlessHost;

// The whole program on the program thread: start-up, help screen 1, then the menu
// and the scenes until the program ends.
void ProgramMain();

// The whole program on a headless host from a fresh start-up state: true when the
// program itself ended, false when the host's script or frame budget ran out.
bool RunHeadless(HeadlessHost& host);
// Every program-global value as before the first start-up step: the shared state,
// the platform's generator, text colours and cursor, and what each layer keeps
// between calls (caches, the study's settings note, the dialog's panel). The
// images, the host and the cache switches of tests and benchmarks stay.
void ResetProgramState();

// Start-up and help screen 1.
void StartUp();
void HelpScreen1();

// Scene menu and key loop: draws the menu and returns when a scene key was read
// (SceneName names the scene to set up).
void SceneMenu();

// Common scene set-up and dispatch for SceneName; returns when the scene ends,
// with SceneName naming what comes next ("Menu" for the menu).
void SceneSetUpAndDispatch();
// Its parts: the common set-up of every scene start (ending with the scene's own
// parameter block) and that parameter block alone.
void CommonSceneSetUp();
void SceneParameterBlock();

// The frame loop (two-dimensional, Swift-Tuttle, Encke and Jupiter scenes);
// entered after the particle-field set-up, returns when the scene is left.
void ParticleFieldSetUp();
void FrameLoop();

// Stages of the frame loop for the solar-system and Jupiter scenes.
void SolarSystemStage();   // body stage of the Swift-Tuttle scenes and "Encke"
void JupiterBodyStage();   // body stage of the five Jupiter scenes
void OutgassingStage();    // debris shed along the orbit (Swift-Tuttle, "Encke")
void NucleusMarkers();     // rings around the nucleus (solar-system and Jupiter scenes)

// Stages of the frame loop, in frame order.
void AutomaticZoomStage();     // up to three zoom steps by the scene's zoom plan
bool RingRegatherDue();        // whether this frame regathers a band of ring particles
void PlanetBodyStage();        // body stage of the two-dimensional scenes: Earth, Moon, tilt, contact
void ParticleStage();          // one step and one pixel per live comet particle
void SurfaceParticleStage();   // the planet's crust particles (two-dimensional scenes)
void StatusBarAndLegend();     // the top status band and the bottom key legend
void FrameEndAndSaves();       // saving status, the frame's presentation, timed and counted saves
// Where the frame goes after its key stage.
enum class FrameExit { NextFrame, Redraw, Leave };
FrameExit FrameKeys();         // one key, without waiting, and its action
void PauseStage();             // Space: the pause of the scene family

// The presentations, each in its own folder.
#include "chesapeake/chesapeake.h"
#include "globe/globe.h"
#include "impact_stats/impact_stats.h"
#include "single_impact/single_impact.h"

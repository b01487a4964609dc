// The program core's procedures: start-up, help and menu, scene keys, set-up and
// dispatch, the core's frame loop, the bitmap writer, the outline loader and the
// angle helpers.
#pragma once

#include <cstdint>
#include <string>

#include "core/shared_state.h"

// The whole program on the program thread: start-up, help screen 1, then the menu
// and the scenes until the program ends.
void ProgramMain();

// Start-up and help screen 1.
void StartUp();
void HelpScreen1();

// Scene menu and key loop: draws the menu and returns when a scene key was read
// (SceneName names the scene to set up).
void SceneMenu();

// Scene-key handler: the key is only read, the loop command is always written.
void SelectSceneByKey(std::string& key, std::string& loopCommand);

// Common scene set-up and dispatch for SceneName; returns when the scene ends,
// with SceneName naming what comes next ("Menu" for the menu).
void SceneSetUpAndDispatch();

// The core's frame loop (two-dimensional, Swift-Tuttle, Encke and Jupiter scenes);
// entered after the particle-field set-up, returns when the scene is left.
void ParticleFieldSetUp();
void FrameLoop();

// Bitmap writer.
void SaveImageAsBmp(int32_t& image, std::string& fileName);

// Outline loader.
void LoadOutlineData();

// Angle helpers.
float DegreesToRadians(float degrees);
float ArcSine(float value);
float ArcCosine(float value);

// The presentations of the procedure scenes.
void GlobeImpactScene();
void ChesapeakeJettingScene();
void ImpactProbabilityDemo();
void DemoShapesImpact();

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
// Its parts: the common set-up of every scene start (ending with the scene's own
// parameter block) and that parameter block alone.
void CommonSceneSetUp();
void SceneParameterBlock();
// mantissa × 10^exponent worked out in extended precision, stored as a double:
// how the program forms its masses and the gravitational constant.
double TenPowerTimes(long double mantissa, int exponent);

// The core's frame loop (two-dimensional, Swift-Tuttle, Encke and Jupiter scenes);
// entered after the particle-field set-up, returns when the scene is left.
void ParticleFieldSetUp();
void FrameLoop();

// Stages of the core's frame loop for the solar-system and Jupiter scenes.
void SolarSystemStage();   // body stage of the Swift-Tuttle scenes and "Encke"
void JupiterBodyStage();   // body stage of the five Jupiter scenes
void OutgassingStage();    // debris shed along the orbit (Swift-Tuttle, "Encke")
void NucleusMarkers();     // rings around the nucleus (solar-system and Jupiter scenes)
// The nucleus's path history moves on by one frame: place 1 takes place 2, place 2
// takes place 3, place 3 takes the nucleus at (x, y) or (x, y, z).
void ShiftPathHistoryXY(double x, double y);
void ShiftPathHistoryXYZ(double x, double y, double z);

// Stages of the core's frame loop (two-dimensional, Swift-Tuttle, Encke and Jupiter
// scenes), in frame order.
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

// The frame loop's view projection of (x, y, z) by ViewName, AutoRotate and
// RotationAngle: the points in the world window, three for "Trio", else one.
// Returns how many points it wrote.
int ProjectToView(double x, double y, double z, double (&h)[3], double (&v)[3]);

// Bitmap writer: ".bmp" is appended unless the name ends in it (any case). true
// when the file was written; a failure has been reported when it returns false.
bool SaveImageAsBmp(const int32_t& image, const std::string& fileName);
// A picture name that no file has yet: the name with ".bmp" when that is free, else
// with "-2", "-3" ... before ".bmp", so that a second picture of the same second
// does not replace the first.
std::string FreeBmpName(const std::string& fileName);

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

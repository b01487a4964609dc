// The single-impact study ("Demo Shapes", Ctrl+L): one comet built as a ball of
// particles falls into the Earth, seen in a close side section with the crust being
// carved, from above and in a wide view; runs restart by themselves; presets,
// aiming keys, option switches and a settings editor choose the start.
#pragma once

#include <cstdint>
#include <string>

#include "core/shared_state.h"

// The study itself; returns only when a scene key ends it.
void DemoShapesImpact();

// The settings editor and its drawing (the dialog "Impact Initial Settings").
void EditImpactSettings(float& StartX, float& StartY);
// The same dialog that also answers the mouse; no key of the study opens it.
void EditImpactSettingsMouse(float& StartX, float& StartY);
void DrawImpactSettings(const std::string& XPositionText, const std::string& YPositionText,
                        const std::string& XSpeedText, const std::string& YSpeedText,
                        const std::string& RadiusText);

// The working values of one call of DemoShapesImpact: all zero (strings empty) on
// entry, kept across its restarts. Open to the tests and the benchmark.
struct StudyValues {
    // start and run
    float StartX, StartY, AimSpeed;
    float CentreX, CentreY, CentreZ;
    float CentreVX, CentreVY, CentreVZ;
    float CentreDist;
    float RunSteps, StepSeconds, PassCount;
    std::string ImpactDone;
    float ImpactAngle, ContactFlag, MaxDepth, ContactDepth, ContactRadius;
    float TrackRow, TrackColumn;
    float PrevCentreX, PrevCentreZ;
    float GravityDv;
    float CloudSide, CloudRadius, OffsetDist, RescaleFactor, ParticleDist;
    float CellX, CellY, CellZ;
    float CraterBottom;
    // cloud placement
    float OffsetX, OffsetY, OffsetZ;
    int RedrawCount;
    // options
    std::string ShockEffect, ShowFlyingDebris, ShowPlanetDebris, ShowGiantComet;
    // drawing
    float PanelTop, PanelMid, BarEdge, BarLine, InitialSpeed, PresentSpeed;
    bool CometInClose;  // the close view draws the particles this frame
    // keys
    std::string KeyText, KeyCommand;
    float KeyCode, ScanCode, AimAngle;
    int32_t CaptureImage;
    std::string CaptureFileName;
};
extern StudyValues Study;

// The parts of the study, in the order one call runs them.
void StudyEntrySteps();     // once per call
void StudyStartSequence();  // the restart point: crust, cloud, records, run values
void PlaceCloudParticle();  // particle (LoopI, LoopJ) of the cloud
int CloudLoopBound();       // CloudSide as the particle loops' bound
// One simulation step: rescale, clear, contact and sinking records, gravity, carving.
void StudySimulationPass();
// The close view and the two rules it settles while drawing.
void DrawCloseView();
void StudyStepLengthRule();  // StepSeconds for the next pass; sets Study.CometInClose
void StudyRunLengthRule();   // lowers RunSteps
void DrawWideView();
void DrawStudyBars();  // the two bars, then the frame is presented
// The key step: what the pass does next.
enum class StudyNext { Continue, Restart, Leave };
StudyNext StudyKeyStep();
// A preset of the digit keys ('0' to '9').
void ApplyStudyPreset(int digit);
// The next value of F6's radius steps.
int16_t NextCometRadiusStep(int16_t current);
// Ctrl+P in the study: the desktop saved under ImagePrefix and a date-time stamp.
void SaveStudyCapture();

// The impact angle (degrees) from the previous point (px, py rounded, pz) to
// (qx, qy, qz), and the colour class of an impact angle.
float ImpactAngleBetween(float px, int32_t py, float pz, float qx, float qy, float qz);

// The settings editor's number reading: the value of a field text as a 32-bit
// (or 64-bit) value; false, with value unchanged, when it is not finite there.
bool ReadFieldFloat(const std::string& text, float& value);
bool ReadFieldDouble(const std::string& text, double& value);
// A radius in km to the 16-bit store, rounded halves to even and held to its range.
int16_t RadiusToInt16(double radius);
// The note the editor shows while a field holds a number too large to use.
extern const char* const kUnusableNumberNote;
// True from a refused Run until the next key: the panel shows the note.
extern bool StudySettingsRefused;

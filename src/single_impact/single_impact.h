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
// entry, kept across its restarts. The call owns them and hands them to each of its
// parts, as the other scenes hand over their records.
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
// The study on a record of the caller's; the entry steps make it fresh, so only
// the caller sees where it ended.
void DemoShapesImpact(StudyValues& Study);

// The parts of the study, in the order one call runs them.
void StudyEntrySteps(StudyValues& Study);     // once per call
void StudyStartSequence(StudyValues& Study);  // the restart point: crust, cloud, records, run values
void PlaceCloudParticle(StudyValues& Study);  // particle (LoopI, LoopJ) of the cloud
int CloudLoopBound(const StudyValues& Study);       // CloudSide as the particle loops' bound
// One simulation step: rescale, clear, contact and sinking records, gravity, carving.
void StudySimulationPass(StudyValues& Study);
// The close view and the two rules it settles while drawing.
void DrawCloseView(StudyValues& Study);
void StudyStepLengthRule(StudyValues& Study);  // StepSeconds for the next pass; sets Study.CometInClose
void StudyRunLengthRule(StudyValues& Study);   // lowers RunSteps
void DrawWideView(StudyValues& Study);
void DrawStudyBars(StudyValues& Study);  // the two bars, then the frame is presented
// The key step: what the pass does next.
enum class StudyNext { Continue, Restart, Leave };
StudyNext StudyKeyStep(StudyValues& Study);
// A preset of the digit keys ('0' to '9').
void ApplyStudyPreset(StudyValues& Study, int digit);
// The next value of F6's radius steps.
int16_t NextCometRadiusStep(int16_t current);
// Ctrl+P in the study: the desktop saved under ImagePrefix and a date-time stamp.
void SaveStudyCapture(StudyValues& Study);

// The impact angle (degrees) from the previous point (px, py rounded, pz) to
// (qx, qy, qz), and the colour class of an impact angle.
float ImpactAngleBetween(float px, int32_t py, float pz, float qx, float qy, float qz);

// The settings editor's number reading: the value of a field text as a 32-bit
// (or 64-bit) value; false, with value unchanged, when it is not finite there.
bool ReadFieldFloat(const std::string& text, float& value);
bool ReadFieldDouble(const std::string& text, double& value);
// The distance of (x, y, z) from the planet centre as each pass measures the
// comet centre's: formed in 64 bits, kept in 32.
float CentreDistance(float x, float y, float z);
// Whether the length of (a, b), measured so, is a finite 32-bit number: a start
// or speed beyond it is refused like a number too large for its field.
bool FitsAsLength(float a, float b);
// A radius in km to the 16-bit store, rounded halves to even and held to its range.
int16_t RadiusToInt16(double radius);
// The note the editor shows while a field holds a number too large to use.
extern const char* const kUnusableNumberNote;
// True from a refused Run until the next key: the panel shows the note.
extern bool StudySettingsRefused;

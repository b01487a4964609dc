// Every value that more than one procedure uses lives here, in one record with a
// single instance, so that a test can put the whole state back in one statement.
// Arrays have inclusive bounds from 0, the first index varying fastest; an index
// outside the bounds is reported and the step goes on with index 0 in its place
// (a write through a bad index is dropped).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/platform.h"

namespace state_detail {
void ReportBadSubscript(const char* name);

// Rounds an index the way the program rounds every float used as an index;
// returns -1 for anything that cannot be an index.
template <class T>
inline long long IndexOf(T value) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<long long>(value);
    } else {
        double v = static_cast<double>(value);
        if (!(v > -1e9 && v < 1e9)) return -1;
        return static_cast<long long>(std::nearbyint(v));
    }
}
}  // namespace state_detail

template <class T, int N>
struct Array1 {
    const char* name;
    T data[N]{};
    T scratch{};

    explicit Array1(const char* n) : name(n) {}
    template <class I>
    T& operator()(I index) {
        long long i = state_detail::IndexOf(index);
        if (i >= 0 && i < N) [[likely]] return data[i];
        state_detail::ReportBadSubscript(name);
        scratch = data[0];
        return scratch;
    }
    T& Unchecked(int i) { return data[i]; }
    static constexpr int Extent() { return N; }
};

template <class T, int N1, int N2>
struct Array2 {
    const char* name;
    T data[N1 * N2]{};
    T scratch{};

    explicit Array2(const char* n) : name(n) {}
    template <class I, class J>
    T& operator()(I index1, J index2) {
        long long i = state_detail::IndexOf(index1);
        long long j = state_detail::IndexOf(index2);
        bool iok = i >= 0 && i < N1;
        bool jok = j >= 0 && j < N2;
        if (iok && jok) [[likely]] return data[i + N1 * j];
        state_detail::ReportBadSubscript(name);
        scratch = data[(iok ? i : 0) + N1 * (jok ? j : 0)];
        return scratch;
    }
    T& Unchecked(int i, int j) { return data[i + N1 * j]; }
    static constexpr int Extent1() { return N1; }
    static constexpr int Extent2() { return N2; }
};

struct SharedState {



    // Scene control and keys
    std::string SceneName{};
    std::string LoopCommand{};
    std::string LastKey{};
    std::string FrameKey{};
    float KeyAscii{};
    float KeyScan{};
    std::string KeyBuffer{};
    int16_t MenuCursor{};

    // View, world window and zoom
    float WorldX1{};
    float WorldY1{};
    float WorldX2{};
    float WorldY2{};
    float WorldBaseX1{};
    float WorldBaseY1{};
    float WorldBaseX2{};
    float WorldBaseY2{};
    float WorldScale{};
    Array2<int16_t, 5, 5> ZoomTable{"ZoomTable"};
    int16_t AutoZoom{};
    double ZoomInStart{};
    double ZoomInEnd{};
    double ZoomOutStart{};
    double ZoomOutEnd{};
    float ZoomEnd{};
    std::string ViewName{};
    std::string AutoRotate{};
    double RotationAngle{};
    float RotationStep{};
    float OrbitAspect{};
    std::string CloseUpView{};
    int16_t ScreenSizeIndex{};
    float EarthTilt{};
    float TiltStep{};

    // Time and steps
    int32_t StepCount{};
    double VelocityStep{};
    double TimeStep{};
    double TimeScale{};
    double TimeYears{};
    float TimeYearsJupiter{};
    double DisplayTime{};
    double ContactStep{};
    double ExitStep{};
    double CentreInitVX{};
    double CentreInitVY{};
    float ImpactStepX{};
    float ImpactStepY{};
    float ImpactStepEstimate{};
    std::string ReverseTime{};

    // Comet particle field and nucleus
    Array2<double, 406, 406> ParticleX{"ParticleX"};
    Array2<double, 406, 406> ParticleY{"ParticleY"};
    Array2<double, 406, 406> ParticleZ{"ParticleZ"};
    Array2<double, 406, 406> ParticleVX{"ParticleVX"};
    Array2<double, 406, 406> ParticleVY{"ParticleVY"};
    Array2<double, 406, 406> ParticleVZ{"ParticleVZ"};
    Array2<double, 406, 406> ParticleState{"ParticleState"};
    Array2<double, 406, 406> ParticleSize{"ParticleSize"};
    Array2<int32_t, 406, 406> ParticleColour{"ParticleColour"};
    Array2<double, 406, 406> ParticlePrevX{"ParticlePrevX"};
    Array2<double, 406, 406> ParticlePrevY{"ParticlePrevY"};
    Array2<double, 406, 406> ParticlePrevZ{"ParticlePrevZ"};
    Array2<double, 406, 406> ParticlePrev2X{"ParticlePrev2X"};
    Array2<double, 406, 406> ParticlePrev2Y{"ParticlePrev2Y"};
    Array2<double, 406, 406> ParticlePrev2Z{"ParticlePrev2Z"};
    double GridCentreX{};
    double GridCentreY{};
    double GridCentreZ{};
    double PathHistX1{};
    double PathHistY1{};
    double PathHistZ1{};
    double PathHistX2{};
    double PathHistY2{};
    double PathHistZ2{};
    double PathHistX3{};
    double PathHistY3{};
    double PathHistZ3{};
    double NucleusDistance{};
    double CometRadius{};
    int16_t UserCometRadius{};
    float DiscRadius{};
    float GridDist{};
    float CometVX{};
    float CometVY{};
    float CometVZ{};
    double CometStartX{};
    double CometStartY{};
    double CometStartZ{};
    double CometStartVX{};
    double CometStartVY{};
    double CometStartVZ{};
    float StartOffsetX{};
    float StartOffsetY{};
    float StartOffsetZ{};
    double PointsCount{};
    double ParticleDensity{};
    float RowCount{};
    int16_t RegatherRow{};
    std::string RegatherOn{};
    float DeltaVX{};
    float DeltaVY{};
    float DeltaVZ{};
    float SunDistanceNow{};
    double ShapeFactor1{};
    double ShapeFactor2{};
    double ShapeFactor3{};
    double ShapeFactor4{};
    double ShapeFactor5{};
    double ShapeFactor6{};
    int16_t FieldRowsUsed{};
    int32_t CurrentCometColour{};
    int32_t PrevCometY{};
    double MinEarthDistRadii{};
    double PrevEarthDistRadii{};
    std::string StartImpactFlag{};
    std::string NearEarthFlag{};
    std::string JupiterEncounter{};
    std::string EarthBreakupDone{};
    double BoostCount{};
    int16_t EmitRow{};
    int16_t EmitColumn{};
    int16_t EmitRowBase{};
    float EmitLo{};
    float EmitHi{};
    float EmitPick{};
    float EmitInterval{};
    std::string OutgasOn{};
    std::string OutgasEmit{};
    std::string ScatterComet{};

    // Surface layers
    Array2<double, 10001, 31> SurfaceX{"SurfaceX"};
    Array2<double, 10001, 31> SurfaceY{"SurfaceY"};
    Array2<double, 10001, 31> SurfaceVX{"SurfaceVX"};
    Array2<double, 10001, 31> SurfaceVY{"SurfaceVY"};
    Array2<int32_t, 10001, 31> SurfaceColour{"SurfaceColour"};
    double SurfaceHeight{};
    float SurfaceI{};
    float SurfaceJ{};

    // Sun, planets and central body
    double PlanetX{};
    double PlanetY{};
    double PlanetZ{};
    double PlanetMass{};
    double PlanetGM{};
    double PlanetRadius{};
    double SunX{};
    double SunY{};
    double SunZ{};
    double SunMass{};
    double SunGM{};
    double SunTwoGM{};
    double SunRadius{};
    double SunDrawRadius{};
    double GravConst{};
    std::string GravityEarth{};
    std::string GravityMars{};
    std::string GravityJupiter{};
    std::string GravitySaturn{};
    std::string GravityUranusNeptune{};
    std::string PlanetGravityMode{};
    std::string ShowOrbits{};
    std::string EarthRotation{};
    double EarthRotationStep{};

    // Comet slots and impact tracks
    Array1<double, 16> CometSlotX{"CometSlotX"};
    Array1<double, 16> CometSlotY{"CometSlotY"};
    Array1<double, 16> CometSlotZ{"CometSlotZ"};
    Array1<double, 16> CometSlotVX{"CometSlotVX"};
    Array1<double, 16> CometSlotVY{"CometSlotVY"};
    Array1<double, 16> CometSlotVZ{"CometSlotVZ"};
    Array1<float, 16> CometSlotSize{"CometSlotSize"};
    Array1<int32_t, 16> CometSlotColour{"CometSlotColour"};
    Array2<double, 106, 16> ImpactX{"ImpactX"};
    Array2<double, 106, 16> ImpactY{"ImpactY"};
    Array2<double, 106, 16> ImpactZ{"ImpactZ"};
    Array2<double, 106, 16> ImpactFootRadius{"ImpactFootRadius"};
    int16_t ImpactCount{};

    // Outline points
    Array1<double, 1102> OutlineX{"OutlineX"};
    Array1<double, 1102> OutlineY{"OutlineY"};
    Array1<double, 1102> OutlineZ{"OutlineZ"};

    // Statistics bins
    Array1<double, 101> AngleHistogramCount{"AngleHistogramCount"};
    Array1<double, 101> AngleHistogramPercent{"AngleHistogramPercent"};

    // Single-impact study arrays
    Array2<double, 302, 302> DemoParticleX{"DemoParticleX"};
    Array2<double, 302, 302> DemoParticleY{"DemoParticleY"};
    Array2<double, 302, 302> DemoParticleZ{"DemoParticleZ"};
    Array2<double, 302, 302> DemoParticleVX{"DemoParticleVX"};
    Array2<double, 302, 302> DemoParticleVY{"DemoParticleVY"};
    Array2<double, 302, 302> DemoParticleVZ{"DemoParticleVZ"};
    Array2<double, 302, 302> DemoParticleState{"DemoParticleState"};
    Array2<int32_t, 302, 302> DemoParticleColour{"DemoParticleColour"};
    Array2<int16_t, 3002, 452> CrustGrid{"CrustGrid"};
    double StartAngle{};

    // Image saving
    int16_t ImagesToSave{};
    int16_t SaveInterval{};
    float SaveEvery{};
    std::string ImagePrefix{};
    std::string ImageFileName{};
    int32_t ScreenGrab{};
    std::string DebrisImageFlag{};
    double LastSavedTime{};

    // Display switches and drawing state
    std::string KeepTrails{};
    std::string ColourOverride{};
    int32_t OverrideColour{};
    int32_t ParticleDrawColour{};
    int32_t RingColour{};
    int32_t MarkerDrawColour{};
    int16_t ShowEarthDetail{};
    int16_t ShowPath{};
    int16_t PathMode{};
    std::string RemoveNonCrossers{};
    std::string LabelMode{};
    std::string SpeedColours{};
    std::string DisplayFires{};
    std::string ParticleRows{};
    int16_t SpeedFilter{};
    float MarkerBase{};
    float MarkerStep{};
    float MarkerRing{};
    float JupiterMarkerStep{};
    float PathDirX{};
    float PathDirY{};
    float PathDirZ{};
    float PathDirLength{};
    float ShadeBlue{};
    float ShadeGrey{};
    float PanelEdge{};
    float PanelLine{};
    std::string TitleText{};
    std::string SpeedText{};
    std::string GravityText{};
    float CometSpeed{};
    float CometAngle{};

    // Other
    double Pi{};
    int16_t LoopI{};
    int16_t LoopJ{};
    int16_t LoopK{};
    float LoopX{};
    float LoopY{};

    // The planets and the moon of Jupiter
    double MercuryX{}, MercuryY{}, MercuryZ{}, MercuryVX{}, MercuryVY{}, MercuryVZ{}, MercuryMass{}, MercuryGM{}, MercuryRadius{}, MercuryDist{}, MercuryAccel{};
    double VenusX{}, VenusY{}, VenusZ{}, VenusVX{}, VenusVY{}, VenusVZ{}, VenusMass{}, VenusGM{}, VenusRadius{}, VenusDist{}, VenusAccel{};
    double EarthX{}, EarthY{}, EarthZ{}, EarthVX{}, EarthVY{}, EarthVZ{}, EarthMass{}, EarthGM{}, EarthRadius{}, EarthDist{}, EarthAccel{};
    double MarsX{}, MarsY{}, MarsZ{}, MarsVX{}, MarsVY{}, MarsVZ{}, MarsMass{}, MarsGM{}, MarsRadius{}, MarsDist{}, MarsAccel{};
    double JupiterX{}, JupiterY{}, JupiterZ{}, JupiterVX{}, JupiterVY{}, JupiterVZ{}, JupiterMass{}, JupiterGM{}, JupiterRadius{}, JupiterDist{}, JupiterAccel{};
    double SaturnX{}, SaturnY{}, SaturnZ{}, SaturnVX{}, SaturnVY{}, SaturnVZ{}, SaturnMass{}, SaturnGM{}, SaturnRadius{}, SaturnDist{}, SaturnAccel{};
    double UranusX{}, UranusY{}, UranusZ{}, UranusVX{}, UranusVY{}, UranusVZ{}, UranusMass{}, UranusGM{}, UranusRadius{}, UranusDist{}, UranusAccel{};
    double NeptuneX{}, NeptuneY{}, NeptuneZ{}, NeptuneVX{}, NeptuneVY{}, NeptuneVZ{}, NeptuneMass{}, NeptuneGM{}, NeptuneRadius{}, NeptuneDist{}, NeptuneAccel{};
    double JupiterMoonX{}, JupiterMoonY{}, JupiterMoonVX{}, JupiterMoonVY{}, JupiterMoonDist{}, JupiterMoonAccel{};

    // The rest of the moon of Jupiter's start state (the bodies' set-up gives it a
    // full body record; the planet steps use only the six values above)
    double JupiterMoonZ{}, JupiterMoonVZ{}, JupiterMoonMass{}, JupiterMoonGM{}, JupiterMoonRadius{};

    // "Yes" while the scene menu waits for its key: Ctrl+P there names its picture
    // by the date and time, since no frame counter moves in the menu
    std::string MenuShowing{};
};

extern SharedState State;

// Everything back to zero and empty strings, as before the first start-up step.
void ZeroSharedState();
// The state right after start-up: zeroed, then the start-up values.
void RestoreStartupState();
// The start-up values alone (used by start-up itself).
void ApplyStartupValues();

// Every variable is reached by its own name.
inline auto& SceneName = State.SceneName;
inline auto& LoopCommand = State.LoopCommand;
inline auto& LastKey = State.LastKey;
inline auto& FrameKey = State.FrameKey;
inline auto& KeyAscii = State.KeyAscii;
inline auto& KeyScan = State.KeyScan;
inline auto& KeyBuffer = State.KeyBuffer;
inline auto& MenuCursor = State.MenuCursor;
inline auto& WorldX1 = State.WorldX1;
inline auto& WorldY1 = State.WorldY1;
inline auto& WorldX2 = State.WorldX2;
inline auto& WorldY2 = State.WorldY2;
inline auto& WorldBaseX1 = State.WorldBaseX1;
inline auto& WorldBaseY1 = State.WorldBaseY1;
inline auto& WorldBaseX2 = State.WorldBaseX2;
inline auto& WorldBaseY2 = State.WorldBaseY2;
inline auto& WorldScale = State.WorldScale;
inline auto& ZoomTable = State.ZoomTable;
inline auto& AutoZoom = State.AutoZoom;
inline auto& ZoomInStart = State.ZoomInStart;
inline auto& ZoomInEnd = State.ZoomInEnd;
inline auto& ZoomOutStart = State.ZoomOutStart;
inline auto& ZoomOutEnd = State.ZoomOutEnd;
inline auto& ZoomEnd = State.ZoomEnd;
inline auto& ViewName = State.ViewName;
inline auto& AutoRotate = State.AutoRotate;
inline auto& RotationAngle = State.RotationAngle;
inline auto& RotationStep = State.RotationStep;
inline auto& OrbitAspect = State.OrbitAspect;
inline auto& CloseUpView = State.CloseUpView;
inline auto& ScreenSizeIndex = State.ScreenSizeIndex;
inline auto& EarthTilt = State.EarthTilt;
inline auto& TiltStep = State.TiltStep;
inline auto& StepCount = State.StepCount;
inline auto& VelocityStep = State.VelocityStep;
inline auto& TimeStep = State.TimeStep;
inline auto& TimeScale = State.TimeScale;
inline auto& TimeYears = State.TimeYears;
inline auto& TimeYearsJupiter = State.TimeYearsJupiter;
inline auto& DisplayTime = State.DisplayTime;
inline auto& ContactStep = State.ContactStep;
inline auto& ExitStep = State.ExitStep;
inline auto& CentreInitVX = State.CentreInitVX;
inline auto& CentreInitVY = State.CentreInitVY;
inline auto& ImpactStepX = State.ImpactStepX;
inline auto& ImpactStepY = State.ImpactStepY;
inline auto& ImpactStepEstimate = State.ImpactStepEstimate;
inline auto& ReverseTime = State.ReverseTime;
inline auto& ParticleX = State.ParticleX;
inline auto& ParticleY = State.ParticleY;
inline auto& ParticleZ = State.ParticleZ;
inline auto& ParticleVX = State.ParticleVX;
inline auto& ParticleVY = State.ParticleVY;
inline auto& ParticleVZ = State.ParticleVZ;
inline auto& ParticleState = State.ParticleState;
inline auto& ParticleSize = State.ParticleSize;
inline auto& ParticleColour = State.ParticleColour;
inline auto& ParticlePrevX = State.ParticlePrevX;
inline auto& ParticlePrevY = State.ParticlePrevY;
inline auto& ParticlePrevZ = State.ParticlePrevZ;
inline auto& ParticlePrev2X = State.ParticlePrev2X;
inline auto& ParticlePrev2Y = State.ParticlePrev2Y;
inline auto& ParticlePrev2Z = State.ParticlePrev2Z;
inline auto& GridCentreX = State.GridCentreX;
inline auto& GridCentreY = State.GridCentreY;
inline auto& GridCentreZ = State.GridCentreZ;
inline auto& PathHistX1 = State.PathHistX1;
inline auto& PathHistY1 = State.PathHistY1;
inline auto& PathHistZ1 = State.PathHistZ1;
inline auto& PathHistX2 = State.PathHistX2;
inline auto& PathHistY2 = State.PathHistY2;
inline auto& PathHistZ2 = State.PathHistZ2;
inline auto& PathHistX3 = State.PathHistX3;
inline auto& PathHistY3 = State.PathHistY3;
inline auto& PathHistZ3 = State.PathHistZ3;
inline auto& NucleusDistance = State.NucleusDistance;
inline auto& CometRadius = State.CometRadius;
inline auto& UserCometRadius = State.UserCometRadius;
inline auto& DiscRadius = State.DiscRadius;
inline auto& GridDist = State.GridDist;
inline auto& CometVX = State.CometVX;
inline auto& CometVY = State.CometVY;
inline auto& CometVZ = State.CometVZ;
inline auto& CometStartX = State.CometStartX;
inline auto& CometStartY = State.CometStartY;
inline auto& CometStartZ = State.CometStartZ;
inline auto& CometStartVX = State.CometStartVX;
inline auto& CometStartVY = State.CometStartVY;
inline auto& CometStartVZ = State.CometStartVZ;
inline auto& StartOffsetX = State.StartOffsetX;
inline auto& StartOffsetY = State.StartOffsetY;
inline auto& StartOffsetZ = State.StartOffsetZ;
inline auto& PointsCount = State.PointsCount;
inline auto& ParticleDensity = State.ParticleDensity;
inline auto& RowCount = State.RowCount;
inline auto& RegatherRow = State.RegatherRow;
inline auto& RegatherOn = State.RegatherOn;
inline auto& DeltaVX = State.DeltaVX;
inline auto& DeltaVY = State.DeltaVY;
inline auto& DeltaVZ = State.DeltaVZ;
inline auto& SunDistanceNow = State.SunDistanceNow;
inline auto& ShapeFactor1 = State.ShapeFactor1;
inline auto& ShapeFactor2 = State.ShapeFactor2;
inline auto& ShapeFactor3 = State.ShapeFactor3;
inline auto& ShapeFactor4 = State.ShapeFactor4;
inline auto& ShapeFactor5 = State.ShapeFactor5;
inline auto& ShapeFactor6 = State.ShapeFactor6;
inline auto& FieldRowsUsed = State.FieldRowsUsed;
inline auto& CurrentCometColour = State.CurrentCometColour;
inline auto& PrevCometY = State.PrevCometY;
inline auto& MinEarthDistRadii = State.MinEarthDistRadii;
inline auto& PrevEarthDistRadii = State.PrevEarthDistRadii;
inline auto& StartImpactFlag = State.StartImpactFlag;
inline auto& NearEarthFlag = State.NearEarthFlag;
inline auto& JupiterEncounter = State.JupiterEncounter;
inline auto& EarthBreakupDone = State.EarthBreakupDone;
inline auto& BoostCount = State.BoostCount;
inline auto& EmitRow = State.EmitRow;
inline auto& EmitColumn = State.EmitColumn;
inline auto& EmitRowBase = State.EmitRowBase;
inline auto& EmitLo = State.EmitLo;
inline auto& EmitHi = State.EmitHi;
inline auto& EmitPick = State.EmitPick;
inline auto& EmitInterval = State.EmitInterval;
inline auto& OutgasOn = State.OutgasOn;
inline auto& OutgasEmit = State.OutgasEmit;
inline auto& ScatterComet = State.ScatterComet;
inline auto& SurfaceX = State.SurfaceX;
inline auto& SurfaceY = State.SurfaceY;
inline auto& SurfaceVX = State.SurfaceVX;
inline auto& SurfaceVY = State.SurfaceVY;
inline auto& SurfaceColour = State.SurfaceColour;
inline auto& SurfaceHeight = State.SurfaceHeight;
inline auto& SurfaceI = State.SurfaceI;
inline auto& SurfaceJ = State.SurfaceJ;
inline auto& PlanetX = State.PlanetX;
inline auto& PlanetY = State.PlanetY;
inline auto& PlanetZ = State.PlanetZ;
inline auto& PlanetMass = State.PlanetMass;
inline auto& PlanetGM = State.PlanetGM;
inline auto& PlanetRadius = State.PlanetRadius;
inline auto& SunX = State.SunX;
inline auto& SunY = State.SunY;
inline auto& SunZ = State.SunZ;
inline auto& SunMass = State.SunMass;
inline auto& SunGM = State.SunGM;
inline auto& SunTwoGM = State.SunTwoGM;
inline auto& SunRadius = State.SunRadius;
inline auto& SunDrawRadius = State.SunDrawRadius;
inline auto& GravConst = State.GravConst;
inline auto& GravityEarth = State.GravityEarth;
inline auto& GravityMars = State.GravityMars;
inline auto& GravityJupiter = State.GravityJupiter;
inline auto& GravitySaturn = State.GravitySaturn;
inline auto& GravityUranusNeptune = State.GravityUranusNeptune;
inline auto& PlanetGravityMode = State.PlanetGravityMode;
inline auto& ShowOrbits = State.ShowOrbits;
inline auto& EarthRotation = State.EarthRotation;
inline auto& EarthRotationStep = State.EarthRotationStep;
inline auto& CometSlotX = State.CometSlotX;
inline auto& CometSlotY = State.CometSlotY;
inline auto& CometSlotZ = State.CometSlotZ;
inline auto& CometSlotVX = State.CometSlotVX;
inline auto& CometSlotVY = State.CometSlotVY;
inline auto& CometSlotVZ = State.CometSlotVZ;
inline auto& CometSlotSize = State.CometSlotSize;
inline auto& CometSlotColour = State.CometSlotColour;
inline auto& ImpactX = State.ImpactX;
inline auto& ImpactY = State.ImpactY;
inline auto& ImpactZ = State.ImpactZ;
inline auto& ImpactFootRadius = State.ImpactFootRadius;
inline auto& ImpactCount = State.ImpactCount;
inline auto& OutlineX = State.OutlineX;
inline auto& OutlineY = State.OutlineY;
inline auto& OutlineZ = State.OutlineZ;
inline auto& AngleHistogramCount = State.AngleHistogramCount;
inline auto& AngleHistogramPercent = State.AngleHistogramPercent;
inline auto& DemoParticleX = State.DemoParticleX;
inline auto& DemoParticleY = State.DemoParticleY;
inline auto& DemoParticleZ = State.DemoParticleZ;
inline auto& DemoParticleVX = State.DemoParticleVX;
inline auto& DemoParticleVY = State.DemoParticleVY;
inline auto& DemoParticleVZ = State.DemoParticleVZ;
inline auto& DemoParticleState = State.DemoParticleState;
inline auto& DemoParticleColour = State.DemoParticleColour;
inline auto& CrustGrid = State.CrustGrid;
inline auto& StartAngle = State.StartAngle;
inline auto& ImagesToSave = State.ImagesToSave;
inline auto& SaveInterval = State.SaveInterval;
inline auto& SaveEvery = State.SaveEvery;
inline auto& ImagePrefix = State.ImagePrefix;
inline auto& ImageFileName = State.ImageFileName;
inline auto& ScreenGrab = State.ScreenGrab;
inline auto& DebrisImageFlag = State.DebrisImageFlag;
inline auto& LastSavedTime = State.LastSavedTime;
inline auto& KeepTrails = State.KeepTrails;
inline auto& ColourOverride = State.ColourOverride;
inline auto& OverrideColour = State.OverrideColour;
inline auto& ParticleDrawColour = State.ParticleDrawColour;
inline auto& RingColour = State.RingColour;
inline auto& MarkerDrawColour = State.MarkerDrawColour;
inline auto& ShowEarthDetail = State.ShowEarthDetail;
inline auto& ShowPath = State.ShowPath;
inline auto& PathMode = State.PathMode;
inline auto& RemoveNonCrossers = State.RemoveNonCrossers;
inline auto& LabelMode = State.LabelMode;
inline auto& SpeedColours = State.SpeedColours;
inline auto& DisplayFires = State.DisplayFires;
inline auto& ParticleRows = State.ParticleRows;
inline auto& SpeedFilter = State.SpeedFilter;
inline auto& MarkerBase = State.MarkerBase;
inline auto& MarkerStep = State.MarkerStep;
inline auto& MarkerRing = State.MarkerRing;
inline auto& JupiterMarkerStep = State.JupiterMarkerStep;
inline auto& PathDirX = State.PathDirX;
inline auto& PathDirY = State.PathDirY;
inline auto& PathDirZ = State.PathDirZ;
inline auto& PathDirLength = State.PathDirLength;
inline auto& ShadeBlue = State.ShadeBlue;
inline auto& ShadeGrey = State.ShadeGrey;
inline auto& PanelEdge = State.PanelEdge;
inline auto& PanelLine = State.PanelLine;
inline auto& TitleText = State.TitleText;
inline auto& SpeedText = State.SpeedText;
inline auto& GravityText = State.GravityText;
inline auto& CometSpeed = State.CometSpeed;
inline auto& CometAngle = State.CometAngle;
inline auto& Pi = State.Pi;
inline auto& LoopI = State.LoopI;
inline auto& LoopJ = State.LoopJ;
inline auto& LoopK = State.LoopK;
inline auto& LoopX = State.LoopX;
inline auto& LoopY = State.LoopY;
inline auto& MercuryX = State.MercuryX;
inline auto& MercuryY = State.MercuryY;
inline auto& MercuryZ = State.MercuryZ;
inline auto& MercuryVX = State.MercuryVX;
inline auto& MercuryVY = State.MercuryVY;
inline auto& MercuryVZ = State.MercuryVZ;
inline auto& MercuryMass = State.MercuryMass;
inline auto& MercuryGM = State.MercuryGM;
inline auto& MercuryRadius = State.MercuryRadius;
inline auto& MercuryDist = State.MercuryDist;
inline auto& MercuryAccel = State.MercuryAccel;
inline auto& VenusX = State.VenusX;
inline auto& VenusY = State.VenusY;
inline auto& VenusZ = State.VenusZ;
inline auto& VenusVX = State.VenusVX;
inline auto& VenusVY = State.VenusVY;
inline auto& VenusVZ = State.VenusVZ;
inline auto& VenusMass = State.VenusMass;
inline auto& VenusGM = State.VenusGM;
inline auto& VenusRadius = State.VenusRadius;
inline auto& VenusDist = State.VenusDist;
inline auto& VenusAccel = State.VenusAccel;
inline auto& EarthX = State.EarthX;
inline auto& EarthY = State.EarthY;
inline auto& EarthZ = State.EarthZ;
inline auto& EarthVX = State.EarthVX;
inline auto& EarthVY = State.EarthVY;
inline auto& EarthVZ = State.EarthVZ;
inline auto& EarthMass = State.EarthMass;
inline auto& EarthGM = State.EarthGM;
inline auto& EarthRadius = State.EarthRadius;
inline auto& EarthDist = State.EarthDist;
inline auto& EarthAccel = State.EarthAccel;
inline auto& MarsX = State.MarsX;
inline auto& MarsY = State.MarsY;
inline auto& MarsZ = State.MarsZ;
inline auto& MarsVX = State.MarsVX;
inline auto& MarsVY = State.MarsVY;
inline auto& MarsVZ = State.MarsVZ;
inline auto& MarsMass = State.MarsMass;
inline auto& MarsGM = State.MarsGM;
inline auto& MarsRadius = State.MarsRadius;
inline auto& MarsDist = State.MarsDist;
inline auto& MarsAccel = State.MarsAccel;
inline auto& JupiterX = State.JupiterX;
inline auto& JupiterY = State.JupiterY;
inline auto& JupiterZ = State.JupiterZ;
inline auto& JupiterVX = State.JupiterVX;
inline auto& JupiterVY = State.JupiterVY;
inline auto& JupiterVZ = State.JupiterVZ;
inline auto& JupiterMass = State.JupiterMass;
inline auto& JupiterGM = State.JupiterGM;
inline auto& JupiterRadius = State.JupiterRadius;
inline auto& JupiterDist = State.JupiterDist;
inline auto& JupiterAccel = State.JupiterAccel;
inline auto& SaturnX = State.SaturnX;
inline auto& SaturnY = State.SaturnY;
inline auto& SaturnZ = State.SaturnZ;
inline auto& SaturnVX = State.SaturnVX;
inline auto& SaturnVY = State.SaturnVY;
inline auto& SaturnVZ = State.SaturnVZ;
inline auto& SaturnMass = State.SaturnMass;
inline auto& SaturnGM = State.SaturnGM;
inline auto& SaturnRadius = State.SaturnRadius;
inline auto& SaturnDist = State.SaturnDist;
inline auto& SaturnAccel = State.SaturnAccel;
inline auto& UranusX = State.UranusX;
inline auto& UranusY = State.UranusY;
inline auto& UranusZ = State.UranusZ;
inline auto& UranusVX = State.UranusVX;
inline auto& UranusVY = State.UranusVY;
inline auto& UranusVZ = State.UranusVZ;
inline auto& UranusMass = State.UranusMass;
inline auto& UranusGM = State.UranusGM;
inline auto& UranusRadius = State.UranusRadius;
inline auto& UranusDist = State.UranusDist;
inline auto& UranusAccel = State.UranusAccel;
inline auto& NeptuneX = State.NeptuneX;
inline auto& NeptuneY = State.NeptuneY;
inline auto& NeptuneZ = State.NeptuneZ;
inline auto& NeptuneVX = State.NeptuneVX;
inline auto& NeptuneVY = State.NeptuneVY;
inline auto& NeptuneVZ = State.NeptuneVZ;
inline auto& NeptuneMass = State.NeptuneMass;
inline auto& NeptuneGM = State.NeptuneGM;
inline auto& NeptuneRadius = State.NeptuneRadius;
inline auto& NeptuneDist = State.NeptuneDist;
inline auto& NeptuneAccel = State.NeptuneAccel;
inline auto& JupiterMoonX = State.JupiterMoonX;
inline auto& JupiterMoonY = State.JupiterMoonY;
inline auto& JupiterMoonVX = State.JupiterMoonVX;
inline auto& JupiterMoonVY = State.JupiterMoonVY;
inline auto& JupiterMoonDist = State.JupiterMoonDist;
inline auto& JupiterMoonAccel = State.JupiterMoonAccel;
inline auto& JupiterMoonZ = State.JupiterMoonZ;
inline auto& JupiterMoonVZ = State.JupiterMoonVZ;
inline auto& JupiterMoonMass = State.JupiterMoonMass;
inline auto& JupiterMoonGM = State.JupiterMoonGM;
inline auto& JupiterMoonRadius = State.JupiterMoonRadius;
inline auto& MenuShowing = State.MenuShowing;

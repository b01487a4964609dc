// The status bar across the top of every frame of the core's frame loop (title,
// particle count, nucleus speed and direction, time, gravity) and the key legend
// across the bottom, with the overlays that show the scene's switches.
#include <cmath>
#include <string>

#include "program/program.h"
#include "core/scene_table.h"

namespace {

// Shown when no planet's gravity is on.
const std::string kNoGravityText = "This Simulation is NOT calculatiing the Gravitational effects of planets       ";

std::string FirstChars(const std::string& text, size_t count) { return text.substr(0, count); }

// y defaults to 3, the row of the top band. The legend texts pass 982.
void Text(double x, const std::string& text, double y = 3) { DrawTextAt(x, y, text); }

// The length of a nucleus velocity: squares and sum in extended precision, the
// root in 64 bits.
double NucleusSpeed(double vx, double vy, double vz) {
    const long double sum = static_cast<long double>(vx) * vx + static_cast<long double>(vy) * vy +
                            static_cast<long double>(vz) * vz;
    return std::sqrt(static_cast<double>(sum));
}

// Live comet particles of rows and columns 1..bound.
void RecountParticles(int bound) {
    PointsCount = 0;
    for (int i = 1; i <= bound; ++i) {
        LoopI = static_cast<int16_t>(i);
        for (int j = 1; j <= bound; ++j) {
            LoopJ = static_cast<int16_t>(j);
            if (ParticleState.Unchecked(i, j) > 0) PointsCount += 1;
        }
        LoopJ = static_cast<int16_t>(bound + 1);
    }
    LoopI = static_cast<int16_t>(bound + 1);
}

std::string SwiftTuttleGravityList() {
    // Each planet keeps a fixed-width column, blank when off, so the names do not shift as
    // switches change. For example, with only Jupiter on, "Jupiter" starts after 13 spaces.
    // GravityText is also left holding the column text.
    if (GravityEarth != "On" && GravityMars != "On" && GravityJupiter != "On" && GravitySaturn != "On" &&
        GravityUranusNeptune != "On")
        return kNoGravityText;
    GravityText = std::string(GravityEarth == "On" ? "Earth  " : "       ") +
                  (GravityMars == "On" ? "Mars  " : "      ") + (GravityJupiter == "On" ? "Jupiter  " : "         ") +
                  (GravitySaturn == "On" ? "Saturn  " : "        ") +
                  (GravityUranusNeptune == "On" ? "Uranus Neptune" : "              ");
    return "Gravity ON for: " + GravityText;
}

void TopBand() {
    // The band is the top 2% of the world height. With WorldY1 -10000 and WorldY2 11375, the
    // height is 21375, PanelEdge is 10947.5 and PanelLine is 17.1. A dark and a light line then
    // lie under the grey strip.
    const float height = WorldY2 - WorldY1;
    PanelEdge = static_cast<float>(WorldY2 - 0.02 * height);
    PanelLine = static_cast<float>(0.0008 * height);
    DrawLine(WorldX1, WorldY2, WorldX2, PanelEdge, MakeColor(215, 215, 215), LineKind::FilledBox);
    const float lineBottom = PanelEdge - PanelLine;
    DrawLine(WorldX1, PanelEdge, WorldX2, lineBottom, MakeColor(100, 100, 100), LineKind::FilledBox);
    DrawLine(WorldX1, lineBottom, WorldX2, PanelEdge - 1.5 * PanelLine, MakeColor(220, 220, 220),
             LineKind::FilledBox);
    // These colours stay set for the family texts drawn next.
    SetColor(MakeColor(0, 0, 0), MakeColor(215, 215, 215));
}

void NucleusSpeedAndAngle(bool swiftTuttle, bool encke) {
    CometSpeed = static_cast<float>(NucleusSpeed(ParticleVX(GridCentreX, GridCentreY),
                                                 ParticleVY(GridCentreX, GridCentreY),
                                                 ParticleVZ(GridCentreX, GridCentreY)));
    // The Swift-Tuttle and Jupiter speeds are divided by 1000 and the Encke speed by 1020. Speeds
    // above 10 keep six characters of text, the others four.
    if (swiftTuttle) CometSpeed = CometSpeed / 1000.0f;
    // The Jupiter scenes keep their velocities in m/s.
    if (RunningFamily() == SceneFamily::Jupiter) CometSpeed = CometSpeed / 1000.0f;
    if (encke) CometSpeed = CometSpeed / 1020.0f;
    SpeedText = FirstChars(FloatToText(CometSpeed), CometSpeed > 10 ? 6 : 4);

    TimeYears = StepCount / 175.56;
    // For Encke, the time counts from 10119, backwards when ReverseTime is "Yes".
    if (encke) TimeYears = ReverseTime == "Yes" ? 10119 - StepCount / 175.56 : 10119 + StepCount / 175.56;

    // The angle is recomputed only every 20 steps, and the value is held in between. CometAngle
    // first holds the speed of cell (150, 150), then the angle. With ArcSine in radians, the
    // result is 90 minus asin(vx / speed) in degrees. So vx equal to the full speed gives 0, and
    // vx of 0 gives 90.
    if (StepCount % 20 == 0) {
        const double vx = ParticleVX.Unchecked(150, 150);
        CometAngle = static_cast<float>(NucleusSpeed(vx, ParticleVY.Unchecked(150, 150), ParticleVZ.Unchecked(150, 150)));
        const float q = static_cast<float>(vx / static_cast<double>(CometAngle));
        const float degrees = ArcSine(q) * 180.0f;
        CometAngle = static_cast<float>(90.0 - static_cast<double>(degrees) / Pi);
    }
}

std::string AngleText() { return "Angle:" + FirstChars(FloatToText(CometAngle), 6); }

void OrbitFamilyTexts(bool encke) {
    Text(10, "Swift Tuttle Orbit, Outgas along orbit");
    // For Encke, this title is drawn over the first one at the same x.
    if (encke) Text(10, "       Encke Orbit, Outgas along orbit");
    // The recount happens every 50 steps past step 10, over 300 rows for Encke and 400 otherwise.
    // Between recounts the last count is shown.
    if (StepCount > 10 && StepCount % 50 == 0) RecountParticles(encke ? 300 : 400);
    // The count is rounded down to a multiple of 25, so 1234 shows as 1225.
    Text(390, "Points displayed: " + DoubleToText(Floor(PointsCount / 25) * 25) + "  ");
    Text(650, "Speed: " + SpeedText + " Km/s");
    Text(850, AngleText());
    DisplayTime = Floor(TimeYears * 10) / 10;
    // With TimeScale 5 (Encke), a TimeYears of 10120.37 gives 2024.074, shown as 2024.
    if (TimeScale > 1) DisplayTime = Floor(TimeYears / TimeScale * 10) / 10;
    Text(1600, "TIME: " + DoubleToText(DisplayTime) + "  ");
    Text(1720, "Years");
    if (!encke) {
        Text(1000, SwiftTuttleGravityList());
    } else if (PlanetGravityMode == "On") {
        Text(1000, "This Simulation IS calculatiing the Gravitational effects of planets       ");
    } else if (PlanetGravityMode == "MVEM") {
        Text(1000, "This Simulation is Only calculatiing Gravity of Mercury, Venus, Earth, Mars   ");
    } else {
        Text(1000, kNoGravityText);
    }
}

void SwiftTuttleImpactTexts() {
    Text(10, OutgasOn == "Yes" ? "Swift Tuttle Impact at Start, Then Outgas" : "Swift Tuttle Impact at Start");
    // The recount runs every 200 steps, and the shown count is rounded down to a multiple of 50.
    // The time is shown unrounded.
    if (StepCount > 10 && StepCount % 200 == 0) RecountParticles(400);
    Text(390, "Points displayed: " + DoubleToText(Floor(PointsCount / 50) * 50) + "  ");
    Text(650, "Speed: " + SpeedText + " Km/s");
    Text(850, AngleText());
    Text(1000, SwiftTuttleGravityList());
    Text(1600, "TIME: " + DoubleToText(TimeYears) + "  Years");
}

void JupiterFamilyTexts() {
    Text(10, "Simulation:   " + TitleText);
    Text(700, "Comet Diameter: " + DoubleToText(2 * CometRadius) + " Km");
    Text(950, AngleText());
    Text(1100, "Speed: " + SpeedText + " Km/s");
    // Over 10 years the time keeps one decimal, otherwise two. For example, 3.456 shows as 3.45.
    TimeYearsJupiter = static_cast<float>(StepCount / 833.0);
    const float t = TimeYearsJupiter;
    const float years = t > 10 ? static_cast<float>(Floor(10.0f * t) / 10) : static_cast<float>(Floor(100.0f * t) / 100);
    // SpeedText is reused for the time here, after the speed has been drawn. NucleusSpeedAndAngle
    // rebuilds it before the next frame reads it.
    SpeedText = FloatToText(years);
    Text(1550, "TIME: " + SpeedText);
    Text(1670, "Years");
}

void PlainFamilyTexts() {
    Text(10, "Simulation:   " + TitleText);
    Text(1360, "Earth Tilt:" + FloatToText(EarthTilt) + "        ");
    Text(700, "Comet Diameter: " + DoubleToText(2 * CometRadius) + " Km");
    Text(940, "Speed: " + SpeedText + " Km/s");
    Text(1140, AngleText());
    // The plain scenes show the raw step count as their time.
    Text(1600, "TIME: " + TrimLeadingSpaces(Int32ToText(StepCount)));
}

void BottomBand() {
    const float height = WorldY2 - WorldY1;
    // The bottom 2% of the world height, under the legend row at y 982.
    PanelEdge = static_cast<float>(WorldY1 + 0.02 * height);
    SetColor(MakeColor(55, 55, 55), MakeColor(215, 215, 185));
    DrawLine(WorldX1, WorldY1, WorldX2, PanelEdge, MakeColor(215, 215, 185), LineKind::FilledBox);
    Text(10, "Space Bar:Pause  Stop Program:'Esc'", 982);
}

void LegendColours() { SetColor(MakeColor(55, 55, 55), MakeColor(215, 215, 185)); }
// Yellow on grey, used only for "HoldRotating", so it stands out from the other overlays.
void HoldColours() { SetColor(MakeColor(250, 250, 0), MakeColor(150, 150, 150)); }

void EnckeLegend() {
    // The overlays below are drawn after the legend, so they print over its text at their x
    // positions.
    Text(305, "F1-F5:New Scenes  F6:Outgasing is ON  F7:Path  F8:Boost Debris  F9:Planets' Gravity ON  F10:Show orbits  F11:AutoRotate   F12:Show Paths", 982);
    SetColor(MakeColor(5, 5, 255), MakeColor(215, 215, 185));
    if (OutgasOn == "No") Text(577, "OFF", 982);
    if (BoostCount > 1) Text(705, "Debris Boosting", 982);
    if (PlanetGravityMode == "Off") Text(910, "Gravity OFF", 982);
    if (PlanetGravityMode == "MVEM") Text(910, "Gravity MVEM", 982);
    if (AutoRotate == "On") Text(1177, "AutoRotating", 982);
    HoldColours();
    if (AutoRotate == "Hold") Text(1177, "HoldRotating", 982);
    LegendColours();
    Text(1412, "Cursor Keys: Zoom, View.", 982);
}

void SwiftTuttleLegend() {
    Text(305, "F1-F5:New Scenes  F6:Outgasing is ON  F7:Path  F8:Earth Gravity F9:Planets' Gravity ON  F10:Show orbits  F11:AutoRotate   F12:Show Paths", 982);
    if (OutgasOn == "No") Text(577, "OFF", 982);
    if (RemoveNonCrossers == "Yes") {
        // The band's row has no cells to spare: the notice stands on its own strip
        // just above the band, where it hides no other text.
        SetColor(MakeColor(0, 0, 255), MakeColor(215, 215, 185));
        Text(8, "Removing Non Earth-Crossing particles", 962);
        LegendColours();
    }
    if (GravityMars == "Off") Text(912, "Gravity OFF", 982);
    if (AutoRotate == "On") Text(1177, "AutoRotating", 982);
    HoldColours();
    if (AutoRotate == "Hold") Text(1177, "HoldRotating", 982);
    LegendColours();
    Text(1412, "Cursor Keys: Zoom, View.", 982);
}

}  // namespace

// NucleusSpeedAndAngle has to run before the family texts, which read SpeedText, TimeYears and
// CometAngle. The orbit test comes first, so "Encke" and the named Swift-Tuttle orbit scene take
// OrbitFamilyTexts.
void StatusBarAndLegend() {
    const SceneFamily family = RunningFamily();
    const bool swiftTuttleImpact = SceneName == "SwiftTuttle Impact at Start";
    const bool swiftTuttle = family == SceneFamily::SwiftTuttle;
    const bool encke = family == SceneFamily::Encke;
    const bool orbitFamily = encke || SceneName == "SwiftTuttle Orbit, outgassing along the orbit";
    const bool jupiterFamily = family == SceneFamily::Jupiter;

    TopBand();
    TitleText = SceneName;
    // Only this title is cut short, by dropping its speed suffix.
    if (SceneName == "Swift Tuttle from above at 66.55 degrees after impact - Relative Speed 42 km/s")
        TitleText = "Swift Tuttle from above at 66.55 degrees after impact";
    NucleusSpeedAndAngle(swiftTuttle, encke);

    if (orbitFamily) {
        OrbitFamilyTexts(encke);
    } else if (swiftTuttleImpact) {
        SwiftTuttleImpactTexts();
    } else if (jupiterFamily) {
        JupiterFamilyTexts();
    } else {
        PlainFamilyTexts();
    }

    BottomBand();
    if (encke) {
        EnckeLegend();
    } else if (swiftTuttle) {
        SwiftTuttleLegend();
    } else if (jupiterFamily) {
        // The Jupiter scenes have no overlays; their legend is a single fixed line.
        Text(370, "Cursor Keys: Zoom, View     F1-F5, Ctrl Q-Y, A, S: New Scenes      F6:Comet Radius       F7:Path    ", 982);
    } else {
        Text(370, "F1-F5: New Scenes   F6:Comet Radius   F7:Path   F8-F10:Tilt   F11:North America   F12:Auto Zoom", 982);
        Text(1280, "Cursor Keys: Zoom, View.   'S', 'L' Screen size", 982);
    }
}

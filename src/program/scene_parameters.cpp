// Each scene's own parameters, run by the common set-up right after the values
// that every scene shares. A name without a case keeps those shared values.
#include <string>

#include "program/program.h"
#include "core/scene_table.h"

namespace {

// A scene's default comet radius, unless the user chose one (F6).
void SetCometRadius(double defaultRadius) {
    if (UserCometRadius != 0) {
        CometRadius = UserCometRadius;
    } else {
        CometRadius = defaultRadius;
    }
}

void SetWorldWindow4(float x1, float y1, float x2, float y2) {
    WorldX1 = x1;
    WorldY1 = y1;
    WorldX2 = x2;
    WorldY2 = y2;
}

void SetZoomPlan(double inStart, double inEnd, double outStart, double outEnd, float end) {
    ZoomInStart = inStart;
    ZoomInEnd = inEnd;
    ZoomOutStart = outStart;
    ZoomOutEnd = outEnd;
    ZoomEnd = end;
}

// The five two-dimensional skip impacts past the Earth, seen from the side.
struct FlatScene {
    const char* name;
    float vx, vy, offsetX, offsetY;
    double radius;
    float x1, y1, x2, y2;
    double inStart, inEnd, outStart, outEnd;
    float zoomEnd;
    float tilt;
};

const FlatScene kFlatScenes[] = {
    {"Swift Tuttle from above at 66.55 degrees after impact - Relative Speed 42 km/s", 18.95f,
     -36.7f, 6165, 10000, 50, -3000, -12000, 35000, 9375, 1, 200, 300, 850, 3000, -23.4f},
    {"From Above at 45 degrees - Relative Speed 40 km/s", 25.5f, -25, 4000, 8000, 100, -3000,
     -12000, 35000, 9375, 50, 400, 550, 750, 3000, -3},
    {"Overtaking Earth from behind at 10 km/s", 10, 0, -1850, 5500, 50, -3000, -10000, 35000,
     11375, 300, 800, 1450, 2000, 5000, 17},
    {"Crossing from Sun 100km comet - Relative Speed 40 km/s", 40, -3, -10500, 5440, 50, -4000,
     -8000, 28000, 10000, 1, 300, 500, 850, 3000, 23.4f},
    {"Head On Impact as if Halley's comet hit - Relative Speed 70 km/s", -70, 5, 22000, 2950, 40,
     -10000, -4000, 22000, 14000, 1, 155, 270, 650, 3000, 23.4f},
};

void FlatSceneParameters(const FlatScene& s) {
    CometVX = s.vx;
    CometVY = s.vy;
    CometVZ = 0;
    StartOffsetX = s.offsetX;
    StartOffsetY = s.offsetY;
    SetCometRadius(s.radius);
    SetWorldWindow4(s.x1, s.y1, s.x2, s.y2);
    SetZoomPlan(s.inStart, s.inEnd, s.outStart, s.outEnd, s.zoomEnd);
    EarthTilt = s.tilt;
    RegatherOn = "Yes";
    AutoRotate = "Off";
}

// "Encke" and the two Swift-Tuttle scenes: the Sun at the origin is the central
// body, positions in km and velocities in m/s on a long time step.
void SolarSceneParameters(bool encke) {
    PlanetX = 0;
    PlanetY = 0;
    PlanetZ = 0;
    PlanetMass = TenPowerTimes(1.9891L, 30);
    PlanetGM = GravConst * PlanetMass;
    SunGM = PlanetGM;
    OutgasOn = "Yes";
    OutgasEmit = "Yes";
    ScatterComet = "No";
    StartImpactFlag = "No";
    CloseUpView = "No";
    if (!encke && SceneName == "SwiftTuttle Impact at Start") StartImpactFlag = "Yes";
    if (encke) {
        if (ReverseTime == "Yes") {
            CometVX = 0;
            CometVY = 69190;
            CometVZ = 15770;
        } else {
            CometVX = 0;
            CometVY = -69190;
            CometVZ = -15770;
        }
        StartOffsetX = -5.0851E7f;
        StartOffsetY = 0;
        StartOffsetZ = 0;
        SetCometRadius(10);
        SetWorldWindow4(-4.05E8f, -3.645E8f, 8.91E8f, 3.645E8f);
    } else {
        CometVX = -7740;
        CometVY = -500;
        CometVZ = -42138.5f;
        StartOffsetX = -1.49E8f;
        StartOffsetY = 0;
        StartOffsetZ = 0;
        SetCometRadius(50);
        SetWorldWindow4(-9E8f, -1.94E9f, 9E9f, 3.64E9f);
    }
    SetZoomPlan(1, 300, 500, 850, 3000);
    AutoZoom = 0;
    PlanetRadius = 1400000.0 * (encke ? 25 : 30);
    TimeScale = encke ? 5 : 1;
    TimeStep = 175 / TimeScale;
    VelocityStep = 1.829E8 / TimeScale;
    ShowPath = 0;
    PathMode = 0;
    if (encke) {
        EmitRowBase = 1;
        ViewName = "Top";
        PlanetGravityMode = "On";
        ShowOrbits = "On";
    } else {
        ViewName = "Back";
    }
    RotationAngle = 90;
}

// The five Jupiter scenes: planets in the x-y plane around the Sun, the Earth kept
// as the central body's values.
struct JupiterScene {
    const char* name;
    float offsetX, offsetY, vx, vy;
};

const JupiterScene kJupiterScenes[] = {
    {"Impact Jupiter then Earth a year later", -1E9f, 2.5E8f, 12050, 0},
    {"Impact Jupiter then Earth twice at 1.5 and 1.6 years later", -8.2075E8f, 4E7f, 13468, 1500},
    {"Impact Jupiter, near miss Earth, then impact Earth 8.1 years later", -7.795704E8f, 0, 222.9f,
     -1800},
    {"Impact Jupiter then Earth 10.2 years later", -7.99E8f, 1.543E7f, 12000, 8000},
    {"Impact Earth not Jupiter", 8.2E8f, 3.3E8f, -23034.1f, -1700},
};

void JupiterSceneParameters(const JupiterScene& s) {
    OutgasOn = "No";
    OutgasEmit = "No";
    ScatterComet = "No";
    AutoRotate = "Off";
    CometVZ = 0;
    StartOffsetZ = 0;
    ParticleDensity = 200;
    CometVX = s.vx;
    CometVY = s.vy;
    StartOffsetX = s.offsetX;
    StartOffsetY = s.offsetY;
    SetCometRadius(50);
    WorldBaseX1 = -960;
    WorldBaseY1 = -540;
    WorldBaseX2 = 960;
    WorldBaseY2 = 540;
    WorldScale = 1500000;
    WorldX1 = WorldBaseX1 * WorldScale;
    WorldY1 = WorldBaseY1 * WorldScale;
    WorldX2 = WorldBaseX2 * WorldScale;
    WorldY2 = WorldBaseY2 * WorldScale;
    SetZoomPlan(1, 300, 500, 850, 3000);
    AutoZoom = 0;
    SunDrawRadius = 1400000.0 * 10;
    VelocityStep = 1.829E8 / 5;
    TimeStep = 175.0 / 5;
    NearEarthFlag = "No";
    JupiterEncounter = "No";
    EarthBreakupDone = "No";
}

// The presentations place their own comets; they get a few start values (their
// image folder comes with their row), and two switches of the frame loop that
// outlast them.
void ProcedureSceneParameters() {
    const std::string& name = SceneName;
    if (name == "Demonstration of impact probabilities") {
        PathMode = 0;
        UserCometRadius = 0;
        AutoZoom = 0;
        RegatherOn = "No";
    } else if (name == "Earth and Encke Nov" || name == "Earth and Encke July" ||
               name == "Earth and ST") {
        AutoZoom = 0;
        RegatherOn = "No";
    } else if (name == "Carolina Bays" || name == "Egypt" || name == "MARS" || name == "Saginaw 1" ||
               name == "Saginaw 2" || name == "ChesapeakeBay") {
        CometVX = -40;
        AutoZoom = 0;
        RegatherOn = "No";
        // The globe scene keeps the planet still for its story.
        if (name == "Egypt") EarthRotation = "No";
    } else if (name == "Encke and Swift-Tuttle Origins") {
        // Only the comet speed: it sets the globe pre-computation's step limit.
        CometVX = -40;
    } else if (name == "Demo Shapes") {
        AutoZoom = 0;
        RegatherOn = "No";
    }
}

}  // namespace

void SceneParameterBlock() {
    if (const char* prefix = RunningProfile().imagePrefix) ImagePrefix = prefix;
    switch (RunningFamily()) {
        case SceneFamily::TwoDimensional:
            for (const FlatScene& s : kFlatScenes)
                if (SceneName == s.name) FlatSceneParameters(s);
            return;
        case SceneFamily::Encke: SolarSceneParameters(true); return;
        case SceneFamily::SwiftTuttle: SolarSceneParameters(false); return;
        case SceneFamily::Jupiter:
            for (const JupiterScene& s : kJupiterScenes)
                if (SceneName == s.name) JupiterSceneParameters(s);
            return;
        default: ProcedureSceneParameters(); return;
    }
}

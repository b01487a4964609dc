// Every scene start: the shared simulation state back to one known starting
// point, the scene's own parameters, then the hand-over to the presentation or to
// the core's own frame loop.
#include <cmath>
#include <string>

#include "program/program.h"
#include "chesapeake/chesapeake.h"
#include "core/scene_table.h"
#include "physics/physics.h"
#include "planet/particle_field.h"
#include "platform/platform.h"

namespace {

void ClearParticleField() {
    const int32_t black = static_cast<int32_t>(MakeColor(0, 0, 0));
    for (LoopX = 0; LoopX <= 400; LoopX = LoopX + 1) {
        const int i = static_cast<int>(LoopX);
        for (LoopY = 0; LoopY <= 400; LoopY = LoopY + 1) {
            const int j = static_cast<int>(LoopY);
            ParkParticle(i, j, 0, black);
            ParticleSize.Unchecked(i, j) = 0;
        }
    }
}

void ClearOutlinePoints() {
    for (LoopX = 1; LoopX <= 1100; LoopX = LoopX + 1) {
        const int n = static_cast<int>(LoopX);
        OutlineX.Unchecked(n) = 0;
        OutlineY.Unchecked(n) = 0;
        OutlineZ.Unchecked(n) = 0;
    }
}

}  // namespace

void CommonSceneSetUp() {
    StartScene(SceneName);
    SeedRandom(32);
    ClearViewport();

    VelocityStep = 1;
    TimeStep = 1;
    TimeScale = 1;

    SunRadius = 695700;
    SunX = 0;
    SunY = 0;
    SunZ = 0;
    SunMass = TenPowerTimes(1.9891L, 30);
    GravConst = TenPowerTimes(6.67408L, -11);
    SunGM = GravConst * SunMass;
    SunTwoGM = SunGM + SunGM;

    InitSolarSystemBodies();

    // The central body: the Earth unless the scene is about another planet.
    const PlanetFacts& planet = FactsOf(RunningProfile().planet);
    PlanetRadius = planet.radius;
    PlanetX = 5500;
    PlanetY = -2000;
    PlanetZ = 0;
    PlanetMass = TenPowerTimes(planet.massMantissa, planet.massExponent);
    PlanetGM = GravConst * PlanetMass;

    RegatherRow = 300;
    GridCentreX = 150;
    GridCentreY = 150;
    GridCentreZ = 150;
    PathHistX1 = GridCentreX + 10;
    PathHistY1 = GridCentreY + 10;
    PathHistZ1 = GridCentreZ + 10;
    PathHistX2 = GridCentreX + 20;
    PathHistY2 = GridCentreY + 20;
    PathHistZ2 = GridCentreZ + 20;
    PathHistX3 = GridCentreX + 30;
    PathHistY3 = GridCentreY + 30;
    PathHistZ3 = GridCentreZ + 30;
    CometRadius = 100;
    PointsCount = std::floor(ParticleDensity * 300);
    EmitRow = 1;
    EmitColumn = 1;
    OutgasOn = "";
    OutgasEmit = "";
    ScatterComet = "";
    ShowEarthDetail = 1;
    StartImpactFlag = "No";
    KeyBuffer = "No";
    ShowPath = 1;
    PathMode = 1;
    AutoRotate = "";

    ClearParticleField();
    ViewName = "Left";
    ClearOutlinePoints();

    SceneParameterBlock();
}

void SceneSetUpAndDispatch() {
    for (;;) {
        CommonSceneSetUp();

        const SceneFamily family = RunningFamily();
        if (family == SceneFamily::SingleImpact) {
            DemoShapesImpact();
        } else if (family == SceneFamily::ImpactStats) {
            ImpactProbabilityDemo();
        } else if (IsGlobeFamily(family)) {
            GlobeImpactScene();
        } else if (family == SceneFamily::Chesapeake) {
            ChesapeakeJettingScene();
        } else {
            // The two-dimensional, Swift-Tuttle, Encke and Jupiter scenes run in the
            // core's own frame loop; it is left with "StartOver" (set up SceneName,
            // which may be the same scene) or "StartOverMenu".
            ParticleFieldSetUp();
            FrameLoop();
            if (LoopCommand == "StartOverMenu" || SceneName == "Menu") return;
            continue;
        }

        // A presentation returns naming what comes next; its own name restarts it.
        if (SceneName == "Menu") return;
    }
}

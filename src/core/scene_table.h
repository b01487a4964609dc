// Every scene of the program, one row each, made from the list in scene_list.h:
// its id, its name (the exact bytes the menu, the keys and the saved pictures
// use), the key that starts it, its family and its profile. The running row is
// stored once, when a scene starts, and read from here by every stage that
// behaves differently per scene; nothing compares SceneName to find it.
#pragma once

#include <cstdint>
#include <string>

enum class SceneFamily {
    None,            // the menu, or no scene started yet
    TwoDimensional,  // F1 to F5: skip impacts past the Earth, seen from the side
    SwiftTuttle,     // the two Swift-Tuttle scenes among the planets
    Encke,           // "Encke" among the planets
    Jupiter,         // the five scenes that pass Jupiter before the Earth
    GlobeImpact,     // comets striking a rotating globe, throwing debris
    EnckeSky,        // the globe under the sky of Encke's and other comets' paths
    Chesapeake,      // the Chesapeake Bay jetting scene
    ImpactStats,     // the impact-probability demonstration
    SingleImpact,    // the single-impact study
};

enum class SceneId {
    None,  // the menu, or any name that is no scene
#define KELVARA_SCENE(id, ...) id,
#include "core/scene_list.h"
#undef KELVARA_SCENE
};

// The central body of a scene.
enum class PlanetBody { Earth, Mercury, Venus, Mars };
struct PlanetFacts {
    double radius;             // km
    long double massMantissa;  // the mass is massMantissa * 10^massExponent kg
    int massExponent;
    bool coastline;            // whether the globe draws an outline on it
};
const PlanetFacts& FactsOf(PlanetBody body);

// The turns the globe gives the coastline outline at the start: about z by `z`
// (unless `aboutZ` is off: the angle it holds stays), then about x by `x`.
struct OutlineTurn {
    bool turns = false;
    bool aboutZ = true;
    double z = 0;
    double x = 0;
};

// Which variant of the impact ejecta a scene throws: the turns of its layers and
// the stages it runs ("Jetting": the Chesapeake stage alone).
enum class EjectaSet { Plain, Saginaw, Egypt, Mars, Jetting };

// How the pause's debris-orbit schematic places the Earth's debris.
enum class DebrisOrbitGroup { Other, AlongTrack, Crossing, FromAbove };

struct SceneWindow {
    float x1 = -1855, y1 = 2841, x2 = 1855, y2 = 4931;
};

// The facts about a scene that code outside its own setting-up needs. Every field
// has the value of the Earth scenes that do not name it.
struct SceneProfile {
    PlanetBody planet = PlanetBody::Earth;
    const char* outlineFile = "WorldOutlineData.dat";
    OutlineTurn outlineTurn{};
    EjectaSet ejecta = EjectaSet::Plain;
    uint32_t ejectaColour = 0;       // every debris colour of the scene; 0: the slot's band colour
    bool secondBandColours = false;  // the second set of band colours
    SceneWindow closeUpWindow{};     // the globe's End close-up
    uint32_t markerColour = 0;       // every detail marker's colour; 0: the particle's own
    int markerLabelRows = 280;       // the last particle row whose detail marker is labelled
    DebrisOrbitGroup debrisOrbits = DebrisOrbitGroup::Other;
    int debrisOrbitSample = 8;       // every n-th debris particle gets its orbit
    bool jupiterFragmentSetA = false;  // Jupiter's break-up throws the first set of fragments
    bool sunCentred = false;         // a Jupiter scene whose comet circles the Sun in space
    const char* keyImagePrefix = nullptr;  // what its key sets ImagePrefix to, if anything
    const char* keyReverseTime = nullptr;  // and ReverseTime
    const char* imagePrefix = nullptr;     // what its start sets ImagePrefix to; none keeps it
};

struct SceneRow {
    SceneId id;
    const char* name;
    SceneFamily family;
    // The key that names it: a Ctrl+letter code, or an F-key scan code when
    // `extended` is set; 0 for the scenes no key of their own reaches.
    int key;
    bool extended;
    SceneProfile profile;
};

// A further key of a scene that starts it into its own picture folder.
struct SceneKeyRow {
    SceneId id;
    int key;
    const char* imagePrefix;
    const char* reverseTime;
};

// The rows in menu order; SceneCount() of them.
const SceneRow* SceneRows();
int SceneCount();
const SceneKeyRow* SceneKeyRows();
int SceneKeyCount();

// The row of a scene name, or nullptr for "Menu" and any name that is no scene.
const SceneRow* FindScene(const std::string& name);
// The row of an id (the no-scene row for None).
const SceneRow& SceneOfId(SceneId id);
// The family of a name by the table (None for no scene).
SceneFamily FamilyOfScene(const std::string& name);

// A scene starts: SceneName becomes `name`, and its row and family become the
// running ones, kept until the next start. A name that is no scene ("Menu")
// runs the no-scene row: id None, family None, the default profile.
void StartScene(const std::string& name);
namespace scene_table_detail {
const SceneRow& NoScene();
inline const SceneRow* running = nullptr;  // read once per particle: kept inline
}  // namespace scene_table_detail
inline const SceneRow& RunningScene() {
    return scene_table_detail::running ? *scene_table_detail::running : scene_table_detail::NoScene();
}
inline SceneId RunningSceneId() { return RunningScene().id; }
inline const SceneProfile& RunningProfile() { return RunningScene().profile; }
inline SceneFamily RunningFamily() { return RunningScene().family; }

// The scenes that run a frame loop of their own, never moving StepCount.
bool IsPresentationFamily(SceneFamily family);
// The scenes of the globe procedure: its impacts and its skies.
inline bool IsGlobeFamily(SceneFamily family) {
    return family == SceneFamily::GlobeImpact || family == SceneFamily::EnckeSky;
}
// The solar-system scenes: the Swift-Tuttle scenes and "Encke".
inline bool IsSolarFamily(SceneFamily family) {
    return family == SceneFamily::SwiftTuttle || family == SceneFamily::Encke;
}

// Every scene of the program, one row each: its name (the exact bytes the menu,
// the keys and the saved pictures use), the key that starts it and its family.
// Which kind of scene is running is decided here once, when a scene starts, and
// read from here by every stage that behaves differently per family.
#pragma once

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

struct SceneRow {
    const char* name;
    SceneFamily family;
    // The key that names it: a Ctrl+letter code, or an F-key scan code when
    // `extended` is set; 0 for the scenes a key reaches only by cycling.
    int key;
    bool extended;
};

// The rows in menu order; SceneCount() of them.
const SceneRow* SceneRows();
int SceneCount();

// The row of a scene name, or nullptr for "Menu" and any name that is no scene.
const SceneRow* FindScene(const std::string& name);
// The family of a name by the table (None for no scene).
SceneFamily FamilyOfScene(const std::string& name);

// The family of the running scene: set by every scene start from SceneName and
// kept until the next one.
void BeginSceneFamily();
namespace scene_table_detail {
inline SceneFamily running = SceneFamily::None;  // read once per particle: kept inline
}
inline SceneFamily RunningFamily() { return scene_table_detail::running; }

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

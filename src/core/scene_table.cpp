#include "core/scene_table.h"

#include "core/shared_state.h"

namespace {

using F = SceneFamily;

constexpr SceneRow kRows[] = {
    {"Swift Tuttle from above at 66.55 degrees after impact - Relative Speed 42 km/s", F::TwoDimensional, 59, true},
    {"From Above at 45 degrees - Relative Speed 40 km/s", F::TwoDimensional, 60, true},
    {"Overtaking Earth from behind at 10 km/s", F::TwoDimensional, 61, true},
    {"Crossing from Sun 100km comet - Relative Speed 40 km/s", F::TwoDimensional, 62, true},
    {"Head On Impact as if Halley's comet hit - Relative Speed 70 km/s", F::TwoDimensional, 63, true},
    {"SwiftTuttle Impact at Start", F::SwiftTuttle, 17, false},
    {"SwiftTuttle Orbit, outgassing along the orbit", F::SwiftTuttle, 23, false},
    {"Encke", F::Encke, 11, false},
    {"Impact Jupiter then Earth twice at 1.5 and 1.6 years later", F::Jupiter, 5, false},
    {"Impact Jupiter then Earth a year later", F::Jupiter, 18, false},
    {"Impact Jupiter, near miss Earth, then impact Earth 8.1 years later", F::Jupiter, 20, false},
    {"Impact Earth not Jupiter", F::Jupiter, 21, false},
    {"Impact Jupiter then Earth 10.2 years later", F::Jupiter, 25, false},
    {"Carolina Bays", F::GlobeImpact, 19, false},
    {"Saginaw 1", F::GlobeImpact, 4, false},
    {"Saginaw 2", F::GlobeImpact, 6, false},
    {"Egypt", F::GlobeImpact, 7, false},
    {"MARS", F::GlobeImpact, 13, false},
    {"Earth and Encke Nov", F::EnckeSky, 14, false},
    {"Earth and Encke July", F::EnckeSky, 0, false},
    {"Earth and ST", F::EnckeSky, 0, false},
    {"Venus and Encke", F::EnckeSky, 22, false},
    {"Mercury and Encke", F::EnckeSky, 2, false},
    // No key starts it; the globe procedure still knows it.
    {"Encke and Swift-Tuttle Origins", F::EnckeSky, 0, false},
    {"ChesapeakeBay", F::Chesapeake, 10, false},
    {"Demonstration of impact probabilities", F::ImpactStats, 1, false},
    {"Demo Shapes", F::SingleImpact, 12, false},
};

}  // namespace

const SceneRow* SceneRows() { return kRows; }
int SceneCount() { return static_cast<int>(sizeof kRows / sizeof kRows[0]); }

const SceneRow* FindScene(const std::string& name) {
    for (const SceneRow& row : kRows)
        if (name == row.name) return &row;
    return nullptr;
}

SceneFamily FamilyOfScene(const std::string& name) {
    const SceneRow* row = FindScene(name);
    return row ? row->family : SceneFamily::None;
}

void BeginSceneFamily() { scene_table_detail::running = FamilyOfScene(SceneName); }

bool IsPresentationFamily(SceneFamily family) {
    return IsGlobeFamily(family) || family == SceneFamily::Chesapeake || family == SceneFamily::ImpactStats ||
           family == SceneFamily::SingleImpact;
}

/*
 * Builds the constant scene table by expanding scene_list.h twice: once into one SceneRow per
 * scene, once into the further-key rows alone. Lookups by name scan the rows, lookups by id index
 * them, and StartScene stores the pointer that the running-scene accessors read until the next
 * start.
 */
#include "core/scene_table.h"

#include "core/shared_state.h"

namespace {

using F = SceneFamily;

// Each KELVARA_SCENE row becomes a SceneRow whose trailing designated initialisers form its
// SceneProfile. Here KELVARA_SCENE_KEY is undefined, so the list defines it as empty and the
// further-key rows add nothing.
constexpr SceneRow kRows[] = {
#define KELVARA_SCENE(id, name, family, key, extended, ...) \
    {SceneId::id, name, F::family, key, extended, SceneProfile{__VA_ARGS__}},
#include "core/scene_list.h"
#undef KELVARA_SCENE
};

// In the second pass the scene rows expand to nothing and only the KELVARA_SCENE_KEY rows remain.
constexpr SceneKeyRow kKeyRows[] = {
#define KELVARA_SCENE(...)
#define KELVARA_SCENE_KEY(id, key, prefix, reverse) {SceneId::id, key, prefix, reverse},
#include "core/scene_list.h"
#undef KELVARA_SCENE_KEY
#undef KELVARA_SCENE
};

constexpr SceneRow kNoScene{SceneId::None, "", F::None, 0, false, SceneProfile{}};

// The ids count the rows in list order, so an id is its row's index plus one.
constexpr bool IdsFollowTheRows() {
    // SceneOfId indexes kRows by id minus one, so this stops the build if the enum order and the
    // row order ever drift apart.
    for (int n = 0; n < static_cast<int>(sizeof kRows / sizeof kRows[0]); ++n)
        if (static_cast<int>(kRows[n].id) != n + 1) return false;
    return true;
}
static_assert(IdsFollowTheRows());

// Indexed by the PlanetBody value, so the order must stay Earth, Mercury, Venus, Mars.
constexpr PlanetFacts kPlanets[] = {
    {6371, 5.972L, 24, true},      // Earth
    {2439.7, 3.3011L, 23, false},  // Mercury
    {6052, 4.8675L, 24, false},    // Venus
    {3396, 6.417L, 23, true},      // Mars
};

}  // namespace

const PlanetFacts& FactsOf(PlanetBody body) { return kPlanets[static_cast<int>(body)]; }

const SceneRow* SceneRows() { return kRows; }
int SceneCount() { return static_cast<int>(sizeof kRows / sizeof kRows[0]); }
const SceneKeyRow* SceneKeyRows() { return kKeyRows; }
int SceneKeyCount() { return static_cast<int>(sizeof kKeyRows / sizeof kKeyRows[0]); }

const SceneRow* FindScene(const std::string& name) {
    for (const SceneRow& row : kRows)
        if (name == row.name) return &row;
    return nullptr;
}

const SceneRow& SceneOfId(SceneId id) {
    // Id None (0) gives -1 and so the no-scene row; the first scene (id 1) gives kRows[0].
    const int n = static_cast<int>(id) - 1;
    return n >= 0 && n < SceneCount() ? kRows[n] : kNoScene;
}

SceneFamily FamilyOfScene(const std::string& name) {
    const SceneRow* row = FindScene(name);
    return row ? row->family : SceneFamily::None;
}

const SceneRow& scene_table_detail::NoScene() { return kNoScene; }

void StartScene(const std::string& name) {
    const SceneRow* row = FindScene(name);
    // Skips the self-assignment when called with SceneName itself.
    if (&name != &SceneName) SceneName = name;
    // Never null after a start: a name that is no scene, "Menu" included, points at kNoScene.
    scene_table_detail::running = row ? row : &kNoScene;
}

bool IsPresentationFamily(SceneFamily family) {
    return IsGlobeFamily(family) || family == SceneFamily::Chesapeake || family == SceneFamily::ImpactStats ||
           family == SceneFamily::SingleImpact;
}

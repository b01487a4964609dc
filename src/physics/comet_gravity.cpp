// Entry of the comet-particle gravity: the steps every call shares, then the
// scene family's own procedure.
#include <cstddef>
#include <string>

#include "physics/physics.h"

namespace {

enum class GravityFamily { Jupiter, Solar, Planet };

GravityFamily FamilyOfScene(const std::string& name) {
    // "Impact Earth not Jupiter" is tested before the four Jupiter-impact scenes;
    // both are served by the Jupiter family's procedure.
    if (name == "Impact Earth not Jupiter" || name == "Impact Jupiter then Earth a year later" ||
        name == "Impact Jupiter then Earth twice at 1.5 and 1.6 years later" ||
        name == "Impact Jupiter, near miss Earth, then impact Earth 8.1 years later" ||
        name == "Impact Jupiter then Earth 10.2 years later")
        return GravityFamily::Jupiter;
    if (name == "Encke" || name == "SwiftTuttle Impact at Start" ||
        name == "SwiftTuttle Orbit, outgassing along the orbit")
        return GravityFamily::Solar;
    return GravityFamily::Planet;
}

// The procedure runs once per live particle per frame, so the family is not
// worked out from the scene name at every call. The scene name changes only
// between frames, and within one particle pass the slots come in rising order:
// a call of the same frame at a later slot, with the name's storage unchanged,
// keeps the family of the call before it; anything else looks at the name again.
struct FamilyCache {
    bool valid = false;
    int32_t step = 0;
    long slot = 0;
    const char* nameData = nullptr;
    std::size_t nameSize = 0;
    GravityFamily family = GravityFamily::Planet;
};
FamilyCache cache;

GravityFamily CurrentFamily() {
    long slot = static_cast<long>(LoopI) * 1000 + LoopJ;
    if (!cache.valid || cache.step != StepCount || slot <= cache.slot ||
        cache.nameData != SceneName.data() || cache.nameSize != SceneName.size()) {
        cache.family = FamilyOfScene(SceneName);
        cache.valid = true;
        cache.step = StepCount;
        cache.nameData = SceneName.data();
        cache.nameSize = SceneName.size();
    }
    cache.slot = slot;
    return cache.family;
}

}  // namespace

void CometParticleGravity(float& DvX, float& DvY, float& DvZ) {
    // Two values are taken and not used, whatever follows: the number of particles
    // under gravity thereby shapes every later draw of the run.
    RandomNumber(1);
    RandomNumber(1);
    DvZ = 0;
    if (LoopI > 300 || LoopI < 1) {
        // No pull outside the gravity rows; never hand back an earlier particle's change.
        DvX = 0;
        DvY = 0;
        return;
    }
    switch (CurrentFamily()) {
        case GravityFamily::Jupiter:
            CometGravityJupiterScenes(DvX, DvY, DvZ);
            break;
        case GravityFamily::Solar:
            CometGravitySolarScenes(DvX, DvY, DvZ);
            break;
        case GravityFamily::Planet:
            CometGravityPlanetScenes(DvX, DvY, DvZ);
            break;
    }
}

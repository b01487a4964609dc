// Entry of the comet-particle gravity: the steps every call shares, then the
// scene family's own procedure.
#include "core/scene_table.h"
#include "physics/physics.h"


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
    const SceneFamily family = RunningFamily();
    if (family == SceneFamily::Jupiter)
        CometGravityJupiterScenes(DvX, DvY, DvZ);
    else if (IsSolarFamily(family))
        CometGravitySolarScenes(DvX, DvY, DvZ);
    else
        CometGravityPlanetScenes(DvX, DvY, DvZ);
}

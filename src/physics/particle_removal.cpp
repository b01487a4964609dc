// Removal of the comet particle in the loop's slot (LoopI, LoopJ), shared by the
// gravity families: it stops dead and leaves the field.
#include "physics/physics.h"

void RemoveParticle(float& dvx, float& dvy, float& dvz) {
    dvx = 0;
    dvy = 0;
    dvz = 0;
    ParticleVX(LoopI, LoopJ) = 0;
    ParticleVY(LoopI, LoopJ) = 0;
    ParticleVZ(LoopI, LoopJ) = 0;
    ParticleState(LoopI, LoopJ) = 0;
}

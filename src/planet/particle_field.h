// Steps on one slot (i, j) of the particle field that the planet scenes and the
// scene set-up share. They sit in loops over the field, so they are inline; the
// slots are reached unchecked, so the caller's loop bounds must lie inside the field.
#pragma once

#include <cstdint>

#include "core/shared_state.h"

// The slot at the planet's centre, at rest, in this state and colour (its size and
// its last places stay as they are).
inline void ParkParticle(int i, int j, double state, int32_t colour) {
    ParticleX.Unchecked(i, j) = 0;
    ParticleY.Unchecked(i, j) = 0;
    ParticleZ.Unchecked(i, j) = 0;
    ParticleVX.Unchecked(i, j) = 0;
    ParticleVY.Unchecked(i, j) = 0;
    ParticleVZ.Unchecked(i, j) = 0;
    ParticleState.Unchecked(i, j) = state;
    ParticleColour.Unchecked(i, j) = colour;
}

// The slot moves on by its velocity; its last two places move along behind it.
inline void MoveWithTrail(int i, int j) {
    double& x = ParticleX.Unchecked(i, j);
    double& y = ParticleY.Unchecked(i, j);
    double& z = ParticleZ.Unchecked(i, j);
    ParticlePrev2X.Unchecked(i, j) = ParticlePrevX.Unchecked(i, j);
    ParticlePrevX.Unchecked(i, j) = x;
    ParticlePrev2Y.Unchecked(i, j) = ParticlePrevY.Unchecked(i, j);
    ParticlePrevY.Unchecked(i, j) = y;
    ParticlePrev2Z.Unchecked(i, j) = ParticlePrevZ.Unchecked(i, j);
    ParticlePrevZ.Unchecked(i, j) = z;
    x = x + ParticleVX.Unchecked(i, j);
    y = y + ParticleVY.Unchecked(i, j);
    z = z + ParticleVZ.Unchecked(i, j);
}

// Impact ejecta: turns the surface material that one comet of a globe scene has
// reached into flying debris (state 1.2) in the comet's band of the particle field.
#pragma once

#include "core/shared_state.h"

// Called by the globe pre-computation (and the Chesapeake scene) at every contact
// step at which the comet's depth has grown. Before the first call for a comet the
// caller sets CometRadius, reserves the comet's band (state 2, colour (100, 0, 255),
// zero position and velocity) and sets CurrentCometColour to the slot's colour.
//   Slot           comet slot 0..4 (other values: band row 0 alone)
//   Depth          penetration depth in km (CometRadius + PlanetRadius - centre distance)
//   Cx, Cy, Cz     comet centre in km, planet-centred
//   Cvx, Cvy, Cvz  comet velocity in km/s
// The arguments are read only. The running scene's ejecta set chooses the turns
// and the stages; in the jetting set only the Chesapeake stage runs.
void BuildImpactEjecta(float& Slot, float& Depth, float& Cx, float& Cy, float& Cz,
                       float& Cvx, float& Cvy, float& Cvz);

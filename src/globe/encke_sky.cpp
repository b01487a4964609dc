// The sky of the Encke scenes: the comets' close forecasts and, zoomed out, the
// Sun, the planets' orbits and each comet's path around the Sun. The stage runs in
// every frame after the comet step; the sky drawing itself is still to come.
#include "globe/globe.h"

void EnckeSkyStage(GlobeWork&) {}

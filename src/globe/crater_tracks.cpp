// The comets' footprints as rings turning with the planet, and the timed arcs of
// "Egypt". The stage runs after the particle pass in every frame; the tracks
// themselves are still to come.
#include "globe/globe.h"

void CraterTracks(GlobeWork&) {}

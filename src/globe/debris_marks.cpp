// The marks of the debris in the particle pass: flying debris above the surface,
// and landed debris as ground marks with crater circles and labels. The pass hands
// every slot over (GlobeI, GlobeJ); the marks themselves are still to come.
#include "globe/globe.h"

void FlyingDebrisMark(GlobeWork&) {}
void LandedDebrisMark(GlobeWork&) {}

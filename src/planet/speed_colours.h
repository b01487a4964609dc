// The speed colours of flying debris (the F10 display of the planet scenes): the
// colour of the circle a particle of a given speed is drawn as.
#pragma once

#include <cstdint>

// False for a point in the particle's own colour (resting, in the views top, bottom
// and front), else true with the circle's colour. marsTop: the thresholds of the
// "MARS" scene in the view "Top".
bool SpeedColourOf(float speed, int view, bool marsTop, uint32_t& colour);

// The ground mark of one landed debris particle: a streak back along its path, a
// chain of crater circles along it and, close up, labels of its landing speed, size
// and impact angle. Shared by the globe scenes and the Chesapeake Bay scene; each
// caller passes its own far end of the streak.
#pragma once

// (x1, y1): world position (km) of the streak's start, the projected landing point;
// the speed and size texts stand there. (x2, y2): world position of the streak's far
// end, a projected earlier point of the particle's path. (i, j): the particle's row
// and column in the particle field (rounded halves to even where they index; the
// row tests use the value as passed). None of the arguments is changed.
// Writes MarkerDrawColour and leaves the text colours set; a labelled mark presents
// the screen image once.
void DrawDetailMarker(const float& x1, const float& x2, const float& y1, const float& y2,
                      const float& i, const float& j);

// The ground mark of one landed debris particle: a streak back along its path, a
// chain of crater circles along it and, close up, labels of its landing speed, size
// and impact angle. Shared by the globe scenes and the Chesapeake Bay scene; each
// caller passes its own far end of the streak.
#pragma once

#include <cstdint>

// (x1, y1): world position (km) of the streak's start, the projected landing point;
// the speed and size texts stand there. (x2, y2): world position of the streak's far
// end, a projected earlier point of the particle's path. (i, j): the particle's row
// and column in the particle field (rounded halves to even where they index; the
// row tests use the value as passed). None of the arguments is changed.
// Writes MarkerDrawColour and leaves the text colours set; a labelled mark presents
// the screen image once.
void DrawDetailMarker(const float& x1, const float& x2, const float& y1, const float& y2,
                      const float& i, const float& j);

// What the marker reads of the scene's settings, for a pass that draws many marks
// and changes none of them: looked up once.
struct DetailMarkerSettings {
    bool fixedColour;       // every mark in `colour` (the override or the scene's
    int32_t colour;         // marker colour), not the particle's own
    bool craters;           // LabelMode "Both" or "Craters"
    bool words;             // LabelMode "Both" or "Words"
    bool both;              // LabelMode "Both"
    float rowLimit;         // the last labelled row
};
DetailMarkerSettings DetailMarkerSettingsNow();
void DrawDetailMarker(const DetailMarkerSettings& settings, const float& x1, const float& x2, const float& y1,
                      const float& y2, const float& i, const float& j);

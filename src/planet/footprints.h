// What the planet scenes show of their comets' slots: each slot's colour and band
// of surface material, and the footprint a comet leaves where it struck, as rings
// in each of the six views.
#pragma once

#include <cstdint>

// The comets' colours by slot: green, red, blue, white and yellow for slots 0 to 4;
// later slots take the last.
uint32_t CometSlotPaletteColour(int slot);
// A footprint's colour by slot: the comets' colours, black for slot 5, and the
// previous footprint's colour for any later slot.
uint32_t FootprintSlotColour(int slot, uint32_t previous);

// The rows of the particle field that hold a slot's surface material (slots 0 to 4;
// later slots take the last band).
struct SlotBand {
    int first, last;
};
SlotBand SlotBandOf(int slot);

// The footprint of radius r at the planet-centred point (x, y, z), drawn on the near
// side of the view (0..5) in `colour`: ring sets in the top, bottom, front and left
// views, one wide ring in the back and right ones.
void DrawFootprint(int view, double x, double y, double z, double r, uint32_t colour);

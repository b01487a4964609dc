/*
 * Gives each comet slot its palette colour, its footprint colour and its band of particle-field
 * rows, and draws a struck comet's footprint in one of the six views. DrawFootprint draws only
 * when the point lies on the side the view shows, mirrors the horizontal coordinate for the views
 * that flip it, and hands either a ring set to RingSet or one wide circle to DrawCircle.
 */
#include "planet/footprints.h"

#include "planet/globe_views.h"
#include "platform/platform.h"

uint32_t CometSlotPaletteColour(int slot) {
    switch (slot) {
        case 0: return MakeColor(0, 255, 0);
        case 1: return MakeColor(255, 0, 0);
        case 2: return MakeColor(0, 0, 255);
        case 3: return MakeColor(255, 255, 255);
        default: return MakeColor(255, 255, 0);
    }
}

uint32_t FootprintSlotColour(int slot, uint32_t previous) {
    // Negative slots and slots above 5 keep the previous colour: slot 7 returns `previous`
    // unchanged.
    if (slot >= 0 && slot <= 4) return CometSlotPaletteColour(slot);
    if (slot == 5) return MakeColor(0, 0, 0);
    return previous;
}

// The bands follow one another without gaps from row 1 to row 150; a negative slot also takes the
// last band.
SlotBand SlotBandOf(int slot) {
    switch (slot) {
        case 0: return {1, 75};
        case 1: return {76, 95};
        case 2: return {96, 110};
        case 3: return {111, 125};
        default: return {126, 150};
    }
}

namespace {

// Rings of radius k·r/10 for k = first, first + step, ... up to last, each over a
// black one `spare` km outside it.
void RingSet(double h, double v, double r, float first, float last, float step, double spare, uint32_t colour) {
    const uint32_t black = MakeColor(0, 0, 0);
    // Each colour ring is drawn after its black one, so it wins wherever the two share pixels;
    // first 1, last 17, step 4 gives k = 1, 5, 9, 13, 17.
    for (float k = first; k <= last; k = k + step) {
        const double radius = static_cast<double>(k) * r / 10;
        DrawCircle(h, v, radius + spare, black);
        DrawCircle(h, v, radius, colour);
    }
}

}  // namespace

void DrawFootprint(int view, double x, double y, double z, double r, uint32_t colour) {
    switch (view) {
        case kViewTop:
            if (z > 0) RingSet(x, y, r, 1, 20, 1, 1, colour);
            break;
        case kViewBottom:
            if (z < 0) RingSet(-x, y, r, 1, 20, 1, 1, colour);
            break;
        case kViewBack:
            if (x > 0) DrawCircle(y, z, 3 * r, colour);
            break;
        case kViewFront:
            // Only k = 15 to 20 here: radii from 1.5 r to 2 r.
            if (x < 0) RingSet(-y, z, r, 15, 20, 1, 1, colour);
            break;
        case kViewLeftSide:
            if (y <= 0) RingSet(x, z, r, 1, 17, 4, 2, colour);
            break;
        case kViewRightSide:
            if (y >= 0) DrawCircle(-x, z, 2 * r, colour);
            break;
        default:
            break;
    }
}

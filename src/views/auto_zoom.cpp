// One step of the automatic zoom: a row of the zoom table added to the world
// window, then the left edge moved 1 km at a time to a width-to-height ratio of
// just above 1.778.
#include <cmath>

#include "views/views.h"

void ZoomViewStep(float& ZoomKind) {
    int kind = static_cast<int>(std::nearbyint(ZoomKind));
    WorldX1 = WorldX1 + ZoomTable(1, kind);
    WorldY1 = WorldY1 + ZoomTable(2, kind);
    WorldX2 = WorldX2 + ZoomTable(3, kind);
    WorldY2 = WorldY2 + ZoomTable(4, kind);

    float h = WorldY2 - WorldY1;
    // A window without a positive height has no ratio to fit.
    if (!(h > 0)) return;
    float w = WorldX2 - WorldX1;
    float r = w / h;
    // Far from the origin a 1-km step no longer changes a 32-bit edge: the fitting
    // stops there instead of running for ever.
    while (r > 1.77777f) {
        float moved = WorldX1 + 1;
        if (moved == WorldX1) return;
        WorldX1 = moved;
        w = WorldX2 - WorldX1;
        r = w / h;
    }
    while (r < 1.778f) {
        float moved = WorldX1 - 1;
        if (moved == WorldX1) return;
        WorldX1 = moved;
        w = WorldX2 - WorldX1;
        r = w / h;
    }
}

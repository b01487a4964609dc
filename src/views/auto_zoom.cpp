// One step of the automatic zoom: a row of the zoom table added to the world
// window, then the left edge moved 1 km at a time to a width-to-height ratio of
// just above 1.778.
#include <cmath>

#include "core/frame_services.h"
#include "views/views.h"

void ZoomViewStep(float& ZoomKind) {
    int kind = static_cast<int>(std::nearbyint(ZoomKind));
    float x1 = WorldX1 + ZoomTable(1, kind);
    const float y1 = WorldY1 + ZoomTable(2, kind);
    const float x2 = WorldX2 + ZoomTable(3, kind);
    const float y2 = WorldY2 + ZoomTable(4, kind);

    const float h = y2 - y1;
    // A window without a positive height has no ratio to fit (and is not taken).
    if (!(h > 0)) return;
    float w = x2 - x1;
    float r = w / h;
    // Far from the origin a 1-km step no longer changes a 32-bit edge: the fitting
    // stops there instead of running for ever.
    while (r > 1.77777f) {
        const float moved = x1 + 1;
        if (moved == x1) break;
        x1 = moved;
        w = x2 - x1;
        r = w / h;
    }
    while (r < 1.778f) {
        const float moved = x1 - 1;
        if (moved == x1) break;
        x1 = moved;
        w = x2 - x1;
        r = w / h;
    }
    TakeWorldWindow(x1, y1, x2, y2);
}

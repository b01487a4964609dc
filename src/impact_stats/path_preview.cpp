// The path preview: every 20th lane flown in the plane z = 0 and drawn, so that the
// user sees which offsets strike before the long grid calculation; then the
// calculation view is laid out over it.
#include <cmath>

#include "core/core.h"
#include "impact_stats/probability_demo.h"
#include "platform/platform.h"

namespace impact_stats {

void PathPreview(ProbabilityDemo& d) {
    const float last = d.GridSize;
    for (float lane = 0; lane <= last; lane = lane + 20) {
        d.LaneY = lane;
        CometStartY = d.GridSpan - CometRadius * lane * 4;
        const bool hundred = std::fmod(lane, 100.0f) == 0;
        const uint32_t colour = hundred ? MakeColor(0, 0, 255) : MakeColor(std::nearbyint(lane * 0.5f), 255, 0);
        FlyPlanarProbe(d, true, colour);
        DrawCircle(CometStartX, CometStartY, 5 * CometRadius, MakeColor(255, 0, 0));
    }
    DrawPlanetDisc(false);
    PresentFrame();

    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    StatusBarAndKeyLine(d, BarPhase::Preview);
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    DrawPlanetDisc(true);

    d.PathEvery = 1;
    if (std::fabs(CometVX) > 0) d.PathEvery = std::floor(400.0f / CometVX);
    d.DetailRow = 1;
    d.DetailColumn = 0;
    FieldRowsUsed = 0;
}

}  // namespace impact_stats

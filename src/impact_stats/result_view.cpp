// The result view: the shaded Earth with its coastline and a mark for every stored
// impact detail in one of six orthographic views, framed by the legend, the
// statistics table and the bars.
#include <algorithm>

#include "core/core.h"
#include "impact_stats/probability_demo.h"
#include "planet/globe_views.h"
#include "platform/platform.h"

namespace impact_stats {

void DrawResultView(ProbabilityDemo& d) {
    const int view = GlobeViewOf(d.StatsViewName);
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    const double h = static_cast<double>(WorldY2) - WorldY1;
    const float bandTop = static_cast<float>(WorldY2 - 0.02 * h - 0.0012 * h);
    const float bandBottom = static_cast<float>(WorldY1 + 0.15 * h);
    DrawLine(WorldX1, bandTop, WorldX2, bandBottom, MakeColor(0, 0, 0), LineKind::FilledBox);

    const uint32_t white = MakeColor(255, 255, 255);
    const uint32_t black = MakeColor(0, 0, 0);
    AngleLegend();
    SetColor(white, black);
    DrawPlanetDisc(true);

    // Point 1101 is the partner of point 1100; it always holds 0 and lifts the pen.
    for (int p = 1; p <= 1100; ++p) {
        const double x = OutlineX(p), y = OutlineY(p), z = OutlineZ(p);
        const double x2 = OutlineX(p + 1), y2 = OutlineY(p + 1), z2 = OutlineZ(p + 1);
        if (!GlobeNearSideCoastline(view, x, y, z)) continue;
        if ((x == 0 && y == 0) || (x2 == 0 && y2 == 0)) continue;
        double ax, ay, bx, by;
        GlobeProject(view, x, y, z, ax, ay);
        GlobeProject(view, x2, y2, z2, bx, by);
        DrawLine(ax, ay, bx, by, white);
    }

    const int rows = std::min(FieldRowsUsed + 1, 400);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= 300; ++j) {
            if (ParticleState.Unchecked(i, j) != 1) continue;
            const double x = ParticleX.Unchecked(i, j), y = ParticleY.Unchecked(i, j), z = ParticleZ.Unchecked(i, j);
            if (!GlobeNearSideInclusive(view, x, y, z)) continue;
            double wx, wy;
            GlobeProject(view, x, y, z, wx, wy);
            DrawCircle(wx, wy, ParticleSize.Unchecked(i, j), static_cast<uint32_t>(ParticleColour.Unchecked(i, j)));
        }

    SetColor(black, MakeColor(215, 215, 215));
    StatisticsBlock(d);
    StatusBarAndKeyLine(d, BarPhase::Result);
    SetColor(white, black);
    PresentFrame();
}

}  // namespace impact_stats

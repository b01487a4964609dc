// After each comet: miss or skip counted, the progress circles at the launch area,
// and the statistics table of counts and percentages at the foot of the screen.
#include <cmath>
#include <string>

#include "core/core.h"
#include "impact_stats/impact_demo.h"
#include "platform/platform.h"

namespace impact_stats {

namespace {

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

const std::string& Caption() {
    static const std::string text = Blanks(11) + "Skip" + Blanks(7) + "Elliptical" + Blanks(12) +
                                    "Slightly Elliptical" + Blanks(16) + "Near Circular" + Blanks(22) + "Circular" +
                                    Blanks(63);
    return text;
}

const std::string& ColumnHeads() {
    static const std::string text = [] {
        std::string t = " Missed" + Blanks(4) + "0-5" + Blanks(6) + "5-10";
        for (int b = 3; b <= 18; ++b) t += Blanks(4) + std::to_string(5 * (b - 1)) + "-" + std::to_string(5 * b);
        return t + Blanks(7) + "Totals";
    }();
    return text;
}

}  // namespace

void ClassifyComet(Demo& d) {
    const float contact = static_cast<float>(CometRadius + PlanetRadius);
    if (!(d.ProbeDist >= contact)) return;  // ended inside: sunk, or out of steps there
    if (d.ProbeTouched == 1) {
        AngleHistogramCount(1) += 1;
        AngleHistogramPercent(1) = 100 * AngleHistogramCount(1) / static_cast<double>(d.CometsComputed);
        d.CometsImpacting = d.CometsImpacting + 1;
    } else {
        AngleHistogramCount(0) += 1;
        AngleHistogramPercent(0) = 100 * AngleHistogramCount(0) / static_cast<double>(d.CometsComputed);
    }
}

void ProgressCircles(Demo& d) {
    const double r = CometRadius;
    const double x = CometStartX - d.LaneZ * r;
    if (d.LaneZ <= d.GridSize / 2) {
        DrawCircle(x, CometStartY, 2 * r, MakeColor(0, 255, 0));
        const float q = 4 * d.LaneZ / d.GridSize;
        const double y = d.GridSpan - (d.GridSpan - q * (r * d.LaneY));
        DrawCircle(x, y, 4 * r, MakeColor(255, 0, 255));
        DrawCircle(x, d.GridSpan, 12 * r, MakeColor(255, 255, 255));
    } else {
        DrawCircle(x, CometStartY, 5 * r, MakeColor(255, 0, 0));
    }
}

void StatisticsBlock(Demo& d) {
    const float h = WorldY2 - WorldY1;
    const float top = static_cast<float>(WorldY1 + 0.15 * h);
    const float bottom = static_cast<float>(WorldY1 + 0.021 * h);
    const uint32_t panel = MakeColor(50, 50, 100);

    SetColor(MakeColor(0, 0, 0), MakeColor(215, 215, 215));
    DrawTextAt(520, 3, " Total # calculated: " + FloatToText(d.CometsComputed).substr(0, 6) + Blanks(5));
    DrawLine(WorldX1, bottom, WorldX2, top, panel, LineKind::FilledBox);
    DrawLine(WorldX1, top, WorldX2, top + 0.0002 * h, MakeColor(0, 0, 200), LineKind::FilledBox);
    SetColor(MakeColor(200, 200, 200), panel);
    DrawTextAt(190, 865, Caption());
    DrawTextAt(190, 889, ColumnHeads());
    DrawTextAt(90, 910, "# Impacts");
    DrawTextAt(85, 930, "  % Missed");
    DrawTextAt(90, 950, "% Impacted");
    DrawLine(WorldX1, top - 0.0352 * h, WorldX2, top - 0.035 * h, MakeColor(100, 100, 0), LineKind::FilledBox);

    SetColor(MakeColor(255, 255, 155), panel);
    for (d.TableBin = 0; d.TableBin <= 18; d.TableBin = d.TableBin + 1) {
        const int b = static_cast<int>(d.TableBin);
        const double x = 72.0 * b + 200;
        if (b == 0) {
            DrawTextAt(198, 910, DoubleToText(AngleHistogramCount(0)).substr(0, 7) + Blanks(6));
            DrawTextAt(199, 930, DoubleToText(AngleHistogramPercent(0)).substr(0, 6) + Blanks(7));
        } else {
            DrawTextAt(x, 910, DoubleToText(AngleHistogramCount(b)).substr(0, 5) + Blanks(11));
        }
        // No share of nothing: 0 until a comet has impacted, never "not a number".
        const double impacting = d.CometsImpacting;
        AngleHistogramPercent(b + 20) = impacting == 0 ? 0.0 : 100 * AngleHistogramCount(b) / impacting;
        if (b > 0) DrawTextAt(x, 950, DoubleToText(AngleHistogramPercent(b + 20)).substr(0, 4) + Blanks(12));
    }

    SetColor(MakeColor(200, 200, 200), panel);
    DrawTextAt(1600, 910, FloatToText(d.CometsComputed).substr(0, 7) + "   # calculated");
    DrawTextAt(1600, 950, FloatToText(d.CometsImpacting).substr(0, 7) + "   # Impacting");
}

}  // namespace impact_stats

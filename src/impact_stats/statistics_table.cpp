// After each comet: miss or skip counted, the progress circles at the launch area,
// and the statistics table of counts and percentages at the foot of the screen.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/core.h"
#include "impact_stats/probability_demo.h"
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

// The table's unchanging part (panel, lines, caption and heads) is drawn after every
// comet over the same pixel rows. Those rows that it overwrites wholly are kept
// after the first drawing in a view and copied back for the next ones: the same
// pixels, without drawing some 400 characters per comet. Which rows it overwrites
// wholly is found by drawing it over two different backgrounds.
bool g_bandCache = true;

struct BandCache {
    bool valid = false;
    int32_t image = 0;
    int width = 0, height = 0;
    ViewState view{};
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int firstRow = 0, lastRow = -1;
    std::vector<char> wholeRow;     // per row of firstRow..lastRow: 1 whole, 0 untouched, 2 partly
    std::vector<uint32_t> pixels;   // those rows as drawn
};
BandCache g_cache;

bool SameView(const ViewState& a, const ViewState& b) {
    return a.vx1 == b.vx1 && a.vy1 == b.vy1 && a.vx2 == b.vx2 && a.vy2 == b.vy2 && a.hasWorld == b.hasWorld &&
           a.wx1 == b.wx1 && a.wy1 == b.wy1 && a.wx2 == b.wx2 && a.wy2 == b.wy2 && a.yUp == b.yUp;
}

void DrawTableFrame(float top, float bottom, float h) {
    const uint32_t panel = MakeColor(50, 50, 100);
    DrawLine(WorldX1, bottom, WorldX2, top, panel, LineKind::FilledBox);
    DrawLine(WorldX1, top, WorldX2, top + 0.0002 * h, MakeColor(0, 0, 200), LineKind::FilledBox);
    SetColor(MakeColor(200, 200, 200), panel);
    DrawTextAt(190, 865, Caption());
    DrawTextAt(190, 889, ColumnHeads());
    DrawTextAt(90, 910, "# Impacts");
    DrawTextAt(85, 930, "  % Missed");
    DrawTextAt(90, 950, "% Impacted");
    DrawLine(WorldX1, top - 0.0352 * h, WorldX2, top - 0.035 * h, MakeColor(100, 100, 0), LineKind::FilledBox);
}

// Draws the frame of the table, from the kept rows when the view is the same.
void TableFrame(float top, float bottom, float h) {
    const int32_t image = ScreenImage();
    uint32_t* px = ImagePixels(image);
    const int w = ImageWidth(image), ht = ImageHeight(image);
    const ViewState view = CurrentView();
    // Only a viewport as wide as the image can overwrite whole rows.
    const bool usable = g_bandCache && px && view.vx1 == 0 && view.vx2 == w - 1;
    BandCache& c = g_cache;
    if (usable && c.valid && c.image == image && c.width == w && c.height == ht && SameView(c.view, view) &&
        c.x1 == WorldX1 && c.y1 == WorldY1 && c.x2 == WorldX2 && c.y2 == WorldY2) {
        for (int r = c.firstRow; r <= c.lastRow; ++r)
            if (c.wholeRow[r - c.firstRow] == 1)
                std::copy_n(&c.pixels[static_cast<size_t>(r - c.firstRow) * w], w, px + static_cast<size_t>(r) * w);
        SetColor(MakeColor(200, 200, 200), MakeColor(50, 50, 100));
        // The rows it does not overwrite wholly are drawn as ever.
        for (int r = c.firstRow; r <= c.lastRow; ++r)
            if (c.wholeRow[r - c.firstRow] == 2) {
                DrawTableFrame(top, bottom, h);
                break;
            }
        return;
    }
    if (!usable) {
        DrawTableFrame(top, bottom, h);
        return;
    }
    // The rows the frame can reach: the panel's and the texts' (pixel rows 865 to 966).
    double px1 = 0, pyTop = 0, pyBottom = 0;
    WorldToPixel(WorldX1, top + 0.0002 * h, px1, pyTop);
    WorldToPixel(WorldX1, bottom, px1, pyBottom);
    int first = static_cast<int>(std::min({pyTop, pyBottom, 865.0 - view.vy1})) + view.vy1 - 2;
    int last = static_cast<int>(std::max({pyTop, pyBottom, 981.0 - view.vy1})) + view.vy1 + 2;
    first = std::max(first, 0);
    last = std::min(last, ht - 1);
    if (first > last) {
        DrawTableFrame(top, bottom, h);
        return;
    }
    const size_t n = static_cast<size_t>(last - first + 1) * w;
    uint32_t* rows = px + static_cast<size_t>(first) * w;
    std::vector<uint32_t> saved(rows, rows + n), one(n);
    std::fill(rows, rows + n, 0xFF010203u);
    DrawTableFrame(top, bottom, h);
    std::copy(rows, rows + n, one.begin());
    std::fill(rows, rows + n, 0xFFFEFDFCu);
    DrawTableFrame(top, bottom, h);
    // Per row: 1 overwritten wholly, 0 untouched, 2 partly written (drawn as ever).
    c.wholeRow.assign(static_cast<size_t>(last - first + 1), 0);
    for (int r = 0; r <= last - first; ++r) {
        const uint32_t* second = rows + static_cast<size_t>(r) * w;
        const uint32_t* firstDrawing = one.data() + static_cast<size_t>(r) * w;
        if (std::equal(second, second + w, firstDrawing))
            c.wholeRow[r] = 1;
        else if (std::any_of(second, second + w, [](uint32_t v) { return v != 0xFFFEFDFCu; }) ||
                 std::any_of(firstDrawing, firstDrawing + w, [](uint32_t v) { return v != 0xFF010203u; }))
            c.wholeRow[r] = 2;
    }
    c.pixels = std::move(one);
    std::copy(saved.begin(), saved.end(), rows);
    DrawTableFrame(top, bottom, h);  // over what the screen held
    c.valid = true;
    c.image = image;
    c.width = w;
    c.height = ht;
    c.view = view;
    c.x1 = WorldX1;
    c.y1 = WorldY1;
    c.x2 = WorldX2;
    c.y2 = WorldY2;
    c.firstRow = first;
    c.lastRow = last;
}

}  // namespace

void SetTableFrameCache(bool on) {
    g_bandCache = on;
    g_cache.valid = false;
}

void ClassifyComet(ProbabilityDemo& d) {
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

void ProgressCircles(ProbabilityDemo& d) {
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

void StatisticsBlock(ProbabilityDemo& d) {
    const float h = WorldY2 - WorldY1;
    const float top = static_cast<float>(WorldY1 + 0.15 * h);
    const float bottom = static_cast<float>(WorldY1 + 0.021 * h);
    const uint32_t panel = MakeColor(50, 50, 100);

    SetColor(MakeColor(0, 0, 0), MakeColor(215, 215, 215));
    DrawTextAt(520, 3, " Total # calculated: " + FloatToText(d.CometsComputed).substr(0, 6) + Blanks(5));
    TableFrame(top, bottom, h);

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

void ForgetTableFrame() { impact_stats::g_cache = impact_stats::BandCache{}; }

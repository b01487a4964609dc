// The demonstration's frame: the status bar along the top, the key line along the
// bottom, the angle legend and, once per grid row, the notes at the left.
#include <cmath>
#include <string>

#include "core/core.h"
#include "impact_stats/probability_demo.h"
#include "planet/angle_classes.h"
#include "platform/platform.h"

namespace impact_stats {

namespace {

const char* const kCalculationKeys =
    "Space Bar: Pause   Stop Program: 'Esc'     F1-F5: New Scenes     F6:Comet Radius       F7:Turn comet paths "
    "on/off       0-9 keys:Comet speed         Cursor Keys: Zoom, View ";
// Same keys as kCalculationKeys plus the Ctrl Z, X view-angle keys, shown only in the result
// phase.
const char* const kResultKeys =
    "Space Bar: Pause   Stop Program: 'Esc'     F1-F5: New Scenes     F6:Comet Radius       F7:Turn comet paths "
    "on/off      0-9 keys:Comet speed      Cursor Keys: Zoom, View       Ctrl Z, X - Change view angle";

}  // namespace

// The top bar is three stacked filled boxes: a light band 2% of the world height deep, a dark rule
// s = 0.0008·h thick, then a light strip of s/2. For h = 1000: band to WorldY2 − 20, rule to
// −20.8, strip to −21.2.
void StatusBarAndKeyLine(ProbabilityDemo& d, BarPhase phase) {
    const double h = static_cast<double>(WorldY2) - WorldY1;
    const float e = static_cast<float>(WorldY2 - 0.02 * h);
    const float s = static_cast<float>(0.0008 * h);
    const float below = e - s;
    DrawLine(WorldX1, WorldY2, WorldX2, e, MakeColor(215, 215, 215), LineKind::FilledBox);
    DrawLine(WorldX1, e, WorldX2, below, MakeColor(100, 100, 100), LineKind::FilledBox);
    DrawLine(WorldX1, below, WorldX2, static_cast<float>(e - 1.5 * s), MakeColor(220, 220, 220), LineKind::FilledBox);
    SetColor(MakeColor(0, 0, 0), MakeColor(215, 215, 215));
    // The diameter is twice CometRadius, and substr(0, 6) cuts the text to six characters, so
    // 12.3456789 shows as "12.345".
    DrawTextAt(10, 3, " Comet Diameter: " + DoubleToText(2 * CometRadius).substr(0, 6) + " km ");
    DrawTextAt(260, 3, "Initial Speed: " + FloatToText(std::fabs(CometVX)).substr(0, 6) + "  km/s");
    // Before any comet has struck there is no impact speed or grid count to show, so the preview
    // bar carries only diameter and initial speed.
    if (phase != BarPhase::Preview) {
        DrawTextAt(800, 3, " Impact Speed:  " + FloatToText(d.ImpactSpeed).substr(0, 6) + "  km/s");
        const float count = static_cast<float>(GridCometCount(d));
        DrawTextAt(1350, 3, " approx # Comets in Calculation  " + FloatToText(count) + "   ");
    }

    // The bottom band mirrors the top one: 2% of the world height above WorldY1.
    const float f = static_cast<float>(WorldY1 + 0.02 * h);
    SetColor(MakeColor(55, 55, 55), MakeColor(215, 215, 185));
    DrawLine(WorldX1, WorldY1, WorldX2, f, MakeColor(215, 215, 185), LineKind::FilledBox);
    DrawTextAt(10, 982, phase == BarPhase::Result ? kResultKeys : kCalculationKeys);
}

// Draws the heading, then twelve angle ranges at fixed rows 20 apart (y 120 to 340), each in its
// own colour set just before its text.
void AngleLegend() {
    struct Row {
        const char* text;
        int y;
        int r, g, b;
    };
    static const Row kRows[] = {
        {"    0 - 2  ", 120, 255, 0, 0},     {"    2 - 5  ", 140, 255, 155, 155}, {"    5 - 10 ", 160, 255, 255, 155},
        {"   10 - 15 ", 180, 155, 155, 255}, {"   15 - 20 ", 200, 0, 155, 155},   {"   20 - 30 ", 220, 0, 155, 155},
        {"   30 - 40 ", 240, 0, 155, 155},   {"   40 - 50 ", 260, 0, 205, 155},   {"   50 - 60 ", 280, 0, 155, 155},
        {"   60 - 70 ", 300, 0, 155, 155},   {"   70 - 80 ", 320, 0, 155, 155},   {"   80 - 90 ", 340, 0, 255, 255},
    };
    const uint32_t black = MakeColor(0, 0, 0);
    SetColor(MakeColor(255, 255, 255), black);
    DrawTextAt(20, 100, " Impact Angles ");
    for (const Row& row : kRows) {
        SetColor(MakeColor(row.r, row.g, row.b), black);
        DrawTextAt(20, row.y, row.text);
    }
}

// Redraws the whole frame in the Calculation phase before the row notes, so the notes are drawn
// over it. PresentFrame runs last so everything appears together.
void RowBlock(ProbabilityDemo& d) {
    StatusBarAndKeyLine(d, BarPhase::Calculation);
    // The latest contact mark once more, where the row's last comet ended.
    DrawCircle(d.ProbeX, d.ProbeY, 4 * d.ContactChord, AngleClassColour(d.ImpactAngle));
    AngleLegend();

    const uint32_t black = MakeColor(0, 0, 0);
    const uint32_t cyan = MakeColor(0, 255, 255);
    SetColor(d.ProbeZ > 0 ? cyan : MakeColor(255, 255, 0), black);
    DrawTextAt(20, 822, "  Changing zoom or viewpoint during calculations re-starts the calculation. Please wait.");
    DrawTextAt(20, 700, d.ProbeZ > 0 ? "  Calculating Southern Hemisphere Impacts "
                                     : "  Calculating Northern Hemisphere Impacts   ");
    SetColor(cyan, black);
    const float speed = std::fabs(CometVX);
    // The notes stack by speed: below 10 the slowness note shows, and at 2 or less the
    // escape-velocity lines are added too.
    if (speed < 10) DrawTextAt(20, 720, "  Sorry - slower comet speeds take longer to calculate.");
    if (speed <= 2) {
        DrawTextAt(20, 760, "  Final impact speed is less than 11.2 km/s escape velocity");
        DrawTextAt(20, 780, "  due to start distance being only 160,000 km from Earth ");
    }
    SetColor(MakeColor(255, 155, 0), black);
    // At 400 or more rows this orange note is drawn at y 822 after the zoom note, so it is written
    // over it.
    if (FieldRowsUsed > 399)
        DrawTextAt(20, 822,
                   "  Numbers of comet impact details exceeds 120,000 (each individual impact has more than 1 "
                   "detail). Different viewpoints are limited to 120,000. Some impacts will not be shown when rotating "
                   "globe.");
    SetColor(MakeColor(255, 255, 255), black);
    PresentFrame();
}

}  // namespace impact_stats

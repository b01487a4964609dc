// The title band with the timers, the row preset and the speed-filter band, the
// key legend with the switch states, and the frame's presentation.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "planet/speed_filter.h"
#include "platform/platform.h"

namespace {

const char* const kTitle =
    "Simulation of Chesapeake Bay impact, with jetting of material leading to North AMerican Tekite field";

// The gaps after F6 to F10 are left blank for SwitchTexts, which writes the switch states into
// them on the same row, 982.
const char* const kLegend =
    "Space Bar: Pause   End Program: 'Esc'   Cursor Keys: Zoom/View   F1-F5: 2D Skip Impacts   F6:"
    "                   F7:                           F8:                        F9:                       F10:"
    "                  ";

void Timers(const ChesapeakeWork& w) {
    const float t = w.SceneTime;
    if (w.ImpactBegun == "No") {
        // Before impact the timer counts down from 300.
        DrawTextAt(1060, 3, "Time before Impact: " + FloatToText(300 - t) + " Seconds  ");
        return;
    }
    DrawTextAt(1060, 3, "Time since Impact: " + FloatToText(t) + "  Seconds  ");
    float minutes;
    // Below 30000 s minutes show one decimal, floor(t/6)/10; for example t = 125 gives 2.0. From
    // 30000 s only whole minutes, floor(t/60), are shown. Hours always keep one decimal, so t =
    // 5400 gives 1.5.
    if (t < 30000) minutes = static_cast<float>(std::floor(t / 6.0f) / 10);
    else minutes = static_cast<float>(std::floor(t / 60.0f));
    DrawTextAt(1420, 3, FloatToText(minutes));
    DrawTextAt(1490, 3, "Minutes  ");
    const float hours = static_cast<float>(std::floor(t / 360.0f) / 10);
    DrawTextAt(1580, 3, FloatToText(hours));
    DrawTextAt(1645, 3, " Hours   ");
}

void SwitchTexts(const ChesapeakeWork& w) {
    const uint32_t blue = MakeColor(0, 0, 255), red = MakeColor(255, 0, 0);
    // A LabelMode outside these four values draws nothing, and the previous text stays on screen.
    if (LabelMode == "Both") {
        SetColor(blue);
        DrawTextAt(758, 982, "Craters are ON  ");
    } else if (LabelMode == "Words") {
        SetColor(blue);
        DrawTextAt(758, 982, "Labels  are ON  ");
    } else if (LabelMode == "Craters") {
        SetColor(blue);
        DrawTextAt(758, 982, "Labels  are OFF ");
    } else if (LabelMode == "No") {
        SetColor(red);
        DrawTextAt(758, 982, "Craters are OFF ");
    }
    const bool drag = w.AirDrag == "Yes";
    SetColor(drag ? blue : red);
    // Each pair of texts is padded to the same length, so the shorter state fully covers the
    // longer one drawn in an earlier frame.
    DrawTextAt(935, 982, drag ? "Atmospheric Drag is ON  " : "Atmospheric Drag is OFF ");
    const bool spin = EarthRotation == "Yes";
    SetColor(spin ? blue : red);
    DrawTextAt(1174, 982, spin ? "Earth rotation is ON  " : "Earth rotation is OFF ");
    const bool fires = DisplayFires == "Yes";
    SetColor(fires ? blue : red);
    DrawTextAt(1389, 982, fires ? "Display Fires is ON " : "Display Fires is OFF");
    const bool speeds = SpeedColours == "Yes";
    SetColor(speeds ? blue : MakeColor(0, 0, 100));
    DrawTextAt(1605, 982, speeds ? "Display:Speeds       " : "Display:Comet Source ");
}

}  // namespace

void ChesapeakeStatusBars(ChesapeakeWork& w) {
    const double H = static_cast<double>(WorldY2) - WorldY1;
    // The top band is 2% of the window height, with a dark line of 0.08% below it and a light line
    // of half that. For a height of 16710 these come to about 334, 13.4 and 6.7 units.
    float e = static_cast<float>(WorldY2 - 0.02 * H);
    const float lw = static_cast<float>(0.0008 * H);
    DrawLine(WorldX1, WorldY2, WorldX2, e, MakeColor(215, 215, 215), LineKind::FilledBox);
    DrawLine(WorldX1, e, WorldX2, static_cast<float>(e - lw), MakeColor(100, 100, 100), LineKind::FilledBox);
    DrawLine(WorldX1, static_cast<float>(e - lw), WorldX2, static_cast<float>(e - 1.5 * lw), MakeColor(220, 220, 220),
             LineKind::FilledBox);

    const uint32_t black = MakeColor(0, 0, 0), light = MakeColor(215, 215, 215);
    SetColor(black, light);
    DrawTextAt(10, 3, kTitle);
    Timers(w);
    SetColor(MakeColor(0, 0, 255));
    // The row preset is shown in blue unless it is "No".
    if (ParticleRows != "No") DrawTextAt(1740, 3, ParticleRows);
    SetColor(black, light);
    // The filter text is drawn only when SpeedFilterText returns a string.
    if (const char* filter = SpeedFilterText(SpeedFilter)) DrawTextAt(870, 3, filter);

    e = static_cast<float>(WorldY1 + 0.02 * H);
    const uint32_t beige = MakeColor(215, 215, 185);
    SetColor(MakeColor(55, 55, 55), beige);
    DrawLine(WorldX1, WorldY1, WorldX2, e, beige, LineKind::FilledBox);
    DrawTextAt(10, 982, kLegend);
    SwitchTexts(w);

    // Colours are set back to white on black before presenting, so the next frame's text does not
    // start on the legend colours.
    SetColor(MakeColor(255, 255, 255), black);
    PresentFrame();
}

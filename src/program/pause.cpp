// The pause of the core's frame loop (Space, after the frame has been presented):
// the Jupiter scenes hold until any key; "Encke" and the Swift-Tuttle scenes switch
// the auto-rotation between running and held; the two-dimensional impact scenes
// draw a help panel and the debris-orbit inset. Then, except in the Jupiter scenes,
// the paused loop: Esc ends the program, P saves a full-screen debris picture, an
// extended key goes to the view keys and a plain redraw, Space goes on.
#include <string>

#include "program/program.h"
#include "core/frame_services.h"
#include "core/scene_table.h"
#include "views/views.h"

namespace {

struct PanelRow {
    int y;
    const char* text;
};

constexpr PanelRow kHelpPanel[] = {
    {40, "Change Simulation:"},
    {60, "  F1:  Comet Swift Tuttle skip impact from above at 66.55 degrees after impact - Relative Speed 42 km/s"},
    {78, "  F2:  Skip from above at 45 degrees, 40 km/sec"},
    {96, "  F3:  Overtaking Earth from behind at 10 km/sec"},
    {114, "  F4:  Skip from 100 km comet crossing from Sun, 40 km/sec"},
    {132, "  F5:  Skip from head on impact such as Halley's comet would do, 70 km/sec"},
    {150, "  Ctrl Q:  Simulation of comet Swift Tuttle Hitting Earth then continuing orbit, outgassing along its orbit"},
    {168, "  Ctrl W:  Simulation of comet Swift Tuttle only outgassing along its orbit"},
    {186, "  Ctrl E:  Simulation of comet hitting Jupiter then Earth 1.5 and 1.6 years later"},
    {204, "  Ctrl Y:  Simulation of comet hitting Jupiter then Earth 10 years later"},
    {222, "  Ctrl A:  Demonstration of many impact angles for various speeds"},
    {240, "  F6:  Toggle Comet Diameter from 50 to 300 in steps of 50"},
    {258, "  F7:  Toggle ON or OFF the lines showing the comet's present path and orbital path"},
    {294, "  F8:  Shift Earth Tilt from -23.4 to +23.4"},
    {312, "  F9:  Rotate Earth Counter-clockwise"},
    {330, "  F10: Rotate Earth Clockwise"},
    {348, "  F11: Toggle ON or OFF the lines of latitude on the globe at 23.4 tilt"},
    {370, "  F12: Toggle ON or OFF the Auto Zooming"},
    {388, "  Cursor Keys - Change Viewpoint and Zoom (They work best while the program is running)"},
    {406, "  Rectangles on Planet show the locations of Lake Michigan (Blue)"},
    {424, "                   and the locations of the Carolina Bays (Orange)"},
    {455, "  The Impacted particles from Earth are white for the first 3 km and yellow for the next 4 km"},
    {473, "  Earth Particles are shown larger for clarity but are calculated at the same size as comet particles."},
    {508, "  SAVE SCREEN IMAGE to disk: Ctrl P does an immeadiate screen save. P or p without Ctrl call up a save menu."},
    {582, "  Simulation Paused. To continue, press SpaceBar.    To end press 'esc'"},
};

const char* const kLegend1 = " Display of Solar System and orbits of the debris after impact";
const char* const kLegend2 = "Red = Original Comet. Teal = Comet Debris. Yellow = Earth Debris";

void ToggleAutoRotate() {
    if (AutoRotate == "On")
        AutoRotate = "Hold";
    else if (AutoRotate == "Hold")
        AutoRotate = "On";
}

void HelpPanelAndInset() {
    // In the frame end's text colours, white on black: black strips over the picture.
    for (const PanelRow& row : kHelpPanel) DrawTextAt(100, row.y, row.text);
    if (OutgasOn != "Yes") {
        DrawTextAt(1200, 544, kLegend1);
        DrawTextAt(1200, 564, kLegend2);
        DebrisOrbitDisplay();  // DebrisImageFlag is not "Yes": the inset
    }
    PresentFrame();
    ViewportToWholeImage();
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2, true);
}

// P while paused: the schematic full-screen, shown and saved under a fixed name.
void SaveDebrisPicture() {
    DebrisImageFlag = "Yes";
    DebrisOrbitDisplay();
    DrawTextAt(800, 914, kLegend1);
    DrawTextAt(800, 934, kLegend2);
    PresentFrame();
    PlayShortTone();
    // A failure has been reported; the pause goes on.
    CaptureAndSave("D:/CometImages/DebrisImage" + TrimLeadingSpaces(Int32ToText(StepCount)));
    DebrisImageFlag = "";
}

// After an extended key that started no scene: the planet, the surface and every
// particle slot as stored, in the plain (x, y) picture of the handler's window.
void PauseRedraw() {
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2, true);
    ClearViewport();
    for (SurfaceI = 7; SurfaceI <= 6371; SurfaceI += 5) {
        ShadeBlue = 255.0f - 100.0f * SurfaceI / 6371.0f;
        ShadeGrey = 165.0f - 160.0f * SurfaceI / 6371.0f;
        const double grey = RoundToInt32(ShadeGrey);
        DrawCircle(PlanetX, PlanetY, SurfaceI, MakeColor(grey, grey, RoundToInt32(ShadeBlue)));
    }
    for (SurfaceI = 1; SurfaceI <= 6300; SurfaceI += 1) {
        for (SurfaceJ = 1; SurfaceJ <= 7; SurfaceJ += 1) {
            const int i = static_cast<int>(SurfaceI), j = static_cast<int>(SurfaceJ);
            DrawCircle(SurfaceX.Unchecked(i, j), SurfaceY.Unchecked(i, j), 15,
                       static_cast<uint32_t>(SurfaceColour.Unchecked(i, j)));
        }
    }
    for (LoopI = 1; LoopI <= 400; ++LoopI) {
        for (LoopJ = 1; LoopJ <= 400; ++LoopJ) {
            // A slot never coloured holds 0: drawn as opaque black, as every colour is opaque.
            const uint32_t colour = static_cast<uint32_t>(ParticleColour.Unchecked(LoopI, LoopJ)) | 0xFF000000u;
            SetPixel(ParticleX.Unchecked(LoopI, LoopJ), ParticleY.Unchecked(LoopI, LoopJ), colour);
        }
    }
    PresentFrame();
}

void PausedLoop() {
    LoopCommand = "";
    while (LoopCommand != " ") {
        LoopCommand = PollKey();  // no waiting: the loop spins until a key comes
        if (LoopCommand == "\x1b") EndProgram();
        if (LoopCommand.empty()) continue;
        KeyScan = 0;
        KeyAscii = static_cast<float>(FirstCharCode(LoopCommand));
        if (LoopCommand.size() == 1 && (KeyAscii == 'P' || KeyAscii == 'p')) SaveDebrisPicture();
        if (LoopCommand.size() > 1) {
            KeyScan = static_cast<float>(CharCodeAt(LoopCommand, 2));
            ExtendedKeyHandler(KeyScan, SceneName, LoopCommand);
            if (LoopCommand == "StartOver") return;  // the set-up of the scene it named
            PauseRedraw();
        }
    }
}

}  // namespace

void PauseStage() {
    if (RunningFamily() == SceneFamily::Jupiter) {
        // Any key, Esc included, only ends the hold.
        LastKey = "";
        while (LastKey.empty()) LastKey = PollKey();
        return;
    }
    if (IsSolarFamily(RunningFamily())) {
        ToggleAutoRotate();
    } else {
        HelpPanelAndInset();
    }
    PausedLoop();
}

// The settings editor "Impact Initial Settings": a modal dialog in which the user
// types the start position, the start velocity and the comet radius, edits the
// file-name prefix of screen saves, and runs or cancels; the panel and its live
// trajectory preview are redrawn on every pass.
#include <cmath>
#include <limits>

#include "core/core.h"
#include "core/frame_services.h"
#include "platform/platform.h"
#include "single_impact/single_impact.h"

const char* const kUnusableNumberNote = "Number too large: old value put back";

bool ReadFieldFloat(const std::string& text, float& value) {
    const float v = static_cast<float>(ParseNumber(text));
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ReadFieldDouble(const std::string& text, double& value) {
    const double v = ParseNumber(text);
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

bool FitsAsLength(float a, float b) { return std::isfinite(CentreDistance(a, b, 0)); }

int16_t RadiusToInt16(double radius) {
    const double r = std::nearbyint(static_cast<double>(static_cast<float>(radius)));
    if (!(r == r)) return 0;
    if (r > 32767) return 32767;
    if (r < -32768) return -32768;
    return static_cast<int16_t>(r);
}

namespace {

// What one pass of the dialog does next.
enum class Exit { Stay, Cancel, Run };

bool FieldCharacter(int code) { return code == 45 || code == 46 || (code >= 48 && code <= 57); }
bool PrefixCharacter(int code) { return code == 32 || (code >= 43 && code <= 57) || (code >= 65 && code <= 122); }

void DropLast(std::string& text) {
    if (!text.empty()) text.pop_back();
}

struct Editor {
    std::string* fields[5];  // items 1 to 5
    std::string entryTexts[5];
};

Exit OneByteKey(Editor& editor, int code) {
    if (code == 27) return Exit::Cancel;
    const int item = MenuCursor;
    if (item >= 1 && item <= 5) {
        std::string& text = *editor.fields[item - 1];
        if (code == 8) DropLast(text);
        else if (FieldCharacter(code)) text += static_cast<char>(code);
        else if (code == 13) MenuCursor = static_cast<int16_t>(item + 1);
    } else if (item == 6) {
        if (code == 8) DropLast(ImagePrefix);
        else if (PrefixCharacter(code)) ImagePrefix += static_cast<char>(code);
        else if (code == 13) MenuCursor = 8;
    } else if (item == 7) {
        if (code == 13) return Exit::Cancel;
    } else if (item == 8) {
        if (code == 13) return Exit::Run;
    }
    return Exit::Stay;
}

void ExtendedKey(int scan) {
    const int item = MenuCursor;
    if (scan == 71) MenuCursor = 1;
    else if (scan == 72 || scan == 73 || scan == 75) MenuCursor = static_cast<int16_t>(item > 1 ? item - 1 : 1);
    else if (scan == 80 || scan == 81 || scan == 77) MenuCursor = static_cast<int16_t>(item < 8 ? item + 1 : 8);
    else if (scan == 79) MenuCursor = 8;
}

void Closing() {
    SetViewport(0, 0, 1776, 999);
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
}

// The mouse: pointing selects an item, a press on the file name makes it current,
// a press on a button leaves with it. The pass's key is dropped when an event came.
Exit MouseEvent(std::string& DialogKey) {
    if (!NextMouseEvent()) return Exit::Stay;
    const int x = MouseEventX(), y = MouseEventY();
    const bool down = MouseEventButton();
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    if (in(x, 420, 720)) {
        if (in(y, 310, 350)) MenuCursor = 1;
        else if (in(y, 370, 410)) MenuCursor = 2;
        else if (in(y, 430, 470)) MenuCursor = 3;
        else if (in(y, 490, 530)) MenuCursor = 4;
        else if (in(y, 550, 590)) MenuCursor = 5;
        else if (in(y, 640, 680)) MenuCursor = 6;
        else if (in(y, 700, 725) && x > 420 && x < 550) MenuCursor = 7;
        else if (in(y, 700, 725) && x > 570) MenuCursor = 8;
    }
    Exit exit = Exit::Stay;
    if (down) {
        if (in(y, 640, 680) && x > 410 && x < 730) MenuCursor = 6;
        if (in(y, 698, 725) && x > 420 && x < 550) exit = Exit::Cancel;
        if (in(y, 698, 725) && x > 570 && x < 730) {
            ClearViewport();
            exit = Exit::Run;
        }
    }
    DialogKey = "";
    return exit;
}

void RunEditor(float& StartX, float& StartY, bool mouse) {
    const float SavedStartX = StartX, SavedStartY = StartY;
    const float SavedVX = CometVX, SavedVY = CometVY;
    const float SavedRadius = static_cast<float>(CometRadius);

    std::string XPositionText = TrimSpaces(FloatToText(static_cast<float>(std::floor(static_cast<double>(StartX)))));
    std::string XSpeedText = TrimSpaces(FloatToText(CometVX));
    std::string YPositionText = TrimSpaces(FloatToText(static_cast<float>(std::floor(static_cast<double>(StartY)))));
    std::string YSpeedText = TrimSpaces(FloatToText(CometVY));
    std::string RadiusText = TrimSpaces(DoubleToText(CometRadius));
    const std::string SavedPrefix = ImagePrefix;
    MenuCursor = 1;
    StudySettingsRefused = false;

    // Items 1 to 5 in the dialog's order: X position, X speed, Y position, Y speed, radius.
    Editor editor{{&XPositionText, &XSpeedText, &YPositionText, &YSpeedText, &RadiusText},
                  {XPositionText, XSpeedText, YPositionText, YSpeedText, RadiusText}};
    auto draw = [&] { DrawImpactSettings(XPositionText, YPositionText, XSpeedText, YSpeedText, RadiusText); };
    if (mouse)
        for (int n = 0; n < 3; ++n) NextMouseEvent();  // events from before the dialog opened
    // The dialog and its preview stand at fixed pixels of the full-size image, out
    // to (1300, 801) with the border: a smaller image would cut and squeeze them.
    ScreenImageReaching(1300, 801);
    draw();
    std::string DialogKey;

    for (;;) {
        DialogKey = PollKey();
        if (!DialogKey.empty()) StudySettingsRefused = false;
        Exit exit = mouse ? MouseEvent(DialogKey) : Exit::Stay;
        if (exit == Exit::Stay && DialogKey.size() == 1)
            exit = OneByteKey(editor, static_cast<uint8_t>(DialogKey[0]));
        else if (exit == Exit::Stay && DialogKey.size() > 1)
            ExtendedKey(static_cast<uint8_t>(DialogKey.back()));

        if (exit == Exit::Cancel) {
            StartX = SavedStartX;
            StartY = SavedStartY;
            CometVX = SavedVX;
            CometVY = SavedVY;
            CometRadius = SavedRadius;
            ImagePrefix = SavedPrefix;
            Closing();
            return;
        }
        if (exit == Exit::Run) {
            // A field too large for its store is refused: its text goes back to what
            // it was when the dialog opened, the note says so, and the dialog stays.
            float x = StartX, vx = CometVX, y = StartY, vy = CometVY;
            double radius = CometRadius;
            bool usable = true;
            if (!ReadFieldFloat(XPositionText, x)) usable = false, XPositionText = editor.entryTexts[0];
            if (!ReadFieldFloat(XSpeedText, vx)) usable = false, XSpeedText = editor.entryTexts[1];
            if (!ReadFieldFloat(YPositionText, y)) usable = false, YPositionText = editor.entryTexts[2];
            if (!ReadFieldFloat(YSpeedText, vy)) usable = false, YSpeedText = editor.entryTexts[3];
            if (!ReadFieldDouble(RadiusText, radius) || !std::isfinite(static_cast<float>(radius)))
                usable = false, RadiusText = editor.entryTexts[4];
            // Each number may fit while the start's distance or the speed does not.
            if (!FitsAsLength(x, y))
                usable = false, XPositionText = editor.entryTexts[0], YPositionText = editor.entryTexts[2];
            if (!FitsAsLength(vx, vy))
                usable = false, XSpeedText = editor.entryTexts[1], YSpeedText = editor.entryTexts[3];
            StudySettingsRefused = !usable;
            if (usable) {
                StartX = x;
                CometVX = vx;
                StartY = y;
                CometVY = vy;
                CometRadius = radius;
                UserCometRadius = RadiusToInt16(CometRadius);
                Closing();
                return;
            }
        }

        if (ImagePrefix.empty() && MenuCursor != 6) ImagePrefix = SavedPrefix;
        DialogKey = "";
        draw();
    }
}

}  // namespace

void EditImpactSettings(float& StartX, float& StartY) { RunEditor(StartX, StartY, false); }
void EditImpactSettingsMouse(float& StartX, float& StartY) { RunEditor(StartX, StartY, true); }

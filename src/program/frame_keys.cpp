// The key stage at the end of every frame of the core's frame loop: one key taken
// without waiting, first offered to the scene keys, then tested against the frame's
// own keys: Insert and Delete, the view keys, the density digits, the view-cycle and
// colour keys, image saving, the screen-size keys and Space.
#include <cstdint>
#include <string>

#include "program/program.h"
#include "core/scene_table.h"
#include "views/views.h"

namespace {

struct ScreenSize {
    int width, height;
};
// Screen-size steps 2 to 9 (index 0 and 1 unused); step 10 is step 9 full screen.
constexpr ScreenSize kScreenSizes[10] = {{0, 0},      {0, 0},      {800, 450},  {900, 506},  {1080, 607},
                                         {1200, 675}, {1200, 675}, {1440, 810}, {1600, 900}, {1776, 999}};

void NewScreenImage(int step) {
    const int32_t previous = ScreenImage();
    const int32_t image = CreateImage(kScreenSizes[step].width, kScreenSizes[step].height);
    SetScreenImage(image);
    // Nothing draws into the replaced image again.
    if (previous != 0 && previous != image) ReleaseImage(previous);
}

void LargerScreen() {
    if (ScreenSizeIndex >= 2 && ScreenSizeIndex <= 8) {
        NewScreenImage(ScreenSizeIndex + 1);
        ScreenSizeIndex = static_cast<int16_t>(ScreenSizeIndex + 1);
    } else if (ScreenSizeIndex == 9) {
        SetFullScreenMode(true);
        ScreenSizeIndex = 10;
    }
}

void SmallerScreen() {
    if (ScreenSizeIndex >= 3 && ScreenSizeIndex <= 9) {
        NewScreenImage(ScreenSizeIndex - 1);
        ScreenSizeIndex = static_cast<int16_t>(ScreenSizeIndex - 1);
    } else if (ScreenSizeIndex == 10) {
        SetFullScreenMode(false);
        NewScreenImage(9);
        ScreenSizeIndex = 9;
    }
}

// Density digits 0 to 9 of "SwiftTuttle Impact at Start".
constexpr double kDigitDensity[10] = {16.67, 33.34, 66.67, 100, 133.34, 166.67, 200, 233.34, 266.676, 300};

const char* const kViewCycle[7] = {"Top", "Trio", "RightSide", "LeftSide", "Back", "Bottom", "Front"};

void StepViewName(int direction) {
    for (int k = 0; k < 7; ++k) {
        if (ViewName == kViewCycle[k]) {
            ViewName = kViewCycle[(k + direction + 7) % 7];
            return;
        }
    }
}

void StepColourOverride() {
    if (ColourOverride == "No") {
        ColourOverride = "White";
        OverrideColour = static_cast<int32_t>(MakeColor(255, 255, 255));
    } else if (ColourOverride == "White") {
        ColourOverride = "Yellow";
        OverrideColour = static_cast<int32_t>(MakeColor(255, 255, 0));
    } else if (ColourOverride == "Yellow") {
        ColourOverride = "Green";
        OverrideColour = static_cast<int32_t>(MakeColor(0, 255, 0));
    } else if (ColourOverride == "Green") {
        ColourOverride = "No";
    }
}

void SaveScreenKey() {
    // Captured before the dialog covers anything.
    ScreenGrab = CaptureDesktop(2, 2, 1777, 999);
    ImageSavingDialog();
    if (ImagesToSave > 0) {
        ImagesToSave = static_cast<int16_t>(ImagesToSave - 1);
        ImageFileName = ImagePrefix + TrimLeadingSpaces(Int32ToText(StepCount));
        // A failed first write has been reported; the series ends with it.
        if (!SaveImageAsBmp(ScreenGrab, ImageFileName)) ImagesToSave = 0;
    }
    ReleaseImage(ScreenGrab);
}

}  // namespace

FrameExit FrameKeys() {
    FrameKey = PollKey();
    if (FrameKey.empty()) return FrameExit::NextFrame;

    LastKey = FrameKey;
    SelectSceneByKey(LastKey, LoopCommand);
    if (LoopCommand == "StartOver" || LoopCommand == "StartOverMenu") return FrameExit::Leave;

    LoopCommand = FrameKey;
    KeyScan = 0;
    KeyAscii = static_cast<float>(FirstCharCode(LoopCommand));
    if (LoopCommand.size() > 1) KeyScan = static_cast<float>(CharCodeAt(LoopCommand, 2));

    if (KeyScan != 0) {
        if (KeyScan == 82) {
            RemoveNonCrossers = "No";
        } else if (KeyScan == 83) {
            RemoveNonCrossers = RemoveNonCrossers == "Yes" ? "No" : "Yes";
        } else {
            ExtendedKeyHandler(KeyScan, SceneName, LoopCommand);
            if (LoopCommand == "StartOver") {
                ClearViewport();
                return FrameExit::Leave;
            }
        }
    }

    const int ascii = static_cast<int>(KeyAscii);
    if (SceneName == "SwiftTuttle Impact at Start" && StepCount < 20000 && ascii >= 48 && ascii <= 57) {
        ParticleDensity = kDigitDensity[ascii - 48];
        LoopCommand = "StartOver";
        return FrameExit::Leave;
    }

    if (IsSolarFamily(RunningFamily())) {
        if (ascii == 24 || ascii == 26) {
            StepViewName(ascii == 24 ? 1 : -1);
            KeepTrails = "No";
            return FrameExit::Redraw;
        }
        if (ascii == 96) StepColourOverride();
    }

    switch (ascii) {
        case 80:
        case 112: SaveScreenKey(); return FrameExit::NextFrame;
        case 76:
        case 115: LargerScreen(); return FrameExit::NextFrame;
        case 83:
        case 108: SmallerScreen(); return FrameExit::NextFrame;
        case 32:
            PauseStage();
            return LoopCommand == "StartOver" ? FrameExit::Leave : FrameExit::NextFrame;
        default: return FrameExit::NextFrame;
    }
}

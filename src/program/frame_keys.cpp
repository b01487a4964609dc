// The key stage at the end of every frame of the core's frame loop: one key taken
// without waiting, first offered to the scene keys, then tested against the frame's
// own keys: Insert and Delete, the view keys, the density digits, the view-cycle and
// colour keys, image saving, the screen-size keys and Space.
#include <cstdint>
#include <string>

#include "program/program.h"
#include "core/frame_services.h"
#include "core/scene_table.h"
#include "views/views.h"

namespace {

// Density digits 0 to 9 of "SwiftTuttle Impact at Start".
constexpr double kDigitDensity[10] = {16.67, 33.34, 66.67, 100, 133.34, 166.67, 200, 233.34, 266.676, 300};

constexpr int kCtrlX = 24, kCtrlZ = 26;  // the view cycle, forwards and back

const char* const kViewCycle[7] = {"Top", "Trio", "RightSide", "LeftSide", "Back", "Bottom", "Front"};

void StepViewName(int direction) {
    for (int k = 0; k < 7; ++k) {
        if (ViewName == kViewCycle[k]) {
            ViewName = kViewCycle[(k + direction + 7) % 7];
            return;
        }
    }
}

void SaveScreenKey() {
    // Captured before the dialog covers anything.
    ScreenGrab = CaptureRectangle(kFrameCapture);
    ImageSavingDialog();
    if (ImagesToSave > 0) {
        ImagesToSave = static_cast<int16_t>(ImagesToSave - 1);
        ImageFileName = StepImageName();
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
    if (SceneName == "SwiftTuttle Impact at Start" && StepCount < 20000 && ascii >= '0' && ascii <= '9') {
        ParticleDensity = kDigitDensity[ascii - '0'];
        LoopCommand = "StartOver";
        return FrameExit::Leave;
    }

    if (IsSolarFamily(RunningFamily())) {
        if (ascii == kCtrlX || ascii == kCtrlZ) {
            StepViewName(ascii == kCtrlX ? 1 : -1);
            KeepTrails = "No";
            return FrameExit::Redraw;
        }
        if (ascii == '`') StepColourOverride();
    }

    switch (ascii) {
        case 'P':
        case 'p': SaveScreenKey(); return FrameExit::NextFrame;
        case 'L':
        case 's': LargerScreenImage(); return FrameExit::NextFrame;
        case 'S':
        case 'l': SmallerScreenImage(); return FrameExit::NextFrame;
        case ' ':
            PauseStage();
            return LoopCommand == "StartOver" ? FrameExit::Leave : FrameExit::NextFrame;
        default: return FrameExit::NextFrame;
    }
}

#include "core/frame_services.h"

#include <cmath>

#include "core/core.h"

int32_t CaptureRectangle(const CaptureRect& r) { return CaptureDesktop(r.x, r.y, r.width, r.height); }

std::string StepImageName() { return ImagePrefix + TrimLeadingSpaces(Int32ToText(StepCount)); }

bool CaptureAndSave(const std::string& fileName) {
    ScreenGrab = CaptureRectangle(kFrameCapture);
    ImageFileName = fileName;
    const bool saved = SaveImageAsBmp(ScreenGrab, ImageFileName);
    ReleaseImage(ScreenGrab);
    return saved;
}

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

}  // namespace

void LargerScreenImage() {
    if (ScreenSizeIndex >= 2 && ScreenSizeIndex <= 8) {
        NewScreenImage(ScreenSizeIndex + 1);
        ScreenSizeIndex = static_cast<int16_t>(ScreenSizeIndex + 1);
    } else if (ScreenSizeIndex == 9) {
        SetFullScreenMode(true);
        ScreenSizeIndex = 10;
    }
}

void SmallerScreenImage() {
    if (ScreenSizeIndex >= 3 && ScreenSizeIndex <= 9) {
        NewScreenImage(ScreenSizeIndex - 1);
        ScreenSizeIndex = static_cast<int16_t>(ScreenSizeIndex - 1);
    } else if (ScreenSizeIndex == 10) {
        SetFullScreenMode(false);
        NewScreenImage(9);
        ScreenSizeIndex = 9;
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

void PanWorldWindow(double shareX, double shareY, float width, float height) {
    // Each edge is rounded to 32 bits on its own, as the window is kept.
    if (shareX != 0) {
        WorldX1 = static_cast<float>(WorldX1 - shareX * width);
        WorldX2 = static_cast<float>(WorldX2 - shareX * width);
    }
    if (shareY != 0) {
        WorldY2 = static_cast<float>(WorldY2 - shareY * height);
        WorldY1 = static_cast<float>(WorldY1 - shareY * height);
    }
}

void ZoomWorldWindow(double share, float width, float height) {
    const float x1 = static_cast<float>(WorldX1 + share * width);
    const float y1 = static_cast<float>(WorldY1 + share * height);
    const float x2 = static_cast<float>(WorldX2 - share * width);
    const float y2 = static_cast<float>(WorldY2 - share * height);
    const float newW = x2 - x1;
    const float newH = y2 - y1;
    // A window that would not be usable in 32 bits is not taken.
    if (!(newW > 0 && newH > 0 && std::isfinite(newW) && std::isfinite(newH))) return;
    WorldX1 = x1;
    WorldY1 = y1;
    WorldX2 = x2;
    WorldY2 = y2;
}

/*
 * Carries out the frame chores the header declares. A frame is grabbed from the desktop into
 * ScreenGrab, saved under its step name and released. The screen image is swapped for one of the
 * next or previous size step, and the old image is released only after the new one has been set.
 * The colour override walks its cycle. Pan and zoom work out new edges from the current WorldX/Y
 * and hand them to TakeWorldWindow, which is the only place here that writes them.
 */
#include "core/frame_services.h"

#include <cmath>

#include "core/core.h"

int32_t CaptureRectangle(const CaptureRect& r) { return CaptureDesktop(r.x, r.y, r.width, r.height); }

// The step number's text is trimmed of leading spaces before the prefix goes on, so step 12 gives
// ImagePrefix followed by "12".
std::string StepImageName() { return ImagePrefix + TrimLeadingSpaces(Int32ToText(StepCount)); }

bool CaptureAndSave(const std::string& fileName) {
    ScreenGrab = CaptureRectangle(kFrameCapture);
    ImageFileName = fileName;
    const bool saved = SaveImageAsBmp(ScreenGrab, ImageFileName);
    // The grab is released whether or not the save succeeded, so a failed save leaves no image
    // behind.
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

// The callers here pass steps 2 to 9 only; entries 0 and 1 hold zero sizes.
void NewScreenImage(int step) {
    const int32_t previous = ScreenImage();
    const int32_t image = CreateImage(kScreenSizes[step].width, kScreenSizes[step].height);
    SetScreenImage(image);
    // Nothing draws into the replaced image again.
    if (previous != 0 && previous != image) ReleaseImage(previous);
}

}  // namespace

void LargerScreenImage() {
    // At step 9 the next step is full screen with no new image, so step 10 keeps the step-9 image.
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
        // Leaving full screen needs a fresh step-9 image (1776 x 999), because full screen kept
        // the old one.
        SetFullScreenMode(false);
        NewScreenImage(9);
        ScreenSizeIndex = 9;
    }
}

void ScreenImageForTextPages() {
    if (ScreenSizeIndex == 10) return;
    const int32_t screen = ScreenImage();
    // An image already at the text-page size is kept, so its picture is not lost.
    if (ImageWidth(screen) == 1777 && ImageHeight(screen) == 1000) return;
    const int32_t image = CreateImage(1777, 1000);
    SetScreenImage(image);
    if (screen != 0 && screen != image) ReleaseImage(screen);
    ScreenSizeIndex = 9;
}

void ScreenImageReaching(int right, int bottom) {
    const int32_t screen = ScreenImage();
    const int width = ImageWidth(screen), height = ImageHeight(screen);
    // Pixel (right, bottom) lies inside only when width exceeds right and height exceeds bottom;
    // right 1776 needs width 1777.
    if (width > right && height > bottom) return;
    const int32_t image = CreateImage(1777, 1000);
    const uint32_t* from = ImagePixels(screen);
    uint32_t* to = ImagePixels(image);
    if (from && to) {
        // Only the overlap is copied: anything beyond 1777 x 1000 is cut off.
        for (int y = 0; y < height && y < 1000; ++y)
            for (int x = 0; x < width && x < 1777; ++x)
                to[static_cast<size_t>(y) * 1777 + x] = from[static_cast<size_t>(y) * width + x];
    }
    SetScreenImage(image);
    if (screen != 0 && screen != image) ReleaseImage(screen);
    ScreenSizeIndex = 9;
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
        // OverrideColour keeps green when the override returns to "No". Any value outside the
        // cycle is left unchanged.
        ColourOverride = "No";
    }
}

bool TakeWorldWindow(double x1, double y1, double x2, double y2) {
    const float fx1 = static_cast<float>(x1);
    const float fy1 = static_cast<float>(y1);
    const float fx2 = static_cast<float>(x2);
    const float fy2 = static_cast<float>(y2);
    // The frame stages work out sizes and panel edges from the window in 32 bits.
    const float width = fx2 - fx1;
    const float height = fy2 - fy1;
    // The negated test also refuses NaN, since an infinite edge gives inf - inf = NaN and every
    // comparison with NaN is false.
    if (!(width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height))) return false;
    WorldX1 = fx1;
    WorldY1 = fy1;
    WorldX2 = fx2;
    WorldY2 = fy2;
    return true;
}

void PanWorldWindow(double shareX, double shareY, float width, float height) {
    double x1 = WorldX1, y1 = WorldY1, x2 = WorldX2, y2 = WorldY2;
    if (shareX != 0) {
        // With shareX 0.1 and width 100, both x edges drop by 10. A zero share leaves that axis
        // exactly as it was.
        x1 = static_cast<float>(WorldX1 - shareX * width);
        x2 = static_cast<float>(WorldX2 - shareX * width);
    }
    if (shareY != 0) {
        y2 = static_cast<float>(WorldY2 - shareY * height);
        y1 = static_cast<float>(WorldY1 - shareY * height);
    }
    TakeWorldWindow(x1, y1, x2, y2);
}

void ZoomWorldWindow(double share, float width, float height) {
    // With share 0.1, width 100 and height 50, x1 rises by 10, x2 falls by 10, and y1 and y2 move
    // in by 5. A share of 0.5 or more leaves no positive width, so the window is refused.
    TakeWorldWindow(static_cast<float>(WorldX1 + share * width), static_cast<float>(WorldY1 + share * height),
                    static_cast<float>(WorldX2 - share * width), static_cast<float>(WorldY2 - share * height));
}

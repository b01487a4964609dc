// The image store: numbered images of opaque 32-bit pixels, one of which is the
// screen image that drawing and text go to and the window shows.
#include <cmath>
#include <memory>
#include <vector>

#include "platform/host.h"
#include "platform/platform.h"
#include "platform/raster.h"

namespace raster {

Screen g_screen;

// Slot 0 stays empty so that handle 0 never names an image. Released handles are
// not handed out again, so a stale handle can never reach a newer image.
static std::vector<std::unique_ptr<Image>> g_images(1);

Image* FindImage(int32_t handle) {
    if (handle <= 0 || static_cast<size_t>(handle) >= g_images.size()) return nullptr;
    return g_images[static_cast<size_t>(handle)].get();
}

}  // namespace raster

using raster::g_screen;

int32_t CreateImage(int width, int height) {
    // Beyond these sizes the pixel count is no image a screen can show.
    constexpr int kMaxSide = 1 << 15;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        ReportFailure(kIllegalFunctionCall, "CreateImage", "Illegal function call");
        return 0;
    }
    auto image = std::make_unique<raster::Image>();
    image->width = width;
    image->height = height;
    image->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    raster::g_images.push_back(std::move(image));
    return static_cast<int32_t>(raster::g_images.size() - 1);
}

void SetScreenImage(int32_t image) {
    raster::Image* found = raster::FindImage(image);
    if (!found) {
        ReportFailure(kIllegalFunctionCall, "SetScreenImage", "Illegal function call");
        return;
    }
    g_screen.image = found;
    g_screen.handle = image;
    raster::MarkScreenDrawn();  // the window's next picture comes from another image
    raster::ResetViewForScreen();
    raster::ResetTextForScreen();
    if (HasHost()) {
        CurrentHost().ScreenResized(found->width, found->height);
        CurrentHost().SetLiveImage(found->pixels.data(), found->width, found->height);
    }
}

int32_t ScreenImage() { return g_screen.handle; }

void ReleaseImage(int32_t image) {
    // The screen image stays: drawing and the window still use it.
    if (!raster::FindImage(image) || image == g_screen.handle) {
        ReportFailure(kIllegalFunctionCall, "ReleaseImage", "Illegal function call");
        return;
    }
    raster::g_images[static_cast<size_t>(image)].reset();
}

int ImageWidth(int32_t image) {
    const raster::Image* found = raster::FindImage(image);
    return found ? found->width : 0;
}

int ImageHeight(int32_t image) {
    const raster::Image* found = raster::FindImage(image);
    return found ? found->height : 0;
}

uint32_t* ImagePixels(int32_t image) {
    raster::Image* found = raster::FindImage(image);
    // Whoever takes the screen image's pixels may write into them.
    if (found && found == g_screen.image) raster::MarkScreenDrawn();
    return found ? found->pixels.data() : nullptr;
}

// A colour part: clamped to 0..255, a fraction rounded to the nearest whole value
// with halves to even; NaN counts as 0.
static uint32_t ColourPart(double value) {
    if (!(value > 0.0)) return 0;
    if (value >= 255.0) return 255;
    return static_cast<uint32_t>(std::nearbyint(value));
}

uint32_t MakeColor(double red, double green, double blue) {
    return 0xFF000000u | (ColourPart(red) << 16) | (ColourPart(green) << 8) | ColourPart(blue);
}

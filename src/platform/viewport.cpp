// The viewport and the world window of the screen image: where drawing may reach
// and how world coordinates map onto it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/platform.h"
#include "platform/raster.h"

using raster::g_screen;
using raster::PixelAt;

namespace raster {

void ResetViewForScreen() {
    Screen& s = g_screen;
    s.vx1 = 0;
    s.vy1 = 0;
    s.vx2 = s.image->width - 1;
    s.vy2 = s.image->height - 1;
    s.vw = s.image->width;
    s.vh = s.image->height;
    s.hasWorld = false;
    ++s.view;
}

}  // namespace raster

// ---------------------------------------------------------------- viewport / world

// The rectangle (corners in either order, halves to even) clipped to the image;
// false when nothing of it lies on the image or a corner is not a number.
static bool ClipToImage(double x1, double y1, double x2, double y2, int& l, int& t, int& r, int& b) {
    const raster::Image* image = g_screen.image;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(std::nearbyint(x1), 0.0);
    y1 = std::max(std::nearbyint(y1), 0.0);
    x2 = std::min(std::nearbyint(x2), static_cast<double>(image->width - 1));
    y2 = std::min(std::nearbyint(y2), static_cast<double>(image->height - 1));
    if (x1 > x2 || y1 > y2) return false;
    l = static_cast<int>(x1);
    t = static_cast<int>(y1);
    r = static_cast<int>(x2);
    b = static_cast<int>(y2);
    return true;
}

static bool ApplyViewport(double x1, double y1, double x2, double y2) {
    int l, t, r, b;
    if (!ClipToImage(x1, y1, x2, y2, l, t, r, b)) {
        ReportFailure(kIllegalFunctionCall, "SetViewport", "Illegal function call");
        return false;
    }
    raster::Screen& s = g_screen;
    s.vx1 = l;
    s.vy1 = t;
    s.vx2 = r;
    s.vy2 = b;
    s.vw = r - l + 1;
    s.vh = b - t + 1;
    ++s.view;
    return true;
}

void SetViewport(double x1, double y1, double x2, double y2) {
    if (g_screen.image) ApplyViewport(x1, y1, x2, y2);
}

void SetViewport(double x1, double y1, double x2, double y2, uint32_t fill, uint32_t border) {
    if (!g_screen.image || !ApplyViewport(x1, y1, x2, y2)) return;
    raster::MarkScreenDrawn();
    raster::Screen& s = g_screen;
    // The border runs one pixel outside the viewport, as far as the image reaches.
    raster::Image& image = *s.image;
    const int w = image.width, h = image.height;
    auto put = [&](int x, int y) {
        if (x >= 0 && x < w && y >= 0 && y < h) image.pixels[static_cast<size_t>(y) * w + x] = border;
    };
    for (int x = s.vx1 - 1; x <= s.vx2 + 1; ++x) {
        put(x, s.vy1 - 1);
        put(x, s.vy2 + 1);
    }
    for (int y = s.vy1; y <= s.vy2; ++y) {
        put(s.vx1 - 1, y);
        put(s.vx2 + 1, y);
    }
    for (int y = 0; y < s.vh; ++y) raster::FillPixels(PixelAt(0, y), static_cast<size_t>(s.vw), fill);
}

void SetWorldWindow(double x1, double y1, double x2, double y2, bool yUp) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // A window without width or height (or not a number) cannot be mapped.
    if (!(x1 < x2 && y1 < y2) || !std::isfinite(x2 - x1) || !std::isfinite(y2 - y1)) {
        ReportFailure(kIllegalFunctionCall, "SetWorldWindow", "Illegal function call");
        return;
    }
    raster::Screen& s = g_screen;
    s.hasWorld = true;
    s.wx1 = x1;
    s.wy1 = y1;
    s.wx2 = x2;
    s.wy2 = y2;
    s.yUp = yUp;
    ++s.view;
}

void ResetWorldWindow() {
    g_screen.hasWorld = false;
    ++g_screen.view;
}

ViewState CurrentView() {
    const raster::Screen& s = g_screen;
    return ViewState{s.vx1, s.vy1, s.vx2, s.vy2, s.hasWorld, s.wx1, s.wy1, s.wx2, s.wy2, s.yUp};
}

bool WorldToPixel(double x, double y, double& px, double& py) {
    constexpr double kFar = 1073741824.0;  // 2^30 pixels
    const double fx = raster::MapX(x), fy = raster::MapY(y);
    if (!(std::fabs(fx) <= kFar && std::fabs(fy) <= kFar)) return false;
    px = std::nearbyint(fx);
    py = std::nearbyint(fy);
    return true;
}

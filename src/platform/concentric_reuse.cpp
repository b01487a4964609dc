// A shaded disc of many rings is usually drawn again exactly as the frame before
// (the same window, centre, rings and colours over the same cleared background):
// then its pixels are laid down again instead of being drawn. The box the disc can
// touch is kept as it was before the drawing and after it; a later call with the
// same arguments over a box that holds exactly the same pixels as before gets the
// after-box copied in. Anything else draws, so the result is the same either way.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/raster.h"

using raster::g_screen;

namespace {

// The rings reach at most this far past the largest radius, in pixels.
constexpr double kMargin = 3;
// Boxes larger than this many pixels are drawn without being kept.
constexpr double kMaxBoxPixels = 4.0e6;

struct Box {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // viewport-relative, inclusive
    bool operator==(const Box& o) const { return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2; }
};

struct Entry {
    // What the drawing depends on.
    raster::Image* image = nullptr;
    int width = 0, height = 0;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    bool hasWorld = false, yUp = true;
    double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
    double x = 0, y = 0;
    std::vector<double> radii;
    std::vector<uint32_t> colours;
    Box box;
    std::vector<uint32_t> before, after;
    unsigned long lastUse = 0;

    bool Matches(double cx, double cy, const double* r, const uint32_t* c, int n, const Box& b) const {
        const raster::Screen& s = g_screen;
        return image == s.image && width == s.image->width && height == s.image->height && vx1 == s.vx1 &&
               vy1 == s.vy1 && vx2 == s.vx2 && vy2 == s.vy2 && hasWorld == s.hasWorld && yUp == s.yUp &&
               wx1 == s.wx1 && wy1 == s.wy1 && wx2 == s.wx2 && wy2 == s.wy2 && x == cx && y == cy &&
               box == b && static_cast<int>(radii.size()) == n && std::equal(radii.begin(), radii.end(), r) &&
               std::equal(colours.begin(), colours.end(), c);
    }
};

constexpr int kEntries = 3;  // the scenes draw one or two such discs a frame
Entry entries[kEntries];
unsigned long uses = 0;

// The box (clipped to the viewport) that rings up to pixel radius rmax about the
// centre can touch; false when it is empty or too large to keep.
bool BoxOf(double fcx, double fcy, double rmax, Box& b) {
    const raster::Screen& s = g_screen;
    const double reach = rmax + kMargin;
    const double x1 = std::max(0.0, std::floor(fcx - reach)), x2 = std::min<double>(s.vw - 1, std::ceil(fcx + reach));
    const double y1 = std::max(0.0, std::floor(fcy - reach)), y2 = std::min<double>(s.vh - 1, std::ceil(fcy + reach));
    if (!(x1 <= x2 && y1 <= y2)) return false;
    if ((x2 - x1 + 1) * (y2 - y1 + 1) > kMaxBoxPixels) return false;
    b = {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2)};
    return true;
}

// Copies the box out of the screen (into `to`) or back into it (from `to`).
void CopyBox(const Box& b, std::vector<uint32_t>& keep, bool out) {
    const size_t w = static_cast<size_t>(b.x2 - b.x1 + 1);
    if (out) keep.resize(w * static_cast<size_t>(b.y2 - b.y1 + 1));
    for (int row = b.y1; row <= b.y2; ++row) {
        uint32_t* screen = raster::PixelAt(b.x1, row);
        uint32_t* kept = keep.data() + w * static_cast<size_t>(row - b.y1);
        if (out)
            std::memcpy(kept, screen, w * sizeof(uint32_t));
        else
            std::memcpy(screen, kept, w * sizeof(uint32_t));
    }
}

bool BoxHolds(const Box& b, const std::vector<uint32_t>& keep) {
    const size_t w = static_cast<size_t>(b.x2 - b.x1 + 1);
    for (int row = b.y1; row <= b.y2; ++row)
        if (std::memcmp(raster::PixelAt(b.x1, row), keep.data() + w * static_cast<size_t>(row - b.y1),
                        w * sizeof(uint32_t)) != 0)
            return false;
    return true;
}

}  // namespace

void DrawConcentricCircles(double x, double y, const double* radii, const uint32_t* colours, int count) {
    if (!g_screen.image || count <= 0) return;
    raster::MarkScreenDrawn();
    const double fcx = raster::MapX(x), fcy = raster::MapY(y);
    double rmax = 0;
    for (int k = 0; k < count; ++k) rmax = std::max(rmax, std::fabs(raster::ScaleX(radii[k])));
    Box box;
    if (!(std::isfinite(fcx) && std::isfinite(fcy) && std::isfinite(rmax)) || !BoxOf(fcx, fcy, rmax, box))
        return raster::DrawConcentricCirclesDirect(x, y, radii, colours, count);

    ++uses;
    for (Entry& e : entries) {
        if (e.image && e.Matches(x, y, radii, colours, count, box) && BoxHolds(box, e.before)) {
            CopyBox(box, e.after, false);
            e.lastUse = uses;
            return;
        }
    }
    Entry* slot = &entries[0];
    for (Entry& e : entries)
        if (e.lastUse < slot->lastUse) slot = &e;
    Entry& e = *slot;
    CopyBox(box, e.before, true);
    raster::DrawConcentricCirclesDirect(x, y, radii, colours, count);
    CopyBox(box, e.after, true);
    const raster::Screen& s = g_screen;
    e.image = s.image;
    e.width = s.image->width;
    e.height = s.image->height;
    e.vx1 = s.vx1, e.vy1 = s.vy1, e.vx2 = s.vx2, e.vy2 = s.vy2;
    e.hasWorld = s.hasWorld, e.yUp = s.yUp;
    e.wx1 = s.wx1, e.wy1 = s.wy1, e.wx2 = s.wx2, e.wy2 = s.wy2;
    e.x = x, e.y = y;
    e.radii.assign(radii, radii + count);
    e.colours.assign(colours, colours + count);
    e.box = box;
    e.lastUse = uses;
}

namespace raster {

void ForgetConcentricDiscs() {
    for (Entry& e : entries) e = Entry{};
    uses = 0;
}

}  // namespace raster

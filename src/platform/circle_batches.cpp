// Circles drawn many at a time: a stamp of one radius for many centres, and
// concentric rings about one centre. Both set exactly the pixels DrawCircle sets.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "platform/raster.h"

using raster::g_screen;
using raster::PixelAt;

// ---------------------------------------------------------------- stamps

CircleStamp MakeCircleStamp(double radius) {
    CircleStamp stamp;
    stamp.radius = radius;
    if (!g_screen.image) return stamp;
    const double rx = std::fabs(raster::ScaleX(radius));
    // A stamp pays only for circles that fit the screen image: a larger one would
    // list (and sort) pixels that are never seen, so DrawCircle draws it, visible
    // arc only.
    if (!(rx <= std::max(g_screen.image->width, g_screen.image->height))) return stamp;
    stamp.view = g_screen.view;
    stamp.width = g_screen.image->width;
    if (rx < 0.5) {
        stamp.offsets.push_back({0, 0});
    } else {
        const int last = static_cast<int>(raster::RoundReach(rx));
        int oy[raster::kSampleBlock], ox[raster::kSampleBlock];
        for (int d0 = 0; d0 <= last; d0 += raster::kSampleBlock) {
            const int n = std::min(raster::kSampleBlock, last - d0 + 1);
            raster::RoundSamples(rx, d0, n, oy, ox);
            for (int k = 0; k < n; ++k) {
                const int d = d0 + k, iy = oy[k], ix = ox[k];
                for (const CircleStamp::Offset o : {CircleStamp::Offset{-d, -iy}, {-d, iy}, {d, -iy}, {d, iy},
                                                    {-ix, -d}, {ix, -d}, {-ix, d}, {ix, d}})
                    stamp.offsets.push_back(o);
            }
        }
        // One colour: each pixel once is enough.
        auto less = [](const CircleStamp::Offset& p, const CircleStamp::Offset& q) {
            return p.dy != q.dy ? p.dy < q.dy : p.dx < q.dx;
        };
        auto same = [](const CircleStamp::Offset& p, const CircleStamp::Offset& q) {
            return p.dx == q.dx && p.dy == q.dy;
        };
        std::sort(stamp.offsets.begin(), stamp.offsets.end(), less);
        stamp.offsets.erase(std::unique(stamp.offsets.begin(), stamp.offsets.end(), same), stamp.offsets.end());
    }
    for (const CircleStamp::Offset& o : stamp.offsets) {
        stamp.reach = std::max({stamp.reach, std::abs(o.dx), std::abs(o.dy)});
        stamp.steps.push_back(static_cast<ptrdiff_t>(o.dy) * stamp.width + o.dx);
    }
    return stamp;
}

void DrawCircle(double x, double y, const CircleStamp& stamp, uint32_t colour) {
    if (!g_screen.image) return;
    raster::MarkScreenDrawn();
    const raster::Screen& s = g_screen;
    if (stamp.view != s.view || stamp.width != s.image->width) {
        DrawCircle(x, y, stamp.radius, colour);
        return;
    }
    const double fcx = raster::MapX(x), fcy = raster::MapY(y);
    if (!std::isfinite(fcx) || !std::isfinite(fcy)) return;
    const double cx = raster::RoundHalfEven(fcx), cy = raster::RoundHalfEven(fcy);
    const double reach = stamp.reach, lastX = s.vw - 1, lastY = s.vh - 1;
    if (cx + reach < 0 || cx - reach > lastX || cy + reach < 0 || cy - reach > lastY) return;
    const int icx = static_cast<int>(cx), icy = static_cast<int>(cy);
    if (cx - reach >= 0 && cx + reach <= lastX && cy - reach >= 0 && cy + reach <= lastY) {
        uint32_t* centre = PixelAt(icx, icy);
        for (const ptrdiff_t step : stamp.steps) centre[step] = colour;
        return;
    }
    const unsigned vw = static_cast<unsigned>(s.vw), vh = static_cast<unsigned>(s.vh);
    uint32_t* const origin = PixelAt(0, 0);
    const ptrdiff_t row = static_cast<ptrdiff_t>(s.image->width);
    for (const CircleStamp::Offset& o : stamp.offsets) {
        const int px = icx + o.dx, py = icy + o.dy;
        if (static_cast<unsigned>(px) < vw && static_cast<unsigned>(py) < vh) origin[py * row + px] = colour;
    }
}

// ---------------------------------------------------------------- concentric circles
//
// Drawn one after the other, concentric circles leave each pixel in the colour of
// the last circle that sets it. Taken distance by distance instead, with all the
// circles at each one, the rows a column sample sets grow with the radius (and so,
// apart from a few near halves, do the columns of a row sample), so only the last
// circle of each run of equal offsets needs a store, and the stores of a distance lie
// close together. A pixel at (X, Y) from the centre can come from a column sample
// only where |X| - |Y| <= 2 and from a row sample only where |Y| - |X| <= 2, once
// the radius is 16 pixels or more (the samples stop one pixel past 45 degrees); the
// pixels near the diagonals that both can set are drawn circle by circle, after the
// rest. Circles below 16 pixels are drawn first, one by one.

namespace {

constexpr double kConcentricFrom = 16;        // pixels
constexpr double kConcentricLimit = 1048576;  // 2^20 pixels
constexpr int kDiagonalBand = 3;              // |X| - |Y| within this: both kinds

}  // namespace

void raster::DrawConcentricCirclesDirect(double x, double y, const double* radii, const uint32_t* colours, int count) {
    if (!g_screen.image || count <= 0) return;
    raster::MarkScreenDrawn();
    const raster::Screen& s = g_screen;
    auto oneByOne = [&](int from) {
        for (int k = from; k < count; ++k) DrawCircle(x, y, radii[k], colours[k]);
    };
    const double fcx = raster::MapX(x), fcy = raster::MapY(y);
    if (!(std::fabs(fcx) < raster::kRoundLimit && std::fabs(fcy) < raster::kRoundLimit)) return oneByOne(0);
    static std::vector<double> rx;
    rx.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        rx[k] = std::fabs(raster::ScaleX(radii[k]));
        // Only growing radii within range take the shared way.
        if (!(rx[k] < kConcentricLimit) || (k > 0 && !(rx[k] >= rx[k - 1]))) return oneByOne(0);
    }
    int first = 0;
    while (first < count && rx[first] < kConcentricFrom) {
        DrawCircle(x, y, radii[first], colours[first]);
        ++first;
    }
    if (first == count) return;

    const int icx = static_cast<int>(raster::RoundHalfEven(fcx)), icy = static_cast<int>(raster::RoundHalfEven(fcy));
    const unsigned vw = static_cast<unsigned>(s.vw), vh = static_cast<unsigned>(s.vh);
    uint32_t* const origin = PixelAt(0, 0);
    const ptrdiff_t row = static_cast<ptrdiff_t>(s.image->width);
    auto put = [&](int px, int py, uint32_t colour) {
        if (static_cast<unsigned>(px) < vw && static_cast<unsigned>(py) < vh) origin[py * row + px] = colour;
    };
    auto inBand = [](int a, int b) { return a - b <= kDiagonalBand && b - a <= kDiagonalBand; };

    static std::vector<int> oy, ox;
    oy.resize(static_cast<size_t>(count));
    ox.resize(static_cast<size_t>(count));
    const int lastReach = static_cast<int>(raster::RoundReach(rx[count - 1]));
    int from = first;  // the first circle that samples distance d
    for (int d = 0; d <= lastReach; ++d) {
        while (raster::RoundReach(rx[from]) < d) ++from;
        // Nothing to see at this distance: no visible column cx ± d or row cy ± d.
        const bool left = static_cast<unsigned>(icx - d) < vw, right = static_cast<unsigned>(icx + d) < vw;
        const bool top = static_cast<unsigned>(icy - d) < vh, bottom = static_cast<unsigned>(icy + d) < vh;
        if (!left && !right && !top && !bottom) continue;
        const int n = count - from;
        raster::SamplesAcross(rx.data() + from, n, d, oy.data() + from, ox.data() + from);
        for (int k = from; k < count; ++k) {
            const bool last = k == count - 1;
            const int down = oy[k], across = ox[k];
            if ((left || right) && (last || oy[k + 1] != down) && !inBand(d, down)) {
                const uint32_t colour = colours[k];
                if (left) {
                    put(icx - d, icy - down, colour);
                    put(icx - d, icy + down, colour);
                }
                if (right) {
                    put(icx + d, icy - down, colour);
                    put(icx + d, icy + down, colour);
                }
            }
            if ((top || bottom) && (last || ox[k + 1] != across) && !inBand(across, d)) {
                const uint32_t colour = colours[k];
                if (top) {
                    put(icx - across, icy - d, colour);
                    put(icx + across, icy - d, colour);
                }
                if (bottom) {
                    put(icx - across, icy + d, colour);
                    put(icx + across, icy + d, colour);
                }
            }
        }
    }
    // The pixels near the diagonals, circle by circle. Samples closer to the centre
    // than 45 degrees less four pixels lie more than the band away from them.
    static const double kDiagonal = std::hypot(1.0, 1.0);
    for (int k = first; k < count; ++k) {
        const int reach = static_cast<int>(raster::RoundReach(rx[k]));
        const uint32_t colour = colours[k];
        for (int d = std::max(0, static_cast<int>(rx[k] / kDiagonal) - 5); d <= reach; ++d) {
            int down, across;
            raster::SampleOne(rx[k], d, down, across);
            if (inBand(d, down)) {
                put(icx - d, icy - down, colour);
                put(icx - d, icy + down, colour);
                put(icx + d, icy - down, colour);
                put(icx + d, icy + down, colour);
            }
            if (inBand(across, d)) {
                put(icx - across, icy - d, colour);
                put(icx + across, icy - d, colour);
                put(icx - across, icy + d, colour);
                put(icx + across, icy + d, colour);
            }
        }
    }
}

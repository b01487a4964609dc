// Pixel and full-circle drawing for the frame loop's hot stages (particles, the
// shaded planet disc, the surface particles): the same pixels as the platform's
// SetPixel and DrawCircle with a full, round circle, but with the screen image,
// viewport and world mapping read once per stage and the rounding done inline.
// The tests compare both with the platform's own drawing.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace fast_raster {

// Halves to even, as std::nearbyint in the default rounding mode: below 2^52 the
// sum with 2^52 rounds the fraction away; from 2^52 on every double is whole.
inline double RoundHalfEven(double v) {
    constexpr double kTwo52 = 4503599627370496.0;
    const double a = std::fabs(v);
    if (!(a < kTwo52)) return v;
    return std::copysign((a + kTwo52) - kTwo52, v);
}

// The screen image with its viewport and world window, as they stand.
struct Map {
    uint32_t* pixels = nullptr;
    size_t stride = 0;
    int vx1 = 0, vy1 = 0;
    int vw = 0, vh = 0;
    bool hasWorld = false, yUp = true;
    double wx1 = 0, wy1 = 0, wx2 = 1, wy2 = 1;

    static Map Current() {
        Map m;
        const int32_t image = ScreenImage();
        m.pixels = ImagePixels(image);
        m.stride = static_cast<size_t>(ImageWidth(image));
        const ViewState v = CurrentView();
        m.vx1 = v.vx1;
        m.vy1 = v.vy1;
        m.vw = v.vx2 - v.vx1 + 1;
        m.vh = v.vy2 - v.vy1 + 1;
        m.hasWorld = v.hasWorld;
        m.yUp = v.yUp;
        m.wx1 = v.wx1;
        m.wy1 = v.wy1;
        m.wx2 = v.wx2;
        m.wy2 = v.wy2;
        return m;
    }
    bool Valid() const { return pixels != nullptr && vw > 0 && vh > 0; }

    double MapX(double x) const {
        if (!hasWorld) return x;
        return ((x - wx1) * static_cast<double>(vw - 1)) / (wx2 - wx1);
    }
    double MapY(double y) const {
        if (!hasWorld) return y;
        if (yUp) return ((wy2 - y) * static_cast<double>(vh - 1)) / (wy2 - wy1);
        return ((y - wy1) * static_cast<double>(vh - 1)) / (wy2 - wy1);
    }
    double ScaleX(double length) const {
        if (!hasWorld) return length;
        return (length * static_cast<double>(vw - 1)) / (wx2 - wx1);
    }
    uint32_t* At(int x, int y) const {
        return pixels + static_cast<size_t>(vy1 + y) * stride + static_cast<size_t>(vx1 + x);
    }
    // A viewport pixel given as whole doubles, when it lies inside the viewport.
    void Plot(double px, double py, uint32_t colour) const {
        if (px >= 0 && px <= vw - 1 && py >= 0 && py <= vh - 1) *At(static_cast<int>(px), static_cast<int>(py)) = colour;
    }

    // A viewport pixel given as whole numbers, when it lies inside the viewport.
    void Put(int64_t px, int64_t py, uint32_t colour) const {
        if (static_cast<uint64_t>(px) < static_cast<uint64_t>(vw) && static_cast<uint64_t>(py) < static_cast<uint64_t>(vh))
            *At(static_cast<int>(px), static_cast<int>(py)) = colour;
    }

    // SetPixel.
    void Pixel(double x, double y, uint32_t colour) const {
        const double fx = MapX(x), fy = MapY(y);
        if (!(fx > -1.0 && fx < vw && fy > -1.0 && fy < vh)) return;
        const double rx = RoundHalfEven(fx), ry = RoundHalfEven(fy);
        if (!(rx >= 0.0 && rx <= vw - 1 && ry >= 0.0 && ry <= vh - 1)) return;
        *At(static_cast<int>(rx), static_cast<int>(ry)) = colour;
    }

    // DrawCircle(x, y, radius, colour): the whole round outline. DrawCircle samples
    // the columns and the rows at the same distances a from the centre, with the
    // same product (r - a)(r + a) for both; its square root is taken once here for
    // the eight pixels it places.
    void Circle(double x, double y, double radius, uint32_t colour) const {
        const double fcx = MapX(x), fcy = MapY(y);
        const double rx = std::fabs(ScaleX(radius));
        if (!std::isfinite(fcx) || !std::isfinite(fcy) || !std::isfinite(rx)) return;
        const double cx = RoundHalfEven(fcx), cy = RoundHalfEven(fcy);
        if (rx < 0.5) {
            Plot(cx, cy, colour);
            return;
        }
        const double lastX = vw - 1, lastY = vh - 1;
        if (cx + rx + 1 < 0 || cx - rx - 1 > lastX || cy + rx + 1 < 0 || cy - rx - 1 > lastY) return;
        if (cx - rx - 1 >= 0 && cx + rx + 1 <= lastX && cy - rx - 1 >= 0 && cy + rx + 1 <= lastY) {
            // Wholly inside the viewport: no pixel needs a test.
            uint32_t* centre = At(static_cast<int>(cx), static_cast<int>(cy));
            const ptrdiff_t row = static_cast<ptrdiff_t>(stride);
            const double last = std::min(Extent(rx), std::floor(rx));
            for (double a = 0; a <= last; ++a) {
                const double root = std::sqrt((rx - a) * (rx + a));
                const ptrdiff_t d = static_cast<ptrdiff_t>(a);
                const ptrdiff_t oy = static_cast<ptrdiff_t>(RoundHalfEven(root));
                const ptrdiff_t ox = static_cast<ptrdiff_t>(RoundHalfEven(rx * root / rx));
                centre[-d - oy * row] = colour;
                centre[-d + oy * row] = colour;
                centre[d - oy * row] = colour;
                centre[d + oy * row] = colour;
                centre[-ox - d * row] = colour;
                centre[ox - d * row] = colour;
                centre[-ox + d * row] = colour;
                centre[ox + d * row] = colour;
            }
            return;
        }
        // Only the distances at which a column or a row of the viewport is sampled:
        // the rest places no pixel that can be seen.
        const double last = std::min(Extent(rx), std::floor(rx));
        struct Span {
            double lo, hi;
        };
        Span spans[4] = {{cx - lastX, cx}, {-cx, lastX - cx}, {cy - lastY, cy}, {-cy, lastY - cy}};
        int n = 0;
        for (int k = 0; k < 4; ++k) {
            const Span clipped = {std::max(spans[k].lo, 0.0), std::min(spans[k].hi, last)};
            if (clipped.lo <= clipped.hi) spans[n++] = clipped;
        }
        std::sort(spans, spans + n, [](const Span& p, const Span& q) { return p.lo < q.lo; });
        // Within 2^40 pixels every sum below stays exact in 64-bit integers.
        constexpr double kWhole = 1099511627776.0;
        const bool whole = std::fabs(cx) < kWhole && std::fabs(cy) < kWhole && rx < kWhole;
        const int64_t icx = whole ? static_cast<int64_t>(cx) : 0, icy = whole ? static_cast<int64_t>(cy) : 0;
        double next = 0;  // the first distance not yet sampled
        for (int k = 0; k < n; ++k) {
            for (double a = std::max(spans[k].lo, next); a <= spans[k].hi; ++a) {
                const double root = std::sqrt((rx - a) * (rx + a));
                const double oy = RoundHalfEven(root);
                const double ox = RoundHalfEven(rx * root / rx);
                // Column samples at cx - a and cx + a, row samples at cy - a and cy + a.
                if (whole) {
                    const int64_t d = static_cast<int64_t>(a), iy = static_cast<int64_t>(oy),
                                  ix = static_cast<int64_t>(ox);
                    Put(icx - d, icy - iy, colour);
                    Put(icx - d, icy + iy, colour);
                    Put(icx + d, icy - iy, colour);
                    Put(icx + d, icy + iy, colour);
                    Put(icx - ix, icy - d, colour);
                    Put(icx + ix, icy - d, colour);
                    Put(icx - ix, icy + d, colour);
                    Put(icx + ix, icy + d, colour);
                    continue;
                }
                Plot(cx - a, cy - oy, colour);
                Plot(cx - a, cy + oy, colour);
                Plot(cx + a, cy - oy, colour);
                Plot(cx + a, cy + oy, colour);
                Plot(cx - ox, cy - a, colour);
                Plot(cx + ox, cy - a, colour);
                Plot(cx - ox, cy + a, colour);
                Plot(cx + ox, cy + a, colour);
            }
            next = std::max(next, spans[k].hi + 1);
        }
    }

    // The outline of DrawCircle for one radius as pixel offsets from the centre, so
    // that many circles of that radius cost a few stores each: every pixel of the
    // outline depends only on the radius in pixels once the centre is a whole pixel.
    struct Outline {
        bool valid = false;
        std::vector<std::pair<int, int>> offsets;
    };
    Outline OutlineOf(double radius) const {
        Outline o;
        const double rx = std::fabs(ScaleX(radius));
        if (!std::isfinite(rx) || rx > 1e6) return o;  // large ones are drawn by Circle
        o.valid = true;
        if (rx < 0.5) {
            o.offsets.emplace_back(0, 0);
            return o;
        }
        const double extent = Extent(rx);
        for (double a = 0; a <= extent; ++a) {
            if (a > rx) break;
            const double root = std::sqrt((rx - a) * (rx + a));
            const int oy = static_cast<int>(RoundHalfEven(root));
            const int ox = static_cast<int>(RoundHalfEven(rx * root / rx));
            const int d = static_cast<int>(a);
            for (const auto& offset : {std::pair{-d, -oy}, {-d, oy}, {d, -oy}, {d, oy}, {-ox, -d}, {ox, -d}, {-ox, d}, {ox, d}})
                o.offsets.push_back(offset);
        }
        // All in one colour: each pixel once is enough.
        std::sort(o.offsets.begin(), o.offsets.end());
        o.offsets.erase(std::unique(o.offsets.begin(), o.offsets.end()), o.offsets.end());
        return o;
    }
    // DrawCircle(x, y, radius, colour) with the outline of that radius.
    void Circle(double x, double y, const Outline& outline, double radius, uint32_t colour) const {
        if (!outline.valid) {
            Circle(x, y, radius, colour);
            return;
        }
        const double fcx = MapX(x), fcy = MapY(y);
        if (!std::isfinite(fcx) || !std::isfinite(fcy)) return;
        const double cx = RoundHalfEven(fcx), cy = RoundHalfEven(fcy);
        // Far outside: nothing of the outline can be seen (and no offset overflows).
        if (!(cx > -2e6 && cx < vw + 2e6 && cy > -2e6 && cy < vh + 2e6)) return;
        const int icx = static_cast<int>(cx), icy = static_cast<int>(cy);
        for (const auto& [dx, dy] : outline.offsets) {
            const int px = icx + dx, py = icy + dy;
            if (px >= 0 && px < vw && py >= 0 && py < vh) *At(px, py) = colour;
        }
    }

private:
    // The farthest distance from the centre, in whole pixels, at which DrawCircle
    // samples a column or a row: one pixel past the 45-degree point, and never
    // beyond the circle's bounding square plus one.
    static double Extent(double rx) {
        static const double kDiagonal = std::hypot(1.0, 1.0);
        return std::min(std::floor(rx / kDiagonal + 1), std::ceil(rx) + 1);
    }
};

}  // namespace fast_raster

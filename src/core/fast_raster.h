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

    // SetPixel.
    void Pixel(double x, double y, uint32_t colour) const {
        const double fx = MapX(x), fy = MapY(y);
        if (!(fx > -1.0 && fx < vw && fy > -1.0 && fy < vh)) return;
        const double rx = RoundHalfEven(fx), ry = RoundHalfEven(fy);
        if (!(rx >= 0.0 && rx <= vw - 1 && ry >= 0.0 && ry <= vh - 1)) return;
        *At(static_cast<int>(rx), static_cast<int>(ry)) = colour;
    }

    // DrawCircle(x, y, radius, colour): the whole round outline. Each sample of the
    // outline is round(sqrt(q)) (columns) or round(r * sqrt(q) / r) (rows) of the
    // product q = (r - d)(r + d); the square root is only taken where q lies close to
    // the square of a half pixel, since elsewhere both round to the whole v with
    // (v - 1/2)^2 < q < (v + 1/2)^2, which is followed from sample to sample.
    void Circle(double x, double y, double radius, uint32_t colour) const {
        const double fcx = MapX(x), fcy = MapY(y);
        const double rx = std::fabs(ScaleX(radius));
        const double ry = rx;
        if (!std::isfinite(fcx) || !std::isfinite(fcy) || !std::isfinite(rx)) return;
        const double cx = RoundHalfEven(fcx), cy = RoundHalfEven(fcy);
        const double lastX = vw - 1, lastY = vh - 1;
        if (rx < 0.5) {
            Plot(cx, cy, colour);
            return;
        }
        if (cx + rx + 1 < 0 || cx - rx - 1 > lastX || cy + ry + 1 < 0 || cy - ry - 1 > lastY) return;
        static const double kDiagonal = std::hypot(1.0, 1.0);
        // Columns where the outline is flatter than 45 degrees, rows where steeper,
        // each one pixel past the 45-degree point.
        const double xs = rx / kDiagonal + 1;
        const double colLo = std::max({0.0, std::ceil(cx - xs), std::floor(cx - rx) - 1});
        const double colHi = std::min({lastX, std::floor(cx + xs), std::ceil(cx + rx) + 1});
        double v = -1;
        for (double c = colLo; c <= colHi; ++c) {
            const double adx = std::fabs(c - cx);
            if (adx > rx) continue;
            const double q = (rx - adx) * (rx + adx);
            const double oy = Follow(q, v) ? v : RoundHalfEven(std::sqrt(q));
            const int column = static_cast<int>(c);
            const double top = cy - oy, bottom = cy + oy;
            if (top >= 0 && top <= lastY) *At(column, static_cast<int>(top)) = colour;
            if (oy != 0 && bottom >= 0 && bottom <= lastY) *At(column, static_cast<int>(bottom)) = colour;
        }
        if (ry > 0) {
            const double ys = ry / kDiagonal + 1;
            const double rowLo = std::max({0.0, std::ceil(cy - ys), std::floor(cy - ry) - 1});
            const double rowHi = std::min({lastY, std::floor(cy + ys), std::ceil(cy + ry) + 1});
            v = -1;
            for (double r = rowLo; r <= rowHi; ++r) {
                const double ady = std::fabs(r - cy);
                if (ady > ry) continue;
                const double q = (ry - ady) * (ry + ady);
                const double ox = Follow(q, v) ? v : RoundHalfEven(rx * std::sqrt(q) / ry);
                const int row = static_cast<int>(r);
                const double right = cx + ox, left = cx - ox;
                if (right >= 0 && right <= lastX) *At(static_cast<int>(right), row) = colour;
                if (ox != 0 && left >= 0 && left <= lastX) *At(static_cast<int>(left), row) = colour;
            }
        }
    }

    // Circles around one centre with radii that never shrink, each in its own
    // colour, drawn in order as by DrawCircle one after the other: a pixel shows
    // the last circle that reaches it. The outlines are walked column by column and
    // row by row across all circles at once, which keeps the writes close together.
    void ConcentricCircles(double x, double y, const double* radii, const uint32_t* colours, int count) const;

private:
    // Moves v to the whole number with (v - 1/2)^2 <= q < (v + 1/2)^2 and tells
    // whether q keeps a relative distance of 2^-40 from both bounds. Then sqrt(q),
    // and r * sqrt(q) / r as well, differ from the root by a few units of 2^-53 at
    // most and cannot reach a half pixel, so they round to v. v < 0: not yet placed.
    static bool Follow(double q, double& v) {
        constexpr double kNear = 1.0 / 1099511627776.0;  // 2^-40
        if (!(q >= 0) || !(q < 1e30)) return false;
        if (v < 0) v = RoundHalfEven(std::sqrt(q));
        while (v > 0 && q < (v - 0.5) * (v - 0.5)) v -= 1;
        while (q >= (v + 0.5) * (v + 0.5)) v += 1;
        const double upper = (v + 0.5) * (v + 0.5);
        if (q > upper * (1 - kNear)) return false;
        if (v > 0 && q < (v - 0.5) * (v - 0.5) * (1 + kNear)) return false;
        return true;
    }
};

}  // namespace fast_raster

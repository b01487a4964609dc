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

    // SetPixel.
    void Pixel(double x, double y, uint32_t colour) const {
        const double fx = MapX(x), fy = MapY(y);
        if (!(fx > -1.0 && fx < vw && fy > -1.0 && fy < vh)) return;
        const double rx = RoundHalfEven(fx), ry = RoundHalfEven(fy);
        if (!(rx >= 0.0 && rx <= vw - 1 && ry >= 0.0 && ry <= vh - 1)) return;
        *At(static_cast<int>(rx), static_cast<int>(ry)) = colour;
    }

    // DrawCircle(x, y, radius, colour): the whole round outline.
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
        const double reach = Reach(rx);
        // Columns where the outline is flatter than 45 degrees, rows where steeper.
        const double colLo = std::max({0.0, std::ceil(cx - reach), std::floor(cx - rx) - 1});
        const double colHi = std::min({lastX, std::floor(cx + reach), std::ceil(cx + rx) + 1});
        for (double c = colLo; c <= colHi; ++c) {
            const double adx = std::fabs(c - cx);
            if (adx > rx) continue;
            const double oy = ColumnOffset(rx, adx);
            const int column = static_cast<int>(c);
            const double top = cy - oy, bottom = cy + oy;
            if (top >= 0 && top <= lastY) *At(column, static_cast<int>(top)) = colour;
            if (oy != 0 && bottom >= 0 && bottom <= lastY) *At(column, static_cast<int>(bottom)) = colour;
        }
        const double rowLo = std::max({0.0, std::ceil(cy - reach), std::floor(cy - rx) - 1});
        const double rowHi = std::min({lastY, std::floor(cy + reach), std::ceil(cy + rx) + 1});
        for (double r = rowLo; r <= rowHi; ++r) {
            const double ady = std::fabs(r - cy);
            if (ady > rx) continue;
            const double ox = RowOffset(rx, ady);
            const int row = static_cast<int>(r);
            const double right = cx + ox, left = cx - ox;
            if (right >= 0 && right <= lastX) *At(static_cast<int>(right), row) = colour;
            if (ox != 0 && left >= 0 && left <= lastX) *At(static_cast<int>(left), row) = colour;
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
        const double reach = Reach(rx);
        const double lo = std::max(-std::floor(reach), std::floor(-rx) - 1);
        const double hi = std::min(std::floor(reach), std::ceil(rx) + 1);
        for (double d = lo; d <= hi; ++d) {
            const double a = std::fabs(d);
            if (a > rx) continue;
            const double oy = ColumnOffset(rx, a);
            o.offsets.emplace_back(static_cast<int>(d), static_cast<int>(-oy));
            if (oy != 0) o.offsets.emplace_back(static_cast<int>(d), static_cast<int>(oy));
            const double ox = RowOffset(rx, a);
            o.offsets.emplace_back(static_cast<int>(ox), static_cast<int>(d));
            if (ox != 0) o.offsets.emplace_back(static_cast<int>(-ox), static_cast<int>(d));
        }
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
    // How far the column and row samples reach from the centre: one pixel past the
    // 45-degree point, so that the two parts meet without a gap.
    static double Reach(double rx) {
        static const double kDiagonal = std::hypot(1.0, 1.0);
        return rx / kDiagonal + 1;
    }
    static double ColumnOffset(double rx, double adx) { return RoundHalfEven(std::sqrt((rx - adx) * (rx + adx))); }
    static double RowOffset(double rx, double ady) {
        return RoundHalfEven(rx * std::sqrt((rx - ady) * (rx + ady)) / rx);
    }
};

}  // namespace fast_raster

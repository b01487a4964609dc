// Single pixels, the flood fill and the clear of the viewport, and the run of
// pixels in one colour that the fills and the clear are made of.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using raster::g_screen;
using raster::PixelAt;

namespace raster {

void FillPixels(uint32_t* p, size_t n, uint32_t colour) {
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(colour));
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 12), v);
    }
    for (; i < n; ++i) p[i] = colour;
#else
    std::fill_n(p, n, colour);
#endif
}

}  // namespace raster

// ---------------------------------------------------------------- points

void SetPixel(double x, double y, uint32_t colour) {
    const raster::Screen& s = g_screen;
    if (!s.image) return;
    raster::MarkScreenDrawn();
    // PointToPixel, spelt out: the particle stages set one pixel per particle.
    const double fx = raster::MapX(x), fy = raster::MapY(y);
    if (!(fx > -1.0 && fx < s.vw && fy > -1.0 && fy < s.vh)) return;
    const double rx = raster::RoundHalfEven(fx), ry = raster::RoundHalfEven(fy);
    if (!(rx >= 0.0 && rx <= s.vw - 1 && ry >= 0.0 && ry <= s.vh - 1)) return;
    *PixelAt(static_cast<int>(rx), static_cast<int>(ry)) = colour;
}

// Outside the viewport: 0, which no drawn colour equals (all colours are opaque).
uint32_t ReadPixel(double x, double y) {
    if (!g_screen.image) return 0;
    int px, py;
    if (!raster::PointToPixel(x, y, px, py)) return 0;
    return *PixelAt(px, py);
}

// ---------------------------------------------------------------- fill and clear

void FloodFill(double x, double y, uint32_t fill, uint32_t border) {
    if (!g_screen.image) return;
    int sx, sy;
    if (!raster::PointToPixel(x, y, sx, sy)) return;
    if (*PixelAt(sx, sy) == border) return;
    raster::MarkScreenDrawn();
    const int w = g_screen.vw, h = g_screen.vh;
    // When the fill is the border colour the filled pixels stop the fill by
    // themselves; otherwise visited pixels are marked.
    const bool track = fill != border;
    static std::vector<uint8_t> seen;
    if (track) seen.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    auto open = [&](int px, int py) {
        return *PixelAt(px, py) != border && !(track && seen[static_cast<size_t>(py) * w + px]);
    };
    std::vector<std::pair<int, int>> stack;
    stack.emplace_back(sx, sy);
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        if (!open(px, py)) continue;
        int l = px, r = px;
        while (l > 0 && open(l - 1, py)) --l;
        while (r < w - 1 && open(r + 1, py)) ++r;
        std::fill_n(PixelAt(l, py), r - l + 1, fill);
        if (track) std::fill_n(seen.begin() + static_cast<ptrdiff_t>(py) * w + l, r - l + 1, 1);
        for (int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                const bool o = open(i, ny);
                if (o && !inRun) stack.emplace_back(i, ny);
                inRun = o;
            }
        }
    }
}

void ClearViewport() {
    if (!g_screen.image) return;
    raster::MarkScreenDrawn();
    const raster::Screen& s = g_screen;
    const uint32_t colour = BackgroundColour();
    // A viewport as wide as the image is one block of pixels.
    if (s.vw == s.image->width) {
        raster::FillPixels(PixelAt(0, 0), static_cast<size_t>(s.vw) * static_cast<size_t>(s.vh), colour);
        return;
    }
    for (int y = 0; y < s.vh; ++y) raster::FillPixels(PixelAt(0, y), static_cast<size_t>(s.vw), colour);
}

// Circles, arcs and ellipses: the sampled outline for every shape, and the round
// path that gives the full round circle the same pixels faster.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>

#include "platform/platform.h"
#include "platform/raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using raster::g_screen;
using raster::PixelAt;

namespace {

// Which points of an ellipse an arc keeps: the sweep runs counter-clockwise (y up on
// the screen) from the start direction for the given length in [0, 2π).
struct ArcSweep {
    bool full = true;
    double sx = 1, sy = 0, ex = 1, ey = 0, length = 0;

    // (px, py): a direction in the ellipse's parameter space, y up.
    bool Contains(double px, double py) const {
        if (full) return true;
        const double crossSP = sx * py - sy * px, crossPE = px * ey - py * ex;
        if (length == 0) return crossSP == 0 && sx * px + sy * py > 0;
        if (length <= std::numbers::pi) return crossSP >= 0 && crossPE >= 0;
        const double crossEP = ex * py - ey * px, crossPS = px * sy - py * sx;
        return !(crossEP > 0 && crossPS > 0);
    }
};

// A viewport pixel given as whole doubles, when it lies inside the viewport.
inline void Plot(double px, double py, uint32_t colour) {
    const raster::Screen& s = g_screen;
    if (px >= 0 && px <= s.vw - 1 && py >= 0 && py <= s.vh - 1)
        *PixelAt(static_cast<int>(px), static_cast<int>(py)) = colour;
}

// ---- full round circles
//
// With aspect 1 the sampled outline has a simple form. Column c = cx ± a gets the
// rows cy ± round(√((r − a)(r + a))), row cy ± a the columns cx ± round(r·√(…)/r)
// with the same root, for every whole distance a from 0 up to one pixel past the
// 45-degree point (and never past r). So one square root serves eight pixels, and
// the quotient is needed only where it could round differently from the root.

// The offset of the row sample at the distance whose root is root, once the column
// sample's offset oy = round(root) is known. round(rx·root / rx) is round(root)
// unless root lies within two units in its last place of a half: the product and
// the quotient each move it by at most half a unit of the result. Only there (a
// margin of four units) is the quotient worked out.
inline double RowOffset(double rx, double root, double oy) {
    if (0.5 - std::fabs(root - oy) > root * 0x1p-50) return oy;
    return raster::RoundHalfEven(rx * root / rx);
}

#if defined(__SSE2__)
// SampleOne for two samples at once (radii r, distances a, lane by lane): the same
// IEEE operations, two to an instruction.
inline void SamplePair(__m128d r, __m128d a, int* oy, int* ox) {
    const __m128d two52 = _mm_set1_pd(4503599627370496.0), half = _mm_set1_pd(0.5);
    const __m128d margin = _mm_set1_pd(0x1p-50), sign = _mm_set1_pd(-0.0);
    const __m128d root = _mm_sqrt_pd(_mm_mul_pd(_mm_sub_pd(r, a), _mm_add_pd(r, a)));
    // root >= 0 and below 2^30: adding and taking away 2^52 rounds halves to even.
    const __m128d rounded = _mm_sub_pd(_mm_add_pd(root, two52), two52);
    const __m128d off = _mm_andnot_pd(sign, _mm_sub_pd(root, rounded));
    const int clear = _mm_movemask_pd(_mm_cmpgt_pd(_mm_sub_pd(half, off), _mm_mul_pd(root, margin)));
    alignas(16) int32_t whole[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(whole), _mm_cvttpd_epi32(rounded));
    oy[0] = ox[0] = whole[0];
    oy[1] = ox[1] = whole[1];
    if (clear != 3) {
        alignas(16) double radii[2], roots[2], offsets[2];
        _mm_store_pd(radii, r);
        _mm_store_pd(roots, root);
        _mm_store_pd(offsets, rounded);
        for (int lane = 0; lane < 2; ++lane)
            if (!(clear & (1 << lane))) ox[lane] = static_cast<int>(RowOffset(radii[lane], roots[lane], offsets[lane]));
    }
}
#endif

}  // namespace

// The round path's samples, declared in raster.h for the circle batches.
namespace raster {

double RoundReach(double rx) {
    static const double kDiagonal = std::hypot(1.0, 1.0);
    return std::min(std::floor(rx / kDiagonal + 1), std::floor(rx));
}

void SampleOne(double rx, double a, int& oy, int& ox) {
    const double root = std::sqrt((rx - a) * (rx + a));
    const double rounded = raster::RoundHalfEven(root);
    oy = static_cast<int>(rounded);
    ox = static_cast<int>(RowOffset(rx, root, rounded));
}

void RoundSamples(double rx, int d0, int n, int* oy, int* ox) {
    g_roundSampleCount += static_cast<uint64_t>(n);
    int k = 0;
#if defined(__SSE2__)
    const __m128d r = _mm_set1_pd(rx);
    for (; k + 2 <= n; k += 2)
        SamplePair(r, _mm_set_pd(static_cast<double>(d0 + k + 1), static_cast<double>(d0 + k)), oy + k, ox + k);
#endif
    for (; k < n; ++k) SampleOne(rx, d0 + k, oy[k], ox[k]);
}

void SamplesAcross(const double* rx, int n, int d, int* oy, int* ox) {
    int k = 0;
#if defined(__SSE2__)
    const __m128d a = _mm_set1_pd(static_cast<double>(d));
    for (; k + 2 <= n; k += 2) SamplePair(_mm_loadu_pd(rx + k), a, oy + k, ox + k);
#endif
    for (; k < n; ++k) SampleOne(rx[k], d, oy[k], ox[k]);
}

}  // namespace raster

namespace {

// The round circle for 0.5 <= rx < 2 wholly inside the viewport (the crater circles of
// a debris field seen from afar): only the samples at distances 0 and, from a
// radius of one pixel, 1, placed without the blocks of the general path.
void SmallRoundCircle(double cx, double cy, double rx, uint32_t colour) {
    const ptrdiff_t row = static_cast<ptrdiff_t>(g_screen.image->width);
    uint32_t* const centre = PixelAt(0, 0) + static_cast<ptrdiff_t>(cy) * row + static_cast<ptrdiff_t>(cx);
    int oy, ox;
    raster::SampleOne(rx, 0, oy, ox);
    centre[-oy * row] = colour;
    centre[oy * row] = colour;
    centre[-ox] = colour;
    centre[ox] = colour;
    // The reach, the smaller of floor(rx / √2 + 1) and floor(rx), is 1 from rx = 1.
    if (!(rx >= 1)) return;
    raster::SampleOne(rx, 1, oy, ox);
    const ptrdiff_t up = oy * row;
    centre[-1 - up] = colour;
    centre[-1 + up] = colour;
    centre[1 - up] = colour;
    centre[1 + up] = colour;
    centre[-row - ox] = colour;
    centre[-row + ox] = colour;
    centre[row - ox] = colour;
    centre[row + ox] = colour;
}

// The full round circle of pixel radius rx (0.5 <= rx < 2^30) about the whole pixel
// (cx, cy) (both within 2^30), as DrawSampledCircle draws it with aspect 1.
void RoundCircle(double cx, double cy, double rx, uint32_t colour) {
    const raster::Screen& s = g_screen;
    const double lastX = s.vw - 1, lastY = s.vh - 1;
    // Wholly inside the viewport (no offset exceeds the radius rounded): no pixel
    // needs a test.
    const bool inside = cx - rx - 1 >= 0 && cx + rx + 1 <= lastX && cy - rx - 1 >= 0 && cy + rx + 1 <= lastY;
    if (inside && rx < 2) return SmallRoundCircle(cx, cy, rx, colour);
    const double reach = raster::RoundReach(rx);
    const int last = static_cast<int>(reach);
    // Kept in locals: a pixel store could otherwise alias the screen's fields.
    uint32_t* const origin = PixelAt(0, 0);
    const ptrdiff_t row = static_cast<ptrdiff_t>(s.image->width);
    int oy[raster::kSampleBlock], ox[raster::kSampleBlock];
    if (inside) {
        uint32_t* const centre = origin + static_cast<ptrdiff_t>(cy) * row + static_cast<ptrdiff_t>(cx);
        for (int d0 = 0; d0 <= last; d0 += raster::kSampleBlock) {
            const int n = std::min(raster::kSampleBlock, last - d0 + 1);
            raster::RoundSamples(rx, d0, n, oy, ox);
            for (int k = 0; k < n; ++k) {
                const ptrdiff_t d = d0 + k, up = oy[k] * row, across = ox[k];
                uint32_t* const left = centre - d;
                uint32_t* const right = centre + d;
                left[-up] = colour;
                left[up] = colour;
                right[-up] = colour;
                right[up] = colour;
                uint32_t* const above = centre - d * row;
                uint32_t* const below = centre + d * row;
                above[-across] = colour;
                above[across] = colour;
                below[-across] = colour;
                below[across] = colour;
            }
        }
        return;
    }
    // Only the distances at which a sample can place a visible pixel: a column
    // cx ± a that is visible with a row offset that reaches a visible row, or a row
    // cy ± a that is visible with a column offset that reaches a visible column. The
    // offsets fall as the distance grows, so each pairing is one span of distances,
    // worked out from the roots: a circle far larger than the viewport costs only
    // the few distances of its visible arc.
    const int icx = static_cast<int>(cx), icy = static_cast<int>(cy);
    const unsigned vw = static_cast<unsigned>(s.vw), vh = static_cast<unsigned>(s.vh);
    struct Span {
        double lo, hi;
    };
    // Distances a whose offset round(√((rx − a)(rx + a))) can lie in `offsets`: one
    // unit of offset to spare for the row samples' own rounding, two of distance
    // for the roots'.
    auto withOffsets = [&](Span offsets) -> Span {
        if (offsets.hi < offsets.lo || offsets.hi < 0) return {1, 0};
        const double top = offsets.hi + 1.5, bottom = offsets.lo - 1.5;
        if (bottom > rx) return {1, 0};
        const double lo = top < rx ? std::sqrt((rx - top) * (rx + top)) : 0.0;
        const double hi = bottom > 0 ? std::sqrt((rx - bottom) * (rx + bottom)) : rx;
        return {std::floor(lo) - 2, std::ceil(hi) + 2};
    };
    const Span leftColumns{cx - lastX, cx}, rightColumns{-cx, lastX - cx};
    const Span upperRows{cy - lastY, cy}, lowerRows{-cy, lastY - cy};
    const Span reachUpper = withOffsets(upperRows), reachLower = withOffsets(lowerRows);
    const Span reachLeft = withOffsets(leftColumns), reachRight = withOffsets(rightColumns);
    struct Whole {
        int lo, hi;
    };
    Whole spans[8];
    int spanCount = 0;
    auto addSpan = [&](Span visible, Span offsets) {
        const double lo = std::max({visible.lo, offsets.lo, 0.0});
        const double hi = std::min({visible.hi, offsets.hi, reach});
        if (lo <= hi) spans[spanCount++] = {static_cast<int>(lo), static_cast<int>(hi)};
    };
    addSpan(leftColumns, reachUpper);
    addSpan(leftColumns, reachLower);
    addSpan(rightColumns, reachUpper);
    addSpan(rightColumns, reachLower);
    addSpan(upperRows, reachLeft);
    addSpan(upperRows, reachRight);
    addSpan(lowerRows, reachLeft);
    addSpan(lowerRows, reachRight);
    for (int k = 1; k < spanCount; ++k)  // at most eight: in order of their starts
        for (int m = k; m > 0 && spans[m].lo < spans[m - 1].lo; --m) std::swap(spans[m], spans[m - 1]);
    // Two pixels of a visible column x (rows y1, y2) or of a visible row.
    auto column = [&](int x, int y1, int y2) {
        if (static_cast<unsigned>(x) >= vw) return;
        if (static_cast<unsigned>(y1) < vh) origin[y1 * row + x] = colour;
        if (static_cast<unsigned>(y2) < vh) origin[y2 * row + x] = colour;
    };
    auto line = [&](int y, int x1, int x2) {
        if (static_cast<unsigned>(y) >= vh) return;
        uint32_t* const p = origin + y * row;
        if (static_cast<unsigned>(x1) < vw) p[x1] = colour;
        if (static_cast<unsigned>(x2) < vw) p[x2] = colour;
    };
    int next = 0;  // the first distance not yet sampled
    for (int k = 0; k < spanCount; ++k) {
        for (int d0 = std::max(spans[k].lo, next); d0 <= spans[k].hi; d0 += raster::kSampleBlock) {
            const int n = std::min(raster::kSampleBlock, spans[k].hi - d0 + 1);
            raster::RoundSamples(rx, d0, n, oy, ox);
            for (int m = 0; m < n; ++m) {
                const int d = d0 + m;
                column(icx - d, icy - oy[m], icy + oy[m]);
                column(icx + d, icy - oy[m], icy + oy[m]);
                line(icy - d, icx - ox[m], icx + ox[m]);
                line(icy + d, icx - ox[m], icx + ox[m]);
            }
        }
        next = std::max(next, spans[k].hi + 1);
    }
}

}  // namespace

namespace raster {

void DrawSampledCircle(double x, double y, double radius, uint32_t colour, double start, double end,
                       double aspect) {
    if (!g_screen.image) return;
    raster::MarkScreenDrawn();
    const raster::Screen& s = g_screen;
    const double fcx = raster::MapX(x), fcy = raster::MapY(y);
    const double rx = std::fabs(raster::ScaleX(radius));  // a negative radius draws as its size
    const double asp = std::isnan(aspect) ? 1.0 : std::fabs(aspect);
    const double ry = rx * asp;
    if (!std::isfinite(fcx) || !std::isfinite(fcy) || !std::isfinite(rx) || !std::isfinite(ry)) return;
    const double cx = std::nearbyint(fcx), cy = std::nearbyint(fcy);
    const double lastX = s.vw - 1, lastY = s.vh - 1;

    auto plot = [&](double px, double py) { Plot(px, py, colour); };
    // Below half a pixel the circle is its centre.
    if (rx < 0.5 && ry < 0.5) {
        plot(cx, cy);
        return;
    }
    if (cx + rx + 1 < 0 || cx - rx - 1 > lastX || cy + ry + 1 < 0 || cy - ry - 1 > lastY) return;

    ArcSweep arc;
    // Offsets (y up) of the part to draw; the whole ellipse unless an arc is asked.
    double minX = -rx, maxX = rx, minY = -ry, maxY = ry;
    if (std::isfinite(start) || std::isfinite(end)) {
        const double a0 = std::isfinite(start) ? start : 0.0;
        const double a1 = std::isfinite(end) ? end : 2.0 * std::numbers::pi;
        const double sweep = a1 - a0;
        if (std::fabs(sweep) < 2.0 * std::numbers::pi) {
            arc.full = false;
            arc.length = std::fmod(sweep, 2.0 * std::numbers::pi);
            if (arc.length < 0) arc.length += 2.0 * std::numbers::pi;
            arc.sx = std::cos(a0);
            arc.sy = std::sin(a0);
            arc.ex = std::cos(a1);
            arc.ey = std::sin(a1);
            // The arc's bounding box: its ends and the axis points it passes.
            minX = std::min(rx * arc.sx, rx * arc.ex);
            maxX = std::max(rx * arc.sx, rx * arc.ex);
            minY = std::min(ry * arc.sy, ry * arc.ey);
            maxY = std::max(ry * arc.sy, ry * arc.ey);
            if (arc.Contains(1, 0)) maxX = rx;
            if (arc.Contains(-1, 0)) minX = -rx;
            if (arc.Contains(0, 1)) maxY = ry;
            if (arc.Contains(0, -1)) minY = -ry;
        }
    }
    // Direction of an outline pixel in the ellipse's parameter space.
    const bool scaled = rx > 0 && ry > 0;
    auto keep = [&](double dx, double dyUp) {
        return arc.full || (scaled ? arc.Contains(dx * ry, dyUp * rx) : arc.Contains(dx, dyUp));
    };

    // Where the outline is flatter than 45 degrees it is sampled per column, where
    // it is steeper per row; both go one pixel past the 45-degree point so that the
    // two parts meet without a gap a fill could leak through.
    const double xs = rx / std::hypot(1.0, asp) + 1;
    const double colLo = std::max({0.0, std::ceil(cx - xs), std::floor(cx + minX) - 1});
    const double colHi = std::min({lastX, std::floor(cx + xs), std::ceil(cx + maxX) + 1});
    for (double c = colLo; c <= colHi; ++c) {
        const double dx = c - cx, adx = std::fabs(dx);
        if (adx > rx) continue;
        const double oy = std::nearbyint(asp * std::sqrt((rx - adx) * (rx + adx)));
        if (keep(dx, oy)) plot(c, cy - oy);
        if (oy != 0 && keep(dx, -oy)) plot(c, cy + oy);
    }
    if (ry > 0) {
        const double ys = ry / std::hypot(1.0, 1.0 / asp) + 1;
        const double rowLo = std::max({0.0, std::ceil(cy - ys), std::floor(cy - maxY) - 1});
        const double rowHi = std::min({lastY, std::floor(cy + ys), std::ceil(cy - minY) + 1});
        for (double r = rowLo; r <= rowHi; ++r) {
            const double dy = r - cy, ady = std::fabs(dy);
            if (ady > ry) continue;
            const double ox = std::nearbyint(rx * std::sqrt((ry - ady) * (ry + ady)) / ry);
            if (keep(ox, -dy)) plot(cx + ox, r);
            if (ox != 0 && keep(-ox, -dy)) plot(cx - ox, r);
        }
    }
}

}  // namespace raster

// A full circle (no arc) with aspect 1 (or none) within 2^30 pixels takes the round
// path; every other one the sampled outline. Both give the same pixels.
void DrawCircle(double x, double y, double radius, uint32_t colour, double start, double end, double aspect) {
    if (!g_screen.image) return;
    raster::MarkScreenDrawn();
    const bool round = (std::isnan(aspect) || std::fabs(aspect) == 1.0) && !std::isfinite(start) && !std::isfinite(end);
    if (!round) {
        raster::DrawSampledCircle(x, y, radius, colour, start, end, aspect);
        return;
    }
    const raster::Screen& s = g_screen;
    const double fcx = raster::MapX(x), fcy = raster::MapY(y);
    const double rx = std::fabs(raster::ScaleX(radius));
    if (!(std::fabs(fcx) < raster::kRoundLimit && std::fabs(fcy) < raster::kRoundLimit && rx < raster::kRoundLimit)) {
        raster::DrawSampledCircle(x, y, radius, colour, start, end, aspect);
        return;
    }
    const double cx = raster::RoundHalfEven(fcx), cy = raster::RoundHalfEven(fcy);
    if (rx < 0.5) {
        Plot(cx, cy, colour);
        return;
    }
    if (cx + rx + 1 < 0 || cx - rx - 1 > s.vw - 1 || cy + rx + 1 < 0 || cy - rx - 1 > s.vh - 1) return;
    RoundCircle(cx, cy, rx, colour);
}

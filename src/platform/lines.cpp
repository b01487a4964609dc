// Lines, boxes and filled boxes, solid or dashed, between world points.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/platform.h"
#include "platform/raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using raster::g_screen;
using raster::PixelAt;

static inline bool PatternBit(uint16_t pattern, uint64_t step) {
    return (pattern >> (15u - static_cast<unsigned>(step & 15u))) & 1u;
}

// `count` steps of a line from the pixel (m, n) (major, minor), the remainder `rem`
// of 2N and the dash step `step` there.
template <typename I>
static inline void DrawSteps(int64_t m, int64_t n, int64_t sm, int64_t sn, I N, I a, I rem, int64_t count,
                             unsigned step, bool xMajor, uint32_t colour, uint16_t pattern) {
    const I twoN = 2 * N, twoA = 2 * a;
    const bool solid = pattern == 0xFFFF;
    uint64_t at = step;
    for (int64_t i = 0; i < count; ++i, ++at) {
        if (solid || PatternBit(pattern, at)) {
            if (xMajor)
                *PixelAt(static_cast<int>(m), static_cast<int>(n)) = colour;
            else
                *PixelAt(static_cast<int>(n), static_cast<int>(m)) = colour;
        }
        m += sm;
        rem += twoA;
        if (rem >= twoN) {
            rem -= twoN;
            n += sn;
        }
    }
}

// The line between two integer pixels (viewport-relative): pixel k of its N + 1
// steps along the major axis has the minor offset floor((2k·|dminor| + N) / 2N),
// the exact line rounded. Only the steps inside the viewport are visited, found by
// solving for k, so clipping never moves a pixel. I holds products of coordinates:
// int64_t while every coordinate stays within 2^29, __int128 up to 2^60.
template <typename I>
static void ExactLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t colour, uint16_t pattern,
                      unsigned phase) {
    const raster::Screen& s = g_screen;
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const int64_t m0 = xMajor ? x0 : y0, n0 = xMajor ? y0 : x0;
    const int64_t dm = xMajor ? dx : dy, dn = xMajor ? dy : dx;
    const int64_t sm = dm >= 0 ? 1 : -1, sn = dn >= 0 ? 1 : -1;
    const I N = dm >= 0 ? dm : -dm;
    const I a = dn >= 0 ? dn : -dn;
    const int64_t mMax = (xMajor ? s.vw : s.vh) - 1, nMax = (xMajor ? s.vh : s.vw) - 1;

    if (N == 0) {
        if (m0 >= 0 && m0 <= mMax && n0 >= 0 && n0 <= nMax && PatternBit(pattern, phase))
            *PixelAt(static_cast<int>(xMajor ? m0 : n0), static_cast<int>(xMajor ? n0 : m0)) = colour;
        return;
    }
    // Steps whose major coordinate is inside the viewport.
    I klo = sm > 0 ? I(-m0) : I(m0 - mMax);
    I khi = sm > 0 ? I(mMax - m0) : I(m0);
    if (klo < 0) klo = 0;
    if (khi > N) khi = N;
    if (klo > khi) return;
    const int64_t nEnd = n0 + sn * static_cast<int64_t>(a);
    if (klo == 0 && khi == N && n0 >= 0 && n0 <= nMax && nEnd >= 0 && nEnd <= nMax) {
        // Both ends inside the viewport (the short streaks mostly are): every step is
        // drawn, from o(0) = 0 with the remainder N, as the general start gives.
        DrawSteps<I>(m0, n0, sm, sn, N, a, N, N + 1, phase, xMajor, colour, pattern);
        return;
    }
    // Steps whose minor offset o(k) lies in [olo, ohi]; o grows with k.
    const I olo = sn > 0 ? I(-n0) : I(n0 - nMax);
    const I ohi = sn > 0 ? I(nMax - n0) : I(n0);
    if (ohi < 0) return;
    if (a == 0) {
        if (olo > 0) return;
    } else {
        if (olo > 0) {
            const I need = 2 * N * olo - N;  // o(k) >= olo  <=>  2ka >= need
            const I k = (need + 2 * a - 1) / (2 * a);
            if (k > klo) klo = k;
        }
        const I k = (2 * N * ohi + N - 1) / (2 * a);  // o(k) <= ohi
        if (k < khi) khi = k;
    }
    if (klo > khi) return;

    const I num = 2 * klo * a + N;
    const int64_t n = n0 + sn * static_cast<int64_t>(num / (2 * N));
    const int64_t m = m0 + sm * static_cast<int64_t>(klo);
    DrawSteps<I>(m, n, sm, sn, N, a, num % (2 * N), static_cast<int64_t>(khi - klo) + 1,
                 static_cast<unsigned>(static_cast<uint64_t>(klo & 15) + phase), xMajor, colour, pattern);
}

// A line between two rounded pixel positions (finite doubles, viewport-relative)
// with the dash pattern starting at bit 15 - phase; returns the phase after it.
static unsigned RasterLine(double x0, double y0, double x1, double y1, uint32_t colour, uint16_t pattern,
                           unsigned phase) {
    constexpr double kSmall = 536870912.0;           // 2^29
    constexpr double kLarge = 1152921504606846976.0;  // 2^60
    const double big = std::max(std::max(std::fabs(x0), std::fabs(y0)), std::max(std::fabs(x1), std::fabs(y1)));
    if (big <= kLarge) {
        // Whole ends within 2^60: the steps (at most 2^61) are a whole number, so
        // the dash count after the line is plain integer arithmetic.
        const int64_t ix0 = static_cast<int64_t>(x0), iy0 = static_cast<int64_t>(y0);
        const int64_t ix1 = static_cast<int64_t>(x1), iy1 = static_cast<int64_t>(y1);
        const int64_t adx = ix1 >= ix0 ? ix1 - ix0 : ix0 - ix1, ady = iy1 >= iy0 ? iy1 - iy0 : iy0 - iy1;
        const unsigned after = (phase + static_cast<unsigned>((std::max(adx, ady) + 1) & 15)) & 15u;
        if (big <= kSmall) ExactLine<int64_t>(ix0, iy0, ix1, iy1, colour, pattern, phase);
        else ExactLine<__int128>(ix0, iy0, ix1, iy1, colour, pattern, phase);
        return after;
    }
    // Beyond, the steps are counted in 80 bits, as far as they can be.
    const long double steps = std::max(std::fabs(static_cast<long double>(x1) - x0),
                                       std::fabs(static_cast<long double>(y1) - y0));
    const unsigned after = static_cast<unsigned>(phase + static_cast<unsigned>(std::fmod(steps + 1.0L, 16.0L))) & 15u;
    // Farther out, rounding would lose the line's place near the image: it is put in
    // normal form instead, its distance from the origin taken from a 2x2 determinant
    // rounded once (fused multiply-add), and only the part near the image is drawn.
    const raster::Screen& s = g_screen;
    const double boxX1 = -2, boxY1 = -2, boxX2 = s.vw + 1.0, boxY2 = s.vh + 1.0;
    if (std::max(x0, x1) < boxX1 || std::min(x0, x1) > boxX2 || std::max(y0, y1) < boxY1 ||
        std::min(y0, y1) > boxY2)
        return after;
    int e;
    std::frexp(big, &e);
    const double k = std::ldexp(1.0, -e);  // exact scaling: no product can overflow
    const double ax = x0 * k, ay = y0 * k, bx = x1 * k, by = y1 * k;
    const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
    if (!(len > 0)) return after;
    const double ux = dx / len, uy = dy / len;
    const double w = ay * bx;
    const double det = std::fma(ax, by, -w) + std::fma(-ay, bx, w);  // ax·by − ay·bx
    const double c = (-det / len) / k;  // the line is n·x = c with n = (−uy, ux)
    if (!(std::fabs(c) <= boxX2 + boxY2)) return after;  // passes far from the image
    const double footX = -uy * c, footY = ux * c;
    double t0 = (ux * ax + uy * ay) / k, t1 = (ux * bx + uy * by) / k;  // the ends along u
    const double tStart = t0;
    auto slab = [&](double foot, double dir, double lo, double hi) {
        if (dir == 0) return foot >= lo && foot <= hi;
        double a = (lo - foot) / dir, b = (hi - foot) / dir;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    if (!slab(footX, ux, boxX1, boxX2) || !slab(footY, uy, boxY1, boxY2)) return after;
    const double cx0 = std::nearbyint(footX + t0 * ux), cy0 = std::nearbyint(footY + t0 * uy);
    const double cx1 = std::nearbyint(footX + t1 * ux), cy1 = std::nearbyint(footY + t1 * uy);
    const double skipped = (t0 - tStart) * std::max(std::fabs(ux), std::fabs(uy));
    const double shift = std::isfinite(skipped) ? std::fmod(std::nearbyint(skipped), 16.0) : 0.0;
    const unsigned start = (phase + static_cast<unsigned>(shift)) & 15u;
    ExactLine<int64_t>(static_cast<int64_t>(cx0), static_cast<int64_t>(cy0), static_cast<int64_t>(cx1),
                       static_cast<int64_t>(cy1), colour, pattern, start);
    return after;
}

// A solid line from the pixel p by (dx, dy) pixels, both ends inside the viewport:
// the pixels of ExactLine (o(0) = 0 with the remainder N), walked by address.
static inline void SolidLineInside(uint32_t* p, int dx, int dy, uint32_t colour, ptrdiff_t stride) {
    *p = colour;
    if (dx == 0 && dy == 0) return;
    const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const int N = xMajor ? adx : ady, a = xMajor ? ady : adx;
    const ptrdiff_t stepX = dx >= 0 ? 1 : -1, stepY = dy >= 0 ? stride : -stride;
    const ptrdiff_t major = xMajor ? stepX : stepY, minor = xMajor ? stepY : stepX;
    const int twoN = 2 * N, twoA = 2 * a;
    int rem = N;
    for (int k = 1; k <= N; ++k) {
        p += major;
        rem += twoA;
        if (rem >= twoN) {
            rem -= twoN;
            p += minor;
        }
        *p = colour;
    }
}

// Whether the rounded pixel position (x, y) lies inside the viewport.
static inline bool InsideViewport(double x, double y) {
    const raster::Screen& s = g_screen;
    return x >= 0 && x <= s.vw - 1 && y >= 0 && y <= s.vh - 1;
}

// A solid line between two rounded pixel positions (finite doubles).
static inline void SolidLine(double ax, double ay, double bx, double by, uint32_t colour) {
    if (InsideViewport(ax, ay) && InsideViewport(bx, by))
        SolidLineInside(PixelAt(static_cast<int>(ax), static_cast<int>(ay)), static_cast<int>(bx - ax),
                        static_cast<int>(by - ay), colour, g_screen.image->width);
    else
        RasterLine(ax, ay, bx, by, colour, 0xFFFF, 0);
}

// The visible part of a filled rectangle of rounded pixel corners.
static void FillPixelRect(double l, double t, double r, double b, uint32_t colour) {
    const raster::Screen& s = g_screen;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    if (r < 0 || b < 0 || l > s.vw - 1 || t > s.vh - 1) return;
    const int x1 = static_cast<int>(std::max(l, 0.0)), x2 = static_cast<int>(std::min(r, s.vw - 1.0));
    const int y1 = static_cast<int>(std::max(t, 0.0)), y2 = static_cast<int>(std::min(b, s.vh - 1.0));
    for (int y = y1; y <= y2; ++y) raster::FillPixels(PixelAt(x1, y), static_cast<size_t>(x2 - x1 + 1), colour);
}

void DrawLine(double x1, double y1, double x2, double y2, uint32_t colour, LineKind kind, uint16_t pattern) {
    if (!g_screen.image) return;
    raster::MarkScreenDrawn();
    const double ax = raster::RoundHalfEven(raster::MapX(x1)), ay = raster::RoundHalfEven(raster::MapY(y1));
    const double bx = raster::RoundHalfEven(raster::MapX(x2)), by = raster::RoundHalfEven(raster::MapY(y2));
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
    switch (kind) {
        case LineKind::Line:
            if (pattern == 0xFFFF) SolidLine(ax, ay, bx, by, colour);
            else RasterLine(ax, ay, bx, by, colour, pattern, 0);
            break;
        case LineKind::FilledBox:
            FillPixelRect(ax, ay, bx, by, colour);
            break;
        case LineKind::Box: {
            const double l = std::min(ax, bx), r = std::max(ax, bx), t = std::min(ay, by), b = std::max(ay, by);
            if (l == r || t == b) {
                RasterLine(l, t, r, b, colour, pattern, 0);
                break;
            }
            // Clockwise from the top-left corner, each corner once, the dashes running on.
            unsigned phase = RasterLine(l, t, r, t, colour, pattern, 0);
            phase = RasterLine(r, t + 1, r, b, colour, pattern, phase);
            phase = RasterLine(r - 1, b, l, b, colour, pattern, phase);
            if (b - 1 >= t + 1) RasterLine(l, b - 1, l, t + 1, colour, pattern, phase);
            break;
        }
    }
}

namespace {

// The short lines of a fan: from the centre of a 15 x 15 block to any pixel of it,
// the pixels SolidLineInside sets, as bits. Row r of the block (dy = r - 7) is bits
// 16 (r % 4) + c of word r / 4, column c being dx = c - 7. Made by SolidLineInside
// itself, so a fan drawn through them sets its very pixels.
constexpr int kFanReach = 7;
constexpr int kFanSide = 2 * kFanReach + 1;
struct FanMask {
    uint64_t word[4];
};
struct FanMasks {
    FanMask of[kFanSide][kFanSide];  // [dy + 7][dx + 7]
    FanMasks() {
        for (int dy = -kFanReach; dy <= kFanReach; ++dy)
            for (int dx = -kFanReach; dx <= kFanReach; ++dx) {
                uint32_t block[kFanSide * kFanSide] = {};
                SolidLineInside(block + kFanReach * kFanSide + kFanReach, dx, dy, 1, kFanSide);
                FanMask& m = of[dy + kFanReach][dx + kFanReach];
                m = {};
                for (int r = 0; r < kFanSide; ++r)
                    for (int c = 0; c < kFanSide; ++c)
                        if (block[r * kFanSide + c]) m.word[r / 4] |= uint64_t{1} << (16 * (r % 4) + c);
            }
    }
};
const FanMasks g_fanMasks;

// The pixels of the block about `centre` whose bits are set, in one colour.
void SetFanPixels(uint32_t* centre, const FanMask& m, uint32_t colour, ptrdiff_t stride) {
    for (int w = 0; w < 4; ++w) {
        uint64_t bits = m.word[w];
        while (bits) {
            const int b = std::countr_zero(bits);
            bits &= bits - 1;
            const int r = 4 * w + b / 16, c = b % 16;
            centre[(r - kFanReach) * stride + (c - kFanReach)] = colour;
        }
    }
}

// The ends of a fan mapped to the viewport and rounded, `count` (x, y) pairs: MapX
// and MapY, then RoundHalfEven, each end with the same operations; two lanes at a
// time where the machine has them (x and y of one end side by side).
void MapFanEnds(const double* ends, int count, double* out) {
#if defined(__SSE2__)
    const raster::Screen& s = g_screen;
    if (s.hasWorld) {
        // x: (ex - wx1) kx / spanX; y up: (wy2 - ey) ky / spanY, as (-ey) + wy2, the
        // same sum; y down: (ey - wy1) ky / spanY.
        const double kx = static_cast<double>(s.vw - 1), ky = static_cast<double>(s.vh - 1);
        const __m128d flip = s.yUp ? _mm_set_pd(-0.0, 0.0) : _mm_setzero_pd();
        const __m128d shift = s.yUp ? _mm_set_pd(s.wy2, -s.wx1) : _mm_set_pd(-s.wy1, -s.wx1);
        const __m128d scale = _mm_set_pd(ky, kx), span = _mm_set_pd(s.wy2 - s.wy1, s.wx2 - s.wx1);
        const __m128d two52 = _mm_set1_pd(4503599627370496.0), sign = _mm_set1_pd(-0.0);
        for (int n = 0; n < count; ++n) {
            const __m128d e = _mm_xor_pd(_mm_loadu_pd(ends + 2 * n), flip);
            const __m128d f = _mm_div_pd(_mm_mul_pd(_mm_add_pd(e, shift), scale), span);
            // RoundHalfEven: below 2^52 the magnitude rounded by the sum with 2^52, the
            // sign put back; from 2^52 on (and NaN) the value as it is.
            const __m128d a = _mm_andnot_pd(sign, f);
            const __m128d r = _mm_or_pd(_mm_sub_pd(_mm_add_pd(a, two52), two52), _mm_and_pd(f, sign));
            const __m128d small = _mm_cmplt_pd(a, two52);
            _mm_storeu_pd(out + 2 * n, _mm_or_pd(_mm_and_pd(small, r), _mm_andnot_pd(small, f)));
        }
        return;
    }
#endif
    for (int n = 0; n < count; ++n) {
        out[2 * n] = raster::RoundHalfEven(raster::MapX(ends[2 * n]));
        out[2 * n + 1] = raster::RoundHalfEven(raster::MapY(ends[2 * n + 1]));
    }
}

}  // namespace

void DrawLinesFrom(double x, double y, const double* ends, int count, uint32_t colour) {
    if (!g_screen.image) return;
    raster::MarkScreenDrawn();
    const double ax = raster::RoundHalfEven(raster::MapX(x)), ay = raster::RoundHalfEven(raster::MapY(y));
    if (!std::isfinite(ax) || !std::isfinite(ay)) return;
    // The viewport held apart from the screen record, which the pixel stores could
    // otherwise overwrite for all the compiler knows.
    const raster::Screen& s = g_screen;
    const double lastX = s.vw - 1, lastY = s.vh - 1;
    const ptrdiff_t stride = s.image->width;
    uint32_t* const start = InsideViewport(ax, ay) ? PixelAt(static_cast<int>(ax), static_cast<int>(ay)) : nullptr;
    // Every line has the one colour, so the order of the stores does not show: the
    // short lines inside the viewport gather their pixels into one block, set once.
    FanMask fan = {};
    constexpr int kBatch = 32;
    double mapped[2 * kBatch];
    for (int first = 0; first < count; first += kBatch) {
        const int batch = std::min(kBatch, count - first);
        MapFanEnds(ends + 2 * first, batch, mapped);
        for (int n = 0; n < batch; ++n) {
            const double bx = mapped[2 * n], by = mapped[2 * n + 1];
            if (!std::isfinite(bx) || !std::isfinite(by)) continue;
            if (start && bx >= 0 && bx <= lastX && by >= 0 && by <= lastY) {
                const int dx = static_cast<int>(bx - ax), dy = static_cast<int>(by - ay);
                if (dx >= -kFanReach && dx <= kFanReach && dy >= -kFanReach && dy <= kFanReach) {
                    const FanMask& m = g_fanMasks.of[dy + kFanReach][dx + kFanReach];
                    for (int w = 0; w < 4; ++w) fan.word[w] |= m.word[w];
                } else {
                    SolidLineInside(start, dx, dy, colour, stride);
                }
            } else {
                RasterLine(ax, ay, bx, by, colour, 0xFFFF, 0);
            }
        }
    }
    if (start) SetFanPixels(start, fan, colour, stride);
}

// Viewport, world window and the drawing primitives of the screen image.
//
// Every primitive maps its world coordinates to viewport pixels, rounds halves to
// even and then works only on the part that can be visible: lines walk only the
// steps inside the viewport, circles sample only visible columns and rows, boxes
// fill only their visible span. Coordinates are checked in floating point before
// anything is converted to an integer, so NaN, infinities and points a billion
// pixels away cost no more than a point on the screen.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using raster::g_screen;
using raster::PixelAt;

// n pixels from p in one colour, sixteen bytes to a store where the machine has them
// (the screen clear writes seven megabytes a frame).
static void FillPixels(uint32_t* p, size_t n, uint32_t colour) {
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
        ReportFailure(5, "SetViewport", "Illegal function call");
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
    for (int y = 0; y < s.vh; ++y) FillPixels(PixelAt(0, y), static_cast<size_t>(s.vw), fill);
}

void SetWorldWindow(double x1, double y1, double x2, double y2, bool yUp) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // A window without width or height (or not a number) cannot be mapped.
    if (!(x1 < x2 && y1 < y2) || !std::isfinite(x2 - x1) || !std::isfinite(y2 - y1)) {
        ReportFailure(5, "SetWorldWindow", "Illegal function call");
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

// ---------------------------------------------------------------- points

void SetPixel(double x, double y, uint32_t colour) {
    const raster::Screen& s = g_screen;
    if (!s.image) return;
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

// ---------------------------------------------------------------- lines

static inline bool PatternBit(uint16_t pattern, uint64_t step) {
    return (pattern >> (15u - static_cast<unsigned>(step & 15u))) & 1u;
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

    const I twoN = 2 * N, twoA = 2 * a;
    const I num = 2 * klo * a + N;
    int64_t n = n0 + sn * static_cast<int64_t>(num / twoN);
    I rem = num % twoN;
    int64_t m = m0 + sm * static_cast<int64_t>(klo);
    const int64_t count = static_cast<int64_t>(khi - klo) + 1;
    uint64_t step = static_cast<uint64_t>(static_cast<uint64_t>(klo & 15) + phase);
    const bool solid = pattern == 0xFFFF;
    for (int64_t i = 0; i < count; ++i, ++step) {
        if (solid || PatternBit(pattern, step)) {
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

// A line between two rounded pixel positions (finite doubles, viewport-relative)
// with the dash pattern starting at bit 15 - phase; returns the phase after it.
static unsigned RasterLine(double x0, double y0, double x1, double y1, uint32_t colour, uint16_t pattern,
                           unsigned phase) {
    constexpr double kSmall = 536870912.0;           // 2^29
    constexpr double kLarge = 1152921504606846976.0;  // 2^60
    const double big = std::max(std::max(std::fabs(x0), std::fabs(y0)), std::max(std::fabs(x1), std::fabs(y1)));
    const long double steps = std::max(std::fabs(static_cast<long double>(x1) - x0),
                                       std::fabs(static_cast<long double>(y1) - y0));
    const unsigned after = static_cast<unsigned>(phase + static_cast<unsigned>(std::fmod(steps + 1.0L, 16.0L))) & 15u;
    if (big <= kSmall) {
        ExactLine<int64_t>(static_cast<int64_t>(x0), static_cast<int64_t>(y0), static_cast<int64_t>(x1),
                           static_cast<int64_t>(y1), colour, pattern, phase);
        return after;
    }
    if (big <= kLarge) {
        ExactLine<__int128>(static_cast<int64_t>(x0), static_cast<int64_t>(y0), static_cast<int64_t>(x1),
                            static_cast<int64_t>(y1), colour, pattern, phase);
        return after;
    }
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

// The visible part of a filled rectangle of rounded pixel corners.
static void FillPixelRect(double l, double t, double r, double b, uint32_t colour) {
    const raster::Screen& s = g_screen;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    if (r < 0 || b < 0 || l > s.vw - 1 || t > s.vh - 1) return;
    const int x1 = static_cast<int>(std::max(l, 0.0)), x2 = static_cast<int>(std::min(r, s.vw - 1.0));
    const int y1 = static_cast<int>(std::max(t, 0.0)), y2 = static_cast<int>(std::min(b, s.vh - 1.0));
    for (int y = y1; y <= y2; ++y) FillPixels(PixelAt(x1, y), static_cast<size_t>(x2 - x1 + 1), colour);
}

void DrawLine(double x1, double y1, double x2, double y2, uint32_t colour, LineKind kind, uint16_t pattern) {
    if (!g_screen.image) return;
    const double ax = std::nearbyint(raster::MapX(x1)), ay = std::nearbyint(raster::MapY(y1));
    const double bx = std::nearbyint(raster::MapX(x2)), by = std::nearbyint(raster::MapY(y2));
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
    switch (kind) {
        case LineKind::Line:
            RasterLine(ax, ay, bx, by, colour, pattern, 0);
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

// ---------------------------------------------------------------- circles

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

// Centres and radii (in pixels) below this are drawn by the round path: every sum of
// a centre and a distance stays exact and fits an int.
constexpr double kRoundLimit = 1073741824.0;  // 2^30

// The last distance a at which a round circle of pixel radius rx >= 0.5 is sampled.
double RoundReach(double rx) {
    static const double kDiagonal = std::hypot(1.0, 1.0);
    return std::min(std::floor(rx / kDiagonal + 1), std::floor(rx));
}

// The offset of the row sample at the distance whose root is root, once the column
// sample's offset oy = round(root) is known. round(rx·root / rx) is round(root)
// unless root lies within two units in its last place of a half: the product and
// the quotient each move it by at most half a unit of the result. Only there (a
// margin of four units) is the quotient worked out.
inline double RowOffset(double rx, double root, double oy) {
    if (0.5 - std::fabs(root - oy) > root * 0x1p-50) return oy;
    return raster::RoundHalfEven(rx * root / rx);
}

// Distances are worked on in blocks: first the offsets, then the stores.
constexpr int kBlock = 64;

// The offsets oy (column sample) and ox (row sample) at distance a (whole, at most
// rx) of a round circle of pixel radius rx.
inline void SampleOne(double rx, double a, int& oy, int& ox) {
    const double root = std::sqrt((rx - a) * (rx + a));
    const double rounded = raster::RoundHalfEven(root);
    oy = static_cast<int>(rounded);
    ox = static_cast<int>(RowOffset(rx, root, rounded));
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

// The offsets at the distances d0 .. d0 + n - 1 (none beyond rx) of one circle.
void RoundSamples(double rx, int d0, int n, int* oy, int* ox) {
    int k = 0;
#if defined(__SSE2__)
    const __m128d r = _mm_set1_pd(rx);
    for (; k + 2 <= n; k += 2)
        SamplePair(r, _mm_set_pd(static_cast<double>(d0 + k + 1), static_cast<double>(d0 + k)), oy + k, ox + k);
#endif
    for (; k < n; ++k) SampleOne(rx, d0 + k, oy[k], ox[k]);
}

// The offsets at distance d of the circles of pixel radii rx[0 .. n - 1] (none
// below d).
void SamplesAcross(const double* rx, int n, int d, int* oy, int* ox) {
    int k = 0;
#if defined(__SSE2__)
    const __m128d a = _mm_set1_pd(static_cast<double>(d));
    for (; k + 2 <= n; k += 2) SamplePair(_mm_loadu_pd(rx + k), a, oy + k, ox + k);
#endif
    for (; k < n; ++k) SampleOne(rx[k], d, oy[k], ox[k]);
}

// The full round circle of pixel radius rx (0.5 <= rx < 2^30) about the whole pixel
// (cx, cy) (both within 2^30), as DrawSampledCircle draws it with aspect 1.
void RoundCircle(double cx, double cy, double rx, uint32_t colour) {
    const raster::Screen& s = g_screen;
    const double lastX = s.vw - 1, lastY = s.vh - 1;
    const double reach = RoundReach(rx);
    const int last = static_cast<int>(reach);
    // Kept in locals: a pixel store could otherwise alias the screen's fields.
    uint32_t* const origin = PixelAt(0, 0);
    const ptrdiff_t row = static_cast<ptrdiff_t>(s.image->width);
    int oy[kBlock], ox[kBlock];
    if (cx - rx - 1 >= 0 && cx + rx + 1 <= lastX && cy - rx - 1 >= 0 && cy + rx + 1 <= lastY) {
        // Wholly inside the viewport (no offset exceeds the radius rounded): no
        // pixel needs a test.
        uint32_t* const centre = origin + static_cast<ptrdiff_t>(cy) * row + static_cast<ptrdiff_t>(cx);
        for (int d0 = 0; d0 <= last; d0 += kBlock) {
            const int n = std::min(kBlock, last - d0 + 1);
            RoundSamples(rx, d0, n, oy, ox);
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
    // Only the distances at which a visible column (cx ± a) or row (cy ± a) is
    // sampled: the others place no pixel that can be seen.
    const int icx = static_cast<int>(cx), icy = static_cast<int>(cy);
    const unsigned vw = static_cast<unsigned>(s.vw), vh = static_cast<unsigned>(s.vh);
    struct Span {
        int lo, hi;
    };
    Span spans[4];
    int spanCount = 0;
    auto addSpan = [&](double lo, double hi) {
        lo = std::max(lo, 0.0);
        hi = std::min(hi, reach);
        if (lo <= hi) spans[spanCount++] = {static_cast<int>(lo), static_cast<int>(hi)};
    };
    addSpan(cx - lastX, cx);
    addSpan(-cx, lastX - cx);
    addSpan(cy - lastY, cy);
    addSpan(-cy, lastY - cy);
    for (int k = 1; k < spanCount; ++k)  // at most four: in order of their starts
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
        for (int d0 = std::max(spans[k].lo, next); d0 <= spans[k].hi; d0 += kBlock) {
            const int n = std::min(kBlock, spans[k].hi - d0 + 1);
            RoundSamples(rx, d0, n, oy, ox);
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
    const bool round = (std::isnan(aspect) || std::fabs(aspect) == 1.0) && !std::isfinite(start) && !std::isfinite(end);
    if (!round) {
        raster::DrawSampledCircle(x, y, radius, colour, start, end, aspect);
        return;
    }
    const raster::Screen& s = g_screen;
    const double fcx = raster::MapX(x), fcy = raster::MapY(y);
    const double rx = std::fabs(raster::ScaleX(radius));
    if (!(std::fabs(fcx) < kRoundLimit && std::fabs(fcy) < kRoundLimit && rx < kRoundLimit)) {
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

// ---- stamps

CircleStamp MakeCircleStamp(double radius) {
    CircleStamp stamp;
    stamp.radius = radius;
    if (!g_screen.image) return stamp;
    const double rx = std::fabs(raster::ScaleX(radius));
    // Large ones gain nothing from a stamp: DrawCircle draws them.
    if (!(rx < 1048576.0)) return stamp;
    stamp.view = g_screen.view;
    stamp.width = g_screen.image->width;
    if (rx < 0.5) {
        stamp.offsets.push_back({0, 0});
    } else {
        const int last = static_cast<int>(RoundReach(rx));
        int oy[kBlock], ox[kBlock];
        for (int d0 = 0; d0 <= last; d0 += kBlock) {
            const int n = std::min(kBlock, last - d0 + 1);
            RoundSamples(rx, d0, n, oy, ox);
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

// ---- concentric circles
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

void DrawConcentricCircles(double x, double y, const double* radii, const uint32_t* colours, int count) {
    if (!g_screen.image || count <= 0) return;
    const raster::Screen& s = g_screen;
    auto oneByOne = [&](int from) {
        for (int k = from; k < count; ++k) DrawCircle(x, y, radii[k], colours[k]);
    };
    const double fcx = raster::MapX(x), fcy = raster::MapY(y);
    if (!(std::fabs(fcx) < kRoundLimit && std::fabs(fcy) < kRoundLimit)) return oneByOne(0);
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
    const int lastReach = static_cast<int>(RoundReach(rx[count - 1]));
    int from = first;  // the first circle that samples distance d
    for (int d = 0; d <= lastReach; ++d) {
        while (RoundReach(rx[from]) < d) ++from;
        // Nothing to see at this distance: no visible column cx ± d or row cy ± d.
        const bool left = static_cast<unsigned>(icx - d) < vw, right = static_cast<unsigned>(icx + d) < vw;
        const bool top = static_cast<unsigned>(icy - d) < vh, bottom = static_cast<unsigned>(icy + d) < vh;
        if (!left && !right && !top && !bottom) continue;
        const int n = count - from;
        SamplesAcross(rx.data() + from, n, d, oy.data() + from, ox.data() + from);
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
        const int reach = static_cast<int>(RoundReach(rx[k]));
        const uint32_t colour = colours[k];
        for (int d = std::max(0, static_cast<int>(rx[k] / kDiagonal) - 5); d <= reach; ++d) {
            int down, across;
            SampleOne(rx[k], d, down, across);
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

// ---------------------------------------------------------------- fill and clear

void FloodFill(double x, double y, uint32_t fill, uint32_t border) {
    if (!g_screen.image) return;
    int sx, sy;
    if (!raster::PointToPixel(x, y, sx, sy)) return;
    if (*PixelAt(sx, sy) == border) return;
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
    const raster::Screen& s = g_screen;
    const uint32_t colour = BackgroundColour();
    // A viewport as wide as the image is one block of pixels.
    if (s.vw == s.image->width) {
        FillPixels(PixelAt(0, 0), static_cast<size_t>(s.vw) * static_cast<size_t>(s.vh), colour);
        return;
    }
    for (int y = 0; y < s.vh; ++y) FillPixels(PixelAt(0, y), static_cast<size_t>(s.vw), colour);
}

// Inside the platform layer: the image store and the raster state (screen image,
// viewport, world window) that the drawing and text code share. Not for the program.
//
// Every drawing primitive maps its world coordinates to viewport pixels, rounds
// halves to even and then works only on the part that can be visible: lines walk
// only the steps inside the viewport, circles sample only visible columns and rows,
// boxes fill only their visible span. Coordinates are checked in floating point
// before anything is converted to an integer, so NaN, infinities and points a
// billion pixels away cost no more than a point on the screen.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace raster {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xFFRRGGBB, row-major, top row first
};

// null for handle 0, a released handle or one never made
Image* FindImage(int32_t handle);

// The screen image and how drawing reaches it. The viewport is kept in absolute
// image pixels (inclusive); the world mapping is derived for it.
struct Screen {
    Image* image = nullptr;
    int32_t handle = 0;
    int vx1 = 0, vy1 = 0, vx2 = -1, vy2 = -1;  // viewport, inclusive, inside the image
    int vw = 0, vh = 0;                         // its width and height
    bool hasWorld = false;
    double wx1 = 0, wy1 = 0, wx2 = 1, wy2 = 1;  // sorted: wx1 < wx2, wy1 < wy2
    bool yUp = true;
    // Changes whenever the screen image, the viewport or the world window is set, so
    // that a prepared outline (CircleStamp) can tell whether it still fits.
    uint64_t view = 1;
    // Something may have been written into the screen image since the last
    // presentation (or another image became the screen image). Every operation that
    // writes into the screen image sets it before its first store; PresentFrame
    // clears it. The window host hands a presentation over late only while it is
    // clear, so the window never gets a picture the program is still drawing.
    bool drawnSincePresent = false;
};
extern Screen g_screen;

// Called by every writer of the screen image before it writes.
inline void MarkScreenDrawn() { g_screen.drawnSincePresent = true; }

// Resets viewport and world window for a newly chosen screen image.
void ResetViewForScreen();
// Resets the text cursor for a newly chosen screen image (text.cpp).
void ResetTextForScreen();

// Halves to even, as std::nearbyint in the default rounding mode but without a call
// into the maths library: below 2^52 the sum with 2^52 rounds the fraction away;
// from 2^52 on every double is whole (NaN and infinities come back as they are).
inline double RoundHalfEven(double v) {
    constexpr double kTwo52 = 4503599627370496.0;
    const double a = std::fabs(v);
    if (!(a < kTwo52)) return v;
    return std::copysign((a + kTwo52) - kTwo52, v);
}

// The linear world-to-viewport map before rounding (viewport-relative pixels):
// world x1 lands on pixel 0 and x2 on the last column; with y upward world y2 lands
// on row 0. Without a world window the coordinates are viewport pixels already.
inline double MapX(double x) {
    const Screen& s = g_screen;
    if (!s.hasWorld) return x;
    return ((x - s.wx1) * static_cast<double>(s.vw - 1)) / (s.wx2 - s.wx1);
}
inline double MapY(double y) {
    const Screen& s = g_screen;
    if (!s.hasWorld) return y;
    if (s.yUp) return ((s.wy2 - y) * static_cast<double>(s.vh - 1)) / (s.wy2 - s.wy1);
    return ((y - s.wy1) * static_cast<double>(s.vh - 1)) / (s.wy2 - s.wy1);
}
// Length along x in pixels of a world length (circle radii are measured along x).
inline double ScaleX(double length) {
    const Screen& s = g_screen;
    if (!s.hasWorld) return length;
    return (length * static_cast<double>(s.vw - 1)) / (s.wx2 - s.wx1);
}

// A world point to its viewport-relative pixel; false when it lies outside the
// viewport (NaN and infinities included). Nothing out of range is ever converted.
inline bool PointToPixel(double x, double y, int& px, int& py) {
    const Screen& s = g_screen;
    const double fx = MapX(x), fy = MapY(y);
    if (!(fx > -1.0 && fx < s.vw && fy > -1.0 && fy < s.vh)) return false;
    const double rx = RoundHalfEven(fx), ry = RoundHalfEven(fy);
    if (!(rx >= 0.0 && rx <= s.vw - 1 && ry >= 0.0 && ry <= s.vh - 1)) return false;
    px = static_cast<int>(rx);
    py = static_cast<int>(ry);
    return true;
}

// The pixel at viewport-relative (x, y), which must lie inside the viewport.
inline uint32_t* PixelAt(int x, int y) {
    const Screen& s = g_screen;
    return s.image->pixels.data() + static_cast<size_t>(s.vy1 + y) * static_cast<size_t>(s.image->width) +
           static_cast<size_t>(s.vx1 + x);
}

// n pixels from p in one colour, sixteen bytes to a store where the machine has them
// (the screen clear writes seven megabytes a frame).
void FillPixels(uint32_t* p, size_t n, uint32_t colour);

// The round path of full, round circles (circles.cpp), which the circle batches
// (circle_batches.cpp) share. Centres and radii (in pixels) below kRoundLimit take it:
// every sum of a centre and a distance stays exact and fits an int. Distances are
// worked on in blocks of kSampleBlock: first the offsets, then the stores.
inline constexpr double kRoundLimit = 1073741824.0;  // 2^30
inline constexpr int kSampleBlock = 64;
// The last distance a at which a round circle of pixel radius rx >= 0.5 is sampled.
double RoundReach(double rx);
// The offsets oy (column sample) and ox (row sample) at distance a (whole, at most
// rx) of a round circle of pixel radius rx.
void SampleOne(double rx, double a, int& oy, int& ox);
// The offsets at the distances d0 .. d0 + n - 1 (none beyond rx) of one circle.
void RoundSamples(double rx, int d0, int n, int* oy, int* ox);
// Distances RoundSamples has sampled so far: what a circle costs, open to the tests.
inline uint64_t g_roundSampleCount = 0;
// The offsets at distance d of the circles of pixel radii rx[0 .. n - 1] (none
// below d).
void SamplesAcross(const double* rx, int n, int d, int* oy, int* ox);

// Forgets every disc kept for reuse.
void ForgetConcentricDiscs();
// DrawConcentricCircles without the reuse of an earlier drawing's pixels.
void DrawConcentricCirclesDirect(double x, double y, const double* radii, const uint32_t* colours, int count);

// DrawCircle's sampled outline for any arc and aspect: every circle but the full,
// round one, which DrawCircle draws with the same pixels from one square root per
// pair of samples. Open to the tests, which hold the two to each other.
void DrawSampledCircle(double x, double y, double radius, uint32_t colour, double start, double end,
                       double aspect);

}  // namespace raster

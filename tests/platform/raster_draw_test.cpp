// Viewport, world window and the drawing primitives on a small screen image.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "platform/raster_test_support.h"

namespace {

using raster_test::ScopedRecordingHost;
using raster_test::ScreenTest;
using Pixel = std::pair<int, int>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class RasterDraw : public ScreenTest {
protected:
    std::set<Pixel> LitSet() const {
        std::set<Pixel> lit;
        for (int y = 0; y < H(); ++y)
            for (int x = 0; x < W(); ++x)
                if (At(x, y) != kBlack) lit.insert({x, y});
        return lit;
    }
};

// ---------------------------------------------------------------- world mapping

TEST_F(RasterDraw, WorldPointsRoundHalvesToEvenOntoTheViewport) {
    SetViewport(100, 50, 110, 60);  // 11 x 11 pixels
    SetWorldWindow(0, 0, 20, 20);   // two world units per pixel, y upward
    struct Case {
        double x, y;
        int px, py;
    } cases[] = {
        {0, 20, 0, 0},    {20, 0, 10, 10},  // the corners
        {1, 19, 0, 0},    // 0.5 -> 0 in both axes
        {3, 17, 2, 2},    // 1.5 -> 2
        {5, 15, 2, 2},    // 2.5 -> 2
        {7, 13, 4, 4},    // 3.5 -> 4
        {1.01, 18.99, 1, 1},
        {20.9, 0, 10, 10},  // 10.45 still rounds onto the last column
    };
    for (const Case& c : cases) {
        double px, py;
        ASSERT_TRUE(WorldToPixel(c.x, c.y, px, py));
        EXPECT_EQ(px, c.px) << c.x;
        EXPECT_EQ(py, c.py) << c.y;
        MakeScreen(200, 120);
        SetViewport(100, 50, 110, 60);
        SetWorldWindow(0, 0, 20, 20);
        SetPixel(c.x, c.y, kRed);
        EXPECT_EQ(At(100 + c.px, 50 + c.py), kRed) << c.x << "," << c.y;
        EXPECT_EQ(Lit(), 1);
    }
    // Beyond the corners: 10.5 still rounds to the last pixel, 11.5 lies outside.
    MakeScreen(200, 120);
    SetViewport(100, 50, 110, 60);
    SetWorldWindow(0, 0, 20, 20);
    SetPixel(21, -1, kRed);
    EXPECT_EQ(At(110, 60), kRed);
    SetPixel(23, 10, kGreen);
    SetPixel(10, -3, kGreen);
    SetPixel(-1.01, 10, kGreen);
    EXPECT_EQ(Lit(), 1);
}

TEST_F(RasterDraw, DownwardWindowsAndSwappedCornersMapTheSameRectangle) {
    SetWorldWindow(400, 250, 599, 369, false);  // one unit per pixel, y downward
    SetPixel(400, 250, kRed);
    SetPixel(450.5, 260.5, kGreen);  // halves to even: (50, 10)
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(50, 10), kGreen);
    SetWorldWindow(599, 369, 400, 250, false);
    SetPixel(401, 251, kBlue);
    EXPECT_EQ(At(1, 1), kBlue);
    SetWorldWindow(0, 0, 199, 119, true);
    SetPixel(0, 0, kWhite);
    EXPECT_EQ(At(0, 119), kWhite);  // y upward: world y 0 is the bottom row
}

TEST_F(RasterDraw, WithoutWorldWindowCoordinatesArePixelsFromTheViewportCorner) {
    SetViewport(20, 30, 60, 70);
    SetPixel(0, 0, kRed);
    SetPixel(2.5, 3.5, kGreen);  // (2, 4)
    SetPixel(-1, 5, kBlue);      // left of the viewport
    EXPECT_EQ(At(20, 30), kRed);
    EXPECT_EQ(At(22, 34), kGreen);
    EXPECT_EQ(Lit(), 2);
    const ViewState v = CurrentView();
    EXPECT_EQ(v.vx1, 20);
    EXPECT_EQ(v.vy2, 70);
    EXPECT_FALSE(v.hasWorld);
}

TEST_F(RasterDraw, ViewportIsClippedToTheImageAndRefusedWhenWhollyOutside) {
    ScopedRecordingHost recording;
    SetViewport(-5, -7, 1776, 999);  // the full-size rectangle on a smaller image
    ViewState v = CurrentView();
    EXPECT_EQ(v.vx1, 0);
    EXPECT_EQ(v.vy1, 0);
    EXPECT_EQ(v.vx2, W() - 1);
    EXPECT_EQ(v.vy2, H() - 1);
    EXPECT_TRUE(recording.host.failures.empty());

    SetViewport(30, 20, 10, 5);  // corners in either order
    v = CurrentView();
    EXPECT_EQ(v.vx1, 10);
    EXPECT_EQ(v.vy1, 5);
    EXPECT_EQ(v.vx2, 30);
    EXPECT_EQ(v.vy2, 20);

    SetViewport(400, 250, 765, 780);  // wholly beyond the 200 x 120 image
    SetViewport(kNaN, 0, 10, 10);
    ASSERT_EQ(recording.host.failures.size(), 2u);
    EXPECT_NE(recording.host.failures[0].find("Illegal function call"), std::string::npos);
    v = CurrentView();
    EXPECT_EQ(v.vx1, 10);
    EXPECT_EQ(v.vx2, 30);
}

TEST_F(RasterDraw, ViewportWithFillAndBorderPaintsBoth) {
    SetViewport(10, 10, 20, 15, kBlue, kRed);
    EXPECT_EQ(At(9, 9), kRed);
    EXPECT_EQ(At(21, 16), kRed);
    EXPECT_EQ(At(15, 9), kRed);
    EXPECT_EQ(At(10, 10), kBlue);
    EXPECT_EQ(At(20, 15), kBlue);
    EXPECT_EQ(At(8, 8), kBlack);
    EXPECT_EQ(Lit(), 13 * 8);
}

TEST_F(RasterDraw, WorldWindowWithoutWidthIsRefused) {
    ScopedRecordingHost recording;
    SetWorldWindow(0, 0, 100, 100);
    SetWorldWindow(5, 0, 5, 100);
    SetWorldWindow(0, kNaN, 10, 10);
    SetWorldWindow(-1e308, 0, 1e308, 1);  // width overflows
    EXPECT_EQ(recording.host.failures.size(), 3u);
    const ViewState v = CurrentView();
    EXPECT_TRUE(v.hasWorld);
    EXPECT_EQ(v.wx2, 100);
}

TEST_F(RasterDraw, PointsThatAreNotNumbersOrFarAwayDrawNothing) {
    SetWorldWindow(-1, -1, 1, 1);
    for (double b : {kNaN, kInf, -kInf}) {
        DrawLine(b, 0, 0.5, 0.5, kRed);
        DrawLine(0, b, 0.5, 0.5, kRed, LineKind::Box);
        DrawLine(0, 0, 0.5, b, kRed, LineKind::FilledBox);
        DrawCircle(0, 0, b, kRed);
        DrawCircle(0, 0, 0.5, kRed, b, b, b);  // angles and aspect fall back: drawn
    }
    const int circle = Lit();
    EXPECT_GT(circle, 0);
    for (double b : {kNaN, kInf, -kInf, 1e300, -1e300, 3e9}) {
        SetPixel(b, 0, kRed);
        SetPixel(0, b, kRed);
        DrawCircle(b, 0, 0.1, kRed);
        DrawCircle(0, b, 0.1, kRed);
        FloodFill(b, 0, kRed, kGreen);
        EXPECT_EQ(ReadPixel(b, 0), 0u);
    }
    EXPECT_EQ(Lit(), circle);
    double px, py;
    EXPECT_FALSE(WorldToPixel(kNaN, 0, px, py));
    EXPECT_FALSE(WorldToPixel(0, 1e300, px, py));
}

TEST_F(RasterDraw, ReadPixelGivesTheColourInsideAndZeroOutside) {
    SetViewport(10, 10, 19, 19);
    SetPixel(3, 4, kGreen);
    EXPECT_EQ(ReadPixel(3, 4), kGreen);
    EXPECT_EQ(ReadPixel(0, 0), kBlack);
    EXPECT_EQ(ReadPixel(-1, 0), 0u);
    EXPECT_EQ(ReadPixel(10, 0), 0u);
}

// ---------------------------------------------------------------- lines and boxes

TEST_F(RasterDraw, LinesReachingFarBeyondTheImageFillExactlyTheirVisibleSpan) {
    DrawLine(-1e9, 5, 1e12, 5, kRed);
    DrawLine(7, -kInf, 7, 50, kRed);  // not drawn: an end is not a number
    DrawLine(7, 1e300, 7, -1e300, kGreen);
    for (int x = 0; x < W(); ++x) EXPECT_EQ(At(x, 5), x == 7 ? kGreen : kRed) << x;
    for (int y = 0; y < H(); ++y) EXPECT_EQ(At(7, y), kGreen) << y;
    EXPECT_EQ(Lit(), W() + H() - 1);
}

TEST_F(RasterDraw, ALineIsTheSameWhateverPartOfItIsVisible) {
    // Each line drawn on the whole image, then again in a small viewport whose origin
    // moves the coordinates: the viewport shows exactly the same pixels.
    const double lines[][4] = {
        {3, 4, 180, 97},       {190, 2, 10, 110},          {-500, -300, 700, 400},
        {-3e9, -1e9, 3e9, 1e9 + 77}, {50, -2e12, 60, 3e12}, {199, 119, 0, 0},
        {-1e18, 60, 1e18, 61},
    };
    for (const auto& l : lines) {
        MakeScreen(200, 120);
        DrawLine(l[0], l[1], l[2], l[3], kRed);
        const std::vector<uint32_t> whole = Pixels();
        MakeScreen(200, 120);
        SetViewport(60, 30, 139, 89);
        DrawLine(l[0] - 60, l[1] - 30, l[2] - 60, l[3] - 30, kRed);
        for (int y = 0; y < H(); ++y)
            for (int x = 0; x < W(); ++x) {
                const bool inside = x >= 60 && x <= 139 && y >= 30 && y <= 89;
                const uint32_t want = inside ? whole[static_cast<size_t>(y) * W() + x] : kBlack;
                ASSERT_EQ(At(x, y), want) << l[0] << "," << l[1] << " - " << l[2] << "," << l[3] << " at " << x
                                          << "," << y;
            }
    }
}

TEST_F(RasterDraw, LinesWithEndsFarBeyondAnyPrecisionKeepTheirPlace) {
    DrawLine(-1e30, -1e30, 1e30, 1e30, kRed);
    for (int x = 0; x < W(); ++x)
        for (int y = 0; y < H(); ++y) ASSERT_EQ(At(x, y) == kRed, x == y) << x << "," << y;
    MakeScreen(200, 120);
    DrawLine(-1e300, 5, 1e300, 5, kRed);
    for (int x = 0; x < W(); ++x) ASSERT_EQ(At(x, 5), kRed) << x;
    EXPECT_EQ(Lit(), W());
    // y = x / 4 through the corner, from ends 2^72 pixels away.
    MakeScreen(200, 120);
    DrawLine(-std::ldexp(1.0, 72), -std::ldexp(1.0, 70), std::ldexp(1.0, 72), std::ldexp(1.0, 70), kRed);
    for (int x = 0; x < W(); ++x) {
        int count = 0;
        for (int y = 0; y < H(); ++y)
            if (At(x, y) == kRed) {
                ++count;
                EXPECT_NEAR(y, x / 4.0, 0.75) << x;
            }
        EXPECT_EQ(count, 1) << x;
    }
    // Far away and short, or far away and parallel to the image: nothing.
    MakeScreen(200, 120);
    DrawLine(1e30, 1e30, 1e30 + 1e15, 1e30, kRed);
    DrawLine(-1e30, 1e25, 1e30, 1e25, kRed);
    EXPECT_EQ(Lit(), 0);
}

TEST_F(RasterDraw, LinesAreUnbrokenWithOnePixelPerMajorStep) {
    DrawLine(0, 0, 199, 37, kRed);
    for (int x = 0; x < W(); ++x) {
        int count = 0, row = -1;
        for (int y = 0; y < H(); ++y)
            if (At(x, y) == kRed) ++count, row = y;
        ASSERT_EQ(count, 1) << x;
        EXPECT_NEAR(row, x * 37.0 / 199.0, 0.5) << x;
    }
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(199, 37), kRed);
}

TEST_F(RasterDraw, DashPatternRunsFromBit15AlongThePlottedPixels) {
    DrawLine(0, 0, 31, 0, kRed, LineKind::Line, 0xF0F0);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(At(x, 0) == kRed, (x / 4) % 2 == 0) << x;
    // 0x0FF0: four pixels off, eight on, four off.
    DrawLine(0, 2, 15, 2, kGreen, LineKind::Line, 0x0FF0);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(At(x, 2) == kGreen, x >= 4 && x < 12) << x;
    // The pattern keeps its place when the start of the line is clipped away.
    DrawLine(-3, 4, 40, 4, kBlue, LineKind::Line, 0x8000);
    std::set<int> dots;
    for (int x = 0; x < W(); ++x)
        if (At(x, 4) == kBlue) dots.insert(x);
    EXPECT_EQ(dots, (std::set<int>{13, 29}));
    // A line drawn backwards starts its pattern at its own first point.
    DrawLine(40, 6, 0, 6, kBlue, LineKind::Line, 0x8000);
    dots.clear();
    for (int x = 0; x < W(); ++x)
        if (At(x, 6) == kBlue) dots.insert(x);
    EXPECT_EQ(dots, (std::set<int>{8, 24, 40}));
}

// The pixels of the line between the integer pixels (x0, y0) and (x1, y1) by its
// definition: step k of N along the major axis sits at the minor offset
// floor((2k·|dminor| + N) / 2N), dash bit 15 - ((phase + k) & 15); each kept only
// inside the vw x vh viewport. Returns the phase after the line.
unsigned ReferenceLine(long x0, long y0, long x1, long y1, int vw, int vh, uint16_t pattern, unsigned phase,
                       std::set<Pixel>& lit) {
    const long dx = x1 - x0, dy = y1 - y0;
    const bool xMajor = std::labs(dx) >= std::labs(dy);
    const long N = xMajor ? std::labs(dx) : std::labs(dy), a = xMajor ? std::labs(dy) : std::labs(dx);
    const long sm = (xMajor ? dx : dy) >= 0 ? 1 : -1, sn = (xMajor ? dy : dx) >= 0 ? 1 : -1;
    for (long k = 0; k <= N; ++k) {
        const long o = N == 0 ? 0 : (2 * k * a + N) / (2 * N);
        const long m = (xMajor ? x0 : y0) + sm * k, n = (xMajor ? y0 : x0) + sn * o;
        const long x = xMajor ? m : n, y = xMajor ? n : m;
        const bool on = (pattern >> (15 - ((phase + k) & 15))) & 1;
        if (on && x >= 0 && x < vw && y >= 0 && y < vh) lit.insert({static_cast<int>(x), static_cast<int>(y)});
    }
    return static_cast<unsigned>((phase + N + 1) & 15);
}

TEST_F(RasterDraw, ShortLinesAndBoxesMatchTheExactLineInsideAndAcrossTheViewportEdges) {
    // Random short lines and boxes (up to 40 pixels) about a 30 x 20 viewport at
    // (50, 40) of the image, so that many lie wholly inside, many cross an edge and
    // some miss it; solid and dashed. The image outside the viewport stays black.
    uint64_t seed = 12345;
    auto next = [&](long range) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<long>((seed >> 33) % static_cast<uint64_t>(range));
    };
    const uint16_t patterns[] = {0xFFFF, 0xF0F0, 0x8000, 0x0FF0, 0xAAAA, 0x1234};
    for (int trial = 0; trial < 3000; ++trial) {
        MakeScreen(200, 120);
        SetViewport(50, 40, 79, 59);
        const long x0 = next(50) - 10, y0 = next(40) - 10;
        const long x1 = x0 + next(81) - 40, y1 = y0 + next(81) - 40;
        const uint16_t pattern = patterns[next(6)];
        const bool box = trial % 4 == 3;
        DrawLine(static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1), static_cast<double>(y1),
                 kRed, box ? LineKind::Box : LineKind::Line, pattern);
        std::set<Pixel> want;
        if (!box) {
            ReferenceLine(x0, y0, x1, y1, 30, 20, pattern, 0, want);
        } else {
            // Clockwise from the top-left corner, each corner once, the dashes running on.
            const long l = std::min(x0, x1), r = std::max(x0, x1), t = std::min(y0, y1), b = std::max(y0, y1);
            if (l == r || t == b) {
                ReferenceLine(l, t, r, b, 30, 20, pattern, 0, want);
            } else {
                unsigned phase = ReferenceLine(l, t, r, t, 30, 20, pattern, 0, want);
                phase = ReferenceLine(r, t + 1, r, b, 30, 20, pattern, phase, want);
                phase = ReferenceLine(r - 1, b, l, b, 30, 20, pattern, phase, want);
                if (b - 1 >= t + 1) ReferenceLine(l, b - 1, l, t + 1, 30, 20, pattern, phase, want);
            }
        }
        std::set<Pixel> got;
        for (int y = 0; y < H(); ++y)
            for (int x = 0; x < W(); ++x)
                if (At(x, y) != kBlack) got.insert({x - 50, y - 40});
        ASSERT_EQ(got, want) << (box ? "box " : "line ") << x0 << "," << y0 << " - " << x1 << "," << y1
                             << " pattern " << std::hex << pattern;
    }
}

TEST_F(RasterDraw, DashesRunOnAroundBoxesWhoseLeftSideLiesFarOutside) {
    // The top side's length decides where the right side's dashes start: from just
    // past 2^29 pixels to 2^60 (each corner a whole double).
    const double lefts[] = {-536870917.0, -std::ldexp(1.0, 35) - 7, -std::ldexp(1.0, 40) - 3, -std::ldexp(1.0, 60)};
    for (const double l : lefts) {
        MakeScreen(200, 120);
        DrawLine(l, 2, 20, 15, kRed, LineKind::Box, 0x1234);
        auto on = [](long double k, unsigned phase) {
            const unsigned step = (phase + static_cast<unsigned>(std::fmod(k, 16.0L))) & 15u;
            return ((0x1234 >> (15 - step)) & 1) != 0;
        };
        const long double top = 20.0L - l;  // steps of the top side
        const unsigned right = static_cast<unsigned>(std::fmod(top + 1, 16.0L));
        const unsigned bottom = (right + 13) & 15u;
        std::set<Pixel> want;
        for (int x = 0; x <= 20; ++x)
            if (on(static_cast<long double>(x) - l, 0)) want.insert({x, 2});
        for (int k = 0; k <= 12; ++k)
            if (on(k, right)) want.insert({20, 3 + k});
        for (int x = 19; x >= 0; --x)
            if (on(19 - x, bottom)) want.insert({x, 15});
        EXPECT_EQ(LitSet(), want) << l;
    }
}

TEST_F(RasterDraw, LinesFromOnePointSetThePixelsOfSeparateLines) {
    // Fans of short and long lines in a world window, from starts inside, on the
    // edge and outside a viewport, with ends that are not numbers or far away among
    // them; each line in a colour of its own, so that the order of drawing shows.
    uint64_t seed = 99;
    auto next = [&] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    const double starts[][2] = {{0, 0}, {-29.9, 10}, {30, -18}, {45, 0}, {0.5, 0.25}, {kNaN, 0}, {0, kInf}};
    for (const auto& start : starts) {
        for (double reach : {1.5, 8.0, 70.0}) {
            std::vector<double> ends;
            for (int n = 0; n < 40; ++n) {
                ends.push_back(start[0] + (next() - 0.5) * reach);
                ends.push_back(start[1] + (next() - 0.5) * reach);
            }
            ends[6] = kNaN;
            ends[13] = -kInf;
            ends[20] = 1e300;
            const int count = static_cast<int>(ends.size() / 2);
            std::vector<uint32_t> one, fan;
            for (int pass = 0; pass < 2; ++pass) {
                MakeScreen(200, 120);
                SetViewport(20, 10, 179, 99);
                SetWorldWindow(-30, -20, 30, 20);
                if (pass == 0) {
                    for (int n = 0; n < count; ++n)
                        DrawLine(start[0], start[1], ends[2 * n], ends[2 * n + 1], 0xFF000000u + 40u * n + 1);
                    one = Pixels();
                } else {
                    for (int n = 0; n < count; ++n)
                        DrawLinesFrom(start[0], start[1], &ends[2 * n], 1, 0xFF000000u + 40u * n + 1);
                    const std::vector<uint32_t> singly = Pixels();
                    EXPECT_EQ(singly, one) << start[0] << "," << start[1] << " reach " << reach;
                    MakeScreen(200, 120);
                    SetViewport(20, 10, 179, 99);
                    SetWorldWindow(-30, -20, 30, 20);
                    DrawLinesFrom(start[0], start[1], ends.data(), count, kRed);
                    fan = Pixels();
                }
            }
            // All at once in one colour: the lit pixels of the lines drawn one by one.
            for (size_t p = 0; p < one.size(); ++p)
                ASSERT_EQ(fan[p] == kRed, one[p] != kBlack) << start[0] << "," << start[1] << " at " << p;
        }
    }
}

TEST_F(RasterDraw, ShortFanLinesSetThePixelsOfSeparateLinesInEveryMapping) {
    // Every end within ten pixels of the start (the short lines a fan gathers into
    // one block, and a ring beyond that block), from starts in the middle, at the
    // corners and on the edges of the viewport, so that ends fall outside and are
    // clipped; zero-length, steep, flat and negative lines among them; ends half a
    // pixel off, rounded to even. In pixels, in a window with y upward and in one
    // with y downward (one world unit per pixel, the starts a quarter pixel off).
    enum class Map { Pixels, YUp, YDown };
    const double starts[][2] = {{40, 30}, {0, 0}, {79, 59}, {0, 59}, {79, 0}, {40, 0}, {3, 57}};
    for (Map map : {Map::Pixels, Map::YUp, Map::YDown}) {
        auto setUp = [&] {
            MakeScreen(120, 90);
            SetViewport(10, 20, 89, 79);  // 80 x 60
            if (map == Map::YUp) SetWorldWindow(0, 0, 79, 59);
            if (map == Map::YDown) SetWorldWindow(0, 0, 79, 59, false);
        };
        const double off = map == Map::Pixels ? 0 : 0.25;
        for (const auto& start : starts) {
            // In world y upward, pixel row r is y = 59 - r.
            const double sx = start[0] + off, sy = map == Map::YUp ? 59 - start[1] + off : start[1] + off;
            std::vector<double> ends;
            for (int dy = -10; dy <= 10; ++dy)
                for (int dx = -10; dx <= 10; ++dx) {
                    ends.push_back(sx + dx + (dx % 3 == 0 ? 0.5 : 0));
                    ends.push_back(sy + dy + (dy % 4 == 0 ? -0.5 : 0));
                }
            const int count = static_cast<int>(ends.size() / 2);
            setUp();
            for (int n = 0; n < count; ++n) DrawLine(sx, sy, ends[2 * n], ends[2 * n + 1], kRed);
            const std::vector<uint32_t> lines = Pixels();
            setUp();
            DrawLinesFrom(sx, sy, ends.data(), count, kRed);
            ASSERT_EQ(Pixels(), lines) << static_cast<int>(map) << " from " << start[0] << "," << start[1];
            // One line at a time, each on a clean screen: the same pixels line by line.
            for (int n = 0; n < count; ++n) {
                setUp();
                DrawLine(sx, sy, ends[2 * n], ends[2 * n + 1], kGreen);
                const std::vector<uint32_t> one = Pixels();
                setUp();
                DrawLinesFrom(sx, sy, &ends[2 * n], 1, kGreen);
                ASSERT_EQ(Pixels(), one) << static_cast<int>(map) << " from " << start[0] << "," << start[1]
                                         << " to " << ends[2 * n] << "," << ends[2 * n + 1];
            }
        }
    }
}

TEST_F(RasterDraw, FanEndsOnAndBesideHalfPixelsRoundAsTheirOwnLines) {
    // World windows whose spans make the mapped ends land on halves of a pixel, or
    // a unit in the last place beside one, where a rounded quotient and any cheaper
    // form of it part; ends 0 to 2 doubles beside the world point of each half.
    const double spans[] = {3, 7, 10, 13, 0.1, 0.3, 29.7, 1e-3, 123.456, 6.02e5};
    for (bool yUp : {true, false}) {
        for (double span : spans) {
            const double spanY = 0.75 * span;
            auto setUp = [&] {
                MakeScreen(60, 50);
                SetViewport(10, 10, 49, 39);  // 40 x 30
                SetWorldWindow(0, 0, span, spanY, yUp);
            };
            const double sx = span / 2, sy = spanY / 2;
            for (int n = 0; n < 39; ++n)
                for (int k = -2; k <= 2; ++k) {
                    double ex = (n + 0.5) * span / 39, ey = (n % 29 + 0.5) * spanY / 29;
                    for (int t = 0; t < std::abs(k); ++t) {
                        ex = std::nextafter(ex, k > 0 ? kInf : -kInf);
                        ey = std::nextafter(ey, k > 0 ? -kInf : kInf);
                    }
                    setUp();
                    DrawLine(sx, sy, ex, ey, kRed);
                    const std::vector<uint32_t> line = Pixels();
                    setUp();
                    const double end[2] = {ex, ey};
                    DrawLinesFrom(sx, sy, end, 1, kRed);
                    ASSERT_EQ(Pixels(), line) << "span " << span << (yUp ? " up" : " down") << " to " << ex << ","
                                              << ey;
                }
        }
    }
}

TEST_F(RasterDraw, BoxesAreOutlinesAndFilledBoxesCoverBothCorners) {
    DrawLine(10, 10, 19, 14, kRed, LineKind::Box);
    EXPECT_EQ(Lit(), 2 * 10 + 2 * 5 - 4);
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(19, 14), kRed);
    EXPECT_EQ(At(15, 12), kBlack);
    DrawLine(45.4, 34.6, 30, 20, kGreen, LineKind::FilledBox);  // corners in either order, rounded
    int green = 0;
    for (int y = 0; y < H(); ++y)
        for (int x = 0; x < W(); ++x) green += At(x, y) == kGreen;
    EXPECT_EQ(green, 16 * 16);
    EXPECT_EQ(At(30, 20), kGreen);
    EXPECT_EQ(At(45, 35), kGreen);
    // A filled box over a huge world rectangle fills exactly the viewport.
    MakeScreen(200, 120);
    SetViewport(5, 6, 50, 60);
    SetWorldWindow(0, 0, 1, 1);
    DrawLine(-1e30, -1e30, 1e30, 1e30, kBlue, LineKind::FilledBox);
    EXPECT_EQ(Lit(), 46 * 55);
    EXPECT_EQ(At(5, 6), kBlue);
    EXPECT_EQ(At(50, 60), kBlue);
}

TEST_F(RasterDraw, DialogButtonRowsRoundAsTheDialogExpects) {
    // The image-saving dialog maps its world window pixel for pixel onto its panel.
    MakeScreen(1777, 1000);
    SetViewport(400, 250, 765, 780);
    SetWorldWindow(400, 250, 765, 780, false);
    const double y = 702.8;
    DrawLine(500, y - 7, 520, y + 21, kRed, LineKind::FilledBox);
    int top = -1, bottom = -1;
    for (int row = 0; row < H(); ++row)
        if (At(510, row) == kRed) {
            if (top < 0) top = row;
            bottom = row;
        }
    EXPECT_EQ(top, 696);
    EXPECT_EQ(bottom, 724);
}

// ---------------------------------------------------------------- circles

TEST_F(RasterDraw, TinyAndZeroRadiiSetOnlyTheCentre) {
    const double radii[] = {0, 0.49, -0.3, 1e-300};
    for (double r : radii) {
        MakeScreen(200, 120);
        DrawCircle(50, 60, r, kRed);
        EXPECT_EQ(Lit(), 1) << r;
        EXPECT_EQ(At(50, 60), kRed) << r;
    }
    // Half a pixel along x through the world window: a 10 km ring on a 38000 km wide
    // window of the full-size image is a dot.
    MakeScreen(1777, 1000);
    SetWorldWindow(-3000, -10000, 35000, 11375);
    DrawCircle(0, 0, 10, kRed);
    EXPECT_EQ(Lit(), 1);
}

TEST_F(RasterDraw, CirclesAreRoundUnbrokenAndSymmetric) {
    for (double r : {1.0, 2.0, 5.0, 10.0, 37.3}) {
        MakeScreen(200, 120);
        DrawCircle(100, 60, r, kRed);
        const std::set<Pixel> lit = LitSet();
        ASSERT_FALSE(lit.empty());
        for (const Pixel& p : lit) {
            const double d = std::hypot(p.first - 100, p.second - 60);
            EXPECT_NEAR(d, r, 0.75) << r;
            // Mirror images in both axes and the diagonal are drawn too.
            EXPECT_TRUE(lit.count({200 - p.first, p.second})) << r;
            EXPECT_TRUE(lit.count({p.first, 120 - p.second})) << r;
            EXPECT_TRUE(lit.count({100 + (p.second - 60), 60 + (p.first - 100)})) << r;
            // Every pixel has a neighbour on the ring (8-connected, no gaps).
            int neighbours = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((dx || dy) && lit.count({p.first + dx, p.second + dy})) ++neighbours;
            EXPECT_GE(neighbours, 2) << r;
        }
    }
}

TEST_F(RasterDraw, OutlinesAreClosedAndOnePixelThin) {
    // A fill in the outline's colour from the centre never leaks out, whatever the
    // radius and aspect; and no 2 x 2 block of the outline is solid.
    for (double aspect : {1.0, 0.5, 0.1, 1.7}) {
        for (double r = 1.5; r < 110; r += 0.83) {
            MakeScreen(240, 240);
            DrawCircle(120, 120, r, kRed, kNoValue, kNoValue, aspect);
            if (r * std::min(aspect, 1.0) >= 2) {
                for (int y = 0; y + 1 < H(); ++y)
                    for (int x = 0; x + 1 < W(); ++x)
                        ASSERT_FALSE(At(x, y) == kRed && At(x + 1, y) == kRed && At(x, y + 1) == kRed &&
                                     At(x + 1, y + 1) == kRed)
                            << "r " << r << " aspect " << aspect << " at " << x << "," << y;
            }
            if (r * aspect > 1.5 && r * aspect < 119) {
                FloodFill(120, 120, kRed, kRed);
                const double ry = std::max(r * aspect, 0.0);
                for (int y = 0; y < H(); ++y)
                    for (int x = 0; x < W(); ++x) {
                        const double ex = (x - 120) / (r + 1), ey = (y - 120) / (ry + 1);
                        if (ex * ex + ey * ey > 1) {
                            ASSERT_EQ(At(x, y), kBlack) << "leak: r " << r << " aspect " << aspect << " at " << x
                                                        << "," << y;
                        }
                    }
            }
        }
    }
}

TEST_F(RasterDraw, NegativeRadiusDrawsTheCircleOfItsSize) {
    DrawCircle(80, 50, 20, kRed, 1.6, 3.4);
    const std::vector<uint32_t> positive = Pixels();
    MakeScreen(200, 120);
    DrawCircle(80, 50, -20, kRed, 1.6, 3.4);
    EXPECT_EQ(Pixels(), positive);
}

TEST_F(RasterDraw, RadiusIsMeasuredAlongWorldXAndTheCircleStaysRound) {
    // x: 2 pixels per unit; y: 1 pixel per unit.
    SetViewport(0, 0, 198, 99);
    SetWorldWindow(0, 0, 99, 99);
    DrawCircle(49.5, 49.5, 10, kRed);
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (const Pixel& p : LitSet()) {
        minX = std::min(minX, p.first), maxX = std::max(maxX, p.first);
        minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
    }
    EXPECT_EQ(maxX - minX, 40);
    EXPECT_EQ(maxY - minY, 40);
}

TEST_F(RasterDraw, AspectScalesTheVerticalRadius) {
    DrawCircle(100, 60, 40, kRed, kNoValue, kNoValue, 0.5);
    int minY = 999, maxY = -1, minX = 999, maxX = -1;
    for (const Pixel& p : LitSet()) {
        minX = std::min(minX, p.first), maxX = std::max(maxX, p.first);
        minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
    }
    EXPECT_EQ(maxX - minX, 80);
    EXPECT_EQ(maxY - minY, 40);
    // Aspect 0: the ellipse collapses to a horizontal line.
    MakeScreen(200, 120);
    DrawCircle(100, 60, 30, kRed, kNoValue, kNoValue, 0);
    EXPECT_EQ(Lit(), 61);
    for (int x = 70; x <= 130; ++x) EXPECT_EQ(At(x, 60), kRed);
    // Aspect 1.5: taller than wide.
    MakeScreen(200, 120);
    DrawCircle(100, 60, 20, kRed, kNoValue, kNoValue, 1.5);
    minY = 999, maxY = -1;
    for (const Pixel& p : LitSet()) minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
    EXPECT_EQ(maxY - minY, 60);
}

TEST_F(RasterDraw, ArcsRunCounterClockwiseFromStartToEnd) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        double start, end;
        bool (*keep)(int dx, int dyUp);
    } cases[] = {
        {0, pi / 2, [](int dx, int dy) { return dx >= 0 && dy >= 0; }},
        {pi / 2, 3 * pi / 2, [](int dx, int) { return dx <= 0; }},
        {3 * pi / 2, pi / 2, [](int dx, int) { return dx >= 0; }},  // through angle 0
        {pi, 2 * pi, [](int, int dy) { return dy <= 0; }},
        {kNoValue, pi / 2, [](int dx, int dy) { return dx >= 0 && dy >= 0; }},  // start 0
    };
    for (const Case& c : cases) {
        MakeScreen(200, 120);
        DrawCircle(100, 60, 30, kRed);
        const std::set<Pixel> full = LitSet();
        MakeScreen(200, 120);
        DrawCircle(100, 60, 30, kRed, c.start, c.end);
        const std::set<Pixel> arc = LitSet();
        for (const Pixel& p : full) {
            const int dx = p.first - 100, dyUp = 60 - p.second;
            // Pixels on the arc's edge directions may go either way.
            if (dx == 0 || dyUp == 0) continue;
            EXPECT_EQ(arc.count(p) == 1, c.keep(dx, dyUp)) << c.start << ".." << c.end << " at " << dx << "," << dyUp;
        }
        for (const Pixel& p : arc) EXPECT_TRUE(full.count(p)) << "arc pixel off the circle";
    }
    // 0 to 2π is the whole circle.
    MakeScreen(200, 120);
    DrawCircle(100, 60, 30, kRed);
    const std::vector<uint32_t> full = Pixels();
    MakeScreen(200, 120);
    DrawCircle(100, 60, 30, kRed, 0, 2 * pi);
    EXPECT_EQ(Pixels(), full);
}

TEST_F(RasterDraw, HugeCirclesDrawOnlyTheirVisibleOutline) {
    // Radius 10^7 pixels with the top of the circle crossing the image.
    const double r = 1e7;
    DrawCircle(100, 60 + r, r, kRed);
    for (int x = 0; x < W(); ++x) {
        const long double dx = x - 100;
        const long double y = 60 + r - std::sqrt(static_cast<long double>(r) * r - dx * dx);
        int count = 0;
        for (int row = 0; row < H(); ++row)
            if (At(x, row) == kRed) {
                ++count;
                EXPECT_NEAR(row, static_cast<double>(y), 0.5) << x;
            }
        EXPECT_EQ(count, 1) << x;
    }
    // A circle enclosing the whole viewport, or wholly outside it, draws nothing.
    MakeScreen(200, 120);
    DrawCircle(100, 60, 1e7, kRed);
    DrawCircle(100, 60, 1e15, kRed);
    DrawCircle(5e9, 60, 1e3, kRed);
    DrawCircle(100, 60, kInf, kRed);
    DrawCircle(100, 60, kNaN, kRed);
    DrawCircle(100, 60, 10, kRed, kNoValue, kNoValue, kInf);
    EXPECT_EQ(Lit(), 0);
    // A huge world circle through a zoomed-in window: its visible part is a line.
    MakeScreen(200, 120);
    SetWorldWindow(-1, 6370, 1, 6370 + 2.0 * 119 / 199);  // 2 km across, square pixels
    DrawCircle(0, 0, 6371, kRed);
    int columns = 0;
    for (int x = 0; x < W(); ++x) {
        int count = 0;
        for (int row = 0; row < H(); ++row) count += At(x, row) == kRed;
        columns += count >= 1;
    }
    EXPECT_EQ(columns, W());
}

// ---------------------------------------------------------------- fill and clear

TEST_F(RasterDraw, FloodFillStopsAtTheBorderColour) {
    DrawLine(10, 10, 40, 30, kRed, LineKind::Box);
    SetPixel(20, 20, kBlue);  // an island of another colour is filled over
    FloodFill(15, 15, kGreen, kRed);
    for (int y = 11; y <= 29; ++y)
        for (int x = 11; x <= 39; ++x) ASSERT_EQ(At(x, y), kGreen) << x << "," << y;
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(9, 9), kBlack);
    EXPECT_EQ(At(41, 20), kBlack);
    // Starting on the border fills nothing.
    const std::vector<uint32_t> before = Pixels();
    FloodFill(10, 20, kBlue, kRed);
    EXPECT_EQ(Pixels(), before);
}

TEST_F(RasterDraw, FloodFillWithTheBorderColourFillsTheDisc) {
    // The planet of the single-impact study: outline, then a fill in its own colour.
    const uint32_t planet = MakeColor(0, 0, 155);
    DrawCircle(100, 60, 30, planet);
    FloodFill(100, 70, planet, planet);
    for (int y = 0; y < H(); ++y)
        for (int x = 0; x < W(); ++x) {
            const double d = std::hypot(x - 100, y - 60);
            if (d < 29) {
                ASSERT_EQ(At(x, y), planet) << x << "," << y;
            }
            if (d > 31) {
                ASSERT_EQ(At(x, y), kBlack) << x << "," << y;
            }
        }
}

TEST_F(RasterDraw, FloodFillStaysInTheViewport) {
    SetViewport(50, 20, 89, 59);
    FloodFill(5, 5, kGreen, kRed);
    EXPECT_EQ(Lit(), 40 * 40);
    EXPECT_EQ(At(50, 20), kGreen);
    EXPECT_EQ(At(49, 20), kBlack);
}

TEST_F(RasterDraw, ClearViewportUsesTheBackgroundThatSetColorLeft) {
    SetColor(kWhite, kBlue);
    SetColor(kRed);  // foreground alone: the background stays blue
    EXPECT_EQ(BackgroundColour(), kBlue);
    EXPECT_EQ(ForegroundColour(), kRed);
    SetViewport(10, 20, 19, 29);
    ClearViewport();
    EXPECT_EQ(Lit(), 100);
    EXPECT_EQ(At(10, 20), kBlue);
    EXPECT_EQ(At(20, 20), kBlack);
}

}  // namespace

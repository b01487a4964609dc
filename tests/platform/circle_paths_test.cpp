// DrawCircle draws full round circles on a path of its own and many equal circles
// from a stamp; both must set exactly the pixels of the sampled outline that every
// other circle takes, whatever the view, radius, aspect sign or clipping.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/raster.h"
#include "platform/raster_test_support.h"

namespace {

using raster_test::ScreenTest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class CirclePaths : public ScreenTest {
protected:
    void SetUp() override { MakeScreen(1777, 1000); }

    void Clear() { std::fill_n(ImagePixels(image_), static_cast<size_t>(W()) * H(), kBlack); }

    // A viewport and world window of one of several kinds: the whole image or a part
    // of it, world windows from ten to ten million units wide, y up or down, or none.
    void View(std::mt19937_64& rng, int kind) {
        std::uniform_real_distribution<double> u(0, 1);
        if (kind % 3 == 0) {
            SetViewport(0, 0, 1776, 999);
        } else {
            const double x1 = 300 * u(rng), y1 = 200 * u(rng);
            SetViewport(x1, y1, x1 + 200 + 1200 * u(rng), y1 + 100 + 600 * u(rng));
        }
        if (kind % 4 == 3) {
            ResetWorldWindow();
            return;
        }
        const double width = std::pow(10.0, 1 + 6 * u(rng));
        const double x1 = (u(rng) - 0.5) * width, y1 = (u(rng) - 0.5) * width;
        SetWorldWindow(x1, y1, x1 + width, y1 + width * (0.3 + u(rng)), kind % 2 == 0);
    }
    // The world rectangle the viewport shows.
    struct Window {
        double x1, y1, x2, y2;
        double Width() const { return x2 - x1; }
        double Height() const { return y2 - y1; }
    };
    Window Shown() const {
        const ViewState v = CurrentView();
        if (v.hasWorld) return {v.wx1, v.wy1, v.wx2, v.wy2};
        return {0, 0, static_cast<double>(v.vx2 - v.vx1 + 1), static_cast<double>(v.vy2 - v.vy1 + 1)};
    }

    static std::string Hex(uint32_t colour) {
        char text[12];
        std::snprintf(text, sizeof text, "%08x", colour);
        return text;
    }
    // The pixels each drawing leaves, each from a cleared screen; the first that
    // differ are named.
    template <typename A, typename B>
    ::testing::AssertionResult SamePixels(A expected, B got) {
        Clear();
        expected();
        const std::vector<uint32_t> want = Pixels();
        Clear();
        got();
        const std::vector<uint32_t> have = Pixels();
        size_t differing = 0;
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        for (size_t i = 0; i < have.size(); ++i) {
            if (have[i] == want[i]) continue;
            if (differing++ == 0) result = ::testing::AssertionFailure();
            if (differing <= 3)
                result << "pixel " << i % W() << "," << i / W() << " expected " << Hex(want[i]) << " got "
                       << Hex(have[i]) << "; ";
        }
        if (differing > 0) result << differing << " pixels differ";
        return result;
    }
};

// Full round circles, from below half a pixel to far beyond the viewport, some with
// negative radii or aspect -1, plus concentric rings in sub-pixel steps as the
// planet disc draws them.
TEST_F(CirclePaths, RoundPathGivesTheSampledOutline) {
    std::mt19937_64 rng(20240601);
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 150; ++round) {
        View(rng, round);
        const Window w = Shown();
        struct Circle {
            double x, y, r, aspect;
            uint32_t colour;
        };
        std::vector<Circle> circles;
        for (int k = 0; k < 30; ++k) {
            const double x = w.x1 + (u(rng) * 1.6 - 0.3) * w.Width();
            const double y = w.y1 + (u(rng) * 1.6 - 0.3) * w.Height();
            const double r = w.Width() * std::pow(10.0, -4 + 6 * u(rng)) * (k % 7 == 0 ? -1 : 1);
            circles.push_back({x, y, r, k % 5 == 0 ? -1.0 : kNaN, 0xFF000001u + static_cast<uint32_t>(k)});
        }
        const double cx = w.x1 + u(rng) * w.Width(), cy = w.y1 + u(rng) * w.Height();
        for (int k = 0; k < 40; ++k)
            circles.push_back({cx, cy, w.Width() * (0.001 + 0.0071 * k), kNaN, 0xFF000100u + static_cast<uint32_t>(k)});
        ASSERT_TRUE(SamePixels(
            [&] {
                for (const Circle& c : circles) raster::DrawSampledCircle(c.x, c.y, c.r, c.colour, kNaN, kNaN, c.aspect);
            },
            [&] {
                for (const Circle& c : circles) DrawCircle(c.x, c.y, c.r, c.colour, kNaN, kNaN, c.aspect);
            }))
            << "round " << round;
    }
}

// Radii in pixels where the root of a sample lands on or next to a half (whole
// radii, halves, squares of Pythagorean triples), centred at, near and beyond each
// edge and corner of the viewport, and at the borders of the round path's range.
TEST_F(CirclePaths, RoundPathMatchesAtEdgesAndAwkwardRadii) {
    MakeScreen(320, 240);
    SetViewport(40, 30, 279, 209);  // 240 x 180
    ResetWorldWindow();
    const double radii[] = {0.49, 0.5, 0.51, 0.7071067811865476, 1, 1.5, 2.5, 4.999999999999999, 5,
                            5.000000000000001, 12.5, 13, 25, 65.5, 100, 100.5, 377.25, 1000, 5000, 1e6, 1e9,
                            1073741823.0, 1073741825.0};
    const double edgesX[] = {-1e9, -300, -1, 0, 0.5, 1, 120, 239, 240, 241, 600, 1e9};
    const double edgesY[] = {-200, -0.5, 0, 1, 90, 179, 180, 181, 500};
    for (double r : radii)
        for (double x : edgesX)
            for (double y : edgesY)
                ASSERT_TRUE(SamePixels([&] { raster::DrawSampledCircle(x, y, r, kRed, kNaN, kNaN, kNaN); },
                                       [&] { DrawCircle(x, y, r, kRed); }))
                    << "radius " << r << " at " << x << "," << y;
}

// The small circles of a distant debris field, from half a pixel to two: radii
// where a sample's root reaches a half (0.5, 1.5, √1.25, ...) and their neighbours,
// on whole and sub-pixel centres, inside, touching and across the viewport's edges.
TEST_F(CirclePaths, SmallCirclesGiveTheSampledOutline) {
    MakeScreen(64, 48);
    SetViewport(8, 6, 55, 41);  // 48 x 36
    ResetWorldWindow();
    std::vector<double> radii;
    for (double r : {0.5, 0.75, 1.0, 1.118033988749895, 1.25, 1.4142135623730951, 1.5, 1.8027756377319946,
                     1.9999999999999998, 2.0})
        for (double k : {-2.0, -1.0, 0.0, 1.0, 2.0}) radii.push_back(r + k * 0x1p-52 * r);
    std::mt19937_64 rng(20261215);
    std::uniform_real_distribution<double> u(0.5, 2.0);
    for (int k = 0; k < 200; ++k) radii.push_back(u(rng));
    const double places[] = {-1.5, 0, 1, 1.5, 2, 2.49, 3, 20.5, 21, 44.5, 45, 46, 47, 48.2};
    for (double r : radii)
        for (double x : places)
            for (double y : places)
                ASSERT_TRUE(SamePixels([&] { raster::DrawSampledCircle(x, y, r, kRed, kNaN, kNaN, kNaN); },
                                       [&] { DrawCircle(x, y, r, kRed); }))
                    << "radius " << r << " at " << x << "," << y;
}

// Many circles of one radius from one stamp, for radii from a fraction of a pixel to
// beyond the screen, centres inside, across the edges and far outside.
TEST_F(CirclePaths, StampsGiveTheCircleOfTheirRadius) {
    std::mt19937_64 rng(99);
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 150; ++round) {
        View(rng, round);
        const Window w = Shown();
        const double radius = w.Width() * std::pow(10.0, -4 + 3.5 * u(rng)) * (round % 9 == 0 ? -1 : 1);
        std::vector<std::array<double, 2>> centres;
        for (int k = 0; k < 300; ++k)
            centres.push_back({w.x1 + (u(rng) * 1.4 - 0.2) * w.Width(), w.y1 + (u(rng) * 1.4 - 0.2) * w.Height()});
        centres.push_back({kNaN, w.y1});
        centres.push_back({w.x1 - 1e300, w.y1});
        const CircleStamp stamp = MakeCircleStamp(radius);
        ASSERT_TRUE(SamePixels(
            [&] {
                uint32_t colour = 0xFF000001u;
                for (const auto& c : centres) DrawCircle(c[0], c[1], radius, colour++);
            },
            [&] {
                uint32_t colour = 0xFF000001u;
                for (const auto& c : centres) DrawCircle(c[0], c[1], stamp, colour++);
            }))
            << "round " << round << " radius " << radius;
    }
}

// A stamp made for one view and used after the view changed still draws the circle
// of its radius in the new view; so does one too large to prepare.
TEST_F(CirclePaths, StampsFollowAChangedView) {
    SetWorldWindow(0, 0, 1000, 600);
    const CircleStamp small = MakeCircleStamp(4);
    const CircleStamp large = MakeCircleStamp(1e9);
    EXPECT_EQ(large.view, 0u);
    struct Change {
        void (*apply)();
    } changes[] = {
        {[] { SetWorldWindow(0, 0, 250, 150); }},
        {[] { SetViewport(10, 10, 500, 400); }},
        {[] { ResetWorldWindow(); }},
    };
    for (const Change& change : changes) {
        change.apply();
        for (const CircleStamp* stamp : {&small, &large})
            ASSERT_TRUE(SamePixels(
                [&] {
                    DrawCircle(100, 100, stamp->radius, kGreen);
                    DrawCircle(1, 3, stamp->radius, kBlue);
                },
                [&] {
                    DrawCircle(100, 100, *stamp, kGreen);
                    DrawCircle(1, 3, *stamp, kBlue);
                }))
                << "radius " << stamp->radius;
    }
}

// Rings about one centre drawn together leave the pixels of the same rings drawn
// one by one: growing radii in sub-pixel and in whole-pixel steps, from below the
// size where they start to share the work to far beyond the viewport, centres
// inside, near the edges and outside; also equal, shrinking and negative radii.
// Circles thousands to a billion times larger than the screen, their arcs through
// it at every angle, or passing just outside it, or around it: the same pixels as
// the sampled outline.
TEST_F(CirclePaths, CirclesFarLargerThanTheScreenGiveTheSampledOutline) {
    std::mt19937_64 rng(20261215);
    std::uniform_real_distribution<double> u(0, 1);
    ResetWorldWindow();
    for (int round = 0; round < 120; ++round) {
        if (round % 3 == 0) SetViewport(0, 0, 1776, 999);
        else SetViewport(100, 50, 1300, 750);
        const Window w = Shown();
        const double r = std::pow(2.0, 11 + 18.9 * u(rng));
        const double angle = 2 * 3.141592653589793 * u(rng);
        // A point of the outline in or near the viewport, the centre r away from it.
        const double px = w.x1 + (u(rng) * 1.2 - 0.1) * w.Width(), py = w.y1 + (u(rng) * 1.2 - 0.1) * w.Height();
        const double x = px - r * std::cos(angle), y = py - r * std::sin(angle);
        ASSERT_TRUE(SamePixels([&] { raster::DrawSampledCircle(x, y, r, kWhite, kNaN, kNaN, kNaN); },
                               [&] { DrawCircle(x, y, r, kWhite); }))
            << "round " << round << " radius " << r << " angle " << angle;
    }
}

// Such a circle costs the distances of its visible arc: none when the whole
// screen lies inside it or outside it, a few per visible pixel when it crosses.
TEST_F(CirclePaths, CirclesFarLargerThanTheScreenCostOnlyTheirVisibleArc) {
    ResetWorldWindow();
    struct Case {
        const char* what;
        double x, y, r;
        uint64_t most;
    };
    const double r = 33554432;  // 2^25 pixels
    const Case cases[] = {
        {"screen inside, centred", 888, 500, r, 0},
        {"screen inside, near the outline", 888, 500 + r - 1200, r, 0},
        {"screen outside, near the outline", 888, 500 + r + 1200, r, 0},
        {"outline across the screen", 888, 500 + r, r, 8 * 1777},
        {"outline down the screen", 888 + r, 500, r, 8 * 1000},
        {"outline through a corner", 0.7071067811865476 * r, 0.7071067811865476 * r, r, 8 * 1777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        const uint64_t before = raster::g_roundSampleCount;
        DrawCircle(c.x, c.y, c.r, kWhite);
        EXPECT_LE(raster::g_roundSampleCount - before, c.most + 8 * raster::kSampleBlock);
    }
}

// A stamp is made only for circles that fit the screen image; a larger one is
// drawn by DrawCircle with its radius, with the same pixels.
TEST_F(CirclePaths, NoStampForCirclesLargerThanTheScreen) {
    ResetWorldWindow();
    EXPECT_NE(MakeCircleStamp(1777).view, 0u);
    EXPECT_FALSE(MakeCircleStamp(1777).offsets.empty());
    for (double r : {1778.0, 20000.0, 1000000.0}) {
        SCOPED_TRACE(r);
        const CircleStamp stamp = MakeCircleStamp(r);
        EXPECT_EQ(stamp.view, 0u);
        EXPECT_TRUE(stamp.offsets.empty());
        EXPECT_TRUE(SamePixels([&] { DrawCircle(400, 300 + r, r, kWhite); },
                               [&] { DrawCircle(400, 300 + r, stamp, kWhite); }));
    }
}

TEST_F(CirclePaths, ConcentricCirclesGiveTheCirclesOneByOne) {
    std::mt19937_64 rng(4242);
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 120; ++round) {
        View(rng, round);
        const Window w = Shown();
        const ViewState v = CurrentView();
        const double pixel = w.Width() / (v.vx2 - v.vx1);  // world units per pixel
        // The centre: inside, just across an edge or corner, or well outside.
        const double fx[] = {u(rng), -0.02 * u(rng), 1 + 0.02 * u(rng), -0.5, 1.3};
        const double fy[] = {u(rng), -0.03 * u(rng), 1 + 0.03 * u(rng), 0.5, -0.4};
        const double x = w.x1 + fx[round % 5] * w.Width(), y = w.y1 + fy[(round / 5) % 5] * w.Height();
        std::vector<double> radii;
        const double step = pixel * (round % 3 == 0 ? 0.45 : round % 3 == 1 ? 1.0 : 0.05 + 3 * u(rng));
        const double start = pixel * 20 * u(rng) * u(rng);
        const int count = 20 + static_cast<int>(600 * u(rng));
        for (int k = 0; k < count; ++k) radii.push_back(start + step * k);
        if (round % 10 == 4) radii.insert(radii.begin() + count / 2, 3, radii[count / 2]);  // equal radii
        if (round % 10 == 7) std::swap(radii[count / 3], radii[count / 3 + 5]);            // not in order
        if (round % 10 == 9) radii.back() = -radii.back();                                 // negative
        std::vector<uint32_t> colours;
        for (size_t k = 0; k < radii.size(); ++k) colours.push_back(0xFF000001u + static_cast<uint32_t>(k));
        ASSERT_TRUE(SamePixels(
            [&] {
                for (size_t k = 0; k < radii.size(); ++k) DrawCircle(x, y, radii[k], colours[k]);
            },
            [&] { DrawConcentricCircles(x, y, radii.data(), colours.data(), static_cast<int>(radii.size())); }))
            << "round " << round << " step " << step / pixel << " px from " << start / pixel << " px";
    }
}

// A disc drawn again with the same arguments lays down its kept pixels only where
// the box it covers holds what it held before; a mark under it, a changed colour or
// another window draws it anew. Every drawing must equal the circles one by one.
TEST_F(CirclePaths, ADiscDrawnAgainGivesTheSamePixelsWhateverLiesUnderIt) {
    std::mt19937_64 rng(77);
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 24; ++round) {
        View(rng, round);
        const Window w = Shown();
        const ViewState v = CurrentView();
        const double pixel = w.Width() / (v.vx2 - v.vx1);
        const double x = w.x1 + (round % 4 == 3 ? -0.1 : u(rng)) * w.Width(), y = w.y1 + u(rng) * w.Height();
        std::vector<double> radii;
        std::vector<uint32_t> colours;
        for (int k = 0; k < 300; ++k) {
            radii.push_back(pixel * (7 + 0.8 * k));
            colours.push_back(0xFF000100u + static_cast<uint32_t>(k));
        }
        auto oneByOne = [&](uint32_t under) {
            if (under) DrawCircle(x, y, radii[40], under);
            for (size_t k = 0; k < radii.size(); ++k) DrawCircle(x, y, radii[k], colours[k]);
        };
        auto disc = [&](uint32_t under) {
            if (under) DrawCircle(x, y, radii[40], under);
            DrawConcentricCircles(x, y, radii.data(), colours.data(), static_cast<int>(radii.size()));
        };
        // Kept, laid down again, then over a mark, then again plain, then another colour.
        for (uint32_t under : {0u, 0u, 0xFFABCDEFu, 0u, 0xFF123456u, 0u})
            ASSERT_TRUE(SamePixels([&] { oneByOne(under); }, [&] { disc(under); })) << "round " << round;
        colours[150] = 0xFFFF0000u;
        ASSERT_TRUE(SamePixels([&] { oneByOne(0); }, [&] { disc(0); })) << "round " << round << " new colour";
        SetWorldWindow(w.x1, w.y1, w.x2 + pixel, w.y2);
        ASSERT_TRUE(SamePixels([&] { oneByOne(0); }, [&] { disc(0); })) << "round " << round << " new window";
    }
}

TEST(RoundHalfEven, AgreesWithNearbyint) {
    const double values[] = {0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, 2.5000000000000004,
                             4503599627370495.5, 4503599627370497.0, -4503599627370495.5, 1e300, -0.0, 123456.5};
    for (double v : values) EXPECT_EQ(raster::RoundHalfEven(v), std::nearbyint(v)) << v;
    EXPECT_TRUE(std::isnan(raster::RoundHalfEven(kNaN)));
}

// The clear fills whole rows at once when the viewport is as wide as the image, row
// by row otherwise; widths that are no multiple of the fill's block leave nothing out
// and touch nothing beside the viewport.
TEST_F(CirclePaths, ClearViewportFillsExactlyTheViewport) {
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {{0, 0, 1776, 999}, {0, 17, 1776, 18}, {3, 5, 3, 5}, {1, 2, 17, 40}, {100, 0, 1776, 999}};
    for (const Case& c : cases) {
        Clear();
        SetViewport(0, 0, 1776, 999);
        SetColor(kWhite, kBlue);
        SetViewport(c.x1, c.y1, c.x2, c.y2);
        ClearViewport();
        int wrong = 0;
        for (int y = 0; y < H(); ++y)
            for (int x = 0; x < W(); ++x) {
                const bool inside = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
                wrong += At(x, y) != (inside ? kBlue : kBlack);
            }
        EXPECT_EQ(wrong, 0) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

}  // namespace

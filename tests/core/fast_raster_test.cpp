// The frame loop's own pixel and circle drawing gives exactly the pixels of the
// platform's SetPixel and DrawCircle, for any window, viewport and size.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "core/core_test_support.h"
#include "core/fast_raster.h"

namespace {

// Draws the same shapes once through the platform calls and once through fast_raster::Map on the
// shared screen image, then compares every pixel.
class FastRasterTest : public core_test::CoreFixture {
protected:
    // Copies the whole screen image, so the snapshot survives the Clear that follows it.
    std::vector<uint32_t> Pixels() {
        const int32_t image = ScreenImage();
        const uint32_t* p = ImagePixels(image);
        return std::vector<uint32_t>(p, p + static_cast<size_t>(ImageWidth(image)) * ImageHeight(image));
    }
    void Clear() {
        const int32_t image = ScreenImage();
        std::fill_n(ImagePixels(image), static_cast<size_t>(ImageWidth(image)) * ImageHeight(image), 0u);
    }
    // A viewport and world window of one of several kinds.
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
};

}  // namespace

TEST_F(FastRasterTest, CirclesMatchDrawCircle) {
    std::mt19937_64 rng(20240601);
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 150; ++round) {
        View(rng, round);
        const ViewState view = CurrentView();
        // Without a world window the view is in pixels, so the screen's own 1777 by 1000 extent is
        // used as the window.
        const double wx1 = view.hasWorld ? view.wx1 : 0, wx2 = view.hasWorld ? view.wx2 : 1777;
        const double wy1 = view.hasWorld ? view.wy1 : 0, wy2 = view.hasWorld ? view.wy2 : 1000;
        const double w = wx2 - wx1;
        std::vector<std::array<double, 4>> circles;
        for (int k = 0; k < 30; ++k) {
            // Centres lie from 30% before the window to 30% past it, so some circles are clipped
            // or entirely off-screen.
            const double x = wx1 + (u(rng) * 1.6 - 0.3) * w;
            const double y = wy1 + (u(rng) * 1.6 - 0.3) * (wy2 - wy1);
            // From below half a pixel to far beyond the viewport.
            const double r = w * std::pow(10.0, -4 + 6 * u(rng)) * (k % 7 == 0 ? -1 : 1);
            // The fourth entry is the circle's index, used to give it a distinct colour. Every
            // seventh radius is negative.
            circles.push_back({x, y, r, static_cast<double>(k)});
        }
        // Concentric circles in small steps, like the planet disc.
        const double cx = wx1 + u(rng) * w, cy = wy1 + u(rng) * (wy2 - wy1);
        // Radii grow from 0.001 to 0.2779 of the window width in steps of 0.0071.
        for (int k = 0; k < 40; ++k) circles.push_back({cx, cy, w * (0.001 + 0.0071 * k), 100.0 + k});

        Clear();
        // 0xFF000000 plus index plus one keeps every colour nonzero, so a cleared pixel cannot
        // match a drawn one.
        for (const auto& c : circles) DrawCircle(c[0], c[1], c[2], 0xFF000000u + static_cast<uint32_t>(c[3]) + 1);
        const std::vector<uint32_t> expected = Pixels();
        Clear();
        // Map::Current is called after View in every round, so each round's map follows that
        // round's view.
        const fast_raster::Map map = fast_raster::Map::Current();
        for (const auto& c : circles) map.Circle(c[0], c[1], c[2], 0xFF000000u + static_cast<uint32_t>(c[3]) + 1);
        const std::vector<uint32_t> got = Pixels();
        size_t differing = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            // Only the first three differences are reported, with x and y taken from rows of 1777
            // pixels. The assertion after the loop uses the full count.
            if (got[i] != expected[i] && differing < 3)
                ADD_FAILURE() << "pixel " << i % 1777 << "," << i / 1777 << std::hex << " platform " << expected[i]
                              << " here " << got[i];
            differing += got[i] != expected[i];
        }
        ASSERT_EQ(differing, 0u) << "round " << round;
    }
}

TEST_F(FastRasterTest, PixelsMatchSetPixel) {
    std::mt19937_64 rng(77);
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 200; ++round) {
        View(rng, round);
        const ViewState view = CurrentView();
        const double wx1 = view.hasWorld ? view.wx1 : 0, wx2 = view.hasWorld ? view.wx2 : 1777;
        const double wy1 = view.hasWorld ? view.wy1 : 0, wy2 = view.hasWorld ? view.wy2 : 1000;
        std::vector<std::pair<double, double>> points;
        for (int k = 0; k < 2000; ++k)
            points.emplace_back(wx1 + (u(rng) * 1.2 - 0.1) * (wx2 - wx1), wy1 + (u(rng) * 1.2 - 0.1) * (wy2 - wy1));
        // A NaN and a far out-of-range point check that both drawers give the same result for
        // unusable coordinates.
        points.emplace_back(std::nan(""), 0);
        points.emplace_back(1e300, -1e300);
        Clear();
        uint32_t colour = 0xFF000001u;
        for (const auto& p : points) SetPixel(p.first, p.second, colour++);
        const std::vector<uint32_t> expected = Pixels();
        Clear();
        const fast_raster::Map map = fast_raster::Map::Current();
        colour = 0xFF000001u;
        for (const auto& p : points) map.Pixel(p.first, p.second, colour++);
        ASSERT_EQ(Pixels(), expected) << "round " << round;
    }
}

// Ties go to the even neighbour, as nearbyint does in the default rounding mode. The list holds
// the largest double below 0.5, values around 2^52 where the spacing of doubles reaches one half
// and then one, and values far beyond any integer type.
TEST(RoundHalfEven, AgreesWithNearbyint) {
    const double values[] = {0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, 2.5000000000000004,
                             4503599627370495.5, 4503599627370497.0, -4503599627370495.5, 1e300, -0.0, 123456.5};
    for (double v : values) EXPECT_EQ(fast_raster::RoundHalfEven(v), std::nearbyint(v)) << v;
}

TEST_F(FastRasterTest, OutlinesOfOneRadiusMatchDrawCircle) {
    std::mt19937_64 rng(99);
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 150; ++round) {
        View(rng, round);
        const ViewState view = CurrentView();
        const double wx1 = view.hasWorld ? view.wx1 : 0, wx2 = view.hasWorld ? view.wx2 : 1777;
        const double wy1 = view.hasWorld ? view.wy1 : 0, wy2 = view.hasWorld ? view.wy2 : 1000;
        const double w = wx2 - wx1;
        // One radius per round, from 1e-4 to about 0.32 of the window width, and negative every
        // ninth round.
        const double radius = w * std::pow(10.0, -4 + 3.5 * u(rng)) * (round % 9 == 0 ? -1 : 1);
        std::vector<std::pair<double, double>> centres;
        for (int k = 0; k < 300; ++k)
            centres.emplace_back(wx1 + (u(rng) * 1.4 - 0.2) * w, wy1 + (u(rng) * 1.4 - 0.2) * (wy2 - wy1));
        Clear();
        uint32_t colour = 0xFF000001u;
        for (const auto& c : centres) DrawCircle(c.first, c.second, radius, colour++);
        const std::vector<uint32_t> expected = Pixels();
        Clear();
        const fast_raster::Map map = fast_raster::Map::Current();
        // The outline is computed once for the radius and reused for all 300 centres, and it must
        // give the same pixels as DrawCircle with that radius.
        const fast_raster::Map::Outline outline = map.OutlineOf(radius);
        colour = 0xFF000001u;
        for (const auto& c : centres) map.Circle(c.first, c.second, outline, radius, colour++);
        const std::vector<uint32_t> got = Pixels();
        size_t differing = 0;
        for (size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
        ASSERT_EQ(differing, 0u) << "round " << round << " radius " << radius;
    }
}

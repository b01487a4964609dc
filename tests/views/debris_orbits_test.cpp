// The debris-orbit display called directly after a scene's set-up: the inset and
// the full-screen picture, the sampling of the debris, the scene groups, and the
// inset on smaller screen images.
#include <gtest/gtest.h>

#include <string>

#include "core/core_test_support.h"
#include "program/frame_test_support.h"
#include "views/views.h"

using namespace frame_test;
using core_test::Rgb;

namespace {

const uint32_t kRed = Rgb(255, 0, 0);
const uint32_t kTeal = Rgb(0, 155, 155);
const uint32_t kOchre = Rgb(155, 155, 0);
const uint32_t kEarthOrbit = Rgb(0, 0, 255);
const uint32_t kJupiterOrbit = Rgb(100, 255, 100);
const uint32_t kBorder = Rgb(100, 100, 50);

// A speed (km/s) whose orbit ellipse has a semi-major axis of about 171,350
// (1000 km): well apart from the nucleus's ellipses of about 74,800.
constexpr double kFastDebris = 1.0e6;
constexpr double kFastSize = 171350;

class DebrisOrbitTest : public FrameFixture {
protected:
    void Start(const std::string& scene) {
        StartScene(scene);
        // No debris yet: the nucleus alone moves.
        for (int i = 0; i <= 405; ++i)
            for (int j = 0; j <= 405; ++j) ParticleState(i, j) = 0;
        ParticleState(150, 150) = 1;
        SetColor(Rgb(255, 255, 255), Rgb(0, 0, 0));
        SetViewport(0, 0, 1776, 999);
        FillScreen(Rgb(200, 0, 0));
    }
    static void FillScreen(uint32_t colour) {
        const int32_t image = ScreenImage();
        uint32_t* pixels = ImagePixels(image);
        for (int n = 0; n < ImageWidth(image) * ImageHeight(image); ++n) pixels[n] = colour;
    }
    static bool ColourInInset(uint32_t colour) {
        return core_test::ColoursIn(core_test::ScreenFrame(), 1150, 200, 1750, 537).count(colour) > 0;
    }
    // The top of an ellipse of semi-major axis a around (149,600 - a, 0), aspect 0.5.
    static bool EllipseTopShows(double a, uint32_t colour) {
        const double pixelsPerUnit = 600.0 / 1800000.0;
        const double up = 0.5 * a * pixelsPerUnit;          // pixels above the axis
        return ColourNear(149600 - a, up / (337.0 / 600000.0), colour, 2);
    }
};

}  // namespace

TEST_F(DebrisOrbitTest, InsetHasItsFrameOrbitsAndTheNucleusOrbit) {
    Start(kF3);
    DebrisOrbitDisplay();
    EXPECT_EQ(host.framesPresented, 0);  // the caller presents
    for (auto [x, y] : {std::pair{1149, 199}, {1751, 199}, {1149, 538}, {1751, 538}, {1400, 199}})
        EXPECT_EQ(Screen(x, y), kBorder) << x << "," << y;
    EXPECT_EQ(Screen(1148, 300), Rgb(200, 0, 0));
    EXPECT_EQ(Screen(1160, 210), Rgb(0, 0, 0));
    const ViewState view = CurrentView();
    EXPECT_EQ(view.vx1, 1150);
    EXPECT_EQ(view.vy2, 537);
    EXPECT_EQ(view.wx1, -1400000);
    EXPECT_EQ(view.wy2, 300000);

    // (149,600, 0) lies under the nucleus's ellipses, which reach the Earth's orbit there.
    EXPECT_TRUE(ColourNear(0, 149600 * (600.0 / 1800000) / (337.0 / 600000), kEarthOrbit));
    EXPECT_TRUE(ColourNear(-778000, 0, kJupiterOrbit));
    EXPECT_TRUE(ColourNear(-730000 + 28000, 160000, Rgb(255, 255, 100)));  // Jupiter's sketch
    // Every speed that occurs gives nearly the same ellipse, of semi-major axis about 74,800.
    EXPECT_TRUE(EllipseTopShows(74800, kRed));
    EXPECT_FALSE(ColourInInset(kTeal));
    EXPECT_FALSE(ColourInInset(kOchre));
}

TEST_F(DebrisOrbitTest, EveryKthSurfaceParticleAndEverySecondDebrisParticleGetsAnEllipse) {
    struct Case {
        const char* scene;
        int k;
    };
    for (const Case& c : {Case{kF3, 8}, Case{kF5, 4}, Case{kF1, 4}}) {
        SCOPED_TRACE(c.scene);
        const bool fromAbove = std::string(c.scene) == kF1;
        for (int count : {c.k - 1, c.k}) {
            Start(c.scene);
            // Qualifying particles scattered over columns and layers; the others do not count.
            for (int n = 0; n < count; ++n) SurfaceVX(1 + 37 * n, 1 + n % 7) = kFastDebris;
            SurfaceVX(5000, 3) = -5;
            DebrisOrbitDisplay();
            EXPECT_EQ(ColourInInset(kOchre), count == c.k) << count;
            if (!fromAbove) {
                EXPECT_EQ(EllipseTopShows(kFastSize, kOchre), count == c.k) << count;
            }
        }
    }
    for (int count : {1, 2, 3}) {
        Start(kF3);
        for (int n = 0; n < count; ++n) {
            ParticleState(10 + n, 20) = 1.2;
            ParticleVX(10 + n, 20) = kFastDebris;
        }
        ParticleState(30, 30) = 1;  // a comet particle is no debris
        ParticleVX(30, 30) = kFastDebris;
        DebrisOrbitDisplay();
        EXPECT_EQ(ColourInInset(kTeal), count >= 2) << count;
        EXPECT_EQ(EllipseTopShows(kFastSize, kTeal), count >= 2) << count;
    }
}

TEST_F(DebrisOrbitTest, SceneGroupsDrawTheirOwnBackgrounds) {
    // Seen from above the orbits flatten to aspect 0.1 and Jupiter's sketch moves.
    Start(kF1);
    DebrisOrbitDisplay();
    EXPECT_TRUE(ColourNear(0, 149600 * 0.1 * (600.0 / 1800000) / (337.0 / 600000), kEarthOrbit));
    EXPECT_FALSE(ColourNear(0, 149600 * (600.0 / 1800000) / (337.0 / 600000), kEarthOrbit));
    EXPECT_TRUE(ColourNear(-630000 + 25000, 30000, Rgb(255, 255, 100)));
    EXPECT_TRUE(EllipseTopShows(74800, kRed));

    Start(kF3);
    DebrisOrbitDisplay();
    EXPECT_TRUE(ColourNear(0, 149600 * (600.0 / 1800000) / (337.0 / 600000), kEarthOrbit));

    // Crossing from the Sun: the nucleus's ellipses sit around (10,000 - 0.4 A, 40,000 - 0.29 A).
    Start(kF4);
    DebrisOrbitDisplay();
    const double a = 74800, w = 10000 - 0.4 * a, y = 40000 - 0.29 * a;
    EXPECT_TRUE(ColourNear(w, y + 0.5 * a * (600.0 / 1800000) / (337.0 / 600000), kRed, 2));
    EXPECT_FALSE(EllipseTopShows(74800, kRed));

    // The solar-system scenes: a cyan Sun and the nucleus's orbit, no planets.
    Start("Encke");
    DebrisOrbitDisplay();
    EXPECT_TRUE(ColourInInset(Rgb(0, 255, 255)));
    EXPECT_FALSE(ColourInInset(kEarthOrbit));
    EXPECT_FALSE(ColourInInset(Rgb(255, 255, 0)));
    EXPECT_TRUE(ColourInInset(kRed));

    // Any other scene: the empty inset.
    Start(kJupiterYear);
    DebrisOrbitDisplay();
    EXPECT_EQ(core_test::ColoursIn(core_test::ScreenFrame(), 1150, 200, 1750, 537),
              std::set<uint32_t>{Rgb(0, 0, 0)});
}

TEST_F(DebrisOrbitTest, FullScreenPictureClearsPresentsAndDrawsOverTheWholeImage) {
    Start(kF3);
    DebrisImageFlag = "Yes";
    DebrisOrbitDisplay();
    EXPECT_EQ(host.framesPresented, 1);
    EXPECT_EQ(core_test::ColoursIn(host.lastFrame, 0, 0, 1776, 999), std::set<uint32_t>{Rgb(0, 0, 0)});
    const ViewState view = CurrentView();
    EXPECT_EQ(view.vx1, 0);
    EXPECT_EQ(view.vx2, 1776);
    EXPECT_EQ(view.vy2, 999);
    int px, py;
    ASSERT_TRUE(ScreenPixelOf(149600, 0, px, py));
    EXPECT_NEAR(px, 1529, 1);
    EXPECT_NEAR(py, 500, 1);
    EXPECT_TRUE(ColourNear(0, 149600 * (1776.0 / 1800000) / (999.0 / 600000), kEarthOrbit));
    EXPECT_TRUE(ColourNear(-778000, 0, kJupiterOrbit));
    EXPECT_EQ(Screen(1776, 0), Rgb(0, 0, 0));
}

// The inset stands at fixed pixels of the full-size image: a smaller image shows
// the part of it that lies on it, at the same pixels, or nothing, and no failure
// is reported.
TEST_F(DebrisOrbitTest, SmallerImagesCutTheInset) {
    Start(kF3);
    DebrisOrbitDisplay();
    const Frame full = core_test::ScreenFrame();

    SetScreenImage(CreateImage(1440, 810));
    FillScreen(Rgb(200, 0, 0));
    DebrisOrbitDisplay();
    const Frame cut = core_test::ScreenFrame();
    int differing = 0;
    for (int y = 199; y <= 538; ++y)
        for (int x = 1149; x <= 1439; ++x) differing += core_test::PixelAt(full, x, y) != core_test::PixelAt(cut, x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(Screen(1149, 199), kBorder);
    EXPECT_EQ(Screen(1439, 199), kBorder);
    EXPECT_EQ(CurrentView().vx2, 1439);

    SetScreenImage(CreateImage(800, 450));
    FillScreen(Rgb(200, 0, 0));
    DebrisOrbitDisplay();
    EXPECT_EQ(core_test::ColoursIn(core_test::ScreenFrame(), 0, 0, 799, 449), std::set<uint32_t>{Rgb(200, 0, 0)});
    EXPECT_TRUE(host.failures.empty());

    DebrisImageFlag = "Yes";
    DebrisOrbitDisplay();
    EXPECT_EQ(CurrentView().vx2, 799);
    EXPECT_EQ(CurrentView().vy2, 449);
}

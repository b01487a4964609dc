// Predicted-orbit dots: their number and interval in each scene family, the view
// projections of the solar-system dots, the unit handling of the two Jupiter
// families, and the dots of a running scene against the nucleus's real path.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/scene_table.h"
#include "core/core_test_support.h"
#include "program/frame_test_support.h"
#include "views/views.h"

using namespace frame_test;
using core_test::Rgb;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

const uint32_t kGreen = Rgb(0, 255, 0);
const uint32_t kWhite = Rgb(255, 255, 255);

class PredictorTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        VelocityStep = 1;
        TimeStep = 1;
        TimeScale = 1;
        // No pull: the test particle runs straight on.
        SunGM = 0;
        PlanetGM = 0;
        PlanetX = -1e9;  // far off, so that its distance is never 0
        SunX = -1e9;
        ViewName = "Left";
        AutoRotate = "Off";
    }
    void StartState(double x, double y, double z, double vx, double vy, double vz) {
        CometStartX = x;
        CometStartY = y;
        CometStartZ = z;
        CometStartVX = vx;
        CometStartVY = vy;
        CometStartVZ = vz;
        ParticleX(150, 150) = x;
        ParticleY(150, 150) = y;
        ParticleZ(150, 150) = z;
        ParticleVX(150, 150) = vx;
        ParticleVY(150, 150) = vy;
        ParticleVZ(150, 150) = vz;
    }
    // The pixels of one colour that one call draws on a black screen.
    PixelSet Dots(double wx1, double wy1, double wx2, double wy2, uint32_t colour) {
        SetViewport(0, 0, 1776, 999);
        SetColor(kWhite, Rgb(0, 0, 0));
        ClearViewport();
        SetWorldWindow(wx1, wy1, wx2, wy2, true);
        OrbitPathPredictor();
        PixelSet dots;
        const Frame f = core_test::ScreenFrame();
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                if (core_test::PixelAt(f, x, y) == colour) dots.insert({x, y});
        return dots;
    }
    static std::pair<int, int> PixelOf(double x, double y) {
        double px = -1, py = -1;
        WorldToPixel(x, y, px, py);
        return {static_cast<int>(px), static_cast<int>(py)};
    }
};

}  // namespace

// Straight runs, each at a speed and in a world window that put neighbouring marks
// at least two pixels apart and the whole run on the screen: every mark shows as a
// pixel of its own.
TEST_F(PredictorTest, EachFamilyMarksItsNumberOfDots) {
    struct Case {
        const char* scene;
        double timeScale;
        double speed;  // km per step
        double width;  // world units across the screen
        size_t dots;
        uint32_t colour;
    };
    const Case cases[] = {
        {kF3, 1, 1, 4440, 400, kGreen},                          // 4000 steps, every 10th
        {"Impact jupiter in lower case", 1, 1, 4440, 400, kGreen},  // no Jupiter name
        {kStImpact, 1, 0.1, 2664, 833, kGreen},                  // 25000, every 30th
        {kStOrbit, 1, 0.1, 2664, 833, kGreen},
        {"Encke", 5, 0.5, 1776, 300, kGreen},                    // 600 times the time scale, every 10th
        {"Encke", 1, 1, 1776, 60, kGreen},
        {kJupiterYear, 1, 2e5, 1776 * 1e7, 100, kWhite},         // 10000, every 100th; circles of one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " x" + std::to_string(c.timeScale));
        ::StartScene(c.scene);
        TimeScale = c.timeScale;
        ViewName = "Top";
        AutoRotate = "Off";
        const double height = c.width * 999 / 1776;
        StartState(c.width / 1e4, height / 2, 0, c.speed, 0, 0);
        EXPECT_EQ(Dots(0, 0, c.width, height, c.colour).size(), c.dots);
    }
}

// The first dot comes after k - 1 steps (the step counter starts at 1), the last
// after limit - 1.
TEST_F(PredictorTest, MarksFallAfterStepsKMinusOneToLimitMinusOne) {
    ::StartScene(kF1);
    StartState(0.1, 500, 0, 1, 0, 0);
    const PixelSet dots = Dots(0, 0, 1776, 999, kGreen);
    EXPECT_TRUE(dots.count(PixelOf(9.1, 500)));
    EXPECT_FALSE(dots.count(PixelOf(10.1, 500)));
    EXPECT_TRUE(dots.count(PixelOf(1769.1, 500)));
    for (int x = 0; x <= 8; ++x) EXPECT_FALSE(dots.count({x, PixelOf(0, 500).second})) << x;
}

TEST_F(PredictorTest, SolarDotsFollowTheView) {
    ::StartScene(kStOrbit);
    const double x = 300, y = 200, z = -150;
    StartState(x, y, z, 0, 0, 0);  // standing still: every dot on one point
    RotationAngle = 30;
    const double b = DegreesToRadians(30.0f);
    struct ViewCase {
        const char* view;
        const char* rotate;
        double h, v;
    };
    const ViewCase cases[] = {
        {"Top", "Off", x, y},
        {"Top", "On", x, y * Sine(b) + z * Cosine(b)},
        {"Top", "", x, y * Sine(b) + z * Cosine(b)},
        {"Front", "Off", x, z},
        {"Bottom", "Off", x, -y},
        {"Back", "Off", x, -z},
        {"LeftSide", "Off", z, y},
        {"RightSide", "Off", -z, y},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(std::string(c.view) + "/" + c.rotate);
        ViewName = c.view;
        AutoRotate = c.rotate;
        const PixelSet dots = Dots(-888, -500, 888, 499, kGreen);
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_EQ(*dots.begin(), PixelOf(c.h, c.v));
    }
    ViewName = "Trio";
    const PixelSet trio = Dots(-8.88e8, -5e8, 8.88e8, 4.99e8, kGreen);
    EXPECT_EQ(trio, (PixelSet{PixelOf(x, y + 2e8), PixelOf(x, z - 2e8), PixelOf(-z - 5e8, y + 2e8)}));
    ViewName = "Left";
    EXPECT_TRUE(Dots(-888, -500, 888, 499, kGreen).empty());
}

// "Impact Earth not Jupiter" reads the velocity in the particles' unit divided by
// 1000 and steps positions times 1000: on the same nucleus in the orbital plane it
// marks the same places as the other Jupiter scenes.
TEST_F(PredictorTest, EarthNotJupiterStepsTheJupiterEquationsInItsOwnUnits) {
    StartScene(kEarthNotJupiter);
    const double wx = 1776 * 2e7, wy = 999 * 2e7;  // circles of one pixel
    SunMass = 1;
    const PixelSet a = Dots(-wx / 2, -wy / 2, wx / 2, wy / 2, kWhite);
    EXPECT_EQ(SunMass, TenPowerTimes(1.9891L, 30));  // put back to the set-up's value
    ::StartScene(kJupiterYear);
    const PixelSet b = Dots(-wx / 2, -wy / 2, wx / 2, wy / 2, kWhite);
    size_t shared = 0;
    for (const auto& p : a) shared += b.count(p);
    EXPECT_EQ(a.size(), 100u);  // 100 circles of one pixel each
    EXPECT_EQ(b.size(), 100u);
    EXPECT_GE(shared, 95u);     // the pulls differ only in how 32-bit values round
    EXPECT_EQ(ParticleX(150, 150), CometStartX);  // nothing real moves
}

// In a running F1 the dot after 99 steps lies where the nucleus is after 99 frames,
// and without PathMode the first frame has no dots.
TEST_F(PredictorTest, DotsOfARunningSceneLieOnTheNucleusPath) {
    auto firstFrame = [this](int16_t pathMode) {
        StartScene(kF1);
        AutoZoom = 0;  // the same world window in every frame
        PathMode = pathMode;
        host.AddScript({"wait:1000"});  // no key meanwhile
        RunFrames(1);
        return host.lastFrame;
    };
    auto greens = [](const Frame& f) {
        size_t n = 0;
        for (uint32_t p : f.pixels) n += (p | 0xFF000000u) == kGreen;
        return n;
    };
    const Frame without = firstFrame(0);
    const Frame first = firstFrame(1);
    // The Earth's outline figure is green too; some 50 dots lie on the screen.
    EXPECT_GT(greens(first), greens(without) + 40);

    RunFrames(98);
    ASSERT_EQ(StepCount, 99);
    const auto [px, py] = PixelOf(ParticleX(150, 150), ParticleY(150, 150));
    bool green = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) green |= core_test::PixelAt(first, px + dx, py + dy) == kGreen;
    EXPECT_TRUE(green) << px << "," << py;
    EXPECT_FALSE(core_test::PixelAt(without, px, py) == kGreen);
}

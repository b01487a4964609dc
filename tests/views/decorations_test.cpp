// The Moon and the Earth's tilt figure, drawn into the screen image and read back.
// With KELVARA_TEST_IMAGES set to a folder, the pictures are also saved there as
// bitmaps to look at.
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "../physics/physics_test_support.h"
#include "program/program.h"
#include "views/views.h"

namespace {

using namespace phys_test;

class Decorations : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        EarthScene();
        ClearViewport();
    }

    // A world window of `kmPerPixel` around (cx, cy) over the whole image.
    static void Window(double cx, double cy, double kmPerPixel) {
        SetWorldWindow(cx - 888.5 * kmPerPixel, cy - 500 * kmPerPixel, cx + 888.5 * kmPerPixel,
                       cy + 500 * kmPerPixel);
    }

    static uint32_t At(double x, double y) { return ReadPixel(x, y) | 0xFF000000u; }

    // The colours of the pixels within `km` of a world point.
    static std::set<uint32_t> Near(double x, double y, double km) {
        std::set<uint32_t> colours;
        for (double dy = -km; dy <= km; dy += 1)
            for (double dx = -km; dx <= km; dx += 1) colours.insert(At(x + dx, y + dy));
        return colours;
    }

    static void Save(const char* name) {
        const char* folder = std::getenv("KELVARA_TEST_IMAGES");
        if (!folder) return;
        int32_t image = ScreenImage();
        std::string file = std::string(folder) + "/" + name;
        SaveImageAsBmp(image, file);
    }
};

TEST_F(Decorations, MoonDiscAndPatches) {
    const double mx = PlanetX + 384400, my = PlanetY;
    Window(mx, my, 4);
    DrawMoon();
    Save("moon");
    const uint32_t light = MakeColor(200, 200, 200), mid = MakeColor(100, 100, 100), dark = MakeColor(80, 80, 80),
                   white = MakeColor(255, 255, 255), black = MakeColor(0, 0, 0);
    // Rings 20 km apart: 5 pixels.
    EXPECT_TRUE(Near(mx - 1717, my, 5).count(light));
    EXPECT_TRUE(Near(mx, my + 890 + 500, 5).count(mid));
    EXPECT_TRUE(Near(mx - 350 + 200, my - 100, 5).count(mid));
    EXPECT_TRUE(Near(mx + 950 + 300, my + 100, 5).count(dark));
    EXPECT_TRUE(Near(mx - 350 + 180, my - 900, 5).count(white));
    // Nothing beyond the disc's rim.
    for (double a = 0; a < 6.28; a += 0.1)
        EXPECT_EQ(At(mx + 1900 * std::cos(a), my + 1900 * std::sin(a)), black) << a;
    // Exactly these colours and black.
    std::set<uint32_t> all;
    for (double y = my - 1900; y <= my + 1900; y += 4)
        for (double x = mx - 1900; x <= mx + 1900; x += 4) all.insert(At(x, y));
    EXPECT_EQ(all, (std::set<uint32_t>{light, mid, dark, white, black}));
}

TEST_F(Decorations, TiltTextIsPrintedAtItsPixel) {
    struct Case {
        float tilt;
        const char* text;
    };
    for (const Case c : {Case{23.4f, " Earth Tilt: 23.4        "}, Case{-3, " Earth Tilt:-3        "}}) {
        SCOPED_TRACE(c.text);
        SetViewport(0, 0, 1776, 999);
        ClearViewport();
        Window(PlanetX, PlanetY, 20);  // the figure stays below the text's rows
        EarthTilt = c.tilt;
        DrawEarthTiltAndOutline();
        std::vector<uint32_t> drawn(ImagePixels(ScreenImage()), ImagePixels(ScreenImage()) + 1777 * 40);
        ClearViewport();
        DrawTextAt(100, 10, c.text);
        const uint32_t* expected = ImagePixels(ScreenImage());
        int differing = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 1777; ++x) differing += (drawn[y * 1777 + x] | 0xFF000000u) != (expected[y * 1777 + x] | 0xFF000000u);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(Decorations, AxisTurnsWithTheTilt) {
    const uint32_t blue = MakeColor(0, 0, 255), red = MakeColor(255, 0, 0);
    Window(PlanetX, PlanetY, 10);
    EarthTilt = 0;
    DrawEarthTiltAndOutline();
    Save("tilt0");
    // Horizontal through the centre, dashed blue and red.
    std::set<uint32_t> axis;
    for (double x = -6000; x <= -3000; x += 10) axis.insert(At(PlanetX + x, PlanetY));
    EXPECT_TRUE(axis.count(blue));
    EXPECT_TRUE(axis.count(red));
    EXPECT_TRUE(axis.size() <= 3);  // blue, red, and green where the figure crosses

    ClearViewport();
    EarthTilt = 23.4f;
    DrawEarthTiltAndOutline();
    Save("tilt23");
    const double t = 23.4 * 3.141592653589793 / 180;
    std::set<uint32_t> tilted;
    for (double r = -6000; r <= -3000; r += 10) tilted.insert(At(PlanetX + r * std::cos(t), PlanetY + r * std::sin(t)));
    EXPECT_TRUE(tilted.count(blue) || tilted.count(red));
    // The right end lies above the +x direction.
    std::set<uint32_t> end = Near(PlanetX + 6371 * std::cos(t) * 0.97, PlanetY + 6371 * std::sin(t) * 0.97, 20);
    EXPECT_TRUE(end.count(blue) || end.count(red));
    EXPECT_FALSE(Near(PlanetX + 5000, PlanetY, 15).count(blue));
}

TEST_F(Decorations, OutlineFigureColours) {
    Window(PlanetX, PlanetY, 10);
    EarthTilt = -23.4f;
    DrawEarthTiltAndOutline();
    Save("tilt-23");
    std::set<uint32_t> all;
    const uint32_t* p = ImagePixels(ScreenImage());
    for (int n = 1777 * 40; n < 1777 * 1000; ++n) all.insert(p[n] | 0xFF000000u);
    EXPECT_EQ(all, (std::set<uint32_t>{MakeColor(0, 0, 0), MakeColor(0, 0, 255), MakeColor(255, 0, 0),
                                       MakeColor(0, 255, 0), MakeColor(180, 180, 0), MakeColor(110, 110, 255)}));
    // Twenty parallel band lines, 2 km apart, near (41.5, 6300) turned by the tilt.
    const double a = (41.5 + 23.4) * 3.141592653589793 / 180;
    EXPECT_TRUE(Near(PlanetX + 6300 * std::sin(a) - 20, PlanetY + 6300 * std::cos(a) - 20, 20).count(
        MakeColor(110, 110, 255)));
}

}  // namespace

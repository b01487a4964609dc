// The two procedures that no scene calls: the sinking step's angle record and the
// angle diagnostics printer.
#include "impact_stats/impact_test_support.h"

namespace {

using namespace impact_test;

class Diagnostics : public DemoFixture {
protected:
    void SetUp() override {
        DemoFixture::SetUp();
        for (int b = 0; b <= 100; ++b) AngleHistogramCount(b) = AngleHistogramPercent(b) = 0;
        SetColor(Rgb(255, 255, 255), Rgb(0, 0, 0));
    }
};

TEST_F(Diagnostics, RecordImpactAngleDrawsAndCountsOnly) {
    float px = 7000, x = 6970, py = 0.4f, y = 0.4f, pz = 0, z = 0, computed = 4, speed = 12.5f;
    RecordImpactAngle(px, x, py, y, pz, z, computed, speed);
    EXPECT_EQ(AngleHistogramCount(18), 1);  // straight in
    EXPECT_EQ(AngleHistogramPercent(18), 25);
    const Frame f = ScreenFrame();
    EXPECT_TRUE(TextAtPixel(f, 800, 3, " Impact Speed:   12.5  km/s", Rgb(0, 0, 0), Rgb(215, 215, 215), false));
    // 90.00001: pi as a 32-bit float is a hair above pi.
    EXPECT_TRUE(TextAtPixel(f, 1100, 3, " Impact Angle:   90.00   ", Rgb(0, 0, 0), Rgb(215, 215, 215), false));
    EXPECT_EQ(ForegroundColour(), Rgb(255, 255, 255));
    EXPECT_EQ(px, 7000);  // nothing passed is changed
}

TEST_F(Diagnostics, PrinterOnlyInPathMode1) {
    float label = 3, index = 7, x = 10, px = 10, y = 20, py = 10, z = 0, pz = 0, radius = 6400, computed = 2,
          speed = 11;
    PathMode = 0;
    host.PushKey("q");
    ShowAngleDiagnostics(label, index, x, px, y, py, z, pz, radius, computed, speed);
    double total = 0;
    for (int b = 0; b <= 20; ++b) total += AngleHistogramCount(b);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(host.KeysWaiting(), 0u);  // the key is read whatever the mode

    PathMode = 1;  // a step straight along +y at previous x 10, y 10: path 90, planet ~89.9
    ShowAngleDiagnostics(label, index, x, px, y, py, z, pz, radius, computed, speed);
    const Frame f = ScreenFrame();
    const uint32_t fg = Rgb(255, 255, 255), bg = Rgb(0, 0, 0);
    EXPECT_TRUE(TextAtPixel(f, 600, 70, " 7  Comet Angle:   90   ", fg, bg, false));
    EXPECT_TRUE(TextAtPixel(f, 600, 15, " 7  Z              3     ", fg, bg, false));
    EXPECT_TRUE(TextAtPixel(f, 600, 120, " 7  Impact Speed:  11   km/s", fg, bg, false));
    // Previous x > 0, y >= 0: planet angle + path angle, above 100: bin 20.
    EXPECT_EQ(AngleHistogramCount(20), 1);
    EXPECT_EQ(AngleHistogramPercent(20), 50);
}

TEST_F(Diagnostics, PrinterQuadrantsAndOutOfRangeHeight) {
    PathMode = 1;
    // Previous y beyond the radius: ArcSine gives 0, the planet angle 90; a step
    // along -y gives -90, and at x <= 0, y < 0 the impact angle is 90 - 90 = 0: bin 0.
    float label = 0, index = 1, x = -5, px = -5, y = -9000, py = -8000, z = 0, pz = 0, radius = 6400, computed = 1,
          speed = 1;
    ShowAngleDiagnostics(label, index, x, px, y, py, z, pz, radius, computed, speed);
    EXPECT_EQ(AngleHistogramCount(0), 1);
    EXPECT_TRUE(TextAtPixel(ScreenFrame(), 600, 40, " 1  Planet Angle:  90   ", Rgb(255, 255, 255), Rgb(0, 0, 0),
                            false));
    EXPECT_TRUE(TextAtPixel(ScreenFrame(), 600, 70, " 1  Comet Angle:  -90   ", Rgb(255, 255, 255), Rgb(0, 0, 0),
                            false));
}

}  // namespace

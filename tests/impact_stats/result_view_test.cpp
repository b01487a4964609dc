// The result view: the coastline's pen rule and the marks of the stored impact
// details.
#include "impact_stats/impact_test_support.h"

namespace {

using namespace impact_test;

class ResultView : public DemoFixture {
protected:
    // The pixel of the world point (x, y) in the calculation window.
    uint32_t At(double x, double y) {
        double px = 0, py = 0;
        WorldToPixel(x, y, px, py);
        return PixelAt(host.lastFrame, static_cast<int>(px), static_cast<int>(py));
    }
    void Detail(int i, int j, double x, double y, double z, double size, uint32_t colour) {
        ParticleState(i, j) = 1;
        ParticleX(i, j) = x;
        ParticleY(i, j) = y;
        ParticleZ(i, j) = z;
        ParticleSize(i, j) = size;
        ParticleColour(i, j) = static_cast<int32_t>(colour);
    }
};

TEST_F(ResultView, NoDetailsShowsDiscBarsAndTable) {
    FieldRowsUsed = 0;
    impact_stats::DrawResultView(demo);
    EXPECT_EQ(At(0, 0), Rgb(110, 110, 170));        // the darker disc's centre
    EXPECT_EQ(At(-12000, 3000), Rgb(0, 0, 0));      // the erased middle band
    EXPECT_EQ(PixelAt(host.lastFrame, 1700, 10), Rgb(215, 215, 215));
    EXPECT_EQ(PixelAt(host.lastFrame, 1700, 900), Rgb(50, 50, 100));
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(ResultView, MarksByHemisphereAndRowsInUse) {
    FieldRowsUsed = 1;  // rows 1 and 2 are read
    const uint32_t red = Rgb(255, 0, 0), green = Rgb(0, 255, 0);
    Detail(1, 1, 3000, 2000, 100, 300, red);     // upper hemisphere
    Detail(2, 300, -3000, -2000, 0, 300, green); // on the dividing plane
    Detail(3, 1, 0, 3000, 100, 300, red);        // row 3: not in use
    ParticleState(1, 2) = 1;                     // a stored contact without size and colour
    ParticleX(1, 2) = -4000;
    ParticleY(1, 2) = 1000;
    ColourOverride = "Yellow";  // not consulted
    impact_stats::DrawResultView(demo);
    EXPECT_EQ(At(3300, 2000), red);
    EXPECT_EQ(At(-2700, -2000), green);
    EXPECT_NE(At(300, 3000), red);
    EXPECT_EQ(At(-4000, 1000), Rgb(0, 0, 0));  // one black pixel on the disc
    EXPECT_NE(At(-3983, 1000), Rgb(0, 0, 0));

    demo.StatsViewName = "Bottom";  // world x is -x; z = 100 is hidden, z = 0 shows
    impact_stats::DrawResultView(demo);
    EXPECT_NE(At(-3300, 2000), red);
    EXPECT_EQ(At(3300, -2000), green);
}

TEST_F(ResultView, CoastlineSegmentsFollowTheirFirstPoint) {
    for (int p = 1; p <= 1101; ++p) OutlineX(p) = OutlineY(p) = OutlineZ(p) = 0;
    // A visible point followed by a hidden one: drawn whole.
    OutlineX(1) = -3000, OutlineY(1) = 0, OutlineZ(1) = 100;
    OutlineX(2) = -1000, OutlineY(2) = 0, OutlineZ(2) = -100;
    // A hidden point followed by a visible one: skipped.
    OutlineX(3) = 1000, OutlineY(3) = 3000, OutlineZ(3) = -100;
    OutlineX(4) = 3000, OutlineY(4) = 3000, OutlineZ(4) = 100;
    // Point 1100 is the last one read; its partner 1101 lifts the pen, and nothing fails.
    OutlineX(1100) = 2000, OutlineY(1100) = -3000, OutlineZ(1100) = 100;
    impact_stats::DrawResultView(demo);
    const uint32_t white = Rgb(255, 255, 255);
    EXPECT_EQ(At(-2000, 0), white);
    EXPECT_NE(At(2000, 3000), white);
    EXPECT_NE(At(1000, -1500), white);  // no line toward point 1101 at the origin
    EXPECT_TRUE(host.failures.empty());
}

}  // namespace

// The comet slots' colours and bands, the footprint colours, the footprints' ring
// sets in the six views, and the speed filter's bands and texts.
#include <gtest/gtest.h>

#include <string>

#include "planet/footprints.h"
#include "planet/globe_views.h"
#include "planet/speed_filter.h"
#include "support/test_support.h"

namespace {

TEST(SlotPalette, CometColoursAndBands) {
    struct Case {
        int slot;
        uint32_t colour;
        int first, last;
    };
    const Case cases[] = {
        {0, MakeColor(0, 255, 0), 1, 75},        {1, MakeColor(255, 0, 0), 76, 95},
        {2, MakeColor(0, 0, 255), 96, 110},      {3, MakeColor(255, 255, 255), 111, 125},
        {4, MakeColor(255, 255, 0), 126, 150},   {5, MakeColor(255, 255, 0), 126, 150},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CometSlotPaletteColour(c.slot), c.colour) << c.slot;
        EXPECT_EQ(SlotBandOf(c.slot).first, c.first) << c.slot;
        EXPECT_EQ(SlotBandOf(c.slot).last, c.last) << c.slot;
    }
    // The bands follow each other without a gap.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(SlotBandOf(slot).first, SlotBandOf(slot - 1).last + 1);
}

TEST(SlotPalette, FootprintsSixAndSevenKeepTheBlackOfFive) {
    const uint32_t previous = MakeColor(7, 7, 7);
    for (int slot = 0; slot <= 4; ++slot)
        EXPECT_EQ(FootprintSlotColour(slot, previous), CometSlotPaletteColour(slot)) << slot;
    EXPECT_EQ(FootprintSlotColour(5, previous), MakeColor(0, 0, 0));
    EXPECT_EQ(FootprintSlotColour(6, previous), previous);
    EXPECT_EQ(FootprintSlotColour(7, previous), previous);
}

// One km to the pixel about the centre on a grey ground; the footprint of radius
// 10 at a point on each view's near side, and the same point behind the planet.
class Footprints : public test_support::HeadlessScreenTest {
protected:
    const uint32_t grey = MakeColor(9, 9, 9);
    void SetUp() override {
        test_support::HeadlessScreenTest::SetUp();
        test_support::SetWorldVariables(-888, -499.5, 888, 499.5);
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
        SetColor(MakeColor(255, 255, 255), grey);
        ClearViewport();
    }
    static uint32_t At(double h, double v) {
        double px, py;
        if (!WorldToPixel(h, v, px, py)) return 0;
        return test_support::PixelAt(test_support::ScreenFrame(), static_cast<int>(px), static_cast<int>(py));
    }
};

TEST_F(Footprints, RingSetsPerView) {
    const uint32_t red = MakeColor(255, 0, 0), black = MakeColor(0, 0, 0);
    struct Case {
        int view;
        double x, y, z;
        double h, v;         // the drawn centre
        double innerRadius;  // the smallest ring drawn in the colour
        double outerRadius;  // the largest
        double spare;        // the black ring outside the largest (0: none)
    };
    const Case cases[] = {
        {kViewTop, 100, 50, 10, 100, 50, 1, 20, 1},       {kViewBottom, 100, 50, -10, -100, 50, 1, 20, 1},
        {kViewBack, 10, 100, 50, 100, 50, 30, 30, 0},     {kViewFront, -10, 100, 50, -100, 50, 15, 20, 1},
        {kViewLeftSide, 100, -10, 50, 100, 50, 1, 17, 2}, {kViewRightSide, 100, 10, 50, -100, 50, 20, 20, 0},
    };
    for (const Case& c : cases) {
        ClearViewport();
        DrawFootprint(c.view, c.x, c.y, c.z, 10, red);
        EXPECT_EQ(At(c.h + c.innerRadius, c.v), red) << c.view;
        EXPECT_EQ(At(c.h + c.outerRadius, c.v), red) << c.view;
        if (c.spare > 0) EXPECT_EQ(At(c.h + c.outerRadius + c.spare, c.v), black) << c.view;
        EXPECT_EQ(At(c.h + c.outerRadius + 5, c.v), grey) << c.view << ": nothing outside the set";
        // Behind the planet, nothing.
        ClearViewport();
        double bx = c.x, by = c.y, bz = c.z;
        if (c.view <= kViewBottom) bz = -bz;
        else if (c.view <= kViewFront) bx = -bx;
        else by = -by;
        DrawFootprint(c.view, bx, by, bz, 10, red);
        EXPECT_EQ(At(c.h + c.outerRadius, c.v), grey) << c.view << " behind";
    }
    ClearViewport();
    DrawFootprint(-1, 100, 50, 10, 10, red);
    EXPECT_EQ(At(120, 50), grey) << "a view that is none of the six";
}

TEST(SpeedFilter, BandsAndTexts) {
    struct Case {
        int setting;
        float low, high;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, 2, "Display: 0 - 2 km/s "},  {2, 2, 3, "Display: 2 - 3 km/s "},  {3, 3, 4, "Display: 3 - 4 km/s "},
        {4, 4, 5, "Display: 4 - 5 km/s "},  {5, 5, 6, "Display: 5 - 6 km/s "},  {6, 6, 7, "Display: 6 - 7 km/s "},
        {7, 7, 8, "Display: 7 - 8 km/s "},  {8, 8, 10, "Display: 8 - 10 km/s "}, {9, 0, 10, "Display: 0 - 10 km/s "},
    };
    for (const Case& c : cases) {
        float low = -1, high = -1;
        ASSERT_TRUE(SpeedFilterBand(c.setting, low, high)) << c.setting;
        EXPECT_EQ(low, c.low) << c.setting;
        EXPECT_EQ(high, c.high) << c.setting;
        ASSERT_NE(SpeedFilterText(c.setting), nullptr);
        EXPECT_EQ(std::string(SpeedFilterText(c.setting)), c.text);
    }
    for (int setting : {0, -1, 10, 32767}) {
        float low = -1, high = -1;
        EXPECT_FALSE(SpeedFilterBand(setting, low, high)) << setting;
        EXPECT_EQ(low, -1) << "left as it was";
        EXPECT_EQ(high, -1);
        EXPECT_EQ(SpeedFilterText(setting), nullptr) << setting;
    }
}

}  // namespace

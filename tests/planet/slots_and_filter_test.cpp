// The comet slots' colours and bands, the footprint colours, the footprints' ring
// sets in the six views, the speed filter's bands, texts, pass and key, the speed
// colours, and the F6 and F11 display switches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "planet/display_keys.h"
#include "planet/footprints.h"
#include "planet/globe_views.h"
#include "planet/speed_colours.h"
#include "planet/speed_filter.h"
#include "support/test_support.h"

namespace {

// Slots 4 and 5 share yellow and the band 126 to 150. Slot 0's band ends at 75 and slot 1's starts
// at 76, the link the loop at the end checks for slots 1 to 4.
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
    // The near-black previous colour differs from black and from every palette colour. A return of
    // 7,7,7 for slots 6 and 7 therefore shows the passed colour came back, not a fixed one.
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
    // The grey ground marks untouched pixels, so a probe tells the red rings, the black spare ring
    // and the empty ground apart.
    const uint32_t grey = MakeColor(9, 9, 9);
    void SetUp() override {
        test_support::HeadlessScreenTest::SetUp();
        test_support::SetWorldVariables(-888, -499.5, 888, 499.5);
        // The world window is set from the globals just filled, 1776 by 999 units about the
        // origin, so each probe maps to the pixel the footprint code draws to.
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
        SetColor(MakeColor(255, 255, 255), grey);
        ClearViewport();
    }
    // A point off the screen reads as 0. The cast truncates, so a pixel coordinate of 120.7 reads
    // column 120.
    static uint32_t At(double h, double v) {
        double px, py;
        if (!WorldToPixel(h, v, px, py)) return 0;
        return test_support::PixelAt(test_support::ScreenFrame(), static_cast<int>(px), static_cast<int>(py));
    }
};

// The top view draws the point (100, 50, 10) about (100, 50) with red rings from radius 1 to 20
// and a black ring at 21. The bottom view mirrors h to -100. The back view draws only one red
// ring, at 30. The left side keeps its black ring 2 beyond its largest at 17.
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
        if (c.spare > 0) {
            EXPECT_EQ(At(c.h + c.outerRadius + c.spare, c.v), black) << c.view;
        }
        // Five units past the largest ring must still be the ground, so no stray ring lies beyond
        // the set.
        EXPECT_EQ(At(c.h + c.outerRadius + 5, c.v), grey) << c.view << ": nothing outside the set";
        // Behind the planet, nothing.
        ClearViewport();
        double bx = c.x, by = c.y, bz = c.z;
        // The chain negates the depth axis: z for top and bottom, x for back and front, y for the
        // sides. It takes the view constants to be ordered in those pairs.
        if (c.view <= kViewBottom) bz = -bz;
        else if (c.view <= kViewFront) bx = -bx;
        else by = -by;
        DrawFootprint(c.view, bx, by, bz, 10, red);
        EXPECT_EQ(At(c.h + c.outerRadius, c.v), grey) << c.view << " behind";
    }
    ClearViewport();
    // An unknown view number draws nothing at all.
    DrawFootprint(-1, 100, 50, 10, 10, red);
    EXPECT_EQ(At(120, 50), grey) << "a view that is none of the six";
}

TEST(SpeedFilter, BandsAndTexts) {
    struct Case {
        int setting;
        float low, high;
        const char* text;
    };
    // Setting 9 spans the whole 0 to 10 km/s. Every text ends in a space.
    const Case cases[] = {
        {1, 0, 2, "Display: 0 - 2 km/s "},  {2, 2, 3, "Display: 2 - 3 km/s "},  {3, 3, 4, "Display: 3 - 4 km/s "},
        {4, 4, 5, "Display: 4 - 5 km/s "},  {5, 5, 6, "Display: 5 - 6 km/s "},  {6, 6, 7, "Display: 6 - 7 km/s "},
        {7, 7, 8, "Display: 7 - 8 km/s "},  {8, 8, 10, "Display: 8 - 10 km/s "}, {9, 0, 10, "Display: 0 - 10 km/s "},
    };
    for (const Case& c : cases) {
        // Both ends start at -1, so a write by a failing call would show.
        float low = -1, high = -1;
        ASSERT_TRUE(SpeedFilterBand(c.setting, low, high)) << c.setting;
        EXPECT_EQ(low, c.low) << c.setting;
        EXPECT_EQ(high, c.high) << c.setting;
        ASSERT_NE(SpeedFilterText(c.setting), nullptr);
        EXPECT_EQ(std::string(SpeedFilterText(c.setting)), c.text);
    }
    // Settings outside 1 to 9, including 0 and the largest int16 value, are refused with a null
    // text.
    for (int setting : {0, -1, 10, 32767}) {
        float low = -1, high = -1;
        EXPECT_FALSE(SpeedFilterBand(setting, low, high)) << setting;
        EXPECT_EQ(low, -1) << "left as it was";
        EXPECT_EQ(high, -1);
        EXPECT_EQ(SpeedFilterText(setting), nullptr) << setting;
    }
}

TEST(SpeedColours, TableWithInclusiveBoundsAndTheMarsColumn) {
    struct Case {
        float speed;
        int view;
        bool marsTop;
        bool circle;
        uint32_t colour;
    };
    // At the top view a speed of exactly 0.01 gives no circle, while the next float above it does.
    // 0.005 gives no circle at the bottom and front views but does at back and the sides. With
    // marsTop set, 4.5, 8 and 10.5 take the colour of the next band up.
    const Case cases[] = {
        {0.01f, kViewTop, false, false, 0},
        {std::nextafter(0.01f, 1.0f), kViewTop, false, true, MakeColor(100, 255, 100)},
        {0.005f, kViewBottom, false, false, 0},
        {0.005f, kViewFront, false, false, 0},
        {0.005f, kViewBack, false, true, MakeColor(100, 255, 100)},
        {0.005f, kViewLeftSide, false, true, MakeColor(100, 255, 100)},
        {0.005f, kViewRightSide, false, true, MakeColor(100, 255, 100)},
        {2, kViewTop, false, true, MakeColor(100, 255, 100)},
        {3, kViewTop, false, true, MakeColor(0, 255, 255)},
        {5, kViewBack, false, true, MakeColor(0, 255, 0)},
        {7, kViewBack, false, true, MakeColor(255, 0, 0)},
        {9, kViewBack, false, true, MakeColor(255, 255, 0)},
        {11.2f, kViewFront, false, true, MakeColor(100, 100, 255)},
        {11.3f, kViewFront, false, true, MakeColor(255, 255, 255)},
        {4.5f, kViewTop, true, true, MakeColor(255, 0, 0)},
        {4.5f, kViewTop, false, true, MakeColor(0, 255, 0)},
        {8, kViewTop, true, true, MakeColor(100, 100, 255)},
        {8, kViewTop, false, true, MakeColor(255, 255, 0)},
        {10.5f, kViewTop, true, true, MakeColor(255, 255, 255)},
        {10.5f, kViewTop, false, true, MakeColor(100, 100, 255)},
        {0.005f, kViewTop, true, false, 0},
    };
    for (const Case& c : cases) {
        uint32_t colour = 0;
        EXPECT_EQ(SpeedColourOf(c.speed, c.view, c.marsTop, colour), c.circle) << c.speed << " view " << c.view;
        // The colour is checked only when a circle is reported, so a false return need not touch
        // it.
        if (c.circle) {
            EXPECT_EQ(colour, c.colour) << c.speed << " view " << c.view;
        }
    }
}

// The speed filter on the shared state, from the start-up state.
using SpeedFilterState = test_support::HeadlessScreenTest;

// The pass at a scene's start: both ends of the band kept, the switches it runs with,
// the counters as the loop leaves them.
TEST_F(SpeedFilterState, PassKeepsTheBandAndSetsItsSwitches) {
    struct Case {
        int i, j;
        double vx, vy;
        bool kept;  // setting 3: 3 to 4 km/s
    };
    // Setting 3 keeps speeds from 3 to 4 inclusive, judged by the size of the velocity. (0, -4.01)
    // is dropped by its size of 4.01, and 2.99 is dropped below the band.
    const Case cases[] = {
        {1, 1, 3, 0, true}, {2, 7, 0, 4, true}, {150, 150, 2.99, 0, false}, {300, 1, 0, -4.01, false},
        {1, 300, 3.5, 0, true},
    };
    for (const Case& c : cases) {
        ParticleVX(c.i, c.j) = c.vx;
        ParticleVY(c.i, c.j) = c.vy;
        // 1.2 marks a live slot; a dropped slot is set to 0.
        ParticleState(c.i, c.j) = 1.2;
    }
    // Slot (300, 300) moves only along z at 3.25, so keeping it shows the z speed counts.
    ParticleVZ(300, 300) = 3.25;
    ParticleState(300, 300) = 1.2;
    // Each switch starts opposite to what the pass sets, so every change shows.
    KeepTrails = "No", EarthRotation = "Yes", DisplayFires = "Yes", SpeedColours = "Yes", LabelMode = "None";
    std::string airDrag = "No";
    float row = 0, column = 0, speed = 0;
    SpeedFilterPass(3, airDrag, row, column, speed);
    for (const Case& c : cases)
        EXPECT_EQ(ParticleState(c.i, c.j), c.kept ? 1.2 : 0) << c.i << ", " << c.j;
    EXPECT_EQ(ParticleState(300, 300), 1.2);
    // The speed left behind belongs to (300, 300), the last slot the pass visits. The counters
    // then stand at 301, one past the 300 rows and columns.
    EXPECT_EQ(speed, 3.25f) << "the last slot's";
    EXPECT_EQ(row, 301);
    EXPECT_EQ(column, 301);
    EXPECT_EQ(airDrag, "Yes");
    EXPECT_EQ(KeepTrails, "Yes");
    EXPECT_EQ(EarthRotation, "No");
    EXPECT_EQ(DisplayFires, "No");
    EXPECT_EQ(SpeedColours, "No");
    EXPECT_EQ(LabelMode, "Both");
}

TEST_F(SpeedFilterState, DigitKeyRestartsUntil3000Seconds) {
    struct Case {
        char key;
        float sceneTime;
        bool restarts;
        int16_t filter;
    };
    // Keys are taken up to and including 3000 seconds. Later keys do not restart, yet still leave
    // the filter at 0.
    const Case cases[] = {{'0', 1, true, 0}, {'7', 3000, true, 7}, {'9', 3001, false, 0}, {'4', 40000, false, 0}};
    for (const Case& c : cases) {
        // The filter is reset to 5 and the close-up view to "Yes" before each key, so the result
        // comes from that key alone.
        SpeedFilter = 5;
        CloseUpView = "Yes";
        EXPECT_EQ(TakeSpeedFilterKey(c.key, c.sceneTime), c.restarts) << c.key << " at " << c.sceneTime;
        EXPECT_EQ(SpeedFilter, c.filter) << c.key << " at " << c.sceneTime;
        EXPECT_EQ(CloseUpView, c.restarts ? "No" : "Yes") << c.key << " at " << c.sceneTime;
    }
}

using DisplaySwitches = test_support::HeadlessScreenTest;

TEST_F(DisplaySwitches, LabelsAndRowsStepRoundTheirCycles) {
    const char* const labels[][2] = {
        {"Both", "Words"}, {"Words", "Craters"}, {"Craters", "No"}, {"No", "Both"}, {"Other", "Other"}, {"", ""}};
    for (const auto& c : labels) {
        LabelMode = c[0];
        StepLabelMode();
        EXPECT_EQ(LabelMode, c[1]) << c[0];
    }
    struct Rows {
        const char* before;
        const char* after;
        bool more;
    };
    // The rows go 200, 250, 300, then No. Empty and No both start at 200. Reaching No returns
    // false, and so does an unknown count such as 150.
    const Rows rows[] = {{"", "200", true},   {"No", "200", true}, {"200", "250", true},
                         {"250", "300", true}, {"300", "No", false}, {"150", "No", false}};
    for (const Rows& c : rows) {
        ParticleRows = c.before;
        EXPECT_EQ(StepParticleRows(), c.more) << c.before;
        EXPECT_EQ(ParticleRows, c.after) << c.before;
    }
}

}  // namespace

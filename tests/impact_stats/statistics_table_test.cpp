// The statistics table, the status bar and the notes of the calculation, read
// back from the screen image.
#include <cmath>

#include "impact_stats/impact_test_support.h"

namespace {

using namespace impact_test;
using impact_stats::BarPhase;

class Table : public DemoFixture {
protected:
    const uint32_t panel = Rgb(50, 50, 100);
    const uint32_t value = Rgb(255, 255, 155);
    const uint32_t black = Rgb(0, 0, 0);

    // Zeroes histogram bins 0 to 100 so no counts from an earlier test reach the table. The grid
    // size and the two steps feed the status bar's "approx # Comets in Calculation", whose
    // expected 3813 rests on these three values.
    void SetUp() override {
        DemoFixture::SetUp();
        for (int b = 0; b <= 100; ++b) AngleHistogramCount(b) = AngleHistogramPercent(b) = 0;
        demo.GridSize = 122;
        demo.StepD = 4;
        demo.StepZ = 1;
    }
    // Reads the text back from the screen image at pixel (x, y) in the given colours. A mismatch
    // adds a non-fatal failure that carries TextAtPixel's location detail. The result is returned,
    // so a test goes on to check its other texts.
    bool Shows(int x, int y, const std::string& text, uint32_t fg, uint32_t bg) {
        std::string where;
        const bool ok = TextAtPixel(ScreenFrame(), x, y, text, fg, bg, false, &where);
        if (!ok) ADD_FAILURE() << "'" << text << "' at " << x << "," << y << ": " << where;
        return ok;
    }
};

// No comet impacts yet, so the impacting-share bins 20 to 38 must come out as 0 and print " 0",
// not NaN from a zero divisor. The missed bin keeps the 100 set here.
TEST_F(Table, NoImpactYetShowsZeroSharesNotNaN) {
    demo.CometsComputed = 3;
    AngleHistogramCount(0) = 3;
    AngleHistogramPercent(0) = 100;
    impact_stats::StatisticsBlock(demo);
    for (int b = 20; b <= 38; ++b) EXPECT_EQ(AngleHistogramPercent(b), 0) << b;
    Shows(272, 950, " 0", value, panel);
    Shows(1496, 950, " 0", value, panel);
    Shows(198, 910, " 3", value, panel);
    Shows(199, 930, " 100", value, panel);
    Shows(1600, 910, " 3   # calculated", Rgb(200, 200, 200), panel);
    Shows(1600, 950, " 0   # Impacting", Rgb(200, 200, 200), panel);
    Shows(520, 3, " Total # calculated:  3     ", black, Rgb(215, 215, 215));
    Shows(190, 889, " Missed    0-5      5-10    10-15", Rgb(200, 200, 200), panel);
    Shows(85, 930, "  % Missed", Rgb(200, 200, 200), panel);
}

// Percent bin 20 + k holds 100 × count k / CometsImpacting. Bin 24 is 100 × 1 / 3 = 33.33…,
// printed cut to " 33.". Bin 0 is not recomputed: it stays 100 though only 3 of 17 comets missed.
TEST_F(Table, SharesOfImpactingCometsAndTheStaleMissShare) {
    // Three misses of three, then two sunk comets and a skip.
    AngleHistogramCount(0) = 3;
    AngleHistogramPercent(0) = 100;
    AngleHistogramCount(4) = 1;
    AngleHistogramCount(9) = 12;
    AngleHistogramCount(1) = 1;
    demo.CometsComputed = 17;
    demo.CometsImpacting = 3;  // the share of 3, whatever the counts hold
    impact_stats::StatisticsBlock(demo);
    EXPECT_DOUBLE_EQ(AngleHistogramPercent(24), 100.0 / 3);
    // Bin k's column starts at pixel 72 × k + 200, so bin 4 is drawn at x = 488.
    Shows(72 * 4 + 200, 950, " 33.", value, panel);   // 100 / 3 cut to four characters
    Shows(72 * 9 + 200, 910, " 12", value, panel);    // a count of 12
    Shows(199, 930, " 100", value, panel);            // % Missed as at the last miss
    // Drawing the table a second time with unchanged state must give a frame that hashes the same.
    const Frame before = ScreenFrame();
    impact_stats::StatisticsBlock(demo);
    EXPECT_EQ(FrameHash(ScreenFrame()), FrameHash(before));  // the same picture again
}

// Preview shows diameter and start speed only, so the pixel at (805, 10) stays bar grey.
// Calculation adds the impact speed and the comet estimate. Result adds the view-angle key at
// character cell 175 of the key line.
TEST_F(Table, StatusBarByPhase) {
    demo.ImpactSpeed = 31.5f;
    impact_stats::StatusBarAndKeyLine(demo, BarPhase::Preview);
    const uint32_t bar = Rgb(215, 215, 215);
    Shows(10, 3, " Comet Diameter:  60 km ", black, bar);
    Shows(260, 3, "Initial Speed:  30  km/s", black, bar);
    EXPECT_EQ(PixelAt(ScreenFrame(), 805, 10), bar);  // no impact speed yet
    Shows(10, 982, "Space Bar: Pause   Stop Program: 'Esc'", Rgb(55, 55, 55), Rgb(215, 215, 185));
    impact_stats::StatusBarAndKeyLine(demo, BarPhase::Calculation);
    Shows(800, 3, " Impact Speed:   31.5  km/s", black, bar);
    Shows(1350, 3, " approx # Comets in Calculation   3813   ", black, bar);
    impact_stats::StatusBarAndKeyLine(demo, BarPhase::Result);
    Shows(10 + 8 * 175, 982, "Ctrl Z, X - Change view angle", Rgb(55, 55, 55), Rgb(215, 215, 185));
    // The bands cover the top and bottom 2 % of the screen.
    EXPECT_EQ(PixelAt(ScreenFrame(), 1770, 15), bar);
    EXPECT_EQ(PixelAt(ScreenFrame(), 1770, 985), Rgb(215, 215, 185));
}

// CometVX 0 brings both speed notes, and ProbeZ 0 picks the northern heading. 399 rows in use give
// the zoom note. 400 rows give the orange capacity note, and ProbeZ 5 the southern heading.
TEST_F(Table, NotesFollowSpeedHemisphereAndCapacity) {
    const uint32_t cyan = Rgb(0, 255, 255), yellow = Rgb(255, 255, 0);
    CometVX = 0;
    demo.ProbeZ = 0;
    FieldRowsUsed = 399;
    impact_stats::RowBlock(demo);
    Shows(20, 700, "  Calculating Northern Hemisphere Impacts   ", yellow, black);
    Shows(20, 822, "  Changing zoom or viewpoint", yellow, black);
    Shows(20, 720, "  Sorry - slower comet speeds take longer to calculate.", cyan, black);
    Shows(20, 760, "  Final impact speed is less than 11.2 km/s escape velocity", cyan, black);
    Shows(20, 780, "  due to start distance being only 160,000 km from Earth ", cyan, black);
    Shows(20, 100, " Impact Angles ", Rgb(255, 255, 255), black);
    Shows(20, 260, "   40 - 50 ", Rgb(0, 205, 155), black);

    FieldRowsUsed = 400;
    demo.ProbeZ = 5;
    impact_stats::RowBlock(demo);
    Shows(20, 700, "  Calculating Southern Hemisphere Impacts ", cyan, black);
    Shows(20, 822, "  Numbers of comet impact details exceeds 120,000", Rgb(255, 155, 0), black);
    // Puts the row count back to zero so the next test starts with an empty field.
    FieldRowsUsed = 0;
}

// Clears to black first, so a missing note reads as black pixels. A speed of -10 gives no note and
// 2 gives both notes, so the test only pins the cut-off between magnitudes 2 and 10.
TEST_F(Table, SpeedNotesAtTheirBoundaries) {
    SetColor(black, black);
    ClearViewport();
    CometVX = -10;  // no slow-comet note
    impact_stats::RowBlock(demo);
    EXPECT_EQ(PixelAt(ScreenFrame(), 40, 728), black);
    EXPECT_EQ(PixelAt(ScreenFrame(), 40, 768), black);
    CometVX = 2;  // both notes, whatever the sign
    impact_stats::RowBlock(demo);
    Shows(20, 720, "  Sorry", Rgb(0, 255, 255), black);
    Shows(20, 760, "  Final impact speed", Rgb(0, 255, 255), black);
}

}  // namespace

namespace {

using namespace impact_test;

// The table's frame copied from its first drawing gives the very pixels of drawing
// it anew, also over marks drawn into the panel in between and after a change of
// window or viewport.
class TableFrameCache : public Table {
protected:
    // Draws the table four times with the cache on or off. Between draws it paints a circle and a
    // pixel into the panel, which every later draw must cover again. The frame hash of the result
    // is returned.
    std::string Sequence(bool cache) {
        impact_stats::SetTableFrameCache(cache);
        SetColor(Rgb(0, 0, 0), Rgb(0, 0, 0));
        ClearViewport();
        demo.CometsComputed = 0;
        for (int n = 0; n < 3; ++n) {
            demo.CometsComputed = demo.CometsComputed + 1;
            impact_stats::StatisticsBlock(demo);
            DrawCircle(-5000 + 3000 * n, -8000, 900, Rgb(255, 0, 255));  // into the panel
            SetPixel(1000, -8500 + 10 * n, Rgb(0, 255, 0));
        }
        impact_stats::StatisticsBlock(demo);
        return FrameHash(ScreenFrame());
    }
    void ExpectSame(const char* what) {
        const std::string fresh = Sequence(false);
        const std::string kept = Sequence(true);
        EXPECT_EQ(kept, fresh) << what;
    }
    // Switches the cache back on whatever the test left it at, before the base teardown runs.
    void TearDown() override {
        impact_stats::SetTableFrameCache(true);
        Table::TearDown();
    }
};

TEST_F(TableFrameCache, SamePixelsAsDrawingAnew) {
    ExpectSame("calculation window");
    // Zooms the world window in, so the cached frame must follow the new mapping.
    test_support::SetWorldVariables(-3712.5f, -2338.75f, 3712.5f, 1838.75f);
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    ExpectSame("zoomed in");
    SetViewport(100, 50, 1500, 900);  // narrower than the image: drawn anew
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    ExpectSame("narrow viewport");
    // Restores the full viewport before swapping in an 800 × 450 screen image, then fits the
    // viewport and world window to it.
    SetViewport(0, 0, 1776, 999);
    SetScreenImage(CreateImage(800, 450));
    SetViewport(0, 0, 799, 449);
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    ExpectSame("small screen");
}

}  // namespace

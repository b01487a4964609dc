// The mark that tells the window host whether the screen image is still as it was
// presented: every way of writing into the screen image sets it, PresentFrame
// clears it, and what only reads, sets state or draws elsewhere leaves it clear.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/failure_box.h"
#include "platform/raster.h"
#include "platform/raster_test_support.h"

namespace {

using raster_test::ScopedRecordingHost;
using raster_test::ScreenTest;

// A named case for the lists below. The loop runs prepare before the presentation and run after
// it, so prepare can put pixels on the screen that run then changes. The default prepare does
// nothing.
struct Operation {
    const char* name;
    std::function<void()> run;
    std::function<void()> prepare = [] {};  // before the presentation
};

// Checks the drawn mark by reading raster::g_screen directly, with a freshly presented screen as
// the starting point of each test.
class ScreenDrawnMark : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Puts the world origin at the centre of the 200x120 image, so the centred coordinates
        // used by the cases below land inside it.
        SetWorldWindow(-100, -60, 100, 60);
        // Every test starts with the mark cleared.
        PresentFrame();
    }
    // The pixels as they are, read without taking them through ImagePixels.
    std::vector<uint32_t> Now() const { return raster::FindImage(image_)->pixels; }
    static bool Marked() { return raster::g_screen.drawnSincePresent; }

    // Built before SetUp runs, so any failure report during a test goes to the RecordingHost,
    // which answers Yes and records the text.
    ScopedRecordingHost host_;
};

TEST_F(ScreenDrawnMark, PresentFrameClearsTheMarkThatDrawingSets) {
    EXPECT_FALSE(Marked());
    DrawLine(-50, -20, 50, 20, kRed);
    EXPECT_TRUE(Marked());
    PresentFrame();
    EXPECT_FALSE(Marked());
    // Without a screen image to present the mark stays as it was.
    DrawLine(-50, -20, 50, 20, kGreen);
    // A null image and handle 0 make PresentFrame find no screen image. The whole state is copied
    // and put back so the rest of the test and the teardown see the real screen again.
    raster::Screen saved = raster::g_screen;
    raster::g_screen.image = nullptr;
    raster::g_screen.handle = 0;
    PresentFrame();
    EXPECT_TRUE(Marked());
    raster::g_screen = saved;
}

// Each writer, on its own after a presentation: it changes the screen image and
// sets the mark.
TEST_F(ScreenDrawnMark, EveryWriterOfTheScreenImageSetsIt) {
    const double pi = std::numbers::pi;
    // Each case must change at least one pixel. Otherwise the mark check that follows it would
    // pass without proving anything.
    const std::vector<Operation> writers = {
        {"SetPixel", [] { SetPixel(10, 10, kRed); }},
        {"DrawLine", [] { DrawLine(-80, -40, 80, 40, kRed); }},
        {"DrawLine dashed", [] { DrawLine(-80, -40, 80, 40, kRed, LineKind::Line, 0xF0F0); }},
        {"DrawLine box", [] { DrawLine(-80, -40, 80, 40, kRed, LineKind::Box); }},
        {"DrawLine filled box", [] { DrawLine(-80, -40, 80, 40, kRed, LineKind::FilledBox); }},
        {"DrawLinesFrom",
         [] {
             // Two end points as (x, y) pairs, giving two lines from the origin.
             const double ends[4] = {80, 40, -80, 40};
             DrawLinesFrom(0, 0, ends, 2, kRed);
         }},
        {"DrawCircle", [] { DrawCircle(0, 0, 30, kRed); }},
        {"DrawCircle arc", [pi] { DrawCircle(0, 0, 30, kRed, 0, pi); }},
        {"DrawCircle ellipse", [] { DrawCircle(0, 0, 30, kRed, kNoValue, kNoValue, 0.5); }},
        {"DrawCircle stamp",
         [] {
             // Making the stamp alone leaves the mark clear, as the second list checks. Only the
             // DrawCircle call with the stamp writes.
             const CircleStamp stamp = MakeCircleStamp(12);
             DrawCircle(5, 5, stamp, kRed);
         }},
        {"DrawSampledCircle", [pi] { raster::DrawSampledCircle(0, 0, 30, kRed, 0, pi / 2, 1.5); }},
        {"DrawConcentricCircles",
         [] {
             const double radii[] = {5, 10, 15};
             const uint32_t colours[] = {kRed, kGreen, kBlue};
             DrawConcentricCircles(0, 0, radii, colours, 3);
         }},
        {"DrawConcentricCirclesDirect",
         [] {
             const double radii[] = {5, 10, 15};
             const uint32_t colours[] = {kRed, kGreen, kBlue};
             raster::DrawConcentricCirclesDirect(0, 0, radii, colours, 3);
         }},
        {"FloodFill", [] { FloodFill(0, 0, kBlue, kRed); }},
        {"ClearViewport",
         [] {
             SetColor(kWhite, kGreen);
             ClearViewport();
         }},
        {"ClearViewport of a part",
         [] {
             // SetViewport on its own leaves the mark clear, as the second list shows. The write
             // here comes from clearing that part.
             SetViewport(10, 10, 60, 40);
             SetColor(kWhite, kGreen);
             ClearViewport();
         }},
        {"SetViewport with fill and border", [] { SetViewport(10, 10, 60, 40, kGreen, kRed); }},
        {"PrintText", [] { PrintText("Kelvara"); }},
        {"PrintText, the rows scrolling",
         [] {
             // A line ended on the last text row scrolls the rows above it. prepare has already
             // drawn text into those rows, because on an all-black screen the scroll would change
             // no pixel.
             SetTextCursor(TextRows(), 1);
             PrintText("", true);
         },
         [] { DrawTextAt(0, 40, "Kelvara"); }},
        {"TabToNextZone",
         [] {
             // With the black background of the other cases, the blanks written by the tab would
             // leave the pixels as they were.
             SetColor(kWhite, kBlue);  // its spaces show
             TabToNextZone();
         }},
        {"DrawTextAt", [] { DrawTextAt(20, 30, "Kelvara"); }},
        {"writes through ImagePixels", [] { ImagePixels(ScreenImage())[500] = kRed; }},
        {"statistics-style row copy",
         [] {
             // No raster call follows the writes, so the mark must already be set by ImagePixels
             // of the screen image itself. Here row 3 starts at offset 3 * 200 = 600 and its 200
             // pixels are filled.
             uint32_t* p = ImagePixels(ScreenImage());
             std::fill_n(p + 200 * 3, 200, kBlue);
         }},
    };
    for (const Operation& op : writers) {
        SCOPED_TRACE(op.name);
        // A fresh screen, world window and colours for each case, so one case's drawing or state
        // cannot hide another's.
        MakeScreen(200, 120);
        SetWorldWindow(-100, -60, 100, 60);
        SetColor(kWhite, kBlack);
        op.prepare();
        PresentFrame();
        ASSERT_FALSE(Marked());
        // Taken after the presentation, so the comparison shows only what run wrote.
        const std::vector<uint32_t> before = Now();
        op.run();
        EXPECT_TRUE(Now() != before) << "the case draws nothing, so it proves nothing";
        EXPECT_TRUE(Marked());
    }
}

TEST_F(ScreenDrawnMark, AnotherScreenImageCountsAsDrawn) {
    const int32_t other = CreateImage(200, 120);
    EXPECT_FALSE(Marked());
    // No pixel is written here, yet switching the screen image sets the mark.
    SetScreenImage(other);
    EXPECT_TRUE(Marked());
    SetScreenImage(image_);
    ReleaseImage(other);
}

// What only reads, changes state or draws into another image leaves the screen
// image as presented.
TEST_F(ScreenDrawnMark, ReadersStateAndOtherImagesLeaveItClear) {
    // Gives the presented image something other than black, so readers such as ReadPixel and
    // FloodFill act on real content.
    DrawCircle(0, 0, 30, kRed);
    PresentFrame();
    const int32_t other = CreateImage(50, 40);
    const std::vector<Operation> others = {
        {"ReadPixel", [] { (void)ReadPixel(0, 30); }},
        {"SetViewport", [] { SetViewport(5, 5, 100, 80); }},
        {"SetWorldWindow", [] { SetWorldWindow(-10, -10, 10, 10); }},
        {"ResetWorldWindow", [] { ResetWorldWindow(); }},
        {"SetColor", [] { SetColor(kRed, kBlue); }},
        {"SetTextCursor", [] { SetTextCursor(2, 3); }},
        {"MakeCircleStamp", [] { (void)MakeCircleStamp(9); }},
        {"FloodFill starting on its border colour", [] { FloodFill(0, 0, kBlue, kBlack); }},
        {"PrintText of nothing without a new line", [] { PrintText("", false); }},
        {"DrawTextAt of nothing", [] { DrawTextAt(5, 5, ""); }},
        {"CreateImage", [] { ReleaseImage(CreateImage(10, 10)); }},
        {"ImagePixels of another image", [other] { ImagePixels(other)[0] = kRed; }},
        {"ImageWidth and ImageHeight", [] { (void)(ImageWidth(ScreenImage()) + ImageHeight(ScreenImage())); }},
        {"the failure box over a copy",
         [] {
             Frame picture;
             picture.width = 400;
             picture.height = 300;
             picture.pixels.assign(400u * 300u, kBlack);
             PixelRect yes, no;
             DrawFailureBox(picture, "Error 5\nPlace: here\nIllegal function call\nContinue?", yes, no);
         }},
    };
    // One snapshot for all the cases. The mark is checked after each case, while the pixels are
    // compared once at the end.
    const std::vector<uint32_t> presented = Now();
    for (const Operation& op : others) {
        SCOPED_TRACE(op.name);
        op.run();
        EXPECT_FALSE(Marked());
    }
    EXPECT_TRUE(Now() == presented);
    ReleaseImage(other);
}

}  // namespace

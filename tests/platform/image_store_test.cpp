// The image store and the screen image.
#include "platform/raster_test_support.h"

namespace {

using raster_test::ScopedRecordingHost;

TEST(ImageStore, ImagesAreNumberedZeroedAndReleased) {
    ScopedRecordingHost recording;
    // Handles are positive and distinct, and new pixels start at 0.
    const int32_t a = CreateImage(3, 2), b = CreateImage(1, 1);
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(ImageWidth(a), 3);
    EXPECT_EQ(ImageHeight(a), 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ImagePixels(a)[i], 0u);
    ReleaseImage(a);
    EXPECT_EQ(ImagePixels(a), nullptr);
    EXPECT_EQ(ImageWidth(a), 0);
    const int32_t c = CreateImage(2, 2);
    EXPECT_NE(c, a);  // a released handle is not handed out again
    EXPECT_TRUE(recording.host.failures.empty());
    // Handle 0 names no image, and querying it adds no failure report.
    EXPECT_EQ(ImagePixels(0), nullptr);
    ReleaseImage(a);  // twice
    EXPECT_EQ(CreateImage(0, 10), 0);
    EXPECT_EQ(CreateImage(10, -1), 0);
    SetScreenImage(a);
    // Four reports: the second release of a, the two sizes that are zero or negative (each
    // returning handle 0), and making the released a the screen.
    EXPECT_EQ(recording.host.failures.size(), 4u);
    ReleaseImage(b);
    ReleaseImage(c);
}

TEST(ImageStore, TheScreenImageTellsTheHostAndStartsAFreshView) {
    ScopedRecordingHost recording;
    const int32_t old = ScreenImage();
    const int32_t screen = CreateImage(120, 80);
    // Making an image the screen tells the host its size once and hands it that image's own pixel
    // buffer as the live image.
    SetScreenImage(screen);
    EXPECT_EQ(ScreenImage(), screen);
    EXPECT_EQ(recording.host.resized, 1);
    EXPECT_EQ(recording.host.resizedW, 120);
    EXPECT_EQ(recording.host.resizedH, 80);
    EXPECT_EQ(recording.host.live, ImagePixels(screen));
    SetViewport(10, 10, 20, 20);
    SetWorldWindow(0, 0, 1, 1);
    SetTextCursor(3, 3);
    const int32_t next = CreateImage(64, 48);
    SetScreenImage(next);
    const ViewState v = CurrentView();
    // A new screen image resets the view to the whole image (0..63 by 0..47, inclusive), drops the
    // world window and puts the text cursor at row 1, column 1.
    EXPECT_EQ(v.vx1, 0);
    EXPECT_EQ(v.vy1, 0);
    EXPECT_EQ(v.vx2, 63);
    EXPECT_EQ(v.vy2, 47);
    EXPECT_FALSE(v.hasWorld);
    EXPECT_EQ(TextCursorRow(), 1);
    EXPECT_EQ(TextCursorColumn(), 1);
    // The screen image itself cannot be released.
    ReleaseImage(next);
    EXPECT_NE(ImagePixels(next), nullptr);
    EXPECT_EQ(recording.host.failures.size(), 1u);
    ReleaseImage(screen);
    // The previous screen is restored only if it still exists, so later tests draw on the same
    // screen as before.
    if (old != 0 && ImagePixels(old)) SetScreenImage(old);
}

}  // namespace

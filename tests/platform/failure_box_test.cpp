// The failure box of the window host, drawn with the platform's lines and font on a
// picture of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "platform/failure_box.h"
#include "platform/platform.h"
#include "raster_test_support.h"

namespace {

constexpr uint32_t kBack = 0xFF102030u;  // the picture behind the box
constexpr uint32_t kInk = 0xFF000000u;

Frame Picture(int w, int h) {
    Frame f;
    f.width = w;
    f.height = h;
    f.pixels.assign(static_cast<size_t>(w) * h, kBack);
    return f;
}

uint32_t PixelOf(const Frame& f, int x, int y) { return f.pixels[static_cast<size_t>(y) * f.width + x]; }

// The text in the font at pixel (x, y): ink where a glyph bit is set, face elsewhere.
void ExpectText(const Frame& f, int x, int y, const std::string& text, uint32_t face) {
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t* rows = GlyphRows(static_cast<uint8_t>(text[i]));
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 8; ++c)
                ASSERT_EQ(PixelOf(f, x + static_cast<int>(i) * 8 + c, y + r), ((rows[r] >> (7 - c)) & 1) ? kInk : face)
                    << "'" << text << "' character " << i << " pixel " << c << "," << r;
    }
}

// The smallest rectangle holding every pixel that is no longer the background.
PixelRect Changed(const Frame& f) {
    PixelRect r{f.width, f.height, -1, -1};
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (PixelOf(f, x, y) != kBack) {
                r.x1 = std::min(r.x1, x);
                r.y1 = std::min(r.y1, y);
                r.x2 = std::max(r.x2, x);
                r.y2 = std::max(r.y2, y);
            }
    return r;
}

class FailureBoxTest : public raster_test::ScreenTest {};

TEST_F(FailureBoxTest, ShowsEveryLineAndBothButtonsInTheMiddle) {
    Frame f = Picture(800, 450);
    const std::string lines[] = {"Error 76", "Place: SaveImageAsBmp", "Path not found: D:/CometImages/Comets1.bmp",
                                 "Continue?"};
    PixelRect yes, no;
    DrawFailureBox(f, lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3], yes, no);

    // The box: centred, as wide as its longest line and a margin, four lines high.
    const PixelRect box = Changed(f);
    EXPECT_EQ(box.x2 - box.x1 + 1, 42 * 8 + 32);
    EXPECT_EQ(box.y2 - box.y1 + 1, 16 + 4 * 16 + 56);
    EXPECT_LE(std::abs((box.x1 + box.x2) - 799), 1);
    EXPECT_LE(std::abs((box.y1 + box.y2) - 449), 1);
    const uint32_t face = PixelOf(f, box.x1 + 4, box.y1 + 4);
    EXPECT_NE(face, kInk);
    EXPECT_NE(PixelOf(f, box.x1, box.y1), face);  // framed
    for (int i = 0; i < 4; ++i) ExpectText(f, box.x1 + 16, box.y1 + 16 + 16 * i, lines[i], face);

    // Yes left of No on one row near the bottom, both inside the box, labelled.
    EXPECT_EQ(yes.x2 - yes.x1 + 1, 72);
    EXPECT_EQ(yes.y2 - yes.y1 + 1, 24);
    EXPECT_EQ(no.y1, yes.y1);
    EXPECT_EQ(no.x1 - yes.x2 - 1, 24);
    EXPECT_EQ(yes.y2, box.y2 - 16);
    EXPECT_LE(std::abs((yes.x1 + no.x2) - (box.x1 + box.x2)), 1);
    EXPECT_TRUE(yes.Holds(yes.x1, yes.y2) && !yes.Holds(yes.x2 + 1, yes.y1));
    const uint32_t button = PixelOf(f, yes.x1 + 2, yes.y1 + 2);
    EXPECT_NE(button, face);
    ExpectText(f, yes.x1 + 24, yes.y1 + 4, "Yes", button);
    ExpectText(f, no.x1 + 28, no.y1 + 4, "No", button);
}

TEST_F(FailureBoxTest, WrapsLongLinesToThePictureAndSurvivesPicturesItCannotUse) {
    Frame f = Picture(400, 300);
    PixelRect yes, no;
    DrawFailureBox(f, std::string(300, 'x'), yes, no);
    const PixelRect box = Changed(f);
    const int perLine = (400 - 48) / 8;  // 44
    EXPECT_EQ(box.x2 - box.x1 + 1, perLine * 8 + 32);
    EXPECT_EQ(box.y2 - box.y1 + 1, 16 + 7 * 16 + 56);  // 6 full lines and one of 36
    const uint32_t face = PixelOf(f, box.x1 + 4, box.y1 + 4);
    ExpectText(f, box.x1 + 16, box.y1 + 16 + 16 * 6, std::string(36, 'x'), face);
    EXPECT_EQ(PixelOf(f, box.x1 + 16 + 36 * 8 + 3, box.y1 + 16 + 16 * 6 + 5), face);  // nothing after it

    Frame none;  // no picture yet, or one whose pixels do not match its size
    DrawFailureBox(none, "Error 5", yes, no);
    EXPECT_TRUE(none.pixels.empty());
    EXPECT_FALSE(yes.Holds(0, 0) || no.Holds(0, 0));
    Frame torn = Picture(10, 10);
    torn.pixels.pop_back();
    DrawFailureBox(torn, "Error 5", yes, no);
    EXPECT_EQ(torn.pixels.size(), 99u);
}

// The box borrows the raster state; the program's screen, viewport, world window
// and text colours are as they were, and its screen image is untouched.
TEST_F(FailureBoxTest, LeavesTheScreenAndItsStateAsTheyWere) {
    SetViewport(10, 10, 150, 100);
    SetWorldWindow(-5, -5, 5, 5);
    SetColor(kRed, kBlue);
    DrawCircle(0, 0, 3, kGreen);
    SetTextCursor(3, 4);
    const ViewState view = CurrentView();
    const std::vector<uint32_t> before = Pixels();
    const int32_t screen = ScreenImage();

    Frame f = Picture(640, 360);
    PixelRect yes, no;
    DrawFailureBox(f, "Error 9\nPlace: ParticleX\nSubscript out of range\nContinue?", yes, no);

    EXPECT_EQ(ScreenImage(), screen);
    EXPECT_EQ(Pixels(), before);
    const ViewState after = CurrentView();
    EXPECT_EQ(std::tie(after.vx1, after.vy1, after.vx2, after.vy2, after.hasWorld, after.yUp),
              std::tie(view.vx1, view.vy1, view.vx2, view.vy2, view.hasWorld, view.yUp));
    EXPECT_EQ(std::tie(after.wx1, after.wy1, after.wx2, after.wy2), std::tie(view.wx1, view.wy1, view.wx2, view.wy2));
    EXPECT_EQ(ForegroundColour(), kRed);
    EXPECT_EQ(BackgroundColour(), kBlue);
    EXPECT_EQ(TextCursorRow(), 3);
    EXPECT_EQ(TextCursorColumn(), 4);
    // Drawing goes on where it was: the same circle again changes nothing.
    DrawCircle(0, 0, 3, kGreen);
    EXPECT_EQ(Pixels(), before);
    DrawCircle(0, 0, 4, kGreen);
    EXPECT_NE(Pixels(), before);
}

}  // namespace

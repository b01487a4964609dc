// The frame end: the saving status, the frame's one presentation, the counted
// series of saves and the Encke scene's 25-year marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "program/frame_test_support.h"

using namespace frame_test;
namespace fs = std::filesystem;

namespace {

using test_support::FileNames;

// The band colour used both for the frame end's legend and for drawing the text again in
// StatusShown, so the two renderings can match pixel for pixel.
const uint32_t kLegendBand = MakeColor(215, 215, 185);

class FrameEndTest : public FrameFixture {
protected:
    // Saved files go here, so FileNames sees only what this test wrote.
    core_test::TempFolder folder;

    // The frame end as the status bar leaves it: legend colours set.
    void FrameEnd(int step) {
        // The frame end names saved files after StepCount, for example shot10.bmp, and tests it
        // against the interval.
        StepCount = step;
        SetColor(MakeColor(55, 55, 55), kLegendBand);
        FrameEndAndSaves();
    }
    // Draws the text onto the screen image in the given colour and compares only its cells, from x
    // 1610 and rows 982 to 997, with the last presented frame. It does not check pixels around the
    // text.
    bool StatusShown(const std::string& text, uint32_t fg) {
        const Frame& f = host.lastFrame;
        // Compare the presented frame with the text drawn again on the screen image.
        SetColor(fg, kLegendBand);
        DrawTextAt(1610, 982, text);
        for (int y = 982; y < 998; ++y)
            for (int x = 1610; x < 1610 + 8 * static_cast<int>(text.size()) && x < f.width; ++x)
                if (core_test::PixelAt(f, x, y) != Screen(x, y)) return false;
        return true;
    }
};

}  // namespace

// With 3 saves every 10 steps, steps 10, 20 and 30 save. Steps up to 30 show the remaining count,
// red on a save step and dark red between saves. Once the count is spent, the grey prompt returns.
// There is one presentation per frame.
TEST_F(FrameEndTest, CountedSeriesSavesEveryIntervalAndShowsTheCount) {
    SceneName = kF1;
    ImagePrefix = (folder.Path() / "shot").string();
    ImagesToSave = 3;
    SaveInterval = 10;
    const uint32_t red = MakeColor(255, 0, 0), dark = MakeColor(100, 0, 0);
    for (int step = 1; step <= 35; ++step) {
        // The status shows the count from before this frame, because a save step decrements it.
        const int16_t before = ImagesToSave;
        FrameEnd(step);
        if (step <= 30) {
            const bool saveFrame = step % 10 == 0;
            EXPECT_TRUE(StatusShown(" SAVING SCREEN " + Int16ToText(before), saveFrame ? red : dark)) << step;
        } else {
            EXPECT_TRUE(StatusShown(" 'P' Save Screen", MakeColor(55, 55, 55))) << step;
        }
    }
    EXPECT_EQ(ImagesToSave, 0);
    EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"shot10.bmp", "shot20.bmp", "shot30.bmp"}));
    EXPECT_EQ(host.framesPresented, 35);
}

// An interval of 0 becomes SaveEvery 1. Steps 5, 6 and 7 each save, and steps 8 and 9 find the
// count spent.
TEST_F(FrameEndTest, IntervalZeroSavesEveryFrameUntilTheCountIsSpent) {
    SceneName = kF2;
    ImagePrefix = (folder.Path() / "f").string();
    ImagesToSave = 3;
    SaveInterval = 0;
    for (int step = 5; step <= 9; ++step) FrameEnd(step);
    EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"f5.bmp", "f6.bmp", "f7.bmp"}));
    EXPECT_EQ(SaveEvery, 1);
}

TEST_F(FrameEndTest, NoSeriesSavesNothingAndLeavesWhiteOnBlack) {
    SceneName = kF1;
    ImagePrefix = (folder.Path() / "x").string();
    ImagesToSave = 0;
    FrameEnd(10);
    EXPECT_TRUE(FileNames(folder.Path()).empty());
    EXPECT_EQ(ForegroundColour(), MakeColor(255, 255, 255));
    EXPECT_EQ(BackgroundColour(), MakeColor(0, 0, 0));
    EXPECT_TRUE(StatusShown(" 'P' Save Screen", MakeColor(55, 55, 55)));
}

// 1777 - 2 + 1 = 1776 columns and 999 - 2 + 1 = 998 rows.
TEST_F(FrameEndTest, SavedImageIsTheDesktopCaptureOfThePresentedFrame) {
    SceneName = kF1;
    ImagePrefix = (folder.Path() / "cap").string();
    ImagesToSave = 1;
    SaveInterval = 0;
    FrameEnd(4);
    const std::string bytes = core_test::ReadFileBytes(folder.Path() / "cap4.bmp");
    ASSERT_GT(bytes.size(), 54u);
    // 1776 x 998 pixels: the rectangle (2, 2)-(1777, 999), clamped to the desktop.
    auto le32 = [&](size_t at) {
        // BMP header fields are little-endian. The width sits at offset 18 and the height at
        // offset 22.
        return static_cast<int32_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 |
                                    static_cast<uint8_t>(bytes[at + 2]) << 16 | static_cast<uint8_t>(bytes[at + 3]) << 24);
    };
    EXPECT_EQ(le32(18), 1776);
    EXPECT_EQ(le32(22), 998);
}

TEST_F(FrameEndTest, EnckeMarksSaveOnceAtEachMultipleOf25ShownYears) {
    fs::create_directories("D:/CometEnckeImages3");
    SceneName = "Encke";
    ImagePrefix = "D:/CometEnckeImages3/";
    TimeScale = 5;
    LastSavedTime = 0;
    // With TimeScale 5, 10125 / 5 = 2025 shown years, and 10126 / 5 = 2025.2.
    TimeYears = 10125;  // shown as 2025, a multiple of 25
    FrameEnd(1057);
    // The shown year is kept, and step 1058 finds it equal, so it saves nothing.
    EXPECT_EQ(LastSavedTime, 2025);
    EXPECT_EQ(host.tones, 1);
    FrameEnd(1058);  // the same mark is not saved twice
    TimeYears = 10126;  // 2025.2: no mark
    FrameEnd(1059);
    // The mark's file is named after the step number under the prefix.
    EXPECT_EQ(FileNames("D:/CometEnckeImages3"), (std::set<std::string>{"1057.bmp"}));
    EXPECT_EQ(host.tones, 1);

    // Outside the Encke folders no mark is saved.
    ImagePrefix = "D:/CometImages/";
    LastSavedTime = 0;
    TimeYears = 10125;
    // A multiple of 25 again, but the Encke prefix is gone. No tone is played and LastSavedTime
    // stays at 0.
    FrameEnd(1060);
    EXPECT_EQ(host.tones, 1);
    EXPECT_EQ(LastSavedTime, 0);
}

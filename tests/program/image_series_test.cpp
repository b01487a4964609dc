// Counted series of saved screens chosen in the image-saving dialog and written by
// the frame loop, driven from the menu through the headless host: the files and
// the frames they hold, Ctrl+P ending a series, and failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/bmp_decode_support.h"
#include "core/core_test_support.h"
#include "program/frame_test_support.h"

using namespace frame_test;
namespace fs = std::filesystem;

namespace {

const char* const kBegin = "click:650,710";
const char* const kCancel = "click:480,710";
const char* const kSave50 = "click:500,394";
const char* const kInterval10 = "click:530,600";

// The dialog's keys that replace the menu's prefix "D:/CometImages/Comets" by name.
std::vector<std::string> TypePrefix(const std::string& name) {
    std::vector<std::string> keys = {"click:500,660"};
    for (int n = 0; n < 21; ++n) keys.push_back("bksp");
    for (char c : name) keys.push_back(std::string(1, c));
    return keys;
}

using test_support::FileNames;
using test_support::Join;
using test_support::RunProgram;

class ImageSeriesTest : public ::testing::Test {
protected:
    core_test::TempFolder folder;
    HeadlessHost host;
    std::map<int, Frame> frameAtStep;  // the first frame presented in each step
    int dialogStep = -1;               // the step in which the dialog opened

    void SetUp() override {
        fs::create_directory(folder.Path() / "shots");
        host.onFrame = [this] {
            if (!frameAtStep.count(StepCount)) {
                frameAtStep[StepCount] = host.lastFrame;
            } else if (dialogStep < 0 && MenuCursor == 1 && ImagesToSave == 1) {
                dialogStep = StepCount;  // the dialog's first drawing
            }
        };
    }
    ~ImageSeriesTest() override { SetHost(nullptr); }

    void Run(const std::vector<std::string>& script) { RunProgram(host, script, 2000); }
    // Every saved file decodes to the capture of the frame presented in its step.
    void ExpectFilesHoldTheirFrames(const std::string& prefix, const std::set<int>& steps) {
        for (int step : steps) {
            SCOPED_TRACE(step);
            Frame decoded;
            ASSERT_TRUE(bmp_test::DecodeBmp(folder.Path() / "shots" / (prefix + std::to_string(step) + ".bmp"), decoded));
            ASSERT_TRUE(frameAtStep.count(step));
            EXPECT_EQ(bmp_test::DifferingPixels(decoded, bmp_test::CaptureOf(frameAtStep[step])), 0u);
        }
    }
    static std::set<std::string> Names(const std::string& prefix, const std::set<int>& steps) {
        std::set<std::string> names;
        for (int s : steps) names.insert(prefix + std::to_string(s) + ".bmp");
        return names;
    }
};

}  // namespace

// 50 pictures at interval 10: the capture taken when P was pressed, then the frames
// whose step is a multiple of 10, until Ctrl+P ends the series (saving nothing).
TEST_F(ImageSeriesTest, SeriesWritesTheNamedFilesUntilCtrlPEndsIt) {
    Run(Join({{"x", "F1", "wait:3", "P"}, TypePrefix("shots/s"), {kSave50, kInterval10, kBegin},
              {"wait:30", "ctrl+p", "wait:20"}}));
    ASSERT_GT(dialogStep, 0);
    ASSERT_LT(dialogStep, 10);
    EXPECT_EQ(ImagePrefix, "shots/s");
    EXPECT_EQ(SaveInterval, 10);
    EXPECT_EQ(ImagesToSave, 0);
    EXPECT_GT(StepCount, 50);  // steps 40 and 50 passed without a save
    const std::set<int> steps = {dialogStep, 10, 20, 30};
    EXPECT_EQ(FileNames(folder.Path() / "shots"), Names("s", steps));
    ExpectFilesHoldTheirFrames("s", steps);
    EXPECT_TRUE(host.failures.empty());
}

// With no interval chosen (0 after start-up) a series saves in every frame.
TEST_F(ImageSeriesTest, IntervalZeroSavesEveryFrame) {
    Run(Join({{"x", "F2", "wait:3", "P"}, TypePrefix("shots/t"), {kSave50, kBegin}, {"wait:3", "ctrl+p", "wait:5"}}));
    ASSERT_GT(dialogStep, 0);
    EXPECT_EQ(SaveInterval, 0);
    const std::set<int> steps = {dialogStep, dialogStep + 1, dialogStep + 2, dialogStep + 3};
    EXPECT_EQ(FileNames(folder.Path() / "shots"), Names("t", steps));
    ExpectFilesHoldTheirFrames("t", {dialogStep + 3});
}

TEST_F(ImageSeriesTest, BeginWithTheDefaultSavesOnlyThePictureOfTheKeyAndCancelNothing) {
    Run(Join({{"x", "F4", "wait:3", "P"}, TypePrefix("shots/one"), {kBegin, "wait:25", "p", kCancel, "wait:5"}}));
    EXPECT_EQ(FileNames(folder.Path() / "shots"), Names("one", {dialogStep}));
    ExpectFilesHoldTheirFrames("one", {dialogStep});
    EXPECT_EQ(ImagesToSave, 0);
    EXPECT_EQ(SaveInterval, 0);
    EXPECT_EQ(ImagePrefix, "shots/one");  // Cancel restored the prefix the dialog opened with
    EXPECT_TRUE(host.failures.empty());
}

// A series whose folder is missing is reported once and ends, both when the first
// picture fails and when the folder goes away while the series runs.
TEST_F(ImageSeriesTest, FailedWriteIsReportedOnceAndEndsTheSeries) {
    Run(Join({{"x", "F3", "wait:3", "P"}, TypePrefix("missing/s"), {kSave50, kBegin, "wait:30"}}));
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_NE(host.failures[0].find("missing/s"), std::string::npos);
    EXPECT_EQ(ImagesToSave, 0);

    HeadlessHost later;
    frameAtStep.clear();
    later.onFrame = [&] {
        if (StepCount == 15) fs::remove_all(folder.Path() / "shots");
    };
    RunProgram(later, Join({{"x", "F3", "wait:3", "P"}, TypePrefix("shots/u"), {kSave50, kInterval10, kBegin, "wait:40"}}),
               2000);
    ASSERT_EQ(later.failures.size(), 1u);
    EXPECT_NE(later.failures[0].find("shots/u20"), std::string::npos);
    EXPECT_EQ(ImagesToSave, 0);
    EXPECT_GE(StepCount, 40);
}

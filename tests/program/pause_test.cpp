// The pause of the core's frame loop, driven through the headless host from the
// menu: Space in each scene family, the help panel and the debris-orbit inset of
// the two-dimensional scenes, the keys of the paused loop, the saved debris picture
// and the plain redraw after an extended key.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/bmp_decode_support.h"
#include "core/core_test_support.h"
#include "program/frame_test_support.h"

using namespace frame_test;
using core_test::Rgb;
namespace fs = std::filesystem;

namespace {

using test_support::RunProgram;

const uint32_t kBlack = Rgb(0, 0, 0);
const uint32_t kWhite = Rgb(255, 255, 255);
const uint32_t kInsetBorder = Rgb(100, 100, 50);
const char* const kLegend1 = " Display of Solar System and orbits of the debris after impact";
const char* const kLegend2 = "Red = Original Comet. Teal = Comet Debris. Yellow = Earth Debris";

class PauseTest : public ::testing::Test {
protected:
    core_test::TempFolder folder;
    HeadlessHost host;

    // Runs the program from start-up through the script; true when it ended itself.
    bool Run(const std::vector<std::string>& script) { return RunProgram(host, script, 5000); }
    // Where a run of the script stops: the step and the frames presented so far.
    struct Stop {
        int step;
        long frames;
    };
    static Stop StopOf(const std::vector<std::string>& script) {
        HeadlessHost run;
        RunProgram(run, script, 5000);
        return {StepCount, run.framesPresented};
    }
    static uint32_t Screen(int x, int y) { return core_test::PixelAt(core_test::ScreenFrame(), x, y); }
    // The screen image shows text at (x, y) exactly, as far as it lies on the image.
    static bool Shown(int x, int y, const std::string& text, uint32_t fg = kWhite, uint32_t bg = kBlack) {
        return test_support::TextAtPixel(core_test::ScreenFrame(), x, y, text, fg, bg, true);
    }
    ~PauseTest() override { SetHost(nullptr); }
};

struct FamilyKey {
    const char* key;
    const char* scene;
};
const FamilyKey kTwoDimensional[] = {{"F1", kF1}, {"F2", kF2}, {"F3", kF3}, {"F4", kF4}, {"F5", kF5}};

}  // namespace

TEST_F(PauseTest, SpaceInTwoDimensionalScenesDrawsThePanelAndTheInset) {
    for (const FamilyKey& f : kTwoDimensional) {
        SCOPED_TRACE(f.scene);
        HeadlessHost run;
        EXPECT_FALSE(RunProgram(run, {"x", f.key, "wait:3", "space"}, 100));  // the run stops in the paused loop
        EXPECT_EQ(SceneName, f.scene);
        const int step = StepCount;
        EXPECT_GE(step, 3);
        // The panel over the frame, white on black, and the inset with its legend.
        EXPECT_TRUE(Shown(100, 40, "Change Simulation:"));
        EXPECT_TRUE(Shown(100, 258,
                          "  F7:  Toggle ON or OFF the lines showing the comet's present path and orbital path"));
        EXPECT_TRUE(Shown(100, 508,
                          "  SAVE SCREEN IMAGE to disk: Ctrl P does an immeadiate screen save. P or p without Ctrl "
                          "call up a save menu."));
        EXPECT_TRUE(Shown(100, 582, "  Simulation Paused. To continue, press SpaceBar.    To end press 'esc'"));
        EXPECT_TRUE(Shown(100, 204, "  Ctrl Y:  Simulation of comet hitting Jupiter then Earth 10 years later"));
        EXPECT_TRUE(Shown(1200, 544, kLegend1));
        EXPECT_TRUE(Shown(1200, 564, kLegend2));
        EXPECT_EQ(Screen(1149, 199), kInsetBorder);
        EXPECT_EQ(Screen(1751, 538), kInsetBorder);
        EXPECT_EQ(Screen(1152, 202), kBlack);
        EXPECT_EQ(bmp_test::DifferingPixels(run.lastFrame, core_test::ScreenFrame()), 0u);  // presented
        // The status bar of the frame stays beside the panel.
        EXPECT_NE(Screen(5, 5), kBlack);
        // Back in the scene's view for what follows.
        const ViewState view = CurrentView();
        EXPECT_EQ(view.vx1, 0);
        EXPECT_EQ(view.vx2, 1776);
        EXPECT_EQ(view.vy2, 999);
        EXPECT_EQ(view.wx1, WorldX1);
        EXPECT_EQ(view.wy2, WorldY2);
        EXPECT_TRUE(view.yUp);
        EXPECT_TRUE(run.failures.empty());
    }
}

TEST_F(PauseTest, SpaceAgainGoesOnWithTheNextFrame) {
    const Stop paused = StopOf({"x", "F3", "wait:3", "space"});
    EXPECT_FALSE(Run({"x", "F3", "wait:3", "space", "space", "wait:4"}));
    EXPECT_EQ(SceneName, kF3);
    EXPECT_EQ(StepCount, paused.step + 4);
    EXPECT_EQ(host.framesPresented, paused.frames + 4);
    EXPECT_FALSE(Shown(100, 40, "Change Simulation:"));  // the next frame drew anew
}

TEST_F(PauseTest, SolarSystemScenesSwitchTheRotationAndShowNoPanel) {
    struct Case {
        const char* key;
        std::vector<std::string> before;  // keys before the pause
        int pauses;
        const char* rotation;
    };
    const Case cases[] = {
        {"ctrl+k", {}, 1, ""},               // "" stays ""
        {"ctrl+k", {"F11"}, 1, "Hold"},      // On -> Hold
        {"ctrl+w", {"F11"}, 2, "On"},        // and Hold -> On at the next pause
        {"ctrl+q", {"F11", "F11"}, 1, "Off"},  // Off stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " pauses " + std::to_string(c.pauses));
        HeadlessHost run;
        std::vector<std::string> script = {"x", c.key, "wait:2"};
        for (const std::string& k : c.before) script.insert(script.end(), {k, "wait:1"});
        for (int p = 0; p < c.pauses; ++p) {
            if (p > 0) script.insert(script.end(), {"space", "wait:2"});  // ends the pause before
            script.push_back("space");
        }
        const Stop before = StopOf(std::vector<std::string>(script.begin(), script.end() - 1));
        EXPECT_FALSE(RunProgram(run, script, 200));
        EXPECT_EQ(AutoRotate, c.rotation);
        // Nothing drawn or presented: the last frame stays on the screen.
        EXPECT_EQ(run.framesPresented, before.frames);
        EXPECT_EQ(bmp_test::DifferingPixels(run.lastFrame, core_test::ScreenFrame()), 0u);
        EXPECT_FALSE(Shown(100, 40, "Change Simulation:"));
    }
}

TEST_F(PauseTest, JupiterScenesHoldUntilAnyKeyEscIncluded) {
    const Stop held = StopOf({"x", "ctrl+e", "wait:2", "space"});
    for (const char* resume : {"esc", "ctrl+s", "F2", "x"}) {
        SCOPED_TRACE(resume);
        HeadlessHost run;
        // Esc did not end the program.
        EXPECT_FALSE(RunProgram(run, {"x", "ctrl+e", "wait:2", "space", resume, "wait:3"}, 200));
        EXPECT_EQ(SceneName, "Impact Jupiter then Earth twice at 1.5 and 1.6 years later");
        ScriptItem item;
        ASSERT_TRUE(ParseScriptWord(resume, item));
        EXPECT_EQ(LastKey, item.key);
        EXPECT_EQ(StepCount, held.step + 3);
        EXPECT_EQ(run.framesPresented, held.frames + 3);  // the hold presents nothing
    }
}

TEST_F(PauseTest, EscWhilePausedEndsTheProgram) {
    for (const char* key : {"F4", "ctrl+k", "ctrl+w"}) {
        SCOPED_TRACE(key);
        HeadlessHost run;
        EXPECT_TRUE(RunProgram(run, {"x", key, "wait:2", "space", "esc", "x"}, 200));
    }
}

// One-byte keys other than Esc, P and Space do nothing while paused: no scene key,
// no Ctrl+P capture (its folder does not exist here, so a save would be reported),
// no digit, view, colour or screen-size key.
TEST_F(PauseTest, OtherOneByteKeysDoNothingWhilePaused) {
    const Stop paused = StopOf({"x", "F2", "wait:3", "space"});
    EXPECT_FALSE(Run({"x", "F2", "wait:3", "space", "ctrl+s", "ctrl+p", "ctrl+h", "5", "`", "L", "S", "ctrl+x",
                      "enter", "space", "wait:1"}));
    EXPECT_EQ(SceneName, kF2);
    EXPECT_EQ(StepCount, paused.step + 1);
    EXPECT_EQ(host.framesPresented, paused.frames + 1);
    EXPECT_EQ(ScreenSizeIndex, 9);
    EXPECT_EQ(ImageWidth(ScreenImage()), 1777);
    EXPECT_EQ(host.tones, 0);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(PauseTest, FunctionKeyWhilePausedStartsItsScene) {
    EXPECT_FALSE(Run({"x", "F2", "wait:3", "space", "F4", "wait:2"}));
    EXPECT_EQ(SceneName, kF4);
    EXPECT_EQ(StepCount, 2);
}

// A cursor key while paused: the view keys move the window, then the plain redraw
// replaces the panel and the frame by the planet disc, the surface and the particles.
TEST_F(PauseTest, ExtendedKeyWhilePausedRedrawsThePlainPicture) {
    EXPECT_FALSE(Run({"x", "F1", "wait:3", "space", "home"}));
    const int step = StepCount;
    EXPECT_EQ(AutoZoom, 0);
    EXPECT_FALSE(Shown(100, 40, "Change Simulation:"));
    EXPECT_NE(Screen(1149, 199), kInsetBorder);
    EXPECT_EQ(Screen(5, 5), kBlack);  // no status bar
    // The planet disc in its blue shades, centred on the planet.
    double px, py;
    ASSERT_TRUE(WorldToPixel(PlanetX + 3000, PlanetY, px, py));
    const uint32_t disc = Screen(static_cast<int>(px), static_cast<int>(py));
    EXPECT_GT(disc & 0xFF, (disc >> 16) & 0xFF);
    EXPECT_EQ(core_test::PixelAt(host.lastFrame, static_cast<int>(px), static_cast<int>(py)), disc);
    EXPECT_EQ(StepCount, step);

    // Insert goes to the view keys too (which ignore it) and still redraws; the
    // non-crosser switch is the frame keys' alone.
    const Stop paused = StopOf({"x", "F1", "wait:2", "del", "wait:2", "space"});
    HeadlessHost second;
    EXPECT_FALSE(RunProgram(second, {"x", "F1", "wait:2", "del", "wait:2", "space", "ins"}, 200));
    EXPECT_EQ(RemoveNonCrossers, "Yes");
    EXPECT_GT(second.framesPresented, paused.frames);
    EXPECT_FALSE(Shown(100, 40, "Change Simulation:"));  // the plain redraw replaced the panel
}

// P while paused draws the schematic full-screen, presents it, sounds the tone and
// saves the desktop capture as D:/CometImages/DebrisImage and the step number.
TEST_F(PauseTest, PWhilePausedSavesTheDebrisPicture) {
    fs::create_directories(folder.Path() / "D:" / "CometImages");
    for (const char* key : {"F3", "ctrl+w", "ctrl+k"}) {
        SCOPED_TRACE(key);
        HeadlessHost run;
        EXPECT_FALSE(RunProgram(run, {"x", key, "wait:3", "space", "p", "P"}, 200));
        const int step = StepCount;
        const fs::path saved = folder.Path() / "D:" / "CometImages" / ("DebrisImage" + std::to_string(step) + ".bmp");
        ASSERT_TRUE(fs::exists(saved));
        EXPECT_EQ(run.tones, 2);  // twice, into the same file
        EXPECT_TRUE(run.failures.empty());
        EXPECT_TRUE(Shown(800, 914, kLegend1));
        EXPECT_TRUE(Shown(800, 934, kLegend2));
        Frame decoded;
        ASSERT_TRUE(bmp_test::DecodeBmp(saved, decoded));
        EXPECT_EQ(bmp_test::DifferingPixels(decoded, bmp_test::CaptureOf(run.lastFrame)), 0u);
        EXPECT_EQ(core_test::PixelAt(decoded, 1, 1), kBlack);  // the cleared screen
        EXPECT_EQ(DebrisImageFlag, "");
        fs::remove(saved);
    }
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.Path() / "D:" / "CometImages")) ++files;
    EXPECT_EQ(files, 0u);
}

TEST_F(PauseTest, UnwritableDebrisPictureIsReportedAndThePauseGoesOn) {
    const Stop paused = StopOf({"x", "F5", "wait:3", "space"});
    EXPECT_FALSE(Run({"x", "F5", "wait:3", "space", "p", "space", "wait:2"}));  // no D:/CometImages here
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_NE(host.failures[0].find("DebrisImage"), std::string::npos);
    EXPECT_EQ(StepCount, paused.step + 2);
}

// On screen images made smaller by the screen-size keys the inset shows as far as it
// lies on the image, and the pause sets the whole smaller image as the viewport.
TEST_F(PauseTest, SmallerScreenImagesPauseWithoutFailures) {
    struct Case {
        int presses, width, height;
    };
    for (const Case& c : {Case{1, 1600, 900}, Case{5, 1080, 607}}) {
        SCOPED_TRACE(c.width);
        HeadlessHost run;
        std::vector<std::string> script = {"x", "F1", "wait:2"};
        for (int n = 0; n < c.presses; ++n) script.push_back("S");
        script.insert(script.end(), {"wait:2", "space"});
        EXPECT_FALSE(RunProgram(run, script, 200));
        ASSERT_EQ(ImageWidth(ScreenImage()), c.width);
        EXPECT_TRUE(run.failures.empty()) << run.failures.front();
        EXPECT_TRUE(Shown(100, 40, "Change Simulation:"));
        if (c.width > 1150) {
            EXPECT_EQ(Screen(1149, 199), kInsetBorder);
        }
        const ViewState view = CurrentView();
        EXPECT_EQ(view.vx2, c.width - 1);
        EXPECT_EQ(view.vy2, c.height - 1);
    }
}

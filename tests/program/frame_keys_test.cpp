// The frame's key stage: what each key does in which scene family, where control
// goes next, and the screen-size steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/scene_table.h"
#include "program/frame_test_support.h"

using namespace frame_test;

namespace {

// Fixture that drives only the key stage of a frame, with a scene and step count set up
// beforehand.
class FrameKeysTest : public FrameFixture {
protected:
    // The key stage of one frame with this key waiting.
    FrameExit Press(const std::string& key) {
        // The key is queued before FrameKeys runs, so the stage finds it waiting. If the host
        // stops the run first, exit keeps its preset NextFrame. The check on ended only rules out
        // the key ending the program.
        EXPECT_TRUE(host.PushKey(key));
        FrameExit exit = FrameExit::NextFrame;
        const bool ended = RunUntilStop([&] { exit = FrameKeys(); });
        EXPECT_FALSE(ended);
        return exit;
    }
    // The leading :: calls the namespace-scope StartScene, not the fixture's member of the same
    // name.
    void InScene(const std::string& scene, int step = 100) {
        ::StartScene(scene);
        // The step count and world window are set after the scene start, so they override whatever
        // the start put there. The default step of 100 is below the 20000 limit for density
        // digits.
        StepCount = step;
        test_support::SetWorldVariables(-3000, -10000, 35000, 11375);
    }
};

// One scene of each family the key stage tells apart. The two loops below run every key case once
// in each of them.
const char* const kFamilies[] = {kF1, kStImpact, "Encke", kJupiterYear};

}  // namespace

TEST_F(FrameKeysTest, NoWaitingKeyEndsTheFrame) {
    InScene(kF1);
    host.AddScript({"wait:5"});  // the key queue stays empty meanwhile
    // Starting from Leave shows that FrameKeys itself returned NextFrame, rather than exit keeping
    // its first value.
    FrameExit exit = FrameExit::Leave;
    EXPECT_FALSE(RunUntilStop([&] { exit = FrameKeys(); }));
    EXPECT_EQ(exit, FrameExit::NextFrame);
    EXPECT_EQ(FrameKey, "");
}

TEST_F(FrameKeysTest, InsertAndDeleteSetTheNonCrosserSwitchInEveryFamily) {
    struct Case {
        int scan;
        std::string before, after;
    };
    // Scan 82 always gives "No". Scan 83 gives "No" only from exactly "Yes", and "Yes" from
    // anything else, including lower-case "yes".
    const std::vector<Case> cases = {
        {82, "Yes", "No"}, {82, "No", "No"}, {83, "No", "Yes"}, {83, "Yes", "No"}, {83, "yes", "Yes"},
    };
    for (const char* scene : kFamilies) {
        for (const Case& c : cases) {
            InScene(scene);
            RemoveNonCrossers = c.before;
            // After an extended key the stage keeps its scan in KeyScan and sets KeyAscii to 0.
            EXPECT_EQ(Press(Extended(c.scan)), FrameExit::NextFrame);
            EXPECT_EQ(RemoveNonCrossers, c.after) << scene << " scan " << c.scan << " from " << c.before;
            EXPECT_EQ(KeyScan, c.scan);
            EXPECT_EQ(KeyAscii, 0);
        }
    }
}

TEST_F(FrameKeysTest, DensityDigitsRestartTheImpactAtStartSceneBefore20000Steps) {
    // The density each digit selects, indexed by the digit: '0' gives 16.67 and '9' gives 300.
    // They are compared exactly.
    const double densities[10] = {16.67, 33.34, 66.67, 100, 133.34, 166.67, 200, 233.34, 266.676, 300};
    for (int digit = 0; digit <= 9; ++digit) {
        // 19999 is the last step at which a digit still restarts the impact.
        InScene(kStImpact, 19999);
        ParticleDensity = 66;
        // A digit restarts the current scene: the frame is left with LoopCommand "StartOver" and
        // the same SceneName.
        EXPECT_EQ(Press(std::string(1, static_cast<char>('0' + digit))), FrameExit::Leave);
        EXPECT_EQ(ParticleDensity, densities[digit]) << digit;
        EXPECT_EQ(LoopCommand, "StartOver");
        EXPECT_EQ(SceneName, kStImpact);
    }
    // Cases where a digit is ignored: step 20000 in the impact scene, and scenes of other
    // families. The density stays 66 and the frame goes on.
    for (const auto& [scene, step] : {std::pair<const char*, int>{kStImpact, 20000}, {kStOrbit, 100}, {kF1, 100}}) {
        InScene(scene, step);
        ParticleDensity = 66;
        EXPECT_EQ(Press("5"), FrameExit::NextFrame) << scene;
        EXPECT_EQ(ParticleDensity, 66) << scene;
    }
}

TEST_F(FrameKeysTest, ViewCycleKeysStepTheViewAndRedrawTheFrame) {
    // The forward order of the view cycle. The final "Top" shows that the cycle wraps around.
    const std::vector<std::string> forward = {"Top", "Trio", "RightSide", "LeftSide", "Back", "Bottom", "Front", "Top"};
    for (const char* scene : {"Encke", kStOrbit}) {
        InScene(scene);
        ViewName = "Top";
        for (size_t k = 1; k < forward.size(); ++k) {
            // KeepTrails is reset before each press, so every step is checked for turning it off.
            KeepTrails = "Yes";
            EXPECT_EQ(Press(Ctrl('x')), FrameExit::Redraw);
            EXPECT_EQ(ViewName, forward[k]);
            EXPECT_EQ(KeepTrails, "No");
        }
        // Ctrl+Z walks the same list backwards. From "Top" (k = 7) it gives forward[6], "Front",
        // and it ends at "Top" again.
        for (size_t k = forward.size() - 1; k > 0; --k) {
            EXPECT_EQ(Press(Ctrl('z')), FrameExit::Redraw);
            EXPECT_EQ(ViewName, forward[k - 1]);
        }
        ViewName = "Left";  // a name outside the cycle stays, the frame is still redrawn
        EXPECT_EQ(Press(Ctrl('x')), FrameExit::Redraw);
        EXPECT_EQ(ViewName, "Left");
    }
    // These two families ignore both view keys. The frame goes on with view and trails unchanged.
    for (const char* scene : {kF1, kJupiterYear}) {
        InScene(scene);
        ViewName = "Top";
        KeepTrails = "Yes";
        EXPECT_EQ(Press(Ctrl('x')), FrameExit::NextFrame);
        EXPECT_EQ(Press(Ctrl('z')), FrameExit::NextFrame);
        EXPECT_EQ(ViewName, "Top");
        EXPECT_EQ(KeepTrails, "Yes");
    }
}

TEST_F(FrameKeysTest, BackquoteStepsTheColourOverrideInTheSolarSystemScenes) {
    InScene("Encke");
    ColourOverride = "No";
    // The colour is preset to yellow, so the first press shows that "White" sets its own colour.
    OverrideColour = static_cast<int32_t>(MakeColor(255, 255, 0));
    const std::vector<std::pair<std::string, uint32_t>> steps = {
        {"White", MakeColor(255, 255, 255)},
        {"Yellow", MakeColor(255, 255, 0)},
        {"Green", MakeColor(0, 255, 0)},
        {"No", MakeColor(0, 255, 0)},  // back to "No", the colour stays green
    };
    for (const auto& [name, colour] : steps) {
        EXPECT_EQ(Press("`"), FrameExit::NextFrame);
        EXPECT_EQ(ColourOverride, name);
        EXPECT_EQ(static_cast<uint32_t>(OverrideColour), colour);
    }
    // A name outside the cycle is left as it is.
    ColourOverride = "Blue";  // a value outside the cycle stays
    Press("`");
    EXPECT_EQ(ColourOverride, "Blue");

    // Backquote does nothing in the F1 family.
    InScene(kF1);
    ColourOverride = "No";
    Press("`");
    EXPECT_EQ(ColourOverride, "No");
}

TEST_F(FrameKeysTest, ScreenSizeKeysStepThroughTheSizes) {
    InScene(kF1);
    struct Step {
        std::string key;
        int index, width, height;
        bool fullScreen;
    };
    // From the start-up image (step 9, 1777 x 1000).
    const std::vector<Step> steps = {
        {"L", 10, 1777, 1000, true},  // full screen keeps the start-up image
        {"s", 10, 1777, 1000, true},  // nothing beyond step 10
        {"S", 9, 1776, 999, false},   // back to a window, always 1776 x 999
        {"l", 8, 1600, 900, false},   {"S", 7, 1440, 810, false}, {"S", 6, 1200, 675, false},
        {"S", 5, 1200, 675, false},   {"S", 4, 1080, 607, false}, {"S", 3, 900, 506, false},
        {"S", 2, 800, 450, false},    {"S", 2, 800, 450, false},  // nothing below step 2
        {"L", 3, 900, 506, false},    {"s", 4, 1080, 607, false}, {"L", 5, 1200, 675, false},
        {"L", 6, 1200, 675, false},   {"L", 7, 1440, 810, false}, {"L", 8, 1600, 900, false},
        {"L", 9, 1776, 999, false},   {"L", 10, 1776, 999, true},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(Press(s.key), FrameExit::NextFrame);
        EXPECT_EQ(ScreenSizeIndex, s.index) << s.key;
        EXPECT_EQ(ImageWidth(ScreenImage()), s.width) << s.key << " to " << s.index;
        EXPECT_EQ(ImageHeight(ScreenImage()), s.height) << s.key << " to " << s.index;
        EXPECT_EQ(host.fullScreen, s.fullScreen) << s.key << " to " << s.index;
    }
}

TEST_F(FrameKeysTest, NewScreenImageStartsBlackAndTheNextFrameFillsIt) {
    StartScene(kF1);
    RunFrames(1);
    // From the start-up step 9, one S reaches step 8, which is 1600 x 900.
    Press("S");  // 1600 x 900
    const int32_t image = ScreenImage();
    ASSERT_EQ(ImageWidth(image), 1600);
    // The centre pixel is black before any frame has drawn on the new image.
    EXPECT_EQ(Screen(800, 450), MakeColor(0, 0, 0));
    RunFrames(1);
    EXPECT_EQ(host.lastFrame.width, 1600);
    EXPECT_EQ(host.lastFrame.height, 900);
    // The status band still spans the top of the smaller picture.
    EXPECT_EQ(core_test::PixelAt(host.lastFrame, 1590, 8), MakeColor(215, 215, 215));
}

TEST_F(FrameKeysTest, SceneKeysLeaveTheFrame) {
    InScene(kF1);
    EXPECT_EQ(Press(Extended(61)), FrameExit::Leave);  // F3
    EXPECT_EQ(SceneName, kF3);
    EXPECT_EQ(LoopCommand, "StartOver");

    InScene(kF1);
    // Ctrl+H leaves for the menu with its own loop command, not "StartOver".
    EXPECT_EQ(Press(Ctrl('h')), FrameExit::Leave);
    EXPECT_EQ(LoopCommand, "StartOverMenu");
    EXPECT_EQ(SceneName, "Menu");
}

TEST_F(FrameKeysTest, ExtendedKeyThatSwitchesScenesClearsTheScreenAndLeaves) {
    InScene(kF1);
    // Sets the world window to its current values, then marks the pixel at column 900, row 500 of
    // the 1777-wide image.
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    ImagePixels(ScreenImage())[500 * 1777 + 900] = MakeColor(1, 2, 3);
    EXPECT_EQ(Press(Extended(23)), FrameExit::Leave);  // the extended code of Ctrl+W
    EXPECT_EQ(SceneName, kStOrbit);
    EXPECT_EQ(LoopCommand, "StartOver");
    // The mark is gone, so leaving through this key cleared the screen.
    EXPECT_EQ(Screen(900, 500), MakeColor(0, 0, 0));
}

TEST_F(FrameKeysTest, OtherExtendedKeysGoToTheViewKeysAndTheFrameGoesOn) {
    InScene(kF1);
    ShowPath = 1;
    PathMode = 1;
    EXPECT_EQ(Press(Extended(65)), FrameExit::NextFrame);  // F7
    EXPECT_EQ(ShowPath, 0);
    EXPECT_EQ(PathMode, 0);
    AutoZoom = 1;
    EXPECT_EQ(Press(Extended(75)), FrameExit::NextFrame);  // Left arrow
    EXPECT_EQ(AutoZoom, 0);
    // Keys passed on to the view keys leave the key itself in LoopCommand.
    EXPECT_EQ(LoopCommand, Extended(75));
}

TEST_F(FrameKeysTest, CtrlPIsTheSceneKeysAloneAndEndsARunningSeries) {
    InScene(kF1);
    ImagesToSave = 5;
    // Ctrl+P arrives as ASCII 16. It zeroes the count of images to save and the frame goes on.
    EXPECT_EQ(Press(Ctrl('p')), FrameExit::NextFrame);
    EXPECT_EQ(ImagesToSave, 0);
    EXPECT_EQ(KeyAscii, 16);
}

TEST_F(FrameKeysTest, SaveKeyInASwiftTuttleSceneSavesOnlyWhileASeriesRuns) {
    core_test::TempFolder folder;
    InScene(kStImpact, 77);
    // A saved file is named by the prefix, the step (here 77) and ".bmp".
    ImagePrefix = (folder.Path() / "shot").string();
    ImagesToSave = 0;
    // With no series running, P saves nothing.
    EXPECT_EQ(Press("P"), FrameExit::NextFrame);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot77.bmp"));

    ImagesToSave = 2;  // a series started in another scene
    SaveInterval = 10;
    // With a series running, p saves at once even though 77 is not a multiple of the interval 10.
    // It uses up one of the two images.
    EXPECT_EQ(Press("p"), FrameExit::NextFrame);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "shot77.bmp"));
    EXPECT_EQ(ImagesToSave, 1);
}

TEST_F(FrameKeysTest, SpaceOpensThePauseAndTheFrameGoesOn) {
    StartScene(kF1);
    RunFrames(1);
    // The scripted space ends the pause that the pressed space opens, so Press returns.
    host.AddScript({"space"});  // ends the pause
    EXPECT_EQ(Press(" "), FrameExit::NextFrame);
    EXPECT_EQ(KeyAscii, 32);
}

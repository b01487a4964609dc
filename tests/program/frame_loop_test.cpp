// The core's frame loop: its head and the stages it runs itself (step count, the
// Jupiter fragment one-shot, automatic zoom, clearing, ring regather), how a frame
// is left, and the key that waits as the loop begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "program/frame_test_support.h"
#include "views/views.h"

using namespace frame_test;

namespace {

struct Window {
    float x1, y1, x2, y2;
};

Window CurrentWindow() { return {WorldX1, WorldY1, WorldX2, WorldY2}; }
void SetWindow(const Window& w) { test_support::SetWorldVariables(w.x1, w.y1, w.x2, w.y2); }

}  // namespace

TEST_F(FrameFixture, KeyWaitingAsTheLoopBeginsIsReadByTheFirstFrame) {
    // F2 typed while F1 was being set up: F1 draws one frame, then F2 starts, and
    // the program goes on running.
    host.PushKey(Extended(60));
    SceneName = kF1;
    ParticleDensity = 66;
    std::vector<std::pair<std::string, int>> frames;
    host.onFrame = [&] { frames.emplace_back(SceneName, StepCount); };
    host.AddScript({"wait:10"});
    host.maxFrames = 3;
    const bool ended = RunUntilStop([] { SceneSetUpAndDispatch(); });
    EXPECT_FALSE(ended);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], std::make_pair(std::string(kF1), 1));
    EXPECT_EQ(frames[1], std::make_pair(std::string(kF2), 1));
    EXPECT_EQ(frames[2], std::make_pair(std::string(kF2), 2));
}

TEST_F(FrameFixture, FirstFrameIsStepOneAndTheSceneKeyRestartsAtOne) {
    host.AddScript({"space", "F3", "wait:4", "F3", "wait:2"});
    std::vector<int> steps;
    host.onFrame = [&] {
        if (SceneName == kF3) steps.push_back(StepCount);
    };
    EXPECT_FALSE(RunHeadless(host));
    // Four frames, the restart by the same key, then two more.
    const std::vector<int> expected = {1, 2, 3, 4, 1, 2};
    EXPECT_EQ(steps, expected);
}

TEST_F(FrameFixture, EscInARunningSceneEndsTheProgram) {
    host.AddScript({"space", "F1", "wait:2", "esc", "x"});
    EXPECT_TRUE(RunHeadless(host));
    EXPECT_EQ(StepCount, 2);
}

TEST_F(FrameFixture, CtrlHLeavesForTheMenu) {
    host.AddScript({"space", "F4", "wait:2", "ctrl+h"});
    EXPECT_FALSE(RunHeadless(host));
    EXPECT_EQ(SceneName, "Menu");
}

TEST_F(FrameFixture, AutomaticZoomAppliesEachKindInsideItsStepRange) {
    struct Plan {
        double inStart, inEnd, outStart, outEnd;
        float end;
    };
    struct Case {
        Plan plan;
        int step;
        Window window;
        std::vector<float> kinds;  // the zoom steps the frame applies, in order
    };
    const Plan plan = {300, 800, 700, 1400, 3000};
    const Plan lateIn = {300, 2000, 700, 1400, 3000};  // closing in overlaps kind 3
    const Window wide = {-3000, -10000, 35000, 11375};
    const Window exactly15000 = {0, 0, 15000, 8437};
    const Window exactly200000 = {0, 0, 200000, 112486};
    const Window justOver200000 = {0, 0, 200010, 112500};
    const std::vector<Case> cases = {
        {plan, 300, wide, {}},  // the range's start is outside it
        {plan, 301, wide, {1}},
        {plan, 700, wide, {1}},
        {plan, 701, wide, {1, 2}},  // overlapping ranges: kind 1, then kind 2
        {plan, 800, wide, {1, 2}},
        {plan, 801, wide, {2}},
        {plan, 500, exactly15000, {}},  // not wider than 15000 km
        {plan, 1400, wide, {2}},
        {plan, 1401, wide, {3}},
        {plan, 1401, exactly200000, {}},  // not narrower than 200000 km
        {plan, 3000, wide, {3}},
        {plan, 3001, wide, {}},
        // Kind 1 narrows the window below 200000 km, so kind 3 applies after it.
        {lateIn, 1500, justOver200000, {1, 3}},
    };
    for (const Case& c : cases) {
        ZoomInStart = c.plan.inStart;
        ZoomInEnd = c.plan.inEnd;
        ZoomOutStart = c.plan.outStart;
        ZoomOutEnd = c.plan.outEnd;
        ZoomEnd = c.plan.end;
        StepCount = c.step;
        SetWindow(c.window);
        for (float kind : c.kinds) ZoomViewStep(kind);
        const Window expected = CurrentWindow();
        SetWindow(c.window);
        AutomaticZoomStage();
        EXPECT_EQ(WorldX1, expected.x1) << "step " << c.step;
        EXPECT_EQ(WorldY1, expected.y1) << "step " << c.step;
        EXPECT_EQ(WorldX2, expected.x2) << "step " << c.step;
        EXPECT_EQ(WorldY2, expected.y2) << "step " << c.step;
    }
}

TEST_F(FrameFixture, AutomaticZoomRunsOnlyWhileAutoZoomIsOne) {
    StartScene(kF1);
    const Window start = CurrentWindow();
    AutoZoom = 0;
    RunFrames(3);
    EXPECT_EQ(WorldX1, start.x1);
    EXPECT_EQ(WorldY2, start.y2);
    AutoZoom = 1;  // F1 closes in from step 2 on
    RunFrames(1);
    EXPECT_GT(WorldX1, start.x1);
    EXPECT_LT(WorldY2, start.y2);
}

TEST_F(FrameFixture, RingRegatherStepsFollowTheImpactEstimate) {
    ImpactStepEstimate = 300;
    RegatherOn = "Yes";
    const std::vector<std::pair<int, bool>> cases = {
        {299, false}, {300, false}, {301, false}, {302, true}, {303, false},
        {304, true},  {2798, true}, {2799, false}, {2800, false}, {2802, false},
    };
    for (const auto& [step, due] : cases) {
        StepCount = step;
        EXPECT_EQ(RingRegatherDue(), due) << "step " << step;
    }
    StepCount = 302;
    RegatherOn = "yes";
    EXPECT_FALSE(RingRegatherDue());
}

TEST_F(FrameFixture, RingRegatherMovesTheCursorOnceOnEachDueFrame) {
    StartScene(kF1);  // estimate 300
    StepCount = 300;
    const int16_t row = RegatherRow;
    RunFrames(4);  // steps 301 to 304
    EXPECT_EQ(StepCount, 304);
    EXPECT_EQ(RegatherRow, row - 2);  // steps 302 and 304
}

TEST_F(FrameFixture, OnlyExactlyYesKeepsTrails) {
    for (const std::string trails : {"Yes", "yes", "", "No"}) {
        SetRandomState(327680);
        StartScene(kF1);
        KeepTrails = trails;
        RunFrames(1);
        // A mark in an empty part of the picture, then one more frame.
        SetViewport(0, 0, 1776, 999);
        const uint32_t mark = MakeColor(10, 200, 30);
        ImagePixels(ScreenImage())[100 * 1777 + 1700] = mark;
        RunFrames(1);
        const uint32_t shown = core_test::PixelAt(host.lastFrame, 1700, 100);
        if (trails == "Yes")
            EXPECT_EQ(shown, mark) << "'" << trails << "'";
        else
            EXPECT_EQ(shown, MakeColor(0, 0, 0)) << "'" << trails << "'";
    }
}

TEST_F(FrameFixture, JupiterFragmentsAreMadeOnceWhenTheEncounterIsSignalled) {
    StartScene(kJupiterYear);
    JupiterEncounter = "Yes";
    RunFrames(1);
    EXPECT_EQ(JupiterEncounter, "Done");
    // The fragments fill rows and columns 1..70 with debris.
    EXPECT_FLOAT_EQ(static_cast<float>(ParticleState(10, 10)), 1.2f);
    ParticleState(10, 10) = 0;
    RunFrames(2);
    EXPECT_EQ(JupiterEncounter, "Done");
    EXPECT_EQ(ParticleState(10, 10), 0);
}

TEST_F(FrameFixture, ContactAndExitOfTheNucleusAreRecordedInAScene) {
    // F1's nucleus strikes the Earth early and leaves it again.
    StartScene(kF1);
    RunFrames(500);
    EXPECT_GT(ContactStep, 0);
    EXPECT_GT(ExitStep, ContactStep);
    EXPECT_EQ(StepCount, 500);
}

TEST_F(FrameFixture, ViewCycleKeyDrawsTheSameStepAgainOneSimulationStepOn) {
    host.AddScript({"space", "ctrl+k", "wait:3", "ctrl+x", "wait:2"});
    struct Shown {
        int step;
        double nucleusX;
        std::string view;
    };
    std::vector<Shown> frames;
    host.onFrame = [&] {
        if (SceneName == "Encke" && StepCount > 0) frames.push_back({StepCount, ParticleX(150, 150), ViewName});
    };
    EXPECT_FALSE(RunHeadless(host));
    ASSERT_EQ(frames.size(), 5u);
    // Steps 1, 2, 3, then step 3 again in the next view, then step 4.
    EXPECT_EQ(frames[2].step, 3);
    EXPECT_EQ(frames[3].step, 3);
    EXPECT_NE(frames[3].nucleusX, frames[2].nucleusX);
    EXPECT_EQ(frames[2].view, "Top");
    EXPECT_EQ(frames[3].view, "Trio");
    EXPECT_EQ(frames[4].step, 4);
}

TEST_F(FrameFixture, EachTwoDimensionalSceneDrawsEarthSurfaceCometAndBands) {
    const std::vector<std::pair<std::string, std::string>> scenes = {
        {"F1", "Swift Tuttle from above at 66.55 degrees after impact"}, {"F2", kF2}, {"F3", kF3}, {"F4", kF4}, {"F5", kF5}};
    for (const auto& [key, title] : scenes) {
        HeadlessHost run;
        run.AddScript({"space", key, "wait:200"});
        int cometSeen = 0;
        run.onFrame = [&] {
            if (run.framesPresented % 20 != 0) return;
            int comet = 0;
            for (uint32_t p : run.lastFrame.pixels)
                if (((p >> 16) & 255) == 255 && ((p >> 8) & 255) <= 50 && (p & 255) <= 100 && (p & 255) >= 30) ++comet;
            cometSeen = std::max(cometSeen, comet);
        };
        EXPECT_FALSE(RunHeadless(run)) << key;
        SetHost(&host);
        EXPECT_EQ(StepCount, 200) << key;
        EXPECT_TRUE(TextShown(10, 3, "Simulation:   " + title, MakeColor(0, 0, 0), MakeColor(215, 215, 215))) << key;
        // The shaded Earth: grey-blue inside (away from the tilt figure), the white
        // surface layer on top.
        const uint32_t centre = ScreenAtWorld(PlanetX, PlanetY + 2000);
        const int r = (centre >> 16) & 255, g = (centre >> 8) & 255, b = centre & 255;
        EXPECT_TRUE(r == g && b > r && r > 60) << key << std::hex << " centre " << centre;
        EXPECT_EQ(ScreenAtWorld(PlanetX + 1, PlanetY + PlanetRadius), MakeColor(255, 255, 255)) << key;
        // The comet: pixels in the disc's own colours, full red with a little green
        // and blue, on every 20th frame (F4's comet reaches the closing-in window later).
        if (key != "F4") {
            EXPECT_GT(cometSeen, 5) << key;
        }
    }
}

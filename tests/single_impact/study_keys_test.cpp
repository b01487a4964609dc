// The study's key step, one key at a time (direct calls on a headless host), and
// whole-program runs for what only shows across runs and scenes: the tone and
// restart after a run's last pass, the options across restarts and entries, and
// the screen saves of Ctrl+P.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "single_impact/study_test_support.h"

using namespace study_test;
using test_support::Ctrl;
using test_support::Extended;
namespace fs = std::filesystem;

namespace {

class StudyKeys : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        StudyStartSequence(Study);
        CloseWindow();  // as the close view leaves it for the key step
    }
    // The keys arrive one per poll; the key step handles the first.
    StudyNext Press(std::initializer_list<std::string> keys) {
        for (const std::string& k : keys) {
            ScriptItem item;
            item.kind = ScriptItem::Key;
            item.key = k;
            host.AddItem(item);
        }
        return StudyKeyStep(Study);
    }
};

const char* Name(StudyNext n) {
    return n == StudyNext::Continue ? "continue" : n == StudyNext::Restart ? "restart" : "leave";
}

}  // namespace

TEST_F(StudyKeys, RadiusStepsOfF6) {
    int16_t value = 30;
    const int16_t expected[] = {40, 50, 60, 80, 100, 120, 5, 10, 15, 20, 30, 40};
    for (int16_t e : expected) {
        value = NextCometRadiusStep(value);
        EXPECT_EQ(value, e);
    }
    for (int16_t odd : {16, 17, 19, -1, -32768, 101, 32767}) EXPECT_EQ(NextCometRadiusStep(odd), 5) << odd;
    EXPECT_EQ(NextCometRadiusStep(0), 5);
    EXPECT_EQ(NextCometRadiusStep(59), 69);
    EXPECT_EQ(NextCometRadiusStep(100), 120);

    EXPECT_STREQ(Name(Press({Extended(64)})), "restart");
    EXPECT_EQ(UserCometRadius, 40);
    EXPECT_EQ(CometRadius, 40);
    StudyStartSequence(Study);
    EXPECT_EQ(Study.CloudSide, 120);
}

TEST_F(StudyKeys, OptionSwitchesGoOnWithTheRun) {
    const char* shocks[] = {"Yes4X", "No", "Yes"};
    for (const char* s : shocks) {
        EXPECT_STREQ(Name(Press({Extended(67)})), "continue");
        EXPECT_EQ(Study.ShockEffect, s);
    }
    Press({Extended(68)});
    EXPECT_EQ(Study.ShowFlyingDebris, "No");
    Press({Extended(133)});
    EXPECT_EQ(Study.ShowPlanetDebris, "No");
    Press({Extended(134)});
    EXPECT_EQ(Study.ShowGiantComet, "Yes");
    // Restarting keys keep them.
    Press({Ctrl('l')});
    Press({Extended(79)});
    EXPECT_EQ(Study.ShowGiantComet, "Yes");
    EXPECT_EQ(Study.ShowFlyingDebris, "No");
}

TEST_F(StudyKeys, AimingKeys) {
    struct Case {
        double before;
        int scan;
        double after;
    };
    const Case cases[] = {{20, 73, 25}, {25, 73, 35}, {85, 73, 90}, {25, 81, 15}, {3, 81, 0},
                          {90, 72, 90}, {0.4, 72, 1.4}, {0, 80, 0},  {33, 72, 34}, {1, 80, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " scan " << c.scan);
        StartAngle = c.before;
        CometVX = -3;  // a preset's speed is not kept
        EXPECT_STREQ(Name(Press({Extended(c.scan)})), "restart");
        EXPECT_NEAR(StartAngle, c.after, 1e-12);
        const double a = static_cast<float>(c.after * 3.141592653589793 / 180);
        EXPECT_NEAR(Study.StartX, 20000 * std::cos(a), 0.01);
        EXPECT_NEAR(Study.StartY, 6500 + 20000 * std::sin(a), 0.01);
        EXPECT_NEAR(CometVX, -40 * std::cos(a), 1e-5);
        EXPECT_NEAR(CometVY, -40 * std::sin(a), 1e-5);
    }
    // Up at 0.4 degrees: about 489 km above y = 6500.
    StartAngle = 0.4;
    Press({Extended(72)});
    EXPECT_NEAR(Study.StartY - 6500, 488.6, 0.2);
}

TEST_F(StudyKeys, HomeEndLeftRightAndTheDigits) {
    Press({Extended(71)});
    EXPECT_EQ(Study.StartX, 0);
    EXPECT_EQ(Study.StartY, 20000);
    EXPECT_EQ(CometVX, 0);
    EXPECT_EQ(CometVY, -40);
    EXPECT_EQ(StartAngle, 90);
    Press({Extended(79)});
    EXPECT_EQ(Study.StartX, 20000);
    EXPECT_EQ(Study.StartY, 6565);
    EXPECT_EQ(CometVX, -40);
    EXPECT_EQ(CometVY, -0.1f);
    EXPECT_EQ(StartAngle, 0.4);
    EXPECT_STREQ(Name(Press({Extended(75)})), "restart");
    EXPECT_STREQ(Name(Press({Extended(77)})), "restart");
    EXPECT_EQ(Study.StartX, 20000);

    EXPECT_STREQ(Name(Press({"3"})), "restart");
    EXPECT_EQ(CometVX, -3);
    EXPECT_EQ(CometVY, 0);
    EXPECT_EQ(Study.StartX, 7000);
    EXPECT_EQ(Study.StartY, 11000);
    EXPECT_EQ(StartAngle, 33);
    Press({"5"});
    EXPECT_EQ(StartAngle, 7.7);
    EXPECT_EQ(CometVX, -10);
    // Preset 3 then Up: an aimed start at 40 km/s.
    Press({"3"});
    Press({Extended(72)});
    EXPECT_EQ(StartAngle, 34);
    EXPECT_NEAR(std::hypot(CometVX, CometVY), 40, 1e-4);
}

TEST_F(StudyKeys, PauseEndsWithTheNextKeyAndOnlyExtendedKeysAct) {
    EXPECT_STREQ(Name(Press({" ", "\x1b"})), "continue");  // Esc ends the pause, not the program
    EXPECT_STREQ(Name(Press({" ", "3"})), "continue");
    EXPECT_EQ(Study.StartX, 20000);  // the preset was not set
    EXPECT_STREQ(Name(Press({" ", Ctrl('h')})), "continue");
    EXPECT_STREQ(Name(Press({" ", Extended(64)})), "restart");
    EXPECT_EQ(UserCometRadius, 40);
}

TEST_F(StudyKeys, SceneKeysLeaveTheStudy) {
    struct Case {
        std::string key;
        const char* scene;
        const char* next;
    };
    const Case cases[] = {
        {Ctrl('h'), "Menu", "leave"},
        {Extended(59), test_support::kF1, "leave"},
        {Ctrl('s'), "Carolina Bays", "leave"},
        {Extended(17), test_support::kStImpact, "leave"},  // an extended key of ExtendedKeyHandler
        {Ctrl('l'), "Demo Shapes", "restart"},
        {"x", "Demo Shapes", "continue"},
        {Extended(65), "Demo Shapes", "continue"},  // F7, to ExtendedKeyHandler
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SceneName = "Demo Shapes";
        Study.KeyCommand = "";
        EXPECT_STREQ(Name(Press({c.key})), c.next);
        EXPECT_EQ(SceneName, c.scene);
    }
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(StudyKeys, CtrlPSavesUnderTheStampAndNeverOverwrites) {
    const fs::path dir = fs::current_path() / "shots";
    fs::create_directory(dir);
    ImagePrefix = (dir / "a").string();
    const int tones = host.tones;
    Press({Ctrl('p')});
    Press({Ctrl('p')});
    Press({Ctrl('p')});
    EXPECT_EQ(test_support::FileNames(dir),
              (std::set<std::string>{"a2026-12-15-073005.bmp", "a2026-12-15-073005-2.bmp", "a2026-12-15-073005-3.bmp"}));
    EXPECT_EQ(host.tones, tones + 3);
    // A missing folder: the failure report, no picture and no tone; the run goes on.
    ImagePrefix = (dir / "missing" / "b").string();
    EXPECT_STREQ(Name(Press({Ctrl('p')})), "continue");
    EXPECT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.tones, tones + 3);
    // A prefix with shell and format characters is only a file name.
    ImagePrefix = (dir / "%s;$(x)'\"").string();
    Press({Ctrl('p')});
    EXPECT_TRUE(fs::exists(dir / "%s;$(x)'\"2026-12-15-073005.bmp"));
}

// ---------------------------------------------------------------- whole runs

TEST_F(StudyKeys, ARunWithoutContactMakes1999Passes) {
    CometRadius = 1;
    UserCometRadius = 1;
    Study.StartX = 30000;
    Study.StartY = 30000;
    CometVX = 1;
    CometVY = 0;
    StudyStartSequence(Study);
    int passes = 0;
    while (Study.PassCount < Study.RunSteps) {
        PassWithoutDrawing();
        ++passes;
    }
    EXPECT_EQ(passes, 1999);
    EXPECT_EQ(FieldRowsUsed, 1);
    EXPECT_EQ(ParticleState(1, 1), 0);
}

TEST_F(StudyProcedure, TheLastPassOfARunIsFollowedByTheToneAndANewRun) {
    // The editor: a start inside the planet, left of the close window, so that the
    // run-length rules shorten the run by 20 passes per pass; radius 1 km.
    std::vector<std::string> keys = {"l"};
    auto retype = [&](const char* text) {
        for (int k = 0; k < 8; ++k) keys.push_back("bksp");
        for (const char* c = text; *c; ++c) keys.push_back(std::string(1, *c));
        keys.push_back("enter");
    };
    retype("-6000");  // X position
    retype("0");      // X speed
    retype("0");      // Y position
    retype("0");      // Y speed
    retype("1");      // radius
    keys.push_back("end");
    keys.push_back("enter");
    keys.push_back("wait:130");
    struct Seen {
        float pass, runSteps;
        int tones;
    };
    std::vector<Seen> frames;
    host.onFrame = [&] {
        if (study.StartX == -6000) frames.push_back({study.PassCount, study.RunSteps, host.tones});
    };
    EXPECT_FALSE(RunStudyProcedure(host, study, keys, 20000));
    ASSERT_GT(frames.size(), 100u);
    size_t end = 0;
    while (end < frames.size() && frames[end].pass < frames[end].runSteps) ++end;
    ASSERT_LT(end + 1, frames.size());
    EXPECT_EQ(frames[end].pass, 97);  // 2005 - 20 k passes left after pass k
    EXPECT_EQ(frames[end].runSteps, 85);
    EXPECT_EQ(frames[end + 1].pass, 2);  // the next run
    EXPECT_EQ(frames[end + 1].tones, frames[end].tones + 1);
    for (size_t k = 1; k < end; ++k) EXPECT_EQ(frames[k].tones, frames[0].tones);
    EXPECT_EQ(CometRadius, 1);
    EXPECT_TRUE(host.failures.empty());
}

TEST(StudyRuns, EnteringAgainFromAnotherSceneBringsBackTheEntryValues) {
    TempFolder folder;
    HeadlessHost host;
    RunScript(host, {"space", "ctrl+l", "F12", "3", "F6", "F1", "wait:2", "ctrl+l"});
    EXPECT_EQ(SceneName, "Demo Shapes");
    EXPECT_EQ(CometVX, -40);
    EXPECT_EQ(UserCometRadius, 30);
    // While the study runs, Ctrl+L keeps them.
    HeadlessHost again;
    RunScript(again, {"space", "ctrl+l", "F12", "3", "F6", "ctrl+l"});
    EXPECT_EQ(UserCometRadius, 40);
}

TEST_F(StudyProcedure, EachCallStartsFromTheEntryValuesAndCtrlLKeepsThem) {
    // Calls one after another on the same record, each set up as the dispatch does.
    struct Call {
        std::vector<std::string> script;
        long frames;
        bool returns;
        const char* giant;
        float startX;
    };
    const Call calls[] = {
        {{"F12", "3", "F6", "F1"}, 20000, true, "Yes", 7000},     // a scene key ends it with them
        {{"wait:2"}, 3, false, "No", 20000},                      // the next call: entry values
        {{"F12", "3", "F6", "ctrl+l"}, 200, false, "Yes", 7000},  // Ctrl+L keeps them in one call
    };
    for (const Call& c : calls) {
        HeadlessHost callHost;
        SetHost(&callHost);
        SceneName = "Demo Shapes";
        CommonSceneSetUp();
        EXPECT_EQ(RunStudyProcedure(callHost, study, c.script, c.frames), c.returns) << c.script.back();
        EXPECT_EQ(study.ShowGiantComet, c.giant) << c.script.back();
        EXPECT_EQ(study.StartX, c.startX) << c.script.back();
    }
    SetHost(&host);
}

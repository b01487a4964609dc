// The keys of the calculation phase and of the result view, each handed to the
// demonstration's key stages as a user types them.
#include <filesystem>

#include "impact_stats/impact_test_support.h"

namespace {

using namespace impact_test;
using impact_stats::Next;
using test_support::Ctrl;
using test_support::Extended;

// DemoKeys adds a work folder to the demonstration fixture so that picture saves have somewhere to
// land. Calc and Result queue keys on the host and return the key stage's Next verdict, and the
// two window helpers set a zoomed window and check the fixture's calculation window.
class DemoKeys : public DemoFixture {
protected:
    // The work folder supplies the coastline file and the picture folder that the Ctrl+P tests
    // look in for saved files.
    WorkFolder folder;
    // Each key as the first after a restart point, which empties the key buffer.
    Next Calc(const std::string& key) {
        KeyBuffer = "";
        // The key goes into the host's queue, not into KeyBuffer, so CalculationKeys has to poll
        // for it as it does during a run.
        host.PushKey(key);
        return impact_stats::CalculationKeys(demo);
    }
    // Every key is queued before ResultKeys runs, so a stage that reads a further key (the pause
    // after Space, or the key passed on to the second stage) finds it already waiting.
    Next Result(std::initializer_list<std::string> keys) {
        KeyBuffer = "";
        for (const std::string& k : keys) host.PushKey(k);
        return impact_stats::ResultKeys(demo);
    }
    void ZoomedWindow() { test_support::SetWorldVariables(-1000, -2000, 3000, 4000); }
    // These are the four values DemoFixture::SetUp gives the world window, which End and Home are
    // expected to restore.
    void ExpectCalculationWindow() {
        EXPECT_EQ(WorldX1, -14850);
        EXPECT_EQ(WorldY1, -9355);
        EXPECT_EQ(WorldX2, 14850);
        EXPECT_EQ(WorldY2, 7355);
    }
};

// Codes 48 to 57 each map to a speed in the table, so the code minus 48 indexes it. The codes just
// outside that range return false and leave v untouched.
TEST(SpeedKeys, DigitTable) {
    const float speeds[10] = {0, -1, -2, -3, -5, -10, -20, -40, -60, -80};
    for (int code = 48; code <= 57; ++code) {
        float v = 99;
        EXPECT_TRUE(impact_stats::SpeedForDigit(code, v));
        EXPECT_EQ(v, speeds[code - 48]);
    }
    float v = 99;
    EXPECT_FALSE(impact_stats::SpeedForDigit(47, v));
    EXPECT_FALSE(impact_stats::SpeedForDigit(58, v));
    EXPECT_EQ(v, 99);
}

// With no key waiting, CalculationKeys returns Go. A digit sets CometVX from the digit table ('5'
// gives -10, '0' gives 0) and asks for a restart.
TEST_F(DemoKeys, NoKeyGoesOnAndDigitsRestartWithTheirSpeed) {
    EXPECT_EQ(impact_stats::CalculationKeys(demo), Next::Go);
    EXPECT_EQ(Calc("5"), Next::Restart);
    EXPECT_EQ(CometVX, -10);
    EXPECT_EQ(Calc("0"), Next::Restart);
    EXPECT_EQ(CometVX, 0);
}

// KeyBuffer is emptied between keys so that each one is again the first after a restart point.
TEST_F(DemoKeys, SceneKeysAndUnusedKeysLeave) {
    EXPECT_EQ(Calc("a"), Next::Leave);
    EXPECT_EQ(SceneName, kDemo);  // the core starts the demonstration afresh
    KeyBuffer = "";
    EXPECT_EQ(Calc(Ctrl('l')), Next::Leave);
    EXPECT_EQ(SceneName, "Demo Shapes");
    KeyBuffer = "";
    EXPECT_EQ(Calc(Ctrl('h')), Next::Leave);
    EXPECT_EQ(SceneName, "Menu");
    KeyBuffer = "";
    EXPECT_EQ(Calc(Extended(59)), Next::Leave);  // F1 through the extended-key handler
    EXPECT_EQ(SceneName, test_support::kF1);
    KeyBuffer = "";
    SceneName = kDemo;
    EXPECT_EQ(Calc(Extended(66)), Next::Leave);  // F8 tilts, and the scene starts again
    EXPECT_EQ(EarthTilt, 23.4f);
    EXPECT_EQ(SceneName, kDemo);
}

// Space pauses, and the next key only ends the pause without being acted on. So '5' leaves CometVX
// at -30, and both the queue and the buffer end up empty.
TEST_F(DemoKeys, SpaceEndsOnlyWithAResumeKey) {
    host.PushKey(" ");
    host.PushKey("5");
    EXPECT_EQ(impact_stats::CalculationKeys(demo), Next::Go);
    EXPECT_EQ(CometVX, -30);
    EXPECT_EQ(KeyBuffer, "");
    EXPECT_EQ(host.KeysWaiting(), 0u);
}

TEST_F(DemoKeys, EscEndsTheProgram) {
    // The program's end waits for a key, which never comes here: the host stops it.
    EXPECT_THROW(Calc("\x1b"), HeadlessStop);
    // When the host stops the program, the Esc is still in KeyBuffer.
    EXPECT_EQ(KeyBuffer, "\x1b");
}

// Each F7 steps PathMode 0 to 1 to 2 and back to 0, and each step asks for a restart.
TEST_F(DemoKeys, PathModeCyclesThroughThree) {
    PathMode = 0;
    const int16_t modes[3] = {1, 2, 0};
    for (int16_t m : modes) {
        EXPECT_EQ(Calc(Extended(65)), Next::Restart);
        EXPECT_EQ(PathMode, m);
    }
}

// F6 steps UserCometRadius through eleven sizes and back to 5, and CometRadius follows at once. At
// 160 the frame shows the diameter, 320, at pixel (220, 25).
TEST_F(DemoKeys, RadiusCycleShowsTheDiameter) {
    UserCometRadius = 0;
    const int16_t cycle[13] = {5, 10, 15, 20, 30, 40, 50, 60, 85, 110, 135, 160, 5};
    for (int16_t r : cycle) {
        EXPECT_EQ(Calc(Extended(64)), Next::Restart);
        EXPECT_EQ(UserCometRadius, r);
        EXPECT_EQ(CometRadius, r);
        if (r == 160) {
            EXPECT_TRUE(TextAtPixel(host.lastFrame, 220, 25, " Comet Diameter   320     ", Rgb(255, 255, 255),
                                    Rgb(0, 0, 0), false));
        }
    }
    // Values off the cycle start it again.
    UserCometRadius = 17;
    Calc(Extended(64));
    EXPECT_EQ(UserCometRadius, 5);
    // 50 is on the cycle, so F6 moves it to the next value, 60, rather than restarting at 5.
    UserCometRadius = 50;
    Calc(Extended(64));
    EXPECT_EQ(UserCometRadius, 60);
}

TEST_F(DemoKeys, WindowKeysOfTheCalculation) {
    ZoomedWindow();  // width 4000, height 6000
    // The arrows move the window by a fiftieth of its size: Down adds 6000 / 50 = 120 to both Y
    // bounds, Left adds 4000 / 50 = 80 to both X bounds, and the opposite arrow moves it back.
    EXPECT_EQ(Calc(Extended(80)), Next::Restart);  // Down
    EXPECT_EQ(WorldY1, -1880);
    EXPECT_EQ(WorldY2, 4120);
    EXPECT_EQ(Calc(Extended(72)), Next::Restart);  // Up
    EXPECT_EQ(WorldY1, -2000);
    EXPECT_EQ(Calc(Extended(75)), Next::Restart);  // Left
    EXPECT_EQ(WorldX1, -920);
    EXPECT_EQ(WorldX2, 3080);
    EXPECT_EQ(Calc(Extended(77)), Next::Restart);  // Right
    EXPECT_EQ(WorldX1, -1000);
    EXPECT_EQ(Calc(Extended(73)), Next::Restart);  // PgUp halves about the centre
    // The centre is (1000, 1000). Halving the width from 4000 to 2000 gives X from 0 to 2000, and
    // halving the height from 6000 to 3000 gives Y from -500 to 2500.
    EXPECT_EQ(WorldX1, 0);
    EXPECT_EQ(WorldY1, -500);
    EXPECT_EQ(WorldX2, 2000);
    EXPECT_EQ(WorldY2, 2500);
    EXPECT_EQ(Calc(Extended(81)), Next::Restart);  // PgDn: 1.5 times
    // Widening 2000 to 3000 about the centre 1000 gives X from -500 to 2500.
    EXPECT_EQ(WorldX1, -500);
    EXPECT_EQ(WorldX2, 2500);
    // A view other than Top is set first, so the test can tell End, which keeps the view, from
    // Home, which resets it.
    demo.StatsViewName = "Back";
    EXPECT_EQ(Calc(Extended(79)), Next::Restart);  // End: the window only
    ExpectCalculationWindow();
    EXPECT_EQ(demo.StatsViewName, "Back");
    ZoomedWindow();
    EXPECT_EQ(Calc(Extended(71)), Next::Restart);  // Home: the window and the view
    ExpectCalculationWindow();
    EXPECT_EQ(demo.StatsViewName, "Top");
}

// Ctrl+P saves the screen and the calculation carries on. The second save in the same second gets
// "-2" added to its name instead of overwriting the first.
TEST_F(DemoKeys, CtrlPSavesAndTheCalculationGoesOn) {
    EXPECT_EQ(Calc(Ctrl('p')), Next::Go);
    EXPECT_EQ(Calc(Ctrl('p')), Next::Go);
    const std::filesystem::path dir = folder.Path() / "D:" / "CometImages";
    EXPECT_TRUE(std::filesystem::exists(dir / "2026-12-15-073005.bmp"));
    // The second save of the same second keeps the first.
    EXPECT_TRUE(std::filesystem::exists(dir / "2026-12-15-073005-2.bmp"));
    EXPECT_EQ(KeyBuffer, "");
}

// In the first stage, Ctrl+X and Ctrl+Z switch the result view between Bottom and Top and only ask
// for a redraw.
TEST_F(DemoKeys, ResultViewKeysOfTheFirstStage) {
    EXPECT_EQ(Result({Ctrl('x')}), Next::Redraw);
    EXPECT_EQ(demo.StatsViewName, "Bottom");
    EXPECT_EQ(Result({Ctrl('z')}), Next::Redraw);
    EXPECT_EQ(demo.StatsViewName, "Top");

    // The backquote cycles ColourOverride from No to White, Yellow, Green and back to No. On
    // returning to No, OverrideColour keeps the last colour, green.
    ColourOverride = "No";
    const struct {
        const char* name;
        uint32_t colour;
    } cycle[4] = {{"White", Rgb(255, 255, 255)}, {"Yellow", Rgb(255, 255, 0)}, {"Green", Rgb(0, 255, 0)},
                  {"No", Rgb(0, 255, 0)}};
    for (const auto& c : cycle) {
        EXPECT_EQ(Result({"`"}), Next::Redraw);
        EXPECT_EQ(ColourOverride, c.name);
        EXPECT_EQ(static_cast<uint32_t>(OverrideColour), c.colour);
    }
    EXPECT_EQ(CometVX, -30);  // the first stage changes only the override
}

// After Space, the next key is handled as in the calculation phase: '5' restarts at -10, and
// Ctrl+X leaves.
TEST_F(DemoKeys, ResultViewSecondStage) {
    EXPECT_EQ(Result({" ", "5"}), Next::Restart);
    EXPECT_EQ(CometVX, -10);
    EXPECT_EQ(Result({" ", Ctrl('x')}), Next::Leave);
    EXPECT_EQ(SceneName, kDemo);
    KeyBuffer = "";

    ColourOverride = "No";
    EXPECT_EQ(Result({" ", "`"}), Next::Redraw);
    EXPECT_EQ(CometVX, -1.8f);
    EXPECT_EQ(ColourOverride, "White");
    EXPECT_EQ(KeyBuffer, "");  // used once, not again at the next key
    // 'a' is not a result-view key, so it leaves without touching the override.
    EXPECT_EQ(Result({"a"}), Next::Leave);
    EXPECT_EQ(ColourOverride, "White");
    KeyBuffer = "";

    ZoomedWindow();
    demo.StatsViewName = "Front";
    EXPECT_EQ(Result({Extended(73)}), Next::Redraw);  // PgUp, no new calculation
    EXPECT_EQ(WorldX1, 0);
    EXPECT_EQ(Result({Extended(71)}), Next::Redraw);  // Home
    ExpectCalculationWindow();
    EXPECT_EQ(demo.StatsViewName, "Top");

    // F6 restarts with the next radius as it does during the calculation, while F7 and F2 leave
    // through their handlers.
    UserCometRadius = 0;
    EXPECT_EQ(Result({Extended(64)}), Next::Restart);  // F6
    EXPECT_EQ(UserCometRadius, 5);
    PathMode = 0;
    EXPECT_EQ(Result({Extended(65)}), Next::Leave);  // F7 through the extended-key handler
    EXPECT_EQ(PathMode, 1);
    EXPECT_EQ(SceneName, kDemo);
    EXPECT_EQ(Result({Extended(60)}), Next::Leave);  // F2 through the scene-key handler
    EXPECT_EQ(SceneName, test_support::kF2);
}

TEST_F(DemoKeys, AWaitingSpaceIsTakenBeforeThePassedOnKey) {
    ZoomedWindow();
    demo.StatsViewName = "Back";
    // Home passes to the second stage, which finds Space waiting: the pause ends
    // with "q", then Home is handled.
    EXPECT_EQ(Result({Extended(71), " ", "q"}), Next::Redraw);
    ExpectCalculationWindow();
    EXPECT_EQ(demo.StatsViewName, "Top");
    // All three queued keys, Home, Space and "q", have been consumed.
    EXPECT_EQ(host.KeysWaiting(), 0u);
}

TEST_F(DemoKeys, ResultViewEscEndsTheProgram) {
    EXPECT_THROW(Result({"\x1b"}), HeadlessStop);
}

// Each result save takes the next free name ("-2", then "-3") and plays one tone when it succeeds.
TEST_F(DemoKeys, ResultSavesNeverReplaceEachOther) {
    const int tones = host.tones;
    EXPECT_EQ(Result({Ctrl('p')}), Next::Redraw);
    EXPECT_EQ(Result({Ctrl('p')}), Next::Redraw);
    EXPECT_EQ(Result({Ctrl('p')}), Next::Redraw);
    const std::filesystem::path dir = folder.Path() / "D:" / "CometImages";
    EXPECT_TRUE(std::filesystem::exists(dir / "Kelvara2026-12-15-073005.bmp"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Kelvara2026-12-15-073005-2.bmp"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Kelvara2026-12-15-073005-3.bmp"));
    EXPECT_EQ(host.tones, tones + 3);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(DemoKeys, FailedResultSaveIsReportedWithoutTheSuccessTone) {
    // The prefix points into a folder that does not exist, so the save fails. The host records one
    // failure, no tone is played, and the view still just redraws.
    ImagePrefix = "NoSuchFolder/";
    const int tones = host.tones;
    EXPECT_EQ(Result({Ctrl('p')}), Next::Redraw);
    EXPECT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.tones, tones);
}

}  // namespace

namespace {

// FreeBmpName adds ".bmp" when the name has no extension and keeps an existing extension's case.
// When the name is taken, it numbers upward from -2 past every existing file.
TEST(PictureNames, FreeNameKeepsTheExtensionsCase) {
    test_support::TempFolder folder;
    EXPECT_EQ(FreeBmpName("Shot"), "Shot.bmp");
    test_support::WriteFileBytes(folder.Path() / "Shot.bmp", "x");
    test_support::WriteFileBytes(folder.Path() / "Pic.BMP", "x");
    EXPECT_EQ(FreeBmpName("Shot"), "Shot-2.bmp");
    EXPECT_EQ(FreeBmpName("Shot.bmp"), "Shot-2.bmp");
    EXPECT_EQ(FreeBmpName("Pic.BMP"), "Pic-2.BMP");
    test_support::WriteFileBytes(folder.Path() / "Shot-2.bmp", "x");
    EXPECT_EQ(FreeBmpName("Shot"), "Shot-3.bmp");
}

}  // namespace

// The keys of the globe scenes: what each key changes and how the scene goes on
// (resume, resume with a clear, leave), the pause, the restarts and the ways out,
// both called directly and typed into whole program runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_table.h"
#include "globe/globe_test_support.h"

using namespace globe_test;

namespace {

// Starts every key test in "Carolina Bays" at second 100 with known switches and the start window,
// so a key's effect shows as an exact change of these globals. After hands a key to the handler
// that runs after the frame loop, and InFrame hands it to the one that runs inside a frame. Both
// pass it through w.GlobeKey, which the handlers read instead of taking an argument.
class GlobeKeys : public GlobeFixture {
protected:
    void SetUp() override {
        GlobeFixture::SetUp();
        SceneName = "Carolina Bays";
        w.GlobeView = "Front";
        w.AirDrag = "Yes";
        w.SceneTime = 100;
        LabelMode = "Both";
        EarthRotation = "Yes";
        DisplayFires = "No";
        SpeedColours = "No";
        KeepTrails = "No";
        ParticleRows = "";
        CloseUpView = "";
        // This is the start window that the restart and reset checks below expect back through
        // ExpectWindow.
        test_support::SetWorldVariables(-14850, -8355, 14850, 8355);
    }
    GlobeKeyOutcome After(const std::string& key) {
        w.GlobeKey = key;
        return KeysAfterLoop(w);
    }
    GlobeKeyOutcome InFrame(const std::string& key) {
        w.GlobeKey = key;
        return KeysOfFrame(w);
    }
    // Floats are compared exactly: each expected corner is the value the window arithmetic gives,
    // as PgUp halving -8355 gives -4177.5.
    void ExpectWindow(float x1, float y1, float x2, float y2) {
        EXPECT_EQ(WorldX1, x1);
        EXPECT_EQ(WorldY1, y1);
        EXPECT_EQ(WorldX2, x2);
        EXPECT_EQ(WorldY2, y2);
    }
};

// The whole program on a fresh host, from the menu, with the outline files in the
// current folder.
struct SceneRun {
    OutlineFolder folder;
    HeadlessHost host;
    bool ended = false;
    std::vector<std::string> scenes;  // SceneName at every presented frame
    // Runs the whole program on its own host and records SceneName at each presented frame through
    // onFrame, so a test can see which scene drew each frame. The folder member keeps the outline
    // files present for the run's lifetime.
    explicit SceneRun(const std::vector<std::string>& script, long maxFrames = -1) {
        host.onFrame = [this] { scenes.push_back(SceneName); };
        // ended holds RunProgram's result: the Esc run below expects it true, and the scene-switch
        // runs expect it false.
        ended = test_support::RunProgram(host, script, maxFrames);
    }
    // Detaches the host from the program before the host is destroyed, so the next run or test
    // starts with none set.
    ~SceneRun() { SetHost(nullptr); }
};

// Passed as the second colour to TextAtPixel in the title checks below.
const uint32_t kTitleGrey = 0xFFD7D7D7u;

}  // namespace

// Scan codes 64 to 68 are F6 to F10, and 134 is F12. Each row lists the flag after successive
// presses, so the last value puts the flag back to the fixture's start, as LabelMode goes Both,
// Words, Craters, No, Both. Only the KeepTrails key asks for a clear.
TEST_F(GlobeKeys, SwitchKeysCycleAndResume) {
    struct Case {
        int scan;
        std::string* flag;
        std::vector<std::string> values;  // after each press
        GlobeKeyOutcome outcome;
    };
    const Case cases[] = {
        {64, &LabelMode, {"Words", "Craters", "No", "Both"}, GlobeKeyOutcome::Resume},
        {65, &w.AirDrag, {"No", "Yes"}, GlobeKeyOutcome::Resume},
        {66, &EarthRotation, {"No", "Yes"}, GlobeKeyOutcome::Resume},
        {67, &DisplayFires, {"Yes", "No"}, GlobeKeyOutcome::Resume},
        {68, &SpeedColours, {"Yes", "No"}, GlobeKeyOutcome::Resume},
        {134, &KeepTrails, {"Yes", "No"}, GlobeKeyOutcome::ResumeWithClear},
    };
    for (const Case& c : cases)
        for (const std::string& v : c.values) {
            EXPECT_EQ(After(Extended(c.scan)), c.outcome) << c.scan;
            EXPECT_EQ(*c.flag, v) << c.scan;
        }
    // A LabelMode the cycle does not know stays; a toggle of an odd value sets Yes.
    LabelMode = "Odd";
    After(Extended(64));
    EXPECT_EQ(LabelMode, "Odd");
    DisplayFires = "";
    After(Extended(67));
    EXPECT_EQ(DisplayFires, "Yes");
    // F8 in "Egypt" always leaves the planet still.
    SceneName = "Egypt";
    EarthRotation = "No";
    After(Extended(66));
    EXPECT_EQ(EarthRotation, "No");
}

// F11 (133) steps ParticleRows from "" or "No" to "200", "250", "300", then wraps to "No". A step
// that adds rows restarts the scene (Leave) and resets the window and the close-up. The wrap, and
// an unknown value such as "x", only resumes.
TEST_F(GlobeKeys, ParticleRowsStepAndRestart) {
    struct Step {
        const char* before;
        const char* after;
        GlobeKeyOutcome outcome;
    };
    const Step steps[] = {{"", "200", GlobeKeyOutcome::Leave},    {"No", "200", GlobeKeyOutcome::Leave},
                          {"200", "250", GlobeKeyOutcome::Leave}, {"250", "300", GlobeKeyOutcome::Leave},
                          {"300", "No", GlobeKeyOutcome::Resume}, {"x", "No", GlobeKeyOutcome::Resume}};
    for (const Step& s : steps) {
        ParticleRows = s.before;
        CloseUpView = "Yes";
        // A window that no reset would give, so the Leave rows prove that the start window is put
        // back.
        test_support::SetWorldVariables(1, 2, 3, 4);
        EXPECT_EQ(After(Extended(133)), s.outcome) << s.before;
        EXPECT_EQ(ParticleRows, s.after);
        if (s.outcome == GlobeKeyOutcome::Leave) {
            ExpectWindow(-14850, -8355, 14850, 8355);
            EXPECT_EQ(CloseUpView, "No");
            EXPECT_EQ(SceneName, "Carolina Bays");
        }
    }
    // In "Egypt" the key drops 250 rows to "No" and sounds a tone. tones counts over the whole
    // test, so the "Carolina Bays" presses sounded none.
    SceneName = "Egypt";
    ParticleRows = "250";
    EXPECT_EQ(After(Extended(133)), GlobeKeyOutcome::Resume);
    EXPECT_EQ(ParticleRows, "No");
    EXPECT_EQ(host.tones, 1);
}

// The bound is inclusive: at second 3000 a digit still restarts with its filter. At 3001 it only
// clears, and it sets the filter to 0 whatever the digit.
TEST_F(GlobeKeys, DigitsRestartWithTheFilterWithinTheFirst3000Seconds) {
    w.SceneTime = 3000;
    CloseUpView = "Yes";
    test_support::SetWorldVariables(1, 2, 3, 4);
    EXPECT_EQ(After("7"), GlobeKeyOutcome::Leave);
    EXPECT_EQ(SpeedFilter, 7);
    EXPECT_EQ(CloseUpView, "No");
    ExpectWindow(-14850, -8355, 14850, 8355);
    EXPECT_EQ(After("0"), GlobeKeyOutcome::Leave);
    EXPECT_EQ(SpeedFilter, 0);
    w.SceneTime = 3001;
    SpeedFilter = 4;
    EXPECT_EQ(After("7"), GlobeKeyOutcome::ResumeWithClear);
    EXPECT_EQ(SpeedFilter, 0);
}

// Up and Down shift both y corners by a tenth of the height (1671 of 16710). Left and Right shift
// x by a tenth of the width (2970), and Left moves the window toward positive x.
TEST_F(GlobeKeys, WindowKeys) {
    EXPECT_EQ(After(Extended(72)), GlobeKeyOutcome::ResumeWithClear);  // Up
    ExpectWindow(-14850, -10026, 14850, 6684);
    After(Extended(80));  // Down
    ExpectWindow(-14850, -8355, 14850, 8355);
    After(Extended(75));  // Left
    ExpectWindow(-11880, -8355, 17820, 8355);
    After(Extended(77));  // Right
    ExpectWindow(-14850, -8355, 14850, 8355);
    After(Extended(73));  // PgUp: halves
    ExpectWindow(-7425, -4177.5f, 7425, 4177.5f);
    After(Extended(81));  // PgDn: grows by half, to 0.75 of the first
    ExpectWindow(-11137.5f, -6266.25f, 11137.5f, 6266.25f);
    After(Extended(71));  // Home
    ExpectWindow(-133250, -71940, 133250, 71940);
    // F2 changes the scene, so the scene is set back before the last key.
    EXPECT_EQ(After(Extended(60)), GlobeKeyOutcome::Leave) << "F2 is a scene key";
    SceneName = "Carolina Bays";
    EXPECT_EQ(After(Extended(82)), GlobeKeyOutcome::ResumeWithClear) << "Insert means nothing here";
}

// Without a stop, 400 halvings of 29700 would reach 0 in float, and 400 growths by 1.5 would
// overflow to infinity. The test asks only that the width and height stay positive and finite.
TEST_F(GlobeKeys, ZoomStopsBeforeTheWindowIsNoLongerUsable) {
    for (int n = 0; n < 400; ++n) After(Extended(73));
    EXPECT_GT(WorldX2 - WorldX1, 0.0f);
    EXPECT_GT(WorldY2 - WorldY1, 0.0f);
    for (int n = 0; n < 400; ++n) After(Extended(81));
    EXPECT_TRUE(std::isfinite(WorldX2 - WorldX1));
    EXPECT_TRUE(std::isfinite(WorldY2 - WorldY1));
    EXPECT_GT(WorldX2 - WorldX1, 0.0f);
}

// End toggles a per-scene close-up against the start window. In "Venus and Encke" it instead steps
// through six named presets, the first two sharing x1, and ends at the start window.
TEST_F(GlobeKeys, EndPresets) {
    After(Extended(79));
    ExpectWindow(-1855, 2841, 1855, 4931);
    EXPECT_EQ(CloseUpView, "Yes");
    After(Extended(79));
    ExpectWindow(-14850, -8355, 14850, 8355);
    EXPECT_EQ(CloseUpView, "No");
    StartScene("Egypt");
    After(Extended(79));
    ExpectWindow(-4173, 1534, 4173, 6237);
    SceneName = "MARS";
    CloseUpView = "No";
    After(Extended(79));
    ExpectWindow(-2086, -474, 2086, 1877);

    StartScene("Venus and Encke");
    CloseUpView = "No";
    const char* names[] = {"WholePlanet", "OneBackFrom Planet", "EarthVenusMercuryOrbits", "SaturnJupiter",
                           "AllPlanetOrbits", "WholePlanet"};
    const float x1[] = {-112767, -112767, -1.107E8f, -2.5761E9f, -1.0136E10f, -14850};
    for (int n = 0; n < 6; ++n) {
        After(Extended(79));
        EXPECT_EQ(CloseUpView, names[n]);
        EXPECT_EQ(WorldX1, x1[n]) << n;
    }
}

// From Top, Ctrl+X steps forward through the six views and Ctrl+Z steps back along the same cycle;
// the in-frame handler asks for a clear after Ctrl+X.
TEST_F(GlobeKeys, KeysOfTheFrame) {
    const char* cycle[] = {"Bottom", "Back", "RightSide", "Front", "LeftSide", "Top"};
    w.GlobeView = "Top";
    for (const char* v : cycle) {
        EXPECT_EQ(InFrame(Ctrl('x')), GlobeKeyOutcome::ResumeWithClear);
        EXPECT_EQ(w.GlobeView, v);
    }
    const char* reverse[] = {"LeftSide", "Front", "RightSide", "Back", "Bottom", "Top"};
    for (const char* v : reverse) {
        InFrame(Ctrl('z'));
        EXPECT_EQ(w.GlobeView, v);
    }
    // The backquote cycles the override and leaves the key for after the loop.
    ColourOverride = "No";
    // After "No", OverrideColour keeps the green of the last override.
    const char* overrides[] = {"White", "Yellow", "Green", "No"};
    const uint32_t colours[] = {0xFFFFFFFFu, 0xFFFFFF00u, 0xFF00FF00u, 0xFF00FF00u};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(InFrame("`"), GlobeKeyOutcome::AfterLoop);
        EXPECT_EQ(ColourOverride, overrides[n]);
        EXPECT_EQ(static_cast<uint32_t>(OverrideColour), colours[n]);
        EXPECT_EQ(w.GlobeKey, "`");
        EXPECT_EQ(KeysAfterLoop(w), GlobeKeyOutcome::ResumeWithClear);
    }
    // A scene key leaves at once with the key in KeyBuffer; the core's own loop
    // command is not the scene's.
    LoopCommand = "untouched";
    // Ctrl+D switches to "Saginaw 1" with GlobeCommand "StartOver" and keeps the key in KeyBuffer
    // for the scene dispatch.
    EXPECT_EQ(InFrame(Ctrl('d')), GlobeKeyOutcome::Leave);
    EXPECT_EQ(LoopCommand, "untouched");
    EXPECT_EQ(w.GlobeCommand, "StartOver");
    EXPECT_EQ(SceneName, "Saginaw 1");
    EXPECT_EQ(KeyBuffer, Ctrl('d'));
    EXPECT_EQ(InFrame(Ctrl('h')), GlobeKeyOutcome::Leave);
    EXPECT_EQ(SceneName, "Menu");
    // Every other key goes on to the keys after the loop.
    SceneName = "Carolina Bays";
    EXPECT_EQ(InFrame("q"), GlobeKeyOutcome::AfterLoop);
    EXPECT_EQ(InFrame(Extended(64)), GlobeKeyOutcome::AfterLoop);
    EXPECT_EQ(LabelMode, "Both") << "F6 acts only after the loop";
}

// The space pauses inside KeysOfFrame. It takes F6 from the host script after one wait, presents
// no frame meanwhile, and returns F6 in w.GlobeKey for the after-loop keys.
TEST_F(GlobeKeys, PauseWaitsForTheNextKeyAndHandsItOn) {
    host.AddScript({"wait:1", "F6"});
    EXPECT_EQ(InFrame(" "), GlobeKeyOutcome::AfterLoop);
    EXPECT_EQ(w.GlobeKey, Extended(64));
    EXPECT_EQ(host.framesPresented, 0);
    // Ctrl+X ending a pause cycles nothing: the keys after the loop only clear.
    w.GlobeView = "Front";
    EXPECT_EQ(After(Ctrl('x')), GlobeKeyOutcome::ResumeWithClear);
    EXPECT_EQ(w.GlobeView, "Front");
}

TEST_F(GlobeKeys, CtrlPSavesOnlyAfterTheFrameAndResumesWithoutClear) {
    // The prefix lies in the test folder, so the count of that folder's files shows the single
    // image written.
    ImagePrefix = (folder.Path() / "shot").string();
    EXPECT_EQ(InFrame(Ctrl('p')), GlobeKeyOutcome::AfterLoop);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.bmp"));
    const auto before = test_support::FileNames(folder.Path()).size();
    // Only KeysAfterLoop writes the image, and it resumes without a clear, unlike the override
    // key.
    EXPECT_EQ(KeysAfterLoop(w), GlobeKeyOutcome::Resume);
    EXPECT_EQ(test_support::FileNames(folder.Path()).size(), before + 1);
}

TEST(GlobeSceneRuns, EveryGlobeKeyStartsItsSceneFromTheMenuAndFromAnother) {
    struct Case {
        const char* key;
        const char* scene;
    };
    const Case cases[] = {{"ctrl+s", "Carolina Bays"}, {"ctrl+d", "Saginaw 1"},  {"ctrl+f", "Saginaw 2"},
                          {"ctrl+g", "Egypt"},         {"ctrl+m", "MARS"},       {"ctrl+v", "Venus and Encke"},
                          {"ctrl+b", "Mercury and Encke"}, {"ctrl+n", "Earth and Encke Nov"}};
    // Each run starts at the menu, gives the scene key, and then gives Ctrl+S after four waits. So
    // every run finishes in "Carolina Bays" without the program ending.
    for (const Case& c : cases) {
        SceneRun run({"space", c.key, "wait:4", "ctrl+s", "wait:3"});
        EXPECT_FALSE(run.ended) << c.key;
        EXPECT_TRUE(run.host.failures.empty()) << c.key;
        ASSERT_GE(run.scenes.size(), 6u) << c.key;
        // Two pictures of the preparation and the frames of the scene, then the
        // next scene's.
        EXPECT_EQ(run.scenes[3], c.scene) << c.key;
        EXPECT_EQ(SceneName, "Carolina Bays") << c.key;
    }
    // Ctrl+N three times: the three Earth scenes one after another.
    SceneRun earth({"space", "ctrl+n", "wait:3", "ctrl+n", "wait:3", "ctrl+n", "wait:3"});
    EXPECT_EQ(SceneName, "Earth and ST");
}

TEST(GlobeSceneRuns, CtrlHGoesToTheMenuAndEscEndsTheProgram) {
    {
        SceneRun run({"space", "ctrl+s", "wait:3", "ctrl+h"});
        EXPECT_EQ(SceneName, "Menu");
        EXPECT_FALSE(run.ended);
    }
    {
        // Esc followed by "x" ends the program, and ended reports true.
        SceneRun run({"space", "ctrl+m", "wait:3", "esc", "x"});
        EXPECT_TRUE(run.ended);
    }
}

TEST(GlobeSceneRuns, PauseHoldsTheFramesUntilTheNextKey) {
    // The pause is the plain space after six waits; "q" is the next key, which ends it.
    SceneRun run({"space", "ctrl+s", "wait:6", " ", "wait:1", "q", "wait:4"}, -1);
    EXPECT_FALSE(run.ended);
    // The frames went on after the pause; nothing presented while it held.
    EXPECT_GT(run.host.framesPresented, 8);
}

TEST(GlobeSceneRuns, DigitRestartsTheSceneWithItsFilterAndF11WithMoreRows) {
    {
        SceneRun run({"space", "ctrl+s", "wait:5", "5", "wait:4"});
        EXPECT_EQ(SpeedFilter, 5);
        EXPECT_EQ(KeepTrails, "Yes");
        EXPECT_EQ(EarthRotation, "No");
        EXPECT_TRUE(test_support::TextAtPixel(run.host.lastFrame, 870, 3, "Display: 5 - 6 km/s ", 0xFF000000u,
                                              kTitleGrey, false));
    }
    {
        // SpeedFilter is a global that the previous run left at 5; it is cleared so the F11 run
        // starts unfiltered.
        SpeedFilter = 0;
        SceneRun run({"space", "ctrl+d", "wait:5", "F11", "wait:4"});
        EXPECT_EQ(ParticleRows, "200");
        EXPECT_EQ(SceneName, "Saginaw 1");
        EXPECT_TRUE(
            test_support::TextAtPixel(run.host.lastFrame, 1740, 3, "200", 0xFF0000FFu, kTitleGrey, false));
    }
}

TEST_F(GlobeKeys, SceneWithoutAKeyRunsItsFramesWhenCalled) {
    // "Encke and Swift-Tuttle Origins" has no scene key; called as the dispatch
    // would call it, it sets up, runs and leaves on a scene key.
    SceneName = "Encke and Swift-Tuttle Origins";
    ParticleDensity = 66;
    CommonSceneSetUp();
    host.AddScript({"wait:6", "ctrl+s"});
    std::vector<std::string> names;
    host.onFrame = [&] { names.push_back(SceneName); };
    // Ctrl+S after six waits takes the scene to "Carolina Bays" with the key kept in KeyBuffer,
    // and the run reports no end.
    EXPECT_FALSE(RunUntilStop([] { GlobeImpactScene(); }));
    EXPECT_EQ(SceneName, "Carolina Bays");
    EXPECT_EQ(KeyBuffer, Ctrl('s'));
    EXPECT_GE(names.size(), 6u);
}

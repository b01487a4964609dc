// The demonstration driven from the menu as a user does: the whole default grid to
// its result view, pinned by its golden trace on one thread and on many, and the
// ways into and out of the scene.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/state_dump.h"
#include "impact_stats/impact_test_support.h"
#include "support/golden_support.h"

namespace {

using namespace impact_test;
using test_support::RunProgram;

// From the help screen to the menu, Ctrl+A, and enough frames for the whole grid
// to reach the result view; nearly 4,000 frames, so a sample every 50th.
const std::vector<golden::Trace> kTraces = {{"impact-demo-30-km-s", "x ctrl+a wait:5000", 50}};
[[maybe_unused]] const bool kRegistered = golden::Register(kTraces);

std::string StateHash() {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(SharedStateHash()));
    return text;
}

class DemoScene : public ::testing::Test {
protected:
    WorkFolder folder;
    HeadlessHost host;
    ~DemoScene() override {
        SetImpactFlightThreads(0);
        SetHost(nullptr);
    }
};

// The default run at 30 km/s: the same counts, picture and state whether the
// comets are flown one by one on the program thread or ahead by eight workers.
TEST_F(DemoScene, DefaultRunMatchesItsGoldenTraceOnOneThreadAndOnEight) {
    golden::Result oneThread;
    for (int threads : {1, 8}) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        SetImpactFlightThreads(threads);
        HeadlessHost run;
        const golden::Result r = golden::RunTrace(run, kTraces[0]);
        if (threads == 1) oneThread = r;
        else EXPECT_TRUE(r == oneThread) << "eight workers give another trace than one";
        golden::CheckTrace(kTraces[0], r);
        EXPECT_EQ(SceneName, kDemo);
        // Help, menu, the preview, 3,782 comets, 122 rows and the result view.
        EXPECT_EQ(run.framesPresented, 2 + 1 + 3782 + 122 + 1);
        double impacting = 0;
        for (int b = 1; b <= 20; ++b) impacting += AngleHistogramCount(b);
        // Every comet is a miss or an impact; the table says so.
        EXPECT_EQ(AngleHistogramCount(0) + impacting, 3782);
        const uint32_t grey = Rgb(200, 200, 200), panel = Rgb(50, 50, 100);
        EXPECT_TRUE(TextAtPixel(run.lastFrame, 1600, 910, " 3782   # calculated", grey, panel, false));
        char line[40];
        std::snprintf(line, sizeof line, " %.0f   # Impacting", impacting);
        EXPECT_TRUE(TextAtPixel(run.lastFrame, 1600, 950, line, grey, panel, false));
        EXPECT_TRUE(run.failures.empty());
    }
}

// Small fast comets (5 km at 80 km/s) often jump from outside the contact sphere to
// below the surface in one step and draw their mark with the contact chord of an
// earlier comet: the workers' records carry it on as the one-by-one run does.
TEST_F(DemoScene, CarriedContactChordsAreTheSameOnOneThreadAndOnEight) {
    std::string screen[2], state[2];
    for (int k = 0; k < 2; ++k) {
        SetImpactFlightThreads(k == 0 ? 1 : 8);
        HeadlessHost run;
        RunProgram(run, {"x", "ctrl+a", "9", "F6", "wait:4000"});
        EXPECT_EQ(CometVX, -80);
        EXPECT_EQ(CometRadius, 5);
        screen[k] = FrameHash(run.lastFrame);
        state[k] = StateHash();
        EXPECT_GT(FieldRowsUsed, 0);
    }
    EXPECT_EQ(screen[1], screen[0]);
    EXPECT_EQ(state[1], state[0]);
}

TEST_F(DemoScene, EnteredFromAnotherSceneAndLeftForTheMenu) {
    RunProgram(host, {"x", "F1", "wait:5", "ctrl+a", "wait:20", "ctrl+h"});
    EXPECT_EQ(SceneName, "Menu");
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(DemoScene, LargeCometsReachTheResultViewAndItsViews) {
    // F6 twelve times (160 km, read one per comet, each restarting), then the quick
    // grid to the result view and Ctrl+X: the view from below.
    std::vector<std::string> script = {"x", "ctrl+a"};
    for (int n = 0; n < 12; ++n) script.push_back("F6");
    script.insert(script.end(), {"wait:800", "ctrl+x"});
    RunProgram(host, script);
    EXPECT_EQ(SceneName, kDemo);
    EXPECT_EQ(CometRadius, 160);
    const uint32_t keyText = Rgb(55, 55, 55), keyBand = Rgb(215, 215, 185);
    EXPECT_TRUE(TextAtPixel(host.lastFrame, 10 + 8 * 175, 982, "Ctrl Z, X - Change view angle", keyText, keyBand,
                            false));
    EXPECT_TRUE(TextAtPixel(host.lastFrame, 10, 3, " Comet Diameter:  320 km ", Rgb(0, 0, 0), Rgb(215, 215, 215),
                            false));
    EXPECT_TRUE(host.failures.empty());
}

}  // namespace

// Golden traces of the globe scenes: each scripted run through the whole program on
// the headless host, from the menu, hashes its presented frames and the shared
// state along the way. The stored values live in tests/golden/globe_scenes.golden,
// one line per trace:
//     name <TAB> script words <TAB> frames <TAB> trace hash
// Run the tests with KELVARA_UPDATE_GOLDEN=1 to write the file anew when a change
// of behaviour is meant (and say why in the commit).
#include <gtest/gtest.h>

#include <vector>

#include "globe/globe_test_support.h"
#include "support/golden_support.h"

namespace {

using golden::Trace;

const std::vector<Trace> kTraces = {
    {"carolina-bays-fires-close-up", "space ctrl+s wait:300 F9 wait:80 end wait:5 ctrl+x wait:3"},
    {"saginaw-1-more-rows", "space ctrl+d wait:150 F11 wait:260"},
    {"saginaw-2-no-drag-views", "space ctrl+f wait:270 F7 wait:20 ctrl+z wait:4 ctrl+z wait:4"},
    {"egypt-eruption-and-story", "space ctrl+g wait:460 F8 wait:3"},
    {"mars-labels-close-up", "space ctrl+m wait:230 F6 wait:5 end wait:5 pgup wait:3"},
    {"carolina-bays-speed-filter", "space ctrl+s wait:5 3 wait:320"},
    {"venus-encke-presets", "space ctrl+v wait:30 end wait:3 end wait:3"},
    {"mercury-encke-rotation-held", "space ctrl+b wait:20 F8 wait:10"},
    {"earth-encke-three", "space ctrl+n wait:15 ctrl+n wait:15 ctrl+n wait:15 home wait:3"},
    {"mars-override-and-pause", "space ctrl+m wait:10 ` wait:3 space wait:1 x wait:3"},
};

}  // namespace

// One test per trace, so that the runner can spread them over its workers.
class GlobeGolden : public ::testing::TestWithParam<Trace> {};

TEST_P(GlobeGolden, TraceMatchesTheStoredOne) {
    const Trace& t = GetParam();
    globe_test::OutlineFolder folder;
    golden::CheckTrace("globe_scenes.golden", t, golden::RunTrace(t.script), kTraces);
}

INSTANTIATE_TEST_SUITE_P(Scenes, GlobeGolden, ::testing::ValuesIn(kTraces), golden::TraceName);

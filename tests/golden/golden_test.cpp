// The golden-trace harness itself (support/golden_support.h): what a digest sees,
// what a comparison names, where a run is sampled, and that the stored traces and
// the tests that run them are the same set.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "core/state_dump.h"
#include "support/golden_support.h"
#include "support/test_support.h"

namespace {

std::map<std::string, uint64_t> Digests() {
    std::map<std::string, uint64_t> d;
    for (const auto& [name, digest] : golden::StateDigests()) d[name] = digest;
    return d;
}

// The names whose digest differs between two readings.
std::vector<std::string> Moved(const std::map<std::string, uint64_t>& a, const std::map<std::string, uint64_t>& b) {
    std::vector<std::string> names;
    for (const auto& [name, digest] : a)
        if (b.at(name) != digest) names.push_back(name);
    return names;
}

}  // namespace

TEST(GoldenHarness, EverySharedVariableHasItsOwnDigest) {
    const auto digests = golden::StateDigests();
    std::set<std::string> names;
    for (const auto& v : digests) names.insert(v.first);
    EXPECT_EQ(names.size(), digests.size()) << "two variables share a name";
    EXPECT_EQ(digests.size(), SharedScalars().size() + SharedArrays().size());
}

// One change of one value moves that variable's digest and no other: the last
// byte pair of an array whose size is no multiple of eight, the sign of a zero,
// a letter of a string of the same length, a low bit and a high bit.
TEST(GoldenHarness, AChangedValueMovesItsOwnDigestAlone) {
    struct Case {
        const char* variable;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"ZoomTable", [] { ZoomTable.Unchecked(4, 4) = 1; }},
        {"WorldScale", [] { WorldScale = -0.0f; }},
        {"SceneName", [] { SceneName = "Egypu"; }},
        {"StepCount", [] { StepCount = 1; }},
        {"StepCount", [] { StepCount = INT32_MIN; }},
        {"ParticleX", [] { ParticleX.Unchecked(405, 405) = 1e-300; }},
        {"CometSlotSize", [] { CometSlotSize.Unchecked(15) = 1.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        ZeroSharedState();
        SceneName = "Egypt";
        const auto before = Digests();
        c.change();
        EXPECT_EQ(Moved(before, Digests()), std::vector<std::string>{c.variable});
    }
    ZeroSharedState();
}

TEST(GoldenHarness, AComparisonNamesWhatDiffers) {
    golden::Result stored;
    stored.frames = 25;
    stored.screens = {{"10", "a"}, {"20", "b"}, {"end", "c"}};
    stored.state = {{"SceneName", "1"}, {"StepCount", "2"}, {"Gone", "3"}};
    golden::Result now = stored;
    EXPECT_TRUE(now == stored);
    const golden::Differences same = golden::Compare(stored, now);
    EXPECT_TRUE(same.screens.empty() && same.changed.empty() && same.added.empty() && same.gone.empty());

    now.screens = {{"10", "a"}, {"20", "x"}, {"30", "d"}, {"end", "c"}};
    now.state = {{"SceneName", "1"}, {"StepCount", "9"}, {"NewOne", "4"}};
    EXPECT_FALSE(now == stored);
    const golden::Differences d = golden::Compare(stored, now);
    EXPECT_EQ(d.screens, (std::vector<std::string>{"20", "30"}));
    EXPECT_EQ(d.changed, std::vector<std::string>{"StepCount"});
    EXPECT_EQ(d.added, std::vector<std::string>{"NewOne"});
    EXPECT_EQ(d.gone, std::vector<std::string>{"Gone"});

    // A sample the fresh run no longer takes is a difference too.
    now.screens = {{"10", "a"}, {"end", "c"}};
    EXPECT_EQ(golden::Compare(stored, now).screens, std::vector<std::string>{"20"});
}

// Every n-th frame and the end of the run; the same script gives the same trace,
// another script another one.
TEST(GoldenHarness, ARunIsSampledAtItsPeriodAndAtItsEnd) {
    test_support::TempFolder folder;
    std::map<long, golden::Result> byPeriod;
    for (long every : {10L, 7L}) {
        SCOPED_TRACE(every);
        HeadlessHost host;
        const golden::Result r = golden::RunTrace(host, {"sampling", "space F1 wait:25", every});
        ASSERT_GE(r.frames, 25);
        EXPECT_EQ(r.frames, host.framesPresented);
        std::vector<std::string> labels;
        for (long n = every; n <= r.frames; n += every) labels.push_back(std::to_string(n));
        labels.push_back("end");
        std::vector<std::string> got;
        for (const auto& s : r.screens) got.push_back(s.first);
        EXPECT_EQ(got, labels);
        EXPECT_EQ(r.screens.back().second, FrameHash(host.lastFrame));
        EXPECT_EQ(r.state.size(), golden::StateDigests().size());
        byPeriod[every] = r;
    }
    // The same frames, sampled elsewhere: the same pictures there, other digests.
    EXPECT_EQ(byPeriod[10].screens.back(), byPeriod[7].screens.back());
    EXPECT_FALSE(golden::Compare(byPeriod[10], byPeriod[7]).changed.empty());
    EXPECT_TRUE(golden::RunTrace({"again", "space F1 wait:25"}) == byPeriod[10]);
    const golden::Differences other = golden::Compare(byPeriod[10], golden::RunTrace({"other", "space F2 wait:25"}));
    EXPECT_FALSE(other.changed.empty());
    EXPECT_FALSE(other.screens.empty());
}

// A stored trace no test runs would never be checked, and two tests writing one
// file would overwrite each other.
TEST(GoldenHarness, TheStoredTracesAreTheTracesTheTestsRun) {
    std::set<std::string> registered;
    for (const golden::Trace& t : golden::Registered())
        EXPECT_TRUE(registered.insert(t.name).second) << "two traces named " << t.name;
    std::set<std::string> stored;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KELVARA_SOURCE_DIR) + "/tests/golden"))
        if (entry.path().extension() == ".trace") stored.insert(entry.path().stem().string());
    EXPECT_EQ(stored, registered);
    EXPECT_GE(registered.size(), 30u);
}

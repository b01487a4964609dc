// Golden traces of the Chesapeake Bay scene: each scripted run through the whole program on
// the headless host, from the menu, hashes its presented frames and the shared
// state along the way. The stored values live in tests/golden/chesapeake.golden,
// one line per trace:
//     name <TAB> script words <TAB> frames <TAB> trace hash
// Run the tests with KELVARA_UPDATE_GOLDEN=1 to write the file anew when a change
// of behaviour is meant (and say why in the commit).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/state_dump.h"
#include "globe/globe_test_support.h"

namespace {

struct Trace {
    const char* name;
    const char* script;
};

void PrintTo(const Trace& t, std::ostream* os) { *os << t.name; }

const Trace kTraces[] = {
    {"chesapeake-default-and-views", "space ctrl+j wait:300 ctrl+x wait:3 ctrl+z wait:3 ctrl+z wait:3 F8 wait:3"},
    {"chesapeake-fires-speed-colours", "space ctrl+j wait:240 F9 wait:80 F10 wait:5 ` wait:3 F7 wait:3"},
    {"chesapeake-close-up-labels",
     "space ctrl+j wait:280 end wait:1 right right right right right right right right right right right right "
     "right wait:2 pgup wait:1 pgup wait:1 pgup wait:5 F6 wait:3"},
    {"chesapeake-speed-filter", "space ctrl+j wait:5 4 wait:320 F11 wait:3"},
    {"chesapeake-pause-and-menu", "space ctrl+j wait:250 space wait:1 x wait:3 F12 wait:3 ctrl+h"},
};

std::vector<std::string> Words(const std::string& script) {
    std::istringstream in(script);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

struct Result {
    long frames = 0;
    std::string hash;
};

void Mix(uint64_t& h, const std::string& text) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
}

// FNV-1a over the picture of every 10th frame, the shared state of every 100th,
// and both after the last frame.
Result RunTrace(const std::string& script) {
    globe_test::OutlineFolder folder;
    HeadlessHost host;
    host.AddScript(Words(script));
    uint64_t h = 1469598103934665603ull;
    Result r;
    host.onFrame = [&] {
        ++r.frames;
        if (r.frames % 10 == 0) Mix(h, FrameHash(host.lastFrame) + "\n");
        if (r.frames % 100 == 0) Mix(h, std::to_string(SharedStateHash()) + "\n");
    };
    RunHeadless(host);
    Mix(h, FrameHash(host.lastFrame) + " " + std::to_string(SharedStateHash()) + "\n");
    EXPECT_TRUE(host.failures.empty()) << (host.failures.empty() ? "" : host.failures.front());
    SetHost(nullptr);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    r.hash = text;
    return r;
}

std::string GoldenPath() { return std::string(KELVARA_SOURCE_DIR) + "/tests/golden/chesapeake.golden"; }

std::map<std::string, std::vector<std::string>> ReadGolden() {
    std::map<std::string, std::vector<std::string>> rows;
    std::ifstream in(GoldenPath());
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream fs(line);
        for (std::string f; std::getline(fs, f, '\t');) fields.push_back(f);
        if (fields.size() == 4) rows[fields[0]] = fields;
    }
    return rows;
}

bool Updating() {
    const char* v = std::getenv("KELVARA_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

}  // namespace

// One test per trace, so that the runner can spread them over its workers.
class ChesapeakeGolden : public ::testing::TestWithParam<Trace> {};

TEST_P(ChesapeakeGolden, TraceMatchesTheStoredOne) {
    const Trace& t = GetParam();
    const Result r = RunTrace(t.script);
    auto golden = ReadGolden();
    if (Updating()) {
        golden[t.name] = {t.name, t.script, std::to_string(r.frames), r.hash};
        std::ofstream out(GoldenPath(), std::ios::binary);
        for (const Trace& k : kTraces) {
            const auto it = golden.find(k.name);
            if (it == golden.end()) continue;
            out << it->second[0] << '\t' << it->second[1] << '\t' << it->second[2] << '\t' << it->second[3] << '\n';
        }
        return;
    }
    const auto it = golden.find(t.name);
    ASSERT_NE(it, golden.end()) << "no stored trace; run with KELVARA_UPDATE_GOLDEN=1";
    EXPECT_EQ(it->second[1], t.script) << "the stored trace has another script";
    EXPECT_EQ(it->second[2], std::to_string(r.frames));
    EXPECT_EQ(it->second[3], r.hash);
}

std::string TraceName(const ::testing::TestParamInfo<Trace>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += (*c == '-') ? '_' : *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Chesapeake, ChesapeakeGolden, ::testing::ValuesIn(kTraces), TraceName);

// Golden traces of the globe scenes: each scripted run through the whole program on
// the headless host, from the menu, hashes its presented frames and the shared
// state along the way. The stored values live in tests/golden/globe_scenes.golden,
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

std::string GoldenPath() { return std::string(KELVARA_SOURCE_DIR) + "/tests/golden/globe_scenes.golden"; }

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
class GlobeGolden : public ::testing::TestWithParam<Trace> {};

TEST_P(GlobeGolden, TraceMatchesTheStoredOne) {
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

INSTANTIATE_TEST_SUITE_P(Scenes, GlobeGolden, ::testing::ValuesIn(kTraces), TraceName);

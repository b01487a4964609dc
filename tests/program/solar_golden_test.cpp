// Golden traces of the Swift-Tuttle, Encke and Jupiter scenes: each scripted run
// through the whole program on the headless host hashes its presented frames and
// the shared state along the way. The stored values live in
// tests/golden/solar_scenes.golden, one line per trace:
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

#include "program/program.h"
#include "core/state_dump.h"
#include "physics/physics.h"
#include "platform/headless_host.h"

namespace {

struct Trace {
    const char* name;
    const char* script;
};

// The orbit preview's trace is also run with its cache off (below).
const Trace kTraces[] = {
    {"swift-tuttle-impact-turning", "space ctrl+q wait:40 F11 wait:20 F11 wait:5"},
    {"swift-tuttle-orbit-outgassing", "space ctrl+w wait:105"},
    {"encke-boost-and-planet-modes", "space ctrl+k F8 wait:100 F9 wait:20 F9 wait:20 ctrl+x wait:10"},
    {"encke-reversed", "space ctrl+i wait:60"},
    {"jupiter-near-miss-fragments", "space ctrl+t wait:60"},
    {"jupiter-twice-earth-breakup", "space ctrl+e wait:1210"},
    {"earth-not-jupiter-preview", "space ctrl+u wait:3"},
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
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    r.hash = text;
    return r;
}

std::string GoldenPath() { return std::string(KELVARA_SOURCE_DIR) + "/tests/golden/solar_scenes.golden"; }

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

TEST(SolarGolden, TracesMatchTheStoredOnes) {
    const auto golden = ReadGolden();
    std::ostringstream fresh;
    for (const Trace& t : kTraces) {
        SCOPED_TRACE(t.name);
        const Result r = RunTrace(t.script);
        fresh << t.name << '\t' << t.script << '\t' << r.frames << '\t' << r.hash << '\n';
        if (Updating()) continue;
        const auto it = golden.find(t.name);
        ASSERT_NE(it, golden.end()) << "no stored trace; run with KELVARA_UPDATE_GOLDEN=1";
        EXPECT_EQ(it->second[1], t.script) << "the stored trace has another script";
        EXPECT_EQ(it->second[2], std::to_string(r.frames));
        EXPECT_EQ(it->second[3], r.hash);
    }
    if (Updating()) {
        std::ofstream out(GoldenPath(), std::ios::binary);
        out << fresh.str();
    }
}

TEST(SolarGolden, ThePreviewCacheGivesTheSameTrace) {
    const Trace& t = kTraces[6];
    SetOrbitPreviewCache(false);
    const Result off = RunTrace(t.script);
    SetOrbitPreviewCache(true);
    const Result on = RunTrace(t.script);
    EXPECT_EQ(off.hash, on.hash);
    const auto golden = ReadGolden();
    const auto it = golden.find(t.name);
    if (!Updating()) {
        ASSERT_NE(it, golden.end());
        EXPECT_EQ(it->second[3], off.hash);
    }
}

// Golden traces of the single-impact study: scripted runs through the whole
// program on the headless host hash every 10th presented frame and the shared
// state of every 100th, and both after the last frame. The stored values live in
// tests/golden/single_impact.golden, one line per trace:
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
#include "single_impact/study_test_support.h"

namespace {

struct Trace {
    const char* name;
    const char* script;
};

const Trace kTraces[] = {
    // The default start: approach, contact, the skip and the crater.
    {"study-default-run", "space ctrl+l wait:240"},
    // Preset 7 with the option keys, then the aiming and radius keys.
    {"study-preset-7-options", "space ctrl+l 7 wait:130 F9 F9 F12 wait:30 F10 F11 wait:20 up F6 wait:20"},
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

Result RunTrace(const std::string& script) {
    test_support::TempFolder folder;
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

std::string GoldenPath() { return std::string(KELVARA_SOURCE_DIR) + "/tests/golden/single_impact.golden"; }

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

TEST(StudyGolden, TracesMatchTheStoredOnes) {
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

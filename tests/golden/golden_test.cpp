// Golden traces of the two-dimensional scenes: each scene's key script of
// tests/golden/scripts.txt, run through the headless host from a fresh start,
// must end with the state and screen hashes pinned in tests/golden/golden.txt
// (made by tools/regen_golden.sh with kelvara-headless). Any change of behaviour,
// or an optimisation that changes a result, shows here.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/core_test_support.h"
#include "core/state_dump.h"
#include "platform/headless_host.h"

namespace {

std::map<std::string, std::vector<std::string>> Scripts() {
    std::map<std::string, std::vector<std::string>> scripts;
    std::ifstream in(std::string(KELVARA_SOURCE_DIR) + "/tests/golden/scripts.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream words(line.substr(colon + 1));
        std::vector<std::string>& script = scripts[line.substr(0, colon)];
        for (std::string w; words >> w;) script.push_back(w);
    }
    return scripts;
}

struct Hashes {
    std::string state, screen;
};

std::map<std::string, Hashes> Golden() {
    std::map<std::string, Hashes> golden;
    std::ifstream in(std::string(KELVARA_SOURCE_DIR) + "/tests/golden/golden.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        Hashes h;
        if (fields >> name >> h.state >> h.screen) golden[name] = h;
    }
    return golden;
}

}  // namespace

TEST(GoldenTraces, EveryTwoDimensionalSceneEndsWithItsPinnedHashes) {
    const auto scripts = Scripts();
    const auto golden = Golden();
    for (const char* name : {"F1", "F2", "F3", "F4", "F5"}) {
        ASSERT_TRUE(scripts.count(name)) << "no script for " << name;
        ASSERT_TRUE(golden.count(name)) << "no golden hashes for " << name;
    }
    for (const auto& [name, script] : scripts) {
        core_test::TempFolder folder;  // where the program would read and write files
        HeadlessHost host;
        host.AddScript(script);
        RunHeadless(host);
        char state[20];
        std::snprintf(state, sizeof state, "%016llx", static_cast<unsigned long long>(SharedStateHash()));
        ASSERT_TRUE(golden.count(name)) << name;
        EXPECT_EQ(state, golden.at(name).state) << name << ": the shared state differs";
        EXPECT_EQ(FrameHash(host.lastFrame), golden.at(name).screen) << name << ": the last frame differs";
        EXPECT_TRUE(host.failures.empty()) << name << ": " << host.failures.front();
    }
}

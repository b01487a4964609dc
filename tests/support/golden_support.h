// Golden traces of scripted runs: each run through the whole program on the
// headless host hashes its presented frames and the shared state along the way.
// A golden file holds one line per trace:
//     name <TAB> script words <TAB> frames <TAB> trace hash
// Run the tests with KELVARA_UPDATE_GOLDEN=1 to write the file anew when a change
// of behaviour is meant (and say why in the commit).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/state_dump.h"
#include "platform/headless_host.h"
#include "platform/host.h"
#include "program/program.h"

namespace golden {

struct Trace {
    const char* name;
    const char* script;
};
inline void PrintTo(const Trace& t, std::ostream* os) { *os << t.name; }

struct Result {
    long frames = 0;
    std::string hash;
};

inline std::vector<std::string> Words(const std::string& script) {
    std::istringstream in(script);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

inline void Mix(uint64_t& h, const std::string& text) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
}

// FNV-1a over the picture of every 10th frame, the shared state of every 100th,
// and both after the last frame; the run itself must report no failure.
inline Result RunTrace(const std::string& script) {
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

inline std::string GoldenPath(const std::string& file) {
    return std::string(KELVARA_SOURCE_DIR) + "/tests/golden/" + file;
}

inline std::map<std::string, std::vector<std::string>> ReadGolden(const std::string& file) {
    std::map<std::string, std::vector<std::string>> rows;
    std::ifstream in(GoldenPath(file));
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream fs(line);
        for (std::string f; std::getline(fs, f, '\t');) fields.push_back(f);
        if (fields.size() == 4) rows[fields[0]] = fields;
    }
    return rows;
}

inline bool Updating() {
    const char* v = std::getenv("KELVARA_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

// The stored line of one trace against a fresh run's result; when updating, the
// file is written anew in the order of `all` with this trace's fresh line.
inline void CheckTrace(const std::string& file, const Trace& t, const Result& r, const std::vector<Trace>& all) {
    auto rows = ReadGolden(file);
    if (Updating()) {
        rows[t.name] = {t.name, t.script, std::to_string(r.frames), r.hash};
        std::ofstream out(GoldenPath(file), std::ios::binary);
        for (const Trace& k : all) {
            const auto it = rows.find(k.name);
            if (it == rows.end()) continue;
            out << it->second[0] << '\t' << it->second[1] << '\t' << it->second[2] << '\t' << it->second[3] << '\n';
        }
        return;
    }
    const auto it = rows.find(t.name);
    ASSERT_NE(it, rows.end()) << t.name << ": no stored trace; run with KELVARA_UPDATE_GOLDEN=1";
    EXPECT_EQ(it->second[1], t.script) << t.name << ": the stored trace has another script";
    EXPECT_EQ(it->second[2], std::to_string(r.frames)) << t.name;
    EXPECT_EQ(it->second[3], r.hash) << t.name;
}

// A test name made of a trace name ('-' is not allowed there).
inline std::string TraceName(const ::testing::TestParamInfo<Trace>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += (*c == '-') ? '_' : *c;
    return name;
}

}  // namespace golden

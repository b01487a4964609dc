// Golden traces: scripted runs of the whole program on the headless host, each
// compared with the trace stored for it in tests/golden/<name>.trace.
//
// One switch writes the stored traces anew, when a change of behaviour is meant:
//
//     KELVARA_UPDATE_GOLDEN=1 ctest --preset release -R Golden
//
// (any other value, or none, compares). An update run writes the traces whose
// tests it runs and no others, so a narrower pattern regenerates just those, e.g.
// -R egypt_ for the Egypt trace; say in the commit why they changed.
//
// A trace is sampled after every 10th presented frame (a trace of thousands of
// frames may say every 50th) and once more after the run has ended. Its file
// holds one item a line, tab-separated:
//     script  <key words>              the run's script, as the test gives it
//     frames  <n>                      frames presented
//     screen  <frame or end>  <hash>   FrameHash of the picture at each sample (the
//                                      screen_hash of kelvara-headless --max-frames n)
//     state   <variable>  <digest>     one digest per shared variable (scalar or
//                                      array, in the order of shared_state_list.h)
//                                      over its values at every sample
// So a failure names the samples whose picture and the shared variables whose
// values changed, and a new shared variable adds one line to each trace without
// changing any other line.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless_host.h"

namespace golden {

struct Trace {
    const char* name;    // also the file name: tests/golden/<name>.trace
    const char* script;  // key words as kelvara-headless takes them
    long every = 10;     // frames between two samples
};
inline void PrintTo(const Trace& t, std::ostream* os) { *os << t.name; }

struct Result {
    long frames = 0;
    std::vector<std::pair<std::string, std::string>> screens;  // sample label, FrameHash
    std::vector<std::pair<std::string, std::string>> state;    // variable, digest
    bool operator==(const Result& o) const {
        return frames == o.frames && screens == o.screens && state == o.state;
    }
};

// The digest of every shared variable's present value, in the registry's order.
std::vector<std::pair<std::string, uint64_t>> StateDigests();

// Runs the program from start-up through the trace's script on the host,
// sampling as above; the run itself must report no failure. The host keeps its records (the
// last frame, the frame count) for the caller's own checks.
Result RunTrace(HeadlessHost& host, const Trace& t);
Result RunTrace(const Trace& t);

// What differs between a stored result and a fresh one: the labels of samples
// whose picture differs (or that only one has), and the shared variables whose
// digest changed, that only the fresh one has, or that only the stored one has.
struct Differences {
    std::vector<std::string> screens, changed, added, gone;
};
Differences Compare(const Result& stored, const Result& now);

// Compares the result with the stored trace, naming every difference; with
// KELVARA_UPDATE_GOLDEN=1 writes the stored trace instead.
void CheckTrace(const Trace& t, const Result& r);
bool Updating();

// Every trace a test runs, so that a stored trace no test runs is found. Returns
// true, for use as a namespace-scope initialiser.
bool Register(const std::vector<Trace>& traces);
const std::vector<Trace>& Registered();

std::string TracePath(const std::string& name);

// A test name made of a trace name ('-' is not allowed there).
std::string TraceName(const ::testing::TestParamInfo<Trace>& info);

// For a suite of traces run with no prepared folder.
struct NoFolder {};

}  // namespace golden

// The test suite of a list of traces: one test per trace, so that the runner
// spreads them over its workers, each run in a fresh Folder (a folder type as the
// traces' scenes need it, or golden::NoFolder), and the list registered.
#define KELVARA_GOLDEN_TRACES(Suite, Folder, traces)                                          \
    [[maybe_unused]] static const bool Suite##Registered = golden::Register(traces);          \
    class Suite : public ::testing::TestWithParam<golden::Trace> {};                          \
    TEST_P(Suite, TraceMatchesTheStoredOne) {                                                 \
        [[maybe_unused]] Folder folder;                                                       \
        golden::CheckTrace(GetParam(), golden::RunTrace(GetParam()));                         \
    }                                                                                         \
    INSTANTIATE_TEST_SUITE_P(Traces, Suite, ::testing::ValuesIn(traces), golden::TraceName)

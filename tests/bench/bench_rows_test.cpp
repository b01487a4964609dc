// The rows one benchmark run prints, as a function of its arguments: the default
// run gives every row its help lists, each option only what it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_rows.h"

namespace {

struct Case {
    const char* args;
    std::vector<std::string> keys;
    std::vector<int> speeds;
    bool speedsGiven, globeOnly;
    bool defaultKeys, globeRows, bandwidth;
    std::vector<int> expectedSpeeds;
};

TEST(BenchRows, EachArgumentSetGivesItsRows) {
    const Case cases[] = {
        {"(none)", {}, {}, false, false, true, true, true, {30, 10, 1}},
        {"--globe", {}, {}, false, true, false, true, false, {}},
        {"F1", {"F1"}, {}, false, false, false, false, true, {}},
        {"--impact 10", {}, {10}, true, false, false, false, true, {10}},
        {"--globe --impact 1", {}, {1}, true, true, false, true, false, {1}},
        {"ctrl+l --globe", {"ctrl+l"}, {}, false, true, false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const BenchRows rows = SelectBenchRows(c.keys, c.speeds, c.speedsGiven, c.globeOnly);
        EXPECT_EQ(rows.globeRows, c.globeRows);
        EXPECT_EQ(rows.bandwidth, c.bandwidth);
        EXPECT_EQ(rows.speeds, c.expectedSpeeds);
        if (c.defaultKeys) {
            // The two-dimensional, solar, Jupiter, study and deep-zoom rows.
            for (const char* key : {"F1", "F5", "ctrl+q", "ctrl+y", "ctrl+l", "deep:F3", "deep:F5"})
                EXPECT_NE(std::find(rows.keys.begin(), rows.keys.end(), key), rows.keys.end()) << key;
            EXPECT_EQ(rows.keys.size(), 16u);
        } else {
            EXPECT_EQ(rows.keys, c.keys);
        }
    }
}

}  // namespace

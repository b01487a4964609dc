// Which rows one run of kelvara-bench prints, from its arguments: kept apart from
// the timing so that the choice can be checked without timing anything.
#pragma once

#include <string>
#include <vector>

struct BenchRows {
    std::vector<std::string> keys;  // scene rows (ctrl+l: the two study rows)
    bool globeRows = false;         // the globe and Chesapeake rows
    std::vector<int> speeds;        // the demonstration's rows
    bool bandwidth = true;          // the closing bandwidth line
};

// keys: the KEY arguments; speeds: those of --impact (speedsGiven when it came).
inline BenchRows SelectBenchRows(const std::vector<std::string>& keys, const std::vector<int>& speeds,
                                 bool speedsGiven, bool globeOnly) {
    BenchRows rows;
    rows.keys = keys;
    rows.speeds = speeds;
    // Decided on the arguments as given: the default key list filled in below must
    // not count as keys the user chose.
    const bool defaults = keys.empty() && !speedsGiven && !globeOnly;
    rows.globeRows = globeOnly || defaults;
    rows.bandwidth = !globeOnly;
    if (defaults) {
        rows.speeds = {30, 10, 1};
        rows.keys = {"F1",     "F2",     "F3",     "F4",     "F5",     "ctrl+q", "ctrl+w",
                     "ctrl+k", "ctrl+e", "ctrl+r", "ctrl+t", "ctrl+u", "ctrl+y", "ctrl+l",
                     "deep:F3", "deep:F5"};
    }
    return rows;
}

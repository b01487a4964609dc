// Golden traces of the single-impact study (see support/golden_support.h).
#include <gtest/gtest.h>

#include <vector>

#include "single_impact/study_test_support.h"
#include "support/golden_support.h"

namespace {

using golden::Trace;

const std::vector<Trace> kTraces = {
    // The default start: approach, contact, the skip and the crater.
    {"study-default-run", "space ctrl+l wait:240"},
    // Preset 7 with the option keys, then the aiming and radius keys.
    {"study-preset-7-options", "space ctrl+l 7 wait:130 F9 F9 F12 wait:30 F10 F11 wait:20 up F6 wait:20"},
};

}  // namespace

KELVARA_GOLDEN_TRACES(StudyGolden, test_support::TempFolder, kTraces);

// Golden traces of the two-dimensional scenes (F1 to F5): from the menu, a few
// hundred frames with the view, zoom and switch keys of each scene, in an empty
// folder (see support/golden_support.h).
#include <gtest/gtest.h>

#include <vector>

#include "support/golden_support.h"
#include "support/test_support.h"

namespace {

using golden::Trace;

const std::vector<Trace> kTraces = {
    {"two-d-f1-swift-tuttle-from-above",
     "space F1 wait:120 F12 wait:40 pgup wait:30 right wait:25 up wait:20 F8 wait:20 pgdn wait:30 F7 wait:20 home "
     "wait:25"},
    {"two-d-f2-from-above-45", "space F2 wait:150 F9 wait:30 left wait:30 down wait:30 F11 wait:30 end wait:30"},
    {"two-d-f3-overtaking", "space F3 wait:200 F10 wait:30 F12 wait:40 pgdn wait:40 F7 wait:20"},
    {"two-d-f4-crossing-from-sun", "space F4 wait:140 del wait:30 ins wait:30 pgup wait:40 right wait:40 F12 wait:40"},
    {"two-d-f5-head-on", "space F5 wait:180 S wait:20 s wait:20 F6 wait:40 F3 wait:30"},
};

}  // namespace

KELVARA_GOLDEN_TRACES(TwoDimensionalGolden, test_support::TempFolder, kTraces);

// Golden traces of the Chesapeake Bay scene, in a folder with the outline files
// (see support/golden_support.h).
#include <gtest/gtest.h>

#include <vector>

#include "globe/globe_test_support.h"
#include "support/golden_support.h"

namespace {

using golden::Trace;

// Each trace pairs a name with a key script. Every script starts with space and then ctrl+j, so
// each trace runs inside the Chesapeake scene before its own keys.
const std::vector<Trace> kTraces = {
    {"chesapeake-default-and-views", "space ctrl+j wait:300 ctrl+x wait:3 ctrl+z wait:3 ctrl+z wait:3 F8 wait:3"},
    {"chesapeake-fires-speed-colours", "space ctrl+j wait:240 F9 wait:80 F10 wait:5 ` wait:3 F7 wait:3"},
    {"chesapeake-close-up-labels",
     "space ctrl+j wait:280 end wait:1 right right right right right right right right right right right right "
     "right wait:2 pgup wait:1 pgup wait:1 pgup wait:5 F6 wait:3"},
    {"chesapeake-speed-filter", "space ctrl+j wait:5 4 wait:320 F11 wait:3"},
    {"chesapeake-pause-and-menu", "space ctrl+j wait:250 space wait:1 x wait:3 F12 wait:3 ctrl+h"},
};

}  // namespace

// Registers the traces as golden tests named ChesapeakeGolden, with the outline-folder fixture
// supplying the files they need.
KELVARA_GOLDEN_TRACES(ChesapeakeGolden, globe_test::OutlineFolder, kTraces);

// Golden traces of the globe scenes: each scripted run through the whole program on
// the headless host, from the menu, in a folder with the outline files (see
// support/golden_support.h).
#include <gtest/gtest.h>

#include <vector>

#include "globe/globe_test_support.h"
#include "support/golden_support.h"

namespace {

using golden::Trace;

const std::vector<Trace> kTraces = {
    {"carolina-bays-fires-close-up", "space ctrl+s wait:300 F9 wait:80 end wait:5 ctrl+x wait:3"},
    {"saginaw-1-more-rows", "space ctrl+d wait:150 F11 wait:260"},
    {"saginaw-2-no-drag-views", "space ctrl+f wait:270 F7 wait:20 ctrl+z wait:4 ctrl+z wait:4"},
    {"egypt-eruption-and-story", "space ctrl+g wait:460 F8 wait:3"},
    {"mars-labels-close-up", "space ctrl+m wait:230 F6 wait:5 end wait:5 pgup wait:3"},
    {"carolina-bays-speed-filter", "space ctrl+s wait:5 3 wait:320"},
    {"venus-encke-presets", "space ctrl+v wait:30 end wait:3 end wait:3"},
    {"mercury-encke-rotation-held", "space ctrl+b wait:20 F8 wait:10"},
    {"earth-encke-three", "space ctrl+n wait:15 ctrl+n wait:15 ctrl+n wait:15 home wait:3"},
    // The comets' paths around the Sun, zoomed out, seen from above, two sides and below.
    {"earth-encke-sky-views", "space ctrl+n wait:3 end wait:2 end wait:2 end wait:3 ctrl+x wait:3 ctrl+x wait:3 "
                              "ctrl+z ctrl+z ctrl+z wait:3 end wait:3"},
    {"mars-override-and-pause", "space ctrl+m wait:10 ` wait:3 space wait:1 x wait:3"},
};

}  // namespace

KELVARA_GOLDEN_TRACES(GlobeGolden, globe_test::OutlineFolder, kTraces);

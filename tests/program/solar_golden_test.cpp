// Golden traces of the Swift-Tuttle, Encke and Jupiter scenes (see
// support/golden_support.h).
#include <gtest/gtest.h>

#include <vector>

#include "physics/physics.h"
#include "support/golden_support.h"

namespace {

using golden::Trace;

// The orbit preview's trace is also run with its cache off (below).
const std::vector<Trace> kTraces = {
    {"swift-tuttle-impact-turning", "space ctrl+q wait:40 F11 wait:20 F11 wait:5"},
    {"swift-tuttle-orbit-outgassing", "space ctrl+w wait:105"},
    {"encke-boost-and-planet-modes", "space ctrl+k F8 wait:100 F9 wait:20 F9 wait:20 ctrl+x wait:10"},
    {"encke-reversed", "space ctrl+i wait:60"},
    {"jupiter-near-miss-fragments", "space ctrl+t wait:60"},
    {"jupiter-twice-earth-breakup", "space ctrl+e wait:1210"},
    {"earth-not-jupiter-preview", "space ctrl+u wait:3"},
};

}  // namespace

KELVARA_GOLDEN_TRACES(SolarGolden, golden::NoFolder, kTraces);

TEST(SolarGoldenCache, ThePreviewCacheGivesTheSameTrace) {
    const Trace& t = kTraces[6];
    SetOrbitPreviewCache(false);
    const golden::Result off = golden::RunTrace(t);
    SetOrbitPreviewCache(true);
    const golden::Result on = golden::RunTrace(t);
    EXPECT_TRUE(off == on);
    if (!golden::Updating()) golden::CheckTrace(t, off);
}

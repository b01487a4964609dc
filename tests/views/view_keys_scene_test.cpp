// The view keys in a running two-dimensional scene, driven through the headless
// host from the menu.
#include <set>
#include <string>
#include <vector>

#include "../physics/physics_test_support.h"
#include "program/program.h"

namespace {

using namespace phys_test;

using test_support::PixelAt;
using test_support::RunProgram;

// Every colour of the frame's pixel rows y1 to y2.
std::set<uint32_t> Colours(const Frame& f, int y1, int y2) {
    return test_support::ColoursIn(f, 0, y1, f.width - 1, y2);
}

class ViewKeysInScene : public ::testing::Test {
protected:
    HeadlessHost host;
    bool Run(const std::vector<std::string>& script, long frames) { return RunProgram(host, script, frames); }
};

TEST_F(ViewKeysInScene, HomeThenPgUpInF1) {
    Run({"x", "F1", "wait:3", "home", "wait:2", "pgup", "wait:3"}, 12);
    EXPECT_EQ(SceneName, kF1);
    EXPECT_EQ(AutoZoom, 0);
    EXPECT_EQ(WorldX1, 1440 + 6840.0f);
    EXPECT_EQ(WorldY1, -4500 + 3847.5f);
    EXPECT_EQ(WorldX2, 28800 - 6840.0f);
    EXPECT_EQ(WorldY2, 10890 - 3847.5f);
    // The frames after the key are drawn in the new window: pixel (2, 950) is the
    // world point (8295, -268), inside the planet's disc.
    const Frame& f = host.lastFrame;
    const uint32_t disc = PixelAt(f, 2, 950);
    EXPECT_GT(disc & 0xFF, 100u);  // bluish
    EXPECT_LT((disc >> 16) & 0xFF, disc & 0xFF);
    // Pixel (1700, 100) is far outside it: black.
    EXPECT_EQ(PixelAt(f, 1700, 100), MakeColor(0, 0, 0));
}

TEST_F(ViewKeysInScene, F11HidesTheOutlineAndF6RebuildsTheComet) {
    Run({"x", "F2", "wait:3"}, 6);
    EXPECT_TRUE(Colours(host.lastFrame, 40, 960).count(MakeColor(0, 255, 0)));

    HeadlessHost second;
    // F7 also hides the predicted-orbit dots, which are green too.
    RunProgram(second, {"x", "F2", "wait:2", "F7", "F11", "F6", "wait:2"}, 9);
    EXPECT_EQ(ShowEarthDetail, 0);
    EXPECT_FALSE(Colours(second.lastFrame, 40, 960).count(MakeColor(0, 255, 0)));
    EXPECT_EQ(UserCometRadius, 25);
    EXPECT_EQ(CometRadius, 25);
    int live = 0;
    for (int i = 1; i <= 400; ++i)
        for (int j = 1; j <= 400; ++j) live += ParticleState(i, j) >= 1;
    EXPECT_EQ(live, 1961);  // the slots within 25 km of the nucleus
    EXPECT_EQ(ParticleZ(151, 150), ParticleZ(150, 150));
}

}  // namespace

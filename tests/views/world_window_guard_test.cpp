// The world window stays usable whatever key or zoom step changes it: pans,
// zooms and presets far out, in every scene family, and the whole program driven
// past the float range.
#include <cmath>
#include <string>
#include <vector>

#include "core/frame_services.h"
#include "core/scene_table.h"
#include "../physics/physics_test_support.h"
#include "program/program.h"
#include "views/views.h"

namespace {

using namespace phys_test;
using test_support::Join;
using test_support::ProgramRun;
using test_support::SetWorldVariables;

bool UsableWindow() {
    const float w = WorldX2 - WorldX1;
    const float h = WorldY2 - WorldY1;
    return std::isfinite(WorldX1) && std::isfinite(WorldX2) && std::isfinite(WorldY1) && std::isfinite(WorldY2) &&
           w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h);
}

std::vector<std::string> Repeat(const std::string& word, int times) { return std::vector<std::string>(times, word); }

class WorldWindowGuard : public PhysicsFixture {};

TEST_F(WorldWindowGuard, TakesOnlyWindowsUsableIn32Bits) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        bool taken;
    };
    const Case cases[] = {
        {"ordinary", -3000, -10000, 35000, 11375, true},
        {"width beyond the float range", -2E38, 0, 2E38, 1, false},
        {"edge beyond the float range", 1E39, 0, 2E39, 1, false},
        {"NaN edge", std::nan(""), 0, 1, 1, false},
        {"no width", 5, 0, 5, 1, false},
        {"negative height", 0, 1, 1, 0, false},
        {"width lost to rounding", 1E20, 0, 1E20 + 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWorldVariables(1, 2, 3, 4);
        EXPECT_EQ(TakeWorldWindow(c.x1, c.y1, c.x2, c.y2), c.taken);
        if (c.taken) {
            EXPECT_EQ(WorldX1, static_cast<float>(c.x1));
            EXPECT_EQ(WorldY2, static_cast<float>(c.y2));
        } else {
            EXPECT_EQ(WorldX1, 1.0f);
            EXPECT_EQ(WorldY1, 2.0f);
            EXPECT_EQ(WorldX2, 3.0f);
            EXPECT_EQ(WorldY2, 4.0f);
        }
    }
}

// From a window near the float range, every pan, zoom and preset key pressed many
// times, in every scene family that has these keys.
TEST_F(WorldWindowGuard, EveryWindowKeyInEveryFamilyKeepsTheWindowUsable) {
    const char* const scenes[] = {kF1, kStImpact, kStOrbit, kEncke, kJupiterTwice};
    const float codes[] = {72, 75, 77, 80, 81, 73, 71, 79};
    for (const char* scene : scenes) {
        for (float code : codes) {
            SCOPED_TRACE(testing::Message() << scene << " key " << code);
            SetWorldVariables(-1E38f, -5E37f, 1E38f, 5E37f);
            // The nucleus far out, so that a centred preset lands out of range too.
            ParticleX(kNucleusSlot, kNucleusSlot) = 3E38f;
            ParticleY(kNucleusSlot, kNucleusSlot) = 3E38f;
            for (int n = 0; n < 60; ++n) {
                StartScene(scene);
                std::string command = "key";
                float scan = code;
                ExtendedKeyHandler(scan, SceneName, command);
                ASSERT_TRUE(UsableWindow()) << "after press " << n + 1;
            }
        }
    }
}

TEST_F(WorldWindowGuard, AutomaticZoomTakesNoUnusableWindow) {
    // A window 12 km high: the zoom-in row leaves it 11 km below zero, not taken.
    SetWorldVariables(-3000, -10000, 35000, -9988);
    float kind = 1;
    ZoomViewStep(kind);
    EXPECT_EQ(WorldX1, -3000.0f);
    EXPECT_EQ(WorldY2, -9988.0f);
    EXPECT_TRUE(UsableWindow());
}

// The reported key scripts: far out with PgDn, then panned on.
TEST(WorldWindowGuardRun, PanningPastTheFloatRangeReportsNoFailure) {
    struct Case {
        const char* scene;
        const char* pan;
    };
    const Case cases[] = {{"F1", "right"}, {"ctrl+q", "up"}, {"ctrl+k", "left"}, {"ctrl+e", "down"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << c.pan);
        ProgramRun run(Join({{"space", c.scene, "wait:2"}, Repeat("pgdn", 260), Repeat(c.pan, 40), {"wait:20"}}));
        EXPECT_TRUE(run.host.failures.empty()) << run.host.failures.size() << " failures, first: "
                                               << (run.host.failures.empty() ? "" : run.host.failures[0]);
        EXPECT_TRUE(UsableWindow());
        EXPECT_TRUE(std::isfinite(PanelEdge));
        EXPECT_TRUE(std::isfinite(PanelLine));
    }
}

}  // namespace

// The automatic zoom step: the quoted windows, the fit to a ratio just above
// 1.778, and windows where a 1-km step can no longer change a 32-bit edge.
#include <cmath>

#include "../physics/physics_test_support.h"
#include "views/views.h"

namespace {

using namespace phys_test;
using test_support::SetWorldVariables;

class ZoomStep : public PhysicsFixture {
protected:
    static void Step(float kind) {
        float k = kind;
        ZoomViewStep(k);
        EXPECT_EQ(k, kind);  // read only
    }
};

TEST_F(ZoomStep, QuotedWindowsFromTheStartUpWindow) {
    struct Case {
        float kind;
        int steps;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {1, 1, -2985, -9983, 34979, 11369},
        {2, 1, -3017, -10008, 35010, 11379},
        {3, 1, -3020, -10010, 35015, 11382},
        {1, 3, -2946, -9949, 34937, 11357},
        {1.4f, 1, -2985, -9983, 34979, 11369},  // the kind is rounded half to even
        {2.5f, 1, -3017, -10008, 35010, 11379},
        {2.6f, 1, -3020, -10010, 35015, 11382},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " x" << c.steps);
        SetWorldVariables(-3000, -10000, 35000, 11375);
        for (int n = 0; n < c.steps; ++n) Step(c.kind);
        EXPECT_EQ(WorldX1, c.x1);
        EXPECT_EQ(WorldY1, c.y1);
        EXPECT_EQ(WorldX2, c.x2);
        EXPECT_EQ(WorldY2, c.y2);
    }
}

// Every call ends with the smallest whole-km widening that reaches 1.778, and the
// other three edges move by the table row only.
TEST_F(ZoomStep, EndsJustAboveTheRatio) {
    const float starts[][4] = {{1440, -4500, 28800, 10890}, {-3000, -10000, 35000, 11375},
                               {-50000, -60000, 150000, 52490}, {100, 100, 30000, 17000}};
    for (const auto& w : starts) {
        for (float kind : {1.0f, 2.0f, 3.0f}) {
            SetWorldVariables(w[0], w[1], w[2], w[3]);
            Step(kind);
            int k = static_cast<int>(kind);
            EXPECT_EQ(WorldY1, w[1] + ZoomTable(2, k));
            EXPECT_EQ(WorldX2, w[2] + ZoomTable(3, k));
            EXPECT_EQ(WorldY2, w[3] + ZoomTable(4, k));
            float h = WorldY2 - WorldY1;
            float r = (WorldX2 - WorldX1) / h;
            EXPECT_GE(r, 1.778f);
            float narrower = (WorldX2 - (WorldX1 + 1)) / h;
            EXPECT_LT(narrower, 1.778f);
        }
    }
}

// Far out a 1-km step changes nothing: the fit stops instead of running for
// ever, and the row is still added as 32-bit sums.
TEST_F(ZoomStep, HugeWindowsEnd) {
    struct Case {
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {-4.8E9f, -2.7E9f, 4.8E9f, 2.7E9f},      // a Jupiter scene's Home window
        {-9.6E8f, -5.4E8f, 9.6E8f, 5.4E8f},      // its End window
        {-3.0E7f, -1.0E7f, 3.0E7f, 2.0E7f},      // far too wide: widening is not needed
        {-2.0E7f, -1.0E7f, 1.0E7f, 1.5E7f},      // too narrow, left edge beyond 2^24
    };
    for (const Case& c : cases) {
        for (float kind : {1.0f, 2.0f, 3.0f}) {
            SetWorldVariables(c.x1, c.y1, c.x2, c.y2);
            Step(kind);
            int k = static_cast<int>(kind);
            EXPECT_EQ(WorldY1, c.y1 + ZoomTable(2, k));
            EXPECT_EQ(WorldX2, c.x2 + ZoomTable(3, k));
            EXPECT_EQ(WorldY2, c.y2 + ZoomTable(4, k));
            EXPECT_TRUE(std::isfinite(WorldX1));
        }
    }
}

TEST_F(ZoomStep, FitStopsWhereTheLeftEdgeReachesTwoToTheTwentyFour) {
    // Needs about 200 km of widening, but the edge stops changing at -2^24.
    SetWorldVariables(-16777100, 0, 0, 9436000);
    Step(2);
    EXPECT_EQ(WorldX1, -16777216.0f);
    EXPECT_LT((WorldX2 - WorldX1) / (WorldY2 - WorldY1), 1.778f);
}

// A window without a positive height after the row is neither fitted nor taken.
TEST_F(ZoomStep, WindowsWithoutHeightAreNotTaken) {
    for (float y2 : {-10012.0f, -20000.0f}) {  // height 0 after the row, and negative
        SetWorldVariables(-3000, -10000, 35000, y2);
        Step(2);
        EXPECT_EQ(WorldX1, -3000.0f);
        EXPECT_EQ(WorldX2, 35000.0f);
        EXPECT_EQ(WorldY2, y2);
    }
}

}  // namespace

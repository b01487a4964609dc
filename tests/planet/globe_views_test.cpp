// The six views every planet scene draws through: the projection table, the two
// near-side tests with their bounds, and the view keys' cycle.
#include <gtest/gtest.h>

#include <string>

#include "core/shared_state.h"
#include "planet/globe_views.h"

namespace {

// The six view names that the near-side bounds loop runs over.
const char* const kNames[6] = {"Top", "Bottom", "Back", "Front", "LeftSide", "RightSide"};

TEST(GlobeViews, TableOfTheSixViews) {
    struct Case {
        const char* view;
        double h, v;
        bool nearOf123;
    };
    // Projecting (1, 2, 3) gives (x, y) for Top, (-x, y) for Bottom, (y, z) for Back, (-y, z) for
    // Front, (x, z) for LeftSide and (-x, z) for RightSide. The near side is the half with z, x or
    // y positive for Top, Back and RightSide, and with it negative for their opposites.
    const Case cases[] = {{"Top", 1, 2, true},      {"Bottom", -1, 2, false}, {"Back", 2, 3, true},
                          {"Front", -2, 3, false},  {"LeftSide", 1, 3, false}, {"RightSide", -1, 3, true}};
    for (const Case& c : cases) {
        const int view = GlobeViewOf(c.view);
        ASSERT_GE(view, 0);
        double h, v;
        GlobeProject(view, 1, 2, 3, h, v);
        EXPECT_EQ(h, c.h) << c.view;
        EXPECT_EQ(v, c.v) << c.view;
        EXPECT_EQ(GlobeNearSideInclusive(view, 1, 2, 3), c.nearOf123) << c.view;
    }
    // Lookup is by exact, case-sensitive name, so a prefix, a lower-case name or a padded name
    // gives -1.
    EXPECT_EQ(GlobeViewOf("Trio"), -1);
    EXPECT_EQ(GlobeViewOf("Left"), -1);
    EXPECT_EQ(GlobeViewOf("top"), -1);
    // Names of a view's length that are not it, case included, and no name at all.
    for (const char* other : {"Tap", "Bottum", "Frant", "BACK", "LeftSidE", "RightSida", "", "Top ", "RightSide "})
        EXPECT_EQ(GlobeViewOf(other), -1) << other;
}

TEST(GlobeViews, NearSideBounds) {
    // Marks include the dividing plane in every view; the coastline only in the
    // side views.
    for (const char* name : kNames) {
        EXPECT_TRUE(GlobeNearSideInclusive(GlobeViewOf(name), 0, 0, 0)) << name;
        const bool side = std::string(name).find("Side") != std::string::npos;
        EXPECT_EQ(GlobeNearSideCoastline(GlobeViewOf(name), 0, 0, 0), side) << name;
    }
    struct Case {
        int view;
        double x, y, z;
        bool coast, inclusive;
    };
    // Both tests use the same half of each view, but the coastline leaves out the dividing plane
    // in Top, Bottom, Back and Front, as (1, 1, 0) and (0, 5, 5) show. Marks keep that plane in
    // every view.
    const Case cases[] = {
        {kViewTop, 5, 5, 1, true, true},        {kViewTop, 5, 5, -1, false, false},
        {kViewTop, 1, 1, 0, false, true},       {kViewBottom, 1, 1, 0, false, true},
        {kViewBottom, 5, 5, -1, true, true},    {kViewBack, 0, 5, 5, false, true},
        {kViewBack, 1, 5, 5, true, true},       {kViewFront, 0, 5, 5, false, true},
        {kViewFront, -1, 0, 0, true, true},     {kViewFront, 1, 0, 0, false, false},
        {kViewLeftSide, 5, 0, 5, true, true},   {kViewLeftSide, 0, 1, 0, false, false},
        {kViewRightSide, 5, 0, 5, true, true},  {kViewRightSide, 0, -1, 0, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlobeNearSideCoastline(c.view, c.x, c.y, c.z), c.coast) << c.view << " " << c.x << c.y << c.z;
        EXPECT_EQ(GlobeNearSideInclusive(c.view, c.x, c.y, c.z), c.inclusive) << c.view << " " << c.x << c.y << c.z;
    }
    // A name that is none of the six shows nothing.
    EXPECT_FALSE(GlobeNearSideInclusive(-1, 0, 0, 0));
    EXPECT_FALSE(GlobeNearSideCoastline(-1, 0, 0, 0));
}

TEST(GlobeViews, CometsShowOnTheNearSideOrOutsideTheDisc) {
    const double radius = PlanetRadius;
    // PlanetRadius is shared state, so the test sets 100 for the disc and puts the old value back
    // at the end.
    PlanetRadius = 100;
    struct Case {
        int view;
        double x, y, z;
        bool shows;
        double h, v;
    };
    // A point behind the view shows only outside the disc or on its rim. Here (10, 20) lies within
    // 100 and hides, (100, 0) is on the rim and (-200, 0) is outside. h and v are written even
    // when the point hides.
    const Case cases[] = {
        {kViewTop, 10, 20, 5, true, 10, 20},      // near side
        {kViewTop, 10, 20, -5, false, 10, 20},    // behind the disc
        {kViewTop, 100, 0, -5, true, 100, 0},     // behind, on the disc's rim
        {kViewFront, 50, 200, 0, true, -200, 0},  // behind, outside the disc
        {kViewLeftSide, 0, 0, 0, true, 0, 0},     // on the bound
    };
    for (const Case& c : cases) {
        double h = -1, v = -1;
        EXPECT_EQ(GlobeVisibleComet(c.view, c.x, c.y, c.z, h, v), c.shows) << c.view << " " << c.x;
        EXPECT_EQ(h, c.h) << c.view << " " << c.x;
        EXPECT_EQ(v, c.v) << c.view << " " << c.x;
    }
    double h = 7, v = 7;
    EXPECT_FALSE(GlobeVisibleComet(-1, 500, 500, 500, h, v));
    EXPECT_EQ(h, 7) << "a view that is none of the six writes nothing";
    PlanetRadius = radius;
}

TEST(GlobeViews, ViewKeysWalkTheCycle) {
    std::string view = "Top";
    // Forward, the cycle runs Top, Bottom, Back, RightSide, Front, LeftSide and back to Top; the
    // -1 key walks the same ring in reverse.
    const char* const forward[6] = {"Bottom", "Back", "RightSide", "Front", "LeftSide", "Top"};
    for (const char* v : forward) {
        StepGlobeView(view, 1);
        EXPECT_EQ(view, v);
    }
    const char* const backward[6] = {"LeftSide", "Front", "RightSide", "Back", "Bottom", "Top"};
    for (const char* v : backward) {
        StepGlobeView(view, -1);
        EXPECT_EQ(view, v);
    }
    // Either key leaves a name outside the cycle, or an empty one, as it is.
    view = "Trio";
    StepGlobeView(view, 1);
    EXPECT_EQ(view, "Trio");
    view = "";
    StepGlobeView(view, -1);
    EXPECT_EQ(view, "");
}

}  // namespace

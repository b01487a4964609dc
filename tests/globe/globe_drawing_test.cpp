// The globe drawn in its six projections: the disc and atmosphere colours, the coastline's
// turning, the discarded draws and the "Egypt" eruption marks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/scene_table.h"
#include "globe/globe_test_support.h"

using namespace globe_test;

namespace {

class GlobeDrawing : public GlobeFixture {
protected:
    void SetUp() override {
        GlobeFixture::SetUp();
        StartScene("Carolina Bays");
        PlanetRadius = 6371;
        test_support::SetWorldVariables(-14850, -8355, 14850, 8355);
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
        SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
        ClearViewport();
        w.AirDrag = "Yes";
        w.ImpactStarted = "Yes";
        w.GlobeView = "Front";
        EarthRotation = "No";
        EarthRotationStep = 7.272205217592593E-05;
        for (int i = 1; i <= 1101; ++i) OutlineX(i) = OutlineY(i) = OutlineZ(i) = 0;
    }
    static uint32_t At(double h, double v) {
        double px, py;
        if (!WorldToPixel(h, v, px, py)) return 0;
        return test_support::PixelAt(test_support::ScreenFrame(), static_cast<int>(px), static_cast<int>(py));
    }
};

}  // namespace

TEST_F(GlobeDrawing, DiscAndAtmosphereColours) {
    GlobeStage(w);
    EXPECT_EQ(At(0, 0), MakeColor(110, 110, 170));
    // The first ring of the air, at the surface, and black beyond 500 km.
    EXPECT_EQ(At(6371, 0), MakeColor(100, 100, 200));
    EXPECT_EQ(At(6871, 0), MakeColor(0, 0, 0));
    w.AirDrag = "No";
    ClearViewport();
    GlobeStage(w);
    EXPECT_EQ(At(6371 + 30, 0), MakeColor(0, 0, 0));

    StartScene("MARS");
    PlanetRadius = 3396;
    w.AirDrag = "Yes";
    ClearViewport();
    DrawCircle(3800, 0, 1, MakeColor(9, 9, 9));
    GlobeStage(w);
    EXPECT_EQ(At(3396, 0), MakeColor(120, 90, 60));
    EXPECT_EQ(At(3796, 0), MakeColor(0, 0, 0)) << "the outer rings are drawn black";

    StartScene("Venus and Encke");
    EarthRotation = "Yes";
    ClearViewport();
    GlobeStage(w);
    EXPECT_EQ(EarthRotation, "No");
    EXPECT_EQ(At(6200, 0), MakeColor(0, 0, 0)) << "no atmosphere";
}

TEST_F(GlobeDrawing, CoastlineSegmentsByTheFirstPointAndThePen) {
    // Two segments facing "Front" (x < 0), one across a pen-up point.
    OutlineX(1) = -3000; OutlineY(1) = 0;    OutlineZ(1) = 0;
    OutlineX(2) = -3000; OutlineY(2) = -1000; OutlineZ(2) = 1000;
    OutlineX(3) = 0;     OutlineY(3) = 0;    OutlineZ(3) = 0;
    OutlineX(4) = -3000; OutlineY(4) = -2000; OutlineZ(4) = -2000;
    OutlineX(1100) = -3000; OutlineY(1100) = 3000; OutlineZ(1100) = 3000;
    GlobeStage(w);
    const uint32_t white = MakeColor(255, 255, 255);
    EXPECT_EQ(At(500, 500), white);                       // 1 -> 2 at its middle
    EXPECT_NE(At(1500, -500), white);                     // 2 -> 3 -> 4 lifted
    EXPECT_NE(At(-3000, 1500), white);                    // 1100 -> 1101 never drawn
    // Seen from behind ("Back"), none of them starts a segment.
    w.GlobeView = "Back";
    ClearViewport();
    GlobeStage(w);
    EXPECT_NE(At(-500, 500), white);
}

TEST_F(GlobeDrawing, CoastlineTurnsOnlyWithRotationAfterTheImpact) {
    OutlineX(1) = 6000;
    OutlineY(1) = 100;
    EarthRotation = "Yes";
    w.ImpactStarted = "No";
    GlobeStage(w);
    EXPECT_EQ(OutlineX(1), 6000);
    w.ImpactStarted = "Yes";
    GlobeStage(w);
    const double a = 7.272205217592593E-05;
    EXPECT_EQ(OutlineX(1), 6000 * std::cos(a) - 100 * std::sin(a));
    EXPECT_EQ(OutlineY(1), 100 * std::cos(a) + 6000.0f * std::sin(a));
}

TEST_F(GlobeDrawing, FiveDrawsAreDiscardedEveryFrame) {
    for (const char* scene : {"Carolina Bays", "Venus and Encke"}) {
        StartScene(scene);
        const uint32_t before = RandomState();
        GlobeStage(w);
        test_support::Lcg g(before);
        for (int n = 0; n < 5; ++n) g.Next();
        EXPECT_EQ(RandomState(), g.state) << scene;
    }
}

TEST_F(GlobeDrawing, CometDiscsHideBehindThePlanetOnly) {
    w.LastCometSlot = 1;
    CometSlotSize(0) = 100;
    CometSlotColour(0) = static_cast<int32_t>(MakeColor(0, 255, 0));
    CometSlotSize(1) = 100;
    CometSlotColour(1) = static_cast<int32_t>(MakeColor(255, 0, 0));
    // Slot 0 behind the planet inside the disc; slot 1 behind it but outside.
    CometSlotX(0) = 5000; CometSlotY(0) = 0; CometSlotZ(0) = 1000;
    CometSlotX(1) = 5000; CometSlotY(1) = 0; CometSlotZ(1) = 7000;
    CometDiscs(w);
    EXPECT_NE(At(200, 1000), MakeColor(0, 255, 0));
    EXPECT_EQ(At(200, 7000), MakeColor(255, 0, 0));
    // A comet on the bound (x = 0) shows in "Front" and "Back".
    CometSlotX(0) = 0;
    for (const char* view : {"Front", "Back"}) {
        w.GlobeView = view;
        ClearViewport();
        CometDiscs(w);
        EXPECT_EQ(At(view == std::string("Front") ? 200 : -200, 1000), MakeColor(0, 255, 0)) << view;
    }
}

TEST_F(GlobeDrawing, EgyptEruptionMarksOnlyInFrontAfterSecond40) {
    StartScene("Egypt");
    struct Case {
        const char* view;
        float time;
        int draws;
    };
    const Case cases[] = {{"Front", 40, 0},   {"Front", 41, 120}, {"Front", 100, 120},
                          {"Front", 101, 240}, {"Front", 139, 240}, {"Front", 140, 0}, {"Top", 60, 0}};
    for (const Case& c : cases) {
        w.GlobeView = c.view;
        w.SceneTime = c.time;
        ClearViewport();
        const uint32_t before = RandomState();
        EruptionMarks(w);
        test_support::Lcg g(before);
        for (int n = 0; n < c.draws; ++n) g.Next();
        EXPECT_EQ(RandomState(), g.state) << c.view << " " << c.time;
        const bool marks = c.view == std::string("Front") && c.time > 40;
        double px, py;
        ASSERT_TRUE(WorldToPixel(-466, 3917, px, py));
        const auto colours = test_support::ColoursIn(test_support::ScreenFrame(), static_cast<int>(px) - 3,
                                                     static_cast<int>(py) - 3, static_cast<int>(px) + 3,
                                                     static_cast<int>(py) + 3);
        EXPECT_EQ(colours.size() > 1, marks) << c.view << " " << c.time;
    }
}

TEST_F(GlobeDrawing, ParticlePassRows) {
    struct Case {
        const char* scene;
        const char* rows;
        float time;
        float count;
    };
    const Case cases[] = {{"Carolina Bays", "250", 5, 250}, {"Egypt", "300", 40, 175}, {"Egypt", "", 41, 225}};
    for (const Case& c : cases) {
        StartScene(c.scene);
        ParticleRows = c.rows;
        w.SceneTime = c.time;
        w.GlobeRowCount = 0;
        ParticleDrawing(w);
        EXPECT_EQ(w.GlobeRowCount, c.count) << c.scene;
    }
    ParticleRows = "";
    // No pass before the impact or in "Encke and Swift-Tuttle Origins".
    StartScene("Encke and Swift-Tuttle Origins");
    w.GlobeRowCount = 0;
    ParticleDrawing(w);
    EXPECT_EQ(w.GlobeRowCount, 0);
}

TEST_F(GlobeDrawing, DiscLaidDownAgainIsTheDiscDrawn) {
    // The disc kept from the last frame gives the very pixels of drawing it, in
    // every window: the start window, a close-up with gaps between the circles, a
    // far view, one with the centre off the screen, and after a change of colour.
    struct Window {
        float x1, y1, x2, y2;
        uint32_t background;
    };
    const Window windows[] = {{-14850, -8355, 14850, 8355, 0xFF000000u},
                              {-1855, 2841, 1855, 4931, 0xFF000000u},
                              {-133250, -71940, 133250, 71940, 0xFF000000u},
                              {5000, 1000, 9000, 3250, 0xFF000000u},
                              {-14850, -8355, 14850, 8355, 0xFF102030u}};
    for (const char* scene : {"Carolina Bays", "MARS"}) {
        StartScene(scene);
        for (const Window& win : windows) {
            SCOPED_TRACE(std::string(scene) + " " + std::to_string(win.x1));
            test_support::SetWorldVariables(win.x1, win.y1, win.x2, win.y2);
            SetWorldWindow(win.x1, win.y1, win.x2, win.y2);
            SetColor(MakeColor(255, 255, 255), win.background);
            std::string hashes[3];
            for (int n = 0; n < 3; ++n) {
                ClearViewport();
                // The same disc over the same cleared screen: later frames lay down
                // the kept pixels.
                GlobeStage(w);
                hashes[n] = FrameHash(test_support::ScreenFrame());
            }
            EXPECT_EQ(hashes[0], hashes[1]);
            EXPECT_EQ(hashes[0], hashes[2]);
        }
    }
}

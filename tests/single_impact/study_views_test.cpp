// What the study draws: the bars' texts for fixed states and the options shown in
// blue, the close view's planet, panel, ticks, crust, craters and particles by
// state, and the wide view's shaded disc and track line.
#include <gtest/gtest.h>

#include <string>

#include "single_impact/study_test_support.h"

using namespace study_test;

namespace {

const uint32_t kBlack = Rgb(0, 0, 0), kBarGrey = Rgb(215, 215, 215), kKeyBar = Rgb(215, 215, 185);
const uint32_t kKeyText = Rgb(55, 55, 55), kBlue = Rgb(0, 0, 255);
const std::string kDegree(1, static_cast<char>(248));
const char* const kKeyLine =
    "Space Bar: Pause   Stop Program: 'Esc'    0-9 keys:Comet speed      F6:Comet Radius    F9: Shock Effect 2X or "
    "4X     F10: Show Flying Debris    F11: Show Debris on Planet    F12: Show Giant Comet     Set X,Y: Press 'L'";

bool ShowsOn(const Frame& frame, int x, int y, const std::string& text, uint32_t fg, uint32_t bg) {
    std::string where;
    const bool ok = test_support::TextAtPixel(frame, x, y, text, fg, bg, true, &where);
    if (!ok) ADD_FAILURE() << "'" << text << "': " << where;
    return ok;
}

class StudyViews : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        StudyStartSequence(Study);
        CloseWindow();
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    }
    static bool Shows(int x, int y, const std::string& text, uint32_t fg, uint32_t bg) {
        return ShowsOn(test_support::ScreenFrame(), x, y, text, fg, bg);
    }
    // The screen pixel of a world point of the close window.
    static uint32_t At(double x, double y) {
        CloseWindow();
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
        double px, py;
        EXPECT_TRUE(WorldToPixel(x, y, px, py));
        return PixelAt(test_support::ScreenFrame(), static_cast<int>(px), static_cast<int>(py));
    }
    // The colour is among the pixels within two of the world point's pixel.
    static bool Near(double x, double y, uint32_t colour) {
        CloseWindow();
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
        double px, py;
        EXPECT_TRUE(WorldToPixel(x, y, px, py));
        const int cx = static_cast<int>(px), cy = static_cast<int>(py);
        return test_support::ColoursIn(test_support::ScreenFrame(), cx - 2, cy - 2, cx + 2, cy + 2).count(colour) > 0;
    }
};

}  // namespace

TEST(StudyBarsFirstFrame, TheDefaultRunsFirstFrame) {
    TempFolder folder;
    HeadlessHost host;
    RunScript(host, {"space", "ctrl+l"});
    const Frame& f = host.lastFrame;
    ShowsOn(f, 5, 3, " Comet Diameter:  60 km ", kBlack, kBarGrey);
    ShowsOn(f, 270, 3, "Initial Speed & Angle:  40 km/s    0" + kDegree, kBlack, kBarGrey);
    // The present speed's first five characters, as the bar cuts them.
    ShowsOn(f, 670, 3, "Present Speed:         40.0 km/s", kBlack, kBarGrey);
    ShowsOn(f, 1150, 3, "Start X:  20000 km", kBlack, kBarGrey);
    ShowsOn(f, 1350, 3, "Start Y:  6565 km", kBlack, kBarGrey);
    ShowsOn(f, 1600, 3, "Time:  2", kBlack, kBarGrey);
    // The key line, grey with the options that are on in blue: the shock effect,
    // the flying debris and the debris on the planet at entry.
    const std::string line = kKeyLine;
    ASSERT_EQ(line.size(), 218u);
    ShowsOn(f, 10, 982, line.substr(0, 91), kKeyText, kKeyBar);
    ShowsOn(f, 738, 982, "Shock Effect 2X", kBlue, kKeyBar);
    ShowsOn(f, 858, 982, line.substr(106, 10), kKeyText, kKeyBar);
    ShowsOn(f, 986, 982, "Show Flying Debris", kBlue, kKeyBar);
    ShowsOn(f, 1202, 982, "Show Debris on Planet", kBlue, kKeyBar);
    ShowsOn(f, 1442, 982, "Show Giant Comet", kKeyText, kKeyBar);
    ShowsOn(f, 10 + 8 * static_cast<int>(line.find("Set X,Y")), 982, "Set X,Y: Press 'L'", kKeyText, kKeyBar);
    // The help line on the grey band of the view from above.
    ShowsOn(f, 25, 699,
            "Lower scene is the View from Above.     Upper scene is the View from the side.        Relative depth of "
            "crater is shown in red, indicating a comet particle hitting an Earth particle with no shock effects.",
            kBlack, kBarGrey);
}

TEST_F(StudyViews, TheMiddleAndAngleTextsForFixedStates) {
    struct Case {
        float angle, contact, speed;
        double startAngle;
        const char* initial;
        const char* middle;
    };
    const Case cases[] = {
        {0, 0, 40.5f, 0.4, "Initial Speed & Angle:  40 km/s    0", "Present Speed:         40.5 km/s"},
        {0, 1, 40.5f, 0, "Initial Speed:  40 km/s   ", "Impact Speed:          40.5 km/s"},
        {-0.05f, 1, 123.45f, 65, "Initial Speed & Angle:  40 km/s    65", "Impact Speed & Angle:  123. km/s    .1"},
        {33.37f, 1, 8.5f, 90, "Initial Speed & Angle:  40 km/s    90", "Impact Speed & Angle:  8.5 km/s    33.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle);
        Study.ImpactAngle = c.angle;
        Study.ContactFlag = c.contact;
        Study.PresentSpeed = c.speed;
        DemoParticleState(0, 0) = 0;  // the speed is kept once the centre has sunk
        StartAngle = c.startAngle;
        SetColor(Rgb(255, 255, 255), kBlack);
        ClearViewport();
        DrawStudyBars(Study);
        EXPECT_EQ(Study.PresentSpeed, c.speed);
        const bool withAngle = c.startAngle != 0;
        Shows(270, 3, std::string(c.initial) + (withAngle ? kDegree : ""), kBlack, kBarGrey);
        Shows(670, 3, std::string(c.middle) + (c.angle != 0 ? kDegree : ""), kBlack, kBarGrey);
        EXPECT_EQ(ForegroundColour(), Rgb(255, 255, 255));
        EXPECT_EQ(BackgroundColour(), kBlack);
    }
}

TEST_F(StudyViews, ShockEffectFourTimesAndNoOptions) {
    Study.ShockEffect = "Yes4X";
    Study.ShowFlyingDebris = "No";
    Study.ShowPlanetDebris = "No";
    Study.ShowGiantComet = "Yes";
    DrawStudyBars(Study);
    Shows(738, 982, "Shock Effect", kBlue, kKeyBar);
    Shows(834, 982, " 2X or ", kKeyText, kKeyBar);
    Shows(890, 982, "4X", kBlue, kKeyBar);
    Shows(986, 982, "Show Flying Debris", kKeyText, kKeyBar);
    Shows(1202, 982, "Show Debris on Planet", kKeyText, kKeyBar);
    Shows(1442, 982, "Show Giant Comet", kBlue, kKeyBar);
    Study.ShockEffect = "No";
    DrawStudyBars(Study);
    Shows(738, 982, "Shock Effect 2X or 4X", kKeyText, kKeyBar);
}

TEST_F(StudyViews, CloseViewPlanetPanelTicksCrustAndCraters) {
    Study.CraterBottom = 12;
    CrustGrid(1500, 10) = 2;
    StudySimulationPass(Study);
    DrawCloseView(Study);
    EXPECT_EQ(Study.PanelTop, 6100);
    EXPECT_EQ(Study.PanelMid, 5875);
    EXPECT_EQ(At(0, 6300), Rgb(0, 0, 155));    // the planet's fill
    EXPECT_EQ(At(0, 6380), kBlack);            // above it
    EXPECT_EQ(At(0, 5800), Rgb(0, 0, 25));     // the panel of the view from above
    EXPECT_EQ(At(-1000, 6090), kBarGrey);      // its grey band
    EXPECT_EQ(At(0, 5692), Rgb(255, 0, 0));    // a red tick
    EXPECT_EQ(At(100, 5688), Rgb(155, 155, 0));
    EXPECT_EQ(At(200, 6366), Rgb(30, 30, 185));  // crust row 5, above CraterBottom
    EXPECT_EQ(At(200, 6371 - 20), Rgb(0, 0, 155));  // row 20 lies below it: the fill
    EXPECT_TRUE(Near(0, 6361, Rgb(255, 0, 0)));    // the crater cell's ring and core
    EXPECT_TRUE(Near(0, 6361, Rgb(255, 255, 0)));
    EXPECT_FALSE(Near(300, 6361, Rgb(255, 255, 0)));
    // Nothing of the comet is drawn while it is right of the window.
    EXPECT_FALSE(Study.CometInClose);
    EXPECT_EQ(Study.StepSeconds, 5);
}

TEST_F(StudyViews, CloseViewParticlesByState) {
    DemoParticleX(0, 0) = 0;  // the centre element inside the window
    DemoParticleY(0, 0) = 6600;
    for (int i = 1; i <= 90; ++i)
        for (int j = 1; j <= 90; ++j) DemoParticleState(i, j) = -1;  // parked below the window
    for (int i = 1; i <= 90; ++i)
        for (int j = 1; j <= 90; ++j) DemoParticleY(i, j) = -1e6;
    auto place = [](int i, double x, double y, double z, double state) {
        DemoParticleX(i, 1) = x;
        DemoParticleY(i, 1) = y;
        DemoParticleZ(i, 1) = z;
        DemoParticleState(i, 1) = state;
        DemoParticleColour(i, 1) = static_cast<int32_t>(Rgb(0, 0, 255));
    };
    place(1, -600, 6800, 30, 1.2);   // live
    place(2, -300, 6800, 30, 1.08);  // debris
    place(3, 300, 6800, 30, 0.96);   // stopped
    Study.ShowFlyingDebris = "No";
    DrawCloseView(Study);
    const double mid = Study.PanelMid;
    EXPECT_TRUE(Study.CometInClose);
    EXPECT_EQ(At(-600, 6800), Rgb(0, 0, 255));
    EXPECT_TRUE(Near(-600, mid + 30, Rgb(0, 0, 255)));     // its ring from above, true scale
    EXPECT_EQ(At(-300, 6800), Rgb(255, 255, 255));         // debris hidden: the white dot only
    EXPECT_EQ(At(300, 6800), Rgb(255, 255, 255));
    EXPECT_EQ(At(300, mid + 60), Rgb(200, 200, 0));        // stopped: at double z
    Study.ShowFlyingDebris = "Yes";
    Study.ShowPlanetDebris = "No";
    ClearViewport();
    DrawCloseView(Study);
    EXPECT_EQ(At(-300, 6800), Rgb(0, 0, 255));
    EXPECT_TRUE(Near(2 * -300, mid + 60, Rgb(0, 0, 255)));  // debris from above at twice the scale
    EXPECT_FALSE(Near(-300, mid + 30, Rgb(0, 0, 255)));
    EXPECT_EQ(At(300, 6800), kBlack);
}

TEST_F(StudyViews, WideViewDiscAndTrackLine) {
    ParticleX(1, 1) = -3000;
    ParticleY(1, 1) = 7000;
    ParticleZ(1, 1) = -1;  // below the plane: no circle, still joined
    ParticleState(1, 1) = 1;
    ParticleX(1, 2) = -9000;
    ParticleY(1, 2) = 9000;
    ParticleState(1, 2) = 1;
    ParticleSize(1, 2) = 0;
    ParticleColour(1, 2) = static_cast<int32_t>(Rgb(0, 255, 255));
    SetColor(Rgb(255, 255, 255), kBlack);
    ClearViewport();
    DrawWideView(Study);
    double px, py;
    ASSERT_TRUE(WorldToPixel(0, 0, px, py));
    const Frame f = test_support::ScreenFrame();
    // The centre pixel holds every ring under half a pixel; the last is 37 km.
    EXPECT_EQ(PixelAt(f, static_cast<int>(px), static_cast<int>(py)), Rgb(109, 109, 170));
    ASSERT_TRUE(WorldToPixel(-6000, -0.0, px, py));
    EXPECT_EQ(PixelAt(f, static_cast<int>(px), static_cast<int>(py)), Rgb(9, 9, 107));  // the ring of 6007 km
    ASSERT_TRUE(WorldToPixel(-6000, 8000, px, py));
    EXPECT_EQ(PixelAt(f, static_cast<int>(px), static_cast<int>(py)), Rgb(255, 0, 0));  // the line's middle
    ASSERT_TRUE(WorldToPixel(-9000, 9000, px, py));
    EXPECT_EQ(PixelAt(f, static_cast<int>(px), static_cast<int>(py)), Rgb(255, 0, 0));  // the line over its dot
}

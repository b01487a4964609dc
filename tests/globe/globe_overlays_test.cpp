// The overlays of a globe frame: title, timers, the "Egypt" story, the row and
// filter labels, the key legend and the switch texts, at chosen clock values.
#include <gtest/gtest.h>

#include <string>

#include "core/scene_table.h"
#include "globe/globe_test_support.h"

using namespace globe_test;

namespace {

// Opaque colours written as 0xAARRGGBB; the tests expect kGrey behind the texts in the top bar (y
// = 3) and kSand behind the story and the legend near the bottom.
const uint32_t kBlack = 0xFF000000u, kGrey = 0xFFD7D7D7u, kSand = 0xFFD7D7B9u, kBlue = 0xFF0000FFu,
               kRed = 0xFFFF0000u;

// Each test starts from "Carolina Bays" with the impact begun, drag, rotation and labels on, fires
// and speed colours off, no row text and no speed filter, so a test only has to change the
// switches it checks.
class Overlays : public GlobeFixture {
protected:
    void SetUp() override {
        GlobeFixture::SetUp();
        StartScene("Carolina Bays");
        // The window is 29700 by 16710 km. It is set in the shared world variables first and then
        // passed on to the window, so that both agree.
        test_support::SetWorldVariables(-14850, -8355, 14850, 8355);
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
        w.ImpactStarted = "Yes";
        w.AirDrag = "Yes";
        LabelMode = "Both";
        EarthRotation = "Yes";
        DisplayFires = "No";
        SpeedColours = "No";
        ParticleRows = "";
        SpeedFilter = 0;
    }
    ::Frame Draw(float time) {
        w.SceneTime = time;
        ClearViewport();
        GlobeOverlays(w);
        return test_support::ScreenFrame();
    }
    // Records a non-fatal failure with the located mismatch rather than asserting, so later texts
    // in the same frame are still checked.
    static bool Shows(const ::Frame& f, int x, int y, const std::string& text, uint32_t fg, uint32_t bg) {
        std::string where;
        const bool ok = test_support::TextAtPixel(f, x, y, text, fg, bg, true, &where);
        if (!ok) ADD_FAILURE() << "\"" << text << "\": " << where;
        return ok;
    }
};

}  // namespace

TEST_F(Overlays, TimerBeforeAndSinceImpact) {
    // Before the impact the timer counts down from 300 without clamping: t = 1 reads 299 and t =
    // 305 reads -5.
    w.ImpactStarted = "No";
    ::Frame f = Draw(1);
    Shows(f, 1060, 3, "Time before Impact:  299 Seconds  ", kBlack, kGrey);
    f = Draw(305);
    Shows(f, 1060, 3, "Time before Impact: -5 Seconds  ", kBlack, kGrey);

    w.ImpactStarted = "Yes";
    struct Case {
        float time;
        const char* seconds;
        const char* minutes;
        const char* hours;
    };
    // Minutes are seconds / 60 and hours seconds / 3600, cut to one decimal and shown without a
    // decimal when whole. For example, 125 s gives 2.083, shown as " 2"; 126 gives " 2.1"; 29999
    // gives 499.98, shown as " 499.9" (truncated, not rounded) and 8.33, shown as " 8.3".
    const Case cases[] = {{125, " 125", " 2", " 0"},
                          {126, " 126", " 2.1", " 0"},
                          {3600, " 3600", " 60", " 1"},
                          {29999, " 29999", " 499.9", " 8.3"},
                          {30000, " 30000", " 500", " 8.3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        f = Draw(c.time);
        Shows(f, 1060, 3, std::string("Time since Impact: ") + c.seconds + "  Seconds  ", kBlack, kGrey);
        Shows(f, 1420, 3, c.minutes, kBlack, kGrey);
        Shows(f, 1490, 3, "Minutes  ", kBlack, kGrey);
        Shows(f, 1580, 3, c.hours, kBlack, kGrey);
        Shows(f, 1645, 3, " Hours   ", kBlack, kGrey);
    }
}

TEST_F(Overlays, TitlesOfTheScenes) {
    struct Case {
        const char* scene;
        const char* title;
    };
    // Every title is read at t = 600 from the left end of the top bar.
    const Case cases[] = {
        {"Saginaw 1", "Simulation of Saginaw Bay Impact at ~ 20 degrees, forming the Carolina Bays"},
        {"Egypt", "Simulation of impact 1628 BC, forming Qattera Depression, Egypt, and causing devastation to "
                  "civilizations"},
        {"MARS", "Simulation of 27.5 km radius comet hitting MARS at ~ 5 degrees, forming Orcus Patera crater"},
        {"Earth and Encke Nov", "Simulation of a comet passing Earth, leading to Encke - November Interaction"},
    };
    for (const Case& c : cases) {
        StartScene(c.scene);
        Shows(Draw(600), 10, 3, c.title, kBlack, kGrey);
    }
}

TEST_F(Overlays, EgyptStoryChangesAtItsBoundsAndEndsAt500) {
    StartScene("Egypt");
    struct Case {
        float time;
        const char* start;
    };
    // Each pair of cases straddles a change of text, at t = 20 and at t = 190. The case at 499 is
    // the last second before the story ends.
    const Case cases[] = {{19, "This is a reconstruction of a possiible event"},
                          {20, "A large comet hit Earth at a very low angle"},
                          {189, "Thera's eruption was one of the largest"},
                          {190, "Thera's eruption sent a shock wave out, causing a massive tsumani"},
                          {499, "The extensive devastation led to the destruction"}};
    for (const Case& c : cases) Shows(Draw(c.time), 10, 962, c.start, kBlack, kSand);
    // From 500 on: neither story nor its band above the legend band.
    const ::Frame f = Draw(500);
    // A black pixel inside the story's area shows that its sand band is gone as well, not just the
    // words.
    EXPECT_EQ(test_support::PixelAt(f, 5, 965), kBlack);
    // Before the impact there is no story either.
    w.ImpactStarted = "No";
    EXPECT_EQ(test_support::PixelAt(Draw(19), 5, 965), kBlack);
}

TEST_F(Overlays, LegendAndSwitchTexts) {
    ::Frame f = Draw(50);
    // The legend is dark grey on sand. The switch texts follow at fixed x positions, blue when a
    // switch is on and red when it is off.
    Shows(f, 10, 982, "Space Bar: Pause   End Program: 'Esc'   Cursor Keys: Zoom/View   F1-F5: 2D Skip Impacts   F6:",
          0xFF373737u, kSand);
    Shows(f, 758, 982, "Craters are ON  ", kBlue, kSand);
    Shows(f, 935, 982, "Atmospheric Drag is ON  ", kBlue, kSand);
    Shows(f, 1174, 982, "Earth rotation is ON  ", kBlue, kSand);
    Shows(f, 1389, 982, "Display Fires is OFF", kRed, kSand);
    Shows(f, 1605, 982, "Display:Comet Source ", 0xFF000064u, kSand);

    // The two labelled modes differ only in the word: "Words" reads "Labels are ON" and "Craters"
    // reads "Labels are OFF", both in blue. Only "No" turns to red "Craters are OFF". Paired texts
    // have equal lengths, so a redraw covers the old one completely.
    LabelMode = "Words";
    w.AirDrag = "No";
    EarthRotation = "No";
    DisplayFires = "Yes";
    SpeedColours = "Yes";
    f = Draw(50);
    Shows(f, 758, 982, "Labels  are ON  ", kBlue, kSand);
    Shows(f, 935, 982, "Atmospheric Drag is OFF ", kRed, kSand);
    Shows(f, 1174, 982, "Earth rotation is OFF ", kRed, kSand);
    Shows(f, 1389, 982, "Display Fires is ON ", kBlue, kSand);
    Shows(f, 1605, 982, "Display:Speeds       ", kBlue, kSand);
    LabelMode = "Craters";
    Shows(Draw(50), 758, 982, "Labels  are OFF ", kBlue, kSand);
    LabelMode = "No";
    Shows(Draw(50), 758, 982, "Craters are OFF ", kRed, kSand);
    // The text colours end white on black.
    EXPECT_EQ(ForegroundColour(), 0xFFFFFFFFu);
    EXPECT_EQ(BackgroundColour(), kBlack);
}

TEST_F(Overlays, RowAndFilterLabels) {
    // A row text shows in blue at the right end of the top bar. Filter 8 shows the band 8 - 10
    // km/s near the middle.
    ParticleRows = "200";
    SpeedFilter = 8;
    ::Frame f = Draw(50);
    Shows(f, 1740, 3, "200", kBlue, kGrey);
    Shows(f, 870, 3, "Display: 8 - 10 km/s ", kBlack, kGrey);
    // With "No" rows and filter 0, their areas must hold no blue and no black pixels at all.
    ParticleRows = "No";
    SpeedFilter = 0;
    f = Draw(50);
    EXPECT_EQ(test_support::ColoursIn(f, 1740, 3, 1776, 18).count(kBlue), 0u);
    EXPECT_EQ(test_support::ColoursIn(f, 870, 3, 1050, 18).count(kBlack), 0u);
}

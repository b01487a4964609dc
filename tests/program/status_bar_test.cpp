// The status bar and key legend: the texts for fixed states of each scene family,
// the speed, angle, time and particle-count rules, and the colours it leaves set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_table.h"
#include "program/frame_test_support.h"

using namespace frame_test;

namespace {

// The top status row's background; Top checks black text on it at y = 3.
const uint32_t kTopBand = MakeColor(215, 215, 215);
// The legend row's background; Legend checks text on it at y = 982.
const uint32_t kLegendBand = MakeColor(215, 215, 185);
const uint32_t kBlack = MakeColor(0, 0, 0);
const uint32_t kLegendText = MakeColor(55, 55, 55);

class StatusBarTest : public FrameFixture {
protected:
    // Gives every test the same world window, a grid centre of (150, 150) and a comet radius of
    // 50, so the diameter reads 100 Km. The window is applied only after the world variables are
    // set, so the drawing window matches them.
    void InScene(const std::string& scene, int step) {
        ::StartScene(scene);
        StepCount = step;
        test_support::SetWorldVariables(-3000, -10000, 35000, 11375);
        GridCentreX = 150;
        GridCentreY = 150;
        CometRadius = 50;
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    }
    // Writes the particle at the grid centre set by InScene, whose velocity the status bar reads
    // as the nucleus speed and angle.
    void NucleusVelocity(double vx, double vy, double vz) {
        ParticleVX(150, 150) = vx;
        ParticleVY(150, 150) = vy;
        ParticleVZ(150, 150) = vz;
    }
    bool Top(int x, const std::string& text) { return TextShown(x, 3, text, kBlack, kTopBand); }
    bool Legend(int x, const std::string& text, uint32_t fg = kLegendText, uint32_t bg = kLegendBand) {
        return TextShown(x, 982, text, fg, bg);
    }
};

}  // namespace

TEST_F(StatusBarTest, PlainFamilyShowsTitleTiltDiameterSpeedAngleAndSteps) {
    InScene(kF1, 1234);
    // Speed 3, 4, 0 has magnitude 5, hence "Speed:  5 Km/s".
    NucleusVelocity(3, 4, 0);
    EarthTilt = -23.4f;
    CometAngle = 12.5f;
    StatusBarAndLegend();
    EXPECT_EQ(TitleText, "Swift Tuttle from above at 66.55 degrees after impact");
    EXPECT_TRUE(Top(10, "Simulation:   Swift Tuttle from above at 66.55 degrees after impact"));
    EXPECT_TRUE(Top(1360, "Earth Tilt:-23.4        "));
    EXPECT_TRUE(Top(700, "Comet Diameter:  100 Km"));
    EXPECT_TRUE(Top(940, "Speed:  5 Km/s"));
    EXPECT_TRUE(Top(1140, "Angle: 12.5"));
    EXPECT_TRUE(Top(1600, "TIME: 1234 "));  // no leading blank, band colour after it
    EXPECT_TRUE(Legend(10, "Space Bar:Pause  Stop Program:'Esc'"));
    EXPECT_TRUE(Legend(370, "F1-F5: New Scenes   F6:Comet Radius   F7:Path   F8-F10:Tilt   F11:North America   F12:Auto Zoom"));
    EXPECT_TRUE(Legend(1280, "Cursor Keys: Zoom, View.   'S', 'L' Screen size"));
    // The bands span the drawing area; the stage leaves the legend's colours set.
    EXPECT_EQ(Screen(1770, 10), kTopBand);
    EXPECT_EQ(Screen(1770, 990), kLegendBand);
    EXPECT_EQ(Screen(1770, 500), kBlack);
    EXPECT_EQ(ForegroundColour(), kLegendText);
    EXPECT_EQ(BackgroundColour(), kLegendBand);
}

TEST_F(StatusBarTest, OtherTwoDimensionalTitlesAreTheSceneName) {
    InScene(kF4, 5);
    StatusBarAndLegend();
    EXPECT_EQ(TitleText, kF4);
}

TEST_F(StatusBarTest, SpeedTextKeepsFourOrSixCharacters) {
    struct Case {
        double speed;
        std::string text;
    };
    // Worked cases: 10 keeps no decimals, 42.123456 becomes " 42.12", and 7.5 and 3.14159 both
    // become four-character texts, " 7.5" and " 3.1".
    const std::vector<Case> cases = {{10, " 10"}, {42.123456, " 42.12"}, {7.5, " 7.5"}, {3.14159, " 3.1"}};
    for (const Case& c : cases) {
        InScene(kF2, 7);
        NucleusVelocity(c.speed, 0, 0);
        StatusBarAndLegend();
        EXPECT_EQ(SpeedText, c.text) << c.speed;
    }
}

TEST_F(StatusBarTest, SpeedIsScaledPerFamily) {
    struct Case {
        std::string scene;
        float divisor;
    };
    const std::vector<Case> cases = {
        {kStImpact, 1000}, {kStOrbit, 1000}, {kJupiterYear, 1000}, {kEarthNotJupiter, 1000}, {"Encke", 1020}, {kF5, 1},
    };
    for (const Case& c : cases) {
        InScene(c.scene, 7);
        // The velocity's magnitude is 50000, so the expected speed is 50000 over each family's
        // divisor, for example about 49.02 for "Encke".
        NucleusVelocity(30000, 40000, 0);
        StatusBarAndLegend();
        EXPECT_EQ(CometSpeed, 50000.0f / c.divisor) << c.scene;
    }
}

// Step 19 keeps the stale 33; steps 20, 40 and 60 recompute. (-1, 0) gives 180 and (1, 1) gives
// 45, the direction of the velocity in degrees.
TEST_F(StatusBarTest, AngleChangesOnlyOnEveryTwentiethStep) {
    InScene(kF1, 19);
    CometAngle = 33;  // left by an earlier scene
    NucleusVelocity(0, 0, 0);
    StatusBarAndLegend();
    EXPECT_EQ(CometAngle, 33);
    StepCount = 20;  // a nucleus at rest reads 90
    StatusBarAndLegend();
    EXPECT_EQ(CometAngle, 90);
    StepCount = 40;
    NucleusVelocity(-1, 0, 0);
    StatusBarAndLegend();
    EXPECT_NEAR(CometAngle, 180, 1e-4);
    StepCount = 60;
    NucleusVelocity(1, 1, 0);
    StatusBarAndLegend();
    EXPECT_NEAR(CometAngle, 45, 1e-3);
}

TEST_F(StatusBarTest, ParticleRecountRoundsDownPerFamily) {
    // 1249 live particles inside the counted square, and some outside it.
    auto fill = [] {
        // n % 300 and n / 300 put the 1249 particles in columns 1 to 300 and rows 1 to 5; the
        // three extra particles at lines below lie on row 0, on column 0 or beyond 400.
        for (int n = 0; n < 1249; ++n) ParticleState(1 + n % 300, 1 + n / 300) = 1;
        ParticleState(0, 5) = 1;
        ParticleState(5, 0) = 1;
        ParticleState(401, 401) = 1;
    };
    InScene(kStOrbit, 50);
    fill();
    StatusBarAndLegend();
    EXPECT_EQ(PointsCount, 1249);
    // The stored count stays 1249, but the shown count is lower: 1225 for this family and 1200 for
    // kStImpact below.
    EXPECT_TRUE(Top(390, "Points displayed:  1225  "));

    // InScene does not clear particle states, so this recount finds the same 1249 without another
    // fill.
    InScene(kStImpact, 200);
    StatusBarAndLegend();
    EXPECT_EQ(PointsCount, 1249);
    EXPECT_TRUE(Top(390, "Points displayed:  1200  "));

    // No recount on other steps; "Encke" counts within 1..300 only.
    InScene(kStImpact, 150);
    PointsCount = 77;
    StatusBarAndLegend();
    EXPECT_EQ(PointsCount, 77);
    InScene("Encke", 100);
    ParticleState(350, 350) = 1;
    StatusBarAndLegend();
    EXPECT_EQ(PointsCount, 1249);
}

TEST_F(StatusBarTest, EnckeTimeIsCutToTenthsOfTheScaledYears) {
    InScene("Encke", 1);
    TimeScale = 5;
    ReverseTime = "No";
    PlanetGravityMode = "On";  // its 75-character notice ends where the time begins
    StatusBarAndLegend();
    // The years carry one step's 1/175.56 on top of 10119, and the shown time is cut to one
    // decimal; reversing time turns the last digit from 8 to 7.
    EXPECT_DOUBLE_EQ(TimeYears, 10119 + 1 / 175.56);
    EXPECT_DOUBLE_EQ(DisplayTime, 2023.8);
    EXPECT_TRUE(Top(1600, "TIME:  2023.8  "));
    EXPECT_TRUE(Top(1720, "Years"));
    ReverseTime = "Yes";
    StatusBarAndLegend();
    EXPECT_DOUBLE_EQ(DisplayTime, 2023.7);
}

TEST_F(StatusBarTest, JupiterYearText) {
    InScene(kJupiterYear, 833);
    StatusBarAndLegend();
    // The speed field holds years here, consistent with the step divided by 833: 833 gives 1, 9
    // gives 0.0108 shown as " .01", and 9000 gives 10.80 shown as " 10.8".
    EXPECT_EQ(SpeedText, " 1");
    EXPECT_TRUE(Top(1550, "TIME:  1"));
    InScene(kJupiterYear, 9);
    StatusBarAndLegend();
    EXPECT_EQ(SpeedText, " .01");
    InScene(kJupiterYear, 9000);  // above 10 years: tenths
    StatusBarAndLegend();
    EXPECT_EQ(SpeedText, " 10.8");
    EXPECT_TRUE(Legend(370, "Cursor Keys: Zoom, View     F1-F5, Ctrl Q-Y, A, S: New Scenes      F6:Comet Radius       F7:Path    "));
}

TEST_F(StatusBarTest, SwiftTuttleGravityListKeepsEachNameInItsColumn) {
    InScene(kStImpact, 3);
    GravityEarth = GravityMars = GravitySaturn = GravityUranusNeptune = "Off";
    GravityJupiter = "On";
    StatusBarAndLegend();
    // 16 characters of heading, 13 blanks, "Jupiter  " and 22 blanks; each planet that is off
    // leaves blanks in its column.
    const std::string list = "Gravity ON for: " + std::string(13, ' ') + "Jupiter  " + std::string(22, ' ');
    EXPECT_EQ(list.size(), 60u);
    EXPECT_TRUE(Top(1000, list));
    GravityJupiter = "Off";
    StatusBarAndLegend();
    // The time, drawn later at x = 1600, covers the last four cells.
    EXPECT_TRUE(Top(1000, "This Simulation is NOT calculatiing the Gravitational effects of planets  "));
    EXPECT_TRUE(Top(10, "Swift Tuttle Impact at Start"));
    OutgasOn = "Yes";
    StatusBarAndLegend();
    EXPECT_TRUE(Top(10, "Swift Tuttle Impact at Start, Then Outgas"));
}

TEST_F(StatusBarTest, EnckeLegendOverlaysShowTheSwitches) {
    InScene("Encke", 3);
    OutgasOn = "No";
    BoostCount = 500;
    AutoRotate = "Hold";
    PlanetGravityMode = "MVEM";
    StatusBarAndLegend();
    const uint32_t blue = MakeColor(5, 5, 255);
    EXPECT_TRUE(Legend(577, "OFF", blue));
    EXPECT_TRUE(Legend(705, "Debris Boosting", blue));
    EXPECT_TRUE(Legend(910, "Gravity MVEM", blue));
    // The rotation switch alone uses yellow on grey; the other switches are blue on the legend
    // band.
    EXPECT_TRUE(Legend(1177, "HoldRotating", MakeColor(250, 250, 0), MakeColor(150, 150, 150)));
    EXPECT_TRUE(Legend(1412, "Cursor Keys: Zoom, View."));
    EXPECT_TRUE(Top(10, "       Encke Orbit, Outgas along orbit"));
    EXPECT_TRUE(Top(1000, "This Simulation is Only calculatiing Gravity of Mercury, Venus, Earth, Mars   "));
    // After the coloured overlays, the legend's text colour is set again.
    EXPECT_EQ(ForegroundColour(), kLegendText);
}

TEST_F(StatusBarTest, NonCrosserNoticeLeavesTheKeyLineReadable) {
    InScene(kStOrbit, 3);
    OutgasOn = "Yes";
    RemoveNonCrossers = "Yes";
    StatusBarAndLegend();
    // Above the band, so that the pause and end hint beside it stays whole.
    EXPECT_TRUE(TextShown(8, 962, "Removing Non Earth-Crossing particles", MakeColor(0, 0, 255), kLegendBand));
    EXPECT_TRUE(Legend(10, "Space Bar:Pause  Stop Program:'Esc'"));
    EXPECT_TRUE(Legend(305, "F1-F5:New Scenes  F6:Outgasing is ON  F7:Path  F8:Earth Gravity F9:Planets' Gravity ON  F10:Show orbits  F11:AutoRotate   F12:Show Paths"));
    EXPECT_TRUE(Legend(1412, "Cursor Keys: Zoom, View."));
}

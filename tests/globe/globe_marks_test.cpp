// The globe scenes' debris and sky drawings: the detail marker on a one-slot
// fixture, the flying marks, the landed marks, the footprint rings and the
// "Egypt" arcs, and the Encke sky's choice of picture and heliocentric trace.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/scene_table.h"
#include "globe/detail_marker.h"
#include "globe/globe_test_support.h"

using namespace globe_test;

namespace {

const uint32_t kBlack = 0xFF000000u;

class GlobeMarks : public GlobeFixture {
protected:
    void SetUp() override {
        GlobeFixture::SetUp();
        StartScene("Carolina Bays");
        PlanetRadius = 6371;
        Pi = 3.141592653589793;
        ColourOverride = "No";
        LabelMode = "Both";
        Window(-200, -100, 200, 100);
        SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
        ClearViewport();
    }
    static void Window(float x1, float y1, float x2, float y2) {
        test_support::SetWorldVariables(x1, y1, x2, y2);
        SetWorldVariablesWindow();
    }
    static void SetWorldVariablesWindow() { SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2); }
    static uint32_t At(double h, double v) {
        double px, py;
        if (!WorldToPixel(h, v, px, py)) return 0;
        return test_support::PixelAt(test_support::ScreenFrame(), static_cast<int>(px), static_cast<int>(py));
    }
    // One landed slot whose position two frames back lies 2v km behind it in x.
    static void Slot(int i, int j, double speed, uint32_t colour = MakeColor(0, 255, 0), double size = 37.86) {
        ParticleColour(i, j) = static_cast<int32_t>(colour);
        ParticleSize(i, j) = size;
        ParticleX(i, j) = ParticleY(i, j) = ParticleZ(i, j) = 0;
        ParticlePrev2X(i, j) = -2 * speed;
        ParticlePrev2Y(i, j) = ParticlePrev2Z(i, j) = 0;
    }
    // Where the marker puts a label for world (h, v) on the screen image.
    static void LabelPixel(float h, float v, int& x, int& y) {
        const int32_t s = ScreenImage();
        x = static_cast<int>(static_cast<float>(std::fabs((h - WorldX1) / (WorldX1 - WorldX2)) * ImageWidth(s)));
        y = static_cast<int>(static_cast<float>(std::fabs((v - WorldY2) / (WorldY1 - WorldY2)) * ImageHeight(s)));
    }
    long Mark(float x1, float x2, float y1, float y2, float i, float j) {
        const long before = host.framesPresented;
        DrawDetailMarker(x1, x2, y1, y2, i, j);
        return host.framesPresented - before;
    }
    static bool TextAt(int x, int y, const std::string& text, uint32_t fg) {
        std::string where;
        const bool ok = test_support::TextAtPixel(test_support::ScreenFrame(), x, y, text, fg, kBlack, true, &where);
        EXPECT_TRUE(ok) << text << ": " << where;
        return ok;
    }
};

}  // namespace

TEST_F(GlobeMarks, MarkerSpeedTextsOnOneSlot) {
    struct Case {
        double speed;
        const char* text;
    };
    const Case cases[] = {{0.7, "0.7 km/s"}, {1, "1 km/s"},          {0.5, "0.5 km/s"},  {0.9999, "0.999 km/s"},
                          {0.0005, "0 km/s"}, {0, "0 km/s"},          {12.34, "12.3 km/s"}, {0.1256, "0.125 km/s"}};
    for (const Case& c : cases) {
        ClearViewport();
        Slot(3, 4, c.speed);
        EXPECT_EQ(Mark(10, 30, 20, 40, 3, 4), 1) << c.text;  // a labelled mark presents once
        int x, y;
        LabelPixel(10, 20, x, y);
        TextAt(x, y, c.text, MakeColor(0, 255, 0));
        TextAt(x, y + 30, "37.8 m", MakeColor(0, 255, 0));
    }
}

TEST_F(GlobeMarks, MarkerAngleOfAPathWithoutMotionOrSteepInwardReads90) {
    int x, y, ax, ay;
    LabelPixel(10, 20, x, y);
    LabelPixel(10, -60, ax, ay);
    const std::string ninety = std::string(" 90") + static_cast<char>(167);
    Slot(1, 1, 0);  // no motion: n = 0
    Mark(10, 10, 20, -60, 1, 1);
    TextAt(ax, ay, ninety, MakeColor(0, 255, 0));
    // A steep fall inward (P farther out than Q, along the same line): the cosine is
    // clamped to +1.
    ClearViewport();
    ParticleX(1, 1) = 6371;
    ParticlePrev2X(1, 1) = 6391;
    Mark(10, 10, 20, -60, 1, 1);
    TextAt(ax, ay, ninety, MakeColor(0, 255, 0));
    // The far end's text never stands higher than 15 pixels below the speed text.
    ClearViewport();
    Mark(10, 10, 20, 60, 1, 1);
    LabelPixel(10, 60, ax, ay);
    TextAt(ax, y + 15, ninety, MakeColor(0, 255, 0));
}

TEST_F(GlobeMarks, MarkerWindowWidthsRowLimitsAndModes) {
    Slot(10, 10, 2);
    struct Case {
        const char* scene;
        float row;
        float width;
        const char* mode;
        long presents;
    };
    const Case cases[] = {
        {"Carolina Bays", 10, 400, "Both", 1},     {"Carolina Bays", 10, 500, "Both", 0},
        {"Carolina Bays", 10, 400, "Craters", 0},  {"Carolina Bays", 10, 400, "Words", 1},
        {"Carolina Bays", 10, 400, "No", 0},       {"Carolina Bays", 280, 400, "Both", 1},
        {"Carolina Bays", 281, 400, "Both", 0},    {"ChesapeakeBay", 300, 400, "Both", 1},
        {"ChesapeakeBay", 301, 400, "Both", 0},    {"Egypt", 150, 400, "Both", 1},
        {"Egypt", 151, 400, "Both", 0},            {"MARS", 10, 400, "Both", 1},
    };
    for (const Case& c : cases) {
        StartScene(c.scene);
        LabelMode = c.mode;
        Window(-c.width / 2, -100, c.width / 2, 100);
        Slot(static_cast<int>(c.row), 10, 2);
        EXPECT_EQ(Mark(10, 30, 20, 40, c.row, 10), c.presents) << c.scene << " " << c.row << " " << c.mode;
    }
    // A streak start on the window's left edge gets no labels; one on its top edge does.
    StartScene("Carolina Bays");
    LabelMode = "Both";
    Window(-200, -100, 200, 100);
    EXPECT_EQ(Mark(-200, 30, 20, 40, 10, 10), 0);
    EXPECT_EQ(Mark(10, 30, 100, 40, 10, 10), 1);
    // The size text only for rows and columns below 6.
    ClearViewport();
    Mark(10, 30, 20, 40, 10, 10);
    int x, y;
    LabelPixel(10, 20, x, y);
    EXPECT_EQ(test_support::PixelAt(test_support::ScreenFrame(), x + 2, y + 36), kBlack);
}

TEST_F(GlobeMarks, MarkerWideViewAndColours) {
    Slot(10, 10, 2, MakeColor(0, 0, 255));
    // 8000 km wide: the streak; wider: only the circle around the far end.
    Window(-4000, -2000, 4000, 2000);
    Mark(-3000, 3000, 0, 0, 10, 10);
    EXPECT_EQ(At(0, 0), MakeColor(0, 0, 255));
    ClearViewport();
    Window(-4001, -2000, 4001, 2000);
    Mark(-3000, 3000, 0, 0, 10, 10);
    EXPECT_EQ(At(0, 0), kBlack);
    EXPECT_EQ(At(3006, 0), MakeColor(0, 0, 255));
    // "MARS": a blue streak, the texts in the particle's own colour; a particle whose
    // own colour is pure blue gets light-blue texts; the override wins over "MARS".
    Slot(3, 3, 2, MakeColor(255, 0, 0));
    StartScene("MARS");
    Window(-200, -100, 200, 100);
    ClearViewport();
    Mark(10, 30, 20, 20, 3, 3);
    EXPECT_EQ(At(22, 20), MakeColor(0, 0, 255));
    int x, y;
    LabelPixel(10, 20, x, y);
    TextAt(x, y, "2 km/s", MakeColor(255, 0, 0));
    EXPECT_EQ(MarkerDrawColour, static_cast<int32_t>(MakeColor(0, 0, 255)));
    ColourOverride = "Green";
    OverrideColour = static_cast<int32_t>(MakeColor(0, 255, 0));
    Mark(10, 30, 20, 20, 3, 3);
    EXPECT_EQ(MarkerDrawColour, OverrideColour);
    Slot(3, 3, 2, MakeColor(0, 0, 255));
    ClearViewport();
    Mark(10, 30, 20, 20, 3, 3);
    TextAt(x, y, "2 km/s", MakeColor(150, 150, 255));
}

TEST_F(GlobeMarks, MarkerLabelsFollowASmallerScreenImage) {
    SetScreenImage(CreateImage(888, 500));
    SetViewport(0, 0, 887, 499);
    SetWorldVariablesWindow();
    ClearViewport();
    Slot(3, 4, 0.7);
    Mark(50, 30, 40, 40, 3, 4);
    const int x = static_cast<int>(static_cast<float>(250.0f / 400 * 888)),
              y = static_cast<int>(static_cast<float>(60.0f / 200 * 500));
    TextAt(x, y, "0.7 km/s", MakeColor(0, 255, 0));
}

// On the smallest screen image (800 x 450) every labelled mark, wherever it lies in
// the window, gets its whole label beside it. Placed on a fixed 1777 x 1000 screen,
// a label would stand 2.2 times as far from the top-left corner as its mark: those
// of marks right of 45 % of the window's width or below 45 % of its height would
// fall off the image, the rest onto other marks.
TEST_F(GlobeMarks, MarkerLabelsStayOnTheSmallestScreenImage) {
    SetScreenImage(CreateImage(800, 450));
    SetViewport(0, 0, 799, 449);
    SetWorldVariablesWindow();
    const float places[][2] = {{-150, 80}, {0, 80}, {150, 80}, {-150, 0}, {150, -80}, {0, -80}, {150, -85}};
    for (const auto& p : places) {
        SCOPED_TRACE(std::to_string(p[0]) + ", " + std::to_string(p[1]));
        ClearViewport();
        Slot(3, 4, 0.7);
        EXPECT_EQ(Mark(p[0], p[0] + 4, p[1], p[1] - 2, 3, 4), 1);
        int x = 0, y = 0;
        LabelPixel(p[0], p[1], x, y);
        EXPECT_LE(x + 8 * 8, 800);
        EXPECT_LE(y + 16, 450);
        TextAt(x, y, "0.7 km/s", MakeColor(0, 255, 0));
        double mx = 0, my = 0;
        ASSERT_TRUE(WorldToPixel(p[0], p[1], mx, my));
        EXPECT_NEAR(x, mx, 1);
        EXPECT_NEAR(y, my, 1);
    }
}

TEST_F(GlobeMarks, FlyingDebrisOnlyTheMarsTopUsesItsColumn) {
    Window(-14850, -8355, 14850, 8355);
    ClearViewport();
    ParticleX(5, 5) = 1000;
    ParticleY(5, 5) = 2000;
    ParticleZ(5, 5) = 7000;
    ParticleVX(5, 5) = 4.5;
    ParticleVY(5, 5) = ParticleVZ(5, 5) = 0;
    ParticleSize(5, 5) = 2500;  // a circle of 100 km
    ParticleColour(5, 5) = static_cast<int32_t>(MakeColor(1, 2, 3));
    SpeedColours = "Yes";
    StartScene("MARS");
    w.GlobeView = "Top";
    FlyingDebrisMark(DebrisMarkSettingsOf(w), 5, 5);
    EXPECT_EQ(At(1100, 2000), MakeColor(255, 0, 0));
    w.GlobeView = "LeftSide";  // far side (y > 0) but outside the disc: drawn
    FlyingDebrisMark(DebrisMarkSettingsOf(w), 5, 5);
    EXPECT_EQ(At(1100, 7000), MakeColor(0, 255, 0));
    SpeedColours = "No";
    ClearViewport();
    FlyingDebrisMark(DebrisMarkSettingsOf(w), 5, 5);
    EXPECT_EQ(At(1000, 7000), MakeColor(1, 2, 3));
}

TEST_F(GlobeMarks, LandedMarkAtTheCentreShowsInEveryView) {
    Window(-14850, -8355, 14850, 8355);
    ParticleColour(7, 8) = static_cast<int32_t>(MakeColor(9, 9, 9));
    ParticleSize(7, 8) = 50;
    ParticleX(7, 8) = ParticleY(7, 8) = ParticleZ(7, 8) = 0;
    ParticlePrev2X(7, 8) = ParticlePrev2Y(7, 8) = ParticlePrev2Z(7, 8) = 0;
    for (const char* view : {"Top", "Bottom", "Back", "Front", "LeftSide", "RightSide"}) {
        ClearViewport();
        w.GlobeView = view;
        ParticleState(7, 8) = 1;
        LandedDebrisMark(DebrisMarkSettingsOf(w), 7, 8);
        EXPECT_EQ(At(0, 0), MakeColor(9, 9, 9)) << view;
        ClearViewport();
        ParticleState(7, 8) = 1.2;
        LandedDebrisMark(DebrisMarkSettingsOf(w), 7, 8);
        EXPECT_EQ(At(0, 0), kBlack) << view;
    }
    // z = -1 km: the mark shows in "Bottom" only.
    ParticleState(7, 8) = 1;
    ParticleZ(7, 8) = -1;
    for (const char* view : {"Top", "Bottom"}) {
        ClearViewport();
        w.GlobeView = view;
        LandedDebrisMark(DebrisMarkSettingsOf(w), 7, 8);
        EXPECT_EQ(At(0, 0), std::string(view) == "Bottom" ? MakeColor(9, 9, 9) : kBlack) << view;
    }
}

TEST_F(GlobeMarks, FootprintRingsPerViewAndTheirTurn) {
    Window(-888, -499.5, 888, 499.5);  // one km to the pixel
    w.ImpactStarted = "Yes";
    w.LastCometSlot = 7;
    EarthRotation = "No";
    ImpactCount = 1;
    struct Case {
        const char* view;
        double x, y, z;
        double h, v, radius;  // centre and outermost coloured ring
        bool drawn;
    };
    const Case cases[] = {
        {"Top", 100, 50, 6000, 100, 50, 200, true},      {"Top", 100, 50, 0, 100, 50, 200, false},
        {"Bottom", 100, 50, -6000, -100, 50, 200, true}, {"Back", 6000, 100, 50, 100, 50, 300, true},
        {"Front", -6000, 100, 50, -100, 50, 200, true},  {"Front", 6000, 100, 50, -100, 50, 200, false},
        {"LeftSide", 100, 0, 50, 100, 50, 170, true},    {"RightSide", 100, 0, 50, -100, 50, 200, true},
    };
    for (const Case& c : cases) {
        for (int slot = 0; slot <= 15; ++slot) ImpactX(1, slot) = ImpactY(1, slot) = ImpactZ(1, slot) = 0;
        for (int slot = 0; slot <= 15; ++slot) ImpactFootRadius(1, slot) = 0;
        // Slot 6 of a scene with eight comets: drawn in the black of slot 5, so
        // slot 1 (red) shows which pixels a footprint reaches.
        ImpactX(1, 1) = c.x;
        ImpactY(1, 1) = c.y;
        ImpactZ(1, 1) = c.z;
        ImpactFootRadius(1, 1) = 100;
        w.GlobeView = c.view;
        ClearViewport();
        CraterTracks(w);
        EXPECT_EQ(At(c.h + c.radius, c.v), c.drawn ? MakeColor(255, 0, 0) : kBlack) << c.view << " " << c.z;
    }
    // Slots 6 and 7 are drawn in black over what lies beneath.
    w.GlobeView = "Top";
    for (int slot = 0; slot <= 15; ++slot) ImpactFootRadius(1, slot) = 0;
    ImpactX(1, 1) = 0, ImpactY(1, 1) = 0, ImpactZ(1, 1) = 0;
    ImpactX(1, 6) = 100, ImpactY(1, 6) = 50, ImpactZ(1, 6) = 6000, ImpactFootRadius(1, 6) = 100;
    SetColor(MakeColor(255, 255, 255), MakeColor(40, 40, 40));
    ClearViewport();
    CraterTracks(w);
    EXPECT_EQ(At(300, 50), kBlack);
    // The turn: every entry, after its drawing.
    EarthRotation = "Yes";
    EarthRotationStep = 0.1;
    CraterTracks(w);
    EXPECT_NEAR(ImpactX(1, 6), 100 * std::cos(0.1) - 50 * std::sin(0.1), 1e-4);
    EXPECT_NEAR(ImpactY(1, 6), 100 * std::sin(0.1) + 50 * std::cos(0.1), 1e-4);
    // Before the impact nothing is drawn and nothing turns.
    w.ImpactStarted = "No";
    const double x = ImpactX(1, 6);
    CraterTracks(w);
    EXPECT_EQ(ImpactX(1, 6), x);
}

TEST_F(GlobeMarks, EgyptArcsOnceAfterTheEntriesGiveThePictureOfOnePerEntry) {
    StartScene("Egypt");
    Window(-4173, 1534, 4173, 6237);
    w.ImpactStarted = "Yes";
    w.GlobeView = "Front";
    w.LastCometSlot = 4;
    EarthRotation = "No";
    const double entries[][4] = {{-5000, 200, 3400, 40}, {-5000, -300, 3500, 90}, {-4000, 600, 3000, 60}};
    auto place = [&](int n, int at) {
        for (int c = 0; c <= 15; ++c) ImpactX(at, c) = ImpactY(at, c) = ImpactZ(at, c) = ImpactFootRadius(at, c) = 0;
        ImpactX(at, n % 3) = entries[n][0];
        ImpactY(at, n % 3) = entries[n][1];
        ImpactZ(at, n % 3) = entries[n][2];
        ImpactFootRadius(at, n % 3) = entries[n][3];
    };
    for (float t : {50.0f, 100.0f, 150.0f, 200.0f, 400.0f}) {
        w.SceneTime = t;
        ClearViewport();
        for (int n = 0; n < 3; ++n) place(n, n + 1);
        ImpactCount = 3;
        CraterTracks(w);
        const ::Frame once = test_support::ScreenFrame();
        // The arcs after every entry's rings, one entry at a time.
        ClearViewport();
        for (int n = 0; n < 3; ++n) {
            place(n, 1);
            ImpactCount = 1;
            CraterTracks(w);
        }
        EXPECT_TRUE(once.pixels == test_support::ScreenFrame().pixels) << t;
    }
    // t = 50: rings of 400 and 800 km in group 2 (none at a = 0), drawn only in "Front".
    w.SceneTime = 50;
    ClearViewport();
    CraterTracks(w);
    EXPECT_EQ(At(115 - 400, 3405), MakeColor(25, 25, 225));
    w.GlobeView = "Back";
    ClearViewport();
    CraterTracks(w);
    EXPECT_EQ(At(115 - 400, 3405), kBlack);
    // Without footprints no arcs either.
    w.GlobeView = "Front";
    ImpactCount = 0;
    ClearViewport();
    CraterTracks(w);
    EXPECT_EQ(At(115 - 400, 3405), kBlack);
    // t = 312 .. 314: no blue arcs.
    ImpactCount = 1;
    for (float t : {312.0f, 313.0f, 314.0f}) {
        ClearViewport();
        EgyptArcs(t);
        const ::Frame f = test_support::ScreenFrame();
        for (uint32_t p : f.pixels) ASSERT_NE(p | kBlack, MakeColor(0, 0, 255)) << t;
    }
}

namespace {

class EnckeSky : public GlobeFixture {
protected:
    void SetUp() override {
        GlobeFixture::SetUp();
        StartScene("Encke and Swift-Tuttle Origins");
        w.GlobeView = "Top";
        w.LastCometSlot = 0;
        for (int c = 0; c <= 15; ++c) {
            CometSlotX(c) = CometSlotY(c) = CometSlotZ(c) = 0;
            CometSlotVX(c) = CometSlotVY(c) = CometSlotVZ(c) = 0;
        }
        CometSlotX(0) = 10000;
        CometSlotColour(0) = static_cast<int32_t>(MakeColor(1, 2, 3));
        SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    }
    static void Window(float x1, float y1, float x2, float y2) {
        test_support::SetWorldVariables(x1, y1, x2, y2);
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
        ClearViewport();
    }
    static long Lit(const ::Frame& f, uint32_t colour) {
        long n = 0;
        for (uint32_t p : f.pixels) n += (p | kBlack) == colour;
        return n;
    }
    static long NonBlack(const ::Frame& f) {
        long n = 0;
        for (uint32_t p : f.pixels) n += (p | kBlack) != kBlack;
        return n;
    }
};

}  // namespace

TEST_F(EnckeSky, ForecastOrWideSkyByTheLeftEdgeAtExactly1500000Km) {
    const float edge = 1500000;
    struct Case {
        float left;
        bool forecast, wide;
    };
    const Case cases[] = {{-edge, false, false},
                          {edge, false, false},
                          {std::nextafter(-edge, 0.0f), true, false},
                          {std::nextafter(-edge, -1e7f), false, true}};
    for (const Case& c : cases) {
        Window(c.left, -60000, c.left + 2000000, 60000);
        EnckeSkyStage(w);
        const ::Frame f = test_support::ScreenFrame();
        const bool text = test_support::CellsShowText(f, 10, 10, "Top", MakeColor(255, 255, 255), kBlack);
        EXPECT_EQ(text, c.wide) << c.left;
        if (!c.wide) {
            EXPECT_EQ(NonBlack(f) > 0, c.forecast) << c.left;
        }
    }
    // Every frame sets the constants again.
    EXPECT_EQ(GravConst, TenPowerTimes(6.67408L, -11));
    EXPECT_EQ(SunMass, TenPowerTimes(1.9891L, 30));
    EXPECT_EQ(PlanetGM, GravConst * TenPowerTimes(5.972L, 24));
}

TEST_F(EnckeSky, ACometAtRestByTheEarthTracesTheEarthsOrbit) {
    Window(-1.107E8f, -1.335E8f, 3.6384E8f, 1.335E8f);
    EnckeSkyStage(w);
    const ::Frame f = test_support::ScreenFrame();
    const double sunX = 1.4976E8f, r = 1.4976E8;
    long dots = 0;
    double sum = 0, worst = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            if ((test_support::PixelAt(f, x, y) | kBlack) != MakeColor(1, 2, 3)) continue;
            const double h = WorldX1 + x * (static_cast<double>(WorldX2) - WorldX1) / (f.width - 1);
            const double v = WorldY2 - y * (static_cast<double>(WorldY2) - WorldY1) / (f.height - 1);
            const double d = std::hypot(h - sunX, v);
            ++dots;
            sum += d;
            worst = std::fmax(worst, std::fabs(d - r) / r);
        }
    EXPECT_GT(dots, 2000);
    // The ring's mean radius within 1 %; the 40,000-s steps in 32 bits let single
    // dots stray by about as much again.
    EXPECT_NEAR(sum / static_cast<double>(dots), r, 0.01 * r);
    EXPECT_LT(worst, 0.02);
}

TEST_F(EnckeSky, ANarrowWindowFarOutDrawsOnlyTheArcsThatShow) {
    StartScene("Earth and Encke Nov");
    // 4096 km wide where Neptune's ring (4.5E9 km about the Sun) crosses the x axis
    // of the Sun; in "Top" the Sun sits at (1.05896304E8, 1.05896304E8).
    const float cx = 1.05896304E8f + 4.5E9f, cy = 1.05896304E8f;
    Window(cx - 2048, cy - 1152, cx + 2048, cy + 1152);
    EnckeSkyStage(w);
    const ::Frame f = test_support::ScreenFrame();
    EXPECT_GT(Lit(f, MakeColor(150, 255, 50)), 500);  // a line down the window
    EXPECT_EQ(Lit(f, MakeColor(255, 125, 0)), 0);     // Jupiter's ring is far away
    EXPECT_TRUE(SkyRingVisible(cy, cy, 4.5E9));
    EXPECT_FALSE(SkyRingVisible(cy, cy, 7.78479E8));
    EXPECT_FALSE(SkyRingVisible(std::nan(""), 0, 1));
}

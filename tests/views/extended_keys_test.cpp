// The two-byte key handler: function keys per scene family, scene keys, and the
// pan, zoom and preset keys of the world window.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/scene_table.h"
#include "../physics/physics_test_support.h"
#include "program/program.h"
#include "views/views.h"

namespace {

using namespace phys_test;
using test_support::SetWorldVariables;

// Fixture that starts each case from the Home window set in SetUp and sends one key through Press,
// so that every test can read the handler's changes straight from the shared program globals.
class ExtendedKeys : public PhysicsFixture {
protected:
    // The command string handed to the handler. Tests expect "key" when a key is handled in place
    // and "StartOver" when it asks for a new scene.
    std::string command = "key";

    void SetUp() override {
        PhysicsFixture::SetUp();
        // The Home window: width 28800 - 1440 = 27360 and height 10890 - (-4500) = 15390. The pan
        // and zoom cases work out their expected steps from these two spans.
        SetWorldVariables(1440, -4500, 28800, 10890);
    }


    // One key in `scene`; SceneName is passed as the caller passes it.
    void Press(float code, const std::string& scene) {
        // Starts the scene first, so that SceneName and the scene's own state belong to the family
        // under test before the key arrives.
        StartScene(scene);
        // Reset on every press, so that a "StartOver" from an earlier press cannot pass for the
        // result of this one.
        command = "key";
        // The handler gets a copy of the code, and the check after the call expects it to leave
        // that copy unchanged.
        float scan = code;
        ExtendedKeyHandler(scan, SceneName, command);
        EXPECT_EQ(scan, code);
    }

    // Paints the screen so that a clear shows.
    static void Paint() {
        // Fills every pixel with the colour (1, 2, 3). After that, a clear to black shows at any
        // pixel that Cleared samples.
        uint32_t* p = ImagePixels(ScreenImage());
        for (int n = 0; n < ImageWidth(ScreenImage()) * ImageHeight(ScreenImage()); ++n) p[n] = MakeColor(1, 2, 3);
    }
    // Samples one pixel, at row 500 and column 800, taking a row to be 1777 pixels wide. The OR
    // sets the alpha byte, so only the colour channels are compared with black.
    static bool Cleared() { return (ImagePixels(ScreenImage())[500 * 1777 + 800] | 0xFF000000u) == MakeColor(0, 0, 0); }
};

// Ordered by key, so that the scene-key code 59 + n starts kTwoD[n]; the tests that pair codes
// with scenes index this array by that n.
const char* const kTwoD[] = {kF1, kF2, kF3, kF4, kF5};
// The Jupiter family, used where the End key should give one fixed window for all of them.
const char* const kJupiters[] = {kJupiterYear, kJupiterTwice, kJupiterNearMiss, kJupiter10, kEarthNotJupiter};

// The function keys' switches, per scene family.
TEST_F(ExtendedKeys, FunctionKeySwitches) {
    // One function-key case. `before` sets the state the key reads, and `check` asserts what the
    // key should turn it into, alongside the shared checks in the loop.
    struct Case {
        const char* what;
        const char* scene;
        float code;
        std::function<void()> before;
        std::function<void()> check;
    };
    // Values cycle per family. F6 takes OutgasOn from "No" to "Yes" and from "Yes" or "" to "No".
    // In the Encke case F9 steps PlanetGravityMode MVEM to On to Off to MVEM and leaves any other
    // value alone. In the Swift-Tuttle scenes F9 sets all the planet switches to one value.
    const Case cases[] = {
        {"F6 outgassing No", kEncke, 64, [] { OutgasOn = "No"; }, [] { EXPECT_EQ(OutgasOn, "Yes"); }},
        {"F6 outgassing Yes", kStOrbit, 64, [] { OutgasOn = "Yes"; }, [] { EXPECT_EQ(OutgasOn, "No"); }},
        {"F6 outgassing empty", kStImpact, 64, [] { OutgasOn = ""; }, [] { EXPECT_EQ(OutgasOn, "No"); }},
        {"F8 boost", kEncke, 66, [] { BoostCount = 3; GravityEarth = "On"; },
         [] { EXPECT_EQ(BoostCount, 500); EXPECT_EQ(GravityEarth, "On"); }},
        {"F8 Earth off", kStOrbit, 66, [] { GravityEarth = "On"; BoostCount = 3; },
         [] { EXPECT_EQ(GravityEarth, "Off"); EXPECT_EQ(BoostCount, 3); }},
        {"F8 Earth on", kStImpact, 66, [] { GravityEarth = ""; }, [] { EXPECT_EQ(GravityEarth, "On"); }},
        {"F9 MVEM", kEncke, 67, [] { PlanetGravityMode = "MVEM"; GravityJupiter = GravitySaturn = GravityUranusNeptune = "Off"; },
         [] { EXPECT_EQ(PlanetGravityMode, "On"); EXPECT_EQ(GravityJupiter, "On"); EXPECT_EQ(GravitySaturn, "On");
              EXPECT_EQ(GravityUranusNeptune, "On"); }},
        {"F9 On", kEncke, 67, [] { PlanetGravityMode = "On"; GravityJupiter = GravitySaturn = GravityUranusNeptune = "On"; },
         [] { EXPECT_EQ(PlanetGravityMode, "Off"); EXPECT_EQ(GravityJupiter, "Off"); EXPECT_EQ(GravityUranusNeptune, "Off"); }},
        {"F9 Off", kEncke, 67, [] { PlanetGravityMode = "Off"; GravitySaturn = "On"; },
         [] { EXPECT_EQ(PlanetGravityMode, "MVEM"); EXPECT_EQ(GravitySaturn, "Off"); }},
        {"F9 other value", kEncke, 67, [] { PlanetGravityMode = "x"; GravitySaturn = "On"; GravityJupiter = "Off"; },
         [] { EXPECT_EQ(PlanetGravityMode, "x"); EXPECT_EQ(GravitySaturn, "On"); EXPECT_EQ(GravityJupiter, "Off"); }},
        {"F9 planets off", kStOrbit, 67, [] { GravityMars = "On"; GravityJupiter = "On"; },
         [] { EXPECT_EQ(GravityMars, "Off"); EXPECT_EQ(GravityJupiter, "Off"); EXPECT_EQ(GravitySaturn, "Off");
              EXPECT_EQ(GravityUranusNeptune, "Off"); }},
        {"F9 planets on", kStImpact, 67, [] { GravityMars = "Off"; GravitySaturn = "Off"; },
         [] { EXPECT_EQ(GravityMars, "On"); EXPECT_EQ(GravitySaturn, "On"); EXPECT_EQ(GravityUranusNeptune, "On"); }},
        {"F10 orbits", kEncke, 68, [] { ShowOrbits = "On"; }, [] { EXPECT_EQ(ShowOrbits, "Off"); }},
        {"F10 orbits empty", kStOrbit, 68, [] { ShowOrbits = ""; }, [] { EXPECT_EQ(ShowOrbits, "On"); }},
        {"F11 rotation empty", kEncke, 133, [] { AutoRotate = ""; }, [] { EXPECT_EQ(AutoRotate, "On"); }},
        {"F11 rotation On", kStOrbit, 133, [] { AutoRotate = "On"; }, [] { EXPECT_EQ(AutoRotate, "Off"); }},
        {"F11 rotation Off", kStOrbit, 133, [] { AutoRotate = "Off"; }, [] { EXPECT_EQ(AutoRotate, "On"); }},
        {"F11 rotation Hold", kEncke, 133, [] { AutoRotate = "Hold"; }, [] { EXPECT_EQ(AutoRotate, "Off"); }},
        {"F12 solar", kEncke, 134, [] { KeepTrails = ""; AutoZoom = 0; },
         [] { EXPECT_EQ(KeepTrails, "Yes"); EXPECT_EQ(AutoZoom, 0); }},
        {"F12 2-D", kF3, 134, [] { KeepTrails = "Yes"; AutoZoom = 1; },
         [] { EXPECT_EQ(KeepTrails, "No"); EXPECT_EQ(AutoZoom, 0); }},
        {"F12 Jupiter", kJupiterYear, 134, [] { KeepTrails = "No"; AutoZoom = 0; },
         [] { EXPECT_EQ(KeepTrails, "Yes"); EXPECT_EQ(AutoZoom, 1); }},
        {"F12 demonstration", "Demo Shapes", 134, [] { KeepTrails = "yes"; AutoZoom = 7; },
         [] { EXPECT_EQ(KeepTrails, "Yes"); EXPECT_EQ(AutoZoom, 0); }},
        {"F11 detail", kF1, 133, [] { ShowEarthDetail = 1; AutoRotate = "On"; },
         [] { EXPECT_EQ(ShowEarthDetail, 0); EXPECT_EQ(AutoRotate, "On"); }},
        {"F11 detail on", kJupiter10, 133, [] { ShowEarthDetail = 0; }, [] { EXPECT_EQ(ShowEarthDetail, 1); }},
        {"F10 2-D tilt", kF2, 68, [] { EarthTilt = 5; ShowOrbits = "On"; },
         [] { EXPECT_EQ(EarthTilt, 4.0f); EXPECT_EQ(ShowOrbits, "On"); }},
        {"F8 after start-up", kF4, 66, [] { TiltStep = 0; EarthTilt = 3; },
         [] { EXPECT_EQ(EarthTilt, 23.4f); EXPECT_EQ(TiltStep, -1.0f); }},
        {"F8 second", kF4, 66, [] { TiltStep = -1; }, [] { EXPECT_EQ(EarthTilt, -23.4f); EXPECT_EQ(TiltStep, 1.0f); }},
        {"F8 after tilt down", kF5, 66, [] { TiltStep = -0.1f; }, [] { EXPECT_EQ(EarthTilt, -23.4f); }},
        {"F7 each flag its own", kEncke, 65, [] { ShowPath = 1; PathMode = 0; },
         [] { EXPECT_EQ(ShowPath, 0); EXPECT_EQ(PathMode, 1); }},
        {"F7 2-D", kF1, 65, [] { ShowPath = 0; PathMode = 0; }, [] { EXPECT_EQ(ShowPath, 1); EXPECT_EQ(PathMode, 1); }},
        {"F6 in a 2-D scene leaves outgassing", kF1, 64, [] { OutgasOn = "No"; UserCometRadius = 0; },
         [] { EXPECT_EQ(OutgasOn, "No"); EXPECT_EQ(UserCometRadius, 25); }},
    };
    // Each case starts from the globals the previous case left behind. Only the fields a case sets
    // in `before` are under its control.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        // Counted before the press, because each function key should present exactly one frame.
        long presented = host.framesPresented;
        // Painted before every press, so that a clear done by the handler would show in Cleared
        // below.
        Paint();
        Press(c.code, c.scene);
        c.check();
        // Function keys never ask for a restart and never change the scene, whatever switch they
        // flip.
        EXPECT_EQ(command, "key");
        EXPECT_EQ(SceneName, c.scene);
        // Function keys present the screen as it is, without clearing it.
        EXPECT_EQ(host.framesPresented, presented + 1);
        EXPECT_FALSE(Cleared());
    }
}

// In scene kF1, code 67 raises EarthTilt and code 68 lowers it. The steps are whole degrees while
// the result stays within ±23.4, then tenths up to that limit, where the value stops.
TEST_F(ExtendedKeys, TiltKeysStepAndClamp) {
    EarthTilt = 0;
    std::vector<float> up;
    for (int n = 0; n < 30; ++n) {
        Press(67, kF1);
        up.push_back(EarthTilt);
    }
    // From 0, the first 22 presses give 1, 2, ..., 22, one whole degree each.
    for (int n = 0; n < 22; ++n) EXPECT_EQ(up[n], static_cast<float>(n + 1));
    // At 23 a whole step would reach 24, past 23.4, so the tilt moves in tenths to 23.4 and then
    // stays there for the rest of the 30 presses.
    const float tail[] = {23, 23.1f, 23.2f, 23.3f, 23.4f, 23.4f, 23.4f};
    for (int n = 0; n < 7; ++n) EXPECT_EQ(up[22 + n], tail[n]) << n;

    std::vector<float> down;
    for (int n = 0; n < 60; ++n) {
        Press(68, kF1);
        down.push_back(EarthTilt);
    }
    // 22.4, 21.4, ..., -21.6, then -22.6, -22.7, ..., -23.4.
    for (int n = 0; n < 45; ++n) EXPECT_EQ(down[n], static_cast<float>((224 - 10 * n) / 10.0)) << n;
    // From -21.6 a whole step still fits (-22.6). The next whole step would give -23.6, past
    // -23.4, so the steps turn into tenths.
    EXPECT_EQ(down[45], -22.6f);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(down[46 + n], static_cast<float>((-227 - n) / 10.0)) << n;
    EXPECT_EQ(down.back(), -23.4f);
    // TiltStep keeps the size and sign of the last step taken, here the downward tenth.
    EXPECT_EQ(TiltStep, -0.1f);
}

// Scene keys only name the next scene and ask for a restart. They present no frame and leave the
// world window and AutoZoom to whatever start-up follows.
TEST_F(ExtendedKeys, SceneKeysStartScenesWithoutDrawing) {
    struct Case {
        float code;
        const char* scene;
    };
    // Codes 59 to 63 choose the 2-D scenes kF1 to kF5. The other codes choose the Swift-Tuttle and
    // Jupiter scenes.
    const Case cases[] = {{59, kF1}, {60, kF2}, {61, kF3}, {62, kF4}, {63, kF5},
                          {17, kStImpact}, {23, kStOrbit}, {5, kJupiterTwice}, {18, kJupiterYear},
                          {20, kJupiterNearMiss}, {21, kEarthNotJupiter}, {25, kJupiter10}};
    // The starting scenes cover a 2-D scene, the solar-system and Jupiter families, and a name
    // that is not one of the table constants.
    for (const char* from : {kF2, kEncke, kJupiter10, "Demonstration of impact probabilities"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << from << " " << c.code);
            long presented = host.framesPresented;
            // An unusual window and AutoZoom = 1 act as markers: the checks below fail if the
            // handler touches either.
            SetWorldVariables(1, 2, 3, 4);
            AutoZoom = 1;
            Press(c.code, from);
            EXPECT_EQ(SceneName, c.scene);
            EXPECT_EQ(command, "StartOver");
            EXPECT_EQ(host.framesPresented, presented);
            EXPECT_EQ(AutoZoom, 1);
            EXPECT_EQ(WorldX1, 1.0f);
        }
    }
}

// In the two Swift-Tuttle scenes, the Jupiter key works only while StepCount is below 20000. At
// 19999 it restarts into kJupiterYear; at 20000 the command stays "key" and the scene does not
// change.
TEST_F(ExtendedKeys, JupiterSwitchesInSwiftTuttleScenesOnlyEarlyOn) {
    for (const char* from : {kStImpact, kStOrbit}) {
        StepCount = 19999;
        Press(18, from);
        EXPECT_EQ(command, "StartOver");
        EXPECT_EQ(SceneName, kJupiterYear);
        StepCount = 20000;
        Press(18, from);
        EXPECT_EQ(command, "key");
        EXPECT_EQ(SceneName, from);
        Press(17, from);  // the Swift-Tuttle switches stay
        EXPECT_EQ(SceneName, kStImpact);
    }
    // Outside the Swift-Tuttle scenes no step limit applies: Encke at step 50000 still switches to
    // kJupiter10.
    StepCount = 50000;
    Press(25, kEncke);
    EXPECT_EQ(SceneName, kJupiter10);
}

TEST_F(ExtendedKeys, TwoDimensionalScenesFromSwiftTuttleScenesOnlyEarlyOn) {
    const float codes[] = {59, 60, 61, 62, 63};
    for (const char* from : {kStImpact, kStOrbit}) {
        for (int n = 0; n < 5; ++n) {
            SCOPED_TRACE(testing::Message() << from << " " << codes[n]);
            StepCount = 19999;
            Press(codes[n], from);
            EXPECT_EQ(command, "StartOver");
            EXPECT_EQ(SceneName, kTwoD[n]);
            // Both the first late step, 20000, and a much later one are refused, so the limit is a
            // threshold rather than a single value.
            for (int32_t late : {20000, 250000}) {
                StepCount = late;
                Press(codes[n], from);
                EXPECT_EQ(command, "key");
                EXPECT_EQ(SceneName, from);
            }
        }
    }
    StepCount = 50000;  // elsewhere they work at any step
    Press(61, kEncke);
    EXPECT_EQ(SceneName, kF3);
    Press(62, kJupiter10);
    EXPECT_EQ(SceneName, kF4);
}

// Codes the handler does not use, including a fractional 82.5 and 135, only re-apply the world
// window and present one frame. They leave the screen uncleared and AutoZoom as start-up set it.
TEST_F(ExtendedKeys, UnusedCodesOnlyApplyTheWindowAndPresent) {
    for (float code : {82.0f, 83.0f, 1.0f, 70.0f, 82.5f, 135.0f}) {
        SCOPED_TRACE(code);
        // Each code starts from start-up state, so the AutoZoom check reads the start-up value
        // rather than one left by an earlier loop pass.
        RestoreStartupState();
        SetWorldVariables(1440, -4500, 28800, 10890);
        long presented = host.framesPresented;
        Paint();
        Press(code, kF1);
        EXPECT_EQ(command, "key");
        EXPECT_EQ(host.framesPresented, presented + 1);
        EXPECT_FALSE(Cleared());
        EXPECT_EQ(AutoZoom, 1);
        // The view must still carry the world window; the checks look at its corners 1440 and
        // 10890.
        ViewState v = CurrentView();
        EXPECT_TRUE(v.hasWorld);
        EXPECT_EQ(v.wx1, 1440);
        EXPECT_EQ(v.wy2, 10890);
    }
}

// The arrow codes shift the window by 5% of a span: 0.05 * 15390 = 769.5 vertically and 0.05 *
// 27360 = 1368 sideways. PgUp (73) pulls each side in by a quarter of the span, 6840 and 3847.5,
// leaving half. PgDn (81) pushes each side out by a quarter, giving 1.5 times the span. Codes 74,
// 76 and 78 keep the window.
TEST_F(ExtendedKeys, PanAndZoomKeys) {
    struct Case {
        float code;
        double x1, y1, x2, y2;  // from the Home window (w 27360, h 15390)
    };
    const Case cases[] = {
        {72, 1440, -4500 - 769.5, 28800, 10890 - 769.5},
        {80, 1440, -4500 + 769.5, 28800, 10890 + 769.5},
        {75, 1440 + 1368, -4500, 28800 + 1368, 10890},
        {77, 1440 - 1368, -4500, 28800 - 1368, 10890},
        {73, 1440 + 6840, -4500 + 3847.5, 28800 - 6840, 10890 - 3847.5},
        {81, 1440 - 6840, -4500 - 3847.5, 28800 + 6840, 10890 + 3847.5},
        {74, 1440, -4500, 28800, 10890},
        {76, 1440, -4500, 28800, 10890},
        {78, 1440, -4500, 28800, 10890},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetWorldVariables(1440, -4500, 28800, 10890);
        AutoZoom = 1;
        // A non-empty KeyBuffer, so the check that these keys empty it can fail.
        KeyBuffer = "x";
        long presented = host.framesPresented;
        Paint();
        Press(c.code, kF2);
        // The world variables are floats, so the expected doubles are rounded the same way before
        // they are compared.
        EXPECT_EQ(WorldX1, static_cast<float>(c.x1));
        EXPECT_EQ(WorldY1, static_cast<float>(c.y1));
        EXPECT_EQ(WorldX2, static_cast<float>(c.x2));
        EXPECT_EQ(WorldY2, static_cast<float>(c.y2));
        // Every key in this group switches automatic zoom off, clears the screen and presents
        // once, even the three that leave the window as it was.
        EXPECT_EQ(AutoZoom, 0);
        EXPECT_EQ(KeyBuffer, "");
        EXPECT_TRUE(Cleared());
        EXPECT_EQ(host.framesPresented, presented + 1);
        ViewState v = CurrentView();
        EXPECT_EQ(v.wx1, WorldX1);
        EXPECT_EQ(v.wx2, WorldX2);
    }
}

// PgUp halves the span: 27360 becomes 13680. PgDn then adds a quarter of that on each side: 13680
// + 2 * 3420 = 20520, which is 0.75 of the start.
TEST_F(ExtendedKeys, PgUpThenPgDnLeavesThreeQuarters) {
    Press(73, kF1);
    Press(81, kF1);
    EXPECT_EQ(WorldX2 - WorldX1, 27360 * 0.75f);
    EXPECT_EQ(WorldY2 - WorldY1, 15390 * 0.75f);
}

// PgUp and PgDn skip a change that would leave no usable 32-bit window, and still
// switch the zoom off, clear and present.
TEST_F(ExtendedKeys, ZoomKeysStopAtUsableWindows) {
    // For each direction, 300 presses from Home should end at a window that can no longer change.
    // Every press must still leave a positive, finite window.
    for (float code : {73.0f, 81.0f}) {
        SCOPED_TRACE(code);
        SetWorldVariables(1440, -4500, 28800, 10890);
        int changes = 0;
        for (int n = 0; n < 300; ++n) {
            float before[4] = {WorldX1, WorldY1, WorldX2, WorldY2};
            AutoZoom = 1;
            long presented = host.framesPresented;
            // Repainting only every 60th press keeps the loop short while still checking that the
            // zoom keys clear the screen.
            const bool probe = n % 60 == 59;
            if (probe) Paint();
            Press(code, kF1);
            EXPECT_EQ(AutoZoom, 0);
            if (probe) {
                EXPECT_TRUE(Cleared());
            }
            EXPECT_EQ(host.framesPresented, presented + 1);
            float w = WorldX2 - WorldX1, h = WorldY2 - WorldY1;
            ASSERT_TRUE(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)) << n;
            // A press counts as a change only when a corner moved, so refused presses show up as a
            // count well below 300.
            if (before[0] != WorldX1 || before[1] != WorldY1 || before[2] != WorldX2 || before[3] != WorldY2) ++changes;
            ViewState v = CurrentView();
            ASSERT_TRUE(v.hasWorld);
            ASSERT_EQ(v.wx1, WorldX1);
        }
        if (code == 73)
            EXPECT_LT(changes, 60);   // about 25 halvings, then nothing more
        else
            EXPECT_LT(changes, 260);  // about 200 widenings before 32 bits overflow
        EXPECT_GT(changes, 20);
    }
    // From the widest window the other way works again.
    Press(73, kF1);
    // After the widest PgDn window, PgUp narrows it again below 3.0E38, so the limit does not lock
    // the window.
    EXPECT_LT(WorldX2 - WorldX1, 3.0E38f);
    // Neither direction may make the host report a failure, even at the limits.
    EXPECT_TRUE(host.failures.empty());
}

// Home (71) sets a preset chosen by scene family and ViewName. Both Swift-Tuttle scenes share one
// window for the views shown, Encke's depends on the view, and the Jupiter scenes share one. The
// 2-D family and names not in the scene table get the 1440, -4500, 28800, 10890 window.
TEST_F(ExtendedKeys, HomePresets) {
    struct Case {
        const char* scene;
        const char* view;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {kStImpact, "Back", -9E8f, -1.94E9f, 9E9f, 3.64E9f},
        {kStOrbit, "Trio", -9E8f, -1.94E9f, 9E9f, 3.64E9f},
        {kEncke, "Trio", -7E8f, -3.374E8f, 8.54E8f, 5.374E8f},
        {kEncke, "Top", -4.05E8f, -3.645E8f, 8.91E8f, 3.645E8f},
        {kEarthNotJupiter, "Left", -4.8E9f, -2.7E9f, 4.8E9f, 2.7E9f},
        {kJupiterYear, "Left", -4.8E9f, -2.7E9f, 4.8E9f, 2.7E9f},
        // The family comes from the scene table, not from words in the name.
        {"Some scene with Impact Jupiter inside", "Left", 1440, -4500, 28800, 10890},
        {kF3, "Trio", 1440, -4500, 28800, 10890},
        {"impact jupiter", "Left", 1440, -4500, 28800, 10890},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ViewName = c.view;
        // A marker window, so that a Home press that set nothing would fail every case.
        SetWorldVariables(5, 6, 7, 8);
        Press(71, c.scene);
        EXPECT_EQ(WorldX1, c.x1);
        EXPECT_EQ(WorldY1, c.y1);
        EXPECT_EQ(WorldX2, c.x2);
        EXPECT_EQ(WorldY2, c.y2);
    }
}

// End (79) gives fixed windows: one shared by all five 2-D scenes, which leaves CloseUpView as it
// was, and a ±9.6E8 by ±5.4E8 window for every Jupiter scene.
TEST_F(ExtendedKeys, EndViews) {
    for (const char* scene : kTwoD) {
        CloseUpView = "No";
        Press(79, scene);
        EXPECT_EQ(WorldX1, -43740.0f);
        EXPECT_EQ(WorldY1, -132000.0f);
        EXPECT_EQ(WorldX2, 445477.0f);
        EXPECT_EQ(WorldY2, 143198.0f);
        EXPECT_EQ(CloseUpView, "No");
    }
    for (const char* scene : kJupiters) {
        Press(79, scene);
        EXPECT_EQ(WorldX1, -9.6E8f);
        EXPECT_EQ(WorldY1, -5.4E8f);
        EXPECT_EQ(WorldX2, 9.6E8f);
        EXPECT_EQ(WorldY2, 5.4E8f);
    }
}

// In the three solar-system scenes, End toggles CloseUpView. Switching it on centres a ±9.9E8 by
// ±5.57E8 window on the nucleus at particle (150, 150), seen from ViewName. Trio gets the 2-D End
// window instead. Switching it off returns the same window centred on the origin.
TEST_F(ExtendedKeys, EndInTheSolarSystemScenesSwitchesCloseUpAndWideView) {
    ParticleX(150, 150) = 1.5E8;
    ParticleY(150, 150) = -2.5E7;
    ParticleZ(150, 150) = 3.0E6;
    struct Case {
        const char* view;
        const char* rotate;
        double cx, cy;
        bool centred;
    };
    // The rotation angle in radians. With AutoRotate "On" or empty, the Top view's vertical centre
    // is y·sin b + z·cos b. With "Off" it is y itself, and the Back view with "Hold" expects -z
    // unrotated.
    const double b = DegreesToRadians(static_cast<float>(33.3));
    const Case cases[] = {
        {"Top", "Off", 1.5E8, -2.5E7, true},
        {"Top", "On", 1.5E8, -2.5E7 * std::sin(b) + 3.0E6 * std::cos(b), true},
        {"Top", "", 1.5E8, -2.5E7 * std::sin(b) + 3.0E6 * std::cos(b), true},
        {"Front", "Off", 1.5E8, 3.0E6, true},
        {"Bottom", "Off", 1.5E8, 2.5E7, true},
        {"Back", "Hold", 1.5E8, -3.0E6, true},
        {"LeftSide", "Off", 3.0E6, -2.5E7, true},
        {"RightSide", "Off", -3.0E6, -2.5E7, true},
        {"Trio", "Off", 0, 0, false},
    };
    // Read by the handler for the rotated cases. It is set once, because the cases only change
    // ViewName and AutoRotate.
    RotationAngle = 33.3;
    for (const char* scene : {kEncke, kStOrbit, kStImpact}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << scene << " " << c.view << " " << c.rotate);
            ViewName = c.view;
            AutoRotate = c.rotate;
            CloseUpView = "No";
            Press(79, scene);
            EXPECT_EQ(CloseUpView, "Yes");
            if (c.centred) {
                EXPECT_EQ(WorldX1, static_cast<float>(c.cx - 9.9E8));
                EXPECT_EQ(WorldY1, static_cast<float>(c.cy - 5.57E8));
                EXPECT_EQ(WorldX2, static_cast<float>(c.cx + 9.9E8));
                EXPECT_EQ(WorldY2, static_cast<float>(c.cy + 5.57E8));
            } else {
                EXPECT_EQ(WorldX1, -43740.0f);
                EXPECT_EQ(WorldY2, 143198.0f);
            }
            // The second press in each case switches the close-up off and goes back to the wide
            // window, whatever the view.
            Press(79, scene);
            EXPECT_EQ(CloseUpView, "No");
            EXPECT_EQ(WorldX1, -9.9E8f);
            EXPECT_EQ(WorldY1, -5.57E8f);
            EXPECT_EQ(WorldX2, 9.9E8f);
            EXPECT_EQ(WorldY2, 5.57E8f);
        }
    }
    // The third press centres on the nucleus where it is then.
    ViewName = "Top";
    AutoRotate = "Off";
    ParticleX(150, 150) = -7.0E7;
    Press(79, kEncke);
    Press(79, kEncke);
    Press(79, kEncke);
    EXPECT_EQ(CloseUpView, "Yes");
    EXPECT_EQ(WorldX1, static_cast<float>(-7.0E7 - 9.9E8));
}

// F6 outside the solar-system scenes: the next radius and a fresh disc at the
// nucleus, in the nucleus's own plane.
TEST_F(ExtendedKeys, CometDiscRebuild) {
    // A 2-D scene, where F6 rebuilds the comet disc instead of switching outgassing.
    EarthScene(kF1);
    struct Case {
        int16_t before, after;
    };
    // The radius steps by 25 and wraps: 0 gives 25, 25 gives 50, 125 gives 150, and 150 wraps back
    // to 25.
    for (const Case c : {Case{0, 25}, Case{25, 50}, Case{125, 150}, Case{150, 25}}) {
        UserCometRadius = c.before;
        // Empty rather than "Yes", because the last check shows that with outgassing on, F6 keeps
        // the comet.
        OutgasOn = "";
        // Sentinel values over rows 0 to 405, every fifth column. Cells the rebuild must overwrite
        // or leave alone can then be told apart.
        for (int i = 0; i <= 405; ++i)
            for (int j = 0; j <= 405; j += 5) {
                ParticleState(i, j) = 1.2;
                ParticleZ(i, j) = 99;
                ParticleColour(i, j) = 7;
            }
        // Nucleus position and velocity. The disc must copy the position as offsets and the
        // velocity to its live cells.
        ParticleX(150, 150) = 12345.25;
        ParticleY(150, 150) = -678.5;
        ParticleZ(150, 150) = 42.125;
        ParticleVX(150, 150) = 30.1;
        ParticleVY(150, 150) = -4.7;
        ParticleVZ(150, 150) = 0.5;
        LoopK = 1;
        Press(64, kF1);
        SCOPED_TRACE(c.before);
        EXPECT_EQ(UserCometRadius, c.after);
        EXPECT_EQ(CometRadius, c.after);
        EXPECT_EQ(CometVX, 30.1f);
        EXPECT_EQ(CometVY, -4.7f);
        // The rebuild loops run from 1 to 400 and leave both counters one past the end.
        EXPECT_EQ(LoopI, 401);
        EXPECT_EQ(LoopJ, 401);
        int live = 0;
        for (int i = 1; i <= 400; ++i) {
            for (int j = 1; j <= 400; ++j) {
                // Distance from the nucleus cell (150, 150), rounded to float as the radius test
                // expects. A cell is live when that distance is at most the new radius.
                const float d = static_cast<float>(std::sqrt(static_cast<double>((i - 150) * (i - 150) + (j - 150) * (j - 150))));
                const bool inside = d <= static_cast<float>(c.after);
                EXPECT_EQ(ParticleState(i, j), inside ? 1 : 0);
                // Every cell from 1 to 400 is placed at the nucleus plus its index offset and in
                // the nucleus's z plane, live or not.
                EXPECT_EQ(ParticleX(i, j), 12345.25f + static_cast<float>(i - 150));
                EXPECT_EQ(ParticleY(i, j), -678.5f + static_cast<float>(j - 150));
                EXPECT_EQ(ParticleZ(i, j), 42.125);
                if (inside) {
                    ++live;
                    // Live colours grade across the disc, for example cell (150, 150) gives (255,
                    // 25, 50).
                    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(i, j)),
                              MakeColor(255, std::nearbyint(i / 6.0), std::nearbyint(j / 3.0)));
                    // The float rounding of 30.1 stored as a double, matching CometVX being a
                    // float.
                    EXPECT_EQ(ParticleVX(i, j), static_cast<double>(30.1f));
                    EXPECT_EQ(ParticleVZ(i, j), 0.5);
                }
                // Stops at the first failure so that a broken rebuild does not report up to 160000
                // mismatches.
                if (HasFailure()) return;
            }
        }
        // A disc of radius r covers about 3.14·r² cells. For r = 25 that is about 1963, more than
        // 3 · 625 = 1875.
        EXPECT_GT(live, 3 * c.after * c.after);
        // Row and column 0 and slots past 400 are not touched.
        EXPECT_EQ(ParticleState(0, 150), 1.2);
        EXPECT_EQ(ParticleState(150, 0), 1.2);
        EXPECT_EQ(ParticleState(401, 150), 1.2);
        EXPECT_EQ(ParticleZ(405, 405), 99);
    }
    // Outgassing scenes keep their comet.
    OutgasOn = "Yes";
    UserCometRadius = 50;
    Press(64, kF1);
    EXPECT_EQ(UserCometRadius, 50);
}

}  // namespace

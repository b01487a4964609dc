// The globe scene's set-up: planet radius, cleared field and tracks, the first
// window, the comet tables, the pre-computation's footprints and debris bands, the
// "Egypt" eruption, the speed filter, the coastline orientation and the switches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/scene_table.h"
#include "globe/globe_test_support.h"

using namespace globe_test;

namespace {

// Expected contents of one comet slot, in the order the brace rows below give them: slot number,
// radius, position, velocity and colour.
struct SlotRow {
    int slot;
    float radius;
    double x, y, z, vx, vy, vz;
    uint32_t colour;
};

// Every field is compared with exact equality, so each table value must match the stored float or
// double to the last bit. For example, 27.5f for MARS is exactly representable. SCOPED_TRACE tags
// any failure with the scene and the slot number.
void ExpectSlot(const SlotRow& r, const std::string& scene) {
    SCOPED_TRACE(scene + " slot " + std::to_string(r.slot));
    EXPECT_EQ(CometSlotSize(r.slot), r.radius);
    EXPECT_EQ(CometSlotX(r.slot), r.x);
    EXPECT_EQ(CometSlotY(r.slot), r.y);
    EXPECT_EQ(CometSlotZ(r.slot), r.z);
    EXPECT_EQ(CometSlotVX(r.slot), r.vx);
    EXPECT_EQ(CometSlotVY(r.slot), r.vy);
    EXPECT_EQ(CometSlotVZ(r.slot), r.vz);
    // The cast lets the unsigned constants below, whose top byte is set, compare with the stored
    // colour, whatever its signedness.
    EXPECT_EQ(static_cast<uint32_t>(CometSlotColour(r.slot)), r.colour);
}

// Each colour is 0xAARRGGBB with full alpha, and each name matches its red, green and blue bytes.
const uint32_t kGreen = 0xFF00FF00u, kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu,
               kYellow = 0xFFFFFF00u, kCyan = 0xFF00FFFFu, kMagenta = 0xFFFF00FFu;

}  // namespace

// Each scene starts from a dirty state: a zoomed window, a pending key and trails on. The test
// then checks that StartGlobe puts back the same window, empties the key buffer, switches off
// trails and speed colours, and zeroes the clock.
TEST_F(GlobeFixture, EverySceneStartsWithItsRadiusWindowSwitchesAndSpin) {
    struct Case {
        const char* scene;
        double radius;
        const char* view;
        const char* impactStarted;
        float lastSlot;
    };
    // The five impact scenes open in the Front view with no impact started. The six sky scenes
    // open in the Top view with ImpactStarted already "Yes". Only "Venus and Encke" and the
    // Origins scene use slots up to 7.
    const Case cases[] = {
        {"Egypt", 6371, "Front", "No", 4},
        {"Saginaw 1", 6371, "Front", "No", 4},
        {"Saginaw 2", 6371, "Front", "No", 4},
        {"Carolina Bays", 6371, "Front", "No", 4},
        {"MARS", 3396, "Front", "No", 4},
        {"Mercury and Encke", 2439.7, "Top", "Yes", 4},
        {"Venus and Encke", 6052, "Top", "Yes", 7},
        {"Earth and Encke Nov", 6371, "Top", "Yes", 4},
        {"Earth and Encke July", 6371, "Top", "Yes", 4},
        {"Earth and ST", 6371, "Top", "Yes", 4},
        {"Encke and Swift-Tuttle Origins", 6371, "Top", "Yes", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Whatever the scene before left: a zoomed window and other switches.
        test_support::SetWorldVariables(-5, -5, 5, 5);
        KeyBuffer = "x";
        KeepTrails = "Yes";
        StartGlobe(c.scene);
        // The comparison is exact, so 2439.7 must be set from the same double literal.
        EXPECT_EQ(PlanetRadius, c.radius);
        EXPECT_EQ(WorldX1, -14850.0f);
        EXPECT_EQ(WorldY1, -8355.0f);
        EXPECT_EQ(WorldX2, 14850.0f);
        EXPECT_EQ(WorldY2, 8355.0f);
        EXPECT_EQ(KeyBuffer, "");
        EXPECT_EQ(w.GlobeView, c.view);
        EXPECT_EQ(w.ImpactStarted, c.impactStarted);
        EXPECT_EQ(w.LastCometSlot, c.lastSlot);
        EXPECT_EQ(w.SceneTime, 0.0f);
        EXPECT_EQ(w.AirDrag, "Yes");
        EXPECT_EQ(LabelMode, "Both");
        EXPECT_EQ(SpeedColours, "No");
        EXPECT_EQ(DisplayFires, "No");
        EXPECT_EQ(KeepTrails, "No");
        EXPECT_EQ(EarthRotationStep, 7.272205217592593E-05);
        // Footprint numbers run up to 100, so the count left by the pre-computation never exceeds
        // that.
        EXPECT_LE(ImpactCount, 100);
    }
}

// Only CommonSceneSetUp runs here. Its effects carry from one scene into the next because the test
// changes nothing between the calls.
TEST_F(GlobeFixture, CoreSetUpOfTheGlobeScenes) {
    // Seed 32, the central body's GM, CometVX -40 where the core sets it, and the
    // planet held still for "Egypt".
    CometVX = 3;
    EarthRotation = "Yes";
    CoreSetUp("Egypt");
    // The mask keeps bits 8 to 23 of the random state, so only those bits are pinned for seed 32.
    EXPECT_EQ(RandomState() & 0xFFFF00u, 0x404000u);
    EXPECT_EQ(CometVX, -40.0f);
    EXPECT_EQ(EarthRotation, "No");
    EXPECT_EQ(GravConst, 6.67408E-11);
    EXPECT_EQ(SunMass, 1.9891E30);
    const double earthGM = PlanetGM;
    // The GM tolerances are about 2.5 parts in 10,000 of each value: for example, 1E11 / 3.986E14
    // ≈ 2.5E-4.
    EXPECT_NEAR(earthGM, 3.986E14, 1E11);
    CoreSetUp("MARS");
    EXPECT_NEAR(PlanetGM, 4.283E13, 1E10);
    CoreSetUp("Venus and Encke");
    EXPECT_NEAR(PlanetGM, 3.2486E14, 1E11);
    // CometVX is set to 3 again so that the assertion below shows Mercury's set-up leaves it alone
    // rather than setting it to 3.
    CometVX = 3;
    CoreSetUp("Mercury and Encke");
    EXPECT_NEAR(PlanetGM, 2.2032E13, 1E10);
    EXPECT_EQ(CometVX, 3.0f) << "the Encke sky scenes keep what the scene before left";
    // Nothing sets the rotation back.
    CoreSetUp("Carolina Bays");
    EXPECT_EQ(EarthRotation, "No");
}

// Each scene is spot-checked on one or two slots against its table values.
TEST_F(GlobeFixture, CometTablesFillTheirSlots) {
    StartGlobe("Egypt");
    ExpectSlot({0, 10, -5820, -18500, 2130, 1, 60, 4, kGreen}, "Egypt");
    ExpectSlot({4, 3, -5748.5, -18200, 2240, 1, 60, 4, kYellow}, "Egypt");
    // Slot 5 got the per-pass velocity at the pass that ended the loop.
    EXPECT_EQ(CometSlotVY(5), 60);

    StartGlobe("Saginaw 1");
    // "Saginaw 1" puts the same comet in all five slots.
    for (int c = 0; c <= 4; ++c) ExpectSlot({c, 15, 249, -9701, 14949, -15.9, 30.69, -34.14, kYellow}, "Saginaw 1");
    StartGlobe("Saginaw 2");
    ExpectSlot({0, 15, 249, -9701, 14949, -15.9, 30.69, -34.14, kYellow}, "Saginaw 2");
    // "Saginaw 2" keeps slot 0's velocity but moves later slots: slot 2 sits at x 248.4 and y
    // -9246, against 249 and -9701 for slot 0.
    ExpectSlot({2, 15, 248.4, -9246, 14947, -15.9, 30.69, -34.14, kGreen}, "Saginaw 2");

    StartGlobe("Carolina Bays");
    ExpectSlot({0, 25, 2844, 0, 14622, -25.2, 0, -34.05, kGreen}, "Carolina Bays");
    ExpectSlot({3, 6, 3165, -40, 15045, -25.2, 0, -34.05, kWhite}, "Carolina Bays");

    StartGlobe("MARS");
    ExpectSlot({2, 27.5f, -2149, -4095, 14300, -2.3, 8.2, -26.4, kRed}, "MARS");
    // The two MARS slots differ only in x, by a factor of ten.
    ExpectSlot({3, 27.5f, -21490, -4095, 14300, -2.3, 8.2, -26.4, kRed}, "MARS");

    StartGlobe("Mercury and Encke");
    ExpectSlot({2, 40, 6800, 65000, 1500, -2.6, -19.1, 0, kBlue}, "Mercury and Encke");
    ExpectSlot({3, 40, -1745, 65000, 1745, 0, -19.1, 0, kWhite}, "Mercury and Encke");

    StartGlobe("Venus and Encke");
    ExpectSlot({3, 40, -80000, -3300, 0, 32, -1.21, 0, kYellow}, "Venus and Encke");
    ExpectSlot({5, 40, 55000, -3900, 0, -32, -1.4, 0, kMagenta}, "Venus and Encke");
    // Slot 7 has only the per-pass values.
    EXPECT_EQ(CometSlotSize(7), 40.0f);
    EXPECT_EQ(CometSlotVY(7), -13);

    StartGlobe("Earth and ST");
    ExpectSlot({2, 40, 57000, -128900, 150000, -17, 35.5, -40, kRed}, "Earth and ST");
    StartGlobe("Earth and Encke Nov");
    ExpectSlot({4, 20, -61000, -80000, 3070, 19, 22.1, 0, kCyan}, "Earth and Encke Nov");
    StartGlobe("Earth and Encke July");
    ExpectSlot({0, 40, -14700, -14950, 3880, -2, 28, 0, kMagenta}, "Earth and Encke July");
    StartGlobe("Encke and Swift-Tuttle Origins");
    ExpectSlot({6, 100, -147000, -14950, 3880, 28.5, 1.6, -0.3, kMagenta}, "Encke and Swift-Tuttle Origins");
    // The Origins scene's slot 0 is checked on two velocity parts only.
    EXPECT_EQ(CometSlotVY(0), -10);
    EXPECT_EQ(CometSlotVZ(0), -0.15);
}

// Frames move the slots themselves: after 50 frames, slot 0 has left z 14622. A second start must
// reload them from the table.
TEST_F(GlobeFixture, SecondStartGivesTheSameSlotsWhateverTheFramesDid) {
    StartGlobe("Carolina Bays");
    for (int n = 0; n < 50; ++n) Frame();
    EXPECT_NE(CometSlotZ(0), 14622);
    StartGlobe("Carolina Bays");
    EXPECT_EQ(CometSlotZ(0), 14622);
    EXPECT_EQ(CometSlotVZ(0), -34.05);
}

// For each scene, the first footprint with a non-zero x or y is taken, turned into latitude and
// longitude, and checked against a box around the place named below.
TEST_F(GlobeFixture, FirstContactsLieWhereTheScenesAreAbout) {
    struct Case {
        const char* scene;
        int slot;
        double lat1, lat2, lon1, lon2;
    };
    // Saginaw Bay; the north of Lake Michigan; Orcus Patera; northern Egypt.
    const Case cases[] = {
        {"Saginaw 1", 0, 43.5, 44.3, -84.0, -83.2},
        {"Carolina Bays", 0, 44.5, 46.0, -88.0, -86.0},
        {"MARS", 0, 13.0, 18.0, 176.0, 181.0},
        {"Egypt", 1, 27.0, 31.0, 25.0, 33.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        StartGlobe(c.scene);
        int first = 0;
        // A footprint counts as empty when both x and y are zero. A footprint lying exactly on the
        // z axis would therefore be passed over.
        for (int n = 1; n <= 100 && first == 0; ++n)
            if (ImpactX(n, c.slot) != 0 || ImpactY(n, c.slot) != 0) first = n;
        // ASSERT returns from the whole test, so a scene with no footprint leaves the scenes after
        // it unchecked.
        ASSERT_GT(first, 0);
        double x = ImpactX(first, c.slot), y = ImpactY(first, c.slot), z = ImpactZ(first, c.slot);
        LatLon ll{};
        if (std::string(c.scene) == "MARS") {
            // MarsLatLon gives longitudes from 0 to 360, so the box from 176 to 181 needs no wrap
            // at 180.
            ll = MarsLatLon(x, y, z);
        } else {
            if (std::string(c.scene) == "Egypt") {
                // Into the frame of the outline file: the set-up's turns undone.
                const double b = 0.4084, a = 1.74;
                const double y2 = y * std::cos(b) - z * std::sin(b), z2 = y * std::sin(b) + z * std::cos(b);
                const double x3 = x * std::cos(a) - y2 * std::sin(a), y3 = x * std::sin(a) + y2 * std::cos(a);
                x = x3, y = y3, z = z2;
            }
            ll = EarthLatLon(x, y, z);
        }
        EXPECT_GE(ll.lat, c.lat1);
        EXPECT_LE(ll.lat, c.lat2);
        EXPECT_GE(ll.lon, c.lon1);
        EXPECT_LE(ll.lon, c.lon2);
    }
}

// Each slot's rows of one band hold 300 layers: 1 to 50 shallow, 51 to 250 middle and 251 to 300
// deep. Particles that fly have state 1.2, and those left intact have 2.0. For example, with r 10
// and a deepest depth of 5, 12 shallow layers fly, 50 middle and 12 deep.
TEST_F(GlobeFixture, BandsHoldTheLayersTheDeepestContactReached) {
    // The comet loop by hand, to know every slot's deepest depth: per band row the
    // shallow, middle and deep layers the depth reaches fly, the rest stay intact.
    for (const char* scene : {"Saginaw 2", "Carolina Bays", "MARS", "Egypt"}) {
        SCOPED_TRACE(scene);
        // This is the seed the fixture's SetUp uses, so the hand-run loop follows the same random
        // path as StartGlobe.
        SetRandomState(327680);
        CoreSetUp(scene);
        ParticleRows = "No";  // no row presets over slot 4's last row
        PrecomputePreparation(w);
        w.LastCometSlot = 7;
        float deepest[5] = {};
        for (int c = 0; c <= 4; ++c) {
            w.PrecomputeSlot = static_cast<float>(c);
            ApplyCometTable(w, c);
            PrecomputeSlotContacts(w);
            deepest[c] = w.DeepestDepth;
        }
        const bool egypt = std::string(scene) == "Egypt";
        const bool reference = !egypt && std::string(scene) != "MARS";
        // The first and last rows of each slot's band: 75 rows for slot 0, 20 for slot 1, 15 each
        // for slots 2 and 3, and 25 for slot 4.
        const int bands[5][2] = {{1, 75}, {76, 95}, {96, 110}, {111, 125}, {126, 150}};
        for (int c = 0; c <= 4; ++c) {
            const double r = CometSlotSize(c);
            const float d = deepest[c];
            int shallow = 0, middle = 0, deep = 0;
            if (d > 0) {
                // The float arithmetic, then truncation toward zero, give layer counts that match
                // whole layers reached. For example, 50*5/20 = 12.5 becomes 12.
                shallow = static_cast<int>(std::min(50.0f, static_cast<float>((50.0f * d) / (2 * r))));
                const float m = std::min(200.0f, static_cast<float>((200.0f * d) / (2 * r))) + 50;
                // m runs from 50 to 250, so at least one whole middle layer must be reached before
                // any middle layer flies.
                middle = m >= 51 ? static_cast<int>(m) - 50 : 0;
                const float k = std::min(50.0f, static_cast<float>((50.0f * d) / (2 * r))) + 250;
                // No deep layer flies in "Egypt", whatever the depth.
                deep = egypt ? 0 : (k >= 251 ? static_cast<int>(k) - 250 : 0);
            }
            for (int i = bands[c][0]; i <= bands[c][1]; ++i) {
                for (int j = 1; j <= 300; ++j) {
                    // The reference scenes keep rows 1 to 5, layers 1 to 5, for their own block,
                    // so those cells are skipped here.
                    if (reference && i <= 5 && j <= 5) continue;
                    const double state = ParticleState(i, j);
                    if (d == 0) {
                        // A slot with no contact leaves its band at zero, not at the intact state
                        // 2.0.
                        ASSERT_EQ(state, 0) << "untouched slot " << c << " row " << i;
                        continue;
                    }
                    const bool flies = j <= shallow || (j >= 51 && j <= 50 + middle) || (j >= 251 && j <= 250 + deep);
                    ASSERT_EQ(state, flies ? 1.2 : 2.0) << "slot " << c << " row " << i << " layer " << j;
                }
            }
        }
        if (reference) {
            // The reference block: 25 flying particles in rows and layers 1 to 5.
            EXPECT_EQ(ParticleState(5, 5), 1.2);
            EXPECT_EQ(ParticleSize(5, 5), 125);
            EXPECT_EQ(ParticleX(5, 5), -450);
            EXPECT_EQ(ParticleY(5, 5), 10050);
            EXPECT_EQ(ParticleZ(5, 5), 650);
        }
    }
}

// The limit depends on the size of CometVX: below 1.1 it is 200,000; from 1.1 to 10, both ends
// included, it is 2,000,000; above 10 it is 800,000. NaN ends up in the last tier. Negative speeds
// fall into the tier of their size.
TEST_F(GlobeFixture, StepLimitFollowsTheSizeOfCometVX) {
    struct Case {
        float vx;
        float limit;
    };
    const Case cases[] = {{0, 200000},     {1.0999999f, 200000}, {1.1f, 2000000},
                          {-10, 2000000},  {10.000001f, 800000}, {-40, 800000},
                          {std::numeric_limits<float>::quiet_NaN(), 800000}};
    for (const Case& c : cases) {
        CometVX = c.vx;
        StartScene("Earth and ST");
        test_support::SetWorldVariables(-14850, -8355, 14850, 8355);
        // A fresh record, so that no StepLimit from an earlier case can pass the check.
        GlobeWork fresh;
        PrecomputePreparation(fresh);
        EXPECT_EQ(fresh.StepLimit, c.limit) << c.vx;
    }
}

// The preparation draws the waiting notice and the planet disc. The disc's centre pixel is bluish
// for the Earth scenes and reddish for MARS. The footprint count is left at zero.
TEST_F(GlobeFixture, PreparationShowsTheDiscAndTheNotice) {
    CoreSetUp("Carolina Bays");
    PrecomputePreparation(w);
    const ::Frame& f = host.lastFrame;
    EXPECT_TRUE(test_support::CellsShowText(f, 17, 90, " Calculating for 5 seconds. Please Wait",
                                            ForegroundColour(), BackgroundColour()));
    // The disc's innermost circle, (110, 110, 170), is the centre pixel alone.
    double px, py;
    ASSERT_TRUE(WorldToPixel(0, 0, px, py));
    EXPECT_EQ(test_support::PixelAt(f, static_cast<int>(px), static_cast<int>(py)), MakeColor(110, 110, 170));
    EXPECT_EQ(ImpactCount, 0);

    // CoreSetUp sets the same window again, so px and py from the "Carolina Bays" conversion still
    // point at the planet's centre.
    CoreSetUp("MARS");
    PrecomputePreparation(w);
    EXPECT_EQ(test_support::PixelAt(host.lastFrame, static_cast<int>(px), static_cast<int>(py)),
              MakeColor(170, 110, 110));
}

// The comet's centre passes x = 0 at 6376 from the planet's centre. With radius 10 and planet
// radius 6371, its depth there is 10 + 6371 - 6376 = 5.
TEST_F(GlobeFixture, FootprintsOnlyWhereTheContactDeepens) {
    // One comet of radius 10 grazing the planet: each footprint is deeper than the
    // one before, and the steps on the way out record nothing.
    CoreSetUp("Earth and ST");
    PrecomputePreparation(w);
    CometSlotSize(0) = 10;
    CometSlotX(0) = -60000;
    CometSlotY(0) = 0;
    CometSlotZ(0) = 6371 + 5;
    CometSlotVX(0) = 30;
    CometSlotVY(0) = 0;
    CometSlotVZ(0) = 0;
    w.PrecomputeSlot = 0;
    PrecomputeSlotContacts(w);
    ASSERT_GT(ImpactCount, 1);
    double previous = 0;
    for (int n = 1; n <= ImpactCount; ++n) {
        const double d = std::sqrt(ImpactX(n, 0) * ImpactX(n, 0) + ImpactY(n, 0) * ImpactY(n, 0) +
                                   ImpactZ(n, 0) * ImpactZ(n, 0));
        // This is the depth the test measures: the comet radius plus the planet radius, minus the
        // footprint's distance from the centre.
        const double depth = 10 + 6371 - d;
        EXPECT_GT(depth, previous) << n;
        previous = depth;
        EXPECT_LE(ImpactFootRadius(n, 0), 10);
    }
    // The entry after the last footprint must still be zero, so nothing was written past the
    // count.
    EXPECT_EQ(ImpactX(ImpactCount + 1, 0), 0);
    // The band was reserved, but the sky scenes make no debris.
    EXPECT_EQ(ParticleState(1, 1), 2);
    EXPECT_EQ(ParticleColour(1, 1), static_cast<int32_t>(MakeColor(100, 0, 255)));
    EXPECT_EQ(CurrentCometColour, static_cast<int32_t>(MakeColor(0, 255, 0)));
    // The slot itself is never written.
    EXPECT_EQ(CometSlotX(0), -60000);
}

// The count starts at 95, so footprints 96 to 100 fill the table, and any later footprint goes to
// number 100.
TEST_F(GlobeFixture, FootprintsBeyondTheHundredthGoToNumberHundred) {
    CoreSetUp("Earth and ST");
    PrecomputePreparation(w);
    // A slow comet sinking straight in: every step deeper, until buried.
    CometSlotSize(1) = 40;
    // The comet starts one unit deep (40 + 6371 - 6410) and sinks 0.05 per step.
    CometSlotX(1) = 6371 + 39;
    CometSlotY(1) = 0;
    CometSlotZ(1) = 0;
    CometSlotVX(1) = -0.05;
    CometSlotVY(1) = 0;
    CometSlotVZ(1) = 0;
    ImpactCount = 95;
    // A non-zero radius set beforehand, so a footprint that keeps the previous radius still shows
    // as positive.
    w.FootprintRadius = 3.5f;
    w.PrecomputeSlot = 1;
    PrecomputeSlotContacts(w);
    EXPECT_EQ(ImpactCount, 100);
    EXPECT_NE(ImpactX(100, 1), 0);
    // Slot 0 was never run here, so its entry 100 stays empty.
    EXPECT_EQ(ImpactX(100, 0), 0);
    // The last footprint lies deeper than 2r: it keeps the radius of the one before.
    EXPECT_GT(ImpactFootRadius(100, 1), 0);
}

// Checks that slots 0 to 15 and their footprints 0 to 100 hold only finite values after three
// frames.
TEST_F(GlobeFixture, CometSlotsAtTheCentreLeaveNoNaN) {
    // Passes 5 to 7 of "Earth and ST" pre-compute slots its table does not fill;
    // after program start they hold zero: a comet at rest at the centre.
    StartGlobe("Earth and ST");
    for (int n = 0; n < 3; ++n) Frame();
    for (int c = 0; c <= 15; ++c) {
        EXPECT_TRUE(std::isfinite(CometSlotX(c)) && std::isfinite(CometSlotVX(c))) << c;
        for (int n = 0; n <= 100; ++n) ASSERT_TRUE(std::isfinite(ImpactX(n, c)) && std::isfinite(ImpactFootRadius(n, c)));
    }
    // And a scene whose slot 0 is at the centre starts its clock in frame 1.
    CoreSetUp("Carolina Bays");
    w.ImpactStarted = "No";
    w.LastCometSlot = 0;
    CometSlotX(0) = CometSlotY(0) = CometSlotZ(0) = 0;
    CometSlotVX(0) = CometSlotVY(0) = CometSlotVZ(0) = 0;
    w.SceneTime = 1;
    // A comet at rest at the centre has zero distance and zero speed. This step must start the
    // impact without advancing the clock, without moving the comet, and without putting NaN into
    // its velocity.
    CometStep(w);
    EXPECT_EQ(w.ImpactStarted, "Yes");
    EXPECT_EQ(w.SceneTime, 1.0f);
    EXPECT_EQ(CometSlotX(0), 0);
    EXPECT_FALSE(std::isnan(CometSlotVX(0)));
}

TEST_F(GlobeFixture, SetUpClearsRowsAndPreviousPositions) {
    // The values 77 and 5 are written on rows and layers 0 and 301 as edge markers, and on 1 and
    // 300 inside the range.
    for (int i : {0, 1, 300, 301})
        for (int j : {0, 1, 300, 301}) {
            ParticlePrevX(i, j) = 77;
            ParticlePrev2Y(i, j) = 77;
            ParticleSize(i, j) = 5;
        }
    CoreSetUp("Earth and Encke July");
    // The core cleared sizes up to 400; the globe set-up clears the rest of 1..300.
    for (int i : {0, 301}) {
        EXPECT_EQ(ParticlePrevX(i, 1), 77) << i;
    }
    // GlobeSceneSetUp clears only rows and layers 1 to 300. The values on index 0 and index 301
    // must survive it.
    GlobeSceneSetUp(w);
    EXPECT_EQ(ParticlePrevX(1, 1), 0);
    EXPECT_EQ(ParticlePrev2Y(300, 300), 0);
    EXPECT_EQ(ParticlePrevX(0, 1), 77);
    EXPECT_EQ(ParticlePrevX(301, 301), 77);
    EXPECT_EQ(ParticlePrevX(1, 0), 77);
    for (int n = 0; n <= 100; ++n)
        for (int c = 8; c <= 15; ++c) ASSERT_EQ(ImpactFootRadius(n, c), 0);
}

TEST_F(GlobeFixture, EgyptEruptionRowsFlyFromBelowTheSurface) {
    StartGlobe("Egypt");
    // Every eruption particle starts from the same point, so row 176, layer 1 stands for all of
    // them.
    const double x = ParticleX(176, 1), y = ParticleY(176, 1), z = ParticleZ(176, 1);
    // The site, 2.4 km below the surface; the slots start about 13 km above it.
    const double site = std::sqrt((x + 15) * (x + 15) + y * y + (z - 6) * (z - 6));
    EXPECT_NEAR(site, 6371 - 2.4, 0.3);
    EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), 6371 + 13, 1.5);
    // Rows 176 to 225 (50 rows), with all 300 layers of each, must be flying and orange, with
    // sizes from 20 up to but not including 120.
    for (int i = 176; i <= 225; ++i)
        for (int j = 1; j <= 300; ++j) {
            ASSERT_EQ(ParticleState(i, j), 1.2);
            ASSERT_EQ(ParticleColour(i, j), static_cast<int32_t>(MakeColor(255, 111, 0)));
            ASSERT_EQ(ParticleX(i, j), x);
            ASSERT_GE(ParticleSize(i, j), 20);
            ASSERT_LT(ParticleSize(i, j), 120);
            // 3 - 7 r1 r2, made in 32-bit arithmetic.
            ASSERT_LE(ParticleVX(i, j), 3);
            ASSERT_GT(ParticleVX(i, j), -4);
        }
    EXPECT_EQ(EarthRotation, "No");
}

// Particle (7, 9) is set flying at a chosen speed, and the filter either keeps it (state 1) or
// drops it (state 0). The cases show filter 1 keeping 2 but not 2.0001, filter 2 keeping 2 but not
// 1.999, filter 8 keeping 10 but not 7.999, and filter 9 keeping 0 through 10. Each case also
// checks that trails are switched on and the rotation off.
TEST_F(GlobeFixture, SpeedFilterBoundsAreInclusive) {
    struct Case {
        int16_t filter;
        double speed;
        bool survives;
    };
    const Case cases[] = {{1, 2, true},    {2, 2, true},     {1, 2.0001, false}, {2, 1.999, false},
                          {8, 10, true},   {8, 7.999, false}, {9, 0, true},       {9, 10, true},
                          {9, 10.001, false}, {5, 5.5, true}, {3, 4.5, false}};
    for (const Case& c : cases) {
        SpeedFilter = c.filter;
        ParticleState(7, 9) = 1;
        ParticleVX(7, 9) = 0;
        ParticleVY(7, 9) = c.speed;
        ParticleVZ(7, 9) = 0;
        GlobeWork fresh;
        SpeedFilterSetUp(fresh);
        EXPECT_EQ(ParticleState(7, 9), c.survives ? 1 : 0) << c.filter << " " << c.speed;
        EXPECT_EQ(KeepTrails, "Yes");
        EXPECT_EQ(EarthRotation, "No");
    }
}

// A filter chosen before the start survives StartGlobe. After it, the eruption rows keep only
// speeds from 3 to 4, compared as floats.
TEST_F(GlobeFixture, FilterChosenBeforeOutlivesTheSceneAndFiltersEgyptsEruption) {
    SpeedFilter = 3;
    EarthRotation = "Yes";
    StartGlobe("Egypt");
    EXPECT_EQ(KeepTrails, "Yes");
    for (int i = 176; i <= 225; ++i)
        for (int j = 1; j <= 300; ++j) {
            if (ParticleState(i, j) == 0) continue;
            const double s = std::sqrt(ParticleVX(i, j) * ParticleVX(i, j) + ParticleVY(i, j) * ParticleVY(i, j) +
                                       ParticleVZ(i, j) * ParticleVZ(i, j));
            ASSERT_GE(static_cast<float>(s), 3.0f);
            ASSERT_LE(static_cast<float>(s), 4.0f);
        }
}

// Point 5 is placed at (1000, 2000, 3000) and the test checks how the orientation turns it: first
// about z by a, then about x by b. "Carolina Bays" leaves the point and the rotation switch
// unchanged.
TEST_F(GlobeFixture, CoastlineTurnedByTheScenesAngles) {
    struct Case {
        const char* scene;
        double a, b;
        bool turned;
    };
    const Case cases[] = {{"Earth and Encke July", 0, 0.4084, true},
                          {"Earth and Encke Nov", 2.315, 0.4084, true},
                          {"Earth and ST", -0.47, 0.4084, true},
                          {"Egypt", -1.74, -0.4084, true},
                          {"Carolina Bays", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EarthRotation = "Yes";
        StartGlobe(c.scene);
        const double x0 = 1000, y0 = 2000, z0 = 3000;
        OutlineX(5) = x0;
        OutlineY(5) = y0;
        OutlineZ(5) = z0;
        // Loaded again by the next start; here the turn alone.
        GlobeWork fresh;
        StartScene(c.scene);
        for (int i = 1; i <= 1100; ++i)
            if (i != 5) OutlineX(i) = OutlineY(i) = OutlineZ(i) = 0;
        CoastlineOrientation(fresh);
        double x = x0, y = y0, z = z0;
        if (c.turned) {
            // The float temporary carries the rounding that the exact comparisons below require.
            float t = static_cast<float>(x);
            x = x * std::cos(c.a) - y * std::sin(c.a);
            y = t * std::sin(c.a) + y * std::cos(c.a);
            t = static_cast<float>(y);
            y = y * std::cos(c.b) - z * std::sin(c.b);
            z = t * std::sin(c.b) + z * std::cos(c.b);
            EXPECT_EQ(EarthRotation, "No");
        } else {
            EXPECT_EQ(EarthRotation, "Yes");
        }
        EXPECT_EQ(OutlineX(5), x);
        EXPECT_EQ(OutlineY(5), y);
        EXPECT_EQ(OutlineZ(5), z);
    }
}

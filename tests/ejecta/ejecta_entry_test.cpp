// The entry and the stage order of the impact ejecta: bands and colours by slot and
// scene, how many layers each depth turns, repeated calls, and the scene variants
// (reference block, row presets, "Egypt", "ChesapeakeBay").
#include "ejecta_test_support.h"

namespace {

using namespace ejecta_test;

using EjectaEntry = EjectaTest;

TEST_F(EjectaEntry, BandRowsAndColoursBySlotAndScene) {
    struct Case {
        const char* scene;
        int slot;
        int32_t colour;
    };
    const int32_t green = Colour(0, 255, 0), red = Colour(255, 0, 0), blue = Colour(0, 0, 255);
    const int32_t white = Colour(255, 255, 255), yellow = Colour(255, 255, 0), grey = Colour(200, 200, 200);
    const Case cases[] = {
        {"Carolina Bays", 0, green}, {"Carolina Bays", 1, red},    {"Carolina Bays", 2, blue},
        {"Carolina Bays", 3, white}, {"Carolina Bays", 4, yellow}, {"Saginaw 2", 0, yellow},
        {"Saginaw 2", 1, green},     {"Saginaw 2", 2, green},      {"Saginaw 2", 3, green},
        {"Saginaw 2", 4, yellow},    {"Saginaw 1", 2, yellow},     {"Saginaw 1", 3, yellow},
        {"MARS", 1, grey},           {"MARS", 4, grey},            {"Egypt", 0, red},
        {"Egypt", 3, red},
    };
    EveryFlightPasses();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " slot " + std::to_string(c.slot));
        RestoreStartupState();
        StartScene(c.scene);
        EveryFlightPasses();
        PlanetRadius = 6371;
        CometRadius = 10;
        ParticleRows = "No";
        for (int slot = 0; slot <= 4; ++slot) Reserve(slot);
        Reserve(c.slot);
        PlaceComet(0.6f);  // shallow layer 1, middle 51 to 56, deep 251
        Call(static_cast<float>(c.slot), 0.6f);
        EXPECT_EQ(CurrentCometColour, c.colour);
        const Band band = BandOf(c.slot);
        for (int i = 1; i <= 150; ++i) {
            const bool inBand = i >= band.first && i <= band.last;
            ASSERT_EQ(ParticleState(i, 51) == 1.2, inBand) << "row " << i;
            const int32_t expected = inBand ? c.colour : Colour(100, 0, 255);
            EXPECT_EQ(ParticleColour(i, 51), expected) << "row " << i;
        }
    }
}

// No caller passes another slot: its band is row 0 alone and the colour stays,
// but for the scene colours.
TEST_F(EjectaEntry, OtherSlotTurnsRowZeroAndKeepsTheColour) {
    EveryFlightPasses();
    for (int slot = 0; slot <= 4; ++slot) Reserve(slot);
    for (int j = 1; j <= 300; ++j) ParticleState(0, j) = 2;
    CurrentCometColour = Colour(1, 2, 3);
    PlaceComet(20);
    Call(7, 20);
    EXPECT_EQ(CurrentCometColour, Colour(1, 2, 3));
    EXPECT_EQ(FlyingIn(0, 0, 1, 300), 300);
    EXPECT_EQ(ParticleColour(0, 100), Colour(1, 2, 3));
    // Only the reference block was written elsewhere.
    EXPECT_EQ(FlyingIn(1, 150, 1, 300), 25);

    StartScene("MARS");
    for (int j = 1; j <= 300; ++j) ParticleState(0, j) = 2;
    Call(5, 20);
    EXPECT_EQ(CurrentCometColour, Colour(200, 200, 200));
    Call(0.5f, 20);  // not a slot number either
    EXPECT_EQ(CurrentCometColour, Colour(200, 200, 200));
}

// Depth against comet radius gives the number of layers per row in each stage.
TEST_F(EjectaEntry, LayersTurnedPerRowByDepth) {
    struct Case {
        float depth;                // km, comet radius 10 km
        int shallow, middle, deep;  // last layer turned, 0 for none
    };
    const Case cases[] = {
        {0.05f, 0, 0, 0},  {0.3f, 0, 53, 0},  {0.399f, 0, 53, 0},  {0.4f, 1, 54, 251},
        {10, 25, 150, 275}, {15, 37, 200, 287}, {20, 50, 250, 300}, {30, 50, 250, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        RestoreStartupState();
        StartScene("Saginaw 2");
        PlanetRadius = 6371;
        CometRadius = 10;
        ParticleRows = "No";
        EveryFlightPasses();
        Reserve(1);
        const float depth = c.depth;
        PlaceComet(depth);
        Call(1, depth);
        for (int i = 76; i <= 95; ++i) {
            for (int j = 1; j <= 300; ++j) {
                const int last = j <= 50 ? c.shallow : j <= 250 ? c.middle : c.deep;
                const bool turned = last > 0 && j <= last;
                ASSERT_EQ(ParticleState(i, j), turned ? 1.2 : 2.0) << "row " << i << " layer " << j;
            }
        }
    }
}

// Every later call turns only the layers that the greater depth newly reaches; a
// call at the same depth draws nothing and changes only the reference block.
TEST_F(EjectaEntry, LaterCallsTurnOnlyNewlyReachedLayers) {
    Reserve(0);
    PlaceComet(10);
    Call(0, 10);
    EXPECT_EQ(FlyingIn(1, 75, 1, 300), 75 * (25 + 100 + 25));

    FieldSnapshot first;
    ParticleVX(5, 5) = 99;  // the reference block is written again at every call
    ParticleState(5, 5) = 0;
    const uint32_t before = RandomState();
    Call(0, 10);
    EXPECT_EQ(RandomState(), before);
    for (int i = 0; i <= 300; ++i)
        for (int j = 0; j <= 300; ++j) ASSERT_TRUE(first.Same(i, j)) << i << "," << j;

    PlaceComet(20);
    Call(0, 20);
    EXPECT_EQ(FlyingIn(1, 75, 1, 300), 75 * 300);
    for (int i = 6; i <= 75; ++i) {
        for (int j : {1, 25, 51, 150, 251, 275}) ASSERT_TRUE(first.Same(i, j)) << i << "," << j;
        for (int j : {26, 50, 151, 250, 276, 300}) ASSERT_FALSE(first.Same(i, j)) << i << "," << j;
    }
}

TEST_F(EjectaEntry, SlotsInOtherStatesKeepEverything) {
    Reserve(2);
    for (int j = 1; j <= 300; j += 7) {
        ParticleState(100, j) = (j % 3 == 0) ? 1.2 : (j % 3 == 1) ? 1 : 0;
        ParticleX(100, j) = 1234;
        ParticleSize(100, j) = 77;
        ParticleColour(100, j) = Colour(9, 9, 9);
    }
    FieldSnapshot before;
    PlaceComet(20);
    Call(2, 20);
    for (int j = 1; j <= 300; ++j) {
        if (j % 7 == 1) EXPECT_TRUE(before.Same(100, j)) << j;
        else EXPECT_EQ(ParticleState(100, j), 1.2) << j;
    }
}

TEST_F(EjectaEntry, ReferenceBlockOfGradedSizes) {
    Reserve(1);
    PlaceComet(5);
    Call(1, 5);
    const double step[6] = {0, 0.1, 0.5, 2, 5, 25};
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            EXPECT_EQ(ParticleX(i, j), 10 * j - 500);
            EXPECT_EQ(ParticleY(i, j), 10000 + 10 * i);
            EXPECT_EQ(ParticleZ(i, j), 20 * i + 10 * j + 500);
            EXPECT_EQ(ParticleVX(i, j), 0.4);
            EXPECT_EQ(ParticleVY(i, j), 0);
            EXPECT_EQ(ParticleVZ(i, j), -0.4);
            EXPECT_EQ(ParticleSize(i, j), step[i] * j);
            EXPECT_EQ(ParticleState(i, j), 1.2);
            EXPECT_EQ(ParticleColour(i, j), Colour(255, 255, 0));
        }
    }
    EXPECT_EQ(ParticleSize(5, 5), 125);
    EXPECT_EQ(ParticleX(5, 5), -450);
    EXPECT_EQ(ParticleY(5, 5), 10050);
    EXPECT_EQ(ParticleZ(5, 5), 650);
    // Slot 1's own rows start at 76; the block replaces slot 0's shallow debris.
    EXPECT_EQ(ParticleState(6, 1), 0);
}

TEST_F(EjectaEntry, NoReferenceBlockInEgyptOrMars) {
    for (const char* scene : {"Egypt", "MARS"}) {
        SCOPED_TRACE(scene);
        RestoreStartupState();
        StartScene(scene);
        PlanetRadius = 6371;
        CometRadius = 10;
        Reserve(1);
        PlaceComet(5);
        Call(1, 5);
        EXPECT_EQ(FlyingIn(1, 5, 1, 5), 0);
    }
}

// "Egypt" runs the shallow and middle stages only: the deep layers stay reserved
// and the row presets do not exist, whatever ParticleRows says.
TEST_F(EjectaEntry, EgyptStopsAfterTheMiddleLayers) {
    StartScene("Egypt");
    EarthRotation = "No";
    ParticleRows = "300";
    Reserve(0);
    FieldSnapshot before;
    PlaceComet(30);
    Call(0, 30);
    EXPECT_EQ(FlyingIn(1, 75, 1, 250), 75 * 250);
    for (int i = 1; i <= 75; ++i)
        for (int j = 251; j <= 300; ++j) ASSERT_TRUE(before.Same(i, j)) << i << "," << j;
    for (int i = 150; i <= 300; ++i)
        for (int j = 1; j <= 300; ++j) ASSERT_EQ(ParticleState(i, j), 0) << i << "," << j;
    EXPECT_EQ(ParticleColour(40, 100), Colour(255, 0, 0));
}

TEST_F(EjectaEntry, RowPresetsBeyondTheBands) {
    struct Case {
        const char* rows;
        int slot, first, last;
    };
    const Case cases[] = {
        {"200", 0, 150, 175}, {"200", 1, 175, 181}, {"200", 2, 182, 186}, {"200", 3, 187, 191},
        {"200", 4, 192, 200}, {"250", 0, 150, 200}, {"250", 1, 200, 213}, {"250", 2, 214, 223},
        {"250", 3, 224, 233}, {"250", 4, 234, 250}, {"300", 0, 151, 225}, {"300", 1, 226, 245},
        {"300", 2, 246, 260}, {"300", 3, 261, 275}, {"300", 4, 276, 300}, {"300", 9, 150, 150},
        {"", 0, 0, 0},        {"", 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("rows '") + c.rows + "' slot " + std::to_string(c.slot));
        RestoreStartupState();
        StartScene("Carolina Bays");
        PlanetRadius = 6371;
        CometRadius = 10;
        EveryFlightPasses();
        ParticleRows = c.rows;
        Reserve(c.slot);
        PlaceComet(20);  // D = 2r: all 300 layers
        Call(static_cast<float>(c.slot), 20);
        for (int i = 0; i <= 300; ++i) {
            const Band band = BandOf(c.slot);  // row 0 for a slot beyond 4
            if (i >= band.first && i <= band.last) continue;
            if (i >= 1 && i <= 5) continue;  // reference block
            const bool preset = i >= c.first && i <= c.last;
            ASSERT_EQ(FlyingIn(i, i, 1, 300), preset ? 300 : 0) << "row " << i;
            if (preset) {
                ASSERT_EQ(ParticleColour(i, 300), Colour(255, 0, 0)) << "row " << i;
            }
        }
    }
}

TEST_F(EjectaEntry, RowPresetLayersFollowTheDepthAndSkipLiveSlots) {
    EveryFlightPasses();
    ParticleRows = "300";
    Reserve(1);
    ParticleState(230, 7) = 1.2;
    ParticleState(230, 8) = 1;
    ParticleSize(230, 7) = ParticleSize(230, 8) = 3;
    PlaceComet(10);  // D = r: layers 1 to 150
    Call(1, 10);
    EXPECT_EQ(FlyingIn(226, 245, 1, 300), 20 * 150 - 1);
    EXPECT_EQ(ParticleState(230, 8), 1);
    EXPECT_EQ(ParticleSize(230, 7), 3);
    EXPECT_EQ(ParticleSize(230, 8), 3);
    EXPECT_EQ(ParticleState(226, 151), 0);
    EXPECT_EQ(ParticleState(226, 150), 1.2);
}

// A preset row shared by two slots ("200": row 150 is slot 0's last preset row and
// slot 4's last band row) goes to whichever turns it first.
TEST_F(EjectaEntry, SharedPresetRowBelongsToTheFirstComet) {
    EveryFlightPasses();
    ParticleRows = "200";
    Reserve(0);
    PlaceComet(20);
    Call(0, 20);
    EXPECT_EQ(FlyingIn(150, 150, 1, 300), 300);
    EXPECT_EQ(ParticleColour(150, 10), Colour(255, 0, 0));
    Reserve(4);  // the caller reserves rows 126 to 150 again
    Call(4, 20);
    EXPECT_EQ(FlyingIn(150, 150, 1, 300), 300);
    EXPECT_EQ(ParticleColour(150, 10), Colour(255, 255, 0));
    EXPECT_EQ(ParticleColour(150, 260), Colour(255, 255, 0));
}

TEST_F(EjectaEntry, ChesapeakeTurnsLayersOneTo150Only) {
    StartScene("ChesapeakeBay");
    ParticleRows = "300";
    Reserve(3);
    FieldSnapshot before;
    PlaceComet(0.01f);  // whatever the depth
    Call(3, 0.01f);
    EXPECT_EQ(FlyingIn(111, 125, 1, 150), 15 * 150);
    EXPECT_EQ(FlyingIn(0, 300, 151, 300), 0);
    for (int i = 0; i <= 300; ++i) {
        if (i >= 111 && i <= 125) continue;
        for (int j = 0; j <= 300; ++j) ASSERT_TRUE(before.Same(i, j)) << i << "," << j;
    }
    for (int i = 111; i <= 125; ++i) {
        for (int j = 1; j <= 150; ++j) {
            ASSERT_EQ(ParticleColour(i, j), Colour(255, 255, 255));
            ASSERT_GE(ParticleSize(i, j), 0.5);
            ASSERT_LT(ParticleSize(i, j), 5.0);
            // Started at the comet centre and pushed out along its radius.
            const double d = std::sqrt(ParticleX(i, j) * ParticleX(i, j) + ParticleY(i, j) * ParticleY(i, j) +
                                       ParticleZ(i, j) * ParticleZ(i, j));
            ASSERT_GE(d, 6371 + 5);
            ASSERT_LT(d, (6371 + 5) * 1.001);
            ASSERT_NEAR(ParticleX(i, j) / d, centre.x / (6381 - 0.01), 1e-6);
        }
    }
    const uint32_t state = RandomState();
    FieldSnapshot after;
    PlaceComet(15);
    Call(3, 15);
    EXPECT_EQ(RandomState(), state);
    for (int i = 111; i <= 125; ++i)
        for (int j = 1; j <= 300; ++j) ASSERT_TRUE(after.Same(i, j));
}

// Whatever the scene, a turned slot starts outside the planet (shallow and middle
// layers half a comet radius above it, deep layers just outside it) with a finite
// velocity and a size of 20 to 250 m.
TEST_F(EjectaEntry, TurnedSlotsStartAboveTheSurface) {
    for (const char* scene : {"Egypt", "Saginaw 1", "Saginaw 2", "Carolina Bays", "MARS"}) {
        SCOPED_TRACE(scene);
        RestoreStartupState();
        StartScene(scene);
        const bool mars = SceneName == "MARS";
        PlanetRadius = mars ? 3396 : 6371;
        PlanetGM = mars ? 6.67408E-11 * 6.39E23 : 6.67408E-11 * 5.972E24;
        CometRadius = 10;
        ParticleRows = "No";
        Reserve(1);
        PlaceComet(17, 0.1, -0.7, 0.7);
        Call(1, 17);
        int turned = 0;
        for (int i = 76; i <= 95; ++i) {
            for (int j = 1; j <= 300; ++j) {
                if (ParticleState(i, j) != 1.2) continue;
                ++turned;
                const double d = std::sqrt(ParticleX(i, j) * ParticleX(i, j) + ParticleY(i, j) * ParticleY(i, j) +
                                           ParticleZ(i, j) * ParticleZ(i, j));
                ASSERT_GE(d, j <= 250 ? PlanetRadius + 5 : PlanetRadius) << i << "," << j;
                ASSERT_TRUE(std::isfinite(ParticleVX(i, j) + ParticleVY(i, j) + ParticleVZ(i, j))) << i << "," << j;
                ASSERT_GE(ParticleSize(i, j), 20 * (j <= 50 ? 0.0 : 1.0)) << i << "," << j;
                ASSERT_LT(ParticleSize(i, j), 250) << i << "," << j;
            }
        }
        // D = 1.7r: shallow layers 1 to 42, middle 51 to 220, deep 251 to 292 (none in "Egypt").
        EXPECT_EQ(turned, 20 * (SceneName == "Egypt" ? 42 + 170 : 42 + 170 + 42));
    }
}

TEST_F(EjectaEntry, ArgumentsAreNotWritten) {
    Reserve(0);
    float slot = 0, depth = 12, cx = 100, cy = 200, cz = 6370, vx = -25.2f, vy = 0.5f, vz = -34.05f;
    BuildImpactEjecta(slot, depth, cx, cy, cz, vx, vy, vz);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(depth, 12);
    EXPECT_EQ(cx, 100);
    EXPECT_EQ(cy, 200);
    EXPECT_EQ(cz, 6370);
    EXPECT_EQ(vx, -25.2f);
    EXPECT_EQ(vy, 0.5f);
    EXPECT_EQ(vz, -34.05f);
}

}  // namespace

// The comet's particle disc, the impact-step estimate, the nucleus-only scenes,
// the surface layers and the order of the set-up's random draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "program/setup_test_support.h"
#include "physics/physics.h"

using namespace setup_test;

namespace {

// The generator written out again, to check the set-up's draws one by one.
using test_support::Lcg;

float DistanceFromNucleus(int i, int j) {
    const double di = i - 150.0, dj = j - 150.0;
    return static_cast<float>(std::sqrt(di * di + dj * dj));
}

int DiscSlots(float radius) {
    int n = 0;
    for (int i = 1; i <= 400; ++i)
        for (int j = 1; j <= 400; ++j)
            if (DistanceFromNucleus(i, j) <= radius) ++n;
    return n;
}

int ActiveSlots() {
    int n = 0;
    for (int i = 0; i <= 405; ++i)
        for (int j = 0; j <= 405; ++j)
            if (ParticleState.Unchecked(i, j) != 0) ++n;
    return n;
}

uint64_t FieldHash() {
    uint64_t h = 14695981039346656037ull;
    auto add = [&](const void* data, size_t bytes) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t k = 0; k < bytes; ++k) {
            h ^= p[k];
            h *= 1099511628211ull;
        }
    };
    add(ParticleX.data, sizeof ParticleX.data);
    add(ParticleY.data, sizeof ParticleY.data);
    add(ParticleZ.data, sizeof ParticleZ.data);
    add(ParticleVX.data, sizeof ParticleVX.data);
    add(ParticleVY.data, sizeof ParticleVY.data);
    add(ParticleVZ.data, sizeof ParticleVZ.data);
    add(ParticleState.data, sizeof ParticleState.data);
    add(ParticleColour.data, sizeof ParticleColour.data);
    add(SurfaceX.data, sizeof SurfaceX.data);
    add(SurfaceY.data, sizeof SurfaceY.data);
    add(SurfaceColour.data, sizeof SurfaceColour.data);
    return h;
}

}  // namespace

class ParticleFieldTest : public SetUpFixture {
protected:
    // The full start of a frame-loop scene, up to its first frame.
    void StartScene(const std::string& scene) {
        StartFromMenu(scene);
        ParticleFieldSetUp();
    }
};

TEST_F(ParticleFieldTest, DiscSizeAndActiveSlotsPerSceneFamily) {
    const struct {
        const char* scene;
        float discRadius;
        bool nucleusOnly;
    } rows[] = {
        {kF1, 50, false},          {kF2, 100, false},     {kF5, 40, false},
        {kJupiterYear, 25, false}, {kEarthNotJupiter, 25, false},
        {kStOrbit, 50, true},      {"Encke", 10, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.scene);
        RestoreStartupState();
        SetRandomState(327680);
        StartScene(r.scene);
        EXPECT_EQ(DiscRadius, r.discRadius);
        EXPECT_EQ(ActiveSlots(), r.nucleusOnly ? 1 : DiscSlots(r.discRadius));
        EXPECT_EQ(ParticleState(150, 150), 1);
        // Every disc slot drew one value, also in the nucleus-only scenes.
        Lcg lcg{0x404000};
        const int slots = DiscSlots(r.discRadius);
        for (int k = 0; k < slots; ++k) lcg.Next();
        EXPECT_EQ(RandomState(), lcg.state);
    }
}

TEST_F(ParticleFieldTest, DiscSlotsInDrawOrderAndTheSlotsOutside) {
    // Marks the inbound flags: the fill resets them inside the disc only.
    for (int i = 0; i <= 405; ++i)
        for (int j = 0; j <= 405; ++j) ParticlePrev2Y.Unchecked(i, j) = 5;
    StartScene(kF1);  // disc radius 50, start offset (6165, 10000)

    Lcg lcg{0x404000};  // the first scene after start-up
    int mismatches = 0;
    for (int i = 1; i <= 400; ++i) {
        for (int j = 1; j <= 400; ++j) {
            const float d = DistanceFromNucleus(i, j);
            const bool inside = d <= 50;
            double x = i, y = j, z = 0;
            int32_t colour = static_cast<int32_t>(MakeColor(0, 0, 0));
            if (inside) {
                x = 150 + i;
                y = 150 + j;
                const float r = lcg.Next();
                z = static_cast<float>(r * d);
                colour = static_cast<int32_t>(
                    MakeColor(255, std::nearbyint(i / 6.0), std::nearbyint(j / 3.0)));
            }
            const bool ok = ParticleX(i, j) == x + 6165.0f && ParticleY(i, j) == y + 10000.0f &&
                            ParticleZ(i, j) == z && ParticleColour(i, j) == colour &&
                            ParticleState(i, j) == (inside ? 1 : 0) &&
                            ParticleVX(i, j) == 18.95f && ParticleVY(i, j) == -36.7f &&
                            ParticleVZ(i, j) == 0 && ParticlePrev2Y(i, j) == (inside ? 0 : 5);
            if (!ok && ++mismatches <= 5) ADD_FAILURE() << "slot " << i << "," << j;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Row and column 0 and the slots above 400 are not part of the field.
    EXPECT_EQ(ParticleX(0, 150), 0);
    EXPECT_EQ(ParticlePrev2Y(0, 150), 5);
    EXPECT_EQ(ParticlePrev2Y(401, 150), 5);

    // The nucleus: (300, 300, 0) before the offset, coloured (255, 25, 50).
    EXPECT_EQ(ParticleX(150, 150), 6465);
    EXPECT_EQ(ParticleY(150, 150), 10300);
    EXPECT_EQ(ParticleZ(150, 150), 0);
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(150, 150)), MakeColor(255, 25, 50));
    EXPECT_EQ(CometStartX, 6465);
    EXPECT_EQ(CometStartY, 10300);
    EXPECT_EQ(CometStartZ, 0);
    EXPECT_EQ(CometStartVX, 18.95f);
    EXPECT_EQ(CometStartVY, -36.7f);
    EXPECT_EQ(CometStartVZ, 0);
    // Halves round to even in the colour: i = 3 gives green 0, i = 9 gives 2.
    EXPECT_EQ(MakeColor(255, std::nearbyint(3 / 6.0), 0), MakeColor(255, 0, 0));
    EXPECT_EQ(static_cast<uint32_t>(ParticleColour(111, 150)),
              MakeColor(255, 18, 50));  // 111 / 6 = 18.5
}

TEST_F(ParticleFieldTest, TheDiscBoundaryCountsAsInside) {
    UserCometRadius = 5;  // (155, 150) and (153, 154) lie exactly 5 from the centre
    StartScene(kF3);
    EXPECT_EQ(ParticleState(155, 150), 1);
    EXPECT_EQ(ParticleState(153, 154), 1);
    EXPECT_EQ(ParticleState(156, 150), 0);
    EXPECT_EQ(ActiveSlots(), DiscSlots(5));
}

TEST_F(ParticleFieldTest, ALargeDiscIsCutAtRowAndColumnZero) {
    UserCometRadius = 150;
    StartScene(kF1);
    EXPECT_EQ(ParticleState(1, 150), 1);
    EXPECT_EQ(ParticleState(0, 150), 0);
    EXPECT_EQ(ParticleState(150, 0), 0);
    EXPECT_EQ(ActiveSlots(), DiscSlots(150));
}

TEST_F(ParticleFieldTest, ImpactStepEstimate) {
    const struct {
        float vx, vy;
        float a, b, estimate;
    } rows[] = {
        {0, 0, 1500, 1500, 1500},     // neither moves toward the planet
        {-70, 5, 1500, 300, 1500},    // vx not above 0
        {100, -30, 15, -50, 300},     // the result is at least 300
        {2, 0.5f, 750, 3000, 3000},   // the greater of the two
        {18.95f, -36.7f, static_cast<float>(1500 / static_cast<double>(18.95f)),
         static_cast<float>(1500 / static_cast<double>(-36.7f)), 300},
        {1, 0, 1500, 1500, 1500},
    };
    for (const auto& r : rows) {
        RestoreStartupState();
        StartFromMenu(kF3);
        CometVX = r.vx;
        CometVY = r.vy;
        ParticleFieldSetUp();
        SCOPED_TRACE(testing::Message() << r.vx << ", " << r.vy);
        EXPECT_EQ(CentreInitVX, r.vx);
        EXPECT_EQ(CentreInitVY, r.vy);
        EXPECT_EQ(ImpactStepX, r.a);
        EXPECT_EQ(ImpactStepY, r.b);
        EXPECT_EQ(ImpactStepEstimate, r.estimate);
    }
}

TEST_F(ParticleFieldTest, SurfaceLayersAndCounters) {
    StepCount = 900;
    ContactStep = 5;
    ExitStep = 6;
    SurfaceX(7001, 1) = 42;
    SurfaceX(1, 8) = 43;
    StartScene(kF4);
    EXPECT_EQ(StepCount, 0);
    EXPECT_EQ(ContactStep, 0);
    EXPECT_EQ(ExitStep, 0);

    const uint32_t colours[8] = {0,
                                 MakeColor(255, 255, 255),
                                 MakeColor(250, 255, 255),
                                 MakeColor(250, 255, 255),
                                 MakeColor(200, 200, 155),
                                 MakeColor(200, 200, 50),
                                 MakeColor(200, 150, 50),
                                 MakeColor(200, 150, 20)};
    int mismatches = 0;
    for (int i = 1; i <= 7000; ++i) {
        for (int j = 1; j <= 7; ++j) {
            const double r = 6371.0 - j + 1;
            double h = r * r - static_cast<double>(i) * i;
            if (h < 0) h = 0;
            const bool ok = SurfaceX(i, j) == 5500.0 + i && SurfaceY(i, j) == -2000 + std::sqrt(h) &&
                            static_cast<uint32_t>(SurfaceColour(i, j)) == colours[j] &&
                            SurfaceVX(i, j) == 0 && SurfaceVY(i, j) == 0;
            if (!ok && ++mismatches <= 5) ADD_FAILURE() << "surface " << i << "," << j;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Beyond its layer's radius a particle lies on the planet's centre line.
    EXPECT_EQ(SurfaceY(6371, 1), -2000);
    EXPECT_GT(SurfaceY(6370, 1), -2000);
    EXPECT_EQ(SurfaceY(6370, 2), -2000);
    EXPECT_EQ(SurfaceX(7001, 1), 42);
    EXPECT_EQ(SurfaceX(1, 8), 43);
}

TEST_F(ParticleFieldTest, TheImpactAtStartSceneAddsItsCloudAfterTheDisc) {
    StartScene(kStImpact);
    EXPECT_EQ(DiscRadius, 25);
    // The nucleus state is kept before the cloud is built ...
    EXPECT_EQ(CometStartX, 300.0 + static_cast<double>(-1.49E8f));
    EXPECT_EQ(CometStartVZ, -42138.5);
    // ... and the cloud's draws follow the disc's.
    Lcg lcg{0x404000};
    const int slots = DiscSlots(25);
    for (int k = 0; k < slots; ++k) lcg.Next();
    EXPECT_NE(RandomState(), lcg.state);
    EXPECT_GT(ActiveSlots(), 1);
}

// The same history gives the same field, bit for bit.
TEST_F(ParticleFieldTest, FieldAfterSetUpIsReproducible) {
    StartScene(kF1);
    const uint64_t first = FieldHash();
    RestoreStartupState();
    SetRandomState(327680);
    StartScene(kF1);
    EXPECT_EQ(FieldHash(), first);
    // Pinned: a change here changes every later draw of the scene.
    EXPECT_EQ(first, 0x28a7085a8b6c12c5ull) << std::hex << first;
}

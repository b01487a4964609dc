// The six random shape factors: the draw rule that makes small values rare, and
// the smoothed variant's redraw loops.
#include "physics/physics.h"
#include "physics_test_support.h"

namespace {

using namespace phys_test;

class ShapeFactors : public PhysicsFixture {
protected:
    static void ExpectFactors(const double (&expected)[6]) {
        const double got[6] = {ShapeFactor1, ShapeFactor2, ShapeFactor3, ShapeFactor4, ShapeFactor5, ShapeFactor6};
        for (int n = 0; n < 6; ++n) EXPECT_NEAR(got[n], expected[n], 5e-8) << "factor " << n + 1;
        // Each factor is a value of the generator, unchanged.
        for (double f : got) EXPECT_EQ(f, static_cast<double>(static_cast<float>(f)));
    }
};

TEST_F(ShapeFactors, ReferenceDrawsFromTheSceneStartState) {
    SetRandomState(0x404000);
    RandomShapeFactors();
    EXPECT_EQ(DrawsSince(0x404000), 10);
    ExpectFactors({0.6164318, 0.3304952, 0.4983729, 0.8431192, 0.2764041, 0.3232957});
}

TEST_F(ShapeFactors, SmoothedReferenceDrawsFromTheSceneStartState) {
    SetRandomState(0x404000);
    RandomShapeFactorsSmoothed();
    EXPECT_EQ(DrawsSince(0x404000), 16);
    ExpectFactors({0.6164318, 0.9423530, 0.4983729, 0.8431192, 0.5453628, 0.7558985});
}

TEST_F(ShapeFactors, SmoothedPartnersStayWithinAFactorOfOneAndAHalf) {
    SetRandomState(0x123456);
    for (int n = 0; n < 2000; ++n) {
        RandomShapeFactorsSmoothed();
        EXPECT_GE(ShapeFactor5, ShapeFactor3 / 1.5);
        EXPECT_GE(ShapeFactor6, ShapeFactor5 / 1.5);
        EXPECT_GE(ShapeFactor1, ShapeFactor5 / 1.5);
        EXPECT_GE(ShapeFactor4, ShapeFactor2 / 1.5);
    }
}

// Where every first draw is at least 0.3 and no loop needs to run, both take
// exactly six values and agree.
TEST_F(ShapeFactors, SixDrawsWhenNothingIsRedrawn) {
    int found = 0;
    for (uint32_t start = 0x404000; found < 3 && start < 0x404000 + 200000; start += 7) {
        SetRandomState(start);
        RandomShapeFactorsSmoothed();
        if (DrawsSince(start, 40) != 6) continue;
        ++found;
        const double smoothed[6] = {ShapeFactor1, ShapeFactor2, ShapeFactor3, ShapeFactor4, ShapeFactor5, ShapeFactor6};
        for (double f : smoothed) EXPECT_GE(f, 0.3);
        SetRandomState(start);
        RandomShapeFactors();
        EXPECT_EQ(DrawsSince(start, 40), 6);
        ExpectFactors(smoothed);
    }
    EXPECT_EQ(found, 3);
}

// The draw counts follow the rule for every factor: one draw, a second below
// 0.3, a third when the second is below 0.15.
TEST_F(ShapeFactors, DrawCountsFollowTheRule) {
    for (uint32_t start : {0x000001u, 0x404000u, 0x7FFFFFu, 0xABCDEFu, 0xFFFFFFu}) {
        Lcg g(start);
        int expected = 0;
        for (int f = 0; f < 6; ++f) {
            float v = g.Next();
            ++expected;
            if (v < 0.3f) {
                v = g.Next();
                ++expected;
            }
            if (v < 0.15f) {
                g.Next();
                ++expected;
            }
        }
        SetRandomState(start);
        RandomShapeFactors();
        EXPECT_EQ(DrawsSince(start, 40), expected) << std::hex << start;
    }
}

}  // namespace

// Ring-particle regathering: the rolling pair of columns, the ring's bounds and
// the corners the particles are put on.
#include <cmath>
#include <vector>

#include "physics/physics.h"
#include "physics_test_support.h"

namespace {

using namespace phys_test;

class Regather : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        EarthScene();
        RegatherRow = 300;
        ParticleX(150, 150) = 1000;
        ParticleY(150, 150) = -500;
        ParticleState(150, 150) = 1;
    }
    void Place(int i, int j, double dx, double dy, double state = 1) {
        ParticleX(i, j) = ParticleX(150, 150) + dx;
        ParticleY(i, j) = ParticleY(150, 150) + dy;
        ParticleState(i, j) = state;
    }
};

TEST_F(Regather, ColumnsRollThroughTheField) {
    // The columns handled by a call show as the particles moved in them.
    auto handled = [](int call) {
        for (int j = 1; j <= 300; ++j) {
            ParticleX(10, j) = ParticleX(150, 150) + 100;
            ParticleY(10, j) = ParticleY(150, 150);
            ParticleState(10, j) = 1;
        }
        RegatherRingParticles();
        std::vector<int> moved;
        for (int j = 1; j <= 300; ++j)
            if (ParticleY(10, j) != ParticleY(150, 150)) moved.push_back(j);
        (void)call;
        return moved;
    };
    EXPECT_EQ(handled(1), (std::vector<int>{299, 300}));
    EXPECT_EQ(RegatherRow, 299);
    EXPECT_EQ(handled(2), (std::vector<int>{298, 299}));
    for (int call = 3; call <= 298; ++call) RegatherRingParticles();
    EXPECT_EQ(RegatherRow, 2);
    EXPECT_EQ(handled(299), (std::vector<int>{1, 2}));
    EXPECT_EQ(RegatherRow, 1);
    EXPECT_EQ(handled(300), (std::vector<int>{299, 300}));
    EXPECT_EQ(RegatherRow, 299);
}

TEST_F(Regather, OnlyTheOpenRingIsGathered) {
    struct Case {
        double dx, dy;
        bool moved;
    };
    // R = 50: the ring lies strictly between 75 and 150 km.
    const Case cases[] = {{75, 0, false}, {0, 150, false}, {75.001, 0, true}, {0, 149.99, true},
                          {60, 60, true}, {20, 20, false}, {200, 0, false}};
    for (const Case c : cases) {
        SCOPED_TRACE(c.dx + c.dy);
        RegatherRow = 300;
        Place(40, 299, c.dx, c.dy);
        uint32_t before = RandomState();
        RegatherRingParticles();
        EXPECT_EQ(DrawsSince(before), c.moved ? 6 : 0);
        double x = ParticleX(40, 299) - ParticleX(150, 150);
        double y = ParticleY(40, 299) - ParticleY(150, 150);
        if (c.moved) {
            EXPECT_EQ(std::fabs(x), 75);
            EXPECT_EQ(std::fabs(y), 75);
        } else {
            EXPECT_EQ(x, c.dx);
            EXPECT_EQ(y, c.dy);
        }
    }
}

TEST_F(Regather, InactiveSlotsAndTheNucleusStay) {
    RegatherRow = 151;  // the call handles columns 150 and 151
    Place(40, 150, 100, 0, 0.99);
    Place(41, 151, 100, 0, 1);
    ParticleZ(41, 151) = 7;
    ParticleVX(41, 151) = 3;
    uint32_t before = RandomState();
    RegatherRingParticles();
    EXPECT_EQ(DrawsSince(before), 6);
    EXPECT_EQ(ParticleX(40, 150), ParticleX(150, 150) + 100);
    EXPECT_EQ(ParticleX(150, 150), 1000);
    EXPECT_EQ(ParticleY(150, 150), -500);
    EXPECT_EQ(ParticleZ(41, 151), 7);
    EXPECT_EQ(ParticleVX(41, 151), 3);
    EXPECT_EQ(ParticleState(41, 151), 1);
}

// The corner is the third pass's: a value of exactly 0.5 rounds to 0 (minus side),
// and LoopK keeps the last rounded value.
TEST_F(Regather, CornerOfTheThirdPassAndHalfRoundsToTheMinusSide) {
    // Draws 5 and 6 of the call: x 0.5 exactly, y from the generator's next value.
    SetRandomState(StateBefore(0x800000, 5));
    Place(40, 299, 100, 0);
    RegatherRingParticles();
    EXPECT_EQ(ParticleX(40, 299), ParticleX(150, 150) - 75);
    Lcg g(0x800000);
    float y = g.Next();
    EXPECT_EQ(LoopK, y > 0.5f ? 1 : 0);
    EXPECT_EQ(ParticleY(40, 299), ParticleY(150, 150) + (y > 0.5f ? 75 : -75));
}

}  // namespace

// The comet slots' step under gravity and their hand-over to the comet worked out
// before the first frame, and the particle field's park and trail steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "planet/comet_slots.h"
#include "planet/flight_steps.h"
#include "planet/particle_field.h"
#include "support/test_support.h"

namespace {

class CometSlots : public test_support::HeadlessScreenTest {
protected:
    void SetUp() override {
        test_support::HeadlessScreenTest::SetUp();
        // The slot step reads the planet as shared state: the Earth's gravitational parameter in
        // m^3/s^2 and its radius in km.
        PlanetGM = 3.986004418E14;
        PlanetRadius = 6371;
    }
    // Writes one comet slot's position, velocity and size; the commas only chain the assignments.
    static void Slot(int c, double x, double y, double z, double vx, double vy, double vz, float size) {
        CometSlotX(c) = x, CometSlotY(c) = y, CometSlotZ(c) = z;
        CometSlotVX(c) = vx, CometSlotVY(c) = vy, CometSlotVZ(c) = vz;
        CometSlotSize(c) = size;
    }
};

TEST_F(CometSlots, PulledThenMovedAndTheFirstTouchBeginsTheImpact) {
    struct Case {
        const char* what;
        double x;          // on the x axis, moving in -x at 20 km/s
        const char* begunBefore;
        bool begins;       // scene clock to 1, "Yes"
    };
    // The impact starts when the distance is below size plus radius, 3 + 6371 = 6374. So 6374.01
    // stays out and 6373.5 is in, and a scene already marked begun keeps its clock at 55.
    const Case cases[] = {
        {"far out", 20000, "No", false},
        {"just outside size plus radius", 6374.01, "No", false},
        {"inside size plus radius", 6373.5, "No", true},
        {"inside, already begun", 6373.5, "Yes", false},
    };
    for (const Case& c : cases) {
        Slot(2, c.x, 0, 0, -20, 0, 0, 3);
        float distance = -1, pull = -1, sceneTime = 55;
        std::string begun = c.begunBefore;
        CometSlotStep(2, distance, pull, sceneTime, begun);
        const float d = static_cast<float>(c.x);
        EXPECT_EQ(distance, d) << c.what << ": the distance before the move";
        EXPECT_EQ(pull, PullAt(PlanetGM, d)) << c.what;
        // The velocity takes the pull's x share, pull times x over distance, before the position
        // moves, so the move uses the new velocity.
        const double vx = -20 - c.x * (pull / d);
        EXPECT_EQ(CometSlotVX(2), vx) << c.what;
        EXPECT_EQ(CometSlotX(2), c.x + vx) << c.what << ": moved by the new velocity";
        EXPECT_EQ(sceneTime, c.begins ? 1.0f : 55.0f) << c.what;
        EXPECT_EQ(begun, c.begins ? "Yes" : c.begunBefore) << c.what;
    }
}

TEST_F(CometSlots, ASlotAtTheCentreIsNotPulled) {
    // At distance 0 the pull step is skipped, so the velocity and the previous pull stay as they
    // were. The slot still moves, and since 0 is inside size plus radius, the impact begins.
    Slot(0, 0, 0, 0, 1, 2, 3, 0);
    float distance = -1, pull = 7, sceneTime = 9;
    std::string begun = "No";
    CometSlotStep(0, distance, pull, sceneTime, begun);
    EXPECT_EQ(distance, 0);
    EXPECT_EQ(pull, 7) << "keeps the last pull";
    EXPECT_EQ(CometSlotVX(0), 1);
    EXPECT_EQ(CometSlotVZ(0), 3);
    EXPECT_EQ(CometSlotY(0), 2) << "moved by its velocity";
    EXPECT_EQ(begun, "Yes") << "the centre lies inside the planet";
}

TEST_F(CometSlots, TheWorkedOutCometTakesTheSlotWithItsVelocityIn32Bits) {
    Slot(4, -13500, -980, 14920, 0.1, -48.3, 37, 3);
    // The slot's doubles become 32-bit comet velocities, so 0.1 and -48.3 match only their float
    // roundings, while 37 is exact either way.
    TakeCometOfSlot(4);
    EXPECT_EQ(CometRadius, 3);
    EXPECT_EQ(CometStartX, -13500);
    EXPECT_EQ(CometStartY, -980);
    EXPECT_EQ(CometStartZ, 14920);
    EXPECT_EQ(CometVX, 0.1f);
    EXPECT_EQ(CometVY, -48.3f);
    EXPECT_EQ(CometVZ, 37);
}

TEST_F(CometSlots, ParkedSlotsKeepSizeAndTrailAndAMoveShiftsTheTrail) {
    ParticleX(5, 6) = 1, ParticleY(5, 6) = 2, ParticleZ(5, 6) = 3;
    ParticleVX(5, 6) = 0.5, ParticleVY(5, 6) = -0.25, ParticleVZ(5, 6) = 4;
    ParticlePrevX(5, 6) = 10, ParticlePrevY(5, 6) = 20, ParticlePrevZ(5, 6) = 30;
    ParticlePrev2X(5, 6) = 100;
    ParticleSize(5, 6) = 12;

    // The trail shifts before the move: Prev2 takes the old Prev (10, 20, 30) and Prev takes the
    // old position (1, 2, 3). Then the velocity is added, for example 1 + 0.5 = 1.5.
    MoveWithTrail(5, 6);
    EXPECT_EQ(ParticleX(5, 6), 1.5);
    EXPECT_EQ(ParticleY(5, 6), 1.75);
    EXPECT_EQ(ParticleZ(5, 6), 7);
    EXPECT_EQ(ParticlePrevX(5, 6), 1);
    EXPECT_EQ(ParticlePrevZ(5, 6), 3);
    EXPECT_EQ(ParticlePrev2X(5, 6), 10);
    EXPECT_EQ(ParticlePrev2Y(5, 6), 20);
    EXPECT_EQ(ParticlePrev2Z(5, 6), 30);

    // Parking zeroes position and velocity and sets state and colour, but leaves size and both
    // trail points as they were.
    ParkParticle(5, 6, 2, 77);
    EXPECT_EQ(ParticleX(5, 6), 0);
    EXPECT_EQ(ParticleZ(5, 6), 0);
    EXPECT_EQ(ParticleVX(5, 6), 0);
    EXPECT_EQ(ParticleVZ(5, 6), 0);
    EXPECT_EQ(ParticleState(5, 6), 2);
    EXPECT_EQ(ParticleColour(5, 6), 77);
    EXPECT_EQ(ParticleSize(5, 6), 12);
    EXPECT_EQ(ParticlePrevX(5, 6), 1);
    EXPECT_EQ(ParticlePrev2X(5, 6), 10);
}

}  // namespace

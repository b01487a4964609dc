/*
 * Checks the float angle helpers against exact 32-bit results and counts the host's tones.
 * ArcCosine returns 0 and beeps once for each argument outside [-1, 1] or NaN. ArcSine returns 0
 * for the same inputs without a tone.
 */
#include <cmath>
#include <limits>

#include "core_test_support.h"

namespace {

using core_test::CoreFixture;

struct AngleCase {
    const char* name;
    // Each case calls one of the helpers through this pointer, so all three helpers must have the
    // float(float) signature.
    float (*function)(float);
    float argument;
    float expected;
};

class AngleHelpers : public CoreFixture {};

TEST_F(AngleHelpers, ValuesAsThirtyTwoBitFloats) {
    // This is the largest float below 1. Its ArcSine, 1.57045102, stays short of pi/2, and the
    // 1.0000001 row shows that arguments just above 1 give 0 rather than a clamped pi/2.
    const float belowOne = std::nextafter(1.0f, 0.0f);
    const AngleCase cases[] = {
        {"DegreesToRadians(180)", DegreesToRadians, 180.0f, 3.14159274f},
        {"DegreesToRadians(90)", DegreesToRadians, 90.0f, 1.57079637f},
        {"DegreesToRadians(1)", DegreesToRadians, 1.0f, 1.74532924e-2f},
        {"DegreesToRadians(-45)", DegreesToRadians, -45.0f, -0.785398185f},
        {"ArcSine(0)", ArcSine, 0.0f, 0.0f},
        {"ArcSine(0.5)", ArcSine, 0.5f, 0.52359879f},
        {"ArcSine(1)", ArcSine, 1.0f, 1.57079637f},
        {"ArcSine(-1)", ArcSine, -1.0f, -1.57079637f},
        {"ArcSine(largest below 1)", ArcSine, belowOne, 1.57045102f},
        {"ArcSine(1.0000001)", ArcSine, 1.0000001f, 0.0f},
        {"ArcSine(-2)", ArcSine, -2.0f, 0.0f},
        {"ArcSine(NaN)", ArcSine, std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {"ArcCosine(0)", ArcCosine, 0.0f, 1.57079637f},
        {"ArcCosine(0.5)", ArcCosine, 0.5f, 1.04719758f},
        {"ArcCosine(-0.5)", ArcCosine, -0.5f, 2.09439516f},
        {"ArcCosine(1)", ArcCosine, 1.0f, 3.14159274f},
        {"ArcCosine(-1)", ArcCosine, -1.0f, 3.14159274f},
    };
    for (const AngleCase& c : cases) {
        float result = c.function(c.argument);
        EXPECT_EQ(result, c.expected) << c.name;  // exact: each is rounded to 32 bits once
    }
    // The count includes the out-of-range ArcSine rows, so those must stay silent too.
    EXPECT_EQ(host.tones, 0) << "no tone inside the range";
}

TEST_F(AngleHelpers, ArcCosineOutOfRangeGivesZeroAndOneTone) {
    EXPECT_EQ(ArcCosine(2.0f), 0.0f);
    EXPECT_EQ(host.tones, 1);
    EXPECT_EQ(ArcCosine(-1.0000001f), 0.0f);
    EXPECT_EQ(host.tones, 2);
    EXPECT_EQ(ArcCosine(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(host.tones, 3);
    // ArcSine beyond the range stays silent.
    EXPECT_EQ(ArcSine(2.0f), 0.0f);
    EXPECT_EQ(host.tones, 3);
}

}  // namespace

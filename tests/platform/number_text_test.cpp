// Number to text, rounding to integers, colours, the random generator, character
// codes, the number reader and the maths functions.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/raster_test_support.h"

namespace {

using raster_test::ScopedRecordingHost;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberText, SinglesShowUpToSevenSignificantDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1.0f, " 1"},
        {-1.0f, "-1"},
        {100.0f, " 100"},
        {23.4f, " 23.4"},
        {-3.0f, "-3"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {0.1f, " .1"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {3.14159265f, " 3.141593"},
        {123456.7f, " 123456.7"},
        {1000000.0f, " 1000000"},
        {9999999.0f, " 9999999"},
        {1234567.5f, " 1234568"},  // an exact tie goes to the even digit
        {1e7f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {-2.5e10f, "-2.5E+10"},
        {1e38f, " 1E+38"},
        {1e-5f, " .00001"},
        {1e-7f, " .0000001"},
        {1.5e-7f, " 1.5E-07"},  // would need 8 decimals
        {1e-8f, " 1E-08"},
        {0.0001234f, " .0001234"},
        {0.00012345f, " 1.2345E-04"},
        {-1e-10f, "-1E-10"},
        {9.9999999e6f, " 1E+07"},  // rounds up into the next decade
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToText(c.value), c.text) << c.value;
}

// Up to 16 significant digits with D for the exponent. 9999999999999998 still fits fixed, but 1e16
// does not, and .0000000000000001 has 16 decimals, while 1.5D-16 would need 17. 0.1 + 0.2 prints "
// .3" because its error lies beyond the 16th digit. 23.4f widened to double shows the float's
// binary error, and the smallest subnormal keeps a three-digit exponent.
TEST(NumberText, DoublesShowUpToSixteenSignificantDigitsWithD) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, " 0"},
        {0.1, " .1"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3.0, " .3333333333333333"},
        {100.0 / 3.0, " 33.33333333333334"},
        {-2.0 / 3.0, "-.6666666666666666"},
        {123.456, " 123.456"},
        {1e15, " 1000000000000000"},
        {9999999999999998.0, " 9999999999999998"},
        {1e16, " 1D+16"},
        {-2.5e-20, "-2.5D-20"},
        {1e300, " 1D+300"},
        {1e-16, " .0000000000000001"},
        {1.5e-16, " 1.5D-16"},
        {0.0001, " .0001"},
        {static_cast<double>(23.4f), " 23.39999961853027"},
        {5e-324, " 4.940656458412465D-324"},
        {-1234567.0, "-1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleToText(c.value), c.text) << c.value;
}

TEST(NumberText, IntegersAndValuesThatAreNotNumbers) {
    EXPECT_EQ(Int32ToText(0), " 0");
    EXPECT_EQ(Int32ToText(12), " 12");
    EXPECT_EQ(Int32ToText(-5), "-5");
    // INT32_MIN has no positive counterpart, yet it prints in full.
    EXPECT_EQ(Int32ToText(INT32_MIN), "-2147483648");
    EXPECT_EQ(Int16ToText(32767), " 32767");
    EXPECT_EQ(Int16ToText(-32768), "-32768");
    // NaN prints without its sign, while infinity keeps the minus.
    EXPECT_EQ(DoubleToText(kNaN), " NaN");
    EXPECT_EQ(DoubleToText(-kNaN), " NaN");
    EXPECT_EQ(FloatToText(static_cast<float>(kInf)), " Inf");
    EXPECT_EQ(DoubleToText(-kInf), "-Inf");
}

TEST(NumberText, RoundingToIntegersGoesToEvenAndReportsOverflow) {
    ScopedRecordingHost recording;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while -0.4
    // gives 0 rather than "-0".
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(3.5), 4);
    EXPECT_EQ(RoundToInt32(-2.5), -2);
    EXPECT_EQ(RoundToInt32(-0.4), 0);
    EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
    // -2147483648.5 lies between -2147483649 and INT32_MIN; the even one is INT32_MIN, so it fits
    // with no report.
    EXPECT_EQ(RoundToInt32(-2147483648.5), INT32_MIN);  // the tie goes to the even value
    EXPECT_EQ(RoundToInt16(32767.4), 32767);
    EXPECT_EQ(RoundToInt16(-32768.5), -32768);
    EXPECT_EQ(RoundToInt16(6.5), 6);
    EXPECT_TRUE(recording.host.failures.empty());
    // 2147483647.5 ties to the even 2147483648, which is out of range, so Overflow is reported and
    // 0 returned; 32767.5 does the same for Int16. NaN and -1e300 also report, and the five
    // reports all carry "Error 6" and "Overflow".
    EXPECT_EQ(RoundToInt32(2147483647.5), 0);
    EXPECT_EQ(RoundToInt32(kNaN), 0);
    EXPECT_EQ(RoundToInt32(-1e300), 0);
    EXPECT_EQ(RoundToInt16(32767.5), 0);
    EXPECT_EQ(RoundToInt16(-32769), 0);
    ASSERT_EQ(recording.host.failures.size(), 5u);
    for (const std::string& f : recording.host.failures) {
        EXPECT_NE(f.find("Error 6"), std::string::npos);
        EXPECT_NE(f.find("Overflow"), std::string::npos);
    }
}

TEST(MakeColorParts, AreClampedAndRoundedHalvesToEven) {
    // The top byte is 0xFF in every case here, followed by red, green and blue.
    EXPECT_EQ(MakeColor(255, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(MakeColor(0, 0, 155), 0xFF00009Bu);
    EXPECT_EQ(MakeColor(300, -5, 1e300), 0xFFFF00FFu);
    // Each part is clamped to 0..255 and halves go to even: 127.5 becomes 128, 128.5 becomes 128
    // and 0.5 becomes 0, giving 80 80 00. NaN and -Inf become 0, and Inf becomes 255.
    EXPECT_EQ(MakeColor(127.5, 128.5, 0.5), 0xFF808000u);
    EXPECT_EQ(MakeColor(1.5, 254.5, 254.6), 0xFF02FEFFu);
    EXPECT_EQ(MakeColor(kNaN, -kInf, kInf), 0xFF0000FFu);
}

// ---------------------------------------------------------------- random numbers

// The generator written out again: state = (state · 16598013 + 12820163) mod 2^24.
uint32_t NextState(uint32_t s) { return static_cast<uint32_t>((uint64_t{s} * 16598013 + 12820163) % 16777216); }

TEST(RandomGenerator, StartsFromItsFirstStateAndRepeatsWithZero) {
    const uint32_t saved = RandomState();
    SetRandomState(327680);
    // The first values of the program, worked out beforehand.
    const uint32_t first[] = {11837123, 8949370, 9722709, 4858052, 5065847, 12997982};
    // RandomNumber(0) returns the last value again without stepping. Before any draw that value is
    // the state itself divided by 2^24.
    EXPECT_FLOAT_EQ(RandomNumber(0), 327680.0f / 16777216.0f);  // no draw yet: the state's value
    for (uint32_t s : first) {
        const float v = RandomNumber();
        // A state below 2^24 converts to float exactly, and dividing by 2^24 is exact, so exact
        // equality holds and every value lies in [0, 1).
        EXPECT_EQ(v, static_cast<float>(s) / 16777216.0f);
        EXPECT_EQ(RandomState(), s);
        EXPECT_EQ(RandomNumber(0), v);  // again, without stepping
        EXPECT_EQ(RandomState(), s);
    }
    EXPECT_FLOAT_EQ(static_cast<float>(first[0]) / 16777216.0f, 0.7055475f);
    uint32_t s = RandomState();
    for (int i = 0; i < 1000; ++i) {
        s = NextState(s);
        // NextState re-derives each step independently, and a negative argument steps just as the
        // default does.
        ASSERT_EQ(RandomNumber(-1), static_cast<float>(s) / 16777216.0f);  // any argument but 0 steps
    }
    SetRandomState(saved);
}

TEST(RandomGenerator, ABatchDrawsTheValuesOneByOneCallsWould) {
    const uint32_t saved = RandomState();
    // Batches of 0 to 9, 60 and 61 values (every remainder of the four chains a
    // batch runs) from a few states, then a single draw and a repeat: the same
    // values, end state and last value as single calls.
    for (uint32_t start : {327680u, 0u, 16777215u, 9722709u}) {
        for (int count : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 60, 61}) {
            SetRandomState(start);
            // Each run draws once first, so the last value that RandomNumber(0) repeats comes from
            // a draw and not from the start state.
            RandomNumber();
            std::vector<float> single;
            for (int n = 0; n < count; ++n) single.push_back(RandomNumber());
            // singleLast is the value RandomNumber(0) repeats after the run, and singleNext is the
            // draw that follows it. Both must match after the batch, so a batch of 0 must leave
            // state and last value as they were.
            const float singleLast = RandomNumber(0), singleNext = RandomNumber();
            SetRandomState(start);
            RandomNumber();
            std::vector<float> batch(static_cast<size_t>(count));
            RandomNumbers(batch.data(), count);
            EXPECT_EQ(batch, single) << start << " " << count;
            EXPECT_EQ(RandomNumber(0), singleLast) << start << " " << count;
            EXPECT_EQ(RandomNumber(), singleNext) << start << " " << count;
        }
    }
    SetRandomState(saved);
}

TEST(RandomGenerator, SeedingWith32SetsTheMiddleBitsAndKeepsTheLowByte) {
    const uint32_t saved = RandomState();
    SetRandomState(327680);
    for (int i = 0; i < 3; ++i) RandomNumber();
    EXPECT_EQ(RandomState(), 9722709u);  // 0x945B55
    SeedRandom(32);
    // Seeding with 32 replaced the upper 16 bits with 0x4040 and kept the low byte 0x55.
    EXPECT_EQ(RandomState(), 0x404055u);
    const uint32_t after[] = {1733060, 6314359, 77406};
    for (uint32_t v : after) EXPECT_EQ(RandomNumber(), static_cast<float>(v) / 16777216.0f);
    // From the program's first state the low byte is 0: the first scene starts at 0x404000.
    SetRandomState(327680);
    SeedRandom(32);
    // 327680 is 0x050000, so its low byte 0 is kept and the state becomes 0x404000.
    EXPECT_EQ(RandomState(), 0x404000u);
    const uint32_t seeded[] = {188099, 10342010, 5544789, 614596};
    for (uint32_t v : seeded) EXPECT_EQ(RandomNumber(), static_cast<float>(v) / 16777216.0f);
    SetRandomState(saved);
}

// Seeding draws nothing: 0 still gives the value drawn before it, not the seeded
// state's, and the next draw starts from the seeded state.
TEST(RandomGenerator, ZeroAfterSeedingGivesTheLastValueDrawn) {
    const uint32_t saved = RandomState();
    SetRandomState(327680);
    SeedRandom(32);  // before any draw: still the first state's value
    EXPECT_EQ(RandomNumber(0), 327680.0f / 16777216.0f);
    EXPECT_EQ(RandomState(), 0x404000u);
    SetRandomState(327680);
    for (int i = 0; i < 3; ++i) RandomNumber();
    const float last = 9722709.0f / 16777216.0f;
    ASSERT_EQ(RandomNumber(0), last);
    SeedRandom(32);
    EXPECT_EQ(RandomState(), 0x404055u);
    EXPECT_EQ(RandomNumber(0), last);
    EXPECT_EQ(RandomNumber(0), last);  // and again: 0 never steps
    EXPECT_EQ(RandomState(), 0x404055u);
    SeedRandom(32);  // seeding twice changes nothing either
    EXPECT_EQ(RandomNumber(0), last);
    // The next draw steps from the seeded 0x404055 and gives 1733060, the same first value as
    // after seeding in the test above.
    EXPECT_EQ(RandomNumber(), 1733060.0f / 16777216.0f);
    EXPECT_EQ(RandomNumber(0), 1733060.0f / 16777216.0f);
    SetRandomState(saved);
}

// ---------------------------------------------------------------- strings and maths

TEST(ParseNumberTable, ReadsTheNumberAtTheStartOfTheText) {
    // Spaces are skipped even inside the number ("3 . 5 e 2" gives 350), and a leading tab is
    // skipped. Reading stops at the first character that cannot continue the number, and nothing
    // read gives 0. D works like E, and a second sign ends the read at nothing ("--5" gives 0).
    // &H, &O and &B read hex, octal and binary up to the first invalid digit ("&B102" gives 2).
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"123", 123},           {"  -12.5", -12.5},     {"1 2 3", 123},      {"\t7", 7},
        {"+7", 7},              {"1.5E3", 1500},        {"1.5e+3", 1500},    {"2D-2", 0.02},
        {"2d2", 200},           {"25e-1x", 2.5},        {"1.2.3", 1.2},      {"--5", 0},
        {"+-5", 0},             {"5-3", 5},             {"", 0},             {"-", 0},
        {".", 0},               {"-.", 0},              {"abc", 0},          {"&H1F", 31},
        {"&hff", 255},          {"&O17", 15},           {"&B101", 5},        {"-&H10", -16},
        {"&H", 0},              {"&Q12", 0},            {"&B102", 2},        {"12,34", 12},
        {"-2000.5,17,3", -2000.5}, {".5", 0.5},         {"5.", 5},           {"1E", 1},
        {"1E+", 1},             {"3 . 5 e 2", 350},     {"0.1", 0.1},        {"-0", 0},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
    // An exponent beyond double range reads as infinity.
    EXPECT_TRUE(std::isinf(ParseNumber("1e400")));
}

TEST(StringsAndMaths, CharacterCodesReportWhatIsNotThere) {
    ScopedRecordingHost recording;
    EXPECT_EQ(FirstCharCode("A"), 65);
    // Codes are unsigned bytes, so \xC8 is 200 rather than negative.
    EXPECT_EQ(FirstCharCode("\xC8"), 200);
    EXPECT_EQ(CharCodeAt(std::string("\0H", 2), 2), 72);
    // CharCodeAt counts from 1: position 1 of "\0H" is the NUL byte (0), and position 2 is 'H'
    // (72).
    EXPECT_EQ(CharCodeAt(std::string("\0H", 2), 1), 0);
    EXPECT_TRUE(recording.host.failures.empty());
    EXPECT_EQ(FirstCharCode(""), 0);
    EXPECT_EQ(CharCodeAt("A", 2), 0);
    EXPECT_EQ(CharCodeAt("A", 0), 0);
    // Three reports, one each for the empty string, a position past the end and position 0, and
    // each call returns 0.
    EXPECT_EQ(recording.host.failures.size(), 3u);
    EXPECT_EQ(TrimLeadingSpaces("   a b "), "a b ");
    EXPECT_EQ(TrimLeadingSpaces("    "), "");
    EXPECT_EQ(Substring("Kelvara", 2, 3), "elv");
    EXPECT_EQ(Substring("Kelvara", 5), "ara");
    EXPECT_EQ(Substring("Kelvara", 9, 2), "");
    // Substring's start is 1-based and the length counts characters, so " 12.34567" from 1 for 6
    // keeps the leading space.
    EXPECT_EQ(Substring(" 12.34567", 1, 6), " 12.34");
}

TEST(StringsAndMaths, MathsFailuresGiveZero) {
    ScopedRecordingHost recording;
    EXPECT_EQ(SquareRoot(6.25), 2.5);
    EXPECT_EQ(SquareRoot(0), 0);
    EXPECT_EQ(Power(-2, 3), -8);
    // A positive base with a fractional exponent matches std::sqrt exactly here.
    EXPECT_EQ(Power(2, 0.5), std::sqrt(2.0));
    EXPECT_EQ(Power(10, -11), std::pow(10.0, -11.0));
    EXPECT_EQ(Floor(-1.5), -2);
    EXPECT_EQ(Floor(2.999), 2);
    EXPECT_EQ(Sine(0), 0);
    EXPECT_EQ(Cosine(0), 1);
    EXPECT_TRUE(recording.host.failures.empty());
    EXPECT_EQ(SquareRoot(-1), 0);
    // A negative base with a fractional exponent reports a failure and gives 0, even though -8 has
    // a real cube root.
    EXPECT_EQ(Power(-8, 1.0 / 3.0), 0);
    ASSERT_EQ(recording.host.failures.size(), 2u);
    // The first report is SquareRoot(-1)'s, worded "Illegal function call".
    EXPECT_NE(recording.host.failures[0].find("Illegal function call"), std::string::npos);
}

}  // namespace

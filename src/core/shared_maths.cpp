// Degrees to radians, arc-sine and arc-cosine on 32-bit floats, and the powers of
// ten of the physical constants. The arithmetic is
// 64-bit and each result is rounded to 32 bits once, at the end; only 1 - x*x is
// formed in 32 bits, which keeps it above 0 for every |x| below 1.
#include <cfloat>
#include <cmath>

#include "core/core.h"

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
}  // namespace

float DegreesToRadians(float degrees) {
    return static_cast<float>(kPi * static_cast<double>(degrees) / 180.0);
}

float ArcSine(float value) {
    float magnitude = std::fabs(value);
    if (magnitude == 1.0f) return value > 0 ? static_cast<float>(kHalfPi) : -static_cast<float>(kHalfPi);
    if (magnitude < 1.0f) {
        float square = value * value;
        float rest = 1.0f - square;
        return static_cast<float>(std::atan(static_cast<double>(value) / std::sqrt(static_cast<double>(rest))));
    }
    return 0.0f;  // beyond +-1, or not a number
}

float ArcCosine(float value) {
    float magnitude = std::fabs(value);
    // Both ends give pi: the impact-angle callers pass 1 for every contact whose
    // cosine they cannot form, and 180 - 90 degrees counts it as vertical.
    if (magnitude == 1.0f) return static_cast<float>(kPi);
    if (magnitude < 1.0f) {
        float square = value * value;
        float rest = 1.0f - square;
        return static_cast<float>(kHalfPi - std::atan(static_cast<double>(value) / std::sqrt(static_cast<double>(rest))));
    }
    PlayShortTone();
    return 0.0f;
}

double TenPowerTimes(long double mantissa, int exponent) {
    static_assert(LDBL_MANT_DIG == 64, "the x87 80-bit extended format is needed");
    return static_cast<double>(mantissa * powl(10.0L, static_cast<long double>(exponent)));
}

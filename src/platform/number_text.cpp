// Numbers as the program shows them, and rounding to the integer types.
//
// A float or double is first rounded, from its exact binary value, to 7 or 16
// significant decimal digits (round to nearest, exact ties to even, as printf's
// %.*e does), trailing zeros dropped. That decimal is shown plainly when its
// decimal exponent is at most 6 (15) and it needs at most 7 (16) decimals, without
// a zero before the point (".5", "-.25"); otherwise as a mantissa, E (D for
// doubles), the exponent's sign and at least two exponent digits ("1E+07",
// "-2.5D-20"). A number that is not negative starts with a blank. NaN shows as
// " NaN", the infinities as " Inf" and "-Inf".
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace {

template <typename T>
std::string DecimalText(T value, int digits, char letter) {
    if (std::isnan(value)) return " NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
    if (value == 0) return " 0";
    const bool negative = value < 0;
    char buf[64];
    // d.ddd...e±xx with the requested number of significant digits.
    const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, digits - 1);
    const std::string text(buf, result.ptr);
    const size_t ePos = text.find('e');
    std::string mantissa;
    for (size_t i = 0; i < ePos; ++i)
        if (text[i] != '.') mantissa += text[i];
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    const int count = static_cast<int>(mantissa.size());
    const int decimals = std::max(0, count - 1 - exponent);

    std::string out = negative ? "-" : " ";
    if (exponent <= digits - 1 && decimals <= digits) {
        if (exponent >= 0) {
            if (count <= exponent + 1) {
                out += mantissa + std::string(static_cast<size_t>(exponent + 1 - count), '0');
            } else {
                out += mantissa.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                       mantissa.substr(static_cast<size_t>(exponent + 1));
            }
        } else {
            out += "." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
        }
        return out;
    }
    out += mantissa.substr(0, 1);
    if (count > 1) out += "." + mantissa.substr(1);
    out += letter;
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::string IntegerText(long value) { return (value < 0 ? "" : " ") + std::to_string(value); }

}  // namespace

std::string FloatToText(float value) { return DecimalText(value, 7, 'E'); }
std::string DoubleToText(double value) { return DecimalText(value, 16, 'D'); }
std::string Int32ToText(int32_t value) { return IntegerText(value); }
std::string Int16ToText(int16_t value) { return IntegerText(value); }

int32_t RoundToInt32(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
        ReportFailure(kOverflow, "RoundToInt32", "Overflow");
        return 0;
    }
    return static_cast<int32_t>(r);
}

int16_t RoundToInt16(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -32768.0 && r <= 32767.0)) {
        ReportFailure(kOverflow, "RoundToInt16", "Overflow");
        return 0;
    }
    return static_cast<int16_t>(r);
}

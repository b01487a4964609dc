// Character codes, the number reader and the maths functions, each reporting the
// arguments it cannot take to the failure report.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

int FirstCharCode(const std::string& text) {
    if (text.empty()) {
        ReportFailure(kIllegalFunctionCall, "FirstCharCode", "Illegal function call");
        return 0;
    }
    return static_cast<uint8_t>(text[0]);
}

// Position 1 is the first byte; a position outside the text is a failed step giving 0.
int CharCodeAt(const std::string& text, int position) {
    if (position < 1 || static_cast<size_t>(position) > text.size()) {
        ReportFailure(kIllegalFunctionCall, "CharCodeAt", "Illegal function call");
        return 0;
    }
    return static_cast<uint8_t>(text[static_cast<size_t>(position) - 1]);
}

std::string TrimLeadingSpaces(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// From the 1-based position start, at most length bytes; past the end gives "".
std::string Substring(const std::string& text, int start, int length) {
    if (start < 1 || length < 0) {
        ReportFailure(kIllegalFunctionCall, "Substring", "Illegal function call");
        return std::string();
    }
    if (static_cast<size_t>(start) > text.size()) return std::string();
    return text.substr(static_cast<size_t>(start) - 1, static_cast<size_t>(length));
}

std::string Substring(const std::string& text, int start) {
    return Substring(text, start, static_cast<int>(std::min<size_t>(text.size(), 0x7FFFFFFF)));
}

// The number at the start of a text. Blanks and tabs are skipped wherever they stand.
// Decimal: an optional sign, digits with at most one point, then optionally E or D
// (either case), an optional sign and digits. &H, &O and &B (either case) read
// hexadecimal, octal and binary digits. Reading stops at the first character that
// cannot continue the number; a text without digits gives 0.
double ParseNumber(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    auto skip = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    auto digitValue = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return 99;
    };
    skip();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
        skip();
    }
    if (i + 1 < n && text[i] == '&') {
        size_t j = i + 1;
        while (j < n && (text[j] == ' ' || text[j] == '\t')) ++j;
        const char kind = j < n ? static_cast<char>(text[j] | 0x20) : 0;
        const int base = kind == 'h' ? 16 : kind == 'o' ? 8 : kind == 'b' ? 2 : 0;
        if (base == 0) return 0;
        i = j + 1;
        double value = 0;
        for (;; ++i) {
            skip();
            if (i >= n || digitValue(text[i]) >= base) break;
            value = value * base + digitValue(text[i]);
        }
        return negative ? -value : value;
    }
    // The accepted characters, blanks removed, go to strtod for correct rounding.
    std::string number = negative ? "-" : "";
    bool digits = false, point = false;
    for (; i < n; ++i) {
        skip();
        if (i >= n) break;
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::string exponent = "e";
        size_t j = i + 1;
        while (j < n && (text[j] == ' ' || text[j] == '\t')) ++j;
        if (j < n && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        bool expDigits = false;
        for (; j < n; ++j) {
            if (text[j] == ' ' || text[j] == '\t') continue;
            if (text[j] < '0' || text[j] > '9') break;
            exponent += text[j];
            expDigits = true;
        }
        if (expDigits) number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

double SquareRoot(double value) {
    if (value < 0) {
        ReportFailure(kIllegalFunctionCall, "SquareRoot", "Illegal function call");
        return 0;
    }
    return std::sqrt(value);
}

double Power(double base, double exponent) {
    if (base < 0 && std::isfinite(exponent) && exponent != std::floor(exponent)) {
        ReportFailure(kIllegalFunctionCall, "Power", "Illegal function call");
        return 0;
    }
    return std::pow(base, exponent);
}

double Sine(double value) { return std::sin(value); }
double Cosine(double value) { return std::cos(value); }
double Floor(double value) { return std::floor(value); }

/*
 * Renders the shared state as JSON text and folds it into one 64-bit hash. Both walk the
 * descriptor lists SharedScalars and SharedArrays. SharedStateJson gives every scalar as one
 * object, ArrayJson and ScalarJson give one named value, and SharedStateHash covers scalars and
 * arrays alike.
 */
#include "core/state_dump.h"

#include <cstdio>
#include <cmath>
#include <cstring>

#include "core/shared_state.h"

std::string JsonQuote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

static std::string NumberJson(double v, int digits) {
    // JSON has no NaN or infinities, so these go out as quoted strings; v != v holds only for NaN.
    if (!std::isfinite(v)) return v != v ? "\"NaN\"" : (v > 0 ? "\"Infinity\"" : "\"-Infinity\"");
    char buf[40];
    // 17 significant digits are enough for any double to read back exactly, and 9 for any float.
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
}

static std::string RefJson(const ScalarRef& r) {
    switch (r.kind) {
        case ScalarKind::Float64: return NumberJson(*static_cast<double*>(r.address), 17);
        case ScalarKind::Float32: return NumberJson(*static_cast<float*>(r.address), 9);
        case ScalarKind::Int16: return std::to_string(*static_cast<int16_t*>(r.address));
        case ScalarKind::Int32: return std::to_string(*static_cast<int32_t*>(r.address));
        case ScalarKind::String: return JsonQuote(*static_cast<std::string*>(r.address));
    }
    return "null";
}

static std::string ElementJson(const ArrayRef& a, size_t index) {
    switch (a.kind) {
        case ScalarKind::Float64: return NumberJson(static_cast<const double*>(a.data)[index], 17);
        case ScalarKind::Float32: return NumberJson(static_cast<const float*>(a.data)[index], 9);
        case ScalarKind::Int16: return std::to_string(static_cast<const int16_t*>(a.data)[index]);
        case ScalarKind::Int32: return std::to_string(static_cast<const int32_t*>(a.data)[index]);
        // String arrays are not rendered: each element comes out as null.
        case ScalarKind::String: break;
    }
    return "null";
}

bool ArrayJson(const std::string& name, std::string& json) {
    for (const ArrayRef& a : SharedArrays()) {
        if (name != a.name) continue;
        std::string out;
        // Element (i, j) sits at i + extent1 * j, with the first index varying fastest; with
        // extent1 3, element (1, 2) is data[7]. Each row lists one value of j.
        auto row = [&](int j) {
            std::string r = "[";
            for (int i = 0; i < a.extent1; ++i) {
                if (i) r += ", ";
                r += ElementJson(a, static_cast<size_t>(i) + static_cast<size_t>(a.extent1) * j);
            }
            return r + "]";
        };
        // A one-dimensional array is a flat list, while any other array is a list of rows.
        if (a.extent2 == 1) {
            out = row(0);
        } else {
            out = "[";
            for (int j = 0; j < a.extent2; ++j) {
                if (j) out += ", ";
                out += row(j);
            }
            out += "]";
        }
        json = std::move(out);
        return true;
    }
    // With no array of that name, json is left unchanged; ScalarJson does the same.
    return false;
}

bool ScalarJson(const std::string& name, std::string& json) {
    for (const ScalarRef& r : SharedScalars()) {
        if (name == r.name) {
            json = RefJson(r);
            return true;
        }
    }
    return false;
}

// Holds scalars only; arrays are fetched one at a time through ArrayJson.
std::string SharedStateJson() {
    std::string out = "{";
    bool first = true;
    for (const ScalarRef& r : SharedScalars()) {
        if (!first) out += ", ";
        first = false;
        out += JsonQuote(r.name) + ": " + RefJson(r);
    }
    return out + "}";
}

static void Fnv(uint64_t& h, const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        // This is the FNV-1a step: xor in the byte, then multiply by the 64-bit FNV prime.
        h ^= p[i];
        h *= 1099511628211ull;
    }
}

uint64_t SharedStateHash() {
    uint64_t h = 14695981039346656037ull;
    for (const ScalarRef& r : SharedScalars()) {
        switch (r.kind) {
            case ScalarKind::Float64: Fnv(h, r.address, 8); break;
            case ScalarKind::Float32: Fnv(h, r.address, 4); break;
            case ScalarKind::Int16: Fnv(h, r.address, 2); break;
            case ScalarKind::Int32: Fnv(h, r.address, 4); break;
            case ScalarKind::String: {
                const std::string& s = *static_cast<std::string*>(r.address);
                // The length goes in before the bytes, so "ab" followed by "c" hashes differently
                // from "a" followed by "bc".
                uint64_t n = s.size();
                Fnv(h, &n, sizeof n);
                Fnv(h, s.data(), s.size());
                break;
            }
        }
    }
    // Arrays are hashed by their raw bytes, so 0 and -0, or two NaNs with different bits, give
    // different hashes.
    for (const ArrayRef& a : SharedArrays()) Fnv(h, a.data, a.bytes);
    return h;
}

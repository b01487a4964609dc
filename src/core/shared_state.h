// Every value that more than one procedure uses lives here, in one record with a
// single instance, so that a test can put the whole state back in one statement.
// Arrays have inclusive bounds from 0, the first index varying fastest; an index
// outside the bounds is reported and the step goes on with index 0 in its place
// (a write through a bad index is dropped).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/platform.h"

namespace state_detail {
void ReportBadSubscript(const char* name);

// Rounds an index the way the program rounds every float used as an index;
// returns -1 for anything that cannot be an index.
template <class T>
inline long long IndexOf(T value) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<long long>(value);
    } else {
        double v = static_cast<double>(value);
        if (!(v > -1e9 && v < 1e9)) return -1;
        return static_cast<long long>(std::nearbyint(v));
    }
}
}  // namespace state_detail

template <class T, int N>
struct Array1 {
    const char* name;
    T data[N]{};
    T scratch{};

    explicit Array1(const char* n) : name(n) {}
    template <class I>
    T& operator()(I index) {
        long long i = state_detail::IndexOf(index);
        if (i >= 0 && i < N) [[likely]] return data[i];
        state_detail::ReportBadSubscript(name);
        scratch = data[0];
        return scratch;
    }
    T& Unchecked(int i) { return data[i]; }
    static constexpr int Extent() { return N; }
};

template <class T, int N1, int N2>
struct Array2 {
    const char* name;
    T data[N1 * N2]{};
    T scratch{};

    explicit Array2(const char* n) : name(n) {}
    template <class I, class J>
    T& operator()(I index1, J index2) {
        long long i = state_detail::IndexOf(index1);
        long long j = state_detail::IndexOf(index2);
        bool iok = i >= 0 && i < N1;
        bool jok = j >= 0 && j < N2;
        if (iok && jok) [[likely]] return data[i + N1 * j];
        state_detail::ReportBadSubscript(name);
        scratch = data[(iok ? i : 0) + N1 * (jok ? j : 0)];
        return scratch;
    }
    T& Unchecked(int i, int j) { return data[i + N1 * j]; }
    static constexpr int Extent1() { return N1; }
    static constexpr int Extent2() { return N2; }
};

// The slot of the comet's nucleus in the particle field.
constexpr int kNucleusSlot = 150;

struct SharedState {
#define KELVARA_SCALAR(type, name) type name{};
#define KELVARA_ARRAY1(type, name, n) Array1<type, n> name{#name};
#define KELVARA_ARRAY2(type, name, n1, n2) Array2<type, n1, n2> name{#name};
#include "core/shared_state_list.h"
#undef KELVARA_SCALAR
#undef KELVARA_ARRAY1
#undef KELVARA_ARRAY2
};

extern SharedState State;

// Everything back to zero and empty strings, as before the first start-up step.
void ZeroSharedState();
// The state right after start-up: zeroed, then the start-up values.
void RestoreStartupState();
// The start-up values alone (used by start-up itself).
void ApplyStartupValues();

// Every variable is reached by its own name.
#define KELVARA_SCALAR(type, name) inline auto& name = State.name;
#define KELVARA_ARRAY1(type, name, n) inline auto& name = State.name;
#define KELVARA_ARRAY2(type, name, n1, n2) inline auto& name = State.name;
#include "core/shared_state_list.h"
#undef KELVARA_SCALAR
#undef KELVARA_ARRAY1
#undef KELVARA_ARRAY2

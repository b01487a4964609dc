// The random generator: a 24-bit linear congruential generator; each value drawn
// is state / 2^24.
#include <bit>
#include <cstdint>

#include "platform/platform.h"

namespace {

constexpr uint32_t kFirstState = 327680;
uint32_t g_state = kFirstState;

float StateValue(uint32_t state) { return static_cast<float>(state) / 16777216.0f; }

// Kept apart from the state because seeding changes the state but draws nothing.
// Before the first draw it is the first state's value.
float g_last = StateValue(kFirstState);

// The generator's step, and the step taken n times as one step of the same form
// (multiplier and increment modulo 2^24): four draws apart, four chains of draws
// run side by side instead of one after the other.
constexpr uint32_t kMultiplier = 16598013u, kIncrement = 12820163u;
struct Jump {
    uint32_t multiplier, increment;
};
constexpr Jump JumpOf(int n) {
    uint64_t m = 1, c = 0;
    for (int k = 0; k < n; ++k) {
        m = (m * kMultiplier) & 0xFFFFFFu;
        c = (c * kMultiplier + kIncrement) & 0xFFFFFFu;
    }
    return {static_cast<uint32_t>(m), static_cast<uint32_t>(c)};
}
constexpr Jump kJumps[5] = {JumpOf(0), JumpOf(1), JumpOf(2), JumpOf(3), JumpOf(4)};

inline uint32_t Step(uint32_t state, const Jump& j) {
    return static_cast<uint32_t>((uint64_t{state} * j.multiplier + j.increment) & 0xFFFFFFu);
}

}  // namespace

// Any argument but 0 steps the generator (negative ones too); 0 gives the last value
// drawn again, also after SeedRandom.
float RandomNumber(double argument) {
    if (argument != 0) {
        g_state = Step(g_state, kJumps[1]);
        g_last = StateValue(g_state);
    }
    return g_last;
}

void RandomNumbers(float* values, int count) {
    uint32_t state = g_state;
    int n = 0;
    if (count >= 4) {
        uint32_t s0 = Step(state, kJumps[1]), s1 = Step(state, kJumps[2]);
        uint32_t s2 = Step(state, kJumps[3]), s3 = Step(state, kJumps[4]);
        for (;; n += 4) {
            values[n] = StateValue(s0);
            values[n + 1] = StateValue(s1);
            values[n + 2] = StateValue(s2);
            values[n + 3] = StateValue(s3);
            state = s3;
            if (n + 8 > count) break;
            s0 = Step(s0, kJumps[4]);
            s1 = Step(s1, kJumps[4]);
            s2 = Step(s2, kJumps[4]);
            s3 = Step(s3, kJumps[4]);
        }
        n += 4;
    }
    for (; n < count; ++n) {
        state = Step(state, kJumps[1]);
        values[n] = StateValue(state);
    }
    if (count > 0) {
        g_state = state;
        g_last = values[count - 1];
    }
}

// Bits 8-23 of the state take the top 16 bits of the seed's 64-bit pattern exclusive-or
// the 16 bits below them (0x4040 for a seed of 32); bits 0-7 stay.
void SeedRandom(double seed) {
    const uint64_t bits = std::bit_cast<uint64_t>(seed);
    const uint32_t middle = static_cast<uint32_t>(((bits >> 48) ^ (bits >> 32)) & 0xFFFFu);
    g_state = (g_state & 0xFFu) | (middle << 8);
}

uint32_t RandomState() { return g_state; }

// The generator as if it had just drawn the value of state (the first state: as at
// start-up).
void SetRandomState(uint32_t state) {
    g_state = state & 0xFFFFFFu;
    g_last = StateValue(g_state);
}

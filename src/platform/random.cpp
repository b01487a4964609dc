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

}  // namespace

// Any argument but 0 steps the generator (negative ones too); 0 gives the last value
// drawn again, also after SeedRandom.
float RandomNumber(double argument) {
    if (argument != 0) {
        g_state = static_cast<uint32_t>((uint64_t{g_state} * 16598013u + 12820163u) & 0xFFFFFFu);
        g_last = StateValue(g_state);
    }
    return g_last;
}

void RandomNumbers(float* values, int count) {
    uint32_t state = g_state;
    for (int n = 0; n < count; ++n) {
        state = static_cast<uint32_t>((uint64_t{state} * 16598013u + 12820163u) & 0xFFFFFFu);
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

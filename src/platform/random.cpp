// The random generator: a 24-bit linear congruential generator whose state is also
// its last value, state / 2^24.
#include <bit>
#include <cstdint>

#include "platform/platform.h"

namespace {

constexpr uint32_t kFirstState = 327680;
uint32_t g_state = kFirstState;

float StateValue() { return static_cast<float>(g_state) / 16777216.0f; }

}  // namespace

// Any argument but 0 steps the generator (negative ones too); 0 gives the value of
// the current state again, which is the last value drawn unless SeedRandom has
// changed the state since.
float RandomNumber(double argument) {
    if (argument != 0) g_state = static_cast<uint32_t>((uint64_t{g_state} * 16598013u + 12820163u) & 0xFFFFFFu);
    return StateValue();
}

// Bits 8-23 of the state take the top 16 bits of the seed's 64-bit pattern exclusive-or
// the 16 bits below them (0x4040 for a seed of 32); bits 0-7 stay.
void SeedRandom(double seed) {
    const uint64_t bits = std::bit_cast<uint64_t>(seed);
    const uint32_t middle = static_cast<uint32_t>(((bits >> 48) ^ (bits >> 32)) & 0xFFFFu);
    g_state = (g_state & 0xFFu) | (middle << 8);
}

uint32_t RandomState() { return g_state; }
void SetRandomState(uint32_t state) { g_state = state & 0xFFFFFFu; }

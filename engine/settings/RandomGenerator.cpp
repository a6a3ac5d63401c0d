/*
 * Seed fills the 250 words, and Next then replaces one word per call while walking them as a ring;
 * Below builds its range on Next.
 */
#include "engine/settings/RandomGenerator.h"

RandomGenerator::RandomGenerator() { Seed(0); }

std::int32_t RandomGenerator::NextSeedValue() {
    // Schrage's form of state x 16807 mod (2^31 - 1), with unsigned division.
    const std::uint32_t s = static_cast<std::uint32_t>(state_);
    const std::int64_t hi = static_cast<std::int64_t>(s / 127773u);
    const std::int64_t lo = static_cast<std::int64_t>(s % 127773u);
    // State 1 gives 16807. State 127773 gives hi 1 and lo 0, so -2836, which the modulus lifts to
    // 2147480811. State 0 stays 0.
    std::int64_t next = 16807 * lo - 2836 * hi;
    if (next < 0) next += 2147483647;
    state_ = static_cast<std::int32_t>(next);
    return state_;
}

void RandomGenerator::Seed(std::int32_t value) {
    seed_ = value;
    state_ = value;
    index_ = 0;
    for (int i = 0; i < kWords; ++i) {
        const std::uint32_t high = static_cast<std::uint32_t>(NextSeedValue());
        const std::uint32_t low = static_cast<std::uint32_t>(NextSeedValue());
        words_[i] = (high << 8) ^ low;
    }
    std::uint32_t mask = 0xFFFFFFFFu;
    std::uint32_t bit = 0x80000000u;
    for (int j = 0; j < 32; ++j) {
        // Words 3, 8, up to 158 each get a top bit one place lower than the last, with the bits
        // above it cleared, which makes these 32 words linearly independent.
        const int k = 3 + 5 * j;
        words_[k] = (words_[k] & mask) | bit;
        mask >>= 1;
        bit >>= 1;
    }
}

std::uint32_t RandomGenerator::Next() {
    const int i = index_;
    // This is (i + 103) modulo 250: 146 pairs with 249, and 147 with 0.
    const int partner = i < 147 ? i + 103 : i - 147;
    words_[i] ^= words_[partner];
    const std::uint32_t result = words_[i];
    index_ = i == kWords - 1 ? 0 : i + 1;
    return result;
}

std::uint32_t RandomGenerator::Below(std::uint32_t n) {
    if (n == 0) return 0;
    // Drawing again instead of taking a remainder keeps the results even. For 6 the mask is 7, and
    // 6 and 7 are redrawn; for 8 it is 15.
    std::uint32_t mask = 1;
    while (mask < n && mask != 0xFFFFFFFFu) mask = (mask << 1) | 1u;
    std::uint32_t r;
    do {
        r = Next() & mask;
    } while (r >= n);
    return r;
}

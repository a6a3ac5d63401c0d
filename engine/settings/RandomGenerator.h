// The client's R250 generator (250 words, tap 103) seeded through the Park-Miller generator.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class RandomGenerator : public CountedObject {
public:
    static constexpr int kWords = 250;

    // Seeded with 0.
    RandomGenerator();
    ~RandomGenerator() override = default;

    void Seed(std::int32_t value);
    std::uint32_t Next();
    // 0..n-1 for n >= 1 (0 for n = 0, which has no answer).
    std::uint32_t Below(std::uint32_t n);
    // One Park-Miller step of the seeding state.
    std::int32_t NextSeedValue();

    std::int32_t LastSeed() const { return seed_; }

private:
    std::int32_t seed_ = 0;
    std::uint32_t words_[kWords] = {};
    std::int32_t index_ = 0;
    std::int32_t state_ = 0;
};

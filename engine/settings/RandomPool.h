// 4096 random bytes from the C-library generator, drawn four at a time.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class RandomPool : public CountedObject {
public:
    static constexpr std::int32_t kSize = 4096;

    // Zero-filled, position 0.
    RandomPool();
    ~RandomPool() override = default;

    // Seeds the C-library generator and refills the pool with the low bytes of 4096 rand() values.
    void Seed(std::uint32_t seed);
    // The next four bytes (first byte most significant, wrapping at the end) modulo n.
    // n = 0 gives 0 and leaves the position.
    std::uint32_t Draw(std::uint32_t n);

    std::int32_t Position() const { return position_; }
    std::uint32_t LastSeed() const { return seed_; }
    const std::uint8_t* Bytes() const { return bytes_; }

private:
    std::uint8_t bytes_[kSize] = {};
    std::int32_t position_ = 0;
    std::uint32_t seed_ = 0;
};

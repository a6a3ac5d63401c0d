/*
 * Draws walk the stored bytes as a ring, four at a time, so without a new Seed the same values
 * come round again after 1024 draws.
 */
#include "engine/settings/RandomPool.h"

#include "platform/win32.h"

RandomPool::RandomPool() = default;

void RandomPool::Seed(std::uint32_t seed) {
    seed_ = seed;
    PlatformSrand(seed);
    for (std::int32_t i = 0; i < kSize; ++i) bytes_[i] = static_cast<std::uint8_t>(PlatformRand() & 0xFF);
    position_ = 0;
}

std::uint32_t RandomPool::Draw(std::uint32_t n) {
    if (n == 0) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | bytes_[position_];
        position_ = (position_ + 1) % kSize;
    }
    return value % n;
}

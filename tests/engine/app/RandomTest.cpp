#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/settings/Random.h"
#include "engine/settings/RandomGenerator.h"
#include "engine/settings/RandomPool.h"
#include "platform/win32.h"

namespace {

TEST(RandomPool, HoldsTheLowBytesOfTheCLibrarySequence) {
    RandomPool pool;
    for (int i = 0; i < RandomPool::kSize; ++i) ASSERT_EQ(pool.Bytes()[i], 0);
    pool.Seed(12345);
    PlatformSrand(12345);
    for (int i = 0; i < RandomPool::kSize; ++i) ASSERT_EQ(pool.Bytes()[i], PlatformRand() & 0xFF) << i;
    EXPECT_EQ(pool.Position(), 0);
    EXPECT_EQ(pool.LastSeed(), 12345u);
}

TEST(RandomPool, DrawsFourBytesBigEndianAndWraps) {
    RandomPool pool;
    pool.Seed(7);
    const std::uint8_t* b = pool.Bytes();
    const std::uint32_t first = (std::uint32_t{b[0]} << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    EXPECT_EQ(pool.Draw(0xFFFFFFFFu), first % 0xFFFFFFFFu);
    EXPECT_EQ(pool.Position(), 4);
    EXPECT_EQ(pool.Draw(1), 0u);
    EXPECT_EQ(pool.Position(), 8);
    EXPECT_EQ(pool.Draw(0), 0u);
    EXPECT_EQ(pool.Position(), 8);
    for (int i = 2; i < 1024; ++i) pool.Draw(100);
    EXPECT_EQ(pool.Position(), 0);
    EXPECT_EQ(pool.Draw(0xFFFFFFFFu), first % 0xFFFFFFFFu);
    // Every remainder stays below n.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(pool.Draw(52), 52u);
}

TEST(RandomPool, SameSeedSameNumbersOnEveryMachine) {
    // The platform's C-library sequence from seed 1 starts 16838, 5758, 10113, 17515; the pool
    // keeps their low bytes.
    RandomPool pool;
    pool.Seed(1);
    const std::vector<std::uint8_t> head(pool.Bytes(), pool.Bytes() + 8);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{198, 126, 129, 107, 75, 251, 226, 251}));
    std::vector<std::uint32_t> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(pool.Draw(1000));
    EXPECT_EQ(drawn, (std::vector<std::uint32_t>{435, 843, 607, 527, 358, 591, 569, 65}));
}

TEST(Random, ZeroCountGivesZeroWithoutDrawing) {
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    for (int i = 0; i < 200; ++i) {
        const std::int32_t r = Random(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
    }
    EXPECT_EQ(Random(1), 0);
}

TEST(RandomGenerator, SeedingUsesTheMinimalStandardGenerator) {
    // Park and Miller's published check: from state 1 the 10000th value is 1043618065. Seeding
    // takes two steps for each of the 250 words.
    RandomGenerator generator;
    generator.Seed(1);
    std::int32_t value = 0;
    for (int step = 501; step <= 10000; ++step) value = generator.NextSeedValue();
    EXPECT_EQ(value, 1043618065);
    EXPECT_EQ(generator.LastSeed(), 1);
}

TEST(RandomGenerator, SeedZeroStillGivesNumbers) {
    // Seed 0 leaves every seeded word 0; the 32 independent words still make numbers.
    RandomGenerator generator;
    // Word 103 (tap partner of word 0) holds bit 11, word 3 bit 31.
    const std::vector<std::uint32_t> head = {generator.Next(), generator.Next(), generator.Next(), generator.Next()};
    EXPECT_EQ(head, (std::vector<std::uint32_t>{0x800u, 0u, 0u, 0x80000000u}));
    for (int round = 0; round < 10; ++round) {
        int nonZero = 0;
        for (int i = 0; i < 250; ++i) nonZero += generator.Next() != 0;
        EXPECT_GT(nonZero, 0) << round;
    }
}

TEST(RandomGenerator, SameSeedSameSequenceAndBelowStaysInRange) {
    RandomGenerator a, b;
    a.Seed(987654321);
    b.Seed(987654321);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Next(), b.Next());
    // A fixed seed gives the same numbers on every machine (also past the first 250 words).
    RandomGenerator pinned;
    pinned.Seed(12345);
    std::vector<std::uint32_t> words;
    for (int i = 0; i < 306; ++i) words.push_back(pinned.Next());
    EXPECT_EQ(std::vector<std::uint32_t>(words.begin(), words.begin() + 4),
              (std::vector<std::uint32_t>{925790663u, 2049282252u, 4127496631u, 3984347216u}));
    EXPECT_EQ(words[304], 2776628608u);
    EXPECT_EQ(words[305], 3326584151u);
    // Below masks with the smallest 2^k - 1 at or above n (7 for 6) and draws again past n.
    pinned.Seed(12345);
    std::vector<std::uint32_t> sixes;
    for (int i = 0; i < 12; ++i) sixes.push_back(pinned.Below(6));
    EXPECT_EQ(sixes, (std::vector<std::uint32_t>{4, 0, 2, 2, 0, 4, 1, 3, 0, 5, 2, 2}));
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Below(1), 0u);
    std::set<std::uint32_t> values;
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t r = a.Below(5);
        ASSERT_LT(r, 5u);
        values.insert(r);
    }
    EXPECT_EQ(values.size(), 5u);
    for (int i = 0; i < 100; ++i) ASSERT_LT(a.Below(0x80000001u), 0x80000001u);
    EXPECT_EQ(a.Below(0), 0u);
}

}  // namespace

// The stored strategy values of the ten personality profiles, one table per group.
#pragma once

#include <cstdint>

inline constexpr int kProfileCount = 10;

// The groups in the order a personality is loaded.
enum class StrategyGroup : int {
    kBetSizing,
    kHoldem,
    kOmaha,
    kOmahaHiLo,
    kStud,
    kSplitStud,
    kDraw,
    kLowball,
    kFiveStud,
    kCincinnati,
    kCrissCross,
};
inline constexpr int kStrategyGroupCount = 11;

// Row i is the group's value i, column p - 1 profile p.
struct ProfileTable {
    const std::int16_t (*values)[kProfileCount];
    int count;
};

const ProfileTable& GetProfileTable(StrategyGroup group);

// The eleven groups of strategy parameters that a seat holds, each a row of 16-bit values in its
// fixed index order (the computer players fill them from a personality and read them through
// their getters). Hold'em ends with its 42 start priors, class-major; Draw and Lowball hold their
// class tables after the betting parameters.
#pragma once

#include <cstdint>

inline constexpr int kBetSizingParamCount = 15;
inline constexpr int kHoldemParamCount = 27 + 42;
inline constexpr int kOmahaParamCount = 29;
inline constexpr int kOmahaHiLoParamCount = 26;
inline constexpr int kStudParamCount = 22;
inline constexpr int kSplitStudParamCount = 22;
inline constexpr int kDrawParamCount = 60;
inline constexpr int kLowballParamCount = 25 + 69;
inline constexpr int kFiveStudParamCount = 22;
inline constexpr int kCincinnatiParamCount = 23;
inline constexpr int kCrissCrossParamCount = 24;

struct StrategyGroups {
    std::int16_t betSizing[kBetSizingParamCount] = {};
    std::int16_t holdem[kHoldemParamCount] = {};
    std::int16_t omaha[kOmahaParamCount] = {};
    std::int16_t omahaHiLo[kOmahaHiLoParamCount] = {};
    std::int16_t stud[kStudParamCount] = {};
    std::int16_t splitStud[kSplitStudParamCount] = {};
    std::int16_t draw[kDrawParamCount] = {};
    std::int16_t lowball[kLowballParamCount] = {};
    std::int16_t fiveStud[kFiveStudParamCount] = {};
    std::int16_t cincinnati[kCincinnatiParamCount] = {};
    std::int16_t crissCross[kCrissCrossParamCount] = {};
};

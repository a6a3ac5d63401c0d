// How a stored strategy value is read: each parameter has a kind that says whether it comes out
// whole or as a real and how the seat's mood bends it (some kinds with fresh random draws).
// The named getters and the indexed getters both read through these kinds.
#pragma once

#include <cstdint>

#include "opponents/personality/ProfileTables.h"

enum class ParamKind : std::uint8_t {
    kModel,  // read by the opponent estimates only, as stored
    kPlain,
    kPercent,  // v x 0.01
    kWeight,   // v x the mood's scale of 1 / divisor (Lowball first x 0.875)
    kJitter,   // leading - Random(p), at least 0; chasing + Random(q); desperate + Random(r)
    kLevelChance,
    kLevelMargin,
    kNoise,
    kBluffFactor,
    kDoubledWhenLeading,
    kHalvedWhenLeading,
    kHalvedQuarteredWhenLeading,
    kShift,  // + p, + q, + r by mood
    kPrior,  // percent with mood noise, within 0-1
    kTable,
};

struct ParamRule {
    ParamKind kind;
    std::int16_t p;
    std::int16_t q;
    std::int16_t r;
    std::int16_t divisor;  // weights: 100, 1000 or 2000
    bool lowball;          // weights: x 0.875 first
};

// Moods: 0 normal, 1 leading, 2 chasing, 3 desperate; any other reads as normal.
inline constexpr std::int16_t kMoodNormal = 0;
inline constexpr std::int16_t kMoodLeading = 1;
inline constexpr std::int16_t kMoodChasing = 2;
inline constexpr std::int16_t kMoodDesperate = 3;

bool IsRealKind(ParamKind kind);
// The whole-number reading of the whole kinds; the stored value for the real and model kinds.
std::int16_t ReadWhole(const ParamRule& rule, std::int16_t v, std::int16_t mood);
// The real reading of the percent, weight and prior kinds; a whole kind as its whole reading.
double ReadReal(const ParamRule& rule, std::int16_t v, std::int16_t mood);
// The weight scale 1/divisor in mood 0, 1.25, 5/6 and 5/7 of it in moods 1-3.
double WeightScale(std::int16_t divisor, std::int16_t mood);

// The kind of value `index` of a group; index must lie within the group.
const ParamRule& GetParamRule(StrategyGroup group, int index);

/*
 * Decides how a stored strategy value changes with the seat's mood when it is read. A table per
 * strategy group gives each index a rule, GetParamRule finds it, and ReadWhole or ReadReal applies
 * it to the stored value. ReadReal has its own formulas for percentages, weights and priors and
 * leaves the other kinds to ReadWhole. Several kinds draw random numbers on each read, so reading
 * the same parameter twice can give two results; code that needs one value throughout must keep
 * it.
 */
#include "opponents/personality/ParameterKinds.h"

#include "engine/settings/Random.h"

namespace {

// Model, Plain and Table values all come back as stored in every mood; the separate kinds only
// tell the groups' entries apart.
constexpr ParamRule Model() { return {ParamKind::kModel, 0, 0, 0, 0, false}; }
constexpr ParamRule Plain() { return {ParamKind::kPlain, 0, 0, 0, 0, false}; }
constexpr ParamRule Percent() { return {ParamKind::kPercent, 0, 0, 0, 0, false}; }
// The divisor turns the stored whole number into a fraction: 50 with divisor 100 reads 0.5 in a
// neutral mood. It must not be 0, since WeightScale divides by it.
constexpr ParamRule Weight(std::int16_t divisor) { return {ParamKind::kWeight, 0, 0, 0, divisor, false}; }
// The flag makes ReadReal take 7/8 of the value before scaling, so a stored 80 counts as 70.
constexpr ParamRule LowballWeight() { return {ParamKind::kWeight, 0, 0, 0, 100, true}; }
// The three numbers are arguments for Random, in the order leading, chasing, desperate. The
// leading draw is subtracted and the other two are added.
constexpr ParamRule Jitter(std::int16_t p, std::int16_t q, std::int16_t r) {
    return {ParamKind::kJitter, p, q, r, 0, false};
}
constexpr ParamRule LevelChance() { return {ParamKind::kLevelChance, 0, 0, 0, 0, false}; }
// The same mood order as Jitter but the opposite signs: leading widens the margin and the other
// two moods narrow it, each by two draws.
constexpr ParamRule LevelMargin(std::int16_t p, std::int16_t q, std::int16_t r) {
    return {ParamKind::kLevelMargin, p, q, r, 0, false};
}
constexpr ParamRule Noise() { return {ParamKind::kNoise, 0, 0, 0, 0, false}; }
constexpr ParamRule BluffFactorKind() { return {ParamKind::kBluffFactor, 0, 0, 0, 0, false}; }
constexpr ParamRule DoubledWhenLeading() { return {ParamKind::kDoubledWhenLeading, 0, 0, 0, 0, false}; }
constexpr ParamRule HalvedWhenLeading() { return {ParamKind::kHalvedWhenLeading, 0, 0, 0, 0, false}; }
constexpr ParamRule HalvedQuarteredWhenLeading() { return {ParamKind::kHalvedQuarteredWhenLeading, 0, 0, 0, 0, false}; }
// These are fixed amounts added as they stand, not ranges for a draw, so the leading one carries
// its own minus sign.
constexpr ParamRule Shift(std::int16_t p, std::int16_t q, std::int16_t r) {
    return {ParamKind::kShift, p, q, r, 0, false};
}
constexpr ParamRule Prior() { return {ParamKind::kPrior, 0, 0, 0, 0, false}; }
constexpr ParamRule Table() { return {ParamKind::kTable, 0, 0, 0, 0, false}; }

// The bet-size shares are read by the bet sizing alone.
const ParamRule kBetSizingRules[] = {
    Plain(), Plain(), Plain(), Plain(), Plain(), Plain(), Plain(), Plain(),
    Plain(), Plain(), Plain(), Plain(), Plain(), Plain(), Plain(),
};

// The position in the array is the parameter's index, so an entry added or removed in the middle
// shifts every rule after it. The levels run downwards: level 3 of RaiseMargin is 12 and level 1
// is 12 + 2 = 14. The 42 priors at the end bring the count to 69.
const ParamRule kHoldemRules[] = {
    Model(),                 // 0 StartClassPriorOffset
    Jitter(5, 3, 6),         // 1 RaiseTrials
    Model(),                 // 2 UncontestedPrior
    Percent(),               // 3 LooseThreshold
    Model(),                 // 4 StartClassTrust
    Model(),                 // 5 UncontestedTrust
    Percent(),               // 6 DrawWeight
    Weight(100),             // 7 EarlierRaiseWeight
    Weight(100),             // 8 EarlierCallWeight
    Weight(100),             // 9 RoundRaiseWeight
    Weight(100),             // 10 RoundCallWeight
    Plain(),                 // 11 CallOnlyChance
    LevelMargin(15, 5, 10),  // 12 RaiseMargin level 3
    LevelMargin(15, 5, 10),  // 13 RaiseMargin level 2
    LevelMargin(15, 5, 10),  // 14 RaiseMargin level 1
    Plain(),                 // 15 FairShareNoise
    Noise(),                 // 16 PotOddsNoise
    LevelChance(),           // 17 RaiseChance level 3
    LevelChance(),           // 18 RaiseChance level 2
    LevelChance(),           // 19 RaiseChance level 1
    Plain(),                 // 20 RaiseDropChance
    Plain(),                 // 21 ReassessChance
    BluffFactorKind(),       // 22 BluffFactor
    DoubledWhenLeading(),    // 23 RaiseDeterrence
    HalvedWhenLeading(),     // 24 BluffSpread
    Plain(),                 // 25 ThreeFlushFear
    Plain(),                 // 26 FourFlushFear
    // 27-68: StartPrior
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
    Prior(),
};

// Round weights have twice the divisor of the earlier ones, so a stored 100 reads 0.05 for this
// round's raises and 0.1 for earlier ones in a neutral mood. The margins move by smaller draws
// than in the other groups that have them.
const ParamRule kOmahaRules[] = {
    Jitter(10, 10, 20),    // 0 TrialChance
    Model(),               // 1 UncontestedPrior
    Percent(),             // 2 LooseThreshold
    Model(),               // 3 UncontestedTrust
    Weight(1000),          // 4 EarlierRaiseWeight
    Weight(1000),          // 5 EarlierCallWeight
    Weight(2000),          // 6 RoundRaiseWeight
    Weight(2000),          // 7 RoundCallWeight
    Plain(),               // 8 CallOnlyChance
    LevelMargin(8, 3, 6),  // 9 RaiseMargin level 3
    LevelMargin(8, 3, 6),  // 10 RaiseMargin level 2
    LevelMargin(8, 3, 6),  // 11 RaiseMargin level 1
    Plain(),               // 12 FairShareNoise
    Noise(),               // 13 PotOddsNoise
    LevelChance(),         // 14 RaiseChance level 3
    LevelChance(),         // 15 RaiseChance level 2
    LevelChance(),         // 16 RaiseChance level 1
    Plain(),               // 17 RaiseDropChance
    Plain(),               // 18 ReassessChance
    BluffFactorKind(),     // 19 BluffFactor
    DoubledWhenLeading(),  // 20 RaiseDeterrence
    HalvedWhenLeading(),   // 21 BluffSpread
    Plain(),               // 22 StraightDivisor
    Plain(),               // 23 PairBonus
    Plain(),               // 24 SuitBonus
    Plain(),               // 25 HighCardBonus
    Plain(),               // 26 BoardWeight
    Plain(),               // 27 NonNutWeight
    Plain(),               // 28 BoardThreatCut
};

// Not the Omaha table with one entry added: it has no raise margins or fair-share noise, so
// indexes from 9 on mean something else, and all four weights use divisor 1000.
const ParamRule kOmahaHiLoRules[] = {
    Jitter(10, 10, 20),    // 0 TrialChance
    Model(),               // 1 UncontestedPrior
    Percent(),             // 2 LooseThreshold
    Model(),               // 3 UncontestedTrust
    Weight(1000),          // 4 EarlierRaiseWeight
    Weight(1000),          // 5 EarlierCallWeight
    Weight(1000),          // 6 RoundRaiseWeight
    Weight(1000),          // 7 RoundCallWeight
    Plain(),               // 8 CallOnlyChance
    Noise(),               // 9 PotOddsNoise
    LevelChance(),         // 10 RaiseChance level 3
    LevelChance(),         // 11 RaiseChance level 2
    LevelChance(),         // 12 RaiseChance level 1
    Plain(),               // 13 RaiseDropChance
    Plain(),               // 14 ReassessChance
    BluffFactorKind(),     // 15 BluffFactor
    DoubledWhenLeading(),  // 16 RaiseDeterrence
    HalvedWhenLeading(),   // 17 BluffSpread
    Plain(),               // 18 StraightDivisor
    Plain(),               // 19 PairBonus
    Plain(),               // 20 SuitBonus
    Plain(),               // 21 HighCardBonus
    Plain(),               // 22 LowBonus
    Plain(),               // 23 BoardWeight
    Plain(),               // 24 NonNutWeight
    Plain(),               // 25 BoardThreatCut
};

// The three stud groups share one layout.
const ParamRule kStudRules[] = {
    Model(),                 // 0 UncontestedPrior
    Percent(),               // 1 LooseThreshold
    Model(),                 // 2 UncontestedTrust
    Weight(100),             // 3 EarlierRaiseWeight
    Weight(100),             // 4 EarlierCallWeight
    Weight(100),             // 5 RoundRaiseWeight
    Weight(100),             // 6 RoundCallWeight
    Plain(),                 // 7 CallOnlyChance
    LevelMargin(15, 5, 10),  // 8 RaiseMargin level 3
    LevelMargin(15, 5, 10),  // 9 RaiseMargin level 2
    LevelMargin(15, 5, 10),  // 10 RaiseMargin level 1
    Plain(),                 // 11 FairShareNoise
    Noise(),                 // 12 PotOddsNoise
    LevelChance(),           // 13 RaiseChance level 3
    LevelChance(),           // 14 RaiseChance level 2
    LevelChance(),           // 15 RaiseChance level 1
    Plain(),                 // 16 RaiseDropChance
    Plain(),                 // 17 ReassessChance
    BluffFactorKind(),       // 18 BluffFactor
    DoubledWhenLeading(),    // 19 RaiseDeterrence
    HalvedWhenLeading(),     // 20 BluffSpread
    Noise(),                 // 21 FirstRoundRaiseGate
};

// Two single values follow the 32 class entries, so a change in the length of that run would move
// both of them. The last has far wider jitter than the first: 50, 30 and 60 against 5, 3 and 6.
const ParamRule kDrawRules[] = {
    Jitter(5, 3, 6),         // 0 CheckWeight
    Model(),                 // 1 UncontestedPrior
    Percent(),               // 2 LooseThreshold
    Model(),                 // 3 UncontestedTrust
    Weight(100),             // 4 EarlierRaiseWeight
    Weight(100),             // 5 EarlierCallWeight
    Weight(100),             // 6 RoundRaiseWeight
    Weight(100),             // 7 RoundCallWeight
    Weight(100),             // 8 PatWeight
    Weight(100),             // 9 DrewOneWeight
    Weight(100),             // 10 DrewTwoWeight
    Weight(100),             // 11 DrewThreeWeight
    Plain(),                 // 12 CallOnlyChance
    LevelMargin(15, 5, 10),  // 13 RaiseMargin level 3
    LevelMargin(15, 5, 10),  // 14 RaiseMargin level 2
    LevelMargin(15, 5, 10),  // 15 RaiseMargin level 1
    Plain(),                 // 16 FairShareNoise
    Noise(),                 // 17 PotOddsNoise
    LevelChance(),           // 18 RaiseChance level 3
    LevelChance(),           // 19 RaiseChance level 2
    LevelChance(),           // 20 RaiseChance level 1
    Plain(),                 // 21 RaiseDropChance
    Plain(),                 // 22 ReassessChance
    BluffFactorKind(),       // 23 BluffFactor
    DoubledWhenLeading(),    // 24 RaiseDeterrence
    HalvedWhenLeading(),     // 25 BluffSpread
    // 26-57: ClassTable
    Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(),
    Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(), Table(),
    Table(), Table(), Table(), Table(), Table(), Table(),
    Plain(),             // 58 GambleChance
    Jitter(50, 30, 60),  // 59 OpenTrialChance
};

// One weight fewer than in the Draw table puts the later shared entries one index lower, such as
// CallOnlyChance at 11 instead of 12. The 69 class entries end the table at index 93.
const ParamRule kLowballRules[] = {
    Jitter(5, 3, 6),               // 0 CheckWeight
    Model(),                       // 1 UncontestedPrior
    Percent(),                     // 2 LooseThreshold
    Model(),                       // 3 UncontestedTrust
    LowballWeight(),               // 4 EarlierRaiseWeight
    LowballWeight(),               // 5 EarlierCallWeight
    LowballWeight(),               // 6 RoundRaiseWeight
    LowballWeight(),               // 7 RoundCallWeight
    LowballWeight(),               // 8 PatWeight
    LowballWeight(),               // 9 DrewOneWeight
    LowballWeight(),               // 10 DrewMoreWeight
    Plain(),                       // 11 CallOnlyChance
    LevelMargin(15, 5, 10),        // 12 RaiseMargin level 3
    LevelMargin(15, 5, 10),        // 13 RaiseMargin level 2
    LevelMargin(15, 5, 10),        // 14 RaiseMargin level 1
    Plain(),                       // 15 FairShareNoise
    Noise(),                       // 16 PotOddsNoise
    LevelChance(),                 // 17 RaiseChance level 3
    LevelChance(),                 // 18 RaiseChance level 2
    LevelChance(),                 // 19 RaiseChance level 1
    Plain(),                       // 20 RaiseDropChance
    Plain(),                       // 21 ReassessChance
    BluffFactorKind(),             // 22 BluffFactor
    DoubledWhenLeading(),          // 23 RaiseDeterrence
    HalvedQuarteredWhenLeading(),  // 24 BluffSpread
    // 25-93: ClassTable
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
    Table(),
};

// Cincinnati's values are Criss Cross's less the last.
const ParamRule kCrissCrossRules[] = {
    Jitter(5, 3, 6),         // 0 CheckWeight
    Model(),                 // 1 UncontestedPrior
    Percent(),               // 2 LooseThreshold
    Model(),                 // 3 UncontestedTrust
    Weight(100),             // 4 EarlierRaiseWeight
    Weight(100),             // 5 EarlierCallWeight
    Weight(100),             // 6 RoundRaiseWeight
    Weight(100),             // 7 RoundCallWeight
    Plain(),                 // 8 CallOnlyChance
    LevelMargin(15, 5, 10),  // 9 RaiseMargin level 3
    LevelMargin(15, 5, 10),  // 10 RaiseMargin level 2
    LevelMargin(15, 5, 10),  // 11 RaiseMargin level 1
    Plain(),                 // 12 FairShareNoise
    Noise(),                 // 13 PotOddsNoise
    LevelChance(),           // 14 RaiseChance level 3
    LevelChance(),           // 15 RaiseChance level 2
    LevelChance(),           // 16 RaiseChance level 1
    Plain(),                 // 17 RaiseDropChance
    Plain(),                 // 18 ReassessChance
    BluffFactorKind(),       // 19 BluffFactor
    DoubledWhenLeading(),    // 20 RaiseDeterrence
    HalvedWhenLeading(),     // 21 BluffSpread
    Shift(-20, 15, 30),      // 22 ProspectWeight
    Shift(-20, 5, 15),       // 23 DeclareBothFactor
};

// Saturates where a plain cast would not keep the value: doubling 20000 gives 40000, which becomes
// 32767 and not a negative number.
std::int16_t Clamp16(std::int32_t v) {
    if (v > INT16_MAX) return INT16_MAX;
    if (v < INT16_MIN) return INT16_MIN;
    return static_cast<std::int16_t>(v);
}

// Two draws of Random(n), the first made first.
std::int32_t TwoDraws(std::int16_t n) {
    const std::int32_t first = Random(n);
    const std::int32_t second = Random(n);
    return first + second;
}

// Any mood other than leading or chasing gets the third value, so callers sort out the neutral
// mood first.
std::int16_t ByMood(std::int16_t mood, std::int16_t p, std::int16_t q, std::int16_t r) {
    return mood == kMoodLeading ? p : (mood == kMoodChasing ? q : r);
}

}  // namespace

bool IsRealKind(ParamKind kind) {
    return kind == ParamKind::kPercent || kind == ParamKind::kWeight || kind == ParamKind::kPrior;
}

// Halves and quarters are integer divisions that drop the remainder: a Lowball bluff spread of 9
// reads 2 when leading and 4 otherwise. That kind is handled ahead of the mood check because it
// also changes in a neutral mood.
std::int16_t ReadWhole(const ParamRule& rule, std::int16_t v, std::int16_t mood) {
    const bool leading = mood == kMoodLeading;
    // Lowball's bluff spread is halved in every mood.
    if (rule.kind == ParamKind::kHalvedQuarteredWhenLeading) return static_cast<std::int16_t>(leading ? v / 4 : v / 2);
    // Any mood outside the leading-to-desperate range counts as neutral and returns the value
    // before a random number is drawn. Below this point a mood that is neither leading nor chasing
    // is treated as desperate.
    if (mood < kMoodLeading || mood > kMoodDesperate) return v;
    switch (rule.kind) {
        // Only the leading branch can go below zero through its draw, so only it has a floor: 2
        // less a draw of 4 reads 0.
        case ParamKind::kJitter:
            if (leading) {
                const std::int32_t w = v - Random(rule.p);
                return Clamp16(w < 0 ? 0 : w);
            }
            return Clamp16(v + Random(ByMood(mood, rule.p, rule.q, rule.r)));
        // The ceiling of 96 keeps a raised chance short of certainty: 90 plus a draw of 15 reads
        // 96. It applies only after a draw; a neutral value returns above without it.
        case ParamKind::kLevelChance: {
            if (leading) return static_cast<std::int16_t>(v / 2);
            const std::int32_t w = v + Random(mood == kMoodChasing ? 20 : 40);
            return Clamp16(w > 96 ? 96 : w);
        }
        // The floor of 1 keeps the margin positive after the subtraction: 6 less draws of 4 and 3
        // would be -1 and reads 1.
        case ParamKind::kLevelMargin: {
            const std::int16_t n = ByMood(mood, rule.p, rule.q, rule.r);
            if (leading) return Clamp16(v + TwoDraws(n));
            const std::int32_t w = v - TwoDraws(n);
            return Clamp16(w < 1 ? 1 : w);
        }
        // Noise widens when leading and shrinks as the mood worsens: 40 reads 80, then 20 when
        // chasing and 10 when desperate.
        case ParamKind::kNoise:
            return Clamp16(leading ? 2 * v : (mood == kMoodChasing ? v / 2 : v / 4));
        // The draws are small because the number is a factor and not a percentage; leading halves
        // it with the remainder dropped, so 3 reads 1.
        case ParamKind::kBluffFactor:
            if (leading) return static_cast<std::int16_t>(v / 2);
            return Clamp16(v + Random(mood == kMoodChasing ? 2 : 3));
        case ParamKind::kDoubledWhenLeading:
            return leading ? Clamp16(2 * v) : v;
        case ParamKind::kHalvedWhenLeading:
            return leading ? static_cast<std::int16_t>(v / 2) : v;
        // No floor at zero here, only the 16-bit bounds: a stored 10 reads -10 when leading, and
        // callers have to cope with a negative value.
        case ParamKind::kShift:
            return Clamp16(v + ByMood(mood, rule.p, rule.q, rule.r));
        // Model, plain and table values end here, as do the three real kinds, whose scaling
        // belongs to ReadReal.
        default:
            return v;
    }
}

// A smaller divisor makes a larger weight, so leading counts opponents' actions more heavily and
// the other moods less. With divisor 100 the scales are 1/80, 1/120 and 1/140.
double WeightScale(std::int16_t divisor, std::int16_t mood) {
    // 1.25, 5/6 and 5/7 of the scale, as exact divisions.
    const std::int32_t d = divisor;
    switch (mood) {
        case kMoodLeading:
            return 1.0 / (d * 4 / 5);
        case kMoodChasing:
            return 1.0 / (d * 6 / 5);
        case kMoodDesperate:
            return 1.0 / (d * 7 / 5);
        default:
            return 1.0 / d;
    }
}

// Percentages ignore the mood, weights are scaled by it and priors are shifted at random.
double ReadReal(const ParamRule& rule, std::int16_t v, std::int16_t mood) {
    switch (rule.kind) {
        case ParamKind::kPercent:
            return v * 0.01;
        case ParamKind::kWeight:
            // A Lowball weight of 80 becomes 70 first, then 70 / 100 = 0.7 in a neutral mood or 70
            // / 80 = 0.875 when leading.
            return (rule.lowball ? v * 0.875 : static_cast<double>(v)) * WeightScale(rule.divisor, mood);
        // Works in hundredths, and each mood needs just one bound, since leading only subtracts
        // and the others only add. With draws of 12 and 15, a stored 20 falls to -7 and reads 0,
        // while a stored 80 rises to 107 when chasing and reads 1. A neutral prior is scaled
        // without either bound.
        case ParamKind::kPrior: {
            if (mood == kMoodLeading) {
                const std::int32_t w = v - TwoDraws(30);
                return w < 0 ? 0.0 : w * 0.01;
            }
            if (mood == kMoodChasing || mood == kMoodDesperate) {
                const double w = (v + TwoDraws(mood == kMoodChasing ? 30 : 60)) * 0.01;
                return w > 1.0 ? 1.0 : w;
            }
            return v * 0.01;
        }
        default:
            // The remaining kinds keep their whole-number size and only change type, so a raise
            // chance of 60 reads 60.0 and not 0.6.
            return ReadWhole(rule, v, mood);
    }
}

// Neither the group nor the index is checked, so both must be in range for the group's own table.
// The returned reference stays valid for the whole run, because the rules are static data.
const ParamRule& GetParamRule(StrategyGroup group, int index) {
    // The pointers must stand in the order of StrategyGroup, whose value is the index. The stud
    // table appears three times and the Criss Cross table twice, so an edit to either changes
    // every group that shares it.
    static const ParamRule* const kRules[kStrategyGroupCount] = {
        kBetSizingRules, kHoldemRules,  kOmahaRules, kOmahaHiLoRules,  kStudRules,       kStudRules,
        kDrawRules,      kLowballRules, kStudRules,  kCrissCrossRules, kCrissCrossRules,
    };
    return kRules[static_cast<int>(group)][index];
}

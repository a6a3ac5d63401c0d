/*
 * Estimates how an opponent plays by blending a prior from the strategy values with the counts
 * recorded for that seat. The trust value says how many recorded hands weigh as much as the prior,
 * so the estimate starts at the prior and moves towards the record as hands add up. Input out of
 * range is traced and gives 0.
 */
#include "opponents/model/OpponentEstimates.h"

#include "engine/core/DebugTrace.h"
#include "opponents/analysis/HoldemStartClass.h"

namespace {

// Where each family's group keeps its prior and trust.
struct PriorAt {
    const std::int16_t* values;
    int prior;
    int trust;
};

// The numbers are places within each family's own value group. An unknown family gets a null
// pointer, which the caller turns into a rate of 0.
PriorAt PriorOf(OpponentFamily family, const StrategyGroups& g) {
    switch (family) {
        case OpponentFamily::kHoldem: return {g.holdem, 2, 5};
        case OpponentFamily::kOmaha: return {g.omaha, 1, 3};
        case OpponentFamily::kOmahaHiLo: return {g.omahaHiLo, 1, 3};
        case OpponentFamily::kStud: return {g.stud, 0, 2};
        case OpponentFamily::kFiveStud: return {g.fiveStud, 0, 2};
        case OpponentFamily::kSplitStud: return {g.splitStud, 0, 2};
        case OpponentFamily::kDraw: return {g.draw, 1, 3};
        case OpponentFamily::kLowball: return {g.lowball, 1, 3};
        case OpponentFamily::kCincinnati: return {g.cincinnati, 1, 3};
        case OpponentFamily::kCrissCross: return {g.crissCross, 1, 3};
        default: return {nullptr, 0, 0};
    }
}

bool Valid(std::int16_t s, std::int16_t n) {
    // The lower bound on n also protects the division by n and the n - 2 index below.
    if (s >= 0 && s <= 7 && n >= 2 && n <= 8) return true;
    DebugTraceF("opponent model: seat %d with %d players out of range\n", s, n);
    return false;
}

}  // namespace

double EstimateUncontestedRate(const PlayerBlock& block, OpponentFamily family, const StrategyGroups& groups,
                               std::int16_t s, std::int16_t n, bool tournament) {
    const PriorAt at = PriorOf(family, groups);
    if (!at.values || !Valid(s, n)) return 0.0;
    const double prior = at.values[at.prior] * 0.01 / n;
    const std::uint16_t d = block.GetDealt(family, s, n);
    if (d == 0) return prior;
    std::int32_t t = at.values[at.trust];
    // Halving makes the record count sooner in a tournament.
    if (tournament) t /= 2;
    // A trust below one hand (a seat without a personality) counts as one.
    const double trust = t < 1 ? 1.0 : static_cast<double>(t);
    const std::uint16_t w = block.GetUncontested(family, s, n);
    // With prior 0.1, trust 10 and 6 of 20 hands uncontested this gives (0.1 + 0.6) / (2 + 1),
    // about 0.23; in a tournament trust 5 gives 0.26.
    return (prior + w / trust) / (d / trust + 1);
}

double EstimateHoldemStartClass(const PlayerBlock& block, const StrategyGroups& groups, std::int16_t s,
                                std::int16_t startClass, std::int16_t n) {
    if (!Valid(s, n)) return 0.0;
    if (startClass < 1 || startClass > 6) {
        DebugTraceF("opponent model: start class %d out of range\n", startClass);
        return 0.0;
    }
    const std::int16_t offset = groups.holdem[0];
    const std::int16_t classTrust = groups.holdem[4];
    double a[7] = {};
    double sum = 0;
    for (int i = 1; i <= 6; ++i) {
        // Six classes hold seven values each, one per player count from 2 to 8: class 3 with 5
        // players reads place 27 + 14 + 3 = 44.
        const std::int16_t prior = groups.holdem[27 + 7 * (i - 1) + (n - 2)];
        a[i] = HoldemStartClassFrequency(i) * (prior * 0.01 + offset * 0.01);
        sum += a[i];
    }
    // Dividing by the sum turns the weights into shares that add up to 1.
    const double g = sum > 0 ? a[startClass] / sum : 0.0;
    const std::uint8_t f = block.GetShowdowns(OpponentFamily::kHoldem, s, n);
    const double h = f != 0 ? static_cast<double>(block.GetStartClassCount(s, startClass, n)) / f : 0.0;
    const double r = f / (classTrust < 1 ? 1.0 : static_cast<double>(classTrust));
    // With no showdowns r is 0 and g stands alone. When r is 1, shares of 0.4 seen and 0.2
    // expected give 0.3.
    const double estimate = (r * h + g) / (r + 1);
    return estimate > 1.0 ? 1.0 : estimate;
}

// The opponent model and the strategy getters as the decisions reach them: through the deciding
// seat, its block, its own strategy values and mood, and the current table's tournament state.
#pragma once

#include <cstdint>

#include "opponents/model/PlayerBlock.h"
#include "opponents/personality/StrategyGetters.h"

class PlayerSeat;

// The seat's getters for one decision.
SeatStrategy StrategyOf(const PlayerSeat& seat);

// The observer's estimates of watched seat s with n players dealt, in the family's section and
// with the observer's prior for that family; a tournament halves the prior's trust.
double EstimateUncontestedRate(const PlayerSeat& observer, OpponentFamily family, std::int16_t s, std::int16_t n);
double EstimateHoldemStartClass(const PlayerSeat& observer, std::int16_t s, std::int16_t startClass, std::int16_t n);

// By the families' names (the draw-family deciders call the same estimate ...Opponent).
inline double EstimateHoldemUncontestedRate(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateUncontestedRate(o, OpponentFamily::kHoldem, s, n);
}
inline double EstimateOmahaUncontestedRate(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateUncontestedRate(o, OpponentFamily::kOmaha, s, n);
}
inline double EstimateOmahaHiLoUncontestedRate(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateUncontestedRate(o, OpponentFamily::kOmahaHiLo, s, n);
}
inline double EstimateStudUncontestedRate(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateUncontestedRate(o, OpponentFamily::kStud, s, n);
}
inline double EstimateSplitStudUncontestedRate(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateUncontestedRate(o, OpponentFamily::kSplitStud, s, n);
}
inline double EstimateFiveStudUncontestedRate(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateUncontestedRate(o, OpponentFamily::kFiveStud, s, n);
}
inline double EstimateDrawUncontestedRate(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateUncontestedRate(o, OpponentFamily::kDraw, s, n);
}
inline double EstimateLowballUncontestedRate(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateUncontestedRate(o, OpponentFamily::kLowball, s, n);
}
inline double EstimateCincinnatiUncontestedRate(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateUncontestedRate(o, OpponentFamily::kCincinnati, s, n);
}
inline double EstimateCrissCrossUncontestedRate(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateUncontestedRate(o, OpponentFamily::kCrissCross, s, n);
}
inline double EstimateDrawOpponent(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateDrawUncontestedRate(o, s, n);
}
inline double EstimateLowballOpponent(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateLowballUncontestedRate(o, s, n);
}
inline double EstimateCincinnatiOpponent(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateCincinnatiUncontestedRate(o, s, n);
}
inline double EstimateCrissCrossOpponent(const PlayerSeat& o, std::int16_t s, std::int16_t n) {
    return EstimateCrissCrossUncontestedRate(o, s, n);
}

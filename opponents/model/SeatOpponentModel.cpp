/*
 * Joins a seat to the opponent estimates: each call takes the observer's counters and strategy
 * values, adds the tournament state where the rate needs it, and passes them to the estimator
 * working on a plain block.
 */
#include "opponents/model/SeatOpponentModel.h"

#include "opponents/model/OpponentEstimates.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// The seat's block to read; a seat whose block could not be made reads as one that saw nothing.
const PlayerBlock ReadBlock(const PlayerSeat& seat) {
    // All seats without a block share this array, so it must stay zero; the const return type
    // keeps callers to the reading methods.
    static std::uint8_t empty[PlayerBlock::kSize] = {};
    const std::uint8_t* bytes = seat.GetOpponentRecord();
    return PlayerBlock(const_cast<std::uint8_t*>(bytes ? bytes : empty));
}

}  // namespace

SeatStrategy StrategyOf(const PlayerSeat& seat) { return SeatStrategy(seat.GetStrategy(), seat.GetMood()); }

double EstimateUncontestedRate(const PlayerSeat& observer, OpponentFamily family, std::int16_t s, std::int16_t n) {
    const PokerTable* table = CurrentTable();
    const bool tournament = table && table->IsTournament() != 0;
    return ::EstimateUncontestedRate(ReadBlock(observer), family, observer.GetStrategy(), s, n, tournament);
}

double EstimateHoldemStartClass(const PlayerSeat& observer, std::int16_t s, std::int16_t startClass, std::int16_t n) {
    return ::EstimateHoldemStartClass(ReadBlock(observer), observer.GetStrategy(), s, startClass, n);
}

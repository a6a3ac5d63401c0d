/*
 * Answers a decision's questions from the table and seat found once, at construction. Seat
 * questions go to the stored seat; betting questions go through Round, with Position first turning
 * a seat number into a betting position where one is needed. Missing objects give neutral answers,
 * so callers need no null checks of their own except on returned pointers.
 */
#include "opponents/model/TableSeatReader.h"

#include <algorithm>

#include "opponents/model/OpponentEstimates.h"
#include "poker/betting/BettingRound.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

// A non-null seat_ implies a non-null table_, which later methods rely on when they test only
// seat_.
TableSeatReader::TableSeatReader() : table_(CurrentTable()) {
    seat_ = table_ ? table_->GetSeat(table_->GetCurrentSeat()) : nullptr;
}

// The number is read from the table at each call while seat_ stays fixed, so a reader kept after
// the turn moves on can name one seat and describe another.
std::int32_t TableSeatReader::CurrentSeat() const { return seat_ ? table_->GetCurrentSeat() : -1; }
const StrategyGroups* TableSeatReader::Groups() const { return seat_ ? &seat_->GetStrategy() : nullptr; }
std::int16_t TableSeatReader::Mood() const { return seat_ ? seat_->GetMood() : 0; }
CardSet TableSeatReader::HandCards() const { return seat_ ? seat_->GetHandCards() : CardSet(); }

bool TableSeatReader::IsInHand(std::int32_t s) const {
    const PlayerSeat* seat = Seat(s);
    return seat && seat->GetHandState() == kHandIn;
}

std::int32_t TableSeatReader::RoundRaises(std::int32_t s) const { return Round() ? Round()->GetRoundRaises(Position(s)) : 0; }
std::int32_t TableSeatReader::RoundCalls(std::int32_t s) const { return Round() ? Round()->GetRoundCalls(Position(s)) : 0; }
std::int32_t TableSeatReader::RoundChecks(std::int32_t s) const { return Round() ? Round()->GetRoundChecks(Position(s)) : 0; }
std::int32_t TableSeatReader::HandRaises(std::int32_t s) const { return Round() ? Round()->GetHandRaises(Position(s)) : 0; }
std::int32_t TableSeatReader::HandCalls(std::int32_t s) const { return Round() ? Round()->GetHandCalls(Position(s)) : 0; }
std::int32_t TableSeatReader::HandChecks(std::int32_t s) const { return Round() ? Round()->GetHandChecks(Position(s)) : 0; }
// Without a table this is the one betting query that answers true, leaving a check open.
bool TableSeatReader::CanCheck() const { return !Round() || Round()->CanCheck(); }
bool TableSeatReader::CanRaise() const { return Round() && Round()->CanRaise(); }
bool TableSeatReader::MustCall() const { return Round() && Round()->MustCall(); }
std::int32_t TableSeatReader::Pot() const { return Round() ? Round()->GetPot() : 0; }
std::int32_t TableSeatReader::AmountToCall() const { return Round() ? Round()->GetAmountToCall() : 0; }
std::int32_t TableSeatReader::CountPlayersIn() const { return Round() ? Round()->CountPlayersIn() : 0; }

// A seat without a block gives 0 here, whereas the estimate that takes a PlayerSeat reads zero
// counters and so falls back on the prior. The player count is held to 2-8 before it is narrowed,
// so 1 is estimated as 2 and 10 as 8.
double TableSeatReader::EstimateUncontested(std::int32_t s, std::int32_t n, OpponentFamily family) const {
    if (!seat_ || !seat_->GetOpponentRecord()) return 0;
    const PlayerBlock block(seat_->GetOpponentRecord());
    return EstimateUncontestedRate(block, family, seat_->GetStrategy(), static_cast<std::int16_t>(s),
                                   static_cast<std::int16_t>(std::clamp(n, 2, 8)), table_->IsTournament() != 0);
}

void TableSeatReader::SetBetSizeClass(std::int16_t sizeClass) const {
    if (seat_) seat_->SetBetSizeClass(sizeClass);
}

PlayerSeat* TableSeatReader::Seat(std::int32_t s) const {
    return table_ && s >= 0 && s < 8 ? table_->GetSeat(s) : nullptr;
}

// The betting counters are indexed by position, not seat number; a missing seat passes -1 on to
// the round.
std::int16_t TableSeatReader::Position(std::int32_t s) const {
    const PlayerSeat* seat = Seat(s);
    return static_cast<std::int16_t>(seat ? seat->GetBettingPosition() : -1);
}

const BettingRound* TableSeatReader::Round() const { return table_ ? &table_->GetBettingRound() : nullptr; }

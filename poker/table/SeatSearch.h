// Seat searches the hand scripts of every family ask of the table.
#pragma once

#include <cstdint>

#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

class TableCharacter;

namespace tableseats {

inline std::int32_t Unit(const PokerTable& table) { return table.GetBetUnit() > 0 ? table.GetBetUnit() : 1; }

// The first seat after `from` (wrapping, `from` itself last) that the test accepts; -1 for none.
template <class Test>
std::int32_t SeatAfter(const PokerTable& table, std::int32_t from, Test test) {
    for (std::int32_t step = 1; step <= PokerTable::kSeats; ++step) {
        const std::int32_t s = ((from + step) % PokerTable::kSeats + PokerTable::kSeats) % PokerTable::kSeats;
        const PlayerSeat* seat = table.GetSeat(s);
        if (seat && test(*seat)) return s;
    }
    return -1;
}

inline bool Dealt(const PlayerSeat& seat) { return seat.GetHandState() != kHandSittingOut; }
inline bool Live(const PlayerSeat& seat) { return seat.GetHandState() == kHandIn; }
inline bool IsComputer(const PlayerSeat& seat) { return seat.GetKind() == kSeatComputer; }

// The current seat becomes the first seat after the button that passes; false for none.
template <class Test>
bool CurrentAfterButton(PokerTable& table, Test test) {
    const std::int32_t s = SeatAfter(table, table.GetDealerSeat(), test);
    if (s < 0) return false;
    table.SetCurrentSeat(s);
    return true;
}

inline PlayerSeat* Current(const PokerTable& table) { return table.GetSeat(table.GetCurrentSeat()); }

// The k-th seat (0 first) in seat order that passes, -1 past the end.
template <class Test>
std::int32_t NthSeat(const PokerTable& table, std::int32_t k, Test test) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        const PlayerSeat* seat = table.GetSeat(s);
        if (seat && test(*seat) && k-- == 0) return s;
    }
    return -1;
}

template <class Test>
std::int32_t CountSeats(const PokerTable& table, Test test) {
    std::int32_t n = 0;
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        const PlayerSeat* seat = table.GetSeat(s);
        if (seat && test(*seat)) ++n;
    }
    return n;
}

// The seat's character when it is a computer seat with one.
inline TableCharacter* ComputerCharacter(const PokerTable& table, std::int32_t s) {
    const PlayerSeat* seat = table.GetSeat(s);
    return seat && seat->GetKind() == kSeatComputer ? seat->GetCharacter() : nullptr;
}

// Gives the betting round's returned units back to their seat and refreshes the pot label.
inline void ReturnUncalledBet(PokerTable& table) {
    BettingRound& round = table.GetBettingRound();
    if (round.GetReturnedAmount() <= 0) return;
    if (PlayerSeat* seat = table.GetSeat(table.SeatOfPosition(round.GetReturnedPosition()))) {
        seat->AddCash(round.GetReturnedAmount() * Unit(table));
        seat->UpdateCashText();
    }
    table.UpdatePot(0);
}

}  // namespace tableseats

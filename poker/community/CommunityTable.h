// Small questions the community scripts ask of the table, shared by the deal, the hand script
// and the moves.
#pragma once

#include <cstdint>

#include "poker/cards/CardSet.h"
#include "poker/cards/HandValue.h"
#include "poker/table/GameTypes.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

class TableCharacter;

namespace community {

inline constexpr std::int32_t kHoldem = 3;
inline constexpr std::int32_t kOmaha = 4;
inline constexpr std::int32_t kCincinnati = 5;
inline constexpr std::int32_t kCrissCross = 6;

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
inline bool Playing(const PlayerSeat& seat) {
    return seat.GetHandState() == kHandIn || seat.GetHandState() == kHandAllIn;
}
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

template <class Test>
std::int32_t CountSeats(const PokerTable& table, Test test) {
    std::int32_t n = 0;
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        const PlayerSeat* seat = table.GetSeat(s);
        if (seat && test(*seat)) ++n;
    }
    return n;
}
// The k-th seat (0 first) in seat order that passes, -1 past the end.
template <class Test>
std::int32_t NthSeat(const PokerTable& table, std::int32_t k, Test test) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        const PlayerSeat* seat = table.GetSeat(s);
        if (seat && test(*seat) && k-- == 0) return s;
    }
    return -1;
}

// Texas Hold'em and Omaha deal the board face up; Cincinnati and Criss Cross turn it.
inline bool FaceUpBoard(const PokerTable& table) { return table.GetVariant() == kHoldem || table.GetVariant() == kOmaha; }
// The board count of the last betting round.
inline std::int32_t LastBoardCount(const PokerTable& table) { return table.GetVariant() == kCincinnati ? 4 : 5; }
// The rounds with the bigger limits.
bool LateRound(const PokerTable& table, std::int32_t boardCount);
// A casino game's fixed bet of the round.
std::int32_t FixedBet(const PokerTable& table, std::int32_t boardCount);
// A home game's maximum of the round.
std::int32_t RoundMaximum(const PokerTable& table, std::int32_t boardCount);

// The board cards in play for the showdown and the hand label (face up, or turned so far).
CardSet BoardCards(const PokerTable& table, std::int32_t boardCount);
// The seat's best high hand with the board: any five of hole and board (Hold'em, Cincinnati,
// Criss Cross's lines are asked separately), two hole and three board in Omaha.
HandValue HighValue(const PokerTable& table, const PlayerSeat& seat, std::int32_t boardCount);

// The seat's character when it is a computer seat with one.
TableCharacter* ComputerCharacter(const PokerTable& table, std::int32_t seat);

}  // namespace community

// Small questions the community scripts ask of the table, shared by the deal, the hand script
// and the moves.
#pragma once

#include <cstdint>

#include "poker/cards/CardSet.h"
#include "poker/cards/HandValue.h"
#include "poker/table/GameTypes.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/SeatSearch.h"

class TableCharacter;

namespace community {

using tableseats::CountSeats;
using tableseats::Current;
using tableseats::CurrentAfterButton;
using tableseats::Dealt;
using tableseats::IsComputer;
using tableseats::Live;
using tableseats::NthSeat;
using tableseats::SeatAfter;
using tableseats::Unit;

inline constexpr std::int32_t kHoldem = 3;
inline constexpr std::int32_t kOmaha = 4;
inline constexpr std::int32_t kCincinnati = 5;
inline constexpr std::int32_t kCrissCross = 6;

inline bool Playing(const PlayerSeat& seat) {
    return seat.GetHandState() == kHandIn || seat.GetHandState() == kHandAllIn;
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

// Small questions the draw scripts ask of the table, shared by the deal and the hand script.
#pragma once

#include <cstdint>

#include "poker/cards/HandValue.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/SeatSearch.h"

class TableCharacter;

namespace drawtable {

using tableseats::CountSeats;
using tableseats::Current;
using tableseats::CurrentAfterButton;
using tableseats::Dealt;
using tableseats::IsComputer;
using tableseats::Live;
using tableseats::NthSeat;
using tableseats::SeatAfter;
using tableseats::Unit;

inline bool Playing(const PlayerSeat& seat) {
    return seat.GetHandState() != kHandSittingOut && seat.GetHandState() != kHandFolded;
}

// High (aces high and low) or Lowball's low (aces low only, no straights or flushes).
HandValue HighValue(const PlayerSeat& seat);
HandValue LowValue(const PlayerSeat& seat);
bool BelowJacks(const PlayerSeat& seat);

// The seat's character when it is a computer seat with one.
TableCharacter* ComputerCharacter(const PokerTable& table, std::int32_t seat);

// Gives the betting round's returned units back to their seat and refreshes the pot label.
void ReturnUncalledBet(PokerTable& table);

// (Random(2n) + Random(2n) + 5) x the later rounds' maximum below the amount: a big pot.
bool BigPot(const PokerTable& table, std::int32_t amount, std::int32_t n);

// Sends the flagged cards of the seat's hand list (all with null flags), from the last index
// to the first, to the back of the discard pile, hiding their sprites; returns how many went.
std::int32_t DiscardCards(PokerTable& table, PlayerSeat& seat, const std::int32_t* flags);

}  // namespace drawtable

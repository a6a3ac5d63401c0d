// Small questions the stud scripts and moves ask of the table: the game's shape (first, late and
// last streets, the round's fixed bet and maximum), the up-card values and the seat searches.
#pragma once

#include <cstdint>

#include "poker/cards/HandValue.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/SeatSearch.h"

namespace studtable {

using tableseats::ComputerCharacter;
using tableseats::CountSeats;
using tableseats::Current;
using tableseats::CurrentAfterButton;
using tableseats::Dealt;
using tableseats::IsComputer;
using tableseats::Live;
using tableseats::NthSeat;
using tableseats::ReturnUncalledBet;
using tableseats::SeatAfter;
using tableseats::Unit;

inline constexpr std::int32_t kSevenCard = 1;
inline constexpr std::int32_t kFiveStud = 2;
inline constexpr std::int32_t kPassTrash = 7;

inline bool SevenCard(const PokerTable& t) { return t.GetVariant() == kSevenCard; }
inline bool FiveStud(const PokerTable& t) { return t.GetVariant() == kFiveStud; }
inline bool PassTrash(const PokerTable& t) { return t.GetVariant() == kPassTrash; }
inline bool Casino(const PokerTable& t) { return t.IsHomeGame() != 1; }
inline bool Baseball(const PokerTable& t) { return t.GetWildRule() == 1; }
inline bool Murder(const PokerTable& t) { return t.GetWildRule() == 2; }

// In the hand and not folded (all-in seats included).
inline bool Playing(const PlayerSeat& seat) {
    return seat.GetHandState() != kHandSittingOut && seat.GetHandState() != kHandFolded;
}
inline bool LiveComputer(const PlayerSeat& seat) { return IsComputer(seat) && Live(seat); }

// The first betting round's street: 3, or 2 in 5 Card Stud.
std::int32_t FirstStreet(const PokerTable& table);
// The last street: 7, or 5 in 5 Card Stud (Pass the Trash has none).
std::int32_t LastStreet(const PokerTable& table);
// Streets that bet the bigger limits.
bool LateStreet(const PokerTable& table, std::int32_t street);
// The current street's fixed bet (casino) and maximum (home), in bet units.
std::int32_t FixedBet(const PokerTable& table);
std::int32_t RoundMaximum(const PokerTable& table);

// High (aces high and low, straights and flushes) and low (no straights or flushes) values.
HandValue HighOf(const class CardSet& cards);
HandValue LowOf(const class CardSet& cards);
// The seat's up cards (Baseball: with the extra list, threes and nines wild) as a high hand.
HandValue UpValue(const PokerTable& table, const PlayerSeat& seat);
// The seat's whole hand as a high hand under the game's wild rule.
HandValue HandHighValue(const PokerTable& table, const PlayerSeat& seat);
// Four or more up cards of one suit.
bool FourUpOfOneSuit(const PlayerSeat& seat);

// The k-th (Random(count)) seat that passes, or -1 with none; draws nothing with none.
template <class Test>
std::int32_t DrawSeat(const PokerTable& table, Test test);

// The pot-size tests of the results, amounts in bet units (n players dealt).
bool BigPot(const PokerTable& table, std::int32_t amount, std::int32_t n);
bool SmallPot(const PokerTable& table, std::int32_t amount, std::int32_t n);

}  // namespace studtable

#include "engine/settings/Random.h"

template <class Test>
std::int32_t studtable::DrawSeat(const PokerTable& table, Test test) {
    const std::int32_t count = CountSeats(table, test);
    if (count <= 0) return -1;
    return NthSeat(table, Random(count), test);
}

/*
 * Answers the stud rules' questions by branching on the table's variant and wild rule. FixedBet
 * and RoundMaximum take the street from CurrentStudHand(), not from the table passed in, so that
 * state must belong to this table's hand. Hand strength goes through HighOf once the wild rule has
 * picked the card list.
 */
#include "poker/stud/StudTable.h"

#include "poker/cards/CardSet.h"
#include "poker/stud/StudHandState.h"

namespace studtable {

std::int32_t FirstStreet(const PokerTable& table) { return FiveStud(table) ? 2 : 3; }

std::int32_t LastStreet(const PokerTable& table) { return FiveStud(table) ? 5 : 7; }

bool LateStreet(const PokerTable& table, std::int32_t street) {
    if (PassTrash(table)) return street < 7;
    return street >= (FiveStud(table) ? 4 : 5);
}

std::int32_t FixedBet(const PokerTable& table) {
    return LateStreet(table, CurrentStudHand().street) ? table.GetBigBet() : table.GetSmallBet();
}

std::int32_t RoundMaximum(const PokerTable& table) {
    return LateStreet(table, CurrentStudHand().street) ? table.GetMaximumLaterRounds() : table.GetMaximumFirstRounds();
}

HandValue HighOf(const CardSet& cards) {
    HandValue v;
    return cards.EvaluateHand(v, true, true, true, true, false, false, false);
}

HandValue LowOf(const CardSet& cards) {
    HandValue v;
    return cards.EvaluateHand(v, false, true, true, false, false, false, false);
}

// Under Murder this reads the plain up cards, while HandHighValue takes the queen-of-spades list.
HandValue UpValue(const PokerTable& table, const PlayerSeat& seat) {
    return HighOf(Baseball(table) ? seat.GetUpCardsThreesNinesWild() : seat.GetUpCards());
}

HandValue HandHighValue(const PokerTable& table, const PlayerSeat& seat) {
    if (Baseball(table)) return HighOf(seat.GetAllCardsThreesNinesWild());
    if (Murder(table)) return HighOf(seat.GetHandCardsQueenOfSpadesWild());
    return HighOf(seat.GetHandCards());
}

bool FourUpOfOneSuit(const PlayerSeat& seat) { return seat.GetUpCards().GetLongestSuit() >= 4; }

// The limit is redrawn on each call: with n = 4 the factor runs from 5 to 19. The product is
// 64-bit so that a large maximum can't overflow.
bool BigPot(const PokerTable& table, std::int32_t amount, std::int32_t n) {
    const std::int64_t limit =
        static_cast<std::int64_t>(Random(2 * n) + Random(2 * n) + 5) * table.GetMaximumLaterRounds();
    return limit < amount;
}

// Integer division holds the factor at 3 for 4 to 7 players; with 8 it runs from 3 to 5.
bool SmallPot(const PokerTable& table, std::int32_t amount, std::int32_t n) {
    const std::int64_t limit = static_cast<std::int64_t>(Random(n / 4) + Random(n / 4) + 3) * table.GetSmallBet();
    return limit > amount;
}

}  // namespace studtable

/*
 * Reads hands, bets and cards through the table and seat passed in; no state is kept here.
 * BelowJacks builds on HighValue, while ReturnUncalledBet and DiscardCards are the two that change
 * the table.
 */
#include "poker/draw/DrawTableHelpers.h"

#include "engine/core/ObjectList.h"
#include "engine/objects/CardSprite.h"
#include "engine/settings/Random.h"
#include "poker/cards/CardSet.h"

namespace drawtable {

HandValue HighValue(const PlayerSeat& seat) {
    HandValue v;
    return seat.GetHandCards().EvaluateHand(v, true, true, true, true, false, false, false);
}

HandValue LowValue(const PlayerSeat& seat) {
    HandValue v;
    return seat.GetHandCards().EvaluateHand(v, false, false, true, false, false, false, false);
}

// The threshold is a bare pair of rank 11, so a lone pair of tens counts as below.
bool BelowJacks(const PlayerSeat& seat) {
    HandValue jacks;
    jacks.Set(kCategoryPair, CardRank(11));
    return HighValue(seat).IsLess(jacks);
}

// Null for an empty seat number or a seat of another kind, so callers test the result before
// asking for a reaction.
TableCharacter* ComputerCharacter(const PokerTable& table, std::int32_t s) {
    const PlayerSeat* seat = table.GetSeat(s);
    return seat && seat->GetKind() == kSeatComputer ? seat->GetCharacter() : nullptr;
}

void ReturnUncalledBet(PokerTable& table) {
    BettingRound& round = table.GetBettingRound();
    if (round.GetReturnedAmount() <= 0) return;
    // The round records a betting position, which has to be turned into a seat number first.
    if (PlayerSeat* seat = table.GetSeat(table.SeatOfPosition(round.GetReturnedPosition()))) {
        // The amount is in betting units: 3 returned units at a unit of 5 add 15 to the cash.
        seat->AddCash(round.GetReturnedAmount() * Unit(table));
        seat->UpdateCashText();
    }
    table.UpdatePot(0);
}

// The limit is drawn anew on each call, so the same amount can be big once and not the next time.
// With n = 3 the factor runs from 5 to 15; a maximum of 10 then gives a limit of 50 to 150.
bool BigPot(const PokerTable& table, std::int32_t amount, std::int32_t n) {
    const std::int64_t limit =
        static_cast<std::int64_t>(Random(2 * n) + Random(2 * n) + 5) * table.GetMaximumLaterRounds();
    return limit < amount;
}

std::int32_t DiscardCards(PokerTable& table, PlayerSeat& seat, const std::int32_t* flags) {
    ObjectList* hand = seat.GetHandList();
    ObjectList* pile = table.GetDiscardPile();
    if (!hand) return 0;
    std::int32_t moved = 0;
    // Going backwards keeps the lower indexes, and so their flags, in step while cards are
    // removed.
    for (std::int32_t i = hand->Count() - 1; i >= 0; --i) {
        // There are only five flags, so the index is tested before the read; with flags given,
        // cards from index 5 on stay.
        if (flags && (i >= 5 || !flags[i])) continue;
        auto* card = static_cast<CardSprite*>(hand->At(i));
        if (!card) continue;
        if (card->GetSprite()) card->GetSprite()->Hide();
        hand->Remove(card);
        if (pile) pile->PushBack(card);
        ++moved;
    }
    return moved;
}

}  // namespace drawtable

/*
 * Runs the draw and Lowball decisions against the live table. Each function builds a view on its
 * own stack, hands it to the matching decision routine, and clears the current seat before
 * returning. The view answers the routine's questions by forwarding them to a table reader,
 * filling in neutral answers when a seat or table is absent. The current seat is shared state, so
 * these calls must not be nested.
 */
#include "opponents/draw/TableDrawDecisions.h"

#include "opponents/draw/DrawDecisions.h"
#include "opponents/model/TableSeatReader.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// The view of the table's current seat.
class TableDrawView final : public DrawDecisionView {
public:
    std::int32_t CurrentSeat() const override { return table_.CurrentSeat(); }
    const StrategyGroups* Groups() const override { return table_.Groups(); }
    std::int16_t Mood() const override { return table_.Mood(); }
    CardSet HandCards() const override { return table_.HandCards(); }
    // Without a seat to ask, the answer is false.
    bool IsLocalHuman() const override { return table_.Self() && table_.Self()->GetKind() == kSeatHuman; }
    bool IsInHand(std::int32_t s) const override { return table_.IsInHand(s); }
    std::int32_t CardsDrawn(std::int32_t s) const override {
        const PlayerSeat* seat = table_.Seat(s);
        // The -1 keeps a seat that is not there apart from one that drew no cards.
        return seat ? seat->GetDrawCount() : -1;
    }
    bool HasOpened(std::int32_t s) const override {
        const PlayerSeat* seat = table_.Seat(s);
        return seat && seat->GetOpenedFlag() != 0;
    }
    std::int32_t RoundRaises(std::int32_t s) const override { return table_.RoundRaises(s); }
    std::int32_t RoundCalls(std::int32_t s) const override { return table_.RoundCalls(s); }
    std::int32_t RoundChecks(std::int32_t s) const override { return table_.RoundChecks(s); }
    std::int32_t HandRaises(std::int32_t s) const override { return table_.HandRaises(s); }
    std::int32_t HandCalls(std::int32_t s) const override { return table_.HandCalls(s); }
    std::int32_t HandChecks(std::int32_t s) const override { return table_.HandChecks(s); }
    bool CanCheck() const override { return table_.CanCheck(); }
    bool CanRaise() const override { return table_.CanRaise(); }
    bool MustCall() const override { return table_.MustCall(); }
    std::int32_t Pot() const override { return table_.Pot(); }
    std::int32_t AmountToCall() const override { return table_.AmountToCall(); }
    bool IsHomeGame() const override { return table_.Table() && table_.Table()->IsHomeGame() != 0; }
    // With no table the small bet reads as 0, so code that divides by it has to check first.
    std::int32_t SmallBet() const override { return table_.Table() ? table_.Table()->GetSmallBet() : 0; }
    double EstimateOpponent(std::int32_t s, std::int32_t n, bool lowball) const override {
        // The family picks both the counters and the prior behind the estimate, so the flag must
        // match the game being decided.
        return table_.EstimateUncontested(s, n, lowball ? OpponentFamily::kLowball : OpponentFamily::kDraw);
    }
    void SetBetSizeClass(std::int16_t sizeClass) override { table_.SetBetSizeClass(sizeClass); }

private:
    // Held by value, so the reader lives exactly as long as the view.
    TableSeatReader table_;
};

}  // namespace

BetAction DecideTableDrawAction(std::int32_t beforeDraw, std::int32_t playersDealt, std::int32_t playersIn,
                                std::int32_t blindMultiplier) {
    TableDrawView view;
    const BetAction a = DecideDrawAction(view, beforeDraw, playersDealt, playersIn, blindMultiplier);
    // The view dies when this function returns; a pointer left behind would dangle. The action is
    // already stored in a local by then.
    SetCurrentDrawSeat(nullptr);
    return a;
}

BetAction DecideTableLowballAction(std::int32_t beforeDraw, std::int32_t playersDealt, std::int32_t playersIn) {
    TableDrawView view;
    const BetAction a = DecideLowballAction(view, beforeDraw, playersDealt, playersIn);
    SetCurrentDrawSeat(nullptr);
    return a;
}

void ChooseTableDrawDiscards(std::int32_t flags[5], std::int32_t playersIn) {
    TableDrawView view;
    ChooseDrawDiscards(view, flags, playersIn);
    // Discards come back through flags, which belong to the caller and outlive the view.
    SetCurrentDrawSeat(nullptr);
}

void ChooseTableLowballDiscards(std::int32_t flags[5], std::int32_t playersIn) {
    TableDrawView view;
    ChooseLowballDiscards(view, flags, playersIn);
    SetCurrentDrawSeat(nullptr);
}

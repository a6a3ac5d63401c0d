/*
 * Lets the Cincinnati and Criss Cross deciders work on whichever seat is current, answering their
 * questions from a table reader and the table's board seat. Each entry point builds a view on the
 * stack, runs one decider or estimator, then clears the current community seat so that pointer
 * cannot outlast the view. The two estimators take no view argument, so their entry points make
 * the view current first.
 */
#include "opponents/cincinnati/TableCincinnatiDecisions.h"

#include "opponents/cincinnati/CincinnatiDecisions.h"
#include "opponents/model/TableSeatReader.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// The view of the table's current seat and board.
class TableCommunityView final : public CommunityTableView {
public:
    std::int32_t CurrentSeat() const override { return table_.CurrentSeat(); }
    const StrategyGroups* Groups() const override { return table_.Groups(); }
    std::int16_t Mood() const override { return table_.Mood(); }
    CardSet HandCards() const override { return table_.HandCards(); }
    // Without a table or a board seat the result is an empty set, so the caller sees no cards
    // turned.
    CardSet TurnedBoard(std::int32_t t) const override {
        const PlayerSeat* board = Board();
        return board ? board->GetTurnedBoardCards(t) : CardSet();
    }
    CardSet CrissCrossLine(std::int32_t line, std::int32_t t) const override {
        const PlayerSeat* board = Board();
        return board ? board->GetCrissCrossLine(line, t) : CardSet();
    }
    // With no table the SplitCard defaults stand, number 4 and high true; otherwise all three
    // fields are overwritten from the table.
    SplitCard GetSplitCard() const override {
        SplitCard split;
        const PokerTable* table = table_.Table();
        if (!table) return split;
        split.number = table->GetSplitCardNumber();
        split.suit = table->GetSplitCardSuit();
        split.high = table->IsSplitCardHigh() != 0;
        return split;
    }
    bool IsInHand(std::int32_t s) const override { return table_.IsInHand(s); }
    std::int32_t RoundRaises(std::int32_t s) const override { return table_.RoundRaises(s); }
    std::int32_t RoundCalls(std::int32_t s) const override { return table_.RoundCalls(s); }
    std::int32_t RoundChecks(std::int32_t s) const override { return table_.RoundChecks(s); }
    std::int32_t HandRaises(std::int32_t s) const override { return table_.HandRaises(s); }
    std::int32_t HandCalls(std::int32_t s) const override { return table_.HandCalls(s); }
    bool CanCheck() const override { return table_.CanCheck(); }
    bool CanRaise() const override { return table_.CanRaise(); }
    bool MustCall() const override { return table_.MustCall(); }
    std::int32_t Pot() const override { return table_.Pot(); }
    std::int32_t AmountToCall() const override { return table_.AmountToCall(); }
    std::int32_t CountPlayersIn() const override { return table_.CountPlayersIn(); }
    double EstimateOpponent(std::int32_t s, std::int32_t n, bool crissCross) const override {
        return table_.EstimateUncontested(s, n, crissCross ? OpponentFamily::kCrissCross : OpponentFamily::kCincinnati);
    }
    void SetBetSizeClass(std::int16_t sizeClass) override { table_.SetBetSizeClass(sizeClass); }

private:
    // Looked up again on each call instead of being kept, so null is possible at any call and both
    // card readers test for it.
    const PlayerSeat* Board() const { return table_.Table() ? table_.Table()->GetBoard() : nullptr; }

    TableSeatReader table_;
};

}  // namespace

// The action is held in a local so that the seat pointer can be cleared before returning, while
// the view still exists.
BetAction DecideTableCincinnatiAction(std::int32_t t, std::int32_t playersDealt, std::int32_t playersIn) {
    TableCommunityView view;
    const BetAction a = DecideCincinnatiAction(view, t, playersDealt, playersIn);
    SetCurrentCommunitySeat(nullptr);
    return a;
}

BetAction DecideTableCrissCrossAction(std::int32_t t, std::int32_t playersDealt, std::int32_t playersIn) {
    TableCommunityView view;
    const BetAction a = DecideCrissCrossAction(view, t, playersDealt, playersIn);
    SetCurrentCommunitySeat(nullptr);
    return a;
}

// Both results go out through the caller's references; nothing here gives them a starting value.
void ChooseTableCrissCrossDeclaration(std::int32_t& declare, std::int32_t& line) {
    TableCommunityView view;
    ChooseCrissCrossDeclaration(view, declare, line);
    SetCurrentCommunitySeat(nullptr);
}

// EstimateCincinnatiHand receives only t, so the view has to be current before the call and stay
// alive until it returns.
void EstimateTableCincinnatiHand(std::int32_t t) {
    TableCommunityView view;
    SetCurrentCommunitySeat(&view);
    EstimateCincinnatiHand(t);
    SetCurrentCommunitySeat(nullptr);
}

void EstimateTableCrissCrossHand(std::int32_t t) {
    TableCommunityView view;
    SetCurrentCommunitySeat(&view);
    EstimateCrissCrossHand(t);
    SetCurrentCommunitySeat(nullptr);
}

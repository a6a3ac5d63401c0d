#include "opponents/cincinnati/TableCincinnatiDecisions.h"

#include <algorithm>

#include "opponents/cincinnati/CincinnatiDecisions.h"
#include "opponents/model/OpponentEstimates.h"
#include "opponents/model/PlayerBlock.h"
#include "poker/betting/BettingRound.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// The view of the table's current seat. Without a table or a seat there, it sees an empty seat
// that may only check or call.
class TableCommunityView final : public CommunityTableView {
public:
    TableCommunityView() : table_(CurrentTable()) {
        seat_ = table_ ? table_->GetSeat(table_->GetCurrentSeat()) : nullptr;
    }

    std::int32_t CurrentSeat() const override { return seat_ ? table_->GetCurrentSeat() : -1; }
    const StrategyGroups* Groups() const override { return seat_ ? &seat_->GetStrategy() : nullptr; }
    std::int16_t Mood() const override { return seat_ ? seat_->GetMood() : 0; }
    CardSet HandCards() const override { return seat_ ? seat_->GetHandCards() : CardSet(); }
    CardSet TurnedBoard(std::int32_t t) const override {
        return table_ && table_->GetBoard() ? table_->GetBoard()->GetTurnedBoardCards(t) : CardSet();
    }
    CardSet CrissCrossLine(std::int32_t line, std::int32_t t) const override {
        return table_ && table_->GetBoard() ? table_->GetBoard()->GetCrissCrossLine(line, t) : CardSet();
    }
    SplitCard GetSplitCard() const override {
        SplitCard split;
        if (!table_) return split;
        split.number = table_->GetSplitCardNumber();
        split.suit = table_->GetSplitCardSuit();
        split.high = table_->IsSplitCardHigh() != 0;
        return split;
    }
    bool IsInHand(std::int32_t s) const override {
        const PlayerSeat* seat = Seat(s);
        return seat && seat->GetHandState() == kHandIn;
    }
    std::int32_t RoundRaises(std::int32_t s) const override { return Round() ? Round()->GetRoundRaises(Position(s)) : 0; }
    std::int32_t RoundCalls(std::int32_t s) const override { return Round() ? Round()->GetRoundCalls(Position(s)) : 0; }
    std::int32_t RoundChecks(std::int32_t s) const override { return Round() ? Round()->GetRoundChecks(Position(s)) : 0; }
    std::int32_t HandRaises(std::int32_t s) const override { return Round() ? Round()->GetHandRaises(Position(s)) : 0; }
    std::int32_t HandCalls(std::int32_t s) const override { return Round() ? Round()->GetHandCalls(Position(s)) : 0; }
    bool CanCheck() const override { return !Round() || Round()->CanCheck(); }
    bool CanRaise() const override { return Round() && Round()->CanRaise(); }
    bool MustCall() const override { return Round() && Round()->MustCall(); }
    std::int32_t Pot() const override { return Round() ? Round()->GetPot() : 0; }
    std::int32_t AmountToCall() const override { return Round() ? Round()->GetAmountToCall() : 0; }
    std::int32_t CountPlayersIn() const override { return Round() ? Round()->CountPlayersIn() : 0; }
    double EstimateOpponent(std::int32_t s, std::int32_t n, bool crissCross) const override {
        if (!seat_ || !seat_->GetOpponentRecord()) return 0;
        const PlayerBlock block(seat_->GetOpponentRecord());
        return EstimateUncontestedRate(block, crissCross ? OpponentFamily::kCrissCross : OpponentFamily::kCincinnati,
                                       seat_->GetStrategy(), static_cast<std::int16_t>(s),
                                       static_cast<std::int16_t>(std::clamp(n, 2, 8)), table_->IsTournament() != 0);
    }
    void SetBetSizeClass(std::int16_t sizeClass) override {
        if (seat_) seat_->SetBetSizeClass(sizeClass);
    }

private:
    PlayerSeat* Seat(std::int32_t s) const { return table_ && s >= 0 && s < 8 ? table_->GetSeat(s) : nullptr; }
    std::int16_t Position(std::int32_t s) const {
        const PlayerSeat* seat = Seat(s);
        return static_cast<std::int16_t>(seat ? seat->GetBettingPosition() : -1);
    }
    const BettingRound* Round() const { return table_ ? &table_->GetBettingRound() : nullptr; }

    PokerTable* table_;
    PlayerSeat* seat_ = nullptr;
};

}  // namespace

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

void ChooseTableCrissCrossDeclaration(std::int32_t& declare, std::int32_t& line) {
    TableCommunityView view;
    ChooseCrissCrossDeclaration(view, declare, line);
    SetCurrentCommunitySeat(nullptr);
}

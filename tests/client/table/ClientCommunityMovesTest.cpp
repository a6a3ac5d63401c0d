// The client's call and blind: the main program's moves with the client's all-in codes.
#include "client/table/ClientCommunityMoves.h"
#include "poker/community/CommunityMoves.h"
#include "tests/poker/community/CommunityScriptSupport.h"

namespace {

class ClientCommunityMovesTest : public commtest::CommunityScriptTest {
protected:
    // Seat 0 bets `bet` units, then seat 1 (with `cash` dollars) is to act.
    void FaceBet(std::int32_t bet, std::int32_t cash) {
        Game(0);
        Seat(0, kSeatComputer, 1000 * table_->GetBetUnit());
        Seat(1, kSeatComputer, cash);
        for (std::int32_t s : {0, 1}) table_->GetSeat(s)->SetHandState(kHandIn);
        BettingRound& round = table_->GetBettingRound();
        round.StartHand(2);
        round.StartBettingRound(0, 3);
        table_->SetCurrentSeat(0);
        if (bet > 0) CommunityBet(0, bet);
        table_->SetCurrentSeat(1);
    }
    std::int32_t Units(std::int32_t units) const { return units * table_->GetBetUnit(); }
};

TEST_F(ClientCommunityMovesTest, ACallReportsThreeAlsoWhenItGoesAllIn) {
    const struct {
        std::int32_t cashUnits, dryRun, code, handState, cashLeftUnits;
    } cases[] = {
        {10, 0, 3, kHandIn, 6},     // covers the 4 to call
        {4, 0, 3, kHandAllIn, 0},   // exactly the amount: all in
        {3, 0, 3, kHandAllIn, 0},   // short: all in with less
        {3, 1, 3, kHandIn, 3},      // a dry run only tells the code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cashUnits * 10 + c.dryRun);
        FaceBet(4, Units(c.cashUnits));
        const std::int32_t result = clientmoves::CommunityCall(c.dryRun);
        EXPECT_EQ(CurrentCommunityHand().actionCode, c.code);
        EXPECT_EQ(table_->GetSeat(1)->GetHandState(), c.handState);
        EXPECT_EQ(table_->GetSeat(1)->GetCash(), Units(c.cashLeftUnits));
        if (c.dryRun) {
            EXPECT_EQ(result, kCommunityDryRun);
        }
    }
    // The main program's call all in reports the all-in code.
    FaceBet(4, Units(3));
    CommunityCall(0);
    EXPECT_EQ(CurrentCommunityHand().actionCode, 6);
}

TEST_F(ClientCommunityMovesTest, AnAllInBlindReportsSeven) {
    const struct {
        std::int32_t cashUnits, code, handState, cashLeftUnits;
    } cases[] = {
        {10, 0, kHandIn, 8},
        {2, 7, kHandAllIn, 0},
        {1, 7, kHandAllIn, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cashUnits);
        FaceBet(0, Units(c.cashUnits));
        clientmoves::CommunityBlindBet(2);
        EXPECT_EQ(CurrentCommunityHand().actionCode, c.code);
        EXPECT_EQ(table_->GetSeat(1)->GetHandState(), c.handState);
        EXPECT_EQ(table_->GetSeat(1)->GetCash(), Units(c.cashLeftUnits));
        EXPECT_EQ(table_->GetBettingRound().GetPot(), c.cashUnits - c.cashLeftUnits);
    }
}

}  // namespace

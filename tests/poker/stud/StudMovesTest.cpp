// The stud moves on a betting round set up by hand: dry runs, the bring-in's completion, the
// all-in edges and the action panel's amount.
#include "tests/poker/stud/StudScriptSupport.h"
#include "poker/stud/StudMoves.h"

namespace {

using namespace studtest;

// Sets up a three-seat stud hand without running the deal or hand scripts, calls the stud moves
// directly and reads back cash, pot, action code and hand state. Open has to come first, because
// it builds the seats and the betting round; BringIn then puts seat 1 in front of a posted
// bring-in. The moves act for the table's current seat. Where a test needs the next seat to act,
// it turns the position a move returns into a seat and makes that seat current.
constexpr std::int32_t kCasinoStud = 3, kHomeStud = 10;

class StudMovesTest : public StudScriptTest {
protected:
    // Three seats in the hand on street `street`; seat 0 acts first.
    void Open(std::int32_t type, std::int32_t street, std::int32_t cash0) {
        // The level is left at its default of 3, and the amounts expected below rest on it.
        Game(type);
        for (std::int32_t s : {0, 1, 2}) {
            Seat(s, kSeatComputer, s == 0 ? cash0 : 5000);
            table_->GetSeat(s)->SetHandState(kHandIn);
            // Betting position equals seat number, so position 0 in StartBettingRound below is
            // seat 0.
            table_->GetSeat(s)->SetBettingPosition(s);
        }
        StudHandState& hand = CurrentStudHand();
        hand.street = street;
        hand.playersDealt = hand.playersIn = 3;
        BettingRound& round = table_->GetBettingRound();
        round.StartHand(3);
        round.StartBettingRound(0, 4);
        table_->SetCurrentSeat(0);
    }
    // Seat 0 posts the bring-in; seat 1 is to act with it pending.
    void BringIn(std::int32_t cash1) {
        CurrentStudHand().bringInPending = 1;
        table_->SetCurrentSeat(table_->SeatOfPosition(StudBringIn()));
        // Set after the bring-in is posted, so this is exactly what seat 1 holds when it has to
        // answer.
        table_->GetSeat(1)->SetCash(cash1);
    }
};

TEST_F(StudMovesTest, ADryRunSetsTheCodeOnlyAndKeepsTheBringInPending) {
    Open(kCasinoStud, 3, 5000);
    BringIn(5000);
    ASSERT_EQ(table_->GetCurrentSeat(), 1);
    // Read after the bring-in, so the pot already holds it and a change could come only from the
    // dry runs.
    const std::int32_t pot = table_->GetBettingRound().GetPot();
    EXPECT_EQ(StudRaise(1, 0), kStudDryRun);
    EXPECT_EQ(CurrentStudHand().actionCode, 5);
    EXPECT_EQ(CurrentStudHand().bringInPending, 1);
    EXPECT_EQ(table_->GetSeat(1)->GetCash(), 5000);
    EXPECT_EQ(table_->GetBettingRound().GetPot(), pot);
    // Because a dry run leaves cash, pot and turn alone, three moves can be tried in a row from
    // the same position; each just overwrites the action code: 5 raise, 3 call, 4 bet.
    EXPECT_EQ(StudCall(1), kStudDryRun);
    EXPECT_EQ(CurrentStudHand().actionCode, 3);
    EXPECT_EQ(StudBet(1, 0), kStudDryRun);
    EXPECT_EQ(CurrentStudHand().actionCode, 4);
}

TEST_F(StudMovesTest, TheFirstRaiseCompletesTheBringInTheNextIsAFullSmallBet) {
    Open(kCasinoStud, 3, 5000);
    BringIn(5000);
    const std::int32_t blind = table_->GetBlind(), small = table_->GetSmallBet();
    // Completing lifts the bet from 10 to the small bet of 25, so the room to raise is 25 - 10 =
    // 15.
    EXPECT_EQ(StudMaxRaise(), small - blind);
    table_->SetCurrentSeat(table_->SeatOfPosition(StudRaise(0, 0)));
    EXPECT_EQ(table_->GetSeat(1)->GetCash(), 5000 - small);
    EXPECT_EQ(CurrentStudHand().bringInPending, 0);
    EXPECT_EQ(StudMaxRaise(), small);
    // Seat 2 now faces 25 and raises by another 25, so it pays 50, twice the small bet.
    StudRaise(0, 0);
    EXPECT_EQ(table_->GetSeat(2)->GetCash(), 5000 - 2 * small);
}

struct MaxRaiseCase {
    std::int32_t street;
    std::int32_t cash;  // of the seat to act, facing the bring-in
    std::int32_t expected;
};

class MaxRaiseTest : public StudMovesTest, public ::testing::WithParamInterface<MaxRaiseCase> {};

TEST_P(MaxRaiseTest, IsTheLimitOrWhatIsLeftAfterCalling) {
    const MaxRaiseCase& c = GetParam();
    Open(kCasinoStud, c.street, 5000);
    BringIn(c.cash);
    // The smaller of the limit's room and the cash left after calling 10, with 0 as the floor.
    // With 5000 on street 3 it is 25 - 10 = 15; with 20 it is 20 - 10 = 10; with 5 the call itself
    // is not covered, which gives 0 and not -5. On street 5 the big bet counts: 50 - 10 = 40.
    EXPECT_EQ(StudMaxRaise(), c.expected);
}

// Level 3: bring-in 10, small bet 25, big bet 50.
INSTANTIATE_TEST_SUITE_P(Limits, MaxRaiseTest,
                         ::testing::Values(MaxRaiseCase{3, 5000, 15}, MaxRaiseCase{3, 20, 10}, MaxRaiseCase{3, 10, 0},
                                           MaxRaiseCase{3, 5, 0}, MaxRaiseCase{5, 5000, 40}));

struct AllInCase {
    const char* name;
    std::int32_t cash;
    std::int32_t units;  // given (home) or 0
    std::int32_t move;   // 0 call, 1 bet, 2 raise
    // Expected action code: 3 call, 5 raise, 6 all in. An all-in replaces the code of the move
    // that led to it.
    std::int32_t code;
    std::int32_t paid;
    std::int32_t handState;
};

class AllInTest : public StudMovesTest, public ::testing::WithParamInterface<AllInCase> {};

TEST_P(AllInTest, ASeatThatMustPutInAllItHasGoesAllIn) {
    const AllInCase& c = GetParam();
    Open(kHomeStud, 3, 5000);
    // A bet needs a round nobody has opened, so in that case seat 0 makes the move itself; a call
    // or raise needs a bet to answer.
    if (c.move != 1) {
        StudBet(0, 25);  // seat 0 bets 25; seat 1 faces it
        table_->SetCurrentSeat(1);
    }
    PlayerSeat* seat = table_->GetSeat(table_->GetCurrentSeat());
    // Replaces the cash from Open just before the move, so `paid` counts this move alone.
    seat->SetCash(c.cash);
    if (c.move == 0) StudCall(0);
    if (c.move == 1) StudBet(0, c.units);
    // The units come on top of the call. With 40 in cash, 25 to call and 25 to raise would cost
    // 50, so the seat pays its 40 and is all in. With 28, just 3 would be left after the call, so
    // the raise becomes a plain call of 25 and the seat stays in.
    if (c.move == 2) StudRaise(0, c.units);
    EXPECT_EQ(CurrentStudHand().actionCode, c.code) << c.name;
    EXPECT_EQ(c.cash - seat->GetCash(), c.paid) << c.name;
    EXPECT_EQ(seat->GetHandState(), c.handState) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, AllInTest,
    ::testing::Values(AllInCase{"call covered", 100, 0, 0, 3, 25, kHandIn},
                      AllInCase{"call of all it has", 25, 0, 0, 6, 25, kHandAllIn},
                      AllInCase{"call short", 10, 0, 0, 6, 10, kHandAllIn},
                      AllInCase{"bet of all it has", 25, 25, 1, 6, 25, kHandAllIn},
                      AllInCase{"raise covered", 100, 25, 2, 5, 50, kHandIn},
                      AllInCase{"raise over the cash", 40, 25, 2, 6, 40, kHandAllIn},
                      // What is left after calling is below the minimum bet (5): only a call.
                      AllInCase{"raise too small to make", 28, 25, 2, 3, 25, kHandIn}));

TEST_F(StudMovesTest, AnAnteItCannotCoverPutsTheSeatAllIn) {
    Open(kHomeStud, 2, 10);
    // Replaces the ordinary betting round that Open started; the seat has 10 and must end at
    // exactly 0, not below.
    table_->GetBettingRound().StartAnteRound(table_->GetAnte(), 0);
    StudAnte();
    EXPECT_EQ(table_->GetSeat(0)->GetCash(), 0);
    EXPECT_EQ(table_->GetSeat(0)->GetHandState(), kHandAllIn);
}

}  // namespace

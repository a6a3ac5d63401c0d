// The draw family's betting moves: what the acting seat pays, the bubble it shows, the action
// code and the hand state, over the stake amounts of level 3 (ante 10, blind 10, bets 25/50,
// home minimum 5).
#include <string>

#include "engine/text/TextLabel.h"
#include "engine/objects/View.h"
#include "poker/draw/DrawHandState.h"
#include "poker/draw/DrawMoves.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// Runs the draw moves on a live table with computer players in seats 0 to 2 and checks what each
// move does to cash, pot, bubble, action code and hand state. The moves take no seat: they act on
// the table's current seat and leave their code in CurrentDrawHand(), so both must be set before a
// call. StartRound does this for seat 1, and the ante and blind tests pick the seat themselves.
// The rows of a case table share one table and one hand state, so each row first restores what an
// earlier one may have changed.
class DrawMovesTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        table_->SetUpTable();
        room_->SetModalPanel(nullptr);
        for (std::int32_t s = 0; s < 8; ++s) {
            PlayerSeat* seat = table_->GetSeat(s);
            seat->SetKind(s < 3 ? kSeatComputer : kSeatEmpty);
            seat->SetHandState(s < 3 ? kHandIn : kHandSittingOut);
            // Positions equal seat numbers here, so position 0's bet in StartRound is seat 0's and
            // seat 1 is next.
            seat->SetBettingPosition(s < 3 ? s : -1);
            if (s < 3) seat->Setup();
            seat->SetCash(1000);
        }
        // This state is reached through a function, not held by the fixture, so it is replaced
        // whole to drop the code and round left by an earlier test.
        CurrentDrawHand() = DrawHandState{};
        CurrentDrawHand().anteMultiplier = 1;
    }
    void TearDown() override {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        LiveTableFixture::TearDown();
    }
    // Position 0 bets `facing` units (0: nobody has bet), then seat 1 is to act.
    void StartRound(std::int32_t game, std::int32_t afterDraw, std::int32_t facing) {
        table_->SetGameType(game);
        table_->SetStakeLevel(3);
        CurrentDrawHand().afterDraw = afterDraw;
        BettingRound& round = table_->GetBettingRound();
        round.StartHand(3);
        round.StartBettingRound(0, 3);
        if (facing > 0) round.Bet(facing);
        else round.Check();
        // The round keeps its own turn and the table its current seat; both have to point at seat
        // 1.
        table_->SetCurrentSeat(1);
    }
    std::string Line1() const { return table_->GetSeat(1)->GetActionLine1()->GetText(); }
    std::string Line2() const { return table_->GetSeat(1)->GetActionLine2()->GetText(); }
};

enum Move { kCall, kBet, kRaise, kBlind, kBigBlind };

// One row of the move table. `facing` is the bet ahead of seat 1, `units` the amount handed to a
// bet, raise or blind, and `paid` what must leave the cash and enter the pot. An empty `line2`
// means the second bubble line is not compared.
struct MoveCase {
    const char* what;
    std::int32_t game;
    std::int32_t afterDraw;
    std::int32_t cash;
    std::int32_t facing;
    Move move;
    std::int32_t units;
    std::int32_t paid;
    const char* line1;
    const char* line2;
    std::int32_t code;
    std::int32_t handState;
};

TEST_F(DrawMovesTest, EachMovePaysShowsAndCodesByCashGameAndRound) {
    // A casino raise with 200 against 25 pays the call of 25 plus the fixed 25, so 50, while the
    // bubble names only the raise, $25. With 40 the same raise cannot be met and all 40 go in. In
    // the home game, 30 against 25 leaves 5, just the minimum, so the raise stands and takes
    // everything; 29 leaves 4, so the move becomes a plain call of 25 and 4 stay with the player.
    // Paying exactly the last of the cash counts as all in.
    const MoveCase cases[] = {
        {"call", 5, 0, 100, 25, kCall, 0, 25, "Call", "", 3, kHandIn},
        {"call with exactly the cash goes all in", 5, 0, 25, 25, kCall, 0, 25, "All-In", "", 7, kHandAllIn},
        {"call short", 5, 0, 10, 25, kCall, 0, 10, "All-In", "", 7, kHandAllIn},
        {"casino bet before the draw reads as a raise", 5, 0, 100, 0, kBet, 0, 25, "Raise :", "$25", 4, kHandIn},
        {"casino bet after the draw is the big bet", 5, 1, 100, 0, kBet, 0, 50, "Open :", "$50", 4, kHandIn},
        {"home bet of the units given", 12, 0, 100, 0, kBet, 15, 15, "Open :", "$15", 4, kHandIn},
        {"jacks or better opens", 14, 0, 100, 0, kBet, 15, 15, "Open :", "$15", 5, kHandIn},
        {"jacks or better after the draw bets", 14, 1, 100, 0, kBet, 15, 15, "Open :", "$15", 4, kHandIn},
        {"bet short goes all in", 5, 0, 20, 0, kBet, 0, 20, "All-In", "", 7, kHandAllIn},
        {"casino raise of the fixed bet", 5, 0, 200, 25, kRaise, 0, 50, "Raise :", "$25", 6, kHandIn},
        {"raise that cannot cover the call only calls", 5, 0, 25, 25, kRaise, 0, 25, "All-In", "", 7, kHandAllIn},
        {"casino raise short goes all in", 5, 0, 40, 25, kRaise, 0, 40, "All-In", "", 7, kHandAllIn},
        {"home raise short by the minimum still raises all in", 12, 0, 30, 25, kRaise, 10, 30, "All-In", "", 7,
         kHandAllIn},
        {"home raise leaving less than the minimum calls", 12, 0, 29, 25, kRaise, 10, 25, "Call", "", 3, kHandIn},
        {"blind", 5, 0, 100, 0, kBlind, 10, 10, "Blind Open :", "$10", 0, kHandIn},
        {"blind with exactly the cash", 5, 0, 10, 0, kBlind, 10, 10, "All-In", "", 7, kHandAllIn},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartRound(c.game, c.afterDraw, c.facing);
        PlayerSeat* seat = table_->GetSeat(1);
        // An all-in or opening row leaves its hand state and flag on the seat, so they are put
        // back before the next move.
        seat->SetCash(c.cash);
        seat->SetHandState(kHandIn);
        seat->SetOpenedFlag(0);
        seat->HideStatusBubble();
        // Taken after StartRound, so position 0's bet is already in it and the difference is this
        // move's payment alone.
        const std::int32_t pot = table_->GetBettingRound().GetPot();
        // Limits the search below to this row's log lines; an earlier row may have logged the same
        // pot.
        const std::size_t mark = looptest::LogMark();
        std::int32_t result = 0;
        switch (c.move) {
            case kCall: result = DrawCall(0); break;
            case kBet: result = DrawBet(0, c.units); break;
            case kRaise: result = DrawRaise(0, c.units); break;
            case kBlind: result = DrawBlindBet(c.units); break;
            case kBigBlind: result = DrawBigBlind(); break;
        }
        EXPECT_NE(result, kDryRun);
        EXPECT_EQ(c.cash - seat->GetCash(), c.paid);
        EXPECT_EQ(table_->GetBettingRound().GetPot() - pot, c.paid);
        // The pot label shows the pot with this move in it.
        const std::string log = looptest::LogSince(mark);
        // The label must carry the whole pot after the move, not the amount just paid.
        const std::string potLine = "\tpot\tPot $" + std::to_string(table_->GetBettingRound().GetPot()) + "\n";
        EXPECT_NE(log.find(potLine), std::string::npos) << log;
        EXPECT_EQ(Line1(), c.line1);
        if (*c.line2) {
            EXPECT_EQ(Line2(), c.line2);
        }
        EXPECT_EQ(CurrentDrawHand().actionCode, c.code);
        EXPECT_EQ(seat->GetHandState(), c.handState);
        // Code 5, the opening bet of game 14 before the draw, is the one code here that marks the
        // seat as the opener.
        EXPECT_EQ(seat->GetOpenedFlag(), c.code == 5 ? 1 : 0);
    }
}

// A first argument of 1 asks what the move would be: the answer goes to actionCode and the call
// returns kDryRun, while cash, pot, turn and bubble stay as they were.
TEST_F(DrawMovesTest, DryRunsOnlyTellTheCode) {
    struct DryCase {
        std::int32_t game, cash, facing;
        Move move;
        std::int32_t code;
    };
    // A raise against 25 needs 50, so 200 gives code 6 and 40 gives 7. With 25 only the call can
    // be paid, which takes the last of the cash and is 7 as well.
    const DryCase cases[] = {{5, 100, 25, kCall, 3}, {5, 20, 25, kCall, 7}, {5, 100, 0, kBet, 4},
                             {14, 100, 0, kBet, 5},  {5, 20, 0, kBet, 7},   {5, 200, 25, kRaise, 6},
                             {5, 40, 25, kRaise, 7}, {5, 25, 25, kRaise, 7}};
    for (const DryCase& c : cases) {
        StartRound(c.game, 0, c.facing);
        PlayerSeat* seat = table_->GetSeat(1);
        seat->SetCash(c.cash);
        seat->SetOpenedFlag(0);
        seat->HideStatusBubble();
        const std::int32_t pot = table_->GetBettingRound().GetPot();
        const std::int32_t current = table_->GetBettingRound().GetCurrent();
        // Zero units are enough for a dry bet: even game 14, whose real bets are of the units
        // given, still answers 5.
        const std::int32_t result =
            c.move == kCall ? DrawCall(1) : c.move == kBet ? DrawBet(1, 0) : DrawRaise(1, 0);
        EXPECT_EQ(result, kDryRun);
        EXPECT_EQ(CurrentDrawHand().actionCode, c.code);
        EXPECT_EQ(seat->GetCash(), c.cash);
        EXPECT_EQ(table_->GetBettingRound().GetPot(), pot);
        EXPECT_EQ(table_->GetBettingRound().GetCurrent(), current);
        EXPECT_EQ(seat->GetHandState(), kHandIn);
        EXPECT_FALSE(seat->GetActionPicture()->IsVisible());
        // The opener's flag is set even by the dry run.
        EXPECT_EQ(seat->GetOpenedFlag(), c.code == 5 ? 1 : 0);
    }
}

// Seat 0 posts 10, then seat 1 brings the bet to 25. It pays the full 25, but the bubble shows the
// raise over the first blind, 25 - 10 = $15. A seat with 25 or less puts in all it has.
TEST_F(DrawMovesTest, TheBigBlindBringsTheSeatsTotalToTheSmallBet) {
    struct BlindCase {
        std::int32_t cash, paid, code, handState;
        const char* line1;
    };
    const BlindCase cases[] = {{100, 25, 0, kHandIn, "Blind Raise :"},
                               {25, 25, 7, kHandAllIn, "All-In"},
                               {8, 8, 7, kHandAllIn, "All-In"}};
    for (const BlindCase& c : cases) {
        StartRound(5, 0, 0);
        BettingRound& round = table_->GetBettingRound();
        // StartRound is used for the game and stakes, but it has already let position 0 check; the
        // hand starts over so that this position can post the first blind.
        round.StartHand(3);
        round.StartBettingRound(0, 4);
        table_->SetCurrentSeat(0);
        ASSERT_EQ(DrawBlindBet(table_->GetBlind()), 1);
        PlayerSeat* seat = table_->GetSeat(1);
        table_->SetCurrentSeat(1);
        seat->SetCash(c.cash);
        seat->HideStatusBubble();
        DrawBigBlind();
        EXPECT_EQ(c.cash - seat->GetCash(), c.paid);
        EXPECT_EQ(CurrentDrawHand().actionCode, c.code);
        EXPECT_EQ(seat->GetHandState(), c.handState);
        EXPECT_EQ(Line1(), c.line1);
        if (c.code == 0) {
            EXPECT_EQ(Line2(), "$15");
        }
    }
}

TEST_F(DrawMovesTest, AntesScaleByTheMultiplierAndNeverOverflow) {
    struct AnteCase {
        std::int32_t cash, multiplier, paid, handState;
    };
    // The ante of 10 is multiplied and then limited to the cash. The last row asks for 10 * 2^30 =
    // 10,737,418,240, which in 32 bits would wrap to -2,147,483,648 and look smaller than the
    // cash, so the limit must be applied without such a wrap.
    const AnteCase cases[] = {{100, 1, 10, kHandIn},
                              {100, 4, 40, kHandIn},
                              {40, 4, 40, kHandAllIn},  // exactly the cash
                              {100, 1 << 24, 100, kHandAllIn},
                              {2000000000, 1 << 30, 2000000000, kHandAllIn}};
    for (const AnteCase& c : cases) {
        table_->SetGameType(12);
        table_->SetStakeLevel(3);
        CurrentDrawHand().anteMultiplier = c.multiplier;
        BettingRound& round = table_->GetBettingRound();
        round.StartHand(3);
        round.StartAnteRound(10, 0);
        table_->SetCurrentSeat(0);
        PlayerSeat* seat = table_->GetSeat(0);
        seat->SetCash(c.cash);
        // The rows that take the whole cash leave the seat all in, so it is put back in the hand.
        seat->SetHandState(kHandIn);
        const std::int32_t next = DrawAnte();
        // The turn passes to seat 1 even when the ante took all of seat 0's cash.
        EXPECT_EQ(next, 1);
        EXPECT_EQ(c.cash - seat->GetCash(), c.paid);
        EXPECT_EQ(seat->GetHandState(), c.handState);
    }
}

}  // namespace

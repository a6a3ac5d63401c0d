// Hands played move by move from a small script: every move states the code it must return,
// and the script ends with the awards it must produce.
//
//   hand N            StartHand(N)
//   antes A F         StartAnteRound(ante A, first F)
//   round F R         StartBettingRound(first F, raises R)
//   ante, anteallin U, check, bet U, betallin U, blind U K, call, callallin U, raise U,
//   raiseallin U, blindraise U K, fold, allin P (MarkAllIn)      moves; "=N" is the expected result
//   match U           MatchPot(U)
//   level, show, paid, sole H, winner H, firstin       queries with "=N"
//   rec P V           RecordHand(P, value V)       hl P H L D   RecordHighLow(P, H, L, declare D)
//   award H =N        AwardPot(H)                  hilo Q       AwardHighLowPot(qualifier Q)
//   pot N, committed P N, returned A P, payout P N, split P H N, tocall N,
//   cancheck B, mustcall B, canraise B, counts P rr rc rk hr hc hk         expectations
// Values V are ordered numbers: a greater number is a better high hand and a worse low hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Memory.h"
#include "poker/betting/BettingRound.h"

namespace {

// Adds the script number to a fixed base, so values keep the order and distance of the numbers: 9
// becomes 0x100009 and 30 becomes 0x10001E.
HandValue Val(int v) { return HandValue::FromPacked(0x100000u + static_cast<std::uint32_t>(v)); }

// The name becomes part of the test's name, so it must be unique within its table and hold
// letters, digits or underscores. Some scripts are joined to kPotOf11 at start-up, so that string
// has to be defined above the table that uses it.
struct Scenario {
    const char* name;
    std::string script;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class ScriptRunner {
public:
    // Cuts the script at semicolons and each step at white space, then hands the words to Do. A
    // wrong "=N" result ends the script through ASSERT, because later moves would be played by the
    // wrong player; a wrong expectation inside Do is recorded with EXPECT and the script goes on.
    void Run(const std::string& script) {
        std::stringstream all(script);
        std::string step;
        while (std::getline(all, step, ';')) {
            std::stringstream words(step);
            std::vector<std::string> w;
            std::string word;
            bool hasExpect = false;
            int expect = 0;
            while (words >> word) {
                // The expected result stays out of w, so the argument indexes in Do do not depend
                // on it: "bet 4 =2" gives w = {bet, 4} and expect = 2.
                if (word[0] == '=') {
                    hasExpect = true;
                    expect = std::stoi(word.substr(1));
                } else {
                    w.push_back(word);
                }
            }
            if (w.empty()) continue;
            SCOPED_TRACE("step: " + step);
            int got = 0;
            const bool produced = Do(w, got);
            if (hasExpect) {
                // Catches "=N" on a step that compares inside Do, such as "pot 8 =8"; the number
                // would otherwise be compared with the initial 0 of got.
                ASSERT_TRUE(produced) << "step has no result";
                ASSERT_EQ(got, expect);
            }
        }
    }

private:
    // A missing argument makes at() throw and a malformed number makes stoi throw, and GoogleTest
    // by default reports either as a test failure.
    int A(const std::vector<std::string>& w, std::size_t i) { return std::stoi(w.at(i)); }
    std::int16_t P(const std::vector<std::string>& w, std::size_t i) { return static_cast<std::int16_t>(A(w, i)); }

    // Returns whether the step produced a result to compare with "=N".
    bool Do(const std::vector<std::string>& w, int& r) {
        const std::string& c = w[0];
        if (c == "hand") { EXPECT_TRUE(b_.StartHand(P(w, 1))); return false; }
        if (c == "antes") { b_.StartAnteRound(A(w, 1), P(w, 2)); return false; }
        if (c == "round") { b_.StartBettingRound(P(w, 1), P(w, 2)); return false; }
        if (c == "ante") { r = b_.PayAnte(); return true; }
        if (c == "anteallin") { r = b_.PayAnteAllIn(A(w, 1)); return true; }
        if (c == "check") { r = b_.Check(); return true; }
        if (c == "bet") { r = b_.Bet(A(w, 1)); return true; }
        if (c == "betallin") { r = b_.BetAllIn(A(w, 1)); return true; }
        // The scripts pass 1 for K, and a poster whose blind is merely called is asked again:
        // heads-up, "blind 1 1" and then "call" return to position 0, who may still check.
        if (c == "blind") { r = b_.PostBlind(A(w, 1), A(w, 2) != 0); return true; }
        if (c == "call") { r = b_.Call(); return true; }
        // U is what goes in and may be less than the amount to call: with 50 to call, "callallin
        // 20" leaves a pot of 40 once the unmatched 30 has gone back to the bettor.
        if (c == "callallin") { r = b_.CallAllIn(A(w, 1)); return true; }
        // U comes on top of the call: after "bet 10", "raise 20" puts in 30.
        if (c == "raise") { r = b_.Raise(A(w, 1)); return true; }
        if (c == "raiseallin") { r = b_.RaiseAllIn(A(w, 1)); return true; }
        if (c == "blindraise") { r = b_.PostBlindRaise(A(w, 1), A(w, 2) != 0); return true; }
        if (c == "fold") { r = b_.Fold(); return true; }
        if (c == "allin") { r = b_.MarkAllIn(P(w, 1)); return true; }
        if (c == "match") { b_.MatchPot(A(w, 1)); return false; }
        // Gives 1 while part of the pot is still to be decided and 0 at the end, so a showdown
        // repeats level, show, rec and award until it reads 0.
        if (c == "level") { r = b_.BeginPotLevel(); return true; }
        // Recorded hands carry over to later levels: the second level of SidePotThenMainPot asks
        // for position 1 alone, since 0 and 2 showed for the first. -1 means nobody is left to
        // show.
        if (c == "show") { r = b_.NextToShow(); return true; }
        if (c == "paid") { r = b_.NextPaidPosition(); return true; }
        // Several winners give -4 and none gives -5; otherwise the result is the winner's
        // position.
        if (c == "sole") { r = b_.GetSoleWinner(A(w, 1) != 0); return true; }
        if (c == "winner") { r = b_.NextWinner(A(w, 1) != 0); return true; }
        if (c == "firstin") { r = b_.FirstPlayerIn(); return true; }
        if (c == "rec") { b_.RecordHand(P(w, 1), Val(A(w, 2))); return false; }
        // In the scripts D is 0 for no declaration, 1 for high, 2 for low and 3 for both ways. A
        // player with 3 who does not win both halves gets nothing, unless everybody declared 3:
        // high 50 with low 90 loses the high half to a 40 when another low is 20.
        if (c == "hl") { b_.RecordHighLow(P(w, 1), Val(A(w, 2)), Val(A(w, 3)), A(w, 4)); return false; }
        if (c == "award") { r = b_.AwardPot(A(w, 1) != 0); return true; }
        // The qualifier goes through Val like the hands, so both share one scale. With qualifier
        // 100, a low of 100 still counts and 101 does not.
        if (c == "hilo") { b_.AwardHighLowPot(Val(A(w, 1))); return false; }
        if (c == "pot") { EXPECT_EQ(b_.GetPot(), A(w, 1)); return false; }
        if (c == "committed") { EXPECT_EQ(b_.GetCommitted(P(w, 1)), A(w, 2)); return false; }
        if (c == "returned") {
            EXPECT_EQ(b_.GetReturnedAmount(), A(w, 1));
            EXPECT_EQ(b_.GetReturnedPosition(), A(w, 2));
            return false;
        }
        if (c == "payout") { EXPECT_EQ(b_.GetPayout(P(w, 1)), A(w, 2)); return false; }
        // The halves are kept apart even when one player wins both: a pot of 11 then reads as 6
        // for high and 5 for low.
        if (c == "split") { EXPECT_EQ(b_.GetSplitPayout(P(w, 1), A(w, 2) != 0), A(w, 3)); return false; }
        if (c == "tocall") { EXPECT_EQ(b_.GetAmountToCall(), A(w, 1)); return false; }
        if (c == "cancheck") { EXPECT_EQ(b_.CanCheck(), A(w, 1) != 0); return false; }
        if (c == "mustcall") { EXPECT_EQ(b_.MustCall(), A(w, 1) != 0); return false; }
        if (c == "canraise") { EXPECT_EQ(b_.CanRaise(), A(w, 1) != 0); return false; }
        // A bet counts as a raise and a posted blind does not: the bettor in BetCalledAround has
        // 1, the poster in BringInIsAskedAgainAndIsNoRaise has 0.
        if (c == "counts") {
            const std::int16_t p = P(w, 1);
            EXPECT_EQ(b_.GetRoundRaises(p), A(w, 2));
            EXPECT_EQ(b_.GetRoundCalls(p), A(w, 3));
            EXPECT_EQ(b_.GetRoundChecks(p), A(w, 4));
            EXPECT_EQ(b_.GetHandRaises(p), A(w, 5));
            EXPECT_EQ(b_.GetHandCalls(p), A(w, 6));
            EXPECT_EQ(b_.GetHandChecks(p), A(w, 7));
            return false;
        }
        ADD_FAILURE() << "unknown step " << c;
        return false;
    }

    BettingRound b_;
};

class BettingScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(BettingScenario, Plays) { ScriptRunner().Run(GetParam().script); }

// Four players ante 2, three call a bet of 1, the fourth folds: a single level of 11.
const std::string kPotOf11 =
    "hand 4; antes 2 0; ante =1; ante =2; ante =3; ante =-1; pot 8;"
    "round 0 3; bet 1 =1; call =2; call =3; fold =-1; pot 11; level =1;";

// A result of -1 closes the round, -2 means a single player is left in, and -3 that no further
// betting is possible. Chips above the highest matched amount go back, dead money included. In
// UncalledRaiseWithDeadMoney position 1 puts in 30, position 2 calls all-in for 5 and position 0
// folds after 10. Position 1 gets back 25 of its own and 5 of the folder's, 30 in all, which
// leaves 15. RaiseCapLiftsHeadsUp shows that the opening bet does not use up the raise limit.
const Scenario kBetting[] = {
    {"CheckedRound", "hand 3; round 1 3; check =2; check =0; check =-1; cancheck 0; counts 2 0 0 1 0 0 1"},
    {"BetCalledAround", "hand 3; round 0 3; check =1; bet 4 =2; tocall 4; mustcall 1; call =0; call =-1;"
                        "pot 12; counts 1 1 0 0 1 0 0; counts 0 0 1 1 0 1 1"},
    {"UncalledRaiseWithDeadMoney",
     "hand 3; round 0 3; bet 10 =1; raise 20 =2; callallin 5 =0; fold =-3; returned 30 1; pot 15;"
     "committed 0 5; committed 1 5; committed 2 5"},
    {"EveryoneElseFolds", "hand 3; round 0 3; bet 2 =1; fold =2; fold =-2; firstin 0; pot 2"},
    {"HeadsUpBlindActsAgain", "hand 2; round 0 3; blind 1 1 =1; call =0; cancheck 1; check =-1; counts 0 0 0 1 0 0 1"},
    {"BringInIsAskedAgainAndIsNoRaise",
     "hand 3; antes 1 0; ante =1; ante =2; ante =-1; round 1 1; blind 2 1 =2; counts 1 0 0 0 0 0 0;"
     "call =0; canraise 1; call =1; cancheck 1; check =-1; pot 9"},
    {"BlindsThenBigBlindChecks",
     "hand 3; round 0 4; blind 1 1 =1; tocall 1; blindraise 1 1 =2; tocall 2; call =0; call =1; check =-1;"
     "counts 1 0 0 1 0 0 1; pot 6"},
    {"RaiseCapLiftsHeadsUp",
     "hand 3; round 0 2; bet 1 =1; raise 1 =2; raise 1 =0; canraise 0; mustcall 1; fold =1;"
     "canraise 1; raise 1 =2; canraise 1; call =-1"},
    {"NoRaiseWhenNobodyElseCanAct", "hand 2; round 0 3; betallin 50 =1; mustcall 1; canraise 0; call =-3; returned 0 0"},
    {"AllInBetThenFoldLeavesCaller", "hand 3; round 0 3; betallin 50 =1; fold =2; tocall 50; callallin 20 =-3;"
                                     "returned 30 0; pot 40"},
    {"ShortCallerThenRoundCloses", "hand 3; round 0 3; bet 4 =1; callallin 2 =2; call =-1; pot 10"},
    {"AntesWithShortAllIn", "hand 3; antes 5 0; ante =1; ante =2; anteallin 2 =-1; pot 12"},
    {"AnteAllInLeavesOneToAct", "hand 2; antes 5 0; ante =1; anteallin 2 =-3; returned 3 0; pot 4"},
    {"AnteRoundWithNobodyLeftToAct", "hand 2; antes 5 0; anteallin 3 =1; anteallin 2 =-3; returned 1 0; pot 4"},
    {"MatchAllInLeavesOneToAct",
     "hand 3; round 0 3; bet 4 =1; call =2; callallin 2 =-1; match 6; allin 0 =-3; returned 0 0; pot 16"},
};
INSTANTIATE_TEST_SUITE_P(Moves, BettingScenario, ::testing::ValuesIn(kBetting),
                         [](const auto& info) { return std::string(info.param.name); });

// Levels are settled from the top down. In SidePotThenMainPot the bets are 10, 4 and 10: the 6 + 6
// above the short call go to position 2, then 3 * 4 = 12 to position 1, whose better hand had no
// share in the upper level. An odd unit goes to the last aggressor or, without betting, to the
// highest position. In the high-low scripts a pot of 11 gives 6 and 5 with one winner each, 3 + 2
// against 6 with two highs, and 7 against 2 + 2 with two lows.
const Scenario kShowdowns[] = {
    {"OddUnitToLastAggressor", "hand 3; antes 1 0; ante =1; ante =2; ante =-1; round 0 3; bet 2 =1; call =2;"
                               "fold =-1; pot 7; level =1; show =0; rec 0 9; show =1; rec 1 9; show =-1;"
                               "award 1 =-4; payout 0 4; payout 1 3; paid =0; paid =1; paid =-1; pot 0; level =0"},
    {"OddUnitToHighestPositionWithoutBetting",
     "hand 7; antes 1 0; ante =1; ante =2; ante =3; ante =4; ante =5; ante =6; ante =-1;"
     "round 0 3; fold =1; fold =2; fold =3; fold =4; fold =5; check =6; check =-1;"
     "level =1; show =6; rec 6 9; show =5; rec 5 9; show =-1; award 1 =-4; payout 6 4; payout 5 3"},
    {"SingleWinnerLowHand", "hand 2; round 0 3; bet 3 =1; call =-1; level =1; show =0; rec 0 40; show =1; rec 1 30;"
                            "show =-1; award 0 =1; payout 1 6; paid =-1; level =0"},
    {"SidePotThenMainPot",
     "hand 3; round 0 3; bet 10 =1; callallin 4 =2; call =-1; pot 24;"
     "level =1; show =0; rec 0 5; show =2; rec 2 8; show =-1; award 1 =2; payout 2 12; pot 12;"
     "level =1; show =1; rec 1 20; show =-1; award 1 =1; payout 1 12; pot 0; level =0"},
    {"MatchedLayerOnlyForThoseWhoMatched",
     "hand 3; round 0 3; bet 4 =1; call =2; callallin 2 =-1; pot 10; match 10; pot 20;"
     "level =1; show =0; rec 0 5; show =1; rec 1 7; show =-1; award 1 =1; payout 1 14;"
     "level =1; show =2; rec 2 50; show =-1; award 1 =2; payout 2 6; pot 0; level =0"},
    {"HighLowOneEach", kPotOf11 + "hl 0 30 90 0; hl 1 10 20 0; hl 2 20 80 0; hilo 100;"
                                  "sole 1 =0; sole 0 =1; split 0 1 6; split 1 0 5; winner 1 =0; winner 1 =-1; pot 0"},
    {"HighLowTwoHighOneLow", kPotOf11 + "hl 0 30 90 0; hl 1 10 20 0; hl 2 30 80 0; hilo 100;"
                                        "sole 1 =-4; split 0 1 3; split 2 1 2; split 1 0 6;"
                                        "winner 1 =0; winner 1 =2; winner 1 =-1; winner 0 =1"},
    {"HighLowOneHighTwoLow", kPotOf11 + "hl 0 30 90 0; hl 1 10 20 0; hl 2 20 20 0; hilo 100;"
                                        "sole 0 =-4; split 0 1 7; split 1 0 2; split 2 0 2"},
    {"LowEqualToQualifierQualifies", kPotOf11 + "hl 0 30 100 0; hl 1 20 120 0; hl 2 10 130 0; hilo 100;"
                                                "sole 1 =0; sole 0 =0; split 0 1 6; split 0 0 5"},
    {"NoQualifiedLowHighTakesAll", kPotOf11 + "hl 0 30 101 0; hl 1 20 120 0; hl 2 10 130 0; hilo 100;"
                                              "sole 0 =-5; split 0 1 11"},
    {"BothWaysDeclarerWinningOneSideLosesBoth", kPotOf11 + "hl 0 50 90 3; hl 1 10 20 2; hl 2 40 80 1; hilo 100;"
                                                           "sole 1 =2; sole 0 =1; split 2 1 6; split 1 0 5; split 0 1 0"},
    {"EverybodyBothWaysNobodyDisqualified", kPotOf11 + "hl 0 50 90 3; hl 1 10 20 3; hl 2 40 80 3; hilo 100;"
                                                       "sole 1 =0; sole 0 =1; split 0 1 6; split 1 0 5"},
    {"BothWaysDeclarerWinningBothSides", kPotOf11 + "hl 0 50 10 3; hl 1 10 20 2; hl 2 40 80 1; hilo 100;"
                                                    "sole 1 =0; sole 0 =0; split 0 1 6; split 0 0 5"},
    // Nobody wins either half: every hand went low and none qualified. The level's players
    // share it as the high half, the odd units to the last aggressor.
    {"NoWinnerEitherSideShared", kPotOf11 + "hl 0 50 120 2; hl 1 10 130 2; hl 2 40 140 2; hilo 100;"
                                            "sole 0 =-5; sole 1 =-4; split 0 1 5; split 1 1 3; split 2 1 3; pot 0"},
};
INSTANTIATE_TEST_SUITE_P(Showdowns, BettingScenario, ::testing::ValuesIn(kShowdowns),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls out of order or with positions the hand does not have do nothing and crash nothing.
TEST(BettingRoundMisuse, NoHandOrBadPositions) {
    BettingRound b;
    EXPECT_EQ(b.Check(), BettingRound::kRoundOver);
    EXPECT_EQ(b.Fold(), BettingRound::kRoundOver);
    EXPECT_EQ(b.PayAnte(), BettingRound::kRoundOver);
    EXPECT_EQ(b.BeginPotLevel(), 0);
    EXPECT_EQ(b.NextToShow(), -1);
    EXPECT_FALSE(b.StartHand(0));
    EXPECT_FALSE(b.IsActive());

    ASSERT_TRUE(b.StartHand(2));
    // Position 5 does not exist in a hand of two, so no round opens and the bet below is refused
    // without reaching the pot.
    b.StartBettingRound(5, 3);
    EXPECT_EQ(b.Bet(4), BettingRound::kRoundOver);
    EXPECT_EQ(b.GetPot(), 0);
    EXPECT_FALSE(b.CanCheck());
    EXPECT_EQ(b.GetAmountToCall(), 0);
    // -1 and 2 lie just outside positions 0 and 1. These calls have no result to compare; the test
    // relies on their returning.
    b.RecordHand(-1, Val(3));
    b.RecordHand(2, Val(3));
    EXPECT_EQ(b.GetPayout(7), 0);
    EXPECT_EQ(b.GetSplitPayout(-3, true), 0);
    EXPECT_EQ(b.GetHandRaises(9), 0);
    EXPECT_EQ(b.MarkAllIn(4), BettingRound::kRoundOver);
}

// A hand of three is running first, so this also shows that a failed start ends the old hand
// instead of leaving it playable.
TEST(BettingRoundMisuse, FailedAllocationLeavesNoHand) {
    BettingRound b;
    ASSERT_TRUE(b.StartHand(3));
    MemSetHeapForTesting([](std::size_t) -> void* { return nullptr; });
    const bool started = b.StartHand(4);
    MemSetHeapForTesting(nullptr);
    EXPECT_FALSE(started);
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(b.GetCount(), 0);
    EXPECT_EQ(b.Call(), BettingRound::kRoundOver);
}

// A new hand starts from nothing, whatever the last one left behind.
TEST(BettingRoundMisuse, NewHandResets) {
    BettingRound b;
    ASSERT_TRUE(b.StartHand(2));
    b.StartBettingRound(0, 3);
    b.Bet(5);
    b.Fold();
    // Position 1 folded in the hand before, so a count of 3 players shows that folds are cleared
    // as well as chips.
    ASSERT_TRUE(b.StartHand(3));
    EXPECT_EQ(b.GetPot(), 0);
    EXPECT_EQ(b.CountPlayersIn(), 3);
    EXPECT_EQ(b.GetCommitted(0), 0);
    EXPECT_TRUE(b.IsActive());
}

}  // namespace

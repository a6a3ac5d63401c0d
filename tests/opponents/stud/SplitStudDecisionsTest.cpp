#include "opponents/stud/SplitStudDecisions.h"

#include <vector>

#include "opponents/personality/StrategyGetters.h"
#include "opponents/stud/StudTurn.h"
#include "tests/opponents/ScriptedRandom.h"
#include "tests/opponents/stud/StudTableSupport.h"

namespace {

using namespace studtest;

class SplitStudTest : public StudTableFixture {
protected:
    void HeadsUp(std::int32_t game, std::int32_t firstSeat, std::initializer_list<const char*> own,
                 std::initializer_list<const char*> other) {
        Sit(0);
        Sit(1);
        Deal(0, own);
        Deal(1, other);
        StartHand(game, firstSeat);
    }
    SeatStrategy Strategy(std::int32_t s) { return SeatStrategy(Seat(s)->GetStrategy(), 0); }
};

// Murder with the ace of spades showing in the seat's own hand: the maximum bet (class 4) on
// every street, raising when it may, never a check or fold.
TEST_F(SplitStudTest, MurderOwnSpadeAceUpBetsTheMaximum) {
    HeadsUp(kMurder, 0, {"2c", "7d", "As"}, {"3c", "9d", "4s"});
    ScriptedRandom random;
    EXPECT_EQ(DecideSplitStudAction(3, 2, 2, 1), ACTION_BET);
    const StudSeatMemoryEntry& m = *StudSeatMemory(0);
    EXPECT_EQ(m.plan, STUD_PLAN_SPADE_ACE_SHOWN);
    EXPECT_EQ(m.upcardThreat, 10);
    EXPECT_EQ(Seat(0)->GetBetSizeClass(), 4);
    Round().Bet(1);
    Round().Raise(1);
    Follow();
    EXPECT_EQ(DecideSplitStudAction(3, 2, 2, 1), ACTION_RAISE);
    EXPECT_EQ(m.plan, STUD_PLAN_SPADE_ACE_SHOWN);
}

// Murder with an opponent showing the ace of spades: a level plan checks when it could bet and
// calls rather than raise.
TEST_F(SplitStudTest, MurderOpponentSpadeAceUpHoldsBack) {
    HeadsUp(kMurder, 0, {"Kc", "Kd", "Kh"}, {"3c", "9d", "As"});
    ASSERT_GT(Strategy(0).GetSplitStudRaiseChance(3), 0);
    ScriptedRandom random;
    DecideSplitStudAction(3, 2, 2, 1);
    StudSeatMemoryEntry& m = *StudSeatMemory(0);
    EXPECT_EQ(m.opponentShowsSpadeAce, 1);
    m.plan = STUD_PLAN_RAISE_3;
    random.Script({});
    EXPECT_EQ(DecideSplitStudAction(3, 2, 2, 1), ACTION_CHECK);
    Round().Check();
    Round().Bet(1);
    Follow();
    m.plan = STUD_PLAN_RAISE_3;
    random.Script(std::vector<std::int32_t>(20, 1));
    EXPECT_EQ(DecideSplitStudAction(3, 2, 2, 1), ACTION_CALL);
}

// High Chicago: holding the high spade in play in the hole plays the level-3 plan without the
// pot-odds judgement and without the early-street halving of its raise chance; the plan survives
// the drop and reassess draws of a bet; only the default step's reassess draw ends it.
TEST_F(SplitStudTest, HeldSplitCardIsSticky) {
    HeadsUp(kHighChicago, 1, {"As", "2c", "7d"}, {"3c", "9d", "Ks"});
    FindHighSpadeInPlay();
    EXPECT_EQ(GetHighSpadeInPlay(), kAceOfSpades);
    Round().Bet(1);
    Follow();
    const std::int32_t t = Strategy(0).GetSplitStudRaiseChance(3);
    ASSERT_GT(t, 1);
    ScriptedRandom random;
    DecideSplitStudAction(3, 2, 2, 1);
    StudSeatMemoryEntry& m = *StudSeatMemory(0);
    ASSERT_EQ(m.plan, STUD_PLAN_SPLIT_CARD_HELD);
    // random(10) 0 and a raise draw of t - 1: it passes only at the full t.
    Seat(0)->SetBetSizeClass(0);
    random.Script({0, t - 1, 0, 0, 0});
    EXPECT_EQ(DecideSplitStudAction(3, 2, 2, 1), ACTION_CALL);
    EXPECT_EQ(Seat(0)->GetBetSizeClass(), 3);
    EXPECT_EQ(m.plan, STUD_PLAN_SPLIT_CARD_HELD);
    // The same draws for a plain level-3 plan fail its halved raise chance.
    m.plan = STUD_PLAN_RAISE_3;
    Seat(0)->SetBetSizeClass(0);
    random.Script({0, t - 1, 99});
    EXPECT_EQ(DecideSplitStudAction(3, 2, 2, 1), ACTION_CALL);
    EXPECT_EQ(Seat(0)->GetBetSizeClass(), 0);
    // A failed raise test goes to the default step, whose reassess draw ends the held card's plan.
    m.plan = STUD_PLAN_SPLIT_CARD_HELD;
    ASSERT_GT(Strategy(0).GetSplitStudReassessChance(), 0);
    random.Script({0, 99, 0});
    EXPECT_EQ(DecideSplitStudAction(3, 2, 2, 1), ACTION_CALL);
    EXPECT_EQ(m.plan, STUD_PLAN_REASSESS);
}

// An even split keeps raising until its own raises this round exceed random(5) + 3.
TEST_F(SplitStudTest, EvenSplitRaisesToItsLimit) {
    const struct {
        int ownRaises;
        std::int32_t draw;
        BetAction action;
    } cases[] = {{3, 0, ACTION_RAISE}, {4, 0, ACTION_CALL}, {4, 1, ACTION_RAISE}};
    for (const auto& c : cases) {
        ClearStudSeatMemory();
        HeadsUp(kHomeHiLo, 1, {"Ac", "2d", "3h", "4s", "6c", "Kd", "Kh"}, {"Qc", "Qd", "Qh", "5s", "7c", "Jd", "8h"});
        Round().Bet(1);
        for (int i = 0; i < c.ownRaises; ++i) {
            Round().Raise(1);
            Round().Raise(1);
        }
        Follow();
        ASSERT_EQ(table_->GetCurrentSeat(), 0);
        ASSERT_EQ(Round().GetRoundRaises(static_cast<std::int16_t>(Seat(0)->GetBettingPosition())), c.ownRaises);
        Analysed(0, 7, 2, STUD_PLAN_EVEN_SPLIT);
        ScriptedRandom random({c.draw});
        EXPECT_EQ(DecideSplitStudAction(7, 2, 2, 1), c.action) << c.ownRaises << " " << c.draw;
        EXPECT_EQ(random.Asked(), std::vector<std::int32_t>{5});
        Round().FreeArrays();
    }
}

// The seventh street's analysis: one opponent sure of the high half, the seat sure of the low.
TEST_F(SplitStudTest, SeventhStreetFindsTheEvenSplit) {
    HeadsUp(kHomeHiLo, 1, {"Ac", "2d", "3h", "4s", "5c", "Kd", "Kh"}, {"Qc", "Qd", "Qh", "Qs", "7c", "Jd", "8h"});
    Round().Check();
    Follow();
    ScriptedRandom random;
    DecideSplitStudAction(7, 2, 2, 1);
    EXPECT_NE(StudSeatMemory(0)->plan, STUD_PLAN_REASSESS);
    EXPECT_TRUE(StudSeatMemory(0)->plan == STUD_PLAN_LOCK || StudSeatMemory(0)->plan == STUD_PLAN_EVEN_SPLIT);
}

// Hi-Lo's threat of the up cards.
TEST(HiLoUpcardThreat, TableByStreet) {
    const struct {
        std::int32_t street;
        std::vector<const char*> up;
        std::int16_t threat;
    } cases[] = {
        {3, {"Ah"}, 3},
        {3, {"2h"}, 0},
        {4, {"Ah", "Ac"}, 7},
        {4, {"Kh", "Kc"}, 0},
        {4, {"2h", "5c"}, 7},
        {4, {"2h", "8c"}, 3},
        {4, {"2h", "9c"}, 0},
        {5, {"7h", "7c", "7d"}, 10},
        {5, {"Ah", "Ac", "4d"}, 10},
        {5, {"Ah", "Ac", "Kd"}, 2},
        {5, {"2h", "7h", "Kh"}, 3},
        {5, {"2h", "4h", "5h"}, 10},
        {6, {"2h", "2c", "4d", "6s"}, 7},
        {6, {"2h", "3c", "4d", "5s"}, 10},
        {7, {"Kh", "Kc", "2d", "5s"}, 0},
    };
    for (const auto& c : cases) {
        CardSet up;
        for (const char* code : c.up) up.Add(CardOf(code));
        EXPECT_EQ(HiLoUpcardThreat(up, c.street), c.threat) << c.street << " " << c.up[0] << c.up.back();
    }
}

// Baseball's match of the pot: without a wild card showing it always matches; against one it
// matches a pair of aces or better, else bluffs on random(p x factor) below the bluff spread; on
// the fifth card it folds to any up cards that beat the whole hand.
TEST_F(SplitStudTest, MatchingThePot) {
    const struct {
        const char* title;
        std::int32_t street;
        std::vector<const char*> own, other;
        std::int32_t draw;
        std::int32_t result;
        std::vector<std::int32_t> asked;
    } cases[] = {
        {"no wild card showing", 3, {"2c", "5d", "3h"}, {"4c", "6d", "Kd"}, 0, 1, {}},
        {"aces against a wild card", 3, {"Ac", "Ad", "3h"}, {"4c", "6d", "9d"}, 0, 1, {}},
        {"weak, bluff draw 0", 3, {"2c", "5d", "3h"}, {"4c", "6d", "9d"}, 0, 1, {37}},
        {"weak, bluff draw 36", 3, {"2c", "5d", "3h"}, {"4c", "6d", "9d"}, 36, -1, {37}},
        {"fifth card, beaten by the up cards", 5, {"2c", "5d", "3h", "7s", "8d"}, {"4c", "6d", "Ah", "Ac", "Ad"}, 0, 0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ClearStudSeatMemory();
        Sit(0);
        Sit(1);
        for (const char* code : c.own) Deal(0, {code});
        for (const char* code : c.other) Deal(1, {code});
        StartHand(kBaseball, 0);
        ScriptedRandom random({c.draw});
        const std::int32_t spread = SeatStrategy(Seat(0)->GetStrategy(), 0).GetStudBluffSpread();
        const std::int32_t expected = c.result >= 0 ? c.result : (c.draw < spread ? 1 : 0);
        if (c.result == 1 && !c.asked.empty()) {
            ASSERT_GT(spread, 0);
        }
        EXPECT_EQ(DecideMatchPot(c.street), expected);
        EXPECT_EQ(random.Asked(), c.asked);
        EXPECT_EQ(StudSeatMemory(0)->potMatchStreet, c.street);
        Round().FreeArrays();
    }
}

// The high spade in play is the highest spade that no seat in the hand shows; down cards are
// in play.
TEST_F(SplitStudTest, HighSpadeInPlay) {
    Sit(0);
    Sit(1);
    Sit(2);
    Deal(0, {"2c", "Qd", "As"});
    Deal(1, {"4c", "6d", "Ks"});
    Deal(2, {"Js", "8d", "Qs"});
    StartHand(kHighChicago, 0);
    FindHighSpadeInPlay();
    EXPECT_EQ(GetHighSpadeInPlay(), Card::Compose(kRankIndexJack, kSuitSpades));
    // A seat out of the hand shows nothing; a folded one still does.
    Seat(2)->SetHandState(kHandSittingOut);
    FindHighSpadeInPlay();
    EXPECT_EQ(GetHighSpadeInPlay(), kQueenOfSpades);
    Seat(2)->SetHandState(kHandFolded);
    FindHighSpadeInPlay();
    EXPECT_EQ(GetHighSpadeInPlay(), Card::Compose(kRankIndexJack, kSuitSpades));
}

}  // namespace

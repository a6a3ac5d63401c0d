#include "opponents/stud/StudDecisions.h"

#include <vector>

#include "opponents/personality/StrategyGetters.h"
#include "opponents/stud/StudTurn.h"
#include "tests/opponents/ScriptedRandom.h"
#include "tests/opponents/stud/StudTableSupport.h"

namespace {

using namespace studtest;

std::vector<std::int32_t> Repeat(std::int32_t value, std::size_t n = 400) { return std::vector<std::int32_t>(n, value); }

class StudDecisionsTest : public StudTableFixture {
protected:
    // Seats 0 and 1 heads-up, seat 0 holding cards, the round opened at firstSeat.
    void HeadsUp(std::int32_t game, std::int32_t firstSeat, std::initializer_list<const char*> own,
                 std::initializer_list<const char*> other) {
        Sit(0);
        Sit(1);
        Deal(0, own);
        Deal(1, other);
        StartHand(game, firstSeat);
    }
    SeatStrategy Strategy(std::int32_t s) { return SeatStrategy(Seat(s)->GetStrategy(), 0); }
    // The opponent's counts give it no share (L = 0): the estimate is 1 + Q.
    void Beaten(StudSeatMemoryEntry& m, std::int32_t o) {
        m.beats[o] = 0;
        m.ties[o] = 0;
        m.loses[o] = 100;
    }
};

// On third street of a casino game, facing only the bring-in, the pot odds take no upward noise
// (three draws of random(0)), then the street's fixed lowering; a completed bring-in or a home
// game draws the noise range first.
TEST_F(StudDecisionsTest, BringInIsJudgedWithoutNoise) {
    const struct {
        const char* title;
        std::int32_t game;
        bool complete;
        std::int32_t firstAsked;
    } cases[] = {
        {"casino, the bring-in alone", kCasinoStud, false, 0},
        {"casino, the bring-in completed", kCasinoStud, true, 5},
        {"home game", kHomeStud, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ClearStudSeatMemory();
        HeadsUp(c.game, 1, {"2c", "7d", "Kh"}, {"3c", "9d", "4s"});
        // A bring-in of 1; an amount of 2 to call stands for one already completed.
        Round().PostBlind(c.complete ? 2 : 1, true);
        Follow();
        ASSERT_EQ(table_->GetCurrentSeat(), 0);
        StudSeatMemoryEntry& m = Analysed(0, 3, 2, STUD_PLAN_REASSESS);
        Beaten(m, 1);
        ScriptedRandom random;
        const BetAction a = DecideStudAction(3, 2, 2, 1);
        EXPECT_TRUE(a == ACTION_CALL || a == ACTION_RAISE || a == ACTION_FOLD) << a;
        const std::int32_t l = std::min<std::int32_t>(Strategy(0).GetStudPotOddsNoise(), 10);
        const std::vector<std::int32_t>& asked = random.Asked();
        ASSERT_GE(asked.size(), 6u);
        EXPECT_EQ(asked[0], c.firstAsked);
        const std::size_t low = c.firstAsked == 0 ? 3 : 4;
        EXPECT_EQ(asked[low], 20 - l);
        EXPECT_EQ(asked[low + 1], 17 - l);
        EXPECT_EQ(asked[low + 2], 10 - l);
        Round().FreeArrays();
    }
}

// A seat that matched the pot on this street and fails the pot odds calls (and keeps calling)
// unless random(10 - cards dealt) is 0; without the match it folds.
TEST_F(StudDecisionsTest, MatchedPotCallsInsteadOfFolding) {
    const struct {
        std::int16_t potMatchStreet;
        std::int32_t draws;
        BetAction action;
        std::int16_t plan;
    } cases[] = {
        {4, 1, ACTION_CALL, STUD_PLAN_CALL},
        {4, 0, ACTION_FOLD, STUD_PLAN_REASSESS},
        {-1, 1, ACTION_FOLD, STUD_PLAN_REASSESS},
    };
    for (const auto& c : cases) {
        ClearStudSeatMemory();
        HeadsUp(kBaseball, 1, {"2c", "7d", "Kh", "5c"}, {"4c", "Td", "3s", "8h"});
        Round().Bet(2);
        Follow();
        StudSeatMemoryEntry& m = Analysed(0, 4, 2, STUD_PLAN_REASSESS);
        m.potMatchStreet = c.potMatchStreet;
        m.beats[1] = 100;  // no chance at all: the pot odds always fail
        ScriptedRandom random;
        random.Script(Repeat(c.draws));
        EXPECT_EQ(DecideStudAction(4, 2, 2, 1), c.action);
        EXPECT_EQ(m.plan, c.plan);
        if (c.potMatchStreet == 4) {
            EXPECT_EQ(random.Asked().back(), 6);
        }
        Round().FreeArrays();
    }
}

// A lock bets when everyone else checked once this round, else checks one time in eight (a near
// lock one in five), and raises whenever it may.
TEST_F(StudDecisionsTest, LocksBetCheckOrRaise) {
    const struct {
        const char* title;
        std::int16_t plan;
        std::int32_t street;
        bool opponentChecked;
        bool facingBet;
        std::int32_t draw;
        BetAction action;
        std::vector<std::int32_t> asked;
    } cases[] = {
        {"lock after a check", STUD_PLAN_LOCK, 7, true, false, 0, ACTION_BET, {}},
        {"lock first, 0 of 8", STUD_PLAN_LOCK, 7, false, false, 0, ACTION_CHECK, {8}},
        {"lock first, 3 of 8", STUD_PLAN_LOCK, 7, false, false, 3, ACTION_BET, {8}},
        {"lock facing a bet", STUD_PLAN_LOCK, 7, false, true, 0, ACTION_RAISE, {}},
        {"near lock first, 0 of 5", STUD_PLAN_NEAR_LOCK, 5, false, false, 0, ACTION_CHECK, {5}},
        {"near lock first, 4 of 5", STUD_PLAN_NEAR_LOCK, 5, false, false, 4, ACTION_BET, {5}},
        {"near lock facing a bet", STUD_PLAN_NEAR_LOCK, 5, false, true, 99, ACTION_RAISE, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ClearStudSeatMemory();
        HeadsUp(kHomeStud, c.opponentChecked || c.facingBet ? 1 : 0, {"2c", "7d", "Kh", "5c", "6d", "8s", "9h"},
                {"4c", "Td", "3s", "8h", "Jc", "Qd", "2h"});
        if (c.opponentChecked) Round().Check();
        if (c.facingBet) Round().Bet(2);
        Follow();
        StudSeatMemoryEntry& m = Analysed(0, c.street, 2, c.plan);
        Beaten(m, 1);
        Seat(0)->SetBetSizeClass(0);
        ScriptedRandom random;
        random.Script({c.draw});
        EXPECT_EQ(DecideStudAction(c.street, 2, 2, 1), c.action);
        EXPECT_EQ(random.Asked(), c.asked);
        EXPECT_EQ(Seat(0)->GetBetSizeClass(), 3);
        Round().FreeArrays();
    }
}

// A near lock that raises drops to level 3 when both drop draws fall below the drop chance.
TEST_F(StudDecisionsTest, NearLockDropsToLevelThree) {
    HeadsUp(kHomeStud, 1, {"2c", "7d", "Kh", "5c", "6d"}, {"4c", "Td", "3s", "8h", "Jc"});
    Round().Bet(2);
    Follow();
    StudSeatMemoryEntry& m = Analysed(0, 5, 2, STUD_PLAN_NEAR_LOCK);
    Beaten(m, 1);
    const std::int16_t drop = Strategy(0).GetStudRaiseDropChance();
    ASSERT_GT(drop, 0);
    ScriptedRandom random({drop - 1, drop - 1});
    EXPECT_EQ(DecideStudAction(5, 2, 2, 1), ACTION_RAISE);
    EXPECT_EQ(m.plan, STUD_PLAN_RAISE_3);
}

// The street analysis finds the locks: seventh street with a hand nobody can beat, and from the
// fifth card a hand that beats 99 % of every holding; a weak hand only reassesses.
TEST_F(StudDecisionsTest, StreetAnalysisFindsTheLocks) {
    const struct {
        const char* title;
        std::int32_t street;
        std::vector<const char*> own, other;
        std::int16_t plan;
    } cases[] = {
        {"royal flush on seventh", 7, {"As", "Ks", "Qs", "Js", "Ts", "2c", "3d"}, {"4c", "5d", "7h", "8c", "9d", "6h", "2h"},
         STUD_PLAN_LOCK},
        {"four aces on fifth", 5, {"As", "Ac", "Ad", "Ah", "2c"}, {"4c", "5d", "7h", "9c", "Jd"}, STUD_PLAN_NEAR_LOCK},
        {"king high on fifth", 5, {"Kd", "2c", "7h", "4s", "9d"}, {"4c", "5d", "Jh", "Jc", "Qd"}, STUD_PLAN_REASSESS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ClearStudSeatMemory();
        Sit(0);
        Sit(1);
        for (const char* code : c.own) Deal(0, {code});
        for (const char* code : c.other) Deal(1, {code});
        StartHand(kHomeStud, 1);
        Round().Check();
        Follow();
        ScriptedRandom random;
        const BetAction a = DecideStudAction(c.street, 2, 2, 1);
        EXPECT_TRUE(a == ACTION_CHECK || a == ACTION_BET) << a;
        const StudSeatMemoryEntry& m = *StudSeatMemory(0);
        EXPECT_EQ(m.streetMarker, c.street);
        if (c.plan == STUD_PLAN_REASSESS) {
            EXPECT_NE(m.plan, STUD_PLAN_LOCK);
        } else {
            EXPECT_EQ(m.plan, c.plan);
        }
        EXPECT_GT(m.beats[1] + m.ties[1] + m.loses[1], 0);
        Round().FreeArrays();
    }
}

// Baseball's unseen cards hold eight wild cards for the threes and nines. A pair of kings against
// a seven showing: plainly only 77, AA and KK in the hole beat it; with the wild cards also any
// wild card with a seven, ace or king, and two wild cards.
TEST_F(StudDecisionsTest, BaseballCountsWildCardsAmongTheUnseen) {
    const struct {
        std::int32_t game;
        std::int32_t beats;
    } cases[] = {{kHomeStud, 3 + 6 + 1}, {kBaseball, 3 + 6 + 1 + 8 * 3 + 8 * 7 / 2 + 8 * 4 + 8 * 2}};
    for (const auto& c : cases) {
        ClearStudSeatMemory();
        HeadsUp(c.game, 1, {"Kc", "Kd", "2h"}, {"5c", "4d", "7h"});
        Round().Check();
        Follow();
        ScriptedRandom random;
        DecideStudAction(3, 2, 2, 1);
        const StudSeatMemoryEntry& m = *StudSeatMemory(0);
        EXPECT_EQ(m.beats[1] + m.ties[1] + m.loses[1], 48 * 47 / 2);
        EXPECT_EQ(m.beats[1], c.beats) << c.game;
        Round().FreeArrays();
    }
}

// On third street of a casino game a raise plan acts only when random(first-round gate) is 0;
// a home game skips the gate and goes straight to the raise test.
TEST_F(StudDecisionsTest, FirstRoundGateOfCasinoGames) {
    const struct {
        std::int32_t game;
        std::int32_t gateDraw;
        bool gated;
        bool raiseTest;
    } cases[] = {
        {kCasinoStud, 0, true, true},
        {kCasinoStud, 1, true, false},
        {kHomeStud, 1, false, true},
    };
    for (const auto& c : cases) {
        ClearStudSeatMemory();
        HeadsUp(c.game, 1, {"2c", "7d", "Kh"}, {"3c", "9d", "4s"});
        Round().Check();
        Follow();
        StudSeatMemoryEntry& m = Analysed(0, 3, 2, STUD_PLAN_RAISE_1);
        Beaten(m, 1);
        ScriptedRandom random({c.gateDraw});
        DecideStudAction(3, 2, 2, 1);
        const std::vector<std::int32_t>& asked = random.Asked();
        ASSERT_GE(asked.size(), 2u);
        if (c.gated) {
            EXPECT_EQ(asked[0], Strategy(0).GetStudFirstRoundRaiseGate());
        }
        // The raise test starts with random(10); the default step with the reassess draw.
        EXPECT_EQ(asked[c.gated ? 1 : 0], c.raiseTest ? 10 : 100);
    }
}

// Aces showing on fourth street (threat 10) always halve the margins and test the raise on
// random(100 - 10 x random(10)).
TEST_F(StudDecisionsTest, AcesUpOnFourthStreet) {
    HeadsUp(kHomeStud, 1, {"2c", "7d", "Ah", "Ac"}, {"3c", "9d", "4s", "8h"});
    Round().Check();
    Follow();
    ScriptedRandom random;
    DecideStudAction(4, 2, 2, 1);
    StudSeatMemoryEntry& m = *StudSeatMemory(0);
    EXPECT_EQ(m.upcardThreat, 10);
    m.plan = STUD_PLAN_RAISE_2;
    random.Script({4});
    DecideStudAction(4, 2, 2, 1);
    ASSERT_GE(random.Asked().size(), 2u);
    EXPECT_EQ(random.Asked()[0], 10);
    EXPECT_EQ(random.Asked()[1], 60);
}

// Facing a bet, a bluff plan whose raise test passes but whose street test fails folds at levels
// 1 and 2 and calls at level 3.
TEST_F(StudDecisionsTest, BluffLevelsFoldOrCall) {
    const struct {
        std::int16_t plan;
        BetAction action;
    } cases[] = {{STUD_PLAN_BLUFF_1, ACTION_FOLD}, {STUD_PLAN_BLUFF_2, ACTION_FOLD}, {STUD_PLAN_BLUFF_3, ACTION_CALL}};
    for (const auto& c : cases) {
        ClearStudSeatMemory();
        HeadsUp(kHomeStud, 1, {"2c", "7d", "Kh", "5c"}, {"3c", "9d", "4s", "8h"});
        Round().Bet(2);
        Follow();
        StudSeatMemoryEntry& m = Analysed(0, 4, 2, c.plan);
        Beaten(m, 1);
        // random(10), the raise test, no drop, no reassess, the fourth street's random(2) fails.
        ScriptedRandom random({0, 0, 99, 99, 0});
        EXPECT_EQ(DecideStudAction(4, 2, 2, 1), c.action);
        EXPECT_EQ(random.Asked(), (std::vector<std::int32_t>{10, 100, 100, 100, 2}));
        EXPECT_EQ(m.plan, c.plan);
        Round().FreeArrays();
    }
}

// The up cards' threat by street, plain and Baseball.
TEST(StudUpcardThreat, TablesByStreet) {
    const struct {
        bool baseball;
        std::int32_t street;
        std::vector<const char*> up;
        std::int16_t threat;
    } cases[] = {
        {false, 3, {"Ah"}, 4},
        {false, 3, {"Kh"}, 1},
        {false, 3, {"Qh"}, 0},
        {false, 4, {"Jh", "Jc"}, 10},
        {false, 4, {"7h", "7c"}, 7},
        {false, 4, {"6h", "6c"}, 5},
        {false, 5, {"6h", "6c", "6d"}, 10},
        {false, 5, {"Qh", "Qc", "2d"}, 7},
        {false, 5, {"2h", "7h", "Kh"}, 7},
        {false, 5, {"5h", "6c", "7d"}, 5},
        {false, 6, {"5h", "6c", "7d", "8s"}, 10},
        {false, 6, {"5h", "6c", "7d", "9s"}, 5},
        {false, 7, {"2h", "7h", "Kh", "Jh"}, 10},
        {false, 7, {"Kh", "Kc", "2d", "7s"}, 5},
        {false, 7, {"9h", "9c", "2d", "7s"}, 0},
        {true, 3, {"3h"}, 10},
        {true, 4, {"Ah", "9c"}, 10},
        {true, 4, {"Kh", "3c"}, 5},
        {true, 4, {"Kh", "Kc"}, 3},
        {true, 5, {"Ah", "Ac", "3d"}, 10},
        {true, 5, {"Kh", "Kc", "Kd"}, 8},
        {true, 7, {"Kh", "Kc", "3d", "9s"}, 10},
    };
    for (const auto& c : cases) {
        CardSet up;
        for (const char* code : c.up) {
            Card card = CardOf(code);
            if (c.baseball && (card.GetRankIndex() == kRankIndexThree || card.GetRankIndex() == kRankIndexNine))
                card = kWildCard;
            up.Add(card);
        }
        SCOPED_TRACE(std::string(c.baseball ? "Baseball " : "") + std::to_string(c.street) + " " + c.up[0]);
        EXPECT_EQ(c.baseball ? BaseballUpcardThreat(up, c.street) : PlainUpcardThreat(up, c.street), c.threat);
    }
}

// The prior rows are the stated counts over C(52, k).
TEST(StudPriors, RowsAreTheStatedCounts) {
    const double plain[3][6] = {{40, 624, 3744, 5108, 10200, 54912},
                                {1844, 14664, 165984, 205792, 361620, 732160},
                                {41584, 224848, 3473184, 4047644, 6180020, 6461620}};
    const double murder[3][7] = {{12, 191, 2868, 5976, 7102, 19137, 125664},
                                 {564, 8595, 65988, 258504, 280551, 633300, 1552942},
                                 {12972, 189097, 987304, 5238162, 5250920, 9830129, 11627272}};
    const double low[3][4] = {
        {1024, 5120, 15360, 35840}, {40448, 181760, 483840, 985600}, {781824, 3151360, 7426560, 13171200}};
    const double hands[3] = {2598960, 20358520, 133784560};
    for (int row = 0; row < 3; ++row) {
        const std::int32_t street = 3 + row;
        const double* p = StudCategoryPrior(StudPriorRows::kPlain, street);
        EXPECT_EQ(p[0], 0);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(p[i + 1], plain[row][i] / hands[row], 1e-9) << row << " " << i;
        const double* m = StudCategoryPrior(StudPriorRows::kMurder, street);
        for (int i = 0; i < 7; ++i) EXPECT_NEAR(m[i], murder[row][i] / hands[row], 1e-9) << row << " " << i;
        const double* l = StudLowPrior(street);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(l[i], low[row][i] / hands[row], 1e-9) << row << " " << i;
    }
    EXPECT_EQ(StudCategoryPrior(StudPriorRows::kPlain, 7), StudCategoryPrior(StudPriorRows::kPlain, 5));
}

}  // namespace

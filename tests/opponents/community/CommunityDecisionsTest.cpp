#include "opponents/community/CommunityDecisions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "opponents/analysis/HoldemStartClass.h"
#include "opponents/community/OmahaFutures.h"
#include "tests/opponents/ScriptedRandom.h"
#include "tests/opponents/community/CommunityTable.h"

namespace {

using namespace community;
using communitytest::kCasinoHoldem;
using communitytest::kCasinoOmahaHiLo;
using communitytest::kHomeHoldem;

// Hold'em parameter indexes.
constexpr int kHRaiseTrials = 1, kHRaiseChance = 17, kHDrop = 20, kHReassess = 21,
              kHBluffFactor = 22, kHPotOddsNoise = 16;
constexpr int kHStartPrior = 27;  // + 7 x (class - 1) + (players - 2)

class CommunityDecisionTest : public communitytest::CommunityTable {
protected:
    // Three seats: 0 and 1 the others, 2 acting last at position 2.
    void ThreeSeats(std::int32_t gameType) {
        table_->SetGameType(gameType);
        Sit(0, "2c 3d");
        Sit(1, "4c 5d");
        Sit(2, "As Kd");
        StartRound({0, 1, 2});
    }
};

// The first round by plan: casino checks, home check-bluffs on offset + checks x random(factor + 1)
// above 10 with a random bet-size class; a raise plan bets, raises or calls at the cap.
TEST_F(CommunityDecisionTest, FirstRoundActionByPlan) {
    struct Case {
        const char* name;
        std::int32_t game;
        std::int16_t plan, drive;
        bool faceBet;
        std::int16_t raisesAllowed;
        std::initializer_list<std::int32_t> script;
        BetAction want;
        std::int16_t sizeClass;
        std::int16_t planAfter;
    };
    const Case cases[] = {
        {"casino none checks", kCasinoHoldem, PLAN_NONE, 20, false, 3, {}, ACTION_CHECK, 0, PLAN_NONE},
        {"none facing a bet folds", kHomeHoldem, PLAN_NONE, 20, true, 3, {}, ACTION_FOLD, 0, PLAN_NONE},
        {"home bluff over 10", kHomeHoldem, PLAN_NONE, 4, false, 3, {3, 1}, ACTION_BET, 2, PLAN_NONE},
        {"home bluff at 10 checks", kHomeHoldem, PLAN_NONE, 4, false, 3, {2}, ACTION_CHECK, 0, PLAN_NONE},
        {"call plan home bluffs too", kHomeHoldem, PLAN_CALL, 11, false, 3, {0, 2}, ACTION_BET, 3, PLAN_CALL},
        {"call plan facing calls", kHomeHoldem, PLAN_CALL, 50, true, 3, {}, ACTION_CALL, 0, PLAN_CALL},
        {"raise 3 bets", kCasinoHoldem, PLAN_RAISE_3, 0, false, 3, {0, 99}, ACTION_BET, 3, PLAN_RAISE_3},
        {"raise 3 drops", kCasinoHoldem, PLAN_RAISE_3, 0, false, 3, {0, 0}, ACTION_BET, 3, PLAN_RAISE_2},
        {"raise 1 drops to call", kCasinoHoldem, PLAN_RAISE_1, 0, true, 3, {0, 0}, ACTION_RAISE, 1, PLAN_CALL},
        {"raise 3 at the cap calls", kCasinoHoldem, PLAN_RAISE_3, 0, true, 0, {0, 99}, ACTION_CALL, 3, PLAN_RAISE_3},
        {"failed raise test checks", kCasinoHoldem, PLAN_RAISE_2, 0, false, 3, {50}, ACTION_CHECK, 0, PLAN_RAISE_2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table_->SetGameType(c.game);
        Sit(0, "2c 3d");
        Sit(1, "4c 5d");
        Sit(2, "6c 7d");
        Sit(3, "As Kd");
        StartRound({0, 1, 2, 3}, c.raisesAllowed);
        if (c.faceBet) {
            Round().Check();
            Round().Bet(2);
            Round().Call();
            ASSERT_TRUE(Round().MustCall());
            ASSERT_EQ(Round().CanRaise(), c.raisesAllowed > 0);
        } else {
            Round().Check();
            Round().Check();
            Round().Check();
            ASSERT_TRUE(Round().CanCheck());
        }
        Act(3);
        G(3).holdem[kHRaiseChance] = 50;  // levels 3, 2, 1
        G(3).holdem[kHRaiseChance + 1] = 50;
        G(3).holdem[kHRaiseChance + 2] = 50;
        G(3).holdem[kHDrop] = 10;
        G(3).holdem[kHBluffFactor] = 4;
        S(3)->SetBetSizeClass(0);
        Analysed(3, 0, c.plan, c.drive);
        ScriptedRandom random(c.script);
        EXPECT_EQ(DecideHoldemAction(0, 4, 4), c.want);
        EXPECT_EQ(S(3)->GetBetSizeClass(), c.sizeClass);
        EXPECT_EQ(M(3).plan, c.planAfter);
    }
}

// Checks of seats that are all-in count for nothing in the check-bluff.
TEST_F(CommunityDecisionTest, CheckBluffCountsOnlyActiveSeats) {
    ThreeSeats(kHomeHoldem);
    Round().Check();
    Round().Check();
    Act(2);
    G(2).holdem[kHBluffFactor] = 9;
    Analysed(2, 0, PLAN_NONE, 5);
    ASSERT_TRUE(BeginCommunityDecision(CommunityGame::kHoldem));
    EXPECT_EQ(Current()->OthersChecksUnlessRaised(), 2);
    S(1)->SetHandState(kHandAllIn);
    EXPECT_EQ(Current()->OthersChecksUnlessRaised(), 1);
    EndCommunityDecision();
    {
        ScriptedRandom random({5});  // 5 + 1 x 5 = 10: not above 10
        EXPECT_EQ(DecideHoldemAction(0, 3, 3), ACTION_CHECK);
    }
    S(1)->SetHandState(kHandIn);
    ScriptedRandom random({3, 0});  // 5 + 2 x 3 = 11
    EXPECT_EQ(DecideHoldemAction(0, 3, 3), ACTION_BET);
}

// The first call of a hand analyses once: bluff offset, class, the play test and its trials.
TEST_F(CommunityDecisionTest, HoldemFirstRoundAnalysisOnce) {
    const struct {
        int successes;
        std::int16_t plan;
    } cases[] = {{5, PLAN_RAISE_3}, {4, PLAN_RAISE_2}, {3, PLAN_RAISE_2}, {2, PLAN_RAISE_1}, {1, PLAN_RAISE_1},
                 {0, PLAN_CALL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.successes);
        ThreeSeats(kCasinoHoldem);
        Act(2);
        const std::int16_t startClass = ClassifyHoldemStart(handtext::SetOf("As Kd"));
        G(2).holdem[24] = 9;  // bluff spread
        G(2).holdem[kHRaiseTrials] = 2;
        G(2).holdem[kHStartPrior + 7 * (startClass - 1) + 1] = 100;  // three players dealt
        StartCommunitySeatHand(2);
        // Trials: class + 2 - 3 + 9; a success draws below 10.
        const int trials = startClass + 8;
        std::vector<std::int32_t> script = {7, 2, 99};
        for (int i = 0; i < trials; ++i) script.push_back(i < c.successes ? 9 : 10);
        ScriptedRandom random;
        random.Script(script);
        DecideHoldemAction(0, 3, 3);
        EXPECT_EQ(M(2).bluffDrive, 2);  // (7 - 2) / 2
        EXPECT_EQ(M(2).startClass, startClass);
        EXPECT_EQ(M(2).lastBoardCount, 0);
        EXPECT_EQ(M(2).plan, c.plan);
        const std::size_t asked = random.Asked().size();
        DecideHoldemAction(0, 3, 3);
        EXPECT_LE(random.Asked().size() - asked, 3u) << "analysed twice";
        Round().FreeArrays();
    }
    // A start prior that fails the play test leaves PLAN_NONE.
    ThreeSeats(kCasinoHoldem);
    Act(2);
    StartCommunitySeatHand(2);
    ScriptedRandom random({0, 0, 0});
    EXPECT_EQ(DecideHoldemAction(0, 3, 3), ACTION_CHECK);
    EXPECT_EQ(M(2).plan, PLAN_NONE);
}

// Later streets by plan, on a table where the seat's analysis is already made.
TEST_F(CommunityDecisionTest, LaterStreetActionByPlan) {
    struct Case {
        const char* name;
        std::int16_t plan;
        std::int32_t board;
        bool faceBet;
        std::int16_t raisesAllowed;
        std::initializer_list<std::int32_t> script;
        BetAction want;
        std::int16_t sizeClass;
        std::int16_t planAfter;
    };
    const Case cases[] = {
        // Raise chance 40 reads 70 on the river when the seat can check.
        {"river 40 becomes 70", PLAN_RAISE_1, 5, false, 3, {69, 99, 99}, ACTION_BET, 1, PLAN_RAISE_1},
        {"river 70 fails", PLAN_RAISE_1, 5, false, 3, {70, 99}, ACTION_CHECK, 0, PLAN_RAISE_1},
        {"turn stays 40", PLAN_RAISE_1, 4, false, 3, {40, 99}, ACTION_CHECK, 0, PLAN_RAISE_1},
        {"river facing a bet stays 40", PLAN_RAISE_2, 5, true, 3, {39, 99, 99}, ACTION_RAISE, 2, PLAN_RAISE_2},
        {"drop from bluff 3", PLAN_BLUFF_3, 4, false, 3, {0, 0}, ACTION_BET, 3, PLAN_RAISE_2},
        {"back to reassess", PLAN_RAISE_3, 4, false, 3, {0, 99, 0}, ACTION_BET, 3, PLAN_REASSESS},
        {"bluff that cannot raise folds", PLAN_BLUFF_2, 4, true, 0, {0}, ACTION_FOLD, 2, PLAN_BLUFF_2},
        {"failed bluff facing a bet folds", PLAN_BLUFF_1, 4, true, 3, {99}, ACTION_FOLD, 0, PLAN_BLUFF_1},
        {"raise plan at the cap calls", PLAN_RAISE_1, 4, true, 0, {0, 99, 99}, ACTION_CALL, 1, PLAN_RAISE_1},
        {"call plan calls", PLAN_CALL, 4, true, 3, {99}, ACTION_CALL, 0, PLAN_CALL},
        {"call plan may reassess", PLAN_CALL, 4, false, 3, {0}, ACTION_CHECK, 0, PLAN_REASSESS},
        // Lock: every other checked once bets; facing a bet raises, or calls at the cap.
        {"lock bets", PLAN_LOCK, 5, false, 3, {}, ACTION_BET, 3, PLAN_LOCK},
        {"lock raises", PLAN_LOCK, 5, true, 3, {}, ACTION_RAISE, 3, PLAN_LOCK},
        {"lock calls at the cap", PLAN_LOCK, 5, true, 0, {}, ACTION_CALL, 3, PLAN_LOCK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeSeats(kCasinoHoldem);
        SetBoard(c.board == 5 ? "2h 7h 9s Jc Qd" : "2h 7h 9s Jc");
        StartRound({0, 1, 2}, c.raisesAllowed);
        if (c.faceBet) {
            Round().Bet(2);
            Round().Call();
        } else {
            Round().Check();
            Round().Check();
        }
        Act(2);
        G(2).holdem[kHRaiseChance] = 40;
        G(2).holdem[kHRaiseChance + 1] = 40;
        G(2).holdem[kHRaiseChance + 2] = 40;
        G(2).holdem[kHDrop] = 10;
        G(2).holdem[kHReassess] = 10;
        S(2)->SetBetSizeClass(0);
        Analysed(2, static_cast<std::int16_t>(c.board), c.plan, 0, 3);
        ScriptedRandom random(c.script);
        EXPECT_EQ(DecideHoldemAction(c.board, 3, 3), c.want);
        EXPECT_EQ(S(2)->GetBetSizeClass(), c.sizeClass);
        EXPECT_EQ(M(2).plan, c.planAfter);
    }
}

// Under the lock a seat whose opponents have not all checked once checks one time in eight.
TEST_F(CommunityDecisionTest, LockChecksOneTimeInEight) {
    for (const std::int32_t draw : {0, 1, 7}) {
        ThreeSeats(kCasinoHoldem);
        SetBoard("2h 7h 9s Jc Qd");
        StartRound({2, 0, 1});  // the seat acts first: nobody has checked
        Act(2);
        Analysed(2, 5, PLAN_LOCK, 10, 3);
        ScriptedRandom random({draw});
        EXPECT_EQ(DecideHoldemAction(5, 3, 3), draw == 0 ? ACTION_CHECK : ACTION_BET) << draw;
        EXPECT_EQ(S(2)->GetBetSizeClass(), 3);
    }
}

// The river's analysis sets the lock on a hand nothing unseen beats, with the bluff offset 10.
TEST_F(CommunityDecisionTest, RiverAnalysisLocksTheNuts) {
    ThreeSeats(kCasinoHoldem);
    Sit(2, "As Ks");
    SetBoard("Qs Js Ts 2c 3d");
    StartRound({0, 1, 2});
    Round().Check();
    Round().Check();
    Act(2);
    Analysed(2, 4, PLAN_CALL);
    ScriptedRandom random;
    EXPECT_EQ(DecideHoldemAction(5, 3, 3), ACTION_BET);
    EXPECT_EQ(M(2).plan, PLAN_LOCK);
    EXPECT_EQ(M(2).bluffDrive, 10);
    EXPECT_EQ(M(2).lastBoardCount, 5);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(M(2).beats[j], 0);
}

TEST(CommunityRiverLock, TestsOfEachGame) {
    CommunitySeatMemory m;
    m.beats[0] = 0;
    m.beats[3] = 1;
    EXPECT_FALSE(IsRiverLock(m, CommunityGame::kHoldem));
    EXPECT_TRUE(IsRiverLock(m, CommunityGame::kOmaha));
    // Hi-Lo: a weak high (beaten) with a low nothing beats or ties still locks.
    m = CommunitySeatMemory();
    m.beats[0] = 300;
    m.ties[0] = 4;
    m.beats[1] = 0;
    m.ties[1] = 0;
    EXPECT_TRUE(IsRiverLock(m, CommunityGame::kOmahaHiLo));
    m.ties[1] = 2;
    EXPECT_FALSE(IsRiverLock(m, CommunityGame::kOmahaHiLo));
    m.beats[0] = 0;  // nothing beats either hand
    EXPECT_TRUE(IsRiverLock(m, CommunityGame::kOmahaHiLo));
}

// Pot odds with win 0.25, pot 9 and 3 to call: x = 0.75, so the seat folds unless
// (a - b + c) / 10 is below -0.25.
TEST_F(CommunityDecisionTest, PotOddsFoldUnlessTheNoiseIsBelowMinusTwoAndAHalf) {
    const struct {
        std::int32_t a, b, c;
        bool folds;
    } cases[] = {{0, 3, 0, false}, {0, 2, 0, true}, {1, 3, 0, true}, {0, 9, 7, true}, {0, 9, 6, false}};
    for (const auto& c : cases) {
        ThreeSeats(kCasinoHoldem);
        SetBoard("2h 7h 9s Jc");
        Round().StartAnteRound(1, 0);
        Round().PayAnte();
        Round().PayAnte();
        Round().PayAnte();
        Round().StartBettingRound(0, 3);
        Round().Bet(3);
        Round().Call();
        ASSERT_EQ(Round().GetPot(), 9);
        ASSERT_EQ(Round().GetAmountToCall(), 3);
        Act(2);
        G(2).holdem[kHPotOddsNoise] = 5;  // k = 5 x (3 - 1)
        Analysed(2, 4, PLAN_REASSESS, 0, 3);
        M(2).strength = 0.25;
        ASSERT_TRUE(BeginCommunityDecision(CommunityGame::kHoldem));
        // A pass goes on to the plan chooser, which finds nothing and calls.
        ScriptedRandom random({c.a, c.b, c.c, 0, 0, 0, 99});
        EXPECT_EQ(LaterStreetAction(*Current(), 4, 3), c.folds ? ACTION_FOLD : ACTION_CALL)
            << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(random.Asked()[0], 10);
        EndCommunityDecision();
        Round().FreeArrays();
    }
}

// Players in falling within a street sends raise and bluff plans back to reassessing; the call
// plan and the lock stay. The win chance is recomputed in every case.
TEST_F(CommunityDecisionTest, PlayersInFallingWithinAStreet) {
    for (const std::int16_t plan : {PLAN_RAISE_2, PLAN_BLUFF_1, PLAN_CALL, PLAN_LOCK}) {
        ThreeSeats(kCasinoHoldem);
        SetBoard("2h 7h 9s Jc Qd");
        Round().Check();
        Round().Check();
        Act(2);
        S(1)->SetHandState(kHandFolded);
        Analysed(2, 5, plan, 0, 3);
        M(2).handFactor = 0;  // the win chance reads 0
        M(2).strength = 0.9;
        ScriptedRandom random;
        DecideHoldemAction(5, 3, 2);
        EXPECT_EQ(M(2).strength, 0.0);
        const bool back = plan == PLAN_RAISE_2 || plan == PLAN_BLUFF_1;
        EXPECT_EQ(M(2).plan, back ? std::int16_t{PLAN_REASSESS} : plan) << plan;
        EXPECT_EQ(M(2).lastPlayersIn, back ? 2 : 3) << plan;
    }
}

// Hold'em's win chance: all-in opponents count for nothing, a betting opponent's weight is
// raised by the three-flush fear unless the seat holds a flush.
TEST_F(CommunityDecisionTest, HoldemWinChanceOpponentsAndFlushFear) {
    auto chance = [&](const char* hole, double fear) {
        ThreeSeats(kCasinoHoldem);
        Sit(2, hole);
        SetBoard("2h 7h 9h Jc");
        StartRound({0, 1, 2});
        Round().Bet(2);
        Round().Call();
        Act(2);
        G(2).holdem[3] = 1000;  // nobody is loose
        G(2).holdem[0] = 100;   // start classes by their a-priori shares
        M(2) = CommunitySeatMemory();
        M(2).threeFlushFear = fear;
        for (int j = 0; j < 6; ++j) {
            M(2).beats[j] = 100;
            M(2).ties[j] = 40;
            M(2).loses[j] = 800;
        }
        EXPECT_TRUE(BeginCommunityDecision(CommunityGame::kHoldem));
        const double both = EstimateHoldemWinChance(4, 3);
        S(1)->SetHandState(kHandAllIn);
        const double one = EstimateHoldemWinChance(4, 3);
        S(1)->SetHandState(kHandFolded);
        EXPECT_EQ(one, EstimateHoldemWinChance(4, 3));
        EndCommunityDecision();
        EXPECT_LT(both, one);
        return both;
    };
    EXPECT_LT(chance("As Kd", 2.0), chance("As Kd", 1.0));
    EXPECT_EQ(chance("Ah Kh", 2.0), chance("Ah Kh", 1.0));
}

// Outs weigh as a share of the unseen cards in reals: 9 outs on the turn with a draw weight of
// 0.5 and factor 1 add 9 / 46 x 0.5.
TEST_F(CommunityDecisionTest, HoldemOutsAddAShareOfTheUnseenCards) {
    ThreeSeats(kCasinoHoldem);
    SetBoard("2h 7h 9s Jc");
    Act(2);
    G(2).holdem[6] = 50;
    S(0)->SetHandState(kHandFolded);
    S(1)->SetHandState(kHandFolded);
    M(2).outs = 9;
    ASSERT_TRUE(BeginCommunityDecision(CommunityGame::kHoldem));
    EXPECT_DOUBLE_EQ(EstimateHoldemWinChance(4, 3), 1.0 + 0.5 * 9 / 46.0);
    EXPECT_DOUBLE_EQ(EstimateHoldemWinChance(5, 3), 1.0);
    EndCommunityDecision();
}

// The plan chooser in reals: share (1 + (a - b) / 100) / players in, margins / 100, and the bluff
// chance adding (offset + K - 10) / 100; Omaha weighs the checks five times.
TEST_F(CommunityDecisionTest, PlanChooserThresholds) {
    struct Case {
        CommunityGame game;
        double strength;
        std::int16_t drive;
        std::initializer_list<std::int32_t> script;  // random(factor + 1), random(f), random(f)
        std::int32_t chosen;
        std::int16_t plan;
    };
    // Margins 30/20/10, two checks, three players: share 1/3.
    const Case cases[] = {
        {CommunityGame::kHoldem, 0.64, 0, {0, 0, 0}, 1, PLAN_RAISE_3},
        {CommunityGame::kHoldem, 0.62, 0, {0, 0, 0}, 1, PLAN_RAISE_2},
        {CommunityGame::kHoldem, 0.55, 0, {0, 0, 0}, 1, PLAN_RAISE_2},
        {CommunityGame::kHoldem, 0.55, 0, {0, 6, 0}, 1, PLAN_RAISE_1},  // share 1.06 / 3
        {CommunityGame::kHoldem, 0.40, 0, {0, 0, 0}, 0, PLAN_REASSESS},
        {CommunityGame::kHoldem, 0.40, 9, {3, 0, 0}, 1, PLAN_BLUFF_1},   // + (9 + 6 - 10) / 100
        {CommunityGame::kHoldem, 0.40, 9, {1, 0, 0}, 0, PLAN_REASSESS},  // 9 + 2: 0.41
        {CommunityGame::kHoldem, 0.40, 1, {2, 0, 0}, 0, PLAN_REASSESS},  // 1 + 4
        {CommunityGame::kOmaha, 0.40, 1, {2, 0, 0}, 1, PLAN_BLUFF_1},    // 1 + 20 - 10
        {CommunityGame::kOmaha, 0.40, 0, {3, 0, 0}, 1, PLAN_BLUFF_2},    // + 0.20
        {CommunityGame::kOmaha, 0.40, 0, {4, 0, 0}, 1, PLAN_BLUFF_3},    // + 0.30
    };
    for (const Case& c : cases) {
        ThreeSeats(kCasinoHoldem);
        Round().Check();
        Round().Check();
        Act(2);
        G(2).holdem[15] = 9;  // fair-share noise
        G(2).omaha[12] = 9;
        G(2).holdem[kHBluffFactor] = 9;
        G(2).omaha[19] = 9;
        G(2).holdem[12] = 30;  // margins of levels 3, 2, 1
        G(2).holdem[13] = 20;
        G(2).holdem[14] = 10;
        G(2).omaha[9] = 30;
        G(2).omaha[10] = 20;
        G(2).omaha[11] = 10;
        Analysed(2, 4, PLAN_REASSESS, c.drive, 3);
        M(2).strength = c.strength;
        ASSERT_TRUE(BeginCommunityDecision(c.game));
        ScriptedRandom random(c.script);
        const std::int32_t chosen = c.game == CommunityGame::kHoldem ? ChooseHoldemPlan(3) : ChooseOmahaPlan(3);
        EndCommunityDecision();
        EXPECT_EQ(chosen, c.chosen) << c.strength << " " << c.drive;
        EXPECT_EQ(M(2).plan, c.plan) << c.strength << " " << c.drive;
        Round().FreeArrays();
    }
}

// A bet or raise by another active seat this round removes every check from the bluff sum: a
// seat that checked before the bet counts for nothing.
TEST_F(CommunityDecisionTest, ARaiseThisRoundRemovesTheChecks) {
    for (const bool bet : {false, true}) {
        ThreeSeats(kCasinoHoldem);
        StartRound({1, 0, 2});
        Round().Check();
        if (bet) {
            Round().Bet(2);
        } else {
            Round().Check();
        }
        Act(2);
        G(2).holdem[12] = 30;
        G(2).holdem[13] = 20;
        G(2).holdem[14] = 10;
        G(2).holdem[kHBluffFactor] = 9;
        Analysed(2, 4, PLAN_REASSESS, 9, 3);
        M(2).strength = 0.40;
        ASSERT_TRUE(BeginCommunityDecision(CommunityGame::kHoldem));
        ScriptedRandom random({9, 0, 0});  // without the bet: 9 + 2 x 9 = 27, bluff chance 0.57
        EXPECT_EQ(ChooseHoldemPlan(3), bet ? 0 : 1);
        EndCommunityDecision();
        EXPECT_EQ(M(2).plan, bet ? PLAN_REASSESS : PLAN_BLUFF_2);
    }
}

// The hand's random factors are neutral until drawn; a seat whose first later street is the turn
// draws them there, and the turn after a flop keeps the flop's.
TEST_F(CommunityDecisionTest, FlopFactorsDrawnAtTheFirstLaterStreet) {
    EXPECT_EQ(M(2).handFactor, 1.0);
    EXPECT_EQ(M(2).opponentFactor[5], 1.0);
    ThreeSeats(kCasinoHoldem);
    SetBoard("2h 7h 9s Jc");
    Round().Check();
    Round().Check();
    Act(2);
    StartCommunitySeatHand(2);
    // Offset (3 draws), then the street factor, eight noises, the draw factor, two fears.
    ScriptedRandom random({0, 0, 0, 20, 20, 20, 20});
    DecideHoldemAction(4, 3, 3);
    EXPECT_DOUBLE_EQ(M(2).handFactor, 1.4);
    EXPECT_DOUBLE_EQ(M(2).opponentFactor[0], 0.25);
    EXPECT_DOUBLE_EQ(M(2).spareFactor, 0.6);
    // Next hand: flop draws, turn keeps.
    StartCommunitySeatHand(2);
    SetBoard("2h 7h 9s");
    random.Script({0, 0, 0, 10, 10, 10, 10});
    DecideHoldemAction(3, 3, 3);
    EXPECT_DOUBLE_EQ(M(2).handFactor, 1.0);
    SetBoard("2h 7h 9s Jc");
    random.Script({0, 0, 0, 20, 20, 20, 20});
    DecideHoldemAction(4, 3, 3);
    EXPECT_DOUBLE_EQ(M(2).handFactor, 1.0);
}

// Omaha's first-round points: pairs, suits and high cards by rank, penalties for extra copies
// and extra suited cards, a straight divisor of 0 counting nothing.
TEST_F(CommunityDecisionTest, OmahaStartPoints) {
    const struct {
        const char* hole;
        std::int16_t divisor, pair, suit, high;
        std::int32_t points;
    } cases[] = {
        {"As Ks Qh Jh", 0, 1, 1, 1, 10 + 4 + 5 + 3},  // suits A, Q; high A, K
        {"9s 9h 9d 2c", 0, 1, 0, 0, 0},               // 2 - 5 floored
        {"9s 9h 9d 2c", 0, 10, 0, 0, 6},              // 11 - 5
        {"Ks Kh Qs Qh", 0, 0, 0, 0, 7 + 3 + 7 + 7 + 2},
        {"Ah 8h 5h 2h", 0, 0, 0, 0, 9 - 4 + 4},  // one suit of four: extra 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hole);
        ThreeSeats(kCasinoHoldem);
        Sit(2, c.hole);
        Act(2);
        G(2).omaha[22] = c.divisor;
        G(2).omaha[23] = c.pair;
        G(2).omaha[24] = c.suit;
        G(2).omaha[25] = c.high;
        ASSERT_TRUE(BeginCommunityDecision(CommunityGame::kOmaha));
        EXPECT_EQ(ScoreOmahaStart(), c.points);
        EndCommunityDecision();
    }
    // The straight potential divides whole: with divisor d the points gain S / d.
    Sit(2, "9s 8h 7d 6c");
    G(2).omaha[22] = 7;
    std::int16_t facts[kOmahaStartFacts];
    AnalyseOmahaStart(handtext::SetOf("9s 8h 7d 6c"), facts);
    ASSERT_TRUE(BeginCommunityDecision(CommunityGame::kOmaha));
    EXPECT_EQ(ScoreOmahaStart(), facts[kStartStraightFlops] / 7);
    EndCommunityDecision();
}

// Hi-Lo: t = low points + 2 x high points; level t / 15 and t / 3 - players in + 10 trials.
TEST_F(CommunityDecisionTest, OmahaHiLoStartPointsAndPlan) {
    ThreeSeats(kCasinoOmahaHiLo);
    Sit(2, "As 2s 3h Kd");
    Act(2);
    G(2).omahaHiLo[22] = 1;   // low bonus
    G(2).omahaHiLo[21] = 1;   // high card bonus: A h + 4, K h + 2
    G(2).omahaHiLo[20] = 0;
    ASSERT_TRUE(BeginCommunityDecision(CommunityGame::kOmahaHiLo));
    const std::int32_t t = ScoreOmahaHiLoStart();
    EndCommunityDecision();
    // Low: three ranks b + 6, ace b + 8, two b + 8; high: A 5, K 3, suit A s + 9.
    EXPECT_EQ(t, (7 + 9 + 9) + 2 * (5 + 3 + 9));
    // Level 59 / 15 = 3, then 59 / 3 - 3 + 10 = 26 trials: 9 successes reach 12, and random(3) = 0.
    G(2).omahaHiLo[0] = 50;
    StartCommunitySeatHand(2);
    std::vector<std::int32_t> script = {0, 0};
    for (int i = 0; i < 26; ++i) script.push_back(i < 9 ? 49 : 50);
    script.push_back(0);
    ScriptedRandom random;
    random.Script(script);
    DecideOmahaHiLoAction(0, 3, 3);
    EXPECT_EQ(M(2).plan, PLAN_RAISE_3);
    EXPECT_EQ(random.Asked()[2], 100);
    EXPECT_EQ(random.Asked()[28], 3);
}

// The Omaha win chances from fixed counts: the board's futures blend with the showdown product
// by the board weight x (betting opponents - board cards + 6); Hi-Lo counts each betting
// opponent once; no count at all gives finite values.
TEST_F(CommunityDecisionTest, OmahaWinChancesFromCounts) {
    for (const CommunityGame game : {CommunityGame::kOmaha, CommunityGame::kOmahaHiLo}) {
        const bool hiLo = game == CommunityGame::kOmahaHiLo;
        ThreeSeats(hiLo ? kCasinoOmahaHiLo : communitytest::kCasinoOmaha);
        SetBoard("2h 7h 9s Jc Qd");
        S(1)->SetHandState(kHandFolded);
        Act(2);
        G(2).omaha[2] = 1000;  // nobody is loose
        G(2).omahaHiLo[2] = 1000;
        G(2).omaha[26] = 25;
        G(2).omahaHiLo[23] = 25;
        M(2) = CommunitySeatMemory();
        ASSERT_TRUE(BeginCommunityDecision(game));
        const double none = hiLo ? EstimateOmahaHiLoWinChance(5, 3, 2) : EstimateOmahaWinChance(5, 3, 2);
        EXPECT_TRUE(std::isfinite(none));
        // High: half the holdings beat the seat; the board allows only straights, all the seat's.
        M(2).beats[0] = 10;
        M(2).loses[0] = 10;
        M(2).loses[1] = 10;
        std::int32_t* high = M(2).boardCounts + (hiLo ? kOmahaLowFutures : 0);
        high[kFutureNoQuadsOrTrips] = 10;
        high[kFutureNoFullHouse] = 10;
        high[kFutureNoFlush] = 10;
        high[kFutureBestStraight] = 10;
        if (hiLo) M(2).boardCounts[kFutureNoLow] = 10;
        const double p = std::pow(0.5, 6);
        const double g = 0.25 * (1 - 5 + 6);
        const double want = g * 1.0 + (1 - g) * p;
        EXPECT_DOUBLE_EQ(hiLo ? EstimateOmahaHiLoWinChance(5, 3, 2) : EstimateOmahaWinChance(5, 3, 2), want);
        EndCommunityDecision();
    }
}

}  // namespace

/*
 * Drives the Cincinnati and Criss Cross deciders with a fake view and scripted random draws, so
 * that each branch is reached by chosen numbers. A test plants parameters in the view and chances
 * or a plan in the seat memory, makes one call, then checks the action, the memory left behind and
 * often the limits asked of Random. The seat memory and the current seat are global, which is why
 * the fixture clears them around each test. Whether a call estimates the cards afresh or uses the
 * planted values hangs on the board count stored in the memory.
 */
#include "opponents/cincinnati/CincinnatiDecisions.h"

#include <gtest/gtest.h>

#include <vector>

#include "opponents/community/CommunitySeatMemory.h"
#include "tests/opponents/ScriptedRandom.h"
#include "tests/opponents/cincinnati/FakeCommunityView.h"

namespace {

using cincytest::FakeView;
using handtext::SetOf;

class CommunityDecisionTest : public ::testing::Test {
protected:
    // Seat 1 is the one opponent put in the hand here; tests that want no opponent take it out
    // again.
    void SetUp() override {
        ResetCommunitySeatMemory();
        view.inHand[1] = true;
        view.opponentRate = 1.0;  // betting disregarded unless a test lowers it
    }
    // The current seat may point at this fixture's view, which dies with the fixture, so the
    // pointer is cleared first.
    void TearDown() override {
        SetCurrentCommunitySeat(nullptr);
        ResetCommunitySeatMemory();
    }
    // Returns a reference into the global memory, so a test's writes are what the decider reads
    // and its results can be read back the same way.
    CommunitySeatMemory& Mem(int seat = 0) { return GetCommunitySeatMemory(seat); }
    // A repeat decision in round t with the plan and strength inputs as given (no estimate runs).
    void Repeat(std::int32_t t, std::int16_t plan, std::int16_t playersIn = 2) {
        // Equal to the round the test then passes to the decider; a lower count would bring an
        // estimate that overwrites planted chances.
        Mem().lastBoardCount = static_cast<std::int16_t>(t);
        // Must match the players-in argument of the decision, or the decider may drop the planted
        // plan and start again.
        Mem().lastPlayersIn = playersIn;
        Mem().plan = plan;
        Mem().handFactor = 1.0;
    }
    // Index n is the parameter the comments below call Cn, and the Criss Cross ones are Xn. Both
    // pointers lead into the view, so a write takes effect at the next call.
    std::int16_t* Cin() { return view.groups.cincinnati; }
    std::int16_t* Cross() { return view.groups.crissCross; }

    FakeView view;
};

TEST_F(CommunityDecisionTest, SureSplitInTheLastRoundBetsAndChecksOneTimeInEight) {
    view.hole = SetOf("As 7d 8h 2c");
    view.board = SetOf("Kc 3s 9d Td");
    view.split.number = 2;
    view.split.suit = kSuitSpades;
    view.split.high = true;
    Mem().lastBoardCount = 3;
    struct Case {
        int opponentChecks;
        bool canCheck;
        bool canRaise;
        std::int32_t eighth;  // the Random(8) scripted
        BetAction expected;
    };
    // With a free check, a 0 from Random(8) checks and a 5 bets. One check by the opponent brings
    // the bet without that draw, and a seat that cannot check raises if it may and calls if not.
    const Case cases[] = {
        {0, true, false, 0, ACTION_CHECK}, {0, true, false, 5, ACTION_BET},  {1, true, false, 0, ACTION_BET},
        {0, false, true, 0, ACTION_RAISE}, {0, false, false, 0, ACTION_CALL},
    };
    for (const Case& c : cases) {
        // Put back before round 4 for each case, so that the sure split is found by a new
        // estimate: the ace of spades is the highest spade.
        Mem().lastBoardCount = 3;
        view.roundChecks[1] = c.opponentChecks;
        view.canCheck = c.canCheck;
        view.canRaise = c.canRaise;
        view.mustCall = !c.canCheck;
        // Cleared so that the 3 expected below must come from this call, even when the action is a
        // check.
        view.sizeClass = 0;
        ScriptedRandom random({0, c.eighth});
        EXPECT_EQ(DecideCincinnatiAction(view, 4, 3, 2), c.expected) << c.opponentChecks << c.canCheck;
        EXPECT_EQ(Mem().plan, kCommunitySureLast);
        EXPECT_EQ(view.sizeClass, 3);
        const std::vector<std::int32_t> asked = random.Asked();
        ASSERT_FALSE(asked.empty());
        // The second draw is made just when the seat can check and the opponent has not checked
        // once; its limit of 8 gives the one in eight.
        EXPECT_EQ(asked.size(), c.canCheck && c.opponentChecks != 1 ? 2u : 1u);
        if (asked.size() == 2) {
            EXPECT_EQ(asked[1], 8);
        }
    }
}

TEST_F(CommunityDecisionTest, CincinnatiFoldTestAtTheLimitAndNeverBelowMinus19) {
    Cin()[0] = 20;   // looseness
    Cin()[13] = 10;  // fold-limit spread
    // These shares are added to a base to make the betting thresholds, so 100 puts them a whole 1
    // above it and the small strengths here go on to the fold test.
    Cin()[9] = Cin()[10] = Cin()[11] = 100;
    view.split.number = 3;  // not turned at t = 1
    view.inHand[1] = false;  // no opponent: the strength is the hand factor
    struct Case {
        double handFactor;
        std::int32_t pot;
        std::int32_t looseDraw;   // Random(C0)
        std::int32_t spreadDraw;  // Random(4)
        BetAction expected;
    };
    // Both draws are taken off v: 19 and 3 make -22. Without the floor of -19 the limit would be 1
    // - 1.1 = -0.1, and R = 0.04 could not fall under it. A tie between R and the limit folds, as
    // the first case shows.
    const Case cases[] = {
        {0.25, 20, 10, 0, ACTION_FOLD},  // R = 0.25 x 20 / 10 = 0.5 = 1 + 0.05 x -10
        {0.25, 21, 10, 0, ACTION_CALL},  // R = 0.525
        {0.02, 20, 19, 3, ACTION_FOLD},  // v = -22 read as -19: R = 0.04 under 0.05
        {0.03, 20, 19, 3, ACTION_CALL},  // R = 0.06
    };
    for (const Case& c : cases) {
        Repeat(1, kCommunityEvaluate);
        Mem().handFactor = c.handFactor;
        view.FaceBet(10, c.pot, false);
        // The two fold draws are the sixth and seventh asked, so five zeros must come first.
        ScriptedRandom random({0, 0, 0, 0, 0, c.looseDraw, c.spreadDraw});
        EXPECT_EQ(DecideCincinnatiAction(view, 1, 3, 2), c.expected) << c.handFactor << " " << c.pot;
        const std::vector<std::int32_t> asked = random.Asked();
        // More draws may follow the fold test; only the first seven and their order are fixed.
        ASSERT_GE(asked.size(), 7u);
        const std::vector<std::int32_t> head(asked.begin(), asked.begin() + 7);
        EXPECT_EQ(head, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 20, 4}));
    }
}

TEST_F(CommunityDecisionTest, SplitCardNumberAddsLoosenessDrawsBeforeItTurns) {
    Cin()[0] = 20;
    Cin()[13] = 4;
    view.FaceBet(10, 20, false);
    for (int split : {1, 2, 3}) {
        Repeat(0, kCommunityEvaluate);
        view.split.number = split;
        ScriptedRandom random;
        DecideCincinnatiAction(view, 0, 3, 2);
        std::vector<std::int32_t> expected = {1, 0, 0, 0, 0, 20};
        // A split card that turns first adds a second draw of the full C0, 20; one that turns
        // second adds half of it, 10; one that turns third adds none.
        if (split == 1) expected.push_back(20);
        if (split == 2) expected.push_back(10);
        // This is (10 - C13) / 2 - t + 5, here 3 - 0 + 5 = 8. In the fold test above, C13 = 10 and
        // t = 1 give 0 - 1 + 5 = 4.
        expected.push_back((10 - 4) / 2 - 0 + 5);
        const std::vector<std::int32_t> asked = random.Asked();
        ASSERT_GE(asked.size(), expected.size());
        EXPECT_EQ(std::vector<std::int32_t>(asked.begin(), asked.begin() + static_cast<long>(expected.size())), expected)
            << split;
    }
}

TEST_F(CommunityDecisionTest, CrissCrossFoldTestAtTheLimit) {
    Cross()[13] = 10;
    Cross()[9] = Cross()[10] = Cross()[11] = 100;
    // No opponent: strength = handFactor x 1.5.
    view.inHand[1] = false;
    // One player in, matching the last argument of the call, so the plan is not restarted.
    Repeat(2, kCommunityEvaluate, 1);
    Mem().handFactor = 1.0 / 3;
    view.FaceBet(10, 10, false);
    // o = (Random(0) + 1) x 10; v = 0 - 10 + 0 = -10: the limit 0.5 = R.
    ScriptedRandom random({0, 0, 10, 0});
    // Strength 0.5 x pot 10 / call 10 gives R = 0.5, which ties with the limit and folds.
    EXPECT_EQ(DecideCrissCrossAction(view, 2, 2, 1), ACTION_FOLD);
    EXPECT_EQ(random.Asked(), (std::vector<std::int32_t>{0, 10, 10, 10}));
    // At t = 0 o is 0 and v is -Random(X0): the limit 1 - 0.3 = 0.7.
    Cross()[0] = 7;
    // The pot decides: R is 0.5 x 10 / 10 = 0.5 under 0.7, a fold, and 0.5 x 20 / 10 = 1.0 above
    // it, a call.
    for (std::int32_t pot : {10, 20}) {
        Repeat(0, kCommunityEvaluate, 1);
        Mem().handFactor = 1.0 / 3;
        view.FaceBet(10, pot, false);
        // Random(0) is still asked and still uses up a script entry, so the 6 for Random(X0)
        // stands fifth.
        random.Script({0, 0, 0, 0, 6});
        EXPECT_EQ(DecideCrissCrossAction(view, 0, 2, 1), pot == 10 ? ACTION_FOLD : ACTION_CALL);
        const std::vector<std::int32_t> asked = random.Asked();
        ASSERT_GE(asked.size(), 5u);
        EXPECT_EQ(std::vector<std::int32_t>(asked.begin(), asked.begin() + 5), (std::vector<std::int32_t>{0, 0, 0, 0, 7}));
    }
}

TEST_F(CommunityDecisionTest, BluffPlansFoldWhenTheyCannotRaise) {
    // The bluff rates, set to 100 so that the halving alone makes the test fail for a draw of 70.
    Cin()[14] = Cin()[15] = Cin()[16] = 100;
    struct Case {
        std::int16_t plan;
        std::int32_t rateDraw;
        BetAction expected;
    };
    // The rate halves to 50 before t = 3 when the seat cannot check: 10 passes, 70 fails.
    const Case cases[] = {
        {kCommunityBluff3, 10, ACTION_FOLD}, {kCommunityBluff2, 10, ACTION_FOLD}, {kCommunityBluff1, 10, ACTION_FOLD},
        {kCommunityBluff3, 70, ACTION_FOLD}, {kCommunityValue3, 10, ACTION_CALL}, {kCommunityValue1, 70, ACTION_CALL},
    };
    for (const Case& c : cases) {
        Repeat(2, c.plan);
        view.FaceBet(10, 40, false);
        // The 99s are there for the draws after the rate test, where they are too high to pass a
        // rate left at 0.
        ScriptedRandom random({c.rateDraw, 99, 99});
        EXPECT_EQ(DecideCincinnatiAction(view, 2, 3, 2), c.expected) << c.plan << " " << c.rateDraw;
    }
}

TEST_F(CommunityDecisionTest, LevelThreeBluffRaisesOrCallsHalfEach) {
    // At t = 3 the rate is no longer halved, so 100 lets any draw pass.
    Cin()[14] = 100;
    for (std::int32_t coin : {0, 1}) {
        Repeat(3, kCommunityBluff3);
        view.FaceBet(10, 40, true);
        view.sizeClass = 0;
        // Rate test, no step-down (C17 0), no return (C18 0), the coin.
        ScriptedRandom random({0, 50, 50, coin});
        EXPECT_EQ(DecideCincinnatiAction(view, 3, 3, 2), coin ? ACTION_RAISE : ACTION_CALL);
        EXPECT_EQ(view.sizeClass, 3);
        // The final limit of 2 is what makes raise and call equally likely; the size class is 3 on
        // both sides of the coin.
        EXPECT_EQ(random.Asked(), (std::vector<std::int32_t>{100, 100, 100, 2}));
    }
}

TEST_F(CommunityDecisionTest, PlayersInChangeRestartsThePlanExceptTheKeptOnes) {
    Cin()[9] = Cin()[10] = Cin()[11] = 100;
    Cross()[9] = Cross()[10] = Cross()[11] = 100;
    view.canCheck = true;
    const std::int16_t plans[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (std::int16_t plan : plans) {
        // Four players were in at the last decision and three are now, which is the change under
        // test.
        Repeat(3, plan, 4);
        Mem().handFactor = 0.1;
        // The high draws and the weak hand keep a restarted evaluation from choosing a new plan,
        // so a dropped plan reads as kCommunityEvaluate.
        ScriptedRandom random({99, 99, 99, 99, 99, 99});
        DecideCincinnatiAction(view, 3, 4, 3);
        // A kept plan also leaves the old count of 4 in the memory, while a restart stores 3.
        const bool kept = plan == 2 || (plan >= 6 && plan <= 9);
        EXPECT_EQ(Mem().plan, kept ? plan : std::int16_t{kCommunityEvaluate}) << "Cincinnati plan " << plan;
        EXPECT_EQ(Mem().lastPlayersIn, kept ? 4 : 3);

        // The Cincinnati call may have changed the plan and the count, so both are planted again.
        Repeat(3, plan, 4);
        Mem().handFactor = 0.1;
        random.Script({99, 99, 99, 99, 99, 99});
        DecideCrissCrossAction(view, 3, 4, 3);
        const bool crossKept = plan == 2 || plan == 6 || plan == 8 || plan == 9;
        if (plan != 7) {
            EXPECT_EQ(Mem().plan, crossKept ? plan : std::int16_t{kCommunityEvaluate}) << "Criss Cross plan " << plan;
        }
    }
}

TEST_F(CommunityDecisionTest, CincinnatiStrengthWeighsOpponentsWithRealParameters) {
    // The rating functions take no view; they read the current seat, so it has to be set before
    // the first call.
    SetCurrentCommunitySeat(&view);
    Cin()[2] = 10;   // 0.10 / players dealt
    Cin()[6] = 50;   // raises this round weigh 0.5
    Cin()[0] = 10;   // a check weighs 10/35
    Cin()[22] = 20;  // the draw bonus weighs 20 / 100
    // Turning fourth, the split card is still hidden at t = 1 and shows at t = 4, so one setting
    // serves both halves of the test.
    view.split.number = 4;
    Mem().highChance = 0.8;
    Mem().splitChance = 0.5;
    Mem().drawChance = 0.5;
    Mem().handFactor = 1.0;
    Mem().opponentFactor[1] = 1.0;
    // An uncontested rate above 0.10 / 2 disregards the betting: 0.8 + 2 x 0 + 0.1.
    view.roundRaises[1] = view.handRaises[1] = 1;
    view.opponentRate = 0.2;
    EXPECT_DOUBLE_EQ(RateCincinnatiStrength(1, 2), 0.9);
    // Below it (0.03 < 0.05) the raise counts: D = 1.5, u = 0.7, s = 0.25.
    view.opponentRate = 0.03;
    // The raise lifts D to 1.5, so u = 1 - 0.2 x 1.5 and s = 1 - 0.5 x 1.5; the strength is 0.7 +
    // 2 x (0.25 - 0.5) + 0.1 = 0.3.
    EXPECT_NEAR(RateCincinnatiStrength(1, 2), 0.2 + 0.1, 1e-12);
    // One check before the split card: D = 1 - 10/35.
    view.roundRaises[1] = view.handRaises[1] = 0;
    view.roundChecks[1] = 1;
    // A check lowers D to about 0.714, which lifts both chances: u is about 0.857 and s about
    // 0.643, for a strength near 1.243.
    const double d = 1 - 10.0 / 35;
    const double u = 1 - 0.2 * d;
    const double s = 1 - 0.5 * d;
    EXPECT_NEAR(RateCincinnatiStrength(1, 2), u + 2 * (s - 0.5) + 0.1, 1e-12);
    // Once the split card shows, checks no longer count and the split weighs in 1 to 4.
    EXPECT_NEAR(RateCincinnatiStrength(4, 2), 0.2 * (4 * 0.8 + 0.5) + 0.1, 1e-12);
}

TEST_F(CommunityDecisionTest, CrissCrossStrengthWithOneAndNoOpponent) {
    SetCurrentCommunitySeat(&view);
    Cross()[2] = 10;
    Cross()[22] = 50;
    Mem().handFactor = 0.5;
    Mem().drawChance = 0.4;  // d = 0.4 x 50 x 0.005 = 0.1
    Mem().opponentFactor[1] = 1.0;
    // With nobody to beat, the strength is the hand factor times 1 + d + 0.5, here 0.5 x 1.6 =
    // 0.8, and no scoop is marked.
    view.inHand[1] = false;
    EXPECT_NEAR(RateCrissCrossStrength(3, 2), 0.5 * (1 + 0.1 + 0.5), 1e-12);
    EXPECT_EQ(Mem().scoopFlag, 0);

    view.inHand[1] = true;
    view.opponentRate = 1.0;
    Mem().highChance = 0.6;
    Mem().splitChance = 0.3;
    Mem().lowChanceLine0 = 0.3;
    Mem().lowChanceLine1 = 0.2;
    Mem().highOnLine0 = 1;
    // best 0.6, scoop 0.2 x (3 x 0.3 + 2 x 0.6) = 0.42 below (0.6 + 0.1) / 2 + 0.25.
    EXPECT_NEAR(RateCrissCrossStrength(3, 2), 0.5 * 0.6, 1e-12);
    EXPECT_EQ(Mem().scoopFlag, 0);
    Mem().highChance = 0.95;
    Mem().splitChance = 0.9;
    Mem().lowChanceLine0 = 0.9;
    // The scoop is now 0.2 x (2.7 + 1.9) = 0.92, over (0.95 + 0.1) / 2 + 0.25 = 0.775, so it
    // replaces the best single chance although 0.95 is higher.
    EXPECT_NEAR(RateCrissCrossStrength(3, 2), 0.5 * 0.2 * (3 * 0.9 + 2 * 0.95), 1e-12);
    EXPECT_EQ(Mem().scoopFlag, 1);
}

TEST_F(CommunityDecisionTest, BetPlanThresholdsAreRealShares) {
    SetCurrentCommunitySeat(&view);
    Cin()[9] = 50;
    Cin()[10] = 30;
    Cin()[11] = 10;
    Cin()[12] = 20;
    // base = (1 + 0 - 0) / 4: thresholds 0.75, 0.55, 0.35.
    struct Case {
        double strength;
        std::int16_t bluffDrive;
        std::int32_t result;
        std::int16_t plan;
    };
    // Strengths 0.8, 0.65 and 0.4 each pass one more or one fewer threshold and give value levels
    // 3, 2 and 1. At 0.2 none is passed, and the drive alone picks the bluff level. The result is
    // 1 when a plan was chosen and 0 when it stays at evaluate.
    const Case cases[] = {
        {0.8, 0, 1, kCommunityValue3},  {0.65, 0, 1, kCommunityValue2}, {0.4, 0, 1, kCommunityValue1},
        {0.2, 40, 1, kCommunityBluff1}, {0.2, 52, 1, kCommunityBluff2}, {0.2, 66, 1, kCommunityBluff3},
        {0.2, 10, 0, kCommunityEvaluate},
    };
    for (const Case& c : cases) {
        Mem().plan = kCommunityEvaluate;
        Mem().strength = c.strength;
        Mem().bluffDrive = c.bluffDrive;
        ScriptedRandom random({0, 0, 0});
        EXPECT_EQ(ChooseCincinnatiBetPlan(2, 4), c.result) << c.strength << " " << c.bluffDrive;
        EXPECT_EQ(Mem().plan, c.plan) << c.strength << " " << c.bluffDrive;
    }
    // Opponents' checks add to the drive unless one of them raised this round.
    Mem().strength = 0.2;
    Mem().bluffDrive = 10;
    view.roundChecks[1] = 2;
    ScriptedRandom random({15, 0, 0});
    // X = 0.5 lies between the thresholds 0.35 and 0.55, hence the lowest bluff level.
    EXPECT_EQ(ChooseCincinnatiBetPlan(2, 4), 1);  // boost 10 + 2 x 15 = 40: X = 0.5
    EXPECT_EQ(Mem().plan, kCommunityBluff1);
    // The same two checks now add nothing, so the drive stays at 10, which was too little in the
    // last case above.
    view.roundRaises[1] = 1;
    Mem().plan = kCommunityEvaluate;
    random.Script({15, 0, 0});
    EXPECT_EQ(ChooseCincinnatiBetPlan(2, 4), 0);
}

TEST_F(CommunityDecisionTest, FirstDecisionDrawsTheHandFactorsAndBluffDrive) {
    view.hole = SetOf("2c 7d 9h Js");
    Cin()[21] = 30;
    Cin()[20] = 5;
    view.handRaises[1] = 2;
    // Four draws make each of the two hand factors: four 20s bring 1.4 and four 0s leave 0.6.
    // Three draws follow for each of the eight opponent factors, then three for the bluff drive.
    std::vector<std::int32_t> script = {20, 20, 20, 20, 0, 0, 0, 0};
    for (int s = 0; s < 8; ++s) script.insert(script.end(), {50, 50, 50});
    script.insert(script.end(), {25, 4, 3});
    ScriptedRandom random;
    random.Script(script);
    DecideCincinnatiAction(view, 0, 2, 2);
    EXPECT_DOUBLE_EQ(Mem().handFactor, 1.4);
    EXPECT_DOUBLE_EQ(Mem().spareFactor, 0.6);
    for (double f : Mem().opponentFactor) EXPECT_DOUBLE_EQ(f, 1.75);
    // Random(C21) gives 25, the two raises cost 4 each, and the last draw takes off 3, leaving 14.
    EXPECT_EQ(Mem().bluffDrive, 25 - 4 * 2 - 3);
    EXPECT_EQ(Mem().lastBoardCount, 0);
    const std::vector<std::int32_t> asked = random.Asked();
    // The bluff draws start at 32, after 8 draws for the hand factors and 8 x 3 for the opponents.
    // The middle limit is C20 + 1 = 6.
    EXPECT_EQ(std::vector<std::int32_t>(asked.begin() + 32, asked.begin() + 35), (std::vector<std::int32_t>{30, 6, 30}));
}

TEST_F(CommunityDecisionTest, DeclarationFromTheSeatsOwnMemory) {
    // Another seat made current before, with a scoop flag: the declaration still reads seat 0.
    FakeView other;
    other.seat = 3;
    GetCommunitySeatMemory(3).scoopFlag = 1;
    GetCommunitySeatMemory(3).lastBoardCount = 5;
    SetCurrentCommunitySeat(&other);
    struct Case {
        double high;
        double low;
        std::int32_t scoop;
        std::int32_t declare;
        std::int32_t line;
    };
    const Case cases[] = {
        {0.5, 0.5, 0, 2, -1},  // equal chances declare low
        {0.6, 0.5, 0, 1, -1},
        {0.4, 0.5, 0, 2, -1},
        {0.6, 0.5, 1, 3, 0},
    };
    for (const Case& c : cases) {
        // Set again for each case, so that every call starts with the wrong seat current.
        SetCurrentCommunitySeat(&other);
        // Five cards already seen means no estimate: the planted chances decide, and no random
        // number is asked.
        Mem().lastBoardCount = 5;
        Mem().highChance = c.high;
        Mem().splitChance = c.low;
        Mem().scoopFlag = c.scoop;
        Mem().lowChanceLine0 = 0.5;
        Mem().lowChanceLine1 = 0.4;
        Mem().highOnLine0 = 1;
        std::int32_t declare = 0;
        std::int32_t line = -1;
        ScriptedRandom random;
        ChooseCrissCrossDeclaration(view, declare, line);
        EXPECT_EQ(declare, c.declare) << c.high << " " << c.low;
        // The line is written when both are declared; for high or low alone the -1 planted above
        // stays.
        EXPECT_EQ(line, c.line);
        EXPECT_TRUE(random.Asked().empty());
    }
}

TEST_F(CommunityDecisionTest, DeclarationEstimatesAFullBoardItHasNotSeen) {
    // Planted chances say low; four kings on no low say high.
    view.hole = SetOf("Ks Kd Kc Kh");
    view.board = SetOf("Qs Jd 9c 8h 7s");
    view.playersIn = 2;
    Cross()[23] = 100;
    // One card short of the full board, so the declaration must estimate and replace all the
    // planted values, the scoop flag included.
    Mem().lastBoardCount = 4;
    Mem().highChance = 0.0;
    Mem().splitChance = 0.9;
    Mem().scoopFlag = 1;
    std::int32_t declare = 0;
    std::int32_t line = -1;
    ScriptedRandom random({5, 5});
    ChooseCrissCrossDeclaration(view, declare, line);
    EXPECT_EQ(declare, 1);
    EXPECT_EQ(Mem().scoopFlag, 0);
    EXPECT_GT(Mem().highChance, 0.9);
    EXPECT_EQ(random.Asked(), (std::vector<std::int32_t>{20, 20}));
}

TEST_F(CommunityDecisionTest, DeclareBothFactorBelowOneCountsAsOne) {
    // Mood 1 takes 20 off a stored 10: read as 1, the threshold is (1 - 1/2) x 100, never met.
    view.mood = 1;
    view.hole = SetOf("As 2d 3c 4h");
    view.board = SetOf("Ad 5s 6c 2h Kd");
    view.playersIn = 2;
    Cross()[23] = 10;
    Mem().lastBoardCount = 4;
    std::int32_t declare = 0;
    std::int32_t line = -1;
    ScriptedRandom random({5, 5});
    ChooseCrissCrossDeclaration(view, declare, line);
    // The product of two chances cannot pass 1, so a threshold of 50 rules out declaring both,
    // whatever the cards.
    EXPECT_NE(declare, 3);
    // A bold factor of 200 halves nothing away: with a sure low and a strong high, both.
    view.mood = 0;
    Cross()[23] = 200;
    // The first call has already seen the full board, so the count is put back to make the second
    // one estimate again.
    Mem().lastBoardCount = 4;
    random.Script({5, 5});
    ChooseCrissCrossDeclaration(view, declare, line);
    // With two players in and a factor of 200 the product must pass 0.25. Chances of 0.9 and 0.5
    // give 0.45, enough here but too little at a factor of 100, where the bar is 0.5.
    if (Mem().highChance * Mem().splitChance > 0.5 * 100 / 200.0) {
        EXPECT_EQ(declare, 3);
    }
}

}  // namespace

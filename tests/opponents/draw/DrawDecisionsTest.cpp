/*
 * Drives the Draw and Lowball decisions through a fake table and scripted random draws, checking
 * the action, the plan kept in memory and which random ranges were asked for. A typical test fills
 * the table, prepares the seat's memory with Decided, scripts the draws and makes one decision.
 * Helpers that take no table read the one given to SetCurrentDrawSeat, so tests calling them
 * directly set it first and clear it afterwards. Seat memory is shared between tests, so a test
 * must prepare its entry before relying on it.
 */
#include "opponents/draw/DrawDecisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/opponents/ScriptedRandom.h"
#include "tests/poker/cards/HandText.h"

namespace {

// A table of up to eight seats whose every answer a test sets.
struct FakeTable : DrawDecisionView {
    std::int32_t seat = 0;
    StrategyGroups groups;
    std::int16_t mood = 0;
    CardSet hand = handtext::SetOf("Kh Kc 9d 7s 2h");
    bool human = false;
    // By default nobody is in the hand, not even the acting seat, so a test switches on just the
    // opponents it wants counted.
    bool in[8] = {};
    std::int32_t drawn[8] = {};
    bool opened[8] = {};
    std::int32_t roundRaises[8] = {}, roundCalls[8] = {}, roundChecks[8] = {};
    std::int32_t handRaises[8] = {}, handCalls[8] = {}, handChecks[8] = {};
    bool canCheck = true, canRaise = true, mustCall = false;
    std::int32_t pot = 100, toCall = 0, smallBet = 10;
    bool home = false;
    double opponentRate = 1.0;  // above every loose test: opponents' actions disregarded
    std::int16_t sizeClass = 0;

    std::int32_t CurrentSeat() const override { return seat; }
    const StrategyGroups* Groups() const override { return &groups; }
    std::int16_t Mood() const override { return mood; }
    CardSet HandCards() const override { return hand; }
    bool IsLocalHuman() const override { return human; }
    // This and HasOpened answer false for a seat outside 0 to 7. The counters below index their
    // arrays directly, so they may be asked only about seats 0 to 7.
    bool IsInHand(std::int32_t s) const override { return s >= 0 && s < 8 && in[s]; }
    std::int32_t CardsDrawn(std::int32_t s) const override { return drawn[s]; }
    bool HasOpened(std::int32_t s) const override { return s >= 0 && s < 8 && opened[s]; }
    std::int32_t RoundRaises(std::int32_t s) const override { return roundRaises[s]; }
    std::int32_t RoundCalls(std::int32_t s) const override { return roundCalls[s]; }
    std::int32_t RoundChecks(std::int32_t s) const override { return roundChecks[s]; }
    std::int32_t HandRaises(std::int32_t s) const override { return handRaises[s]; }
    std::int32_t HandCalls(std::int32_t s) const override { return handCalls[s]; }
    std::int32_t HandChecks(std::int32_t s) const override { return handChecks[s]; }
    bool CanCheck() const override { return canCheck; }
    bool CanRaise() const override { return canRaise; }
    bool MustCall() const override { return mustCall; }
    std::int32_t Pot() const override { return pot; }
    std::int32_t AmountToCall() const override { return toCall; }
    bool IsHomeGame() const override { return home; }
    std::int32_t SmallBet() const override { return smallBet; }
    // The same rate is returned for each opponent and situation, so one field decides whether
    // opponents' actions count in an estimate.
    double EstimateOpponent(std::int32_t, std::int32_t, bool) const override { return opponentRate; }
    void SetBetSizeClass(std::int16_t c) override { sizeClass = c; }

    // Rates are in thousandths: DrawRate(14, 600) fills draw[40] and gives class 14 a chance of
    // 0.6. Lowball keeps its rates in another group with a different offset.
    void DrawRate(int c, int perMille) { groups.draw[26 + c] = static_cast<std::int16_t>(perMille); }
    void LowRate(int c, int perMille) { groups.lowball[25 + c] = static_cast<std::int16_t>(perMille); }
};

// An entry that has decided in this phase before, keeping its plan.
DrawSeatMemoryEntry& Decided(std::int32_t seat, std::int16_t phase, std::int16_t plan, std::int16_t handClass,
                             std::int16_t playersIn) {
    // The seat must be 0 to 7, since other seats have no entry to dereference. The result refers
    // to the shared entry itself, so later changes through it are seen by the decision code.
    DrawSeatMemoryEntry& m = *DrawSeatMemory(seat);
    m = DrawSeatMemoryEntry{};
    // A decision in a different phase analyses the hand again and may replace the plan given here.
    // Phase 1 goes with decisions before the draw and phase 2 with those after it.
    m.phase = phase;
    m.plan = plan;
    m.handClass = handClass;
    m.playersInSeen = playersIn;
    // Neutral factors leave the estimates equal to the strategy's own rates, so expected values
    // can be worked out by hand.
    m.chanceFactor = 1.0;
    std::fill(m.opponentFactor, m.opponentFactor + 8, 1.0);
    return m;
}

// Counts the draws made with range n, whatever values they returned.
int CountAsked(const ScriptedRandom& r, std::int32_t n) {
    return static_cast<int>(std::count(r.Asked().begin(), r.Asked().end(), n));
}

TEST(DrawDecisions, MemoryOnlyForSeatsZeroToSeven) {
    EXPECT_NE(DrawSeatMemory(0), nullptr);
    EXPECT_NE(DrawSeatMemory(7), nullptr);
    EXPECT_EQ(DrawSeatMemory(8), nullptr);
    EXPECT_EQ(DrawSeatMemory(-1), nullptr);
    FakeTable t;
    // A seat without memory takes the passive action: it checks if it can and otherwise calls.
    t.seat = 9;
    ScriptedRandom r;
    EXPECT_EQ(DecideDrawAction(t, 1, 3, 3, 1), ACTION_CHECK);
    t.canCheck = false;
    EXPECT_EQ(DecideLowballAction(t, 1, 3, 3), ACTION_CALL);
    // Starting from ones shows that the flags are really written: a one marks a card to throw
    // away, so five zeros keep the whole hand.
    std::int32_t flags[5] = {1, 1, 1, 1, 1};
    ChooseDrawDiscards(t, flags, 3);
    EXPECT_EQ(std::count(flags, flags + 5, 0), 5);
    EXPECT_TRUE(r.Asked().empty());
}

TEST(DrawDecisions, SlowPlayPassesOverSeatsThatCheckedOnce) {
    for (std::int16_t plan : {kPlanMonster, kPlanStrong}) {
        FakeTable t;
        t.in[1] = t.in[2] = true;
        // Both opponents have already checked, so the slow play is skipped and the seat bets
        // without asking for a random number.
        t.roundChecks[1] = t.roundChecks[2] = 1;
        Decided(0, 2, plan, 28, 3);
        ScriptedRandom r;
        EXPECT_EQ(DecideDrawAction(t, 0, 3, 3, 1), ACTION_BET);
        EXPECT_TRUE(r.Asked().empty());
        EXPECT_EQ(t.sizeClass, 3);

        // With seat 2 yet to check, slow playing is possible again, and the scripted 0 chooses it.
        t.roundChecks[2] = 0;
        r.Script({0});
        EXPECT_EQ(DecideDrawAction(t, 0, 3, 3, 1), ACTION_CHECK);
        // The range depends on the plan: a monster hand draws from 8 and a strong one from 5.
        EXPECT_EQ(r.Asked(), (std::vector<std::int32_t>{plan == kPlanMonster ? 8 : 5}));
    }
}

TEST(DrawDecisions, LevelThreeCallsOneTimeInThreeWhileLowerBluffsFold) {
    struct Row {
        std::int16_t plan;
        std::vector<std::int32_t> script;  // continue, step down, back to evaluate, raise
        BetAction expect;
    } rows[] = {
        {kPlanBluff3, {0, 99, 99, 0}, ACTION_CALL},
        {kPlanValue3, {0, 99, 99, 0}, ACTION_CALL},
        {kPlanBluff3, {0, 99, 99, 1}, ACTION_RAISE},
        {kPlanBluff2, {0, 99, 99, 0}, ACTION_FOLD},
        {kPlanBluff1, {0, 99, 99, 0}, ACTION_FOLD},
        {kPlanBluff1, {0, 0, 0}, ACTION_CALL},  // stepped down to calling
        {kPlanValue1, {0, 99, 99, 0}, ACTION_CALL},
    };
    for (const Row& row : rows) {
        FakeTable t;
        t.in[1] = true;
        t.canCheck = false;
        t.mustCall = true;
        t.toCall = 10;
        // Rates of 100 let the scripted 0 continue. The two rates of 50 below separate the other
        // scripted values, 0 being a hit and 99 a miss.
        for (int k = 18; k <= 20; ++k) t.groups.draw[k] = 100;
        t.groups.draw[21] = 50;
        t.groups.draw[22] = 50;
        Decided(0, 2, row.plan, 10, 2);
        ScriptedRandom r(std::initializer_list<std::int32_t>{});
        r.Script(row.script);
        // With the same draws, a final 0 makes level 3 call where the lower bluffs fold, while a
        // final 1 makes it raise.
        EXPECT_EQ(DecideDrawAction(t, 0, 2, 2, 1), row.expect) << "plan " << row.plan;
    }
}

TEST(DrawDecisions, PotOddsMarginNeverBelowMinusNineteen) {
    for (const auto& [chance, expect] : {std::pair{0.06, ACTION_CALL}, std::pair{0.04, ACTION_FOLD}}) {
        FakeTable t;
        t.canCheck = false;
        t.mustCall = true;
        t.pot = 100;
        t.toCall = 10;  // at the small bet: the margin loses two draws more
        t.groups.draw[0] = 200;
        DrawSeatMemoryEntry& m = Decided(0, 2, kPlanEvaluate, 10, 2);
        // The two rows give factors of 0.006 and 0.004, so the lowest price the seat will accept
        // lies between them.
        m.chanceFactor = chance / 10;  // no seats in hand: the estimate is the factor
        // Spread, three margin draws, then the three check-weight draws.
        ScriptedRandom r({0, 0, 0, 0, 199, 99});
        EXPECT_EQ(DecideDrawAction(t, 0, 2, 2, 1), expect) << chance;
    }
}

TEST(DrawDecisions, BetOutTriesFollowTheBlindMultiplier) {
    struct Row {
        std::int32_t multiplier, dealt, tries;
    } rows[] = {{1, 5, 0}, {2, 5, 2}, {4, 2, 6}, {2, 8, 1}};
    for (const Row& row : rows) {
        FakeTable t;
        t.in[1] = true;
        // The opponent's check rules out a slow play, so the range-100 draws counted below belong
        // to the tries at betting out.
        t.roundChecks[1] = 1;
        Decided(0, 1, kPlanMonster, 20, 2);
        ScriptedRandom r;
        // A 99 misses each try, so the full number of tries is used up before the monster plan
        // bets anyway.
        r.Script(std::vector<std::int32_t>(20, 99));
        EXPECT_EQ(DecideDrawAction(t, 1, row.dealt, 2, row.multiplier), ACTION_BET);
        // A multiplier of 1 gives no tries. At a multiplier of 2, five dealt seats give two tries
        // and eight give only one.
        EXPECT_EQ(CountAsked(r, 100), row.tries) << row.multiplier << " x " << row.dealt;
    }
    FakeTable t;
    t.groups.draw[59] = 50;
    Decided(0, 1, kPlanEvaluate, 14, 2);
    // Five dealt seats and a multiplier of 2 allow two tries against the rate of 50: 70 misses and
    // 10 hits.
    ScriptedRandom r({70, 10, 1});
    EXPECT_EQ(DecideDrawAction(t, 1, 5, 2, 2), ACTION_BET);
    EXPECT_EQ(t.sizeClass, 2);
}

TEST(DrawDecisions, AnOpenerAfterTheDrawBeatsLowClasses) {
    FakeTable t;
    t.in[1] = t.in[2] = true;
    t.opened[1] = true;
    t.DrawRate(14, 600);
    t.DrawRate(15, 600);
    DrawSeatMemoryEntry& m = Decided(0, 2, kPlanEvaluate, 14, 3);
    // The estimate functions take no table argument and read this one instead, so it must be set
    // before they are called.
    SetCurrentDrawSeat(&t);
    // Class 14 has a rate of 0.6 but gets no chance at all, because seat 1 has opened and the draw
    // is over.
    EXPECT_EQ(EstimateDrawWinChance(0, 3), 0.0);
    m.handClass = 15;
    // One class higher the opener no longer rules the hand out, and the rate applies once per
    // opponent: 0.6 x 0.6 = 0.36.
    EXPECT_NEAR(EstimateDrawWinChance(0, 3), 0.36, 1e-9);  // both opponents disregarded
    // The table is a local of the test, so a pointer left behind would dangle once the test ends.
    SetCurrentDrawSeat(nullptr);
}

TEST(DrawDecisions, AThreatCountsActionsWithRealWeights) {
    FakeTable t;
    t.in[3] = true;
    t.opponentRate = 0;  // a tight opponent: its actions count
    t.groups.draw[2] = 100;
    t.groups.draw[0] = 30;
    t.groups.draw[6] = 10;  // W6 0.1 per raise now
    t.groups.draw[9] = 20;  // drew one: 0.2
    t.DrawRate(16, 500);
    DrawSeatMemoryEntry& m = Decided(0, 2, kPlanEvaluate, 16, 2);
    SetCurrentDrawSeat(&t);
    t.handChecks[3] = 2;
    // Before the draw: 1 - 0.3 x 2 checks = 0.4; chance 1 - 0.5 x 0.4.
    EXPECT_NEAR(EstimateDrawWinChance(1, 2), 0.8, 1e-9);
    // After the draw: one raise this round doubles to 2, drew one.
    t.roundRaises[3] = t.handRaises[3] = 1;
    t.drawn[3] = 1;
    // The threat is 1 + 0.2 for the doubled raise + 0.2 for drawing one, or 1.4, so the chance
    // falls to 0.3. The two earlier checks no longer count, because none was made in this round.
    EXPECT_NEAR(EstimateDrawWinChance(0, 2), 1 - 0.5 * (1 + 0.2 + 0.2), 1e-9);
    // The same in Lowball: round counts not doubled; drew one is LW9.
    t.groups.lowball[9] = 20;
    t.groups.lowball[6] = 10;
    t.LowRate(16, 500);
    // Each weight unit is worth 0.00875 here, so 20 gives 0.175 and 10 gives 0.0875. The threat is
    // 1.2625 and the chance 0.36875.
    EXPECT_NEAR(EstimateLowballWinChance(0, 2, 0), 1 - 0.5 * (1 + 0.175 + 0.0875), 1e-9);
    // Lowball checks weigh L0 / 35 and count the round's checks after the draw.
    t.roundRaises[3] = t.handRaises[3] = 0;
    t.roundChecks[3] = 1;
    t.groups.lowball[0] = 7;
    t.groups.lowball[2] = 100;
    // The single check takes off 7 / 35 = 0.2, leaving a threat of 0.975 and a chance of 0.5125.
    EXPECT_NEAR(EstimateLowballWinChance(0, 2, 0), 1 - 0.5 * (1 + 0.175 - 0.2), 1e-9);
    m.playingDraw = true;
    // With a drawing class the opponent's actions drop out, leaving the plain rate of 500
    // thousandths.
    EXPECT_NEAR(EstimateLowballWinChance(0, 2, 0), 0.5, 1e-9);  // a drawing class's own rate
    SetCurrentDrawSeat(nullptr);
}

TEST(DrawDecisions, ADrawingClassReplacesTheMadeClassOnlyBeforeTheDraw) {
    FakeTable t;
    // The hand makes nothing better than a queen high but holds four cards to a straight, so it
    // has both a made class and a drawing class.
    t.hand = handtext::SetOf("9s Tc Jd Qs 2h");
    t.in[1] = true;
    t.DrawRate(2, 100);
    t.DrawRate(30, 400);
    DrawSeatMemoryEntry& m = Decided(0, 0, 0, 0, 0);
    SetCurrentDrawSeat(&t);
    ClassifyDrawSeatHand(1, 2);
    EXPECT_EQ(m.handClass, 30);
    EXPECT_TRUE(m.playingDraw);
    m.chanceFactor = 1.2;
    // The drawing class's rate of 0.4 is still scaled by the seat's factor, giving 0.48.
    EXPECT_NEAR(EstimateDrawWinChance(1, 2), 1.2 * 0.4, 1e-9);
    // No cards are left to come after the draw, so the same hand returns to its made class and the
    // drawing mark must be cleared.
    ClassifyDrawSeatHand(0, 2);
    EXPECT_EQ(m.handClass, 2);
    EXPECT_FALSE(m.playingDraw);
    SetCurrentDrawSeat(nullptr);
}

TEST(DrawDecisions, TheHumansDiscardsNeverBluff) {
    FakeTable t;
    t.human = true;
    // The bluff rates are set before the human's turn, so only the human flag keeps the bluffs
    // away; the computer seat below bluffs with the same rates.
    t.groups.draw[58] = 80;
    t.groups.draw[25] = 2000;
    Decided(0, 1, kPlanEvaluate, 16, 2);
    ScriptedRandom r;
    std::int32_t flags[5] = {};
    ChooseDrawDiscards(t, flags, 2);
    // The pair of kings is kept and the other three cards are thrown away.
    EXPECT_EQ((std::vector<int>(flags, flags + 5)), (std::vector<int>{0, 0, 1, 1, 1}));
    EXPECT_FALSE(DrawSeatMemory(0)->standPatBluff);
    t.human = false;
    r.Script({80, 0, 0});  // no two-card draw, then a one-card bluff
    ChooseDrawDiscards(t, flags, 2);
    // The flags are reused, so the earlier three discards must be overwritten. The bluff throws
    // only the deuce, as if four cards were worth keeping.
    EXPECT_EQ((std::vector<int>(flags, flags + 5)), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_TRUE(DrawSeatMemory(0)->oneCardBluff);
}

TEST(DrawDecisions, ALowballSeatKeepsADrawGamesBluffMark) {
    FakeTable t;
    t.hand = handtext::SetOf("Kh Qc Jd 9s 8h");
    t.groups.lowball[12] = 50;  // thresholds well above the chance
    t.groups.lowball[13] = 40;
    t.groups.lowball[14] = 30;
    DrawSeatMemoryEntry& m = Decided(0, 2, kPlanEvaluate, 12, 2);
    // The two halves of this test differ only in this mark, which alone turns a hand with no raise
    // level into a level 3 bluff.
    m.standPatBluff = true;
    SetCurrentDrawSeat(&t);
    ScriptedRandom r;
    EXPECT_EQ(ChooseLowballRaiseLevel(2), 1);
    EXPECT_EQ(m.plan, kPlanBluff3);
    m.standPatBluff = false;
    // The first call changed the plan, so it is put back before the second one.
    m.plan = kPlanEvaluate;
    EXPECT_EQ(ChooseLowballRaiseLevel(2), 0);
    EXPECT_EQ(m.plan, kPlanEvaluate);
    SetCurrentDrawSeat(nullptr);
}

TEST(DrawDecisions, LowballStrongPlansFromTheMadeLow) {
    struct Row {
        const char* hand;
        std::vector<std::int32_t> script;  // the bluff drive's draw, then the slow-play draw
        std::int16_t plan;
    } rows[] = {
        {"5h 4c 3d 2s Ah", {}, kPlanMonster},
        {"6h 4c 3d 2s Ah", {}, kPlanStrong},
        {"7h 4c 3d 2s Ah", {0, 7}, kPlanStrong},
        {"7h 4c 3d 2s Ah", {0, 8}, kPlanEvaluate},
        {"7h 6c 3d 2s Ah", {0, 4}, kPlanStrong},
        {"7h 6c 3d 2s Ah", {0, 5}, kPlanEvaluate},
    };
    for (const Row& row : rows) {
        FakeTable t;
        t.hand = handtext::SetOf(row.hand);
        // The entry is left in phase 1 while the decision comes after the draw, which forces a new
        // analysis and a new plan.
        DrawSeatMemoryEntry& m = Decided(0, 1, 0, 0, 2);
        ScriptedRandom r;
        // The last two pairs of rows sit on the edge of the slow-play draw: a seven-four low is
        // strong up to 7 and a seven-six low only up to 4.
        r.Script(row.script);
        DecideLowballAction(t, 0, 2, 2);
        EXPECT_EQ(m.phase, 2);
        if (row.plan != kPlanEvaluate) {
            EXPECT_EQ(m.plan, row.plan) << row.hand;
            EXPECT_EQ(CountAsked(r, 100), 0) << row.hand;
        } else {
            // Later steps of the same decision may still move an evaluating seat to another plan,
            // so the test only rules out the strong one.
            EXPECT_NE(m.plan, kPlanStrong) << row.hand;
        }
    }
}

TEST(DrawDecisions, ContinueRatesShrinkWithPlayersInDrawOnly) {
    FakeTable t;
    t.canCheck = false;
    t.groups.draw[18] = 60;
    t.groups.lowball[17] = 60;
    Decided(0, 1, kPlanEvaluate, 10, 2);
    SetCurrentDrawSeat(&t);
    // The rate of 60 shrinks to two thirds with four players and to half with five; after the
    // draw, six players leave a quarter.
    EXPECT_EQ(GetDrawContinueRate(1, 3, 4), 40);
    EXPECT_EQ(GetDrawContinueRate(1, 3, 5), 30);
    EXPECT_EQ(GetDrawContinueRate(0, 3, 6), 15);
    t.canCheck = true;
    // The same call gives 80 once checking is possible, so the reduced rate applies only when
    // staying in costs money.
    EXPECT_EQ(GetDrawContinueRate(0, 3, 6), 80);
    SetCurrentDrawSeat(nullptr);
}

}  // namespace

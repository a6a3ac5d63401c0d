#include "opponents/stud/FiveStudDecisions.h"

#include <set>
#include <vector>

#include "opponents/analysis/StudEnumeration.h"
#include "opponents/personality/StrategyGetters.h"
#include "opponents/stud/StudTurn.h"
#include "tests/opponents/ScriptedRandom.h"
#include "tests/opponents/stud/StudTableSupport.h"

namespace {

using namespace studtest;

class FiveStudTest : public StudTableFixture {
protected:
    void HeadsUp(std::int32_t game, std::int32_t firstSeat, std::vector<const char*> own,
                 std::vector<const char*> other) {
        Sit(0);
        Sit(1);
        for (const char* code : own) Deal(0, {code});
        for (const char* code : other) Deal(1, {code});
        StartHand(game, firstSeat);
    }
};

TEST(FiveStudWeights, AreTheShareOfHandsThatDoNotBeatTheCategory) {
    const struct {
        int category;
        double better;
    } cases[] = {{kCountTwoPair, 74628}, {kCountThreeOfAKind, 19716}, {kCountStraight, 9516}, {kCountFlush, 4408},
                 {kCountFullHouse, 664}, {kCountFourOfAKind, 40},       {kCountStraightFlush, 0}, {kCountFiveOfAKind, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FiveStudDrawingWeight(c.category), 1 - c.better / 2598960);
    EXPECT_EQ(FiveStudDrawingWeight(kCountPair), 0);
}

// The drawing value counts a fifth with two cards, two fifths with three, whole later, and
// nothing once the hand holds two pair.
TEST_F(FiveStudTest, DrawingValueByStreet) {
    const struct {
        std::vector<const char*> own;
        double scale;
    } cases[] = {{{"Kd", "2c"}, 0.2}, {{"Kd", "2c", "7h"}, 0.4}, {{"Kd", "2c", "7h", "9s"}, 1}, {{"Kd", "Kc", "2h", "2s"}, 0}};
    for (const auto& c : cases) {
        ClearStudSeatMemory();
        HeadsUp(kFiveStud, 0, c.own, {"3c", "4d", "6h", "8s"});
        const std::int32_t street = static_cast<std::int32_t>(c.own.size());
        StudSeatMemoryEntry& m = Analysed(0, street, 2, STUD_PLAN_REASSESS);
        m.loses[1] = 100;
        for (std::int16_t& n : m.completions) n = 0;
        m.completions[kCountTwoPair] = 50;
        EXPECT_DOUBLE_EQ(EstimateFiveStudWinChance(street, 2), 1 + c.scale * FiveStudDrawingWeight(kCountTwoPair))
            << street;
        Round().FreeArrays();
    }
}

// A seat whose board shows less than an opponent's lets a level plan act only on the board
// test's draw, taken before the raise test.
TEST_F(FiveStudTest, BoardTestGatesTheLevelPlans) {
    const struct {
        std::int32_t street;
        std::int16_t plan;
        std::int32_t draw;
        std::int32_t asked;
        bool acts;
    } cases[] = {
        {2, STUD_PLAN_RAISE_1, 0, 3, true}, {2, STUD_PLAN_RAISE_1, 1, 3, false}, {5, STUD_PLAN_RAISE_1, 0, 8, true},
        {5, STUD_PLAN_BLUFF_1, 1, 8, false}, {3, STUD_PLAN_RAISE_3, 2, 5, true}, {3, STUD_PLAN_RAISE_3, 1, 5, false},
    };
    for (const auto& c : cases) {
        ClearStudSeatMemory();
        std::vector<const char*> own = {"Kd", "2c", "7h", "9s", "Jd"};
        std::vector<const char*> other = {"3c", "Ac", "Ad", "Ah", "Td"};
        own.resize(c.street);
        other.resize(c.street);
        HeadsUp(kFiveStud, 0, own, other);
        RateFiveStudBoards();
        Analysed(0, c.street, 2, c.plan).loses[1] = 100;
        ScriptedRandom random({c.draw});
        DecideFiveStudAction(c.street, 2, 2, 1);
        EXPECT_EQ(StudSeatMemory(0)->boardFlag, 1);
        const std::vector<std::int32_t>& asked = random.Asked();
        ASSERT_GE(asked.size(), 2u);
        EXPECT_EQ(asked[0], c.asked);
        // The raise test starts with random(10); the default step with the reassess draw.
        EXPECT_EQ(asked[1], c.acts ? 10 : 100) << c.street << " " << c.plan << " " << c.draw;
        Round().FreeArrays();
    }
}

// On the fifth card, with no possible down card of an opponent beating the hand: the lock.
TEST_F(FiveStudTest, FifthCardLock) {
    HeadsUp(kFiveStud, 0, {"As", "Ks", "Qs", "Js", "Ts"}, {"2c", "3d", "4h", "5c", "7d"});
    RateFiveStudBoards();
    ScriptedRandom random({0});
    EXPECT_EQ(DecideFiveStudAction(5, 2, 2, 1), ACTION_CHECK);
    EXPECT_EQ(StudSeatMemory(0)->plan, STUD_PLAN_LOCK);
    EXPECT_EQ(random.Asked().back(), 8);
    EXPECT_EQ(Seat(0)->GetBetSizeClass(), 3);
}

TEST(FiveStudUpcardThreat, TableByStreet) {
    const struct {
        std::int32_t street;
        std::vector<const char*> up;
        std::int16_t threat;
    } cases[] = {
        {2, {"Ah"}, 4},
        {2, {"Kh"}, 1},
        {3, {"Jh", "Jc"}, 10},
        {3, {"7h", "7c"}, 8},
        {3, {"6h", "6c"}, 6},
        {4, {"6h", "6c", "6d"}, 10},
        {4, {"Qh", "Qc", "2d"}, 8},
        {4, {"2h", "7h", "Kh"}, 4},
        {4, {"5h", "6c", "7d"}, 4},
        {4, {"5h", "9c", "Kd"}, 0},
        {5, {"9h", "9c", "2d", "5s"}, 0},
        {5, {"Kh", "Kc", "2d", "5s"}, 6},
        {5, {"5h", "6c", "7d", "8s"}, 6},
        {5, {"5h", "6c", "7d", "9s"}, 3},
        {5, {"2h", "7h", "Kh", "Jh"}, 7},
    };
    for (const auto& c : cases) {
        CardSet up;
        for (const char* code : c.up) up.Add(CardOf(code));
        EXPECT_EQ(FiveStudUpcardThreat(up, c.street), c.threat) << c.street << " " << c.up[0] << c.up.back();
    }
}

// Board values: the up cards with one more card not showing anywhere; the lowest value for a
// seat out of the hand.
TEST_F(FiveStudTest, RatingTheBoards) {
    Sit(0);
    Sit(1);
    Sit(2);
    Deal(0, {"2d", "Ac", "As", "4d", "5d"});
    Deal(1, {"3c", "Ah", "7c", "7d", "Kd"});
    Deal(2, {"8c", "Jc", "Jd", "Js", "Kc"});
    StartHand(kFiveStud, 0);
    Seat(2)->SetHandState(kHandFolded);
    RateFiveStudBoards();
    // No ace is left for seat 1 (two show at seat 0): two pair, sevens and... aces with the seven.
    const HandValue one = GetFiveStudBoardValue(1);
    EXPECT_EQ(one.GetCategory(), kCategoryThreeOfAKind);
    EXPECT_EQ(one.GetRank(), kRankSeven);
    EXPECT_EQ(GetFiveStudBoardValue(2), StudValueOf(kCategoryHighCard, kRankNone));
    EXPECT_EQ(GetFiveStudBoardValue(0).GetCategory(), kCategoryThreeOfAKind);
}

class PassTrashTest : public StudTableFixture {};

// Facing a bet the seat raises one time in seven when it may, of the rest folds one time in
// four; when it can check it bets one time in seven. Every bet, raise and call takes a size.
TEST_F(PassTrashTest, RandomBetting) {
    const struct {
        bool facingBet;
        std::vector<std::int32_t> script;
        BetAction action;
        std::int16_t sizeClass;
    } cases[] = {
        {false, {3}, ACTION_CHECK, 0}, {false, {0, 1}, ACTION_BET, 2},  {true, {0, 0}, ACTION_RAISE, 1},
        {true, {1, 0}, ACTION_FOLD, 0}, {true, {1, 2, 2}, ACTION_CALL, 3},
    };
    for (const auto& c : cases) {
        ClearStudSeatMemory();
        Sit(0);
        Sit(1);
        StartHand(kPassTrash, c.facingBet ? 1 : 0);
        if (c.facingBet) Round().Bet(1);
        Follow();
        Seat(0)->SetBetSizeClass(0);
        ScriptedRandom random;
        random.Script(c.script);
        EXPECT_EQ(DecidePassTrashAction(3, 2, 2), c.action);
        EXPECT_EQ(Seat(0)->GetBetSizeClass(), c.sizeClass);
        Round().FreeArrays();
    }
}

// Passing keeps the four lowest cards of the best low; without five ranks the last three cards
// of the hand list (slots 2, 1, 0) go.
TEST_F(PassTrashTest, CardsToPass) {
    const struct {
        std::vector<const char*> dealt;
        std::vector<std::int32_t> slots;
        std::vector<const char*> kept;
    } cases[] = {
        {{"Ah", "Kd", "2c", "Qs", "3d", "Jc", "4h"}, {5, 3, 1}, {"Ah", "2c", "3d", "4h"}},
        {{"9h", "8d", "7c", "6s", "5d", "Tc", "Jh"}, {6, 5, 0}, {"8d", "7c", "6s", "5d"}},
        {{"Ah", "Ad", "2c", "2s", "3d", "3c", "4h"}, {2, 1, 0}, {"4h", "3c", "3d", "2s"}},
    };
    for (const auto& c : cases) {
        Sit(0);
        Seat(0)->ClearHandLists();
        for (const char* code : c.dealt) Deal(0, {code});
        std::int32_t slots[3] = {};
        ChooseTrashToPass(0, slots);
        EXPECT_EQ(std::vector<std::int32_t>(slots, slots + 3), c.slots) << c.dealt[0];
        const CardSet& kept = GetTrashKept(0);
        ASSERT_EQ(kept.GetCount(), 4);
        for (const char* code : c.kept) EXPECT_TRUE(kept.Contains(CardOf(code))) << code;
        EXPECT_EQ(GetTrashPassed(0).GetCount(), 3);
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(GetTrashPassed(0).Contains(CardOf(c.dealt[slots[k]])));
    }
}

// Two discards and the roll order 0-4 over the five others, each once; a source that keeps
// repeating still ends, on the lowest free slots.
TEST_F(PassTrashTest, DiscardsAndRollOrder) {
    for (int run = 0; run < 2000; ++run) {
        std::int32_t flags[7];
        std::int16_t order[7];
        ChooseTrashDiscards(0, flags, order);
        int discards = 0;
        std::set<std::int16_t> rolled;
        for (int i = 0; i < 7; ++i) {
            if (flags[i] == 1) {
                ++discards;
                EXPECT_EQ(order[i], -1);
            } else {
                EXPECT_EQ(flags[i], 0);
                rolled.insert(order[i]);
            }
        }
        EXPECT_EQ(discards, 2);
        EXPECT_EQ(rolled, (std::set<std::int16_t>{0, 1, 2, 3, 4}));
    }
    ScriptedRandom stuck;
    std::int32_t flags[7];
    std::int16_t order[7];
    ChooseTrashDiscards(0, flags, order);
    EXPECT_EQ(std::vector<std::int32_t>(flags, flags + 7), (std::vector<std::int32_t>{1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<std::int16_t>(order, order + 7), (std::vector<std::int16_t>{-1, -1, 0, 1, 2, 3, 4}));
}

TEST_F(PassTrashTest, DeclarationIsACoinToss) {
    ScriptedRandom random({0, 1});
    EXPECT_EQ(ChooseStudDeclaration(0), 1);
    EXPECT_EQ(ChooseStudDeclaration(0), 0);
    EXPECT_EQ(random.Asked(), (std::vector<std::int32_t>{2, 2}));
}

}  // namespace

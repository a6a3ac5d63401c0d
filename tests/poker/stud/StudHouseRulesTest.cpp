// Baseball's threes and fours, the queen-of-spades and empty-deck redeals, Pass the Trash's
// bookkeeping and the split showdowns, through whole hands with a stacked deck.
#include <algorithm>
#include <vector>

#include "engine/objects/CardSprite.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "tests/poker/stud/StudScriptSupport.h"

namespace {

using namespace studtest;

constexpr std::int32_t kCasinoHiLo = 4, kBaseball = 16, kHighChicago = 17, kMurder = 18, kTheBitch = 19,
                       kPassTheTrash = 22;

std::vector<std::uint8_t> Cards(PlayerSeat* seat) {
    std::vector<std::uint8_t> out;
    ObjectList* list = seat->GetHandList();
    for (std::int32_t i = 0; list && i < list->Count(); ++i)
        out.push_back(PlayerSeat::CardOfSprite(static_cast<CardSprite*>(list->At(i))).Code());
    return out;
}

// Three computers on seats 0-2, the button on 2: the deal goes 0, 1, 2.
class BaseballTest : public StudScriptTest {
protected:
    void SetUp() override {
        StudScriptTest::SetUp();
        Game(kBaseball);
        for (std::int32_t s : {0, 1, 2}) Seat(s, s == human_ ? kSeatHuman : kSeatComputer, 5000);
        Button(2);
    }
    std::int32_t human_ = -1;
};

// Down cards, then seat 0 shows a three, seat 1 a four and gets its extra card at once; no
// other three or four comes.
const std::vector<std::uint8_t> kThreeAndFour = {
    S(12), H(12), K(12), D(11), S(10), H(10),  // down
    H(1),  K(2),  D(5),  S(6),                 // street 3: three, four, its extra card, seat 2
    K(5),  S(7),  H(8),                        // 4
    D(9),  K(9),  S(0),                        // 5
    H(0),  D(0),  K(0),                        // 6
    S(11), H(11), K(11)};                      // 7

TEST_F(BaseballTest, AThreeShowingMatchesThePotAndAFourEarnsAnExtraCardAtOnce) {
    StackCards(kThreeAndFour);
    std::int32_t potBefore = -1, potAfter = -1;
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand([&](StudHandScript* hand) {
        // GetState() is the state before the one the script goes to next.
        if (hand->GetState() == 19 && potBefore < 0) potBefore = table_->GetBettingRound().GetPot();
        if (hand->GetState() == 23 && potAfter < 0) potAfter = table_->GetBettingRound().GetPot();
    }));
    const std::string log = looptest::LogSince(mark);
    EXPECT_EQ(players_.matchAsked, std::vector<std::int32_t>{0});
    EXPECT_EQ(Count(log, "bubble\t0\tMatch Pot"), 1u);
    EXPECT_EQ(potBefore, 30);
    EXPECT_EQ(potAfter, 60);
    ASSERT_EQ(table_->GetSeat(1)->GetExtraList()->Count(), 1);
    EXPECT_EQ(PlayerSeat::CardOfSprite(static_cast<CardSprite*>(table_->GetSeat(1)->GetExtraList()->At(0))).Code(), D(5));
    for (std::int32_t s : {0, 1, 2}) EXPECT_EQ(table_->GetSeat(s)->GetHandList()->Count(), 7) << s;
}

TEST_F(BaseballTest, DecliningTheMatchFoldsAndTheStreetGoesOn) {
    players_.matchPot = 0;
    StackCards(kThreeAndFour);
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(table_->GetSeat(0)->GetHandState(), kHandFolded);
    EXPECT_EQ(table_->GetSeat(0)->GetCash(), 5000 - 10);
    EXPECT_EQ(CurrentStudHand().playersIn, 2);
    EXPECT_EQ(table_->GetSeat(2)->GetHandList()->Count(), 7);
}

class HumanBaseballTest : public BaseballTest {
protected:
    void SetUp() override {
        human_ = 0;
        BaseballTest::SetUp();
    }
};

TEST_F(HumanBaseballTest, TheHumanAnswersOnThePanelWithoutAdviceOutsideTheTutorial) {
    StackCards(kThreeAndFour);
    ASSERT_TRUE(PlayHand());
    EXPECT_TRUE(players_.matchAsked.empty());
    EXPECT_EQ(panels_.matchSuggestions, std::vector<std::int32_t>{0});
    EXPECT_EQ(table_->GetSeat(0)->GetHandState() == kHandIn || table_->GetSeat(0)->GetHandState() == kHandAllIn, true);
}

TEST_F(BaseballTest, AThreeToAPlayerShortOfThePotPutsHimAllInAndEndsTheBetting) {
    table_->GetSeat(0)->SetCash(10 + 20);  // the ante, then 20 against a pot of 30
    table_->GetSeat(2)->SetCash(10);       // all in on the ante
    StackCards(kThreeAndFour);
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("bubble\t0\tAll-In"), std::string::npos);
    // Only seat 1 can act: its uncalled part came back and no round was bet.
    EXPECT_EQ(players_.matchAsked.size(), 1u);
    EXPECT_EQ(CurrentStudHand().noBetting, 1);
    EXPECT_TRUE(players_.decisions.empty());
}

TEST_F(BaseballTest, ThreesAreNotAskedWhileBettingIsOverForTheHand) {
    table_->GetSeat(1)->SetCash(10);  // all in on the ante
    table_->GetSeat(2)->SetCash(10);
    StackCards(kThreeAndFour);
    ASSERT_TRUE(PlayHand());
    EXPECT_TRUE(players_.matchAsked.empty());
    EXPECT_EQ(CurrentStudHand().noBetting, 1);
    EXPECT_TRUE(players_.decisions.empty());
}

TEST_F(BaseballTest, TheDeckRunningOutShowsTheBoxAndRedealsKeepingThePot) {
    // Seven players; all four fours face up on street 3 earn four extra cards: the 53rd is missing.
    for (std::int32_t s = 3; s < 8; ++s) Seat(s, kSeatComputer, 5000);
    Button(7);
    std::vector<std::uint8_t> order;
    for (std::uint8_t r : {12, 11, 10, 9, 8, 7, 5})
        for (std::uint8_t suit : {0x10, 0x20}) order.push_back(C(suit, r));
    for (std::uint8_t suit : {0x10, 0x20, 0x30, 0x40}) order.push_back(C(suit, 2));
    StackCards(order);
    std::int32_t redeals = 0;
    std::int32_t potAtRedeal = -1;
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand([&](StudHandScript* hand) {
        if (hand->GetState() == 27 && redeals++ == 0) {
            potAtRedeal = table_->GetBettingRound().GetPot();
            StackCards({S(12), H(12)});
        }
    }));
    const std::string log = looptest::LogSince(mark);
    EXPECT_EQ(Count(log, "msgbox\tOut of Cards\tYou just reached a nearly \"impossible\" state.  The Baseball deck is "
                         "out of cards!  House Rule is that the entire hand is anted again and redealt."),
              1u);
    EXPECT_GE(redeals, 1);
    EXPECT_GE(potAtRedeal, 70);
}

// Murder and The Bitch: the queen of spades face up ends the hand and everything is dealt again.
TEST_F(StudScriptTest, TheQueenOfSpadesShowingRedealsKeepingPotFoldsAndAntesAgain) {
    Game(kMurder);
    for (std::int32_t s : {0, 1, 2}) Seat(s, kSeatComputer, 5000);
    Button(2);
    // Street 3: nothing; seat 2 folds; street 4: seat 1 shows the queen.
    StackCards({H(12), K(12), D(11), H(11), K(10), D(10), H(5), K(6), D(7), H(8), S(10)});
    players_.decide = [](std::int32_t seat, std::int32_t street) {
        return seat == 2 && street == 3 ? ACTION_FOLD : ACTION_CHECK;
    };
    std::int32_t redeals = 0;
    std::int32_t potAfterAntes = -1;
    std::int32_t sawStateZero = 0;
    ASSERT_TRUE(PlayHand([&](StudHandScript* hand) {
        if (hand->GetState() == 27 && redeals++ == 0)
            StackCards({H(0), K(0), D(1), H(1), K(3), D(3), H(4), K(4), D(5), H(6), K(7), D(8), H(9), K(9)});
        if (hand->GetState() == 0 && redeals == 1 && sawStateZero++ == 0) potAfterAntes = table_->GetBettingRound().GetPot();
    }));
    EXPECT_EQ(redeals, 1);
    // Three antes, then the two players still in ante again; the folded seat gets no cards.
    EXPECT_EQ(potAfterAntes, 50);
    EXPECT_EQ(table_->GetSeat(2)->GetHandState(), kHandFolded);
    EXPECT_EQ(table_->GetSeat(2)->GetHandList()->Count(), 0);
    EXPECT_EQ(table_->GetSeat(0)->GetHandList()->Count(), 7);
    const auto street3 = std::count_if(players_.decisions.begin(), players_.decisions.end(),
                                       [](const Decision& d) { return d.seat == 0 && d.street == 3; });
    EXPECT_EQ(street3, 2);
    EXPECT_EQ(players_.markerResets, 3 + 1);
}

TEST_F(StudScriptTest, ARedealWithOnePlayerAbleToActDealsWithoutAntes) {
    Game(kTheBitch);
    Seat(0, kSeatComputer, 10);  // all in on the ante
    Seat(1, kSeatComputer, 5000);
    Button(1);
    StackCards({H(12), K(12), D(11), H(11), H(5), S(10)});
    std::int32_t redeals = 0;
    std::int32_t potAtRedeal = -1, potAfter = -1;
    ASSERT_TRUE(PlayHand([&](StudHandScript* hand) {
        if (hand->GetState() == 27 && redeals++ == 0) {
            potAtRedeal = table_->GetBettingRound().GetPot();
            StackCards({H(0), K(0), D(1), H(1), K(3), D(3), H(4), K(4), D(5), H(6), K(7), D(8), H(9), K(9)});
        }
        if (hand->GetState() == 0 && redeals == 1) potAfter = table_->GetBettingRound().GetPot();
    }));
    EXPECT_EQ(redeals, 1);
    EXPECT_EQ(potAfter, potAtRedeal);
}

TEST_F(StudScriptTest, HiLoPaysTheHalvesWithTheSecondWinAndSplitMarkers) {
    Game(kCasinoHiLo);
    for (std::int32_t s : {0, 1}) Seat(s, kSeatComputer, 5000);
    Button(1);
    // Seat 0 makes a wheel: the best low and a straight over seat 1's two pair, so it takes
    // both halves (code 13).
    Stack({{S(12), H(0), K(1), D(2), S(3), H(9), K(10)}, {S(11), H(11), K(6), D(7), S(8), H(5), K(5)}});
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_EQ(Count(log, "marker\t0\t3471\tshown"), 1u);
    EXPECT_EQ(Count(log, "marker\t0\t3472\tshown"), 1u);
    EXPECT_EQ(CurrentStudHand().actionCode, 13);
    EXPECT_EQ(CurrentStudHand().cuedSeat, 0);
    EXPECT_LT(table_->GetSeat(1)->GetCash(), 5000);
}

struct SplitCase {
    std::int32_t type;
    // Seat 0 holds the high hand; seat 1 the special card (down, so nothing is redealt).
    std::vector<std::vector<std::uint8_t>> hands;
    std::int32_t lowSeat;
};

class SpecialSplitTest : public StudScriptTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SpecialSplitTest, TheSpecialCardsHalfIsMarkedThree) {
    const SplitCase& c = GetParam();
    Game(c.type);
    for (std::int32_t s : {0, 1}) Seat(s, kSeatComputer, 5000);
    Button(1);
    Stack(c.hands);
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_EQ(Count(log, "marker\t0\t3471\tshown"), 1u);
    EXPECT_EQ(Count(log, "marker\t" + std::to_string(c.lowSeat) + "\t3475\tshown"), 1u);
    EXPECT_EQ(Count(log, "3470\tshown"), 0u);
    const std::int32_t code = CurrentStudHand().actionCode;
    EXPECT_TRUE(code == 15 || code == 16 || code == 8) << code;
}

INSTANTIATE_TEST_SUITE_P(
    Games, SpecialSplitTest,
    ::testing::Values(
        SplitCase{kTheBitch, {{H(12), K(12), D(12), S(12), H(5), K(6), D(7)}, {S(10), H(0), K(1), D(3), S(4), H(6), K(8)}}, 1},
        SplitCase{kHighChicago,
                  {{H(12), K(12), D(12), H(4), K(5), D(6), H(7)}, {S(11), H(0), K(1), D(3), S(4), H(6), K(8)}},
                  1}));

TEST_F(StudScriptTest, NoSpadeInTheHoleLeavesTheWholePotToTheHighHand) {
    Game(kHighChicago);
    for (std::int32_t s : {0, 1}) Seat(s, kSeatComputer, 5000);
    Button(1);
    Stack({{H(12), K(12), D(12), H(4), K(5), D(6), H(7)}, {D(11), H(0), K(1), D(3), S(4), H(6), K(8)}});
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_EQ(Count(log, "3475\tshown"), 0u);
    EXPECT_EQ(table_->GetSeat(0)->GetCash(), 5000 + 10);
    EXPECT_EQ(players_.spadeScans, 5);
}

// Pass the Trash: three computers pass to the next player in, discard two, roll the rest.
TEST_F(StudScriptTest, PassTheTrashPassesDiscardsAndRollsInTheChosenOrder) {
    Game(kPassTheTrash);
    for (std::int32_t s : {1, 3, 6}) Seat(s, kSeatComputer, 5000);
    Seat(5, kSeatComputer, 5000);
    Button(6);
    // Seat 5 folds in the first round: the passing skips it.
    players_.decide = [](std::int32_t seat, std::int32_t street) {
        return seat == 5 && street == 7 ? ACTION_FOLD : ACTION_CHECK;
    };
    std::vector<std::uint8_t> before[8], after[8];
    std::vector<std::vector<std::uint8_t>> rolls;
    ASSERT_TRUE(PlayHand([&](StudHandScript* hand) {
        if (hand->GetState() == 34)
            for (std::int32_t s : {1, 3, 6}) before[s] = Cards(table_->GetSeat(s));
        if (hand->GetState() == 39)
            for (std::int32_t s : {1, 3, 6}) after[s] = Cards(table_->GetSeat(s));
    }));
    EXPECT_EQ(CurrentStudHand().passTarget[1], 3);
    EXPECT_EQ(CurrentStudHand().passTarget[3], 6);
    EXPECT_EQ(CurrentStudHand().passTarget[6], 1);
    EXPECT_EQ(CurrentStudHand().passTarget[5], -1);
    // The stand-in passes slots 2, 1, 0: indices 4, 5, 6, appended to the receiver's list.
    for (auto [from, to] : {std::pair{1, 3}, {3, 6}, {6, 1}}) {
        ASSERT_EQ(after[to].size(), 7u);
        const std::vector<std::uint8_t> got(after[to].end() - 3, after[to].end());
        EXPECT_EQ(got, (std::vector<std::uint8_t>{before[from][4], before[from][5], before[from][6]})) << from;
    }
    // Discards: slots 0 and 1 (indices 6 and 5) leave; slots 2-6 roll in that order, so the
    // list ends kept 4 ... kept 0 = the passed-in card of slot 6 first.
    for (std::int32_t s : {1, 3, 6}) {
        const std::vector<std::uint8_t> end = Cards(table_->GetSeat(s));
        ASSERT_EQ(end.size(), 5u) << s;
        EXPECT_EQ(end, (std::vector<std::uint8_t>{after[s][0], after[s][1], after[s][2], after[s][3], after[s][4]})) << s;
        for (std::int32_t i = 0; i < 5; ++i) {
            auto* card = static_cast<CardSprite*>(table_->GetSeat(s)->GetHandList()->At(i));
            EXPECT_EQ(card->GetSprite()->GetView(), card->GetPicture()) << s << " " << i;
        }
    }
    // Rounds: after the deal, after the passing and after rolls 1-4; the fifth roll shows down.
    std::set<std::int32_t> streets;
    for (const Decision& d : players_.decisions) streets.insert(d.street);
    EXPECT_EQ(streets, (std::set<std::int32_t>{7, 8, 1, 2, 3, 4}));
    for (std::int32_t s : {1, 3, 6}) EXPECT_EQ(CurrentStudHand().declaration[s], 1);
}

class HumanTrashTest : public TutorialStudTest {};

TEST_F(HumanTrashTest, TheHumanPassesPicksAndDeclaresOnThePanelsFirst) {
    Game(kPassTheTrash);
    Seat(0, kSeatHuman, 5000);
    Seat(1, kSeatComputer, 5000);
    Button(1);
    players_.declaration = 0;  // the computers declare low; the tutorial suggests low to the human
    panels_.declareChoice = 1;
    panels_.passSlots = {6, 5, 4};                        // the last three dealt
    std::int32_t flags[7] = {0, 0, 0, 0, 0, 1, 1};        // the last two go
    std::int16_t order[7] = {4, 3, 2, 1, 0, -1, -1};      // roll slot 4 first
    std::copy(flags, flags + 7, panels_.pickerFlags);
    std::copy(order, order + 7, panels_.pickerOrder);
    std::vector<std::uint8_t> before, afterPass;
    ASSERT_TRUE(PlayHand([&](StudHandScript* hand) {
        if (hand->GetState() == 34) before = Cards(table_->GetSeat(0));
        if (hand->GetState() == 40 && afterPass.empty()) afterPass = Cards(table_->GetSeat(0));
    }));
    EXPECT_EQ(panels_.passOpens, 1);
    EXPECT_EQ(panels_.pickerOpens, 1);
    EXPECT_EQ(panels_.declareSuggestions, std::vector<std::int32_t>{2});
    EXPECT_EQ(CurrentStudHand().declaration[0], 1);
    EXPECT_EQ(CurrentStudHand().declaration[1], 2);
    // Slots 6, 5, 4 are indices 0, 1, 2: the seat's three last dealt cards went to seat 1.
    ASSERT_EQ(before.size(), 7u);
    const std::vector<std::uint8_t> seat1 = Cards(table_->GetSeat(1));
    EXPECT_EQ(table_->GetSeat(0)->GetHandList()->Count(), 5);
    EXPECT_EQ(seat1.size(), 5u);
}

}  // namespace

// Whole stud hands with a stacked deck, scripted decisions and panels answered at once: the
// deal, the bring-in and the highest hand showing, limits and caps, the seventh card, the
// showdown and the uncontested win.
#include <algorithm>

#include "engine/objects/CardSprite.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "tests/poker/stud/StudScriptSupport.h"

namespace {

using namespace studtest;

constexpr std::int32_t kCasinoStud = 3, kCasinoHiLo = 4, kHomeStud = 10, kFiveStud = 15;

std::int32_t CountActions(const std::vector<Decision>& ds, std::int32_t street, BetAction a) {
    return static_cast<std::int32_t>(
        std::count_if(ds.begin(), ds.end(), [&](const Decision& d) { return d.street == street && d.action == a; }));
}

BetAction Aggressive(std::int32_t, std::int32_t) {
    const BettingRound& round = CurrentTable()->GetBettingRound();
    return round.CanCheck() ? ACTION_BET : round.CanRaise() ? ACTION_RAISE : ACTION_CALL;
}

TEST_F(StudScriptTest, CasinoSevenCardHandFromTheBringInToTheShowdown) {
    Game(kCasinoStud);
    for (std::int32_t s : {0, 1, 2}) Seat(s, kSeatComputer, 5000);
    Button(2);
    // Seat 0 shows the deuce and brings in; seat 1 makes aces full.
    Stack({{S(5), H(7), K(0), D(9), S(3), K(10), H(1)},
           {S(12), H(12), K(12), D(12), S(8), H(3), D(4)},
           {K(11), D(11), H(10), S(9), H(2), D(6), K(6)}});
    bool seventhFaceDown = false;
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand([&](StudHandScript* hand) {
        if (hand->GetState() != 51 || seventhFaceDown) return;
        auto* card = static_cast<CardSprite*>(table_->GetSeat(1)->GetHandList()->At(0));
        seventhFaceDown = card && card->GetSprite() && card->GetSprite()->GetView() != card->GetPicture();
    }));
    const std::string log = looptest::LogSince(mark);
    EXPECT_TRUE(seventhFaceDown);
    EXPECT_EQ(Count(log, "bubble\t0\tBlind Open :\t$10"), 1u);
    EXPECT_EQ(Count(log, "Blind Open"), 1u);
    for (std::int32_t s : {0, 1, 2}) EXPECT_EQ(table_->GetSeat(s)->GetHandList()->Count(), 7) << s;
    // The 7th card landed face down and raised before the showdown laid it open.
    EXPECT_EQ(Count(log, "marker\t1\t3470\tshown"), 1u);
    EXPECT_EQ(Count(log, "3470\tshown"), 1u);
    EXPECT_EQ(players_.deals, 9);
    EXPECT_EQ(players_.showdowns, 9);
    // Everybody checked or called: 3 antes of 10 and the bring-in called twice.
    EXPECT_EQ(table_->GetSeat(1)->GetCash(), 5000 + 2 * 20);
    EXPECT_EQ(CurrentStudHand().street, 7);
    EXPECT_EQ(players_.markerResets, 3);
}

TEST_F(StudScriptTest, EqualLowUpCardsBringInFromTheFirstSeatAfterTheButton) {
    Game(kCasinoStud);
    for (std::int32_t s : {1, 4, 6}) Seat(s, kSeatComputer, 5000);
    Button(4);  // order after the button: 6, 1, 4
    Stack({{S(5), H(7), H(0)}, {S(12), H(12), K(0)}, {K(11), D(11), D(0)}});
    players_.decide = [](std::int32_t, std::int32_t) { return ACTION_FOLD; };
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_EQ(Count(log, "bubble\t6\tBlind Open :"), 1u);
    // Both others folded: the bring-in wins uncontested, cards still face down.
    EXPECT_EQ(table_->GetSeat(6)->GetCash(), 5000 + 20);
    EXPECT_EQ(CurrentStudHand().actionCode == 9 || CurrentStudHand().actionCode == 11, true);
    EXPECT_EQ(players_.uncontested, 3);
    EXPECT_EQ(table_->GetSeat(6)->GetHandList()->Count(), 3);
}

TEST_F(StudScriptTest, HighestHandShowingOpensEveryLaterStreetTiesToTheFirstAfterTheButton) {
    Game(kHomeStud);
    for (std::int32_t s : {0, 3, 5}) Seat(s, kSeatComputer, 5000);
    Button(5);  // order 0, 3, 5
    // Street 3: kings up at 3 and 5 (equal), seat 0 a four.
    Stack({{S(5), H(7), K(2), D(2)}, {S(12), H(12), K(11), D(0)}, {K(9), D(9), H(11), S(1)}});
    std::vector<std::int32_t> firstActor;
    std::int32_t lastStreet = -1;
    players_.decide = [&](std::int32_t seat, std::int32_t street) {
        if (street != lastStreet) firstActor.push_back(seat);
        lastStreet = street;
        return street == 4 ? ACTION_FOLD : ACTION_CHECK;
    };
    ASSERT_TRUE(PlayHand());
    ASSERT_GE(firstActor.size(), 2u);
    EXPECT_EQ(firstActor[0], 3);
    // Street 4: seat 0 pairs its fours showing and opens.
    EXPECT_EQ(firstActor[1], 0);
}

TEST_F(StudScriptTest, CompletingTheBringInAndTheRaiseCaps) {
    Game(kCasinoStud);
    for (std::int32_t s : {0, 1, 2}) Seat(s, kSeatComputer, 100000);
    Button(2);
    players_.decide = Aggressive;
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    const std::int32_t blind = table_->GetBlind(), small = table_->GetSmallBet();
    // The completion is a raise to the small bet; the next raises are full small bets.
    const std::size_t completion = log.find("\tRaise :\t$" + std::to_string(small - blind));
    ASSERT_NE(completion, std::string::npos);
    EXPECT_NE(log.find("\tRaise :\t$" + std::to_string(small), completion), std::string::npos);
    // The bring-in round: completion and three raises; later rounds: a bet and three raises.
    EXPECT_EQ(CountActions(players_.decisions, 3, ACTION_RAISE), 4);
    for (std::int32_t street : {4, 5, 6, 7}) {
        EXPECT_EQ(CountActions(players_.decisions, street, ACTION_BET), 1) << street;
        EXPECT_EQ(CountActions(players_.decisions, street, ACTION_RAISE), 3) << street;
    }
    // Small bets on streets 3 and 4, big ones from 5.
    EXPECT_NE(log.find("\tOpen :\t$" + std::to_string(small)), std::string::npos);
    EXPECT_NE(log.find("\tOpen :\t$" + std::to_string(table_->GetBigBet())), std::string::npos);
}

TEST_F(StudScriptTest, FiveCardStudDealsOneDownCardAndRatesBoardsBeforeEveryRound) {
    Game(kFiveStud);
    for (std::int32_t s : {2, 3}) Seat(s, kSeatComputer, 5000);
    Button(3);
    ASSERT_TRUE(PlayHand());
    for (std::int32_t s : {2, 3}) EXPECT_EQ(table_->GetSeat(s)->GetHandList()->Count(), 5);
    EXPECT_EQ(players_.boardRatings, 4);
    std::set<std::int32_t> streets;
    for (const Decision& d : players_.decisions) streets.insert(d.street);
    EXPECT_EQ(streets, (std::set<std::int32_t>{2, 3, 4, 5}));
}

TEST_F(StudScriptTest, EightPlayersAtSevenCardStudSeatTheOneBeforeTheButtonOutButNeverTheHuman) {
    Game(kHomeStud);
    for (std::int32_t s = 0; s < 8; ++s) Seat(s, s == 3 ? kSeatHuman : kSeatComputer, 5000);
    Button(4);  // the seat before the button is the human: seat 2 sits out
    ASSERT_TRUE(Deal());
    EXPECT_EQ(table_->GetSeat(2)->GetHandState(), kHandSittingOut);
    EXPECT_EQ(table_->GetSeat(2)->GetBettingPosition(), -1);
    EXPECT_EQ(table_->GetSeat(3)->GetBettingPosition(), 2);
    EXPECT_EQ(CurrentStudHand().playersDealt, 7);
    for (std::int32_t s = 0; s < 8; ++s) EXPECT_EQ(table_->GetSeat(s)->GetHandList()->Count(), s == 2 ? 0 : 2) << s;
}

TEST_F(StudScriptTest, FewerThanTwoPlayersDealNothingAndEndTheHand) {
    Game(kCasinoStud);
    Seat(1, kSeatComputer, 5000);
    Seat(2, kSeatComputer, 0);
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(table_->GetSeat(1)->GetHandList()->Count(), 0);
    EXPECT_EQ(players_.deals, 0);
}

TEST_F(StudScriptTest, AnAllInBringInLeavesTheStreetsDealtWithoutBetting) {
    Game(kCasinoStud);
    const std::int32_t ante = table_->GetAnte();
    Seat(0, kSeatComputer, ante + 5);  // left with 5, below the bring-in of 10
    Seat(1, kSeatComputer, 5000);
    Button(1);
    Stack({{S(5), H(7), K(0)}, {S(12), H(12), K(12)}});
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("bubble\t0\tAll-In"), std::string::npos);
    // The other seat called the 5 and nothing more was bet, yet every street was dealt.
    EXPECT_EQ(table_->GetSeat(0)->GetHandList()->Count(), 7);
    EXPECT_EQ(CurrentStudHand().noBetting, 1);
    EXPECT_LE(players_.decisions.size(), 1u);
}

TEST_F(StudScriptTest, HumanSeesHisCardsWithHoleMarkersAndTheSeventhFaceUp) {
    Game(kCasinoStud);
    Seat(0, kSeatHuman, 5000);
    Seat(1, kSeatComputer, 5000);
    Button(1);
    std::vector<ActionOpen> opens;
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    // Two hole markers at street 3 and again on street 7 (three down cards), and at the showdown.
    EXPECT_GE(Count(log, "marker\t0\t3710\tshown") + Count(log, "marker\t0\t3700\tshown"), 2u);
    auto* seventh = static_cast<CardSprite*>(table_->GetSeat(0)->GetHandList()->At(0));
    ASSERT_TRUE(seventh && seventh->GetSprite());
    EXPECT_EQ(seventh->GetSprite()->GetView(), seventh->GetPicture());
    // The action panel on the first street reads "Raise" and offers the completion.
    ASSERT_FALSE(panels_.actionOpens.empty());
    EXPECT_EQ(panels_.actionOpens[0].opened, 1);
    EXPECT_EQ(panels_.actionOpens[0].amount, table_->GetSmallBet() - table_->GetBlind());
}

}  // namespace

namespace {

using namespace studtest;

TEST_F(TutorialStudTest, CaptionsFollowTheStreetAndTheAdviceLightsAButton) {
    Game(3);
    Seat(0, kSeatHuman, 5000);
    Seat(1, kSeatComputer, 5000);
    Button(1);
    players_.decide = [](std::int32_t, std::int32_t) { return CurrentTable()->GetBettingRound().CanCheck() ? ACTION_CHECK : ACTION_CALL; };
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    const std::size_t third = log.find("caption\tWorst Card Showing Blind Open\t\n");
    ASSERT_NE(third, std::string::npos);
    const std::size_t fourth = log.find("caption\tHigh Hand Showing Opens\t\n", third);
    ASSERT_NE(fourth, std::string::npos);
    EXPECT_NE(log.find("caption\t\t\n", fourth), std::string::npos);
    ASSERT_FALSE(panels_.actionOpens.empty());
    EXPECT_EQ(panels_.actionOpens[0].highlighted, 1);
}

TEST_F(TutorialStudTest, BaseballsCaptionRotatesOneStepEachTimeTheHumanIsAskedOnStreetThree) {
    CurrentStudHand().baseballCaption = 2;  // lives across hands: the next showing is the third
    Game(16);
    Seat(0, kSeatHuman, 5000);
    Seat(1, kSeatComputer, 5000);
    Button(1);
    players_.decide = [](std::int32_t, std::int32_t) { return CurrentTable()->GetBettingRound().CanCheck() ? ACTION_CHECK : ACTION_CALL; };
    Stack({{S(12), H(12), K(12), D(11), S(10), H(10), K(10)}, {S(11), H(11), K(11), D(9), S(9), H(6), K(6)}});
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_EQ(Count(log, "caption\t4 Showing Receives Another Card\t"), 1u);
    EXPECT_EQ(CurrentStudHand().baseballCaption, 3);
    Stack({{S(12), H(12), K(12), D(11), S(10), H(10), K(10)}, {S(11), H(11), K(11), D(9), S(9), H(6), K(6)}});
    const std::size_t again = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(Count(looptest::LogSince(again), "caption\t3's and 9's Wild\t"), 1u);
}

TEST_F(TutorialStudTest, CancelOnTheBetPanelReopensTheActionPanelWithTheSameAdvice) {
    Game(10);
    Seat(0, kSeatHuman, 5000);
    Seat(1, kSeatComputer, 5000);
    Button(1);
    // Seat 0 shows the higher card and opens street 3.
    Stack({{S(5), H(7), K(12)}, {S(12), H(12), K(0)}});
    std::int32_t humanAdvice = 0;
    players_.decide = [&](std::int32_t seat, std::int32_t street) {
        if (seat == 0 && street == 3) ++humanAdvice;
        if (seat == 1) return ACTION_CHECK;
        return CurrentTable()->GetBettingRound().CanCheck() ? ACTION_BET : ACTION_CALL;
    };
    panels_.actions = {2, 1};
    panels_.betAmounts = {-1};
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(humanAdvice, 1);
    ASSERT_GE(panels_.actionOpens.size(), 2u);
    EXPECT_EQ(panels_.actionOpens[0].highlighted, 2);
    EXPECT_EQ(panels_.actionOpens[1].highlighted, 2);
    // Home games choose the amount on the bet panel.
    EXPECT_EQ(panels_.actionOpens[0].amount, -1);
}

}  // namespace

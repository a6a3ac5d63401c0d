// Whole draw hands with a stacked deck, scripted decisions and panels answered at once.
#include <algorithm>

#include "engine/objects/CardSprite.h"
#include "engine/text/TextLabel.h"
#include "poker/draw/DrawMoves.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "tests/poker/draw/DrawScriptSupport.h"

namespace {

using drawtest::DrawScriptTest;

// Cards: suit 0x10 clubs, 0x20 diamonds, 0x30 hearts, 0x40 spades; rank 0 two ... 12 ace.
constexpr std::uint8_t C(std::uint8_t suit, std::uint8_t rank) { return static_cast<std::uint8_t>(suit | rank); }
const std::vector<std::uint8_t> kLowNothing = {C(0x10, 0), C(0x20, 2), C(0x30, 4), C(0x40, 6), C(0x10, 8)};      // 2 4 6 8 T
const std::vector<std::uint8_t> kLowNothing2 = {C(0x20, 1), C(0x30, 3), C(0x40, 5), C(0x10, 7), C(0x20, 10)};   // 3 5 7 9 Q
const std::vector<std::uint8_t> kLowNothing3 = {C(0x30, 0), C(0x40, 2), C(0x10, 4), C(0x20, 6), C(0x30, 11)};   // 2 4 6 8 K
const std::vector<std::uint8_t> kJacks = {C(0x10, 9), C(0x20, 9), C(0x30, 1), C(0x40, 3), C(0x10, 5)};          // J J 3 5 7
const std::vector<std::uint8_t> kWheel = {C(0x20, 12), C(0x40, 0), C(0x10, 1), C(0x30, 2), C(0x20, 3)};         // A 2 3 4 5

std::int32_t CountRaises(const std::vector<drawtest::Decision>& ds, std::int32_t beforeDraw) {
    return static_cast<std::int32_t>(std::count_if(ds.begin(), ds.end(), [&](const drawtest::Decision& d) {
        return d.beforeDraw == beforeDraw && d.action == ACTION_RAISE;
    }));
}

TEST_F(DrawScriptTest, CasinoBlindsAndRaiseCapsWithThreePlayers) {
    Game(5);
    for (std::int32_t s : {0, 1, 2}) Seat(s, kSeatComputer, 1000);
    Button(2);
    players_.decide = [](std::int32_t, std::int32_t) {
        const BettingRound& round = CurrentTable()->GetBettingRound();
        return round.CanCheck() ? ACTION_BET : round.CanRaise() ? ACTION_RAISE : ACTION_CALL;
    };
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    // Seat 0 (after the button) posts the blind, seat 1 brings its total to the small bet.
    EXPECT_NE(log.find("bubble\t0\tBlind Open :\t$10"), std::string::npos);
    EXPECT_NE(log.find("bubble\t1\tBlind Raise :\t$15"), std::string::npos);
    // Three raises after the big blind before the draw, three after it.
    EXPECT_EQ(CountRaises(players_.decisions, 1), 3);
    EXPECT_EQ(CountRaises(players_.decisions, 0), 3);
    EXPECT_EQ(players_.deals, 9);  // three seats note three seats dealt
}

TEST_F(DrawScriptTest, CasinoHeadsUpPostsOneBlindOfTheSmallBet) {
    Game(5);
    for (std::int32_t s : {3, 6}) Seat(s, kSeatComputer, 1000);
    Button(6);
    players_.decide = [](std::int32_t, std::int32_t) { return ACTION_FOLD; };
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("bubble\t3\tBlind Open :\t$25"), std::string::npos);
    EXPECT_EQ(log.find("Blind Raise"), std::string::npos);
    // Seat 6 folds at once; seat 3 takes back its blind with the pot.
    EXPECT_EQ(table_->GetSeat(3)->GetCash(), 1000);
    EXPECT_EQ(CurrentDrawHand().actionCode, 10);
    EXPECT_EQ(players_.uncontested, 2);
}

TEST_F(DrawScriptTest, HomeGameAntesAndTakesTheHumansAmountsWithinTheLimits) {
    Game(12);
    Seat(0, kSeatHuman, 500);
    Seat(1, kSeatComputer, 500);
    Seat(2, kSeatComputer, 500);
    Button(2);
    // The human bets 20 before the draw and 40 after it; the computers call.
    panels_.actions = {2, 2};
    panels_.betAmounts = {20, 40};
    std::int32_t showdownPot = 0;
    ASSERT_TRUE(PlayHand([&](DrawHandScript* hand) {
        if (hand->GetState() == 33 && !showdownPot) showdownPot = table_->GetBettingRound().GetPot();
    }));
    ASSERT_EQ(panels_.betOpens.size(), 2u);
    EXPECT_FALSE(panels_.betOpens[0].raise);
    EXPECT_EQ(panels_.betOpens[0].cash, 490);  // after the ante of 10
    EXPECT_EQ(panels_.betOpens[0].minimum, 5);
    EXPECT_EQ(panels_.betOpens[0].maximum, 25);
    EXPECT_EQ(panels_.betOpens[1].maximum, 50);
    // No blinds: three antes, two bets called twice.
    EXPECT_EQ(showdownPot, 30 + 3 * 20 + 3 * 40);
    // Home amounts on the action panel come from the bet panel.
    EXPECT_EQ(panels_.actionOpens[0].amount, -1);
    EXPECT_EQ(panels_.actionOpens[0].opened, 0);
    EXPECT_EQ(CurrentDrawHand().anteMultiplier, 1);
}

TEST_F(DrawScriptTest, CancelOnTheBetPanelReopensTheActionPanelWithoutANewDecision) {
    Game(12);
    Seat(0, kSeatHuman, 500);
    Seat(1, kSeatComputer, 500);
    Button(1);
    panels_.actions = {2, 2};
    panels_.betAmounts = {-1, 10};
    ASSERT_TRUE(PlayHand());
    EXPECT_GE(panels_.actionOpens.size(), 3u);
    EXPECT_EQ(panels_.betOpens.size(), 2u);
    // Computers decide; the human, outside tutorial mode, is never asked.
    for (const auto& d : players_.decisions) EXPECT_EQ(d.seat, 1);
}

TEST_F(DrawScriptTest, JacksOrBetterRedealsUnopenedHandsWithDoublingAntesAndShowsTheOpeners) {
    Game(14);
    Seat(0, kSeatHuman, 1000);
    Seat(1, kSeatComputer, 1000);
    Seat(2, kSeatComputer, 1000);
    Button(2);
    // Seat 0 is dealt first. Nobody holds jacks in the first two deals; seat 1 does in the third.
    StackHands({kLowNothing, kLowNothing2, kLowNothing3});
    std::int32_t redeals = 0;
    // Computers always want to bet: below jacks that becomes a check; seat 2 folds to a bet.
    players_.decide = [](std::int32_t seat, std::int32_t beforeDraw) {
        const BettingRound& round = CurrentTable()->GetBettingRound();
        if (!beforeDraw) return round.CanCheck() ? ACTION_CHECK : ACTION_CALL;
        if (round.CanCheck()) return ACTION_BET;
        return seat == 2 ? ACTION_FOLD : ACTION_CALL;
    };
    panels_.actions = {1, 1, 1, 3};  // check in each deal, then fold to the open
    std::vector<std::int32_t> potsAtRedeal;
    ASSERT_TRUE(PlayHand([&](DrawHandScript* hand) {
        if (hand->GetState() == 25) {
            potsAtRedeal.push_back(table_->GetBettingRound().GetPot());
            ++redeals;
            if (redeals == 1) StackHands({kLowNothing2, kLowNothing3, kLowNothing});
            if (redeals == 2) StackHands({kLowNothing, kJacks, kLowNothing2});
        }
    }));
    ASSERT_EQ(redeals, 2);
    // The old pot stays: 30 of antes, then 60 more at x2, then 120 at x4.
    EXPECT_EQ(potsAtRedeal[0], 30);
    EXPECT_EQ(potsAtRedeal[1], 90);
    EXPECT_EQ(players_.anteMultipliers.back(), 4);
    // The human, below jacks, saw the open button locked while the pot was unopened.
    ASSERT_GE(panels_.actionOpens.size(), 2u);
    EXPECT_EQ(panels_.actionOpens[0].lock, 1);
    // Seat 1 opened with jacks and took the pot uncontested: its openers are shown.
    PlayerSeat* opener = table_->GetSeat(1);
    EXPECT_EQ(opener->GetOpenedFlag(), 1);
    EXPECT_EQ(CurrentDrawHand().reactingSeat, 1);
    EXPECT_GE(opener->GetCash(), 1000);
    auto* card = static_cast<CardSprite*>(opener->GetHandList()->At(0));
    ASSERT_TRUE(card && card->GetSprite());
    EXPECT_EQ(card->GetSprite()->GetView(), card->GetPicture());
    EXPECT_EQ(players_.resets, 3 + 2);  // three seats at the deal, all eight at each redeal
}

TEST_F(DrawScriptTest, AnAllInSeatStillDrawsAndShowsDown) {
    Game(5);
    Seat(0, kSeatComputer, 1000);
    Seat(1, kSeatComputer, 30);
    Seat(2, kSeatComputer, 1000);
    Button(2);
    players_.decide = [](std::int32_t, std::int32_t) {
        const BettingRound& round = CurrentTable()->GetBettingRound();
        return round.CanRaise() ? ACTION_RAISE : round.CanCheck() ? ACTION_CHECK : ACTION_CALL;
    };
    std::vector<std::int32_t> drew(8, -2);
    players_.discard = [&](std::int32_t seat, std::int32_t flags[5]) {
        flags[0] = 1;
        drew[seat] = 1;
    };
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(drew[1], 1);
    EXPECT_EQ(table_->GetSeat(1)->GetDrawCount(), 1);
    EXPECT_EQ(table_->GetSeat(1)->GetHandList()->Count(), 5);
    EXPECT_EQ(players_.showdowns, 3 * 3);
}

TEST_F(DrawScriptTest, LowballPaysTheLowestHandAndNobodyCommentsOnDraws) {
    Game(13);
    for (std::int32_t s : {0, 1, 2}) Seat(s, kSeatComputer, 1000);
    Button(2);
    StackHands({kJacks, kWheel, kLowNothing});
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(table_->GetSeat(1)->GetCash(), 1000 + 20);
    EXPECT_NE(looptest::LogSince(mark).find("label\t1\t5-4-3-2-A"), std::string::npos);
    EXPECT_EQ(CurrentDrawHand().reactingSeat, 1);
}

TEST_F(DrawScriptTest, ATieSplitsThePotWithResultCode13) {
    Game(12);
    for (std::int32_t s : {0, 1, 2}) Seat(s, kSeatComputer, 1000);
    Button(2);
    const std::vector<std::uint8_t> a = {C(0x10, 12), C(0x10, 11), C(0x20, 10), C(0x30, 9), C(0x40, 7)};
    const std::vector<std::uint8_t> b = {C(0x20, 12), C(0x30, 11), C(0x40, 10), C(0x10, 9), C(0x20, 7)};
    StackHands({a, b, kLowNothing});
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(CurrentDrawHand().actionCode, 13);
    EXPECT_EQ(table_->GetSeat(0)->GetCash(), 1000 + 5);
    EXPECT_EQ(table_->GetSeat(1)->GetCash(), 1000 + 5);
    EXPECT_EQ(table_->GetSeat(2)->GetCash(), 1000 - 10);
}

TEST_F(DrawScriptTest, EightSeatsDrawingFiveEachRunPastTheDeckIntoTheDiscards) {
    Game(12);
    Seat(0, kSeatHuman, 1000);
    for (std::int32_t s = 1; s < 8; ++s) Seat(s, kSeatComputer, 1000);
    Button(7);
    players_.discard = [](std::int32_t, std::int32_t flags[5]) {
        for (int i = 0; i < 5; ++i) flags[i] = 1;
    };
    panels_.discardMarks = [](std::int32_t marks[6]) { marks[1] = marks[2] = marks[3] = 1; };
    ASSERT_TRUE(PlayHand());
    for (std::int32_t s = 0; s < 8; ++s) EXPECT_EQ(table_->GetSeat(s)->GetHandList()->Count(), 5) << s;
    EXPECT_EQ(table_->GetSeat(0)->GetDrawCount(), 3);
    // The human's discards were taken once: the panel's answer does not outlive the draw.
    EXPECT_EQ(panels_.results[static_cast<int>(TablePanel::Discard)], 0);
}

TEST_F(DrawScriptTest, FewerThanTwoPlayersEndAtOnce) {
    Game(12);
    Seat(0, kSeatHuman, 1000);
    Seat(1, kSeatComputer, 0);
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(CurrentDrawHand().playersDealt, 1);
    EXPECT_EQ(table_->GetSeat(0)->GetHandList()->Count(), 0);
}

}  // namespace

// Whole community-card hands with a stacked deck, scripted decisions and panels answered at once.
#include <algorithm>
#include <random>

#include "engine/settings/Random.h"
#include "engine/text/TextLabel.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "tests/poker/community/CommunityScriptSupport.h"

namespace {

using commtest::C;
using commtest::CommunityScriptTest;
using commtest::TutorialCommunityTest;

constexpr std::int32_t kCasinoHoldem = 0, kCasinoOmahaHiLo = 2, kHomeHoldem = 7, kCincinnati = 20, kCrissCross = 21;

// The number of board cards stands for the betting round: in hold'em 0 is before the flop, then
// come 3, 4 and 5.
std::int32_t CountActions(const std::vector<commtest::Decision>& ds, std::int32_t board, BetAction a) {
    return static_cast<std::int32_t>(
        std::count_if(ds.begin(), ds.end(), [&](const commtest::Decision& d) { return d.boardCount == board && d.action == a; }));
}

// The search goes on one character after each hit, so overlapping matches count as well.
std::size_t Count(const std::string& log, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
}

// Seats 2, 5 and 6 have cash and get positions 0, 1 and 2 in seat order, although the button is
// set at seat 2. Seat 3 lies between them without cash: it gets -1 and uses up no number, so seat
// 5 still follows seat 2 directly.
TEST_F(CommunityScriptTest, PositionsCountFromSeatZeroAndSeatsWithoutCashSitOut) {
    Game(kCasinoHoldem);
    for (std::int32_t s : {2, 5, 6}) Seat(s, kSeatComputer, 1000);
    Seat(3, kSeatComputer, 0);
    Button(2);
    ASSERT_TRUE(Deal());
    EXPECT_EQ(table_->GetSeat(2)->GetBettingPosition(), 0);
    EXPECT_EQ(table_->GetSeat(5)->GetBettingPosition(), 1);
    EXPECT_EQ(table_->GetSeat(6)->GetBettingPosition(), 2);
    EXPECT_EQ(table_->GetSeat(3)->GetBettingPosition(), -1);
    EXPECT_EQ(table_->GetSeat(3)->GetHandState(), kHandSittingOut);
    EXPECT_EQ(players_.seatHands, 3);
    EXPECT_EQ(CurrentCommunityHand().playersDealt, 3);
    // Two rounds of hole cards, the first to the seat after the button.
    for (std::int32_t s : {2, 5, 6}) EXPECT_EQ(table_->GetSeat(s)->GetHandList()->Count(), 2);
    EXPECT_EQ(table_->GetBoard()->GetHandList()->Count(), 0);
}

TEST_F(CommunityScriptTest, OnePlayerWithCashIsDealtNothingAndTheButtonStays) {
    Game(kCasinoHoldem);
    Seat(4, kSeatComputer, 1000);
    Seat(5, kSeatComputer, 0);
    // The dealer seat is set directly to a known number, which the check after the deal compares
    // with.
    table_->SetDealerSeat(1);
    ASSERT_TRUE(Deal());
    EXPECT_EQ(table_->GetSeat(4)->GetHandList()->Count(), 0);
    EXPECT_EQ(table_->GetDealerSeat(), 1);
    // With nothing dealt, the hand script itself must also end and report the hand as over. It is
    // handed to cycle_ and not deleted here; GetChild() turning null shows that it has finished.
    auto* hand = new CommunityHandScript(cycle_);
    cycle_->SetChild(hand);
    // The limit of ten steps turns a script that hangs into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 10 && cycle_->GetChild(); ++i) Step();
    EXPECT_EQ(cycle_->GetChild(), nullptr);
    EXPECT_TRUE(table_->IsHandOver());
}

// Seat 0 has a pair of aces against 2-7 and 3-8. The board of J, 5, 9, Q and 4 pairs nobody and
// makes no straight or flush, so the aces win whatever is bet.
TEST_F(CommunityScriptTest, CasinoBlindsRaiseCapsAndTheBoardOfAThreeHandedHoldemHand) {
    Game(kCasinoHoldem);
    for (std::int32_t s : {0, 1, 2}) Seat(s, kSeatComputer, 5000);
    Button(2);
    players_.decide = [](std::int32_t, std::int32_t) {
        const BettingRound& round = CurrentTable()->GetBettingRound();
        // Everybody bets if the round is unopened, raises while that is allowed and calls after
        // that, so each round runs up to its cap.
        return round.CanCheck() ? ACTION_BET : round.CanRaise() ? ACTION_RAISE : ACTION_CALL;
    };
    // Seat 0 holds aces; the board gives nobody better.
    StackHand({{C(0x40, 12), C(0x30, 12)}, {C(0x10, 0), C(0x20, 5)}, {C(0x30, 1), C(0x10, 6)}},
              {C(0x20, 9), C(0x10, 3), C(0x40, 7), C(0x30, 10), C(0x20, 2)});
    // The mark is taken before play, so that the log read afterwards holds this hand's lines only.
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("bubble\t0\tBlind Open :"), std::string::npos);
    EXPECT_NE(log.find("bubble\t1\tBlind Raise :"), std::string::npos);
    // Four raises before the flop, the big blind's among them; three in each later round.
    EXPECT_EQ(CountActions(players_.decisions, 0, ACTION_RAISE), 3);
    // The opening bet is not a raise: one bet and three raises make four steps, as many as the two
    // blinds and three raises before the flop.
    for (std::int32_t board : {3, 4, 5}) EXPECT_EQ(CountActions(players_.decisions, board, ACTION_RAISE), 3) << board;
    EXPECT_EQ(table_->GetBoard()->GetHandList()->Count(), 5);
    EXPECT_EQ(CurrentCommunityHand().boardCount, 5);
    EXPECT_EQ(players_.flops, 9);
    EXPECT_EQ(players_.showdowns, 9);
    EXPECT_GT(table_->GetSeat(0)->GetCash(), 5000);
    EXPECT_EQ(Count(log, "marker\t0\t3470\tshown"), 1u);
    // The same count without the seat: together with the line above it shows that no other seat
    // got the marker.
    EXPECT_EQ(Count(log, "3470\tshown"), 1u);
}

TEST_F(CommunityScriptTest, HeadsUpPostsOneBlindOfTheSmallBetAndAFoldWinsUncontested) {
    Game(kCasinoHoldem);
    for (std::int32_t s : {3, 6}) Seat(s, kSeatComputer, 1000);
    Button(6);
    // Everybody folds when asked. Seat 3 has already posted the blind, so the first fold by the
    // other seat ends the hand.
    players_.decide = [](std::int32_t, std::int32_t) { return ACTION_FOLD; };
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("bubble\t3\tBlind Open :\t$" + std::to_string(table_->GetSmallBet())), std::string::npos);
    EXPECT_EQ(log.find("Blind Raise"), std::string::npos);
    // Seat 3 ends with the 1000 it began with, so its blind came back to it.
    EXPECT_EQ(table_->GetSeat(3)->GetCash(), 1000);
    EXPECT_EQ(players_.uncontested, 2);
    // A hand won by a fold skips the showdown, and the board stays empty.
    EXPECT_EQ(CurrentCommunityHand().showdown, 0);
    EXPECT_EQ(table_->GetBoard()->GetHandList()->Count(), 0);
}

TEST_F(CommunityScriptTest, HomeAntesAllInReturnTheSurplusAndTheBoardStillComesOut) {
    Game(kHomeHoldem);
    const std::int32_t ante = table_->GetAnte();
    // Seat 1 is given one less than the ante. With an ante of 1 it would have no cash and sit out,
    // and the short all-in would go untested.
    ASSERT_GT(ante, 1);
    Seat(0, kSeatComputer, ante);      // exactly the ante: all in
    Seat(1, kSeatComputer, ante - 1);  // short: all in with less
    Seat(2, kSeatComputer, 1000);
    Button(2);
    // Collects the script's states during play, so that the check below can tell that state 4 did
    // not occur.
    std::vector<std::int32_t> states;
    ASSERT_TRUE(PlayHand([&](CommunityHandScript* h) { states.push_back(h->GetState()); }));
    // Seats 0 and 1 are all in from the ante, which leaves seat 2 nobody to bet against, so no
    // player is asked for a move. The five board cards must come out all the same.
    EXPECT_TRUE(players_.decisions.empty());
    EXPECT_EQ(table_->GetBoard()->GetHandList()->Count(), 5);
    // Nobody bet: the hand went from the deal to the showdown.
    EXPECT_EQ(std::count(states.begin(), states.end(), 4), 0);
    EXPECT_EQ(CurrentCommunityHand().noBetting, 1);
}

TEST_F(TutorialCommunityTest, TutorialHumanSeesTheFirstRoundLineAndTheAdviceHighlighted) {
    Game(kCasinoHoldem);
    Seat(0, kSeatHuman, 1000);
    Seat(1, kSeatComputer, 1000);
    Seat(2, kSeatComputer, 1000);
    Button(2);
    // The advice for the human comes from the same callback as the computers' moves: seat 0 is
    // told to raise, and the panel is expected to open with entry 2 highlighted.
    players_.decide = [](std::int32_t seat, std::int32_t) { return seat == 0 ? ACTION_RAISE : ACTION_CALL; };
    std::string line1, line2;
    bool seen = false;
    ASSERT_TRUE(PlayHand([&](CommunityHandScript* h) {
        // Back to waiting on the panel after the display (the script holds the state before the next).
        if (!seen && !panels_.actionOpens.empty() && h->GetState() == 5) {
            // Only the first sighting is kept. The labels have to be read during the hand, and
            // later visits to state 5 must not overwrite the two lines.
            seen = true;
            line1 = table_->GetHintLabel(0)->GetText();
            line2 = table_->GetHintLabel(1)->GetText();
        }
    }));
    EXPECT_EQ(table_->GetTutorialMode(), 1);
    EXPECT_EQ(line1, "Blind Open and Raise in First Round");
    EXPECT_EQ(line2, "");
    // An assertion and not an expectation, as the lines below read the first entry.
    ASSERT_FALSE(panels_.actionOpens.empty());
    EXPECT_EQ(panels_.actionOpens[0].highlighted, 2);
    EXPECT_EQ(panels_.actionOpens[0].opened, 1);
}

TEST_F(TutorialCommunityTest, CancelledBetPanelReopensTheActionPanelWithoutANewDecision) {
    Game(kHomeHoldem);
    Seat(0, kSeatHuman, 1000);
    Seat(1, kSeatComputer, 1000);
    Button(1);
    players_.decide = [](std::int32_t seat, std::int32_t) {
        const BettingRound& round = CurrentTable()->GetBettingRound();
        return seat == 0 ? ACTION_BET : round.CanCheck() ? ACTION_CHECK : ACTION_CALL;
    };
    // The two lists are used together: the human picks entry 2, cancels the bet panel with -1,
    // then picks entry 2 again on the reopened action panel and bets 10.
    panels_.actions = {2, 2};
    panels_.betAmounts = {-1, 10};
    const std::size_t mark = looptest::LogMark();
    // Minus one means not yet taken. If the action panel did not open a second time, the value
    // would stay there and fail the check below.
    std::int32_t humanDecisionsBefore = -1;
    ASSERT_TRUE(PlayHand([&](CommunityHandScript*) {
        // The human's decisions are counted once, when the second opening is first seen. A count
        // at the end would also take in the later betting rounds. One decision at this point shows
        // that the cancelled bet did not ask for new advice.
        if (humanDecisionsBefore < 0 && panels_.actionOpens.size() == 2)
            humanDecisionsBefore = static_cast<std::int32_t>(std::count_if(
                players_.decisions.begin(), players_.decisions.end(), [](const commtest::Decision& d) { return d.seat == 0; }));
    }));
    ASSERT_GE(panels_.actionOpens.size(), 2u);
    // The reopened panel has to show the advice from the first opening.
    EXPECT_EQ(panels_.actionOpens[1].highlighted, panels_.actionOpens[0].highlighted);
    EXPECT_EQ(humanDecisionsBefore, 1);
    const std::string log = looptest::LogSince(mark);
    (void)log;
}

// Seat 0 holds A-2 of clubs with two kings, and the board is 3, 5 and 8 of clubs, 4 of hearts and
// 7 of diamonds. With two cards from the hand and three from the board, A-2 makes A-2-3-4-5 for
// low and an ace-high club flush for high. Seat 1 holds J-J-10-Q, so it has no two low cards to
// play and only a pair of jacks for high.
TEST_F(CommunityScriptTest, OmahaHiLoScoopWithHighAndLowMarkers) {
    Game(kCasinoOmahaHiLo);
    Seat(0, kSeatComputer, 2000);
    Seat(1, kSeatComputer, 2000);
    Button(1);
    // Seat 0: A-2 of clubs for the nut low and a club flush; seat 1 nothing low.
    StackHand({{C(0x10, 12), C(0x10, 0), C(0x40, 11), C(0x30, 11)}, {C(0x20, 9), C(0x30, 9), C(0x40, 8), C(0x20, 10)}},
              {C(0x10, 1), C(0x10, 3), C(0x10, 6), C(0x30, 11 - 9), C(0x20, 12 - 7)});
    const std::size_t mark = looptest::LogMark();
    ASSERT_TRUE(PlayHand());
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("marker\t0\t3471\tshown"), std::string::npos);
    EXPECT_NE(log.find("marker\t0\t3472\tshown"), std::string::npos);
    // The cut-off number matches 3470, 3471 and 3472 alike, so seat 1 may have none of these
    // markers.
    EXPECT_EQ(log.find("marker\t1\t347"), std::string::npos);
    // Both seats began with 2000, so the sum shows that no chips were lost or made in the payout.
    EXPECT_EQ(table_->GetSeat(1)->GetCash() + table_->GetSeat(0)->GetCash(), 4000);
    EXPECT_GT(table_->GetSeat(0)->GetCash(), 2000);
    EXPECT_EQ(CurrentCommunityHand().actionCode, 13 + 0 * 1);
}

// The cards are not stacked here, so the split card is checked only for its range of 1 to 4, while
// the number of board cards is exact.
TEST_F(CommunityScriptTest, CincinnatiTurnsFourBoardCardsAndSplitsBySuit) {
    Game(kCincinnati);
    Seat(0, kSeatComputer, 2000);
    Seat(1, kSeatComputer, 2000);
    Button(1);
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(table_->GetBoard()->GetHandList()->Count(), 4);
    EXPECT_GE(table_->GetSplitCardNumber(), 1);
    EXPECT_LE(table_->GetSplitCardNumber(), 4);
    EXPECT_EQ(CurrentCommunityHand().boardCount, 4);
}

TEST_F(TutorialCommunityTest, CrissCrossTakesTheHumansDeclarationThenTheComputers) {
    Game(kCrissCross);
    Seat(0, kSeatHuman, 2000);
    Seat(1, kSeatComputer, 2000);
    Seat(2, kSeatComputer, 2000);
    Button(2);
    // The computers' declarations come from players_ and the human's from panels_, so each source
    // is set before play.
    players_.declaration = 3;
    players_.bothLine = 1;
    panels_.declareChoice = 3;
    panels_.declareLine = 2;
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(table_->GetBoard()->GetHandList()->Count(), 5);
    // One suggestion for three players: the panel is for the human alone.
    ASSERT_EQ(panels_.declareSuggestions.size(), 1u);
    EXPECT_EQ(panels_.declareSuggestions[0], 5);
    const CommunityHandState& hand = CurrentCommunityHand();
    EXPECT_EQ(hand.declaration[0], 3);
    EXPECT_EQ(hand.bothLine[0], 1);
    EXPECT_EQ(hand.declaration[1], 3);
    EXPECT_EQ(hand.bothLine[2], 1);
}

// Many hands of every game, random moves and stacks: money is conserved and paid out, no card
// is dealt twice and every hand ends.
TEST_F(CommunityScriptTest, RandomHandsOfEveryGameConserveMoneyAndEnd) {
    // One generator with a fixed seed drives games, stacks and moves alike, so adding a draw
    // anywhere changes all the hands after it.
    std::mt19937 rng(7);
    const std::int32_t games[] = {0, 1, 2, 7, 8, 9, 20, 21};
    // Forty rounds over eight games play each game five times.
    for (std::int32_t round = 0; round < 40; ++round) {
        const std::int32_t game = games[round % 8];
        Game(game, 1 + static_cast<std::int32_t>(rng() % 5));
        // All eight seats are emptied first, as the table is kept from round to round and a
        // smaller game would otherwise still have the last one's players.
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        const std::int32_t seats = 2 + static_cast<std::int32_t>(rng() % 7);
        // Between 2 and 8 players with 5 to 404 in cash, so that short stacks meet deep ones.
        for (std::int32_t s = 0; s < seats; ++s) Seat(s, kSeatComputer, 5 + static_cast<std::int32_t>(rng() % 400));
        // The generator is held by reference, so the callback may run only while this test body
        // does.
        players_.decide = [&rng](std::int32_t, std::int32_t) {
            const BettingRound& r = CurrentTable()->GetBettingRound();
            // A check is chosen only where it is allowed and a raise only where CanRaise() agrees;
            // otherwise the move becomes a call. One draw in four folds, so some hands can end
            // early.
            switch (rng() % 4) {
                case 0: return ACTION_FOLD;
                case 1: return r.CanCheck() ? ACTION_CHECK : ACTION_CALL;
                case 2: return r.CanCheck() ? ACTION_BET : ACTION_CALL;
                default: return r.CanCheck() ? ACTION_BET : r.CanRaise() ? ACTION_RAISE : ACTION_CALL;
            }
        };
        players_.declaration = 1 + static_cast<std::int32_t>(rng() % 3);
        // Stops at the first hand that fails and names its game and round.
        ASSERT_TRUE(PlayHand(nullptr, 20000)) << "game " << game << " round " << round;
    }
}

}  // namespace

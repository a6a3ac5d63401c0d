/*
 * Checks the Omaha starting-hand facts and the counts of how a hand can finish, using listed hands
 * with known answers and independent calculations. Straight flops are compared with a brute-force
 * search. Counts from random deals are summed by group, and each sum must equal the number of ways
 * to complete the board. The tested functions write into arrays supplied by the test and indexed
 * by the fact and future constants.
 */
#include "opponents/community/OmahaFutures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "poker/cards/CardMask.h"
#include "tests/opponents/community/DealtCards.h"
#include "tests/poker/cards/HandText.h"

namespace {

using handtext::SetOf;

using dealt::Deal;
using dealt::Deck;

// Both ends are included, so a group is named by its first and last constants, and the constants
// between them must stay contiguous.
int Sum(const std::int32_t* c, int from, int to) {
    int s = 0;
    for (int i = from; i <= to; ++i) s += c[i];
    return s;
}

int Rank(Card c) { return c.GetRankIndex().ToRankAceHigh().Value(); }

// Specific three-card flops of three distinct ranks that make a straight with two hole cards.
int BruteStraightFlops(const CardSet& hole) {
    // Leaving out the four hole cards leaves 48, which gives 48 x 47 x 46 / 6 = 17296 flops to
    // try.
    std::vector<Card> rest;
    for (Card c : Deck())
        if (!hole.Contains(c)) rest.push_back(c);
    int count = 0;
    for (size_t i = 0; i < rest.size(); ++i)
        for (size_t j = i + 1; j < rest.size(); ++j)
            for (size_t k = j + 1; k < rest.size(); ++k) {
                const int a = Rank(rest[i]), b = Rank(rest[j]), c = Rank(rest[k]);
                // All three flop cards must be used and a straight needs five different ranks, so
                // a paired flop cannot make one.
                if (a == b || b == c || a == c) continue;
                bool straight = false;
                for (int x = 0; x < 4 && !straight; ++x)
                    for (int y = x + 1; y < 4 && !straight; ++y) {
                        // Omaha uses exactly two hole cards with three from the board, so each
                        // hole pair is evaluated as its own five-card hand. Evaluating all seven
                        // cards together would also accept straights that use one or three hole
                        // cards.
                        CardSet s;
                        s.Add(hole[x]);
                        s.Add(hole[y]);
                        s.Add(rest[i]);
                        s.Add(rest[j]);
                        s.Add(rest[k]);
                        HandValue v;
                        s.EvaluateHand(v, true, true, true, true, false, false, false);
                        straight = v.GetCategory() == kCategoryStraight || v.GetCategory() == kCategoryStraightFlush;
                    }
                // Adds one at most per flop, because the pair loops stop at the first pair that
                // makes a straight.
                count += straight;
            }
    return count;
}

TEST(AnalyseOmahaStart, ListedHands) {
    std::int16_t f[kOmahaStartFacts];
    AnalyseOmahaStart(SetOf("As Kh Qs Jh"), f);
    EXPECT_EQ(f[kStartSuitedExtra], 0);
    // The spades A-Q give the first suit its 14 and the hearts K-J give the second its 13.
    EXPECT_EQ(f[kStartFirstSuitTop], 14);
    EXPECT_EQ(f[kStartSecondSuitTop], 13);
    EXPECT_EQ(f[kStartTopPair], 0);
    EXPECT_EQ(f[kStartSecondPair], 0);
    EXPECT_EQ(f[kStartTopRank], 14);
    EXPECT_EQ(f[kStartSecondRank], 13);

    AnalyseOmahaStart(SetOf("9s 9h 9d 2c"), f);
    // The third nine is reported as an extra card of the pair, not as a second pair.
    EXPECT_EQ(f[kStartPairExtra], 1);
    EXPECT_EQ(f[kStartTopPair], 9);
    EXPECT_EQ(f[kStartSecondPair], 0);
    EXPECT_EQ(f[kStartSuitedExtra], 0);
    EXPECT_EQ(f[kStartFirstSuitTop], 0);

    AnalyseOmahaStart(SetOf("Ks Kh 7s 7h"), f);
    EXPECT_EQ(f[kStartTopPair], 13);
    EXPECT_EQ(f[kStartSecondPair], 7);
    AnalyseOmahaStart(SetOf("Ks Qs 7s 2h"), f);
    // Only two of the three spades can be used, so the third counts as extra.
    EXPECT_EQ(f[kStartSuitedExtra], 1);
    EXPECT_EQ(f[kStartFirstSuitTop], 13);

    // 2-3 with A-4-5 or 4-5-6; the kings add nothing.
    AnalyseOmahaStart(SetOf("2c 3d Kh Ks"), f);
    // Neither straight uses a rank already held, so each has 4 x 4 x 4 = 64 flops, and 64 + 64 =
    // 128.
    EXPECT_EQ(f[kStartStraightFlops], 128);
    // 5-6-7 makes three straights with 3-4-8-9 and still counts once.
    AnalyseOmahaStart(SetOf("3c 4d 8h 9s"), f);
    EXPECT_EQ(f[kStartStraightFlops], BruteStraightFlops(SetOf("3c 4d 8h 9s")));
}

TEST(AnalyseOmahaStart, StraightFlopsEqualBruteForce) {
    std::mt19937 rng(17);
    CardSet hole;
    CardSet board;
    // Six rounds are enough work, since each may evaluate up to six hole pairs for thousands of
    // flops.
    for (int round = 0; round < 6; ++round) {
        Deal(rng, 4, 0, hole, board);
        std::int16_t f[kOmahaStartFacts];
        AnalyseOmahaStart(hole, f);
        EXPECT_EQ(f[kStartStraightFlops], BruteStraightFlops(hole)) << round;
    }
}

TEST(AnalyseOmahaHiLoStart, LowRanks) {
    std::int16_t f[kOmahaHiLoStartFacts];
    AnalyseOmahaHiLoStart(SetOf("As 3h 8d Kc"), f);
    EXPECT_EQ(f[kStartLowRanks], 3);
    // The ace is 1 as a low card but still 14 as the top rank in the same result.
    EXPECT_EQ(f[kStartLowest], 1);
    EXPECT_EQ(f[kStartSecondLowest], 3);
    EXPECT_EQ(f[kStartTopRank], 14);
    AnalyseOmahaHiLoStart(SetOf("As Ah 9d Kc"), f);
    // The two aces are a single low rank and the nine is too high, so no two different low ranks
    // are held and both facts stay zero.
    EXPECT_EQ(f[kStartLowRanks], 0);
    EXPECT_EQ(f[kStartLowest], 0);
}

TEST(CountOmahaFutures, GroupsSumToTheCompletions) {
    std::mt19937 rng(23);
    CardSet hole;
    CardSet board;
    // Indexed by board size: with 45 cards unseen after the flop there are 45 x 44 / 2 = 990
    // completions, after the turn 44, and a full board is its own single completion.
    const int completions[6] = {0, 0, 0, 990, 44, 1};
    for (int round = 0; round < 60; ++round) {
        const int boardCount = 3 + round % 3;
        Deal(rng, 4, boardCount, hole, board);
        std::int32_t low[kOmahaLowFutures];
        std::int32_t high[kOmahaHighFutures];
        CountOmahaHiLoFutures(hole, board, low, high);
        const int n = completions[boardCount];
        // The constants of a group exclude one another, so each completion is counted once per
        // group. A missed or doubly counted case would change the sum.
        EXPECT_EQ(Sum(high, kFutureNoQuadsOrTrips, kFutureBoardTrips), n) << round;
        EXPECT_EQ(Sum(high, kFutureNoFullHouse, kFutureFullHouseNotHeld), n) << round;
        EXPECT_EQ(Sum(high, kFutureNoFlush, kFutureFlushNotHeld), n) << round;
        EXPECT_EQ(Sum(high, kFutureNoStraight, kFutureStraightNotHeld), n) << round;
        EXPECT_EQ(Sum(low, kFutureNoLow, kFutureLowNotHeld), n) << round;
        std::int32_t plain[kOmahaHighFutures];
        CountOmahaHighFutures(hole, board, plain);
        // The high counts must be the same whether or not the low is counted alongside them.
        EXPECT_TRUE(std::equal(plain, plain + kOmahaHighFutures, high));
    }
}

TEST(CountOmahaFutures, ListedBoards) {
    std::int32_t low[kOmahaLowFutures];
    std::int32_t high[kOmahaHighFutures];
    // One heart in hand, four on the board: a flush the seat cannot make.
    CountOmahaHiLoFutures(SetOf("Kh Kc Qd Ts"), SetOf("3h 7h 2h Jh 9s"), low, high);
    // These boards have five cards, so there is one completion and each future is either 0 or 1.
    EXPECT_EQ(high[kFutureFlushNotHeld], 1);
    // No low card in the hand with three low board ranks.
    EXPECT_EQ(low[kFutureLowNotHeld], 1);
    // The nut flush: the ace with another heart.
    CountOmahaHighFutures(SetOf("Ah 2h Kc Kd"), SetOf("3h 7h 9h Js Qs"), high);
    EXPECT_EQ(high[kFutureNutFlush], 1);
    // The king is the nut card when the ace is on the board.
    CountOmahaHighFutures(SetOf("Qh 2h Kc Kd"), SetOf("Ah 7h 9h Js Qs"), high);
    EXPECT_EQ(high[kFutureLesserFlush], 1);
    // Seat's full house: kings over nines, the board's best.
    CountOmahaHighFutures(SetOf("Kh Kc 2d 3s"), SetOf("Ks 9h 9c 4d 7s"), high);
    EXPECT_EQ(high[kFutureBestFullHouse], 1);
    EXPECT_EQ(high[kFutureBoardTrips] + high[kFutureSeatQuads], 0);
    // The wheel held with A-2 on 3-4-5: best low ranks and a straight.
    CountOmahaHiLoFutures(SetOf("As 2d Kc Kh"), SetOf("3h 4c 5s Qd Js"), low, high);
    EXPECT_EQ(low[kFutureBestLowRanks], 1);
    // Accepts either straight constant; what matters is that the straight is counted exactly once.
    EXPECT_EQ(high[kFutureLesserStraight] + high[kFutureBestStraight], 1);
    // Two low board ranks: no low.
    CountOmahaHiLoFutures(SetOf("As 2d Kc Kh"), SetOf("3h 4c Ts Qd Js"), low, high);
    EXPECT_EQ(low[kFutureNoLow], 1);
    // Boards outside three to five cards count nothing.
    CountOmahaHighFutures(SetOf("As 2d Kc Kh"), SetOf("3h 4c"), high);
    // The array still holds the previous board's counts, so a zero sum also shows that it was
    // cleared.
    EXPECT_EQ(Sum(high, 0, kOmahaHighFutures - 1), 0);
}

}  // namespace

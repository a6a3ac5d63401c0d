/*
 * Checks the start classes, the Omaha hand and low evaluation, and the matchup and out counts
 * against listed hands and exhaustive enumeration. The helpers build the reference answers: Unseen
 * gives the cards an opponent may hold, Eval packs a hand into one comparable number, and
 * BruteOmaha tries each legal choice of cards. A larger packed value is the better high, a smaller
 * one the better low, and the comparisons depend on that direction. The generators start from
 * constant seeds.
 */
#include "opponents/community/CommunityAnalysis.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "opponents/analysis/HoldemStartClass.h"
#include "poker/cards/CardMask.h"
#include "tests/opponents/community/DealtCards.h"
#include "tests/poker/cards/HandText.h"

namespace {

using handtext::SetOf;

using dealt::Deal;
using dealt::Deck;

// With two hole cards and three on the board this leaves 47 cards, hence 47 x 46 / 2 = 1081
// opposing pairs.
std::vector<Card> Unseen(const CardSet& hole, const CardSet& board) {
    std::vector<Card> out;
    for (Card c : Deck())
        if (!hole.Contains(c) && !board.Contains(c)) out.push_back(c);
    return out;
}

// The switches must match those the tests pass to the Omaha functions, or the packed values would
// not be comparable.
std::uint32_t Eval(const CardSet& s, bool high) {
    HandValue v;
    if (high) return s.EvaluateHand(v, true, true, true, true, false, false, false).Packed();
    return s.EvaluateHand(v, false, false, true, false, false, false, false).Packed();
}

// Best of every two-hole, three-board choice (the whole board when it has three or fewer).
std::uint32_t BruteOmaha(const CardSet& hole, const CardSet& board, bool high) {
    // A flag marks the first candidate because best starts at 0, which no low could get below.
    bool found = false;
    std::uint32_t best = 0;
    const int n = board.GetCount();
    for (int a = 0; a < hole.GetCount(); ++a)
        for (int b = a + 1; b < hole.GetCount(); ++b) {
            auto take = [&](const CardSet& s) {
                const std::uint32_t v = Eval(s, high);
                if (!found || (high ? v > best : v < best)) best = v;
                found = true;
            };
            // A board of three or fewer leaves nothing to choose, so it goes in whole with each
            // hole pair.
            if (n <= 3) {
                CardSet s = board;
                s.Add(hole[a]);
                s.Add(hole[b]);
                take(s);
                continue;
            }
            // Rising indexes visit each board triple once: ten for a five-card board, so four hole
            // cards give 6 x 10 = 60 candidates.
            for (int i = 0; i < n; ++i)
                for (int j = i + 1; j < n; ++j)
                    for (int k = j + 1; k < n; ++k) {
                        CardSet s;
                        s.Add(hole[a]);
                        s.Add(hole[b]);
                        s.Add(board[i]);
                        s.Add(board[j]);
                        s.Add(board[k]);
                        take(s);
                    }
        }
    return best;
}

// Brute force gives a paired or too high hand its own packed value, while the low evaluator
// returns a single no-low value. Lifting the comparison to that ceiling makes the two agree.
std::uint32_t Capped(std::uint32_t v) { return v < OmahaNoLowValue().Packed() ? v : OmahaNoLowValue().Packed(); }

// Ranks go from highest to lowest with the ace as 1, so 5, 4, 3, 2, 1 is the best low.
HandValue LowOf(int r5, int r4, int r3, int r2, int r1) {
    HandValue v;
    v.Set(kCategoryHighCard, CardRank(static_cast<std::uint8_t>(r5)), CardRank(static_cast<std::uint8_t>(r4)),
          CardRank(static_cast<std::uint8_t>(r3)), CardRank(static_cast<std::uint8_t>(r2)),
          CardRank(static_cast<std::uint8_t>(r1)));
    return v;
}

// The list holds As Kd and 3c 2d in both orders, since the class must not depend on which card
// comes first.
TEST(HoldemStartClass, ClassifiesTheListedHands) {
    const struct {
        const char* hand;
        int expected;
    } cases[] = {{"As Kd", 6}, {"Qh Jh", 5}, {"Ac 2d", 4}, {"9s 8s", 4}, {"9s 8d", 4}, {"8c 7d", 3}, {"Kc 2d", 3},
                 {"2c 2d", 3}, {"7h 2h", 2}, {"Qc 3d", 2}, {"Tc 7d", 2}, {"Tc 5d", 1}, {"3c 2d", 1},
                 {"2d 3c", 1}, {"Kd As", 6}};
    for (const auto& c : cases) EXPECT_EQ(ClassifyHoldemStart(SetOf(c.hand)), c.expected) << c.hand;
    // A single card falls into the lowest class.
    EXPECT_EQ(ClassifyHoldemStart(SetOf("As")), 1);
}

// The stored frequencies are not the enumerated shares, and both are pinned. Enumeration finds 372
// pairs in class 2 and 214 in class 3, while the stored shares are 420 and 166 of 1326: 48 pairs
// apart in opposite directions, with the same total of 586.
TEST(HoldemStartClass, TableCountsDifferFromTheStoredFrequencies) {
    const std::vector<Card> d = Deck();
    int counts[7] = {};
    for (size_t i = 0; i < d.size(); ++i)
        for (size_t j = i + 1; j < d.size(); ++j) ++counts[ClassifyHoldemStartCodes(d[i].Code(), d[j].Code())];
    // The counts add up to 1326, the number of two-card hands, and the leading 0 shows that no
    // pair is left without a class.
    const int expected[7] = {0, 312, 372, 214, 238, 124, 66};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(counts[c], expected[c]) << c;
    EXPECT_DOUBLE_EQ(HoldemStartClassFrequency(2), 420.0 / 1326.0);
    EXPECT_DOUBLE_EQ(HoldemStartClassFrequency(3), 166.0 / 1326.0);
    // Classes 0 and 7 lie just outside the range 1 to 6 and must read exactly zero.
    EXPECT_EQ(HoldemStartClassFrequency(0), 0.0);
    EXPECT_EQ(HoldemStartClassFrequency(7), 0.0);
}

TEST(PickOmahaHand, UsesExactlyTwoHoleCards) {
    // Four hearts in the hand and one on the board make no flush.
    HandValue v;
    EvaluateOmahaHand(SetOf("Ah Kh 7h 3h"), v, SetOf("Qh 9c 8d 2s 4c"), true, true, true, true, false, false, false);
    EXPECT_TRUE(v.GetCategory().IsLess(kCategoryFlush));
    CardSet best;
    PickOmahaHand(SetOf("Ah Kh 7h 3h"), best, SetOf("Qh 9c 8d 2s 4c"), true, true, true, true, false, false, false);
    EXPECT_EQ(best.GetCount(), 5);
    int fromHole = 0;
    for (int i = 0; i < 5; ++i) fromHole += SetOf("Ah Kh 7h 3h").Contains(best[i]);
    EXPECT_EQ(fromHole, 2);
    // Three board cards go in whole with each hole pair.
    PickOmahaHand(SetOf("As Ks 2d 3c"), best, SetOf("Qs Js Ts"), true, true, true, true, false, false, false);
    // Values are compared, not cards, so the order in which the cards were picked does not matter.
    EXPECT_EQ(Eval(best, true), Eval(SetOf("As Ks Qs Js Ts"), true));
    // Fewer than two hole cards choose nothing.
    PickOmahaHand(SetOf("As"), best, SetOf("Qs Js Ts"), true, true, true, true, false, false, false);
    // best still held five cards from the call before, so a count of 0 shows that the function
    // empties its output.
    EXPECT_EQ(best.GetCount(), 0);
}

TEST(PickOmahaHand, EqualsBruteForceOverRandomHands) {
    std::mt19937 rng(7);
    CardSet hole;
    CardSet board;
    for (int round = 0; round < 300; ++round) {
        const int boardCount = 3 + round % 3;
        Deal(rng, 4, boardCount, hole, board);
        for (bool high : {true, false}) {
            HandValue v;
            // Passing high for three of the switches gives the same two settings as Eval, so one
            // loop body covers both directions.
            EvaluateOmahaHand(hole, v, board, high, high, true, high, false, false, false);
            ASSERT_EQ(v.Packed(), BruteOmaha(hole, board, high)) << round;
            CardSet best;
            PickOmahaHand(hole, best, board, high, high, true, high, false, false, false);
            // Several choices can tie for best, so the picked cards need only be worth the same as
            // the evaluated hand.
            ASSERT_EQ(Eval(best, high), v.Packed());
        }
    }
}

TEST(EvaluateOmahaLowPair, ListedLows) {
    HandValue v;
    EXPECT_EQ(EvaluateOmahaLowPair(SetOf("As 2d"), v, SetOf("3c 4h 5s Kd Kc"), 5), LowOf(5, 4, 3, 2, 1));
    // Both hole cards must play, so 8 and 7 join the three lowest board ranks, and the 4 is left
    // out.
    EXPECT_EQ(EvaluateOmahaLowPair(SetOf("7s 8d"), v, SetOf("Ac 2h 3s 4d"), 4), LowOf(8, 7, 3, 2, 1));
    // A pair in the hand, or too few board low ranks, is no low.
    EXPECT_EQ(EvaluateOmahaLowPair(SetOf("As Ad"), v, SetOf("3c 4h 5s"), 3), OmahaNoLowValue());
    // The kings leave only two low ranks on the board, and two hole cards cannot make up five.
    EXPECT_EQ(EvaluateOmahaLowPair(SetOf("As 2d"), v, SetOf("3c 4h Ks Kd"), 4), OmahaNoLowValue());
    // Only the first boardCount cards count.
    EXPECT_EQ(EvaluateOmahaLowPair(SetOf("As 2d"), v, SetOf("3c 4h 5s"), 2), OmahaNoLowValue());
}

TEST(EvaluateOmahaLowPair, EqualsBruteForceOverRandomHands) {
    std::mt19937 rng(11);
    CardSet pair;
    CardSet board;
    for (int round = 0; round < 3000; ++round) {
        const int boardCount = 3 + round % 3;
        Deal(rng, 2, boardCount, pair, board);
        HandValue v;
        EvaluateOmahaLowPair(pair, v, board, boardCount);
        // With a two-card hole BruteOmaha has one pair to try, so it searches only the board
        // triples.
        ASSERT_EQ(v.Packed(), Capped(BruteOmaha(pair, board, false))) << round;
    }
}

TEST(CountHoldemMatchups, CountsSumToTheUnseenPairsAndFiltersByClass) {
    std::mt19937 rng(3);
    CardSet hole;
    CardSet board;
    for (int round = 0; round < 12; ++round) {
        const int boardCount = 3 + round % 3;
        Deal(rng, 2, boardCount, hole, board);
        const std::vector<Card> unseen = Unseen(hole, board);
        const int pairs = static_cast<int>(unseen.size() * (unseen.size() - 1) / 2);
        std::int32_t all[3];
        // Class 0 means no filter: every unseen pair is counted.
        CountHoldemMatchups(hole, board, all[0], all[1], all[2], 0);
        EXPECT_EQ(all[0] + all[1] + all[2], pairs);
        CardSet mine = board;
        mine.AddAll(hole);
        const std::uint32_t seat = Eval(mine, true);
        std::int32_t brute[7][3] = {};
        for (size_t i = 0; i < unseen.size(); ++i)
            for (size_t j = i + 1; j < unseen.size(); ++j) {
                CardSet theirs = board;
                theirs.Add(unseen[i]);
                theirs.Add(unseen[j]);
                const std::uint32_t v = Eval(theirs, true);
                // The column order is that of the function's outputs: the opponent's hand is
                // better, equal, or worse than the seat's.
                ++brute[ClassifyHoldemStartCodes(unseen[i].Code(), unseen[j].Code())][v > seat ? 0 : v == seat ? 1 : 2];
            }
        std::int32_t sum[3] = {};
        for (int c = 1; c <= 6; ++c) {
            // Starting at -1 shows that each output is written even when its count is zero.
            std::int32_t got[3] = {-1, -1, -1};
            CountHoldemMatchups(hole, board, got[0], got[1], got[2], c);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(got[k], brute[c][k]) << c;
                sum[k] += got[k];
            }
        }
        // Each pair has exactly one class, so the six filtered counts must add up to the
        // unfiltered ones.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(sum[k], all[k]);
    }
}

TEST(CountHoldemOuts, MadeFlushImprovements) {
    std::int32_t straight = -1, up = -1, within = -1, none = -1;
    // A made flush on a paired board: a card that fills up counts as a category up and to a straight
    // or better; a heart that raises the flush counts within the category.
    CountHoldemOuts(SetOf("Jh 3h"), SetOf("9h 9c 2h 5h"), straight, up, within, none);
    // Six cards are known, so 52 - 6 = 46 can come, and each must land in exactly one of the three
    // counts.
    EXPECT_EQ(up + within + none, 46);
    EXPECT_EQ(straight, up);
    const CardSet hole = SetOf("Jh 3h");
    const CardSet board = SetOf("9h 9c 2h 5h");
    CardSet mine = board;
    mine.AddAll(hole);
    const std::uint32_t now = Eval(mine, true);
    int bruteUp = 0, bruteWithin = 0;
    for (Card c : Unseen(hole, board)) {
        CardSet more = mine;
        more.Add(c);
        const std::uint32_t v = Eval(more, true);
        // The shift drops the ranks and leaves the category. A heart such as the 4 turns J-9-5-3-2
        // into J-9-5-4-3: same category, larger value, so it counts as within.
        if ((v >> 20) > (now >> 20)) ++bruteUp;
        else if (v > now) ++bruteWithin;
    }
    EXPECT_EQ(up, bruteUp);
    EXPECT_EQ(within, bruteWithin);
    EXPECT_GT(within, 0);
}

TEST(CountOmahaMatchups, SumsAndTheNoLowTie) {
    std::mt19937 rng(5);
    CardSet hole;
    CardSet board;
    for (int round = 0; round < 6; ++round) {
        Deal(rng, 4, 3 + round % 3, hole, board);
        const std::vector<Card> unseen = Unseen(hole, board);
        const int pairs = static_cast<int>(unseen.size() * (unseen.size() - 1) / 2);
        for (bool high : {true, false}) {
            std::int32_t o, t, s;
            CountOmahaMatchups(hole, board, o, t, s, high);
            EXPECT_EQ(o + t + s, pairs);
        }
    }
    // 9-7-5-3-2 is no low: it ties every opponent without one and loses to every low.
    const CardSet mine = SetOf("9s 7d Kc Kh");
    const CardSet shown = SetOf("5c 3h 2d");
    std::int32_t o, t, s;
    CountOmahaMatchups(mine, shown, o, t, s, false);
    int noLow = 0;
    const std::vector<Card> unseen = Unseen(mine, shown);
    for (size_t i = 0; i < unseen.size(); ++i)
        for (size_t j = i + 1; j < unseen.size(); ++j) {
            CardSet pair;
            pair.Add(unseen[i]);
            pair.Add(unseen[j]);
            HandValue v;
            // The comparison adds 1 for each opposing pair that makes no low either.
            noLow += EvaluateOmahaLowPair(pair, v, shown, 3) == OmahaNoLowValue();
        }
    EXPECT_EQ(t, noLow);
    // Nothing ranks below no low, so the seat can never win this half.
    EXPECT_EQ(s, 0);
    // An opponent with an ace and a 4 makes 5-4-3-2-1, so at least some pairs must beat the seat.
    EXPECT_GT(o, 0);
}

}  // namespace

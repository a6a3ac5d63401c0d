/*
 * Checks the counting functions for Cincinnati and Criss Cross hands against slower counts made
 * over real cards. Small helpers turn cards into ranks with the ace low and list the cards still
 * unseen; the brute-force functions then try every holding from that list and judge it by the
 * ranks present. The straight and low matchup tests compare those totals with the fast ones, while
 * other cases use results worked out by hand or by binomials. The community card classes are
 * checked from a fixed table. Random deals use a fixed seed.
 */
#include "opponents/cincinnati/CincinnatiAnalysis.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "opponents/analysis/StudEnumeration.h"
#include "poker/cards/CardMask.h"
#include "tests/opponents/community/DealtCards.h"
#include "tests/poker/cards/HandText.h"

namespace {

using handtext::SetOf;

// Maps the rank index to 1 to 13 with the ace at 1: index 12 becomes 1, index 0 becomes 2 and
// index 11, the king, becomes 13. Slot 0 of the rank arrays below therefore stays unused.
int LowRank(Card c) {
    const int i = c.GetRankIndex().Value();
    return i == 12 ? 1 : i + 2;
}

std::vector<Card> Available(std::initializer_list<const CardSet*> known) {
    std::vector<Card> out;
    for (Card c : dealt::Deck()) {
        bool seen = false;
        for (const CardSet* s : known) seen = seen || s->Contains(c);
        if (!seen) out.push_back(c);
    }
    return out;
}

TEST(CommunityCardsClass, ClassesByCountPairsAndSuits) {
    struct Case {
        const char* cards;
        std::int16_t cls;
    };
    // The number of cards picks the range of classes, then pairing, then suits. For four cards
    // with one pair, 17 to 21 turn on the two side cards: 17 shares no suit, in 18 one matches a
    // card of the pair, in 19 they match each other only, in 20 they match different cards of the
    // pair, and in 21 both match the same one. Five cards land in 27, like four of a kind.
    const Case cases[] = {
        {"", 1},
        {"7d", 2},
        {"7d 9c", 3},
        {"7d 9d", 4},
        {"As Ah", 5},
        {"2c 7d 9h", 6},
        {"2c 7c 9h", 7},
        {"2c 7c 9c", 8},
        {"Ks Kh 7c", 9},
        {"Ks Kh 7s", 10},
        {"Ks Kh Kc", 11},
        {"2c 5d 9h Js", 12},
        {"2c 5c 9h Js", 13},
        {"2c 5c 9h Jh", 14},
        {"2c 5c 9c Jh", 15},
        {"2c 5c 9c Jc", 16},
        {"9s 9h Kc 2d", 17},
        {"9s 9h Ks 2c", 18},
        {"9s 9h Kc 2c", 19},
        {"Kc 9s 2c 9h", 19},  // the pair found at positions 1 and 3
        {"9s 9h Ks 2h", 20},
        {"9s 9h 9c Kd", 25},
        {"9s 9h Kh 2h", 21},
        {"9s 2s 9h 2h", 24},
        {"9s 2s 9h 2c", 23},
        {"9s 2c 9h 2d", 22},
        {"9s 9h 9c Ks", 26},
        {"9s 9h 9c 9d", 27},
        {"2c 3c 4c 5c 6c", 27},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyCommunityCards(SetOf(c.cards)), c.cls) << c.cards;
    EXPECT_EQ(ClassifyCrissCrossCards(SetOf("Ks Kh 7s")), 10);
}

// Brute force: every set of k unseen cards of distinct ranks that makes a straight with the known.
std::int32_t BruteStraights(const CardSet& known, int k) {
    const std::vector<Card> unseen = Available({&known});
    const int n = static_cast<int>(unseen.size());
    std::int32_t count = 0;
    std::vector<int> idx(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) idx[static_cast<std::size_t>(i)] = i;
    // Judges one choice. The chosen cards must differ in rank from each other but may repeat a
    // known rank, so a known straight stays made when a paired card joins it.
    const auto makes = [&] {
        bool ranks[15] = {};
        for (int i = 0; i < known.GetCount(); ++i) ranks[LowRank(known[i])] = true;
        bool distinct = true;
        bool chosen[14] = {};
        for (int i : idx) {
            const int r = LowRank(unseen[static_cast<std::size_t>(i)]);
            distinct = distinct && !chosen[r];
            chosen[r] = true;
            ranks[r] = true;
        }
        // The ace also counts above the king, so the loop finds both A-5 (top 5) and 10-A (top
        // 14).
        ranks[14] = ranks[1];
        if (!distinct) return false;
        for (int top = 14; top >= 5; --top)
            if (ranks[top] && ranks[top - 1] && ranks[top - 2] && ranks[top - 3] && ranks[top - 4]) return true;
        return false;
    };
    if (k == 0) return makes() ? 1 : 0;
    while (true) {
        if (makes()) ++count;
        // Steps to the next combination in ascending order: the rightmost index not yet at its
        // limit n - k + i goes up by one, and those after it follow directly. With n = 4 and k =
        // 2, {0, 3} is followed by {1, 2}. When every index is at its limit, the walk is over.
        int i = k - 1;
        while (i >= 0 && idx[static_cast<std::size_t>(i)] == n - k + i) --i;
        if (i < 0) break;
        ++idx[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
    }
    return count;
}

TEST(StraightCompletions, EqualACountOverRealCards) {
    // The fixed seed makes the generator give the same sequence on every run.
    std::mt19937 rng(7);
    for (int round = 0; round < 12; ++round) {
        CardSet known;
        CardSet unused;
        const int count = 4 + round % 5;  // 4-8 known cards
        dealt::Deal(rng, count, 0, known, unused);
        // Both results start at -1, which no count can be, so a function that failed to write them
        // would be noticed.
        std::int32_t ways = -1;
        std::int16_t suit = -1;
        CountCincinnatiStraights(known, ways, suit);
        // The cards to come fill up to eight in Cincinnati and seven in Criss Cross, at most four
        // of them. Five known cards leave 3 and 2; eight leave none in either, where the max stops
        // 7 - 8 from going negative.
        const int k = std::min(4, 8 - count);
        EXPECT_EQ(ways, BruteStraights(known, k)) << count;
        EXPECT_EQ(suit, known.GetLongestSuit());
        CountCrissCrossStraights(known, ways, suit);
        EXPECT_EQ(ways, BruteStraights(known, std::max(0, std::min(4, 7 - count)))) << count;
    }
    // Known cards with straight draws on both ends and an ace-low draw.
    for (const char* text : {"5h 6d 7c 8s", "As 2d 3c 9h", "Ts Jd Qc Kh 2c"}) {
        const CardSet known = SetOf(text);
        std::int32_t ways = -1;
        std::int16_t suit = -1;
        CountCincinnatiStraights(known, ways, suit);
        EXPECT_EQ(ways, BruteStraights(known, std::min(4, 8 - known.GetCount()))) << text;
    }
}

TEST(StraightCompletions, RankHeldFourTimesWeighsNothingAndMadeStraightCountsOnce) {
    // With every five held four times, no set holding a five can complete 2-6 or A-5.
    const CardSet fives = SetOf("5s 5h 5d 5c");
    EXPECT_EQ(CountStraightCompletions(fives, 4), BruteStraights(fives, 4));
    // A made straight: every one more card counts, the eights held four times none.
    EXPECT_EQ(CountStraightCompletions(SetOf("4s 5h 6d 7c 8s 8h 8d 8c"), 1), 44);
    EXPECT_EQ(CountStraightCompletions(SetOf("4s 5h 6d 7c 8s"), 0), 1);
    EXPECT_EQ(CountStraightCompletions(SetOf("4s 5h 6d 7c 9s"), 0), 0);
    std::int32_t ways = -1;
    std::int16_t suit = -1;
    // Seven cards leave nothing to draw, so the answer is 1 or 0. The run from 4 to 10 contains
    // three straights but still counts once.
    CountCrissCrossStraights(SetOf("4s 5h 6d 7c 8s 9s Ts"), ways, suit);
    EXPECT_EQ(ways, 1);
    EXPECT_EQ(suit, 4);
}

// The brute force of the matchups: every real four-card holding of the available cards.
void BruteMatchups(const CardSet& seat, HandValue a, HandValue b, const CardSet& line, const CardSet& other,
                   std::int32_t out[6]) {
    for (int i = 0; i < 6; ++i) out[i] = 0;
    const std::vector<Card> avail = Available({&seat, &line, &other});
    const int n = static_cast<int>(avail.size());
    bool linePresent[14] = {};
    // Only this line feeds the opponent's low. The cards of the other line are taken out of the
    // deck but never added to the ranks, as the seat's are.
    for (int i = 0; i < line.GetCount(); ++i) linePresent[LowRank(line[i])] = true;
    for (int p = 0; p < n; ++p)
        for (int q = p + 1; q < n; ++q)
            for (int r = q + 1; r < n; ++r)
                for (int s = r + 1; s < n; ++s) {
                    bool present[14];
                    for (int i = 0; i < 14; ++i) present[i] = linePresent[i];
                    for (int c : {p, q, r, s}) present[LowRank(avail[static_cast<std::size_t>(c)])] = true;
                    const HandValue o = CrissCrossOpponentLow(present);
                    ++out[o.IsLess(a) ? 0 : (o.Equals(a) ? 1 : 2)];
                    ++out[o.IsLess(b) ? 3 : (o.Equals(b) ? 4 : 5)];
                }
}

// The value of the best low that five of the given cards make, for use as the seat's side of a
// matchup.
HandValue Low(const char* text) {
    const CardSet s = SetOf(text);
    CardSet five;
    s.ChooseBestFive(five, false, true, true, false);
    HandValue v;
    return five.EvaluateHand(v, false, true, true, false, false, false, false);
}

TEST(CrissCrossLowMatchups, OpponentLowComparesAsTheEvaluatorsLow) {
    struct Case {
        const char* cards;
        const char* low;
    };
    // The opponent's low is built from ranks alone. The first hand has a king to drop, the second
    // a paired six that collapses into one rank, and the third exactly five ranks.
    for (const Case& c : {Case{"As 2d 3c 4h 5s Kd", "As 2d 3c 4h 5s"}, Case{"Ks 9d 8c 7h 6s 6d", "Ks 9d 8c 7h 6s"},
                          Case{"As 3d 5c 7h 9s", "As 3d 5c 7h 9s"}}) {
        const CardSet cards = SetOf(c.cards);
        bool present[14] = {};
        for (int i = 0; i < cards.GetCount(); ++i) present[LowRank(cards[i])] = true;
        HandValue expected;
        SetOf(c.low).EvaluateHand(expected, false, true, true, false, false, false, false);
        EXPECT_EQ(CrissCrossOpponentLow(present), expected) << c.cards;
    }
    // Fewer than five ranks: worse than any five-card low.
    bool four[14] = {};
    four[1] = four[2] = four[3] = four[4] = true;
    HandValue kingLow;
    // K-Q-J-10-9 is the highest low without a pair when the ace is low, so being worse than it
    // means being worse than every unpaired five.
    SetOf("Ks Qd Jc Th 9s").EvaluateHand(kingLow, false, true, true, false, false, false, false);
    EXPECT_TRUE(kingLow.IsLess(CrissCrossOpponentLow(four)));
}

TEST(CrissCrossLowMatchups, EqualACountOverEveryRealHolding) {
    struct Case {
        const char* seat;
        const char* line;
        const char* other;
        const char* lowA;
        const char* lowB;
    };
    // The second case puts all four fives among the known cards, so the opponent can hold none of
    // them; the third has two cards that are out of the deck without helping the opponent.
    const Case cases[] = {
        {"As 2d 7c Kh", "3s 8d", "4c", "As 2d 7c 3s 8d", "As 2d 7c 4c Kh"},
        {"5s 5d 5c 9h", "5h", "", "5s 5d 5c 9h 5h", "As 2d 3c 4h 5h"},
        {"Qs Jd Tc 9h", "2s 3d 4c", "6h Kd", "Qs Jd Tc 9h 2s", "Qs Jd Tc 9h 6h"},
    };
    for (const Case& c : cases) {
        const CardSet seat = SetOf(c.seat);
        const CardSet line = SetOf(c.line);
        const CardSet other = SetOf(c.other);
        std::int32_t counted[6];
        std::int32_t brute[6];
        CountCrissCrossLowMatchups(seat, Low(c.lowA), Low(c.lowB), line, other, counted);
        BruteMatchups(seat, Low(c.lowA), Low(c.lowB), line, other, brute);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(counted[i], brute[i]) << c.seat << " count " << i;
    }
}

TEST(CrissCrossLowMatchups, FourOfARankCountOnlyWhenAllFourAreLeft) {
    // Line A-2-3-4 with nothing else known: the opponent completes a low with any five ... king;
    // the holding of four fives counts once (C(4, 4)), and not at all once a five is seen.
    const CardSet none;
    const CardSet line = SetOf("As 2d 3c 4h");
    HandValue best;
    best.Set(kCategoryHighCard, CardRank(5), CardRank(4), CardRank(3), CardRank(2), CardRank(1));
    std::int32_t all[6];
    // The same low is passed for both lines, so either triple could be read; the checks below use
    // the first.
    CountCrissCrossLowMatchups(none, best, best, line, none, all);
    std::int32_t seen[6];
    CountCrissCrossLowMatchups(SetOf("5s"), best, best, line, none, seen);
    // Every holding with a five ties A-5; with one five gone, C(3, t) replaces C(4, t).
    std::int32_t expectTie = 0;
    std::int32_t expectSeenTie = 0;
    const int c4[5] = {1, 4, 6, 4, 1};
    const int c3[5] = {1, 3, 3, 1, 0};
    // Holdings of t fives and 4 - t other cards from the 32 cards of ranks other than A-5 or the
    // 12 left of A-4: C(44, 4 - t) ways, the ranks grouped as multisets by the counts.
    const auto choose = [](int n, int k) {
        // Multiplying before dividing keeps each step a whole binomial: choose(44, 3) goes 44,
        // 946, 13244. The added 0.5 rounds to nearest before the cast cuts the fraction off.
        double r = 1;
        for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
        return static_cast<std::int32_t>(r + 0.5);
    };
    // With four fives left the sum is 4 x 13244 + 6 x 946 + 4 x 44 + 1 = 58829; with one seen it
    // is 3 x 13244 + 3 x 946 + 44 = 42614. The first equals C(48, 4) - C(44, 4), all holdings less
    // those without a five.
    for (int t = 1; t <= 4; ++t) {
        expectTie += c4[t] * choose(44, 4 - t);
        expectSeenTie += c3[t] * choose(44, 4 - t);
    }
    EXPECT_EQ(all[1], expectTie);
    EXPECT_EQ(seen[1], expectSeenTie);
    // Nothing beats A-2-3-4-5, so no holding may count as better.
    EXPECT_EQ(all[0], 0);
}

TEST(CrissCrossLowCompletions, CountSevenCardCompletionsOfTheFullDeckLessTheSeat) {
    const CardSet seat = SetOf("As 2d 3c 4h 9s");
    std::int16_t counts[10];
    CountCrissCrossLowCompletions(seat, counts);
    std::int32_t sum = 0;
    for (std::int16_t c : counts) sum += c;
    // Two cards are still to come from the 47 unseen, and the 1081 pairs must each fall into
    // exactly one of the ten counts.
    EXPECT_EQ(sum, 47 * 46 / 2);
    // A five or a six (4 + 4 cards, as either of the two) makes a five- or six-low at once.
    CardMask unseen;
    // A full deck less the seat's five cards, handed to the general stud count, must give the same
    // ten numbers.
    unseen.Fill();
    unseen.RemoveSet(seat);
    std::int16_t direct[10];
    CountStudLowCompletions(seat, unseen, direct);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(counts[i], direct[i]);
    EXPECT_GT(counts[0], 0);
}

}  // namespace

/*
 * Sorts small card sets into numbered classes and counts, by enumeration, how cards still to come
 * complete straights or lows. Straights and low matchups are worked on rank tables with the ace at
 * 1, each combination of ranks weighted by the copies left instead of dealing single cards. The
 * straight table also marks the ace at 14, while the low tables do not. Low completions go to the
 * stud enumeration with a mask of the unseen deck.
 */
#include "opponents/cincinnati/CincinnatiAnalysis.h"

#include "opponents/analysis/StudEnumeration.h"
#include "poker/cards/CardMask.h"

namespace {

bool IsSuit(CardSuit s) {
    return s == kSuitClubs || s == kSuitDiamonds || s == kSuitHearts || s == kSuitSpades;
}

int SuitsPresent(const CardSet& cards) {
    bool seen[4] = {};
    for (int i = 0; i < cards.GetCount(); ++i) {
        const CardSuit s = cards[i].GetSuit();
        // The shift and subtraction turn a suit value into a slot 0-3; the test keeps a card
        // without a real suit from indexing outside the array.
        if (IsSuit(s)) seen[(s.Value() >> 4) - 1] = true;
    }
    return seen[0] + seen[1] + seen[2] + seen[3];
}

// 1 the ace ... 13 the king, from a card's rank index; 0 for a joker or wild card.
int LowRankOf(Card c) {
    const int i = c.GetRankIndex().Value();
    if (i == 12) return 1;
    return i < 12 ? i + 2 : 0;
}

std::int16_t ClassifyFourOrMore(const CardSet& cards) {
    HandValue v;
    cards.EvaluateHand(v, true, true, true, true, false, false, false);
    const int longest = cards.GetLongestSuit();
    const HandCategory cat = v.GetCategory();
    if (cat == kCategoryHighCard) {
        if (longest >= 4) return 16;
        if (longest == 3) return 15;
        if (longest == 2) return SuitsPresent(cards) == 2 ? 14 : 13;
        return 12;
    }
    if (cat == kCategoryPair) {
        if (longest >= 3) return 21;
        if (longest <= 1) return 17;
        if (SuitsPresent(cards) == 2) return 20;
        // The pair's positions, in this order of tests; the other two are the odd cards.
        static const int kPairs[5][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}, {1, 2, 0, 3}, {1, 3, 0, 2}};
        int a = 0;
        int b = 1;
        bool found = false;
        for (const auto& p : kPairs) {
            if (cards[p[0]].GetRankIndex() == cards[p[1]].GetRankIndex()) {
                a = p[2];
                b = p[3];
                found = true;
                break;
            }
        }
        // The table leaves out a pair at positions 2 and 3, so a miss takes cards 0 and 1 as the
        // odd ones.
        if (!found) {
            a = 0;
            b = 1;
        }
        // With two suits already handled, either the odd cards share a suit (19) or the shared
        // suit involves a pair card (18).
        return cards[a].GetSuit() == cards[b].GetSuit() ? 19 : 18;
    }
    if (cat == kCategoryTwoPair) {
        if (longest == 2) return SuitsPresent(cards) == 2 ? 24 : 23;
        return 22;
    }
    if (cat == kCategoryThreeOfAKind) return longest == 2 ? 26 : 25;
    return 27;
}

// The rank table of the known cards (ace at 1 and 14) and the copies of each rank 1-13.
void RankTable(const CardSet& known, bool present[15], int copies[14]) {
    for (int r = 0; r < 15; ++r) present[r] = false;
    for (int r = 0; r < 14; ++r) copies[r] = 0;
    for (int i = 0; i < known.GetCount(); ++i) {
        const int r = LowRankOf(known[i]);
        if (r == 0) continue;
        present[r] = true;
        if (r == 1) present[14] = true;
        ++copies[r];
    }
}

bool MakesStraight(const bool ranks[15]) {
    // Runs from ten-to-ace at 14 down to ace-to-five at 5, where the ace counts by its entry at 1.
    for (int top = 14; top >= 5; --top) {
        if (ranks[top] && ranks[top - 1] && ranks[top - 2] && ranks[top - 3] && ranks[top - 4]) return true;
    }
    return false;
}

// Walks every set of k distinct ranks from 1..13 in lexicographic order.
std::int32_t CountSets(bool ranks[15], const int copies[14], int k, int from, std::int64_t weight) {
    if (weight == 0) return 0;
    // At the leaf the weight is the product of the copies left of each chosen rank. Known 5-6-7-8
    // with k = 1 counts four 4s and four 9s, 8 in all.
    if (k == 0) return MakesStraight(ranks) ? static_cast<std::int32_t>(weight) : 0;
    std::int32_t total = 0;
    // The bound leaves k - 1 higher ranks for the deeper calls: with k = 4 the first rank stops at
    // 10.
    for (int r = from; r <= 14 - k; ++r) {
        const int left = 4 - copies[r];
        if (left <= 0) continue;
        const bool wasLow = ranks[r];
        ranks[r] = true;
        const bool wasHigh = ranks[14];
        if (r == 1) ranks[14] = true;
        total += CountSets(ranks, copies, k - 1, r + 1, weight * left);
        // The table is shared by the whole recursion, so both entries go back to their old values,
        // which keeps a rank or ace that was already known.
        ranks[r] = wasLow;
        ranks[14] = wasHigh;
    }
    return total;
}

void CountWithLimit(const CardSet& known, int total, std::int32_t& count, std::int16_t& longestSuit) {
    longestSuit = static_cast<std::int16_t>(known.GetLongestSuit());
    int k = total - known.GetCount();
    // Two known cards of eight leave 6, cut to 4; more known cards than the total give 0, which
    // tests only for a made straight.
    if (k > 4) k = 4;
    if (k < 0) k = 0;
    count = CountStraightCompletions(known, k);
}

}  // namespace

std::int16_t ClassifyCommunityCards(const CardSet& cards) {
    const int n = cards.GetCount();
    if (n == 0) return 1;
    if (n == 1) return 2;
    if (n == 2) {
        if (cards[0].GetRankIndex() == cards[1].GetRankIndex()) return 5;
        return cards[0].GetSuit() == cards[1].GetSuit() ? 4 : 3;
    }
    if (n == 3) {
        const bool p01 = cards[0].GetRankIndex() == cards[1].GetRankIndex();
        const bool p02 = cards[0].GetRankIndex() == cards[2].GetRankIndex();
        const bool p12 = cards[1].GetRankIndex() == cards[2].GetRankIndex();
        const int longest = cards.GetLongestSuit();
        if (!p01 && !p02 && !p12) return longest >= 3 ? 8 : (longest == 2 ? 7 : 6);
        if (p01 && p02) return 11;
        // Two cards of one rank in a single deck cannot share a suit, so a longest suit of 2 means
        // the odd card matches one of the pair.
        return longest == 2 ? 10 : 9;
    }
    return ClassifyFourOrMore(cards);
}

std::int32_t CountStraightCompletions(const CardSet& known, std::int32_t k) {
    bool ranks[15];
    int copies[14];
    RankTable(known, ranks, copies);
    if (k < 0 || k > 13) return 0;
    return CountSets(ranks, copies, k, 1, 1);
}

void CountCincinnatiStraights(const CardSet& known, std::int32_t& count, std::int16_t& longestSuit) {
    CountWithLimit(known, 8, count, longestSuit);
}

void CountCrissCrossStraights(const CardSet& known, std::int32_t& count, std::int16_t& longestSuit) {
    CountWithLimit(known, 7, count, longestSuit);
}

void CountCrissCrossLowCompletions(const CardSet& seatCards, std::int16_t counts[10]) {
    CardMask unseen;
    unseen.Fill();
    unseen.RemoveSet(seatCards);
    CountStudLowCompletions(seatCards, unseen, counts);
}

HandValue CrissCrossOpponentLow(const bool present[14]) {
    int low[5];
    int n = 0;
    for (int r = 1; r <= 13 && n < 5; ++r) {
        if (present[r]) low[n++] = r;
    }
    HandValue v;
    if (n < 5) {
        // Rank 14 lies above 13, the highest top of five ranks, so a missing low never equals a
        // real one.
        v.Set(kCategoryHighCard, CardRank(14));
        return v;
    }
    v.Set(kCategoryHighCard, CardRank(static_cast<std::uint8_t>(low[4])), CardRank(static_cast<std::uint8_t>(low[3])),
          CardRank(static_cast<std::uint8_t>(low[2])), CardRank(static_cast<std::uint8_t>(low[1])),
          CardRank(static_cast<std::uint8_t>(low[0])));
    return v;
}

void CountCrissCrossLowMatchups(const CardSet& seatCards, HandValue lowA, HandValue lowB,
                                const CardSet& opponentLine, const CardSet& otherKnown, std::int32_t counts[6]) {
    for (int i = 0; i < 6; ++i) counts[i] = 0;
    int available[14];
    bool linePresent[14] = {};
    for (int r = 0; r < 14; ++r) available[r] = 4;
    for (const CardSet* set : {&seatCards, &opponentLine, &otherKnown}) {
        for (int i = 0; i < set->GetCount(); ++i) {
            const int r = LowRankOf((*set)[i]);
            if (r == 0) continue;
            // Copies start at four per rank and drop for each card in the three sets, so a card
            // listed in two of them is subtracted twice.
            --available[r];
            if (set == &opponentLine) linePresent[r] = true;
        }
    }
    // C(u, t) for u 0-4, t 1-4; 0 when u is below t.
    static const int kChoose[5][5] = {{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
    const auto ways = [&](int r, int t) { return available[r] < 0 ? 0 : kChoose[available[r]][t]; };
    for (int a = 1; a <= 13; ++a) {
        // Each rank starts at the one before, so a multiset comes up once and equal ranks stand
        // together for the grouping below.
        for (int b = a; b <= 13; ++b) {
            for (int c = b; c <= 13; ++c) {
                for (int d = c; d <= 13; ++d) {
                    const int ranks[4] = {a, b, c, d};
                    std::int32_t weight = 1;
                    for (int i = 0; i < 4 && weight > 0;) {
                        int j = i;
                        while (j < 4 && ranks[j] == ranks[i]) ++j;
                        // Each run of equal ranks multiplies in its combinations: 5, 5, 9, 13 with
                        // two, four and three copies left weigh 1 x 4 x 3 = 12.
                        weight *= ways(ranks[i], j - i);
                        i = j;
                    }
                    if (weight <= 0) continue;
                    bool present[14];
                    for (int r = 0; r < 14; ++r) present[r] = linePresent[r];
                    for (int r : ranks) present[r] = true;
                    const HandValue opponent = CrissCrossOpponentLow(present);
                    // The same weight goes into both halves, so counts 0-2 and counts 3-5 have
                    // equal sums.
                    counts[opponent.IsLess(lowA) ? 0 : (opponent.Equals(lowA) ? 1 : 2)] += weight;
                    counts[opponent.IsLess(lowB) ? 3 : (opponent.Equals(lowB) ? 4 : 5)] += weight;
                }
            }
        }
    }
}

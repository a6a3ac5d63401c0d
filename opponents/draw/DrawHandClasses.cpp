/*
 * Turns a hand into a class number, and a class number into the cards to throw away, for high draw
 * games and for lowball. Classes come from the evaluator's category, rank and kickers, apart from
 * straight and flush draws, which are found by counting ranks and suits. The discard choosers
 * evaluate the hand again with the same switches, so a class and its discards rest on one reading.
 * High hands count an ace as 14, lows count it as 1. Picking three cards to pass works alone and
 * reports positions, not flags.
 */
#include "opponents/draw/DrawHandClasses.h"

#include <algorithm>

namespace {

constexpr int kFlags = 5;

// A card must be compared on the scale of the evaluation that gave the rank: this one for high
// hands, RankLow for lows. On the wrong scale an ace would not match itself.
int RankHigh(Card c) { return c.GetRankIndex().ToRankAceHigh().Value(); }
int RankLow(Card c) { return c.GetRankIndex().ToRankAceLow().Value(); }
// RankTable leaves out cards beyond the thirteen ranks, which also keeps its index inside present.
bool IsNatural(Card c) { return c.GetRankIndex().Value() <= 12; }

// Classifying and discarding both come through here, so a switch changed for one changes the
// other.
HandValue EvaluateHigh(const CardSet& hand) {
    HandValue v;
    return hand.EvaluateHand(v, true, true, true, true, false, false, false);
}
HandValue EvaluateLow(const CardSet& hand) {
    HandValue v;
    return hand.EvaluateHand(v, false, false, true, false, false, false, false);
}

// Flag arrays have five places: a longer hand is cut to five, and for a shorter one the loops
// leave the last flags alone.
int FlagCount(const CardSet& hand) { return std::min<int>(hand.GetCount(), kFlags); }

// Ranks present, an ace at 14 and again at 1.
struct RankTable {
    // An ace fills both ends, which lets A-2-3-4 and J-Q-K-A each count as a run of four.
    bool present[15] = {};
    int distinct = 0;  // ranks 2-14
    int runLength = 0;
    int runTop = 0;

    explicit RankTable(const CardSet& hand) {
        for (int i = 0; i < hand.GetCount(); ++i) {
            const Card c = hand.GetCard(i);
            if (!IsNatural(c)) continue;
            const int r = RankHigh(c);
            present[r] = true;
            if (r == 14) present[1] = true;
        }
        int run = 0;
        for (int r = 1; r <= 14; ++r) {
            run = present[r] ? run + 1 : 0;
            // The first run to reach a length keeps it.
            if (run > runLength) {
                runLength = run;
                runTop = r;
            }
            // Starting at 2 stops an ace from counting twice.
            if (r >= 2 && present[r]) ++distinct;
        }
    }
    // Start must lie in 1-10, since a window from 10 already reaches the ace at 14.
    int WindowCount(int start) const {
        int n = 0;
        for (int r = start; r < start + 5; ++r) n += present[r] ? 1 : 0;
        return n;
    }
};

// The four suits in the order the draws look for them.
constexpr CardSuit kSuitOrder[4] = {kSuitSpades, kSuitHearts, kSuitDiamonds, kSuitClubs};

int SuitCount(const CardSet& hand, CardSuit suit) {
    int n = 0;
    for (int i = 0; i < hand.GetCount(); ++i) n += hand.GetCard(i).GetSuit() == suit ? 1 : 0;
    return n;
}

// Flags 0 for the cards of the first suit holding exactly count cards; false when none does.
bool KeepSuit(const CardSet& hand, int count, std::int32_t flags[5]) {
    for (CardSuit suit : kSuitOrder) {
        // The match is exact, so a suit of five does not serve for a count of four. Flags are
        // untouched until a suit fits.
        if (SuitCount(hand, suit) != count) continue;
        for (int i = 0; i < FlagCount(hand); ++i) flags[i] = hand.GetCard(i).GetSuit() == suit ? 0 : 1;
        return true;
    }
    return false;
}

// Only clears flags, so calls add up: the caller first marks the cards to go, then names each rank
// to keep. One call keeps a whole pair or three of a kind.
void KeepHighRank(const CardSet& hand, CardRank rank, std::int32_t flags[5]) {
    for (int i = 0; i < FlagCount(hand); ++i)
        if (RankHigh(hand.GetCard(i)) == rank.Value()) flags[i] = 0;
}

// A drawing class held with a pair: only one card of the pair goes.
bool DiscardOneOfPair(const CardSet& hand, const HandValue& v, std::int32_t flags[5]) {
    if (v.GetCategory() != kCategoryPair) return false;
    // Four different ranks in five cards mean the pair supplies the spare card. With 5-5-6-7-8 the
    // flags become 1,0,0,0,0 and the run stays whole.
    std::fill(flags, flags + kFlags, 0);
    for (int i = 0; i < FlagCount(hand); ++i) {
        if (RankHigh(hand.GetCard(i)) == v.GetRank().Value()) {
            flags[i] = 1;
            break;
        }
    }
    return true;
}

// The first card (hand order) of an ace-low rank not yet flagged to go; -1 when none.
int FirstLow(const CardSet& hand, int rank, const std::int32_t flags[5], int skip = 0) {
    for (int i = 0; i < FlagCount(hand); ++i) {
        if (RankLow(hand.GetCard(i)) != rank || flags[i]) continue;
        if (skip-- == 0) return i;
    }
    return -1;
}

// Each pass flags one more copy, because FirstLow passes over those already flagged; count 2
// removes a whole pair. A rank the hand lacks changes nothing.
void DiscardLow(const CardSet& hand, int rank, std::int32_t flags[5], int count = 1) {
    for (int k = 0; k < count; ++k) {
        const int i = FirstLow(hand, rank, flags);
        if (i >= 0) flags[i] = 1;
    }
}

// Every card of the rank but the first.
void DiscardAllButFirstLow(const CardSet& hand, int rank, std::int32_t flags[5]) {
    // Flags set earlier are not looked at. Had the first copy been flagged before, the whole rank
    // would go.
    bool first = true;
    for (int i = 0; i < FlagCount(hand); ++i) {
        if (RankLow(hand.GetCard(i)) != rank) continue;
        if (!first) flags[i] = 1;
        first = false;
    }
}

// Spreads a draw over consecutive classes by its highest kept card; jack, queen and king share one
// class. With lowest 4 and base 42, a seven-high draw gives 42 + (7 - 4) = 45 and a jack-high one
// gives 49.
LowballHandClass MapTop(int top, int lowest, LowballHandClass base, LowballHandClass beyond) {
    if (top < lowest) return beyond;  // not reached by a real hand; kept apart from the lowest class
    if (top <= 10) return static_cast<LowballHandClass>(base + (top - lowest));
    return beyond;
}

}  // namespace

DrawHandClass ClassifyDrawHand(const CardSet& hand) {
    const HandValue v = EvaluateHigh(hand);
    const HandCategory c = v.GetCategory();
    const int rank = v.GetRank().Value();
    if (c == kCategoryStraightFlush) return 28;
    if (c == kCategoryFourOfAKind) return 27;
    if (c == kCategoryFullHouse) return 26;
    if (c == kCategoryFlush) return 25;
    if (c == kCategoryStraight) return 24;
    if (c == kCategoryThreeOfAKind) return rank == 14 ? 23 : (rank >= 11 ? 22 : 21);
    if (c == kCategoryTwoPair) return rank == 14 ? 20 : (rank >= 11 ? 19 : 18);
    // Twos give 3 + 2 = 5 and aces 3 + 14 = 17, just below the two-pair classes.
    if (c == kCategoryPair) return static_cast<DrawHandClass>(3 + rank);
    if (rank == 14) return 4;
    if (rank >= 11) return static_cast<DrawHandClass>(rank - 10);
    return 0;
}

// Made pairs are ignored here, so a paired hand can also be a drawing hand. A four-card flush is
// preferred to a straight draw, and a finished run of five is no draw.
DrawHandClass ClassifyDrawingHand(const CardSet& hand) {
    if (hand.GetLongestSuit() == 4) return kDrawFourFlush;
    const RankTable t(hand);
    if (t.runLength >= 5) return -1;
    // A run ending at 4 or at the ace can grow at one end only: A-2-3-4 needs a five and J-Q-K-A a
    // ten, while 5-6-7-8 takes a four or a nine.
    if (t.runLength == 4) return t.runTop == 4 || t.runTop == 14 ? kDrawInside : kDrawOpenEnded;
    // Four ranks within a window of five leave one gap to fill: 5-6-8-9 wants a seven.
    if (t.distinct >= 4) {
        int most = 0;
        for (int start = 1; start <= 10; ++start) most = std::max(most, t.WindowCount(start));
        if (most == 4) return kDrawInside;
    }
    return -1;
}

void ChooseDrawDiscardsByClass(const CardSet& hand, DrawHandClass handClass, std::int32_t flags[5],
                               std::int16_t style) {
    if (style == kDrawStyleStandPat) {
        std::fill(flags, flags + kFlags, 0);
        return;
    }
    if (handClass < 0 || handClass > kDrawInside) return;
    // These classes have no branch below, so their flags stay 0. Class 27 is absent because quads
    // keep the four and change the fifth card.
    const bool keepsAll = handClass == 24 || handClass == 25 || handClass == 26 || handClass == 28;
    std::fill(flags, flags + kFlags, keepsAll ? 0 : 1);
    const HandValue v = EvaluateHigh(hand);
    // With no pair, the ordinary style keeps the top two cards and draws three, style two keeps
    // three and style one keeps four. For style two, three cards of one suit are preferred to the
    // three highest.
    if (handClass <= 4) {
        if (style == kDrawStyleTwo && hand.GetLongestSuit() == 3 && KeepSuit(hand, 3, flags)) return;
        KeepHighRank(hand, v.GetRank(), flags);
        KeepHighRank(hand, v.GetKicker1(), flags);
        if (style != kDrawStyleOrdinary) KeepHighRank(hand, v.GetKicker2(), flags);
        if (style != kDrawStyleOrdinary && style != kDrawStyleTwo) KeepHighRank(hand, v.GetKicker3(), flags);
    } else if (handClass <= 17) {
        // The pair already keeps two cards, so the styles add no kicker, one or two.
        KeepHighRank(hand, v.GetRank(), flags);
        if (style != kDrawStyleOrdinary) KeepHighRank(hand, v.GetKicker1(), flags);
        if (style != kDrawStyleOrdinary && style != kDrawStyleTwo) KeepHighRank(hand, v.GetKicker2(), flags);
    } else if (handClass <= 20) {
        KeepHighRank(hand, v.GetRank(), flags);
        KeepHighRank(hand, v.GetKicker1(), flags);
    } else if (handClass <= 23) {
        KeepHighRank(hand, v.GetRank(), flags);
        // Trips alone draw two; the other styles hold a kicker as well and draw one.
        if (style != kDrawStyleTwo) KeepHighRank(hand, v.GetKicker1(), flags);
    } else if (handClass == 27) {
        KeepHighRank(hand, v.GetRank(), flags);
    } else if (handClass == kDrawFourFlush) {
        KeepSuit(hand, 4, flags);
    } else if (handClass == kDrawOpenEnded) {
        if (DiscardOneOfPair(hand, v, flags)) return;
        // An open-ended run tops out between 5 and 13, so the four ranks kept never include an
        // ace. For 5-6-7-8-K top is 8 and only the king stays flagged.
        const int top = RankTable(hand).runTop;
        for (int i = 0; i < FlagCount(hand); ++i) {
            const Card c = hand.GetCard(i);
            const int r = RankHigh(c);
            if (RankLow(c) == top || (r < top && r >= top - 3)) flags[i] = 0;
        }
    } else if (handClass == kDrawInside) {
        if (DiscardOneOfPair(hand, v, flags)) return;
        const RankTable t(hand);
        int start = 0;
        // Searching downwards takes the higher of two possible draws: 4-6-7-8-10 fits the windows
        // from 4 and from 6, so start becomes 6 and the four goes.
        for (int h = 10; h >= 1 && start == 0; --h)
            if (t.WindowCount(h) == 4) start = h;
        // A class the hand does not hold draws nothing rather than five.
        if (start == 0) {
            std::fill(flags, flags + kFlags, 0);
            return;
        }
        for (int i = 0; i < FlagCount(hand); ++i) {
            const Card c = hand.GetCard(i);
            const int r = RankHigh(c);
            // The first test catches the ace when start is 1, where its high rank of 14 falls
            // outside the window. For start 10 the second test accepts it as 14.
            if (RankLow(c) == start || (r > start && r <= start + 4)) flags[i] = 0;
        }
    }
}

// Higher numbers are better lows. Unpaired hands are ranked by their two highest cards, pairs by
// rank from 1 (jacks to kings) to 11 (aces), and two pair or stronger gives 0.
LowballHandClass ClassifyLowballHand(const CardSet& hand) {
    const HandValue v = EvaluateLow(hand);
    const HandCategory c = v.GetCategory();
    const int rank = v.GetRank().Value();
    if (c == kCategoryPair) {
        if (rank == 1) return 11;
        if (rank >= 11) return 1;
        return static_cast<LowballHandClass>(12 - rank);
    }
    if (c != kCategoryHighCard) return 0;
    const int second = v.GetKicker1().Value();
    switch (rank) {
        case 13: return second >= 10 ? 12 : (second >= 7 ? 13 : 14);
        case 12: return second >= 9 ? 15 : (second >= 7 ? 16 : 17);
        case 11: return second >= 9 ? 18 : (second >= 7 ? 19 : 20);
        // Five different ranks put the second card at 4 or more, and the subtractions make the
        // ranges meet: ten-high covers 21-26, nine-high 27-31, eight-high 32-35, and so on.
        // 8-6-4-3-2 gives 39 - 6 = 33.
        case 10: return second >= 4 && second <= 9 ? static_cast<LowballHandClass>(30 - second) : 0;
        case 9: return second >= 4 && second <= 8 ? static_cast<LowballHandClass>(35 - second) : 0;
        case 8: return second >= 4 && second <= 7 ? static_cast<LowballHandClass>(39 - second) : 0;
        case 7: return second >= 4 && second <= 6 ? static_cast<LowballHandClass>(42 - second) : 0;
        case 6: return second >= 4 && second <= 5 ? static_cast<LowballHandClass>(44 - second) : 0;
        case 5: return 41;
        default: return 0;
    }
}

// Rates the four cards left after one goes: the highest card, or one copy of a pair. 8-8-5-3-2
// keeps 8-5-3-2 and gives 42 + (8 - 4) = 46. Two pair or stronger cannot leave four different
// ranks.
LowballHandClass ClassifyLowballDrawA(const CardSet& hand) {
    const HandValue v = EvaluateLow(hand);
    const HandCategory c = v.GetCategory();
    int top;
    if (c == kCategoryHighCard)
        top = v.GetKicker1().Value();
    else if (c == kCategoryPair)
        top = std::max(v.GetRank().Value(), v.GetKicker1().Value());
    else
        return -1;
    return MapTop(top, 4, 42, 49);
}

// Rates three kept cards. A pair above its kickers goes entirely, otherwise one copy goes with the
// highest kicker: 9-9-5-3-2 keeps 5-3-2 and gives 52, Q-6-4-4-2 keeps 6-4-2 and gives 53. A full
// house or quads has only two ranks, too few for this draw.
LowballHandClass ClassifyLowballDrawB(const CardSet& hand) {
    const HandValue v = EvaluateLow(hand);
    const HandCategory c = v.GetCategory();
    const int rank = v.GetRank().Value();
    const int k1 = v.GetKicker1().Value();
    const int k2 = v.GetKicker2().Value();
    int top;
    if (c == kCategoryHighCard)
        top = k2;
    else if (c == kCategoryPair)
        top = rank > k1 ? k1 : std::max(rank, k2);
    else if (c == kCategoryTwoPair)
        top = std::max(rank, k2);
    else if (c == kCategoryThreeOfAKind)
        top = std::max(rank, k1);
    else
        return -1;
    return MapTop(top, 3, 50, 58);
}

// Rates two kept cards. A pair is compared with the second kicker because the first goes either
// way: K-9-9-5-2 drops the king and both nines and gives 59 + (5 - 2) = 62.
LowballHandClass ClassifyLowballDrawC(const CardSet& hand) {
    const HandValue v = EvaluateLow(hand);
    const HandCategory c = v.GetCategory();
    const int rank = v.GetRank().Value();
    const int k1 = v.GetKicker1().Value();
    const int k2 = v.GetKicker2().Value();
    const int k3 = v.GetKicker3().Value();
    int top;
    if (c == kCategoryHighCard)
        top = k3;
    else if (c == kCategoryPair)
        top = rank > k2 ? k2 : std::max(rank, k3);
    else if (c == kCategoryTwoPair)
        top = rank > k2 ? std::max(k1, k2) : rank;
    else if (c == kCategoryThreeOfAKind)
        top = rank > k1 ? k1 : std::max(rank, k2);
    else if (c == kCategoryFullHouse || c == kCategoryFourOfAKind)
        top = std::max(rank, k1);
    else
        return -1;
    return MapTop(top, 2, 59, 68);
}

// Anything under 42, -1 included, keeps all five cards. Above that, the class range sets how many
// to draw and the category which ones. Each branch must mirror its ClassifyLowballDraw function,
// since the class is built from the top card of what stays.
void ChooseLowballDiscardsByClass(const CardSet& hand, LowballHandClass handClass, std::int32_t flags[5]) {
    std::fill(flags, flags + kFlags, 0);
    if (handClass < 42) return;
    const HandValue v = EvaluateLow(hand);
    const HandCategory c = v.GetCategory();
    const int rank = v.GetRank().Value();
    const int k1 = v.GetKicker1().Value();
    const int k2 = v.GetKicker2().Value();
    if (handClass <= 49) {
        if (c == kCategoryHighCard || c == kCategoryPair) DiscardLow(hand, rank, flags);
    } else if (handClass <= 58) {
        if (c == kCategoryHighCard) {
            DiscardLow(hand, rank, flags);
            DiscardLow(hand, k1, flags);
        } else if (c == kCategoryPair) {
            if (rank > k1) {
                DiscardLow(hand, rank, flags, 2);
            } else {
                DiscardLow(hand, rank, flags);
                DiscardLow(hand, k1, flags);
            }
        } else if (c == kCategoryTwoPair) {
            DiscardLow(hand, rank, flags);
            DiscardLow(hand, k1, flags);
        } else if (c == kCategoryThreeOfAKind) {
            DiscardLow(hand, rank, flags, 2);
        }
    } else {
        if (c == kCategoryHighCard) {
            DiscardLow(hand, rank, flags);
            DiscardLow(hand, k1, flags);
            DiscardLow(hand, k2, flags);
        } else if (c == kCategoryPair) {
            if (rank > k2) {
                DiscardLow(hand, rank, flags, 2);
                DiscardLow(hand, k1, flags);
            } else {
                DiscardLow(hand, k1, flags);
                DiscardLow(hand, k2, flags);
                DiscardLow(hand, rank, flags);
            }
        } else if (c == kCategoryTwoPair) {
            // An odd card above both pairs goes with one copy of each, so 8-8-3-3-K keeps 8-3.
            // Otherwise the higher pair goes entirely, and 8-8-3-3-5 keeps 5-3.
            if (k2 > rank) {
                DiscardLow(hand, k2, flags);
                DiscardLow(hand, rank, flags);
                DiscardLow(hand, k1, flags);
            } else {
                DiscardLow(hand, rank, flags, 2);
                DiscardLow(hand, k1, flags);
            }
        } else if (c == kCategoryThreeOfAKind) {
            if (rank > k1) {
                DiscardLow(hand, rank, flags, 3);
            } else {
                // One copy of the trips is worth more than the high kicker: 6-6-6-9-2 keeps 6-2.
                DiscardAllButFirstLow(hand, rank, flags);
                DiscardLow(hand, k1, flags);
            }
        } else if (c == kCategoryFullHouse) {
            DiscardAllButFirstLow(hand, rank, flags);
            DiscardLow(hand, k1, flags);
        } else if (c == kCategoryFourOfAKind) {
            DiscardAllButFirstLow(hand, rank, flags);
        }
    }
}

// Passed must not be the same object as hand, because it is cleared before the cards are read from
// hand.
void PickPassCards(const CardSet& hand, std::int32_t positions[3], CardSet& passed, CardSet& kept) {
    HandValue v;
    hand.EvaluateHand(v, false, true, true, false, false, false, false);
    positions[0] = 0;
    positions[1] = 1;
    positions[2] = 2;
    // Only the four kickers are marked, one card each, so the low's highest card and spare copies
    // of a rank can go. If K-9-7-5-5-3-2 evaluates as 9-7-5-3-2, places 0, 1 and 4 are passed. A
    // low with a pair or more passes the first three places.
    if (v.GetCategory() == kCategoryHighCard) {
        constexpr int kMostCards = 64;
        bool marked[kMostCards] = {};
        const int count = std::min<int>(hand.GetCount(), kMostCards);
        const CardRank lows[4] = {v.GetKicker1(), v.GetKicker2(), v.GetKicker3(), v.GetKicker4()};
        for (CardRank low : lows) {
            for (int i = 0; i < count; ++i) {
                if (!marked[i] && RankLow(hand.GetCard(i)) == low.Value()) {
                    marked[i] = true;
                    break;
                }
            }
        }
        int found = 0;
        std::int32_t unmarked[3] = {};
        for (int i = 0; i < count && found < 3; ++i)
            if (!marked[i]) unmarked[found++] = i;
        // A hand too short to pass three keeps to the first three places.
        if (found == 3) std::copy(unmarked, unmarked + 3, positions);
    }
    // In descending order, removing by position does not shift the places still to come.
    std::sort(positions, positions + 3, [](std::int32_t a, std::int32_t b) { return a > b; });
    passed.Clear();
    kept.Assign(hand);
    for (int k = 0; k < 3; ++k) {
        const Card c = hand.GetCard(positions[k]);
        passed.Add(c);
        kept.Remove(c);
    }
}

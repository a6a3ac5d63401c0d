/*
 * Grades a shared board by what it lets a hand make: straights, straight flushes and lows, plus
 * one hint number from 0 to 70 that sums up its pairing, suits and closeness of ranks. Most of the
 * work runs on flags per distinct rank with the ace at both 1 and 14, so pairs count once and the
 * ace serves both ends. The straight measure feeds the hint number, where a closer board gets the
 * lower number within its group. No state is kept between calls.
 */
#include "opponents/community/BoardHints.h"

#include <algorithm>

#include "opponents/cincinnati/CincinnatiAnalysis.h"

namespace {

// Rank 2-14 of a card (ace 14).
std::int32_t RankOf(Card c) { return c.GetRankIndex().Value() + 2; }

// Present[r] for r 1-14, the ace at both ends.
void PresentRanks(const CardSet& board, bool present[15]) {
    // Callers pass an uninitialised array, so it is cleared first; the range check below then
    // keeps each index inside its 15 entries.
    std::fill(present, present + 15, false);
    for (int i = 0; i < board.GetCount(); ++i) {
        const std::int32_t r = RankOf(board[i]);
        if (r < 2 || r > 14) continue;
        present[r] = true;
        if (r == 14) present[1] = true;
    }
}

// The smallest sum of `span` adjacent gaps over the ascending ranks; large when too few.
std::int32_t MinGapSum(const std::int32_t* ranks, std::int32_t n, std::int32_t span) {
    // 99 is returned when there are not more than `span` ranks, and it fails each threshold the
    // caller tests. For ranks 5, 7, 8 and span 2 the sum is 1 + 0 = 1.
    std::int32_t best = 99;
    for (std::int32_t i = 0; i + span < n; ++i) {
        std::int32_t sum = 0;
        for (std::int32_t k = i; k < i + span; ++k) sum += ranks[k + 1] - ranks[k] - 1;
        best = std::min(best, sum);
    }
    return best;
}

HandValue HighOf(const CardSet& cards) {
    HandValue v;
    return cards.EvaluateHand(v, true, true, true, true, false, false, false);
}

std::int32_t Longest(const CardSet& board) { return board.GetLongestSuit(); }

}  // namespace

std::int32_t BoardStraightMeasure(const CardSet& board) {
    bool present[15];
    PresentRanks(board, present);
    std::int32_t ranks[15];
    std::int32_t n = 0;
    for (std::int32_t r = 1; r <= 14; ++r)
        if (present[r]) ranks[n++] = r;
    const std::int32_t count = board.GetCount();
    // The ace stands at both ends; a three-card board takes the nearer of its two ace gaps with
    // the middle gap, which the walk over the list with the ace at both ends gives.
    const std::int32_t g1 = MinGapSum(ranks, n, 1), g2 = MinGapSum(ranks, n, 2), g3 = MinGapSum(ranks, n, 3);
    // A gap sum of 2 over three ranks, or 1 over four, means they fit within five consecutive
    // ranks. Board 5 7 8 has g2 = 1 and measures 2; board 4 9 K has g2 = 7 and g1 = 3 and measures
    // 0.
    if (count == 3) return g2 <= 2 ? 2 : g1 <= 2 ? 1 : 0;
    // Four cards add a top grade: 5 6 8 9 has g3 = 1 and measures 3, while 5 6 8 K has g3 = 5 but
    // g2 = 1 and measures 2.
    if (count == 4) return g3 <= 1 ? 3 : g2 <= 2 ? 2 : g1 <= 3 ? 1 : 0;
    if (count == 5) return g3 <= 1 ? 2 : g2 <= 2 ? 1 : 0;
    return 0;
}

// Three cards give 1-12, four give 13-41 and five give 42-70; 0 means no hint, as for any other
// card count.
std::int16_t ClassifyBoardForHint(const CardSet& board) {
    const std::int32_t count = board.GetCount();
    if (count == 3) {
        const HandCategory cat = HighOf(board).GetCategory();
        if (cat == kCategoryThreeOfAKind) return 1;
        if (cat == kCategoryPair) return Longest(board) == 2 ? 2 : 3;
        const std::int32_t m = BoardStraightMeasure(board);
        const std::int32_t base = Longest(board) == 3 ? 4 : Longest(board) == 2 ? 7 : 10;
        // The measure runs 0-2, so each suit pattern owns three numbers. A two-suited 5 7 8 has
        // base 7 and measure 2, giving 7; with measure 0 it would be 9.
        return static_cast<std::int16_t>(base + 2 - m);
    }
    if (count == 4) {
        const std::int16_t c = ClassifyCommunityCards(board);
        switch (c) {
            case 27: return 13;
            case 25:
            case 26: return 14;
            case 24: return 15;
            case 23: return 16;
            case 22: return 17;
            case 21: return 18;
            case 20: return 19;
            case 18:
            case 19: return 20;
            case 17: return 21;
            default: break;
        }
        // This guard also keeps the index into kFirst within 0-4. Each entry starts a block of
        // four, since a four-card measure runs 0-3: class 16 covers 22-25 and class 12 covers
        // 38-41.
        if (c < 12 || c > 16) return 0;
        static constexpr std::int16_t kFirst[5] = {38, 34, 30, 26, 22};  // C = 12 ... 16
        return static_cast<std::int16_t>(kFirst[c - 12] + 3 - BoardStraightMeasure(board));
    }
    if (count != 5) return 0;
    const HandValue v = HighOf(board);
    const HandCategory cat = v.GetCategory();
    const std::int32_t suit = Longest(board);
    if (cat == kCategoryStraightFlush) return v.GetRank().Value() == 14 ? 42 : 43;
    if (cat == kCategoryFourOfAKind) {
        const std::int32_t kicker = v.GetKicker1().Value();
        // The kicker is the highest one possible: an ace, or a king when the four of a kind is
        // itself aces.
        const bool best = kicker == 14 || (v.GetRank().Value() == 14 && kicker == 13);
        return best ? 44 : 45;
    }
    if (cat == kCategoryFullHouse) return 46;
    if (cat == kCategoryFlush) return static_cast<std::int16_t>(47 + 2 - BoardStraightMeasure(board));
    if (cat == kCategoryStraight) {
        if (suit == 4) return 50;
        if (suit == 3) return 51;
        return v.GetRank().Value() == 14 ? 52 : 53;
    }
    if (cat == kCategoryThreeOfAKind) return 54;
    if (cat == kCategoryTwoPair) return suit == 3 ? 55 : 56;
    if (cat == kCategoryPair) {
        if (suit == 4) return 57;
        if (suit == 3) return 58;
        return static_cast<std::int16_t>(59 + 2 - BoardStraightMeasure(board));
    }
    if (cat == kCategoryHighCard) {
        // Blocks of three by longest suit: 62-64 for four, 65-67 for three and 68-70 for fewer.
        const std::int32_t base = suit == 4 ? 62 : suit == 3 ? 65 : 68;
        return static_cast<std::int16_t>(base + 2 - BoardStraightMeasure(board));
    }
    return 0;
}

std::int32_t BoardAllowsStraightFlush(const CardSet& board, bool anyCount) {
    static constexpr CardSuit kSuits[4] = {kSuitSpades, kSuitHearts, kSuitDiamonds, kSuitClubs};
    for (CardSuit suit : kSuits) {
        bool present[15];
        std::fill(present, present + 15, false);
        std::int32_t cards = 0;
        for (int i = 0; i < board.GetCount(); ++i) {
            if (!(board[i].GetSuit() == suit)) continue;
            const std::int32_t r = RankOf(board[i]);
            if (r < 2 || r > 14) continue;
            ++cards;
            present[r] = true;
            if (r == 14) present[1] = true;
        }
        // A hand adds two cards at most to the five, so a suit needs three on the board.
        if (cards < 3) continue;
        // The window slides from 10-14 down to 1-5, where the ace counts as 1.
        for (std::int32_t top = 14; top >= 5; --top) {
            std::int32_t found = 0;
            for (std::int32_t r = top; r > top - 5; --r) found += present[r] ? 1 : 0;
            // Without anyCount a window must hold exactly three. Suited 5 6 7 8 still returns 1,
            // because the window 6-10 holds just 6, 7 and 8.
            if (anyCount ? found >= 3 : found == 3) return 1;
        }
    }
    return 0;
}

std::int32_t CountLowBoardRanks(const CardSet& board) {
    bool present[15];
    PresentRanks(board, present);
    std::int32_t n = 0;
    // Stopping at 8 leaves out the ace's flag at 14, so an ace counts once: A A 4 9 K gives 2.
    for (std::int32_t r = 1; r <= 8; ++r) n += present[r] ? 1 : 0;
    return n;
}

HandValue BestPossibleLow(const CardSet& board) {
    bool present[15];
    PresentRanks(board, present);
    // Ace-low ranks 1-13 on the board.
    std::int32_t boardRanks[13];
    std::int32_t n = 0;
    for (std::int32_t r = 1; r <= 13; ++r)
        if (present[r]) boardRanks[n++] = r;
    // Three distinct board ranks and two more distinct hand ranks, every way; the lowest
    // top-down comparison wins.
    std::uint32_t best = ~0u;
    // Returned as default-constructed when the board has fewer than three distinct ranks, since
    // the loops then never reach a candidate.
    HandValue result;
    for (std::int32_t a = 0; a < n; ++a)
        for (std::int32_t b = a + 1; b < n; ++b)
            for (std::int32_t c = b + 1; c < n; ++c)
                for (std::int32_t h1 = 1; h1 <= 13; ++h1)
                    for (std::int32_t h2 = h1 + 1; h2 <= 13; ++h2) {
                        std::int32_t r[5] = {boardRanks[a], boardRanks[b], boardRanks[c], h1, h2};
                        std::sort(r, r + 5);
                        // Sorting puts equal ranks side by side, so a hand rank that pairs the
                        // board or repeats is dropped here.
                        if (std::adjacent_find(r, r + 5) != r + 5) continue;
                        HandValue v;
                        // Ranks go in from highest to lowest, always as a high card, so straights
                        // and flushes do not count against the low. Board A 4 8 J K yields 8 4 3 2
                        // A, from hand ranks 2 and 3.
                        v.Set(kCategoryHighCard, CardRank(static_cast<std::uint8_t>(r[4])),
                              CardRank(static_cast<std::uint8_t>(r[3])), CardRank(static_cast<std::uint8_t>(r[2])),
                              CardRank(static_cast<std::uint8_t>(r[1])), CardRank(static_cast<std::uint8_t>(r[0])));
                        if (v.Packed() < best) {
                            best = v.Packed();
                            result = v;
                        }
                    }
    return result;
}

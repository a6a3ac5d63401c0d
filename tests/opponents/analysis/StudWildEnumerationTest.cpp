// The counts over unseen cards that hold wild cards (Baseball's eight, Murder's one) against a
// plain enumeration that takes every wild card as a card of its own.
#include <gtest/gtest.h>

#include <vector>

#include "opponents/analysis/StudEnumeration.h"
#include "poker/cards/CardMask.h"

namespace {

// Builds hands from raw card codes; 0x6E is the wild card.
CardSet Cards(std::initializer_list<std::uint8_t> codes) {
    CardSet s;
    for (std::uint8_t c : codes) s.Add(Card(c));
    return s;
}

std::uint32_t High(const CardSet& c) {
    HandValue v;
    c.EvaluateHand(v, true, true, true, true, false, false, false);
    return v.Packed();
}

// Every set of k of the cards (wild cards one by one), added to base.
template <typename Visit>
void ForEach(const CardSet& base, const std::vector<Card>& cards, int k, std::size_t from, Visit& visit) {
    // Also covers k = 0 from the start: base is visited once, unchanged.
    if (k == 0) {
        visit(base);
        return;
    }
    // Going on from i + 1 gives each set of positions once. Equal wild cards at different
    // positions stay different cards: one natural card and two wild ones make three pairs, two of
    // which look alike.
    for (std::size_t i = from; i < cards.size(); ++i) {
        CardSet next;
        next.Assign(base);
        next.Add(cards[i]);
        ForEach(next, cards, k - 1, i + 1, visit);
    }
}

TEST(StudWildEnumeration, WildCardsCountOnceEachAsAPlainEnumeration) {
    // The seats have five, seven and six cards, so the completions below add two, none and one
    // card.
    const struct {
        int wild;  // wild cards among the unseen
        CardSet seat, opponent;
        int hidden;
    } cases[] = {
        {8, Cards({0x4C, 0x1B, 0x2A, 0x35, 0x6E}), Cards({0x20, 0x6E}), 2},
        {8, Cards({0x4C, 0x1C, 0x2A, 0x35, 0x16, 0x27, 0x6E}), Cards({0x20, 0x6E, 0x3B, 0x14}), 3},
        {1, Cards({0x4C, 0x1B, 0x2A, 0x35, 0x16, 0x27}), Cards({0x20, 0x18, 0x3B, 0x14}), 3},
    };
    for (const auto& c : cases) {
        CardMask unseen;
        unseen.Fill();
        if (c.wild == 8) {
            // Two cards of each suit leave the deck and eight wild cards come in, which keeps it
            // at 52. The other case exchanges one card for one.
            for (std::uint8_t suit : {0x10, 0x20, 0x30, 0x40}) {
                unseen.Remove(Card(static_cast<std::uint8_t>(suit + 1)));
                unseen.Remove(Card(static_cast<std::uint8_t>(suit + 7)));
            }
        } else {
            unseen.Remove(Card(0x4A));
        }
        for (int i = 0; i < c.wild; ++i) unseen.Add(kWildCard);
        // The known cards go out after the wild cards are added; the other way round, wild cards
        // already dealt would still count as unseen.
        unseen.RemoveSet(c.seat);
        unseen.RemoveSet(c.opponent);
        std::vector<Card> cards;
        // TakeNext empties the mask it works on, and the counting functions still need unseen.
        CardMask copy = unseen;
        for (Card card; copy.TakeNext(card);) cards.push_back(card);

        const std::uint32_t seatHigh = High(c.seat);
        std::int32_t expect[3] = {};
        auto matchup = [&](const CardSet& hand) {
            const std::uint32_t v = High(hand);
            ++expect[v > seatHigh ? 0 : (v == seatHigh ? 1 : 2)];
        };
        ForEach(c.opponent, cards, c.hidden, 0, matchup);
        std::int32_t better, tie, worse;
        CountStudMatchups(c.seat, unseen, c.opponent, c.hidden, better, tie, worse);
        EXPECT_EQ(better, expect[0]);
        EXPECT_EQ(tie, expect[1]);
        EXPECT_EQ(worse, expect[2]);

        std::int32_t cells[kMatchupCells];
        CountHighSpadeMatchups(c.seat, unseen, c.opponent, c.hidden, cells);
        std::int32_t total = 0;
        for (std::int32_t v : cells) total += v;
        EXPECT_EQ(total, expect[0] + expect[1] + expect[2]);
        // The second value only splits the matchups where the opponent is ahead on the high hand,
        // so these three cells must add up to the plain count of them. The split itself is not
        // compared here.
        EXPECT_EQ(cells[MatchupCell(0, 0)] + cells[MatchupCell(0, 1)] + cells[MatchupCell(0, 2)], expect[0]);

        std::int16_t counts[kStudCategoryCounts];
        CountSevenStudCompletions(c.seat, unseen, counts);
        std::int32_t expectCounts[kStudCategoryCounts] = {};
        auto completion = [&](const CardSet& hand) {
            // Names the count for each category instead of relying on cell order, so a change in
            // the order of the constants does not disturb the expectation.
            switch ((High(hand) >> 16) & 0xF0) {
                case 0xF0: ++expectCounts[kCountFiveOfAKind]; break;
                case 0xC0: ++expectCounts[kCountStraightFlush]; break;
                case 0xB0: ++expectCounts[kCountFourOfAKind]; break;
                case 0xA0: ++expectCounts[kCountFullHouse]; break;
                case 0x90: ++expectCounts[kCountFlush]; break;
                case 0x60: ++expectCounts[kCountStraight]; break;
                case 0x50: ++expectCounts[kCountThreeOfAKind]; break;
                case 0x40: ++expectCounts[kCountTwoPair]; break;
                case 0x20: ++expectCounts[kCountPair]; break;
                default: ++expectCounts[kCountOther]; break;
            }
        };
        // The same limit as in the function under test: up to seven cards, but never more than two
        // added.
        const int add = c.seat.GetCount() >= 7 ? 0 : (c.seat.GetCount() == 6 ? 1 : 2);
        ForEach(c.seat, cards, add, 0, completion);
        for (int i = 0; i < kStudCategoryCounts; ++i) EXPECT_EQ(counts[i], expectCounts[i]) << i;
    }
}

}  // namespace

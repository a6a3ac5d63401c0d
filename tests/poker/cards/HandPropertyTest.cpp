// Whole-deck properties of the evaluator: five-card category counts, the table shortcut against
// the rules, and the direct evaluation of six and seven cards against their five-card subsets.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include "HandText.h"

namespace {

// High hand, aces both high and low, straights and flushes counted; four flushes, tigers and dogs
// are off.
const HandOptions kHigh = handtext::OptionsOf("1111000");

// A card code is suit plus rank: the high digit runs from 1 to 4 and the low digit from 0 for a
// two to 12 for an ace. The deck is in code order, so index 0 is 0x10 and index 51 is 0x4C.
std::vector<std::uint8_t> Deck() {
    std::vector<std::uint8_t> deck;
    for (std::uint8_t suit = 0x10; suit <= 0x40; suit += 0x10)
        for (std::uint8_t rank = 0; rank < 13; ++rank) deck.push_back(static_cast<std::uint8_t>(suit + rank));
    return deck;
}

// `count` distinct cards drawn from the deck.
std::vector<std::uint8_t> Draw(std::mt19937& rng, int count) {
    std::vector<std::uint8_t> deck = Deck();
    // A shuffle stopped after `count` steps: place i takes a card from places i to 51, so a card
    // already drawn cannot come again. `count` may be at most 52.
    for (int i = 0; i < count; ++i) {
        std::uniform_int_distribution<int> pick(i, 51);
        std::swap(deck[i], deck[pick(rng)]);
    }
    deck.resize(count);
    return deck;
}

// Best (high) or lowest (low) value of the five-card subsets, each by the rules.
std::uint32_t BestOfFives(const std::vector<std::uint8_t>& cards, const HandOptions& o) {
    const int n = static_cast<int>(cards.size());
    // The start value loses to every real one: 0 for a maximum, all bits set for a minimum. With
    // fewer than five cards the loops find no subset and this value is returned as it is.
    std::uint32_t best = o.high ? 0 : 0xFFFFFFFFu;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        const std::uint8_t five[5] = {cards[a], cards[b], cards[c], cards[d], cards[e]};
                        // The rules are used here and not Evaluate(), so that the expected value
                        // does not depend on the tables under test.
                        const std::uint32_t v = HandEvaluator::EvaluateByRules(five, 5, o);
                        best = o.high ? std::max(best, v) : std::min(best, v);
                    }
    return best;
}

TEST(HandProperties, AllFiveCardHandsCountAsPokerDoesAndMatchTheRules) {
    const std::vector<std::uint8_t> deck = Deck();
    std::map<std::uint8_t, long> byCategory;
    long royal = 0, total = 0, mismatches = 0;
    std::uint8_t h[5];
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        h[0] = deck[a], h[1] = deck[b], h[2] = deck[c], h[3] = deck[d], h[4] = deck[e];
                        const std::uint32_t v = HandEvaluator::Evaluate(h, 5, kHigh);
                        // The count goes up only when the values differ, and only the first four
                        // differences are printed, so a broken table does not flood the output.
                        // The total is still checked at the end.
                        if (v != HandEvaluator::EvaluateByRules(h, 5, kHigh) && ++mismatches < 5)
                            ADD_FAILURE() << std::hex << int(h[0]) << ' ' << int(h[1]) << ' ' << int(h[2]) << ' '
                                          << int(h[3]) << ' ' << int(h[4]);
                        // Bits 16 to 23 hold the category in the high digit and the rank in the
                        // low one. Masking with 0xF0 drops the rank: 0xCE, an ace-high straight
                        // flush, is counted under 0xC0.
                        ++byCategory[static_cast<std::uint8_t>(v >> 16) & 0xF0];
                        royal += (v >> 16) == 0xCE;
                        ++total;
                    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(total, 2598960);
    EXPECT_EQ(royal, 4);
    // Ten top cards, five to ace, in four suits.
    EXPECT_EQ(byCategory[0xC0], 40);  // royal flushes included, wheels counted
    // Thirteen ranks of four, each with one of 48 other cards.
    EXPECT_EQ(byCategory[0xB0], 624);
    EXPECT_EQ(byCategory[0xA0], 3744);
    // Five of thirteen ranks in four suits give 5148, less the 40 straight flushes.
    EXPECT_EQ(byCategory[0x90], 5108);
    // Ten top cards with 4 to the fifth suit choices give 10240, again less the 40 straight
    // flushes.
    EXPECT_EQ(byCategory[0x60], 10200);
    EXPECT_EQ(byCategory[0x50], 54912);
    EXPECT_EQ(byCategory[0x40], 123552);
    EXPECT_EQ(byCategory[0x20], 1098240);
    EXPECT_EQ(byCategory[0x10], 1302540);
    // No other category may turn up, as the counts above would not show an extra one by name.
    EXPECT_EQ(byCategory.size(), 9u);
}

TEST(HandProperties, SevenCardTablesMatchTheRules) {
    // The fixed seed gives the same hands on each run with the same library, so the hand number in
    // a failure is enough to find it again.
    std::mt19937 rng(7);
    for (int i = 0; i < 300000; ++i) {
        const auto h = Draw(rng, 7);
        ASSERT_EQ(HandEvaluator::Evaluate(h.data(), 7, kHigh), HandEvaluator::EvaluateByRules(h.data(), 7, kHigh))
            << "hand " << i;
    }
}

TEST(HandProperties, SixAndSevenNaturalCardsAreTheBestOfTheirFives) {
    std::mt19937 rng(67);
    for (int n : {6, 7}) {
        for (int i = 0; i < 15000; ++i) {
            const auto h = Draw(rng, n);
            // A six-card hand has 6 subsets of five and a seven-card hand 21. This ties the direct
            // evaluation to the five-card rules.
            ASSERT_EQ(HandEvaluator::EvaluateByRules(h.data(), n, kHigh), BestOfFives(h, kHigh))
                << n << " cards, hand " << i;
            // Together with the check above, this makes the table answer the best of the fives
            // too.
            ASSERT_EQ(HandEvaluator::Evaluate(h.data(), n, kHigh), HandEvaluator::EvaluateByRules(h.data(), n, kHigh));
        }
    }
}

TEST(HandProperties, LowSixAndSevenCardsAreTheLowestOfTheirFives) {
    std::mt19937 rng(76);
    // Aces low only, then aces both ways, then both ways with straights and flushes counted. In
    // the last case A-2-3-4-5 is a straight if its ace is low, so the ace has to count high for a
    // low value.
    for (const char* flags : {"0010000", "0110000", "0111000"}) {
        const HandOptions o = handtext::OptionsOf(flags);
        for (int n : {6, 7}) {
            for (int i = 0; i < 6000; ++i) {
                const auto h = Draw(rng, n);
                ASSERT_EQ(HandEvaluator::Evaluate(h.data(), n, o), BestOfFives(h, o)) << flags << ", " << n;
            }
        }
    }
}

// Cards given twice, jokers, wild cards and cards of no suit: the table shortcut either covers the
// hand exactly or leaves it to the rules.
TEST(HandProperties, TablesMatchTheRulesForUnusualCards) {
    std::mt19937 rng(5);
    const std::vector<std::uint8_t> deck = Deck();
    std::uniform_int_distribution<int> pickCard(0, 51), pickOdd(0, 19);
    for (const char* flags : {"1111000", "0010000", "0110000", "0011100"}) {
        const HandOptions o = handtext::OptionsOf(flags);
        for (int n = 5; n <= 7; ++n) {
            for (int i = 0; i < 4000; ++i) {
                std::vector<std::uint8_t> h;
                for (int c = 0; c < n; ++c) {
                    // One card in twenty is wild, one a joker and one has no suit, as its high
                    // digit is 0; the other seventeen are natural.
                    const int odd = pickOdd(rng);
                    // Even hands draw from eight cards only, so that cards come twice.
                    const std::uint8_t natural = deck[pickCard(rng) % (i % 2 ? 52 : 8)];
                    h.push_back(odd == 0 ? 0x6E : odd == 1 ? 0x5D : odd == 2 ? 0x05 : natural);
                }
                ASSERT_EQ(HandEvaluator::Evaluate(h.data(), n, o), HandEvaluator::EvaluateByRules(h.data(), n, o))
                    << flags << ", " << n << " cards, hand " << i;
            }
        }
    }
}

// The whole seven-card deck, 133 million hands: run with --gtest_also_run_disabled_tests.
TEST(HandProperties, DISABLED_AllSevenCardHandsMatchTheRules) {
    const std::vector<std::uint8_t> deck = Deck();
    long mismatches = 0, royal = 0;
    long byCategory[16] = {};
    std::uint8_t h[7];
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e)
                        for (int f = e + 1; f < 52; ++f)
                            for (int g = f + 1; g < 52; ++g) {
                                h[0] = deck[a], h[1] = deck[b], h[2] = deck[c], h[3] = deck[d];
                                h[4] = deck[e], h[5] = deck[f], h[6] = deck[g];
                                const std::uint32_t v = HandEvaluator::Evaluate(h, 7, kHigh);
                                mismatches += v != HandEvaluator::EvaluateByRules(h, 7, kHigh);
                                // The category digit is the index, which stays below 16 as long as
                                // the value fits in 24 bits.
                                ++byCategory[v >> 20];
                                royal += (v >> 16) == 0xCE;
                            }
    EXPECT_EQ(mismatches, 0);
    // Four royal flushes, each with any 2 of the 47 other cards: 4 times 1081.
    EXPECT_EQ(royal, 4324);
    EXPECT_EQ(byCategory[0xC], 41584);
    // Thirteen ranks of four, each with any 3 of the 48 other cards: 13 times 17296.
    EXPECT_EQ(byCategory[0xB], 224848);
    EXPECT_EQ(byCategory[0xA], 3473184);
    EXPECT_EQ(byCategory[0x9], 4047644);
    EXPECT_EQ(byCategory[0x6], 6180020);
    EXPECT_EQ(byCategory[0x5], 6461620);
    EXPECT_EQ(byCategory[0x4], 31433400);
    EXPECT_EQ(byCategory[0x2], 58627800);
    EXPECT_EQ(byCategory[0x1], 23294460);
}

}  // namespace

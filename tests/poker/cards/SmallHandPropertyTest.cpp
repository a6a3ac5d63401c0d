// Hands of one to four cards: the evaluator's table answer equals the rules' for high hands and
// both kinds of low hand, with natural cards repeated, jokers, wild cards and cards of no suit.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "poker/cards/HandEvaluator.h"

namespace {

TEST(SmallHands, TableAnswerEqualsTheRules) {
    const HandOptions options[] = {
        HandOptions::From(true, true, true, true, false, false, false),
        HandOptions::From(false, false, true, false, false, false, false),
        HandOptions::From(false, true, true, false, false, false, false),
    };
    // Natural cards of the four suits most of the time, else jokers, wild cards, no suit, no card.
    const std::uint8_t odd[] = {0x5D, 0x6E, 0x0E, 0x4D, 0x05, 0x4F};
    std::mt19937 rng(2417);
    long mismatches = 0;
    for (int sample = 0; sample < 400000; ++sample) {
        const int n = 1 + static_cast<int>(rng() % 4);
        std::uint8_t hand[4];
        for (int i = 0; i < n; ++i) {
            hand[i] = rng() % 8 == 0 ? odd[rng() % 6]
                                     : static_cast<std::uint8_t>(0x10 * (1 + rng() % 4) + rng() % 13);
        }
        for (const HandOptions& o : options) {
            const std::uint32_t quick = HandEvaluator::Evaluate(hand, n, o);
            const std::uint32_t rules = HandEvaluator::EvaluateByRules(hand, n, o);
            if (quick != rules && ++mismatches <= 5) {
                ADD_FAILURE() << std::hex << "high " << o.high << " aces high " << o.acesHigh << " hand "
                              << int(hand[0]) << " " << (n > 1 ? int(hand[1]) : 0) << " "
                              << (n > 2 ? int(hand[2]) : 0) << " " << (n > 3 ? int(hand[3]) : 0) << ": " << quick
                              << " != " << rules;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace

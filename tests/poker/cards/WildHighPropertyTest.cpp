// High hands with wild cards: the evaluator's quick answer equals the rules' for five to seven
// cards with one to four wild cards, natural cards distinct or repeated.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "poker/cards/HandEvaluator.h"

namespace {

constexpr HandOptions kHigh = HandOptions::From(true, true, true, true, false, false, false);

TEST(WildHighHands, QuickAnswerEqualsTheRules) {
    std::mt19937 rng(4711);
    const std::uint8_t suits[4] = {0x10, 0x20, 0x30, 0x40};
    long mismatches = 0;
    for (int sample = 0; sample < 400000; ++sample) {
        const int n = 5 + static_cast<int>(rng() % 3);
        const int wild = 1 + static_cast<int>(rng() % 4);
        std::uint8_t hand[7];
        std::uint64_t used = 0;
        const bool repeats = rng() % 50 == 0;
        for (int i = 0; i < n; ++i) {
            if (i < wild) {
                hand[i] = 0x6E;
                continue;
            }
            int card;
            do {
                card = static_cast<int>(rng() % 52);
            } while (!repeats && ((used >> card) & 1u));
            used |= std::uint64_t{1} << card;
            hand[i] = static_cast<std::uint8_t>(suits[card / 13] + card % 13);
        }
        // Shuffle the wild cards in among the others.
        for (int i = n - 1; i > 0; --i) std::swap(hand[i], hand[rng() % (i + 1)]);
        const std::uint32_t quick = HandEvaluator::Evaluate(hand, n, kHigh);
        const std::uint32_t rules = HandEvaluator::EvaluateByRules(hand, n, kHigh);
        if (quick != rules && ++mismatches <= 5) {
            ADD_FAILURE() << std::hex << "hand " << int(hand[0]) << " " << int(hand[1]) << " " << int(hand[2]) << " "
                          << int(hand[3]) << " " << int(hand[4]) << (n > 5 ? " " + std::to_string(hand[5]) : "")
                          << (n > 6 ? " " + std::to_string(hand[6]) : "") << ": " << quick << " != " << rules;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace

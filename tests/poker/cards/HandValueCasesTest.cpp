// Hand values of known hands, each under its option flags (high, aces high, aces low, straights
// and flushes, four flushes, tigers, dogs).
#include <gtest/gtest.h>

#include <cstdio>

#include "HandText.h"

namespace {

struct Case {
    const char* cards;
    const char* flags;
    std::uint32_t value;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.cards << " [" << c.flags << "]"; }

class HandValueCase : public ::testing::TestWithParam<Case> {};

TEST_P(HandValueCase, Evaluates) {
    const Case& c = GetParam();
    char expected[16], actual[16];
    std::snprintf(expected, sizeof expected, "0x%06X", c.value);
    std::snprintf(actual, sizeof actual, "0x%06X", handtext::Evaluate(c.cards, c.flags));
    EXPECT_STREQ(actual, expected);
    // The rules alone give the same value as the table shortcut.
    const auto cards = handtext::Parse(c.cards);
    std::snprintf(actual, sizeof actual, "0x%06X",
                  HandEvaluator::EvaluateByRules(cards.data(), static_cast<int>(cards.size()),
                                                 handtext::OptionsOf(c.flags)));
    EXPECT_STREQ(actual, expected);
}

const Case kCases[] = {
    // High hands, ordinary options.
    {"As Ks Qs Js Ts", "1111000", 0xCE0000},
    {"Ah 2d 3c 4s 5h", "1111000", 0x650000},
    {"Ah 2d 3c 4s 5h", "1101000", 0x1E5432},
    {"As 2s 3s 4s 5s", "1111000", 0xC50000},
    {"2c 3d 4h 5s 6c", "1111000", 0x660000},
    {"Ah Ad Kc Kd 2h 2c Qs", "1111000", 0x4EDC00},
    {"Ah Ad Kh Kd 2c 2d 5s", "1111000", 0x4ED500},
    {"9h 9d 9c 5s 5h 5c Kc Kd", "1111000", 0xA9D000},
    {"5h 6h 7h 8h 9h Th Jh", "1111000", 0xCB0000},
    {"Jh 9h 7h 5h 2h Tc 8c 6c 4c 3c", "1111000", 0x9B9752},
    {"Qc 8c 6c 4c 3c Jh 9h 7h 5h 2h", "1111000", 0x9C8643},
    {"9c 9d 9h 9s", "1111000", 0xB90000},
    {"9c 9d 4h", "1111000", 0x294000},
    {"Ah Kh 9h 5h 3h", "1011000", 0x9D9531},
    // Wild cards and jokers.
    {"W Kd 9c 7s 3h", "1111000", 0x2D9730},
    {"W 2h 5h 7h 9h", "1111000", 0x9E9752},
    {"W W W 2h 5h", "1111000", 0xC60000},
    {"X 9d 9c 9s 9h", "1111000", 0xB9E000},
    {"X Ad Ac Kh Ks", "1111000", 0xAED000},
    {"W", "1111000", 0x1E0000},
    {"W W W W W", "1111000", 0xFE0000},
    {"W W W W 2c", "1111000", 0xF20000},
    {"X 2c 3d 4h 5s", "1111000", 0x660000},
    {"X Kc 9d 7h 3s", "1111000", 0x1ED973},
    {"X 2h 5h 7h 9h", "1111000", 0x9E9752},
    {"W W 9c 9d 3s", "1111000", 0xB93000},
    {"W Kc Kd 4h 4s", "1111000", 0xAD4000},
    // Tigers, dogs and four flushes.
    {"Kc Qd Jh Ts 8c", "1111010", 0x8DCBA8},
    {"Kc Jd Th 9s 8c", "1111010", 0x8DBA98},
    {"8c 7d 6h 5s 3c", "1111010", 0x887653},
    {"Kc Qd Jh Ts 9c 8d", "1111010", 0x8DCBA8},
    {"W Kc Qd Jh 8s", "1111010", 0x8DCBA8},
    {"Kh Qh Jh Th 8h", "1111010", 0xEDCBA8},
    {"Kh Qh Jh Th 8h", "1110010", 0x8DCBA8},
    {"Ac Kd Qh Js 9c", "1111001", 0x7EDCB9},
    {"Ac Kd Qh Ts 9c", "1111001", 0x7EDCA9},
    {"7c 6d 5h 4s 2c", "1111001", 0x776542},
    {"Ah Kh Qh Jh 9h", "1111001", 0xDEDCB9},
    {"2h 5h 7h 9h Kc", "1111100", 0x39752D},
    {"9h 9c 5h 7h 2h", "1111100", 0x397529},
    {"9h 9c 5h 7h 2h", "1111000", 0x297520},
    // Low hands.
    {"Ah 2d 3c 4s 5h", "0010000", 0x154321},
    {"Ah 2d 3c 4s 5h", "0110000", 0x154321},
    {"Ah 2d 3c 4s 5h", "0111000", 0x1E5432},
    {"Kh Qd Jc 9s 6h 6c 2c", "0110000", 0x1CB962},
    {"W W 3c 4s Kh", "0010000", 0x1D4321},
    {"W 2d 3c 4s 6h", "0101000", 0x176432},
    {"Ac Ad 3h 4s 5c", "0010000", 0x215430},
    {"2c 2d 3h 4s 5c", "0010000", 0x225430},
    {"W 9c 9d 4h 5s", "0010000", 0x295410},
    {"9c 9d 9h 5s 5h 2c", "0010000", 0x495200},
    {"W W 9c 9d 9s", "0010000", 0x592100},
    {"W 2c 2d 2h 2s", "0010000", 0xB21000},
    {"W 2c 2d 2h 2s", "0100000", 0xB23000},
    {"X 2c 3d 4h 5s", "0010000", 0x154321},
    {"X Ac 2d 3h 4s", "0010000", 0x214320},
    {"2h 5h 7h 9h W", "0011100", 0x397521},
    // Wild cards in a low hand may not form a straight or, where they count, a dog.
    {"W 7c 6d 4h 3s", "0101001", 0x187643},
    {"W W 7c 5d 2h", "0100001", 0x187532},
    {"W 7c 6d 5h 4s", "0100001", 0x176543},
    // With neither aces flag an ace counts nowhere; wild cards alone in a low hand are its lowest ranks.
    {"Ah Kc 9d 5s 3h", "1001000", 0x1D9530},
    {"W Ac", "1001000", 0x1D0000},
    {"W W", "0010000", 0x121000},
    {"W W W W W", "0011000", 0x164321},
    // A joker beside a pair is the ace kicker.
    {"X 9c 9d", "1111000", 0x29E000},
    // The empty set in both modes.
    {"", "1111000", 0x100000},
    {"", "0010000", 0x100000},
};

INSTANTIATE_TEST_SUITE_P(Known, HandValueCase, ::testing::ValuesIn(kCases));

TEST(HandValue, OrdersByTheByteThenTheKickers) {
    HandValue pair, twoPair, highKicker;
    pair.Set(kCategoryPair, kRankAce, kRankKing, kRankQueen, kRankJack);
    twoPair.Set(kCategoryTwoPair, kRankThree, kRankTwo, kRankFour);
    highKicker.Set(kCategoryPair, kRankAce, kRankKing, kRankQueen, kRankJack, kRankTen);
    EXPECT_EQ(pair.Packed(), 0x2EDCB0u);
    EXPECT_EQ(pair.GetCategory(), kCategoryPair);
    EXPECT_EQ(pair.GetRank(), kRankAce);
    EXPECT_EQ(pair.GetKicker3(), kRankJack);
    EXPECT_TRUE(twoPair.IsGreater(pair));
    EXPECT_TRUE(highKicker.IsGreater(pair));
    EXPECT_TRUE(pair.IsLess(highKicker));
    EXPECT_TRUE(pair.IsAtMost(pair) && pair.IsAtLeast(pair) && pair.Equals(pair));
    EXPECT_TRUE(HandValue().IsLess(pair));
}

TEST(HandEvaluator, ANoCardCountsNowhere) {
    CardSet set = handtext::SetOf("9c 9d 4h");
    set.Add(kNoCard);
    HandValue v;
    EXPECT_EQ(set.EvaluateHand(v, 1, 1, 1, 1, 0, 0, 0).Packed(), 0x294000u);
    EXPECT_EQ(set.EvaluateHand(v, 0, 1, 1, 0, 0, 0, 0).Packed(), 0x294000u);
}

}  // namespace

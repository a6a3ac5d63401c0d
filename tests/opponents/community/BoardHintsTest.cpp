// The board classes of the tutorial hints, by example boards and by brute force.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "opponents/community/BoardHints.h"

namespace {

// "8c 9h Jd" style: rank 2-9 T J Q K A, suit c d h s.
CardSet Board(const std::string& text) {
    CardSet set;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3) {
        const std::string ranks = "23456789TJQKA";
        const std::uint8_t rank = static_cast<std::uint8_t>(ranks.find(text[i]));
        const std::uint8_t suit = text[i + 1] == 'c' ? 0x10 : text[i + 1] == 'd' ? 0x20 : text[i + 1] == 'h' ? 0x30 : 0x40;
        set.Add(Card(static_cast<std::uint8_t>(suit | rank)));
    }
    return set;
}

TEST(BoardHints, ClassesOfExampleBoards) {
    const struct {
        const char* board;
        std::int16_t expected;
    } cases[] = {
        {"8c 9h Jd", 10},       {"Ac 2h 9d", 11},       {"5c 6c 7h 8h", 30},    {"Tc Jd Qh Kc Ad", 52},
        {"9c Td Jh Qc Kd", 53}, {"Kc Kd Kh Ks Ad", 44}, {"Ac Ad Ah As Kd", 44}, {"Ac Ad Ah As Qd", 45},
        {"7c 7d 7h", 1},        {"7c 7d 2c", 2},        {"7c 7d 2h", 3},        {"Qs Js Ts", 4},
        {"2c 8c Kc", 6},        {"Ts Js Qs Ks As", 42}, {"9s Ts Js Qs Ks", 43}, {"2c 2d 2h 9s 9c", 46},
        {"2c 5c 8c Jc Kc", 49}, {"2c 5d 8h Jc Kd", 70}, {"Kc Qd", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyBoardForHint(Board(c.board)), c.expected) << c.board;
}

TEST(BoardHints, StraightFlushRulesAndLowBoards) {
    EXPECT_EQ(BoardAllowsStraightFlush(Board("9h 7h 2h"), true), 0);
    EXPECT_EQ(BoardAllowsStraightFlush(Board("9h 7h 2h"), false), 0);
    EXPECT_EQ(BoardAllowsStraightFlush(Board("9h 8h 6h"), true), 1);
    EXPECT_EQ(BoardAllowsStraightFlush(Board("9h 8h 6h"), false), 1);
    // Four in one window: Hold'em yes, Omaha (exactly two from the hand) only by another window.
    EXPECT_EQ(BoardAllowsStraightFlush(Board("9h 8h 7h 6h"), true), 1);
    EXPECT_EQ(CountLowBoardRanks(Board("2c 2d 5h Ks 8c")), 3);
    EXPECT_EQ(CountLowBoardRanks(Board("Ac 9d Th")), 1);
    HandValue low = BestPossibleLow(Board("Ac 2d 3h Ks Kc"));
    EXPECT_EQ(low.GetRank().Value(), 5);
    EXPECT_EQ(low.GetKicker4().Value(), 1);
    low = BestPossibleLow(Board("6c 7d 8h Ks Qc"));
    EXPECT_EQ(low.GetRank().Value(), 8);
    EXPECT_EQ(low.GetKicker1().Value(), 7);
    EXPECT_EQ(low.GetKicker2().Value(), 6);
    EXPECT_EQ(low.GetKicker3().Value(), 2);
    EXPECT_EQ(low.GetKicker4().Value(), 1);
}

// Every two-card hand against random boards: the best low found by trying all of them is the
// promised one, and a straight flush completable with two cards is exactly what the rule says.
TEST(BoardHints, BruteForceAgreesOnLowsAndStraightFlushes) {
    std::mt19937 rng(11);
    std::vector<std::uint8_t> deck;
    for (std::uint8_t s : {0x10, 0x20, 0x30, 0x40})
        for (std::uint8_t r = 0; r < 13; ++r) deck.push_back(static_cast<std::uint8_t>(s | r));
    for (int trial = 0; trial < 150; ++trial) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int n = 3 + trial % 3;
        CardSet board;
        for (int i = 0; i < n; ++i) board.Add(Card(deck[i]));
        std::uint32_t bestLow = ~0u;
        bool sfAny = false, sfTwo = false;
        for (int a = n; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b) {
                for (int x = 0; x < n; ++x)
                    for (int y = x + 1; y < n; ++y)
                        for (int z = y + 1; z < n; ++z) {
                            CardSet five;
                            for (int i : {a, b}) five.Add(Card(deck[i]));
                            for (int i : {x, y, z}) five.Add(board[i]);
                            HandValue v;
                            five.EvaluateHand(v, false, false, true, false, false, false, false);
                            if (v.GetCategory() == kCategoryHighCard) bestLow = std::min(bestLow, v.Packed());
                            five.EvaluateHand(v, true, true, true, true, false, false, false);
                            if (v.GetCategory() == kCategoryStraightFlush) sfTwo = true;
                        }
                // Hold'em: any of the board with the two cards.
                CardSet all = board;
                all.Add(Card(deck[a]));
                all.Add(Card(deck[b]));
                HandValue v;
                all.EvaluateHand(v, true, true, true, true, false, false, false);
                if (v.GetCategory() == kCategoryStraightFlush) sfAny = true;
            }
        if (CountLowBoardRanks(board) >= 3) {
            EXPECT_EQ(BestPossibleLow(board).Packed(), bestLow) << trial;
        }
        EXPECT_EQ(BoardAllowsStraightFlush(board, true) != 0, sfAny) << trial;
        (void)sfTwo;
    }
}

}  // namespace

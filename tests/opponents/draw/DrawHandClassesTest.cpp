/*
 * Checks the classifiers and discard choosers for draw and lowball hands, and the choice of three
 * cards to pass. The table tests turn a hand written as text into a CardSet with SetOf and compare
 * a class number or five flags with the row. A flag of 1 discards the card at that place in the
 * text and 0 keeps it. The choosers take the class as an argument, so a row may pair a hand with a
 * class it would not itself be given.
 */
#include "opponents/draw/DrawHandClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/poker/cards/HandText.h"

namespace {

using handtext::SetOf;

// Copies the flags into a vector so that a mismatch is compared and printed whole. The parameter
// is really a pointer, so callers must supply five elements.
std::vector<int> Flags(const std::int32_t f[5]) { return {f[0], f[1], f[2], f[3], f[4]}; }

// Higher is better. Classes 0-4 go by the high card, with ten or lower sharing 0. Pairs take rank
// + 3, so twos are 5 and tens 13. Two pair and trips have three steps each, split at jacks and at
// aces, and straights up to straight flushes are 24 to 28 whatever their rank.
TEST(DrawHandClasses, MadeHandClassesAtEveryBoundary) {
    struct Row {
        const char* hand;
        DrawHandClass expect;
    } rows[] = {
        {"Th 8c 6d 4s 2h", 0},  {"Jh 8c 6d 4s 2h", 1},  {"Qh 8c 6d 4s 2h", 2},  {"Kh 8c 6d 4s 2h", 3},
        {"Ah 8c 6d 4s 2h", 4},  {"2h 2c 6d 4s 9h", 5},  {"Th Tc 6d 4s 2h", 13}, {"Kh Kc 6d 4s 2h", 16},
        {"Ah Ac 6d 4s 2h", 17}, {"Th Tc 6d 6s 2h", 18}, {"Jh Jc 6d 6s 2h", 19}, {"Kh Kc 6d 6s 2h", 19},
        {"Ah Ac 6d 6s 2h", 20}, {"Th Tc Td 6s 2h", 21}, {"2h 2c 2d 6s 9h", 21}, {"Jh Jc Jd 6s 2h", 22},
        {"Ah Ac Ad 6s 2h", 23}, {"Ah 2c 3d 4s 5h", 24}, {"Ah Kc Qd Js Th", 24}, {"Ah 9h 6h 4h 2h", 25},
        {"Ah Ac Ad 2s 2h", 26}, {"9h 9c 9d 9s 2h", 27}, {"9h Th Jh Qh Kh", 28}, {"Ah 2h 3h 4h 5h", 28},
    };
    for (const Row& r : rows) EXPECT_EQ(ClassifyDrawHand(SetOf(r.hand)), r.expect) << r.hand;
}

// Four to a flush is 29, a run of four open at both ends is 30, and four ranks within a five-rank
// window that one rank alone completes are 31. Made hands and the rest give -1.
TEST(DrawHandClasses, DrawingClasses) {
    struct Row {
        const char* hand;
        DrawHandClass expect;
    } rows[] = {
        {"As 2c 3d 4s Kh", 31},  // run ending at four
        {"9s Tc Jd Qs 2h", 30},
        {"9s Tc Qd Ks 2h", 31},  // window 9-K holds four
        {"As Kc Qd Js Th", -1},  // a straight
        {"Js Qc Kd As 2h", 31},  // run ending at the ace
        {"2s 7s 9s Ks 3h", 29},  // four of one suit
        {"2s 7s 9s Ks 3s", -1},  // a flush is five
        {"As 2c 3d 5s 9h", 31},  // wheel window with a gap
        {"2s 4c 6d 8s Th", -1},
        {"9s 9c Td Js Qh", 30},  // paired, still four in a row
        {"9s 9c Td Ts Qh", -1},  // three ranks only
        {"5s 6c 7d 8s 8h", 30},
    };
    for (const Row& r : rows) EXPECT_EQ(ClassifyDrawingHand(SetOf(r.hand)), r.expect) << r.hand;
}

// Style 0 keeps the whole hand, and 1 or 2 draws at most that many cards. Style -1 leaves the
// number to the class: three for the pair of kings, one for trips with the higher kicker kept,
// none for a straight. Holding three of a suit can outrank high cards: 2h 9h Ah stay while 6s
// goes.
TEST(DrawHandClasses, DiscardsByClassAndStyle) {
    struct Row {
        const char* hand;
        DrawHandClass handClass;
        std::int16_t style;
        std::vector<int> expect;
    } rows[] = {
        {"Kh Kc 9d 7s 2h", 16, 2, {0, 0, 0, 1, 1}},
        {"Kh Kc 9d 7s 2h", 16, -1, {0, 0, 1, 1, 1}},
        {"Kh Kc 9d 7s 2h", 16, 1, {0, 0, 0, 0, 1}},
        {"Ah Kc Qd Js Th", 24, -1, {0, 0, 0, 0, 0}},
        {"Ah Ac Ad 2s 2h", 26, 1, {0, 0, 0, 0, 0}},
        {"Ah 9c 6d 4s 2h", 4, -1, {0, 0, 1, 1, 1}},
        {"Ah 9c 6d 4s 2h", 4, 1, {0, 0, 0, 0, 1}},
        {"Ah 9c 6d 4s 2h", 4, 2, {0, 0, 0, 1, 1}},
        {"Ah 9h 6h 4s 2c", 4, 2, {0, 0, 0, 1, 1}},  // three hearts kept
        {"2h 9h 6s Ah 4c", 4, 2, {0, 0, 1, 0, 1}},
        {"Th Tc 6d 6s 2h", 18, 1, {0, 0, 0, 0, 1}},
        {"Th Tc Td 6s 2h", 21, -1, {0, 0, 0, 0, 1}},
        {"Th Tc Td 6s 2h", 21, 2, {0, 0, 0, 1, 1}},
        {"9h 9c 3d 9s 9d", 27, -1, {0, 0, 1, 0, 0}},
        {"2s 7h 9s Ks 3s", 29, -1, {0, 1, 0, 0, 0}},
        {"9s Tc Jd Qs 2h", 30, -1, {0, 0, 0, 0, 1}},
        {"9s 9c Td Js Qh", 30, -1, {1, 0, 0, 0, 0}},
        {"9s Tc Qd Ks 2h", 31, -1, {0, 0, 0, 0, 1}},
        {"As 2c 3d 4s Kh", 31, -1, {0, 0, 0, 0, 1}},  // window A-5 wins over the higher none
        {"Js Qc Kd As 2h", 31, -1, {0, 0, 0, 0, 1}},
        {"Kh Kc 9d 7s 2h", 16, 0, {0, 0, 0, 0, 0}},
        {"Kh Kc 9d 7s 2h", -1, 0, {0, 0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        // Seven is neither keep nor discard, so a flag the chooser fails to write shows up in the
        // comparison.
        std::int32_t f[5] = {7, 7, 7, 7, 7};
        ChooseDrawDiscardsByClass(SetOf(r.hand), r.handClass, f, r.style);
        EXPECT_EQ(Flags(f), r.expect) << r.hand << " class " << r.handClass << " style " << r.style;
    }
}

// Classes just outside the range must leave the array alone when the style is -1. The mixed
// pattern would betray both clearing and setting the flags. Style 0 differs: it writes zeros even
// for class -1, as the last row above shows.
TEST(DrawHandClasses, NoClassLeavesTheCallersFlags) {
    for (DrawHandClass c : {-1, 32}) {
        std::int32_t f[5] = {1, 0, 1, 0, 1};
        ChooseDrawDiscardsByClass(SetOf("Kh Kc 9d 7s 2h"), c, f, -1);
        EXPECT_EQ(Flags(f), (std::vector<int>{1, 0, 1, 0, 1}));
    }
}

// Aces are low and higher is better. From six-high to ten-high the second card lowers the class a
// step per rank: 8-4 is 35, so 8-7 is 35 - 3 = 32. One pair takes 12 - rank, from aces at 11 to
// tens at 2, jacks and up share 1, and two pair or worse is 0.
TEST(LowballHandClasses, MadeLowsAtEveryBoundary) {
    struct Row {
        const char* hand;
        LowballHandClass expect;
    } rows[] = {
        {"5h 4c 3d 2s Ah", 41}, {"6h 4c 3d 2s Ah", 40}, {"6h 5c 3d 2s Ah", 39}, {"7h 4c 3d 2s Ah", 38},
        {"7h 6c 3d 2s Ah", 36}, {"8h 4c 3d 2s Ah", 35}, {"8h 7c 3d 2s Ah", 32}, {"9h 4c 3d 2s Ah", 31},
        {"9h 8c 3d 2s Ah", 27}, {"Th 4c 3d 2s Ah", 26}, {"Th 9c 3d 2s Ah", 21}, {"Jh 9c 3d 2s Ah", 18},
        {"Jh 8c 3d 2s Ah", 19}, {"Jh 6c 3d 2s Ah", 20}, {"Qh 9c 3d 2s Ah", 15}, {"Qh 7c 3d 2s Ah", 16},
        {"Qh 6c 3d 2s Ah", 17}, {"Kh Qc Jd 9s 8h", 12}, {"Kh Tc 3d 2s Ah", 12}, {"Kh 9c 3d 2s Ah", 13},
        {"Kh 7c 3d 2s Ah", 13}, {"Kh 6c 3d 2s Ah", 14}, {"Ah Ac 3d 4s 5h", 11}, {"2h 2c 3d 4s 5h", 10},
        {"Th Tc 3d 4s 5h", 2},  {"Jh Jc 3d 4s 5h", 1},  {"Kh Kc 3d 4s 5h", 1},  {"Kh Kc 3d 3s 5h", 0},
        {"Kh Kc Kd 3s 5h", 0},  {"9h 8h 7h 6h 5h", 27},  // a straight flush counts as its ranks
        {"Ah 2c 3d 4s 6h", 40},
    };
    for (const Row& r : rows) EXPECT_EQ(ClassifyLowballHand(SetOf(r.hand)), r.expect) << r.hand;
}

TEST(LowballHandClasses, DrawClassesAndTheirDiscards) {
    struct Row {
        const char* hand;
        // Results for keeping the lowest four, three and two different ranks. A hand with too few
        // ranks gives -1: two pair has three, so a is -1 while b and c still hold.
        LowballHandClass a, b, c;
    } rows[] = {
        {"Kh 4c 3d 2s Ah", 42, 50, 59},
        {"3h 3c 2d As 9h", 47, 50, 59},  // keeps 9-3-2-A for one card
        {"Kh Qc 8d 7s 6h", 49, 55, 64},
        {"Kh Kc 3d 3s 5h", -1, 58, 62},  // two pair keep the top pair's rank for two,
        {"Th Tc Td 3s 5h", -1, 57, 62},
        {"9h 9c 9d 3s 3h", -1, -1, 66},
        {"2h 2c 2d 2s 3h", -1, -1, 60},
        {"Ah 2c 3d 4s 5h", 42, 50, 59},
    };
    for (const Row& r : rows) {
        const CardSet h = SetOf(r.hand);
        EXPECT_EQ(ClassifyLowballDrawA(h), r.a) << r.hand;
        EXPECT_EQ(ClassifyLowballDrawB(h), r.b) << r.hand;
        EXPECT_EQ(ClassifyLowballDrawC(h), r.c) << r.hand;
    }
}

// The class sets the number of cards drawn: none at 41, one at 42 and 47, two from 50 to 58, three
// from 59 up. When a pair is split its first card goes, but trips and quads keep their first card.
TEST(LowballHandClasses, DiscardsByClass) {
    struct Row {
        const char* hand;
        LowballHandClass handClass;
        std::vector<int> expect;
    } rows[] = {
        {"Kh 4c 3d 2s Ah", 41, {0, 0, 0, 0, 0}},  // made lows stand pat
        {"Kh 4c 3d 2s Ah", 42, {1, 0, 0, 0, 0}},
        {"3h 3c 2d As 9h", 47, {1, 0, 0, 0, 0}},
        {"Kh Qc 3d 2s Ah", 50, {1, 1, 0, 0, 0}},
        {"9h 9c 2d As Kh", 58, {1, 0, 0, 0, 1}},   // pair below kicker 1: a nine and the king
        {"Kh Kc 2d As 3h", 51, {1, 1, 0, 0, 0}},   // pair above the kicker goes whole
        {"Kh Kc 3d 3s 5h", 51, {1, 0, 1, 0, 0}},
        {"Th Tc Td 3s 5h", 57, {1, 1, 0, 0, 0}},
        {"Kh Qc Jd 2s Ah", 59, {1, 1, 1, 0, 0}},
        {"Kh Kc Qd 2s Ah", 59, {1, 1, 1, 0, 0}},   // pair above kicker 2: both and kicker 1
        {"3h 3c Kd Qs Ah", 60, {1, 0, 1, 1, 0}},
        {"Kh Kc 3d 3s Ah", 60, {1, 1, 1, 0, 0}},
        {"3h 3c 2d 2s Kh", 60, {1, 0, 1, 0, 1}},   // odd card above the top pair
        {"Th Tc Td 3s 5h", 60, {1, 1, 1, 0, 0}},
        {"3h 3c 3d Ks 5h", 60, {0, 1, 1, 1, 0}},
        {"9h 9c 9d 3s 3h", 68, {0, 1, 1, 1, 0}},
        {"2h 2c 2d 2s 3h", 59, {0, 1, 1, 1, 0}},
    };
    for (const Row& r : rows) {
        std::int32_t f[5] = {7, 7, 7, 7, 7};
        ChooseLowballDiscardsByClass(SetOf(r.hand), r.handClass, f);
        EXPECT_EQ(Flags(f), r.expect) << r.hand << " class " << r.handClass;
    }
}

TEST(PassCards, PassesTheCardsThatSpoilTheLow) {
    // Starts with a card in it to show that PickPassCards empties its outputs before filling them;
    // otherwise the count below would be four.
    CardSet passed = SetOf("9c");
    CardSet kept;
    std::int32_t pos[3] = {};
    const CardSet hand = SetOf("Ah 2c 3d 4s Kh Qc Jd");
    PickPassCards(hand, pos, passed, kept);
    EXPECT_EQ((std::vector<int>{pos[0], pos[1], pos[2]}), (std::vector<int>{6, 5, 4}));
    ASSERT_EQ(passed.GetCount(), 3);
    EXPECT_EQ(passed[0], hand[6]);
    EXPECT_EQ(passed[2], hand[4]);
    ASSERT_EQ(kept.GetCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(kept.Contains(hand[i]));

    // Best low paired: the first three places go.
    const CardSet paired = SetOf("9h 9c Kd Ks Qh Qc Jd");
    // Reuses the filled outputs, so the counts of three and four also show that the first result
    // was dropped.
    PickPassCards(paired, pos, passed, kept);
    EXPECT_EQ((std::vector<int>{pos[0], pos[1], pos[2]}), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(passed.GetCount(), 3);
    EXPECT_EQ(kept.GetCount(), 4);
    EXPECT_FALSE(kept.Contains(paired[0]));
    EXPECT_TRUE(kept.Contains(paired[6]));
}

}  // namespace

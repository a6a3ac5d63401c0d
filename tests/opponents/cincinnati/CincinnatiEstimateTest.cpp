#include "opponents/cincinnati/CincinnatiEstimate.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/poker/cards/HandText.h"

namespace {

using handtext::SetOf;

std::int64_t RowSum(int row) {
    std::int64_t s = 0;
    for (int c = 0; c < 9; ++c) s += kCommunityHandCounts[row][c];
    return s;
}

TEST(CommunityHandCounts, FirstRowsCountEveryFourAndFiveCardHand) {
    EXPECT_EQ(RowSum(1), 270725);
    EXPECT_EQ(RowSum(2), 2598960);
    EXPECT_EQ(CommunityClassShare(0, 1, 0.5), 0.0);
    EXPECT_EQ(CommunityClassShare(28, 1, 0.5), 0.0);
}

TEST(MadeHandClass, EveryNaturalCategoryMapsToItsClass) {
    const HandCategory cats[] = {kCategoryHighCard, kCategoryPair,      kCategoryTwoPair,
                                 kCategoryThreeOfAKind, kCategoryStraight, kCategoryFlush,
                                 kCategoryFullHouse, kCategoryFourOfAKind, kCategoryStraightFlush};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(MadeHandClassOf(cats[i]), i);
    EXPECT_EQ(MadeHandClassOf(kCategoryFourFlush), -1);
}

SplitCard Split(int number, CardSuit suit = kSuitSpades, bool high = true) {
    SplitCard s;
    s.number = number;
    s.suit = suit;
    s.high = high;
    return s;
}

TEST(CincinnatiEstimate, FirstRoundHighChancesByTheHoleCardsAlone) {
    // Four nines: (270712 + 13 x 7/12 truncated) / 270725.
    const CincinnatiEstimate quads = EstimateCincinnatiCards(SetOf("9s 9h 9d 9c"), CardSet(), 0, Split(2));
    EXPECT_DOUBLE_EQ(quads.highChance, (270712.0 + 7) / 270725);
    // A pair of aces: R = 25/26 of the 82,368 pairs.
    const CincinnatiEstimate aces = EstimateCincinnatiCards(SetOf("As Ah 7d 2c"), CardSet(), 0, Split(2));
    EXPECT_DOUBLE_EQ(aces.highChance, (183040.0 + 79200) / 270725);
}

TEST(CincinnatiEstimate, LoneAceBeforeTheSplitCardIsSureOnBothSides) {
    // Every ace is the only card of its suit: each suit's high and low side is sure.
    const CincinnatiEstimate e = EstimateCincinnatiCards(SetOf("As Ah Ad Ac"), CardSet(), 0, Split(3));
    EXPECT_DOUBLE_EQ(e.splitChance, 8 * 0.125);
    EXPECT_DOUBLE_EQ(e.drawChance, 8 * 0.125);  // four of a kind takes no straight or flush bonus
}

TEST(CincinnatiEstimate, TurnedSplitCardCountsOnlyItsSuitAndSide) {
    const CardSet board = SetOf("Kc 2d 5s");
    // High spade: the ace is sure, nothing else counts and no sure split goes to the draw bonus.
    const CincinnatiEstimate high = EstimateCincinnatiCards(SetOf("As 2s Kd Kh"), board, 3, Split(3, kSuitSpades, true));
    EXPECT_DOUBLE_EQ(high.splitChance, 1.0);
    // Low spade: the two of spades with the ace in the hole as well: the ace is the lowest.
    const CincinnatiEstimate low = EstimateCincinnatiCards(SetOf("As 2s Kd Kh"), board, 3, Split(3, kSuitSpades, false));
    EXPECT_DOUBLE_EQ(low.splitChance, 1.0);
    // The king of spades before the five: low order value 1, +1 for the five below it.
    const CincinnatiEstimate king = EstimateCincinnatiCards(SetOf("Ks 2h Kd Kh"), board, 3, Split(3, kSuitSpades, false));
    const double first = (45.0 + 2 - 13) / 45;
    EXPECT_DOUBLE_EQ(king.splitChance, first * first * first * first);
    // No card of the split suit.
    const CincinnatiEstimate none = EstimateCincinnatiCards(SetOf("Qh 2h Kd Jh"), board, 3, Split(3, kSuitSpades, true));
    EXPECT_EQ(none.splitChance, 0.0);
    EXPECT_EQ(none.drawChance, 0.0);  // no straight or flush to come with this board
}

TEST(CincinnatiEstimate, DrawBonusEndsWithTheLastBoardCard) {
    const CardSet hole = SetOf("2h 5h 9h Jh");
    const CincinnatiEstimate before = EstimateCincinnatiCards(hole, SetOf("3c 4d Ks"), 3, Split(4));
    EXPECT_GT(before.drawChance, 0.2);  // four hearts and an open straight draw
    const CincinnatiEstimate last = EstimateCincinnatiCards(hole, SetOf("3c 4d Ks Tc"), 4, Split(4, kSuitSpades, true));
    EXPECT_EQ(last.drawChance, 0.0);
    EXPECT_EQ(last.splitChance, 0.0);
}

TEST(CincinnatiEstimate, StraightAndFlushBonusesOnlyBelowAStraight) {
    // A made straight gets no draw bonus even with four hearts.
    const CincinnatiEstimate made = EstimateCincinnatiCards(SetOf("2h 5h 6h 9h"), SetOf("3c 4d"), 2, Split(4));
    EXPECT_EQ(made.drawChance, 0.0);
    // Four hearts, no straight: the t = 2 flush bonus for a board of class below 4.
    const CincinnatiEstimate draw = EstimateCincinnatiCards(SetOf("2h 7h Jh Kh"), SetOf("3c 9d"), 2, Split(4));
    EXPECT_GE(draw.drawChance, 0.3652173913043478);
}

TEST(CincinnatiEstimate, FlushPositionByTheHolePartAgainstTheBoard) {
    struct Case {
        const char* hole;
        const char* board;
        std::int16_t boardClass;
        double position;
    };
    const Case cases[] = {
        {"Ah 3c 4d 7s", "2h 5h 9h Jh", 16, 1.0},  // four on board: the ace beats the jack, LA
        {"Kh Qh 3c 4d", "2h 5h 9h Jh", 16, 0.7},  // LA of a king
        {"Th 3c 4d 7s", "2h 5h 9h Jh", 16, 0.2},  // nothing beats the board's cards: L9 of a ten
        {"Qh 8h 3c 4d", "2h 5h 9h Kc", 15, 0.4},  // three on board: LA of a queen
        {"Ah 7h 3h 4d", "2h 5h 9c Kc", 14, 1.0},  // two suits of two: above the board's flush and the rest
        {"Qh 7h 3h 4d", "2h 5h 9c Kc", 14, 1.0},  // the king left over: LQ of a queen
        {"Qh 7h 3h 4d", "2h 5h 9c Kd", 13, 0.4},  // two on board otherwise: LA of a queen
    };
    for (const Case& c : cases) {
        const CincinnatiEstimate e = EstimateCincinnatiCards(SetOf(c.hole), SetOf(c.board), 4, Split(4));
        EXPECT_DOUBLE_EQ(e.highChance, CommunityClassShare(c.boardClass, 5, c.position)) << c.hole << " " << c.board;
    }
}

TEST(CrissCrossEstimate, NoLowChanceOrDrawBonusAtTheEnds) {
    const CrissCrossEstimate first = EstimateCrissCrossCards(SetOf("As 2d 3c 4h"), CardSet(), CardSet(), 0);
    EXPECT_EQ(first.lowChanceLine0, 0.0);
    EXPECT_EQ(first.lowChanceLine1, 0.0);
    EXPECT_EQ(first.lowChance, 0.0);
    EXPECT_GT(first.drawChance, 0.0);
    const CrissCrossEstimate last =
        EstimateCrissCrossCards(SetOf("As 2d 3c 4h"), SetOf("Kc 9s 7d"), SetOf("Ks 9d 7d"), 5);
    EXPECT_EQ(last.drawChance, 0.0);
    EXPECT_GT(last.lowChance, 0.0);
    EXPECT_LE(last.lowChance, 1.0);
}

TEST(CrissCrossEstimate, SameHighOnBothLinesLeavesTheLineOfTheBetterLow) {
    // Aces on both lines, the kicker better on line 1 but the low better on line 0: both lines
    // carry the high until the low keeps line 0.
    const CardSet hole = SetOf("As Ad 3c 4h");
    const CrissCrossEstimate same = EstimateCrissCrossCards(hole, SetOf("2s 6c 7d"), SetOf("Kh Qh 7d"), 5);
    EXPECT_EQ(same.highOnLine0, 1);
    EXPECT_EQ(same.highOnLine1, 0);
    // A better high rank on line 1 keeps line 1 whatever the low.
    const CrissCrossEstimate apart = EstimateCrissCrossCards(hole, SetOf("2s 6c 7d"), SetOf("Kh Kc 7d"), 5);
    EXPECT_EQ(apart.highOnLine1, 1);
    EXPECT_EQ(apart.highOnLine0, 0);
    // The low better on line 1 and the same high: line 1.
    const CrissCrossEstimate swapped = EstimateCrissCrossCards(hole, SetOf("Kh Qh 7d"), SetOf("2s 6c 7d"), 5);
    EXPECT_EQ(swapped.highOnLine1, 1);
    EXPECT_EQ(swapped.highOnLine0, 0);
}

TEST(CrissCrossEstimate, MadeNineLowCancelsEveryDrawBonus) {
    // Four spades and a wheel draw, but with the nine on line 0 the low is already made.
    const CardSet hole = SetOf("As 2s 3s 4s");
    const CrissCrossEstimate made = EstimateCrissCrossCards(hole, SetOf("9d"), SetOf("Kc"), 2);
    EXPECT_EQ(made.drawChance, 0.0);
    const CrissCrossEstimate ten = EstimateCrissCrossCards(hole, SetOf("Td"), SetOf("Kc"), 2);
    EXPECT_GT(ten.drawChance, 0.3538390379278446);
    const CrissCrossEstimate oneCard = EstimateCrissCrossCards(hole, SetOf("8d"), CardSet(), 1);
    EXPECT_EQ(oneCard.drawChance, 0.0);
}

TEST(CrissCrossEstimate, FlushPositionAgainstTheChosenLine) {
    // Three hearts on line 0; line 1 ranks higher, so it is the line compared: the ace beats its
    // king (LA), and the smaller share of the two line rows counts at t = 5.
    const CrissCrossEstimate e = EstimateCrissCrossCards(SetOf("Ah 7h 3c 4d"), SetOf("2h 5h 9h"), SetOf("Kc Qd 9h"), 5);
    EXPECT_DOUBLE_EQ(e.highChance, std::min(CommunityClassShare(8, 5, 1.0), CommunityClassShare(6, 5, 1.0)));
    const CrissCrossEstimate queen = EstimateCrissCrossCards(SetOf("Qh 7h 3c 4d"), SetOf("2h 5h 9h"), SetOf("Kc Jd 9h"), 5);
    EXPECT_DOUBLE_EQ(queen.highChance, std::min(CommunityClassShare(8, 5, 0.2), CommunityClassShare(6, 5, 0.2)));
}

TEST(CrissCrossEstimate, HighChanceReadsTheLineRows) {
    // Quads at t = 0 on the empty line (row 1).
    const CrissCrossEstimate quads = EstimateCrissCrossCards(SetOf("9s 9h 9d 9c"), CardSet(), CardSet(), 0);
    EXPECT_DOUBLE_EQ(quads.highChance, (270712.0 + 7) / 270725);
    // At t = 2 the smaller of the two lines' shares.
    const CrissCrossEstimate two = EstimateCrissCrossCards(SetOf("As Ah 7d 2c"), SetOf("Ac"), SetOf("3d"), 2);
    EXPECT_GT(two.highChance, 0.0);
    EXPECT_LE(two.highChance, 1.0);
}

}  // namespace

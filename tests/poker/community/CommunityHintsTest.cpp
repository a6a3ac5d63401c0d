// The tutorial's hint lines as data: Hold'em and Omaha rows, Cincinnati's split line, the
// Criss Cross rule turn and the low rank characters.
#include <gtest/gtest.h>

#include <string>

#include "poker/community/CommunityHints.h"

namespace {

// Pins the exact wording of the hint lines by comparing each function's output with literal
// strings. The Hold'em and Omaha tests look up chosen board classes and then sweep classes 1 to 70
// to show that none lacks a first line. The Cincinnati test passes its own buffer to be filled,
// while the others get pointers or a character back. The Criss Cross test depends on a turn kept
// between calls, so it first steps to a known point in the cycle.
TEST(CommunityHints, HoldemRowsIncludingTheStraightFlushAlternatives) {
    const struct {
        std::int32_t boardClass;
        bool sf;
        // The suit value can override sf: class 54 with sf set names a straight flush at suit 3,
        // but at suit 2 the same class drops both the straight flush and the flush.
        std::int32_t suit;
        const char* line1;
        const char* line2;
    } cases[] = {
        {1, false, 1, "Four Of A Kind Possible", "Full House Likely"},
        {4, false, 3, "Straight Flush Possible, Flush Likely", "Straight Possible"},
        {12, false, 1, "Flush Unlikely", "No Straights Developed Yet"},
        {18, true, 3, "Straight Flush, Four Of A Kind Possible", "Full House, Flush Possible"},
        {18, false, 3, "Four Of A Kind, Full House Possible", "Flush Possible"},
        {26, true, 3, "Straight Flush, Flush Possible", "Straight Very Possible"},
        {27, false, 3, "Flush Possible", "Straight Possible"},
        {41, false, 1, "No Flushes Possible", "No Straights Possible"},
        {43, false, 5, "Straight Flush on Board", "Better Straight Flush Possible"},
        {50, true, 4, "Straight Flush Possible", "Flush Likely, Straight on Board"},
        {50, false, 4, "Flush Likely", "Straight on Board"},
        {54, true, 3, "Straight Flush, Four Of A Kind Possible", "Full House Likely, Flush Possible"},
        {54, true, 2, "Four Of A Kind Possible", "Full House Likely"},
        {57, true, 4, "Straight Flush, Four Of A Kind Possible", "Full House Possible, Flush Likely"},
        {59, false, 2, "Four Of A Kind, Full House Possible", "No Flushes Possible, Straight Very Possible"},
        {63, false, 4, "Flush Likely", "Straight Possible"},
        {65, true, 3, "Straight Flush, Flush Possible", "Straight Very Possible"},
        {70, false, 1, "No Straights or Flushes Possible", ""},
        {0, false, 1, "", ""},
    };
    for (const auto& c : cases) {
        // Starting from null makes an output that was never written fail, because EXPECT_STREQ
        // tells null from "". Class 0 must therefore give real empty strings.
        const char* l1 = nullptr;
        const char* l2 = nullptr;
        HoldemHintLines(c.boardClass, c.sf, c.suit, &l1, &l2);
        EXPECT_STREQ(l1, c.line1) << c.boardClass;
        EXPECT_STREQ(l2, c.line2) << c.boardClass;
    }
    // Every class has both lines.
    for (std::int32_t k = 1; k <= 70; ++k) {
        const char* l1 = nullptr;
        const char* l2 = nullptr;
        // The flag alternates with k, so the sweep tries one flag value per class, for example
        // false for 27 and true for 54.
        HoldemHintLines(k, k % 2 == 0, 3, &l1, &l2);
        // These stop the test, since building a std::string from null below would be undefined.
        ASSERT_NE(l1, nullptr);
        ASSERT_NE(l2, nullptr);
        // The size is checked for the first line alone because class 70 rightly has an empty
        // second one.
        EXPECT_GT(std::string(l1).size(), 0u) << k;
    }
}

TEST(CommunityHints, OmahaLineOne) {
    // Class 0 gives the rule reminder here, where Hold'em gives two empty lines.
    EXPECT_STREQ(OmahaHintLine(0, false), "Must Use Exactly 2 Cards From Hand");
    EXPECT_STREQ(OmahaHintLine(4, false), "Straight Flush, Flush, Straight Possible");
    EXPECT_STREQ(OmahaHintLine(12, false), "No Good Possibilities Yet");
    EXPECT_STREQ(OmahaHintLine(18, true), "Straight Flush, Four Of A Kind, ... Possible");
    EXPECT_STREQ(OmahaHintLine(57, false), "Four Of A Kind, Full House, Flush Possible");
    EXPECT_STREQ(OmahaHintLine(54, false), "Four Of A Kind, Full House Possible");
    EXPECT_STREQ(OmahaHintLine(22, false), "Flush, Straight Possible");
    EXPECT_STREQ(OmahaHintLine(41, false), "No Flushes or Straights Possible");
    for (std::int32_t k = 1; k <= 70; ++k) EXPECT_GT(std::string(OmahaHintLine(k, true)).size(), 0u) << k;
}

TEST(CommunityHints, CincinnatiSplitLine) {
    char line[64];
    // With 3 and 1 the line names the deciding board card; once the second number reaches the
    // first, as with 3 and 3 or 2 and 4, it names the suit instead. The flag chooses High or Low.
    CincinnatiHintLine(3, 1, kSuitHearts, false, line, sizeof line);
    EXPECT_STREQ(line, "3rd Board Card Determines Pot Split");
    CincinnatiHintLine(3, 3, kSuitHearts, false, line, sizeof line);
    EXPECT_STREQ(line, "Low Heart Splits Pot");
    CincinnatiHintLine(1, 1, kSuitSpades, true, line, sizeof line);
    EXPECT_STREQ(line, "High Spade Splits Pot");
    CincinnatiHintLine(2, 4, kSuitDiamonds, true, line, sizeof line);
    EXPECT_STREQ(line, "High Diamond Splits Pot");
    CincinnatiHintLine(4, 4, kSuitClubs, false, line, sizeof line);
    EXPECT_STREQ(line, "Low Club Splits Pot");
}

TEST(CommunityHints, CrissCrossRuleTurnsGoOneTwoThreeOne) {
    // The leading spaces belong to the expected text and are compared too.
    const std::string bestLow = "               5-4-3-2-A Best Low Hand";
    const std::string rowOrColumn = "                    Use row or column, not both";
    const std::string winBoth = "                    Hi/Lo Declare must win both";
    const char* l1 = nullptr;
    const char* l2 = nullptr;
    // The turn lives for the run: find pair 1 first.
    for (int i = 0; i < 3; ++i) {
        NextCrissCrossRuleLines(&l1, &l2);
        // Both lines must match, because the third pair also ends with rowOrColumn. Comparing with
        // a std::string compares the characters, not the pointers.
        if (l1 == bestLow && l2 == rowOrColumn) break;
    }
    ASSERT_EQ(std::string(l2), rowOrColumn);
    NextCrissCrossRuleLines(&l1, &l2);
    EXPECT_EQ(std::string(l1), bestLow);
    EXPECT_EQ(std::string(l2), winBoth);
    NextCrissCrossRuleLines(&l1, &l2);
    EXPECT_EQ(std::string(l1), winBoth);
    EXPECT_EQ(std::string(l2), rowOrColumn);
    // The fourth call wraps round to the first pair, which proves the cycle has three steps.
    NextCrissCrossRuleLines(&l1, &l2);
    EXPECT_EQ(std::string(l1), bestLow);
    EXPECT_EQ(std::string(l2), rowOrColumn);
}

TEST(CommunityHints, LowRankCharacters) {
    // The low ace is rank 1; the high ace, 14, gets '?' like 9, so a rank must be in its low form
    // before the call.
    EXPECT_EQ(LowRankChar(CardRank(1)), 'A');
    EXPECT_EQ(LowRankChar(CardRank(2)), '2');
    EXPECT_EQ(LowRankChar(CardRank(8)), '8');
    EXPECT_EQ(LowRankChar(CardRank(9)), '?');
    EXPECT_EQ(LowRankChar(CardRank(14)), '?');
}

}  // namespace

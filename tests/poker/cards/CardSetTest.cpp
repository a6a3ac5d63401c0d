/*
 * Checks card conversions, the growable CardSet, the per-suit bits of CardMask and the index
 * subsets of CombinationIterator against exact values. Sets are mostly built from text with
 * handtext::SetOf, changed by one operation and turned back into hex codes, so the order of the
 * cards is tested along with their presence. In a code the first digit is the suit, from 1 for
 * clubs to 4 for spades, and the second the rank index, from 0 for the two to C for the ace.
 * Failing allocations are simulated by swapping the heap for one that returns null, which has to
 * be undone before the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandText.h"
#include "engine/core/Memory.h"
#include "poker/cards/CardMask.h"
#include "poker/cards/CombinationIterator.h"

namespace {

// Writes two hex digits for each card in set order; an empty set gives an empty string.
std::string Codes(const CardSet& set) {
    std::string s;
    char buf[4];
    for (int i = 0; i < set.GetCount(); ++i) {
        std::snprintf(buf, sizeof buf, "%02X", set.GetCard(i).Code());
        s += (i ? " " : "") + std::string(buf);
    }
    return s;
}

TEST(Card, ConversionsAndComposition) {
    EXPECT_EQ(Card().Code(), 255);
    const Card queen = Card::Compose(kRankIndexQueen, kSuitHearts);
    EXPECT_EQ(queen.Code(), 0x3A);
    EXPECT_EQ(queen.GetSuit(), kSuitHearts);
    Card c = queen;
    // Each setter replaces its own digit and keeps the other: 0x3A becomes 0x1A here and 0x1C
    // after the rank is set.
    c.SetSuit(kSuitClubs);
    c.SetRankIndex(kRankIndexAce);
    EXPECT_EQ(c.Code(), 0x1C);
    struct Row {
        std::uint8_t index, high, low;
    };
    // 13 and 14 lie beyond the ace's index 12: ace-high holds both at 14, while ace-low gives 1
    // and 13.
    for (Row r : {Row{0, 2, 2}, Row{11, 13, 13}, Row{12, 14, 1}, Row{13, 14, 1}, Row{14, 14, 13}}) {
        EXPECT_EQ(CardRankIndex(r.index).ToRankAceHigh().Value(), r.high) << int(r.index);
        EXPECT_EQ(CardRankIndex(r.index).ToRankAceLow().Value(), r.low) << int(r.index);
    }
    EXPECT_EQ(kRankAceLow.ToIndex(), kRankIndexAce);
    EXPECT_EQ(kRankAce.ToIndex(), kRankIndexAce);
    EXPECT_EQ(kRankTen.ToIndex(), kRankIndexTen);
    std::string written;
    for (int r = 0; r <= 15; ++r) written += CardRank(static_cast<std::uint8_t>(r)).ToCharacter();
    EXPECT_EQ(written, "xA23456789TJQKA?");
    // Deck positions: spades, clubs, diamonds, hearts; each ace, two ... king.
    EXPECT_EQ(Card::FromDeckPosition(0).Code(), 0x4C);
    EXPECT_EQ(Card::FromDeckPosition(12).Code(), 0x4B);
    EXPECT_EQ(Card::FromDeckPosition(14).Code(), 0x10);
    EXPECT_EQ(Card::FromDeckPosition(51).Code(), 0x3B);
    EXPECT_EQ(Card::FromDeckPosition(52), kNoCard);
}

TEST(CardSet, GrowsInBlocksOfSevenAndKeepsItsBlockWhenCleared) {
    CardSet set;
    EXPECT_EQ(set.GetCapacity(), 0);
    for (int i = 0; i < 7; ++i) set.Add(Card(static_cast<std::uint8_t>(0x10 + i)));
    EXPECT_EQ(set.GetCapacity(), 7);
    const std::uint8_t* block = set.GetCodes();
    set.Add(Card(0x20));
    EXPECT_EQ(set.GetCapacity(), 14);
    EXPECT_EQ(Codes(set), "10 11 12 13 14 15 16 20");
    EXPECT_EQ(set.GetCard(8), kNoCard);

    set.Clear();
    // Read after Clear, which keeps the room for 14 cards; seven more must neither move the block
    // nor change the allocation total.
    block = set.GetCodes();
    const auto total = MemRunningTotal();
    for (int i = 0; i < 7; ++i) set.Add(Card(0x40));
    EXPECT_EQ(set.GetCodes(), block);
    EXPECT_EQ(MemRunningTotal(), total);

    // Many cards at once grow the same way, across two block boundaries.
    CardSet five = handtext::SetOf("2c 3c 4c 5c 6c");
    five.AddAll(handtext::SetOf("2d 3d 4d 5d 6d 7d 8d 9d Td Jd"));
    EXPECT_EQ(five.GetCount(), 15);
    EXPECT_EQ(five.GetCapacity(), 21);
    EXPECT_EQ(Codes(five), "10 11 12 13 14 20 21 22 23 24 25 26 27 28 29");
    CardSet seven = handtext::SetOf("2c 3c 4c 5c 6c 7c 8c");
    // The source is the set being grown, so its cards must stay readable while the block is
    // replaced, and the seven added must not be added again.
    seven.AddAll(seven);
    EXPECT_EQ(Codes(seven), "10 11 12 13 14 15 16 10 11 12 13 14 15 16");
}

TEST(CardSet, CopiesAreDeepAndSizedToTheCount) {
    CardSet a = handtext::SetOf("As Kh 2c 3d 4s 5h 6c 7d");
    CardSet b(a);
    EXPECT_EQ(b.GetCapacity(), 14);
    a.Remove(Card(0x4C));
    EXPECT_EQ(b.GetCount(), 8);
    CardSet empty;
    // Unlike Clear, assigning an empty set gives up the block, so GetCodes is null afterwards.
    b.Assign(empty);
    EXPECT_EQ(b.GetCount(), 0);
    EXPECT_EQ(b.GetCodes(), nullptr);
    a.Assign(a);
    EXPECT_EQ(a.GetCount(), 7);
}

// The last card fills the hole, so order is not kept: removing the ace from As Kh Qd Jc leaves Jc
// Kh Qd.
TEST(CardSet, RemoveMovesTheLastCardAndIgnoresMissingCards) {
    CardSet set = handtext::SetOf("As Kh Qd Jc");
    set.Remove(Card(0x4C));
    EXPECT_EQ(Codes(set), "19 3B 2A");
    set.Remove(Card(0x4C));
    EXPECT_EQ(Codes(set), "19 3B 2A");
    CardSet empty;
    empty.Remove(Card(0x4C));
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_TRUE(set.Contains(Card(0x3B)));
    EXPECT_FALSE(set.Contains(Card(0x4C)));
}

TEST(CardSet, CombineWithoutAndRemoveAllFollowTheirOrder) {
    const CardSet hand = handtext::SetOf("As Kh");
    const CardSet board = handtext::SetOf("2c 3d 4s");
    CardSet all;
    // The argument's cards come first and the set's own after them, here the board and then the
    // hand.
    hand.Combine(board, all);
    EXPECT_EQ(Codes(all), "10 21 42 4C 3B");
    CardSet rest;
    all.Without(hand, rest);
    EXPECT_EQ(Codes(rest), "10 21 42");
    EXPECT_EQ(all.GetCount(), 5);

    // A card twice in other removes two copies only where this set holds two.
    const CardSet twice = handtext::SetOf("As As 2c");
    handtext::SetOf("As Kh 2c").Without(twice, rest);
    EXPECT_EQ(Codes(rest), "3B");
    handtext::SetOf("As As Kh").Without(twice, rest);
    EXPECT_EQ(Codes(rest), "3B");

    // Results may go to either operand.
    CardSet a = handtext::SetOf("As");
    a.Combine(board, a);
    EXPECT_EQ(Codes(a), "10 21 42 4C");
    a.Without(a, a);
    EXPECT_EQ(a.GetCount(), 0);
}

// Seven cards fill the first block, so the eighth needs memory. The add is dropped with the seven
// untouched, and the failed copy stays empty.
TEST(CardSet, AFailedAllocationLosesNoCards) {
    CardSet set = handtext::SetOf("As Kh 2c 3d 4s 5h 6c");
    CardSet copy;
    MemSetHeapForTesting([](std::size_t) -> void* { return nullptr; });
    set.Add(Card(0x27));
    copy.CopyFrom(set);
    MemSetHeapForTesting(nullptr);
    EXPECT_EQ(set.GetCount(), 7);
    EXPECT_EQ(Codes(set), "4C 3B 10 21 42 33 14");
    EXPECT_EQ(copy.GetCount(), 0);
}

TEST(CardSet, LongestSuitAndStraightGap) {
    EXPECT_EQ(handtext::SetOf("As Ks 5h W X").GetLongestSuit(), 2);
    EXPECT_EQ(CardSet().GetLongestSuit(), 0);
    struct Row {
        const char* cards;
        int gap;
    };
    // The gap counts missing ranks: 5 6 8 lacks one, and 2 9 lacks the six from 3 to 8. A pair
    // adds nothing, and an empty set gives 0.
    for (Row r : {Row{"5c 6d 8h", 1}, Row{"Ac 2d 3h 4s", 1}, Row{"Kc Ad", 1}, Row{"2c 9d", 6}, Row{"", 0},
                  Row{"7c 7d 8h", 0}, Row{"Ac Kd Qh", 1}, Row{"W 2c", 0}, Row{"Jc Kd", 1}}) {
        EXPECT_EQ(handtext::SetOf(r.cards).GetStraightGap(), r.gap) << r.cards;
    }
}

TEST(CardSet, BestFiveTakesTheFirstOfEqualFives) {
    // Two equal straights: the five of the lower positions comes first.
    CardSet seven = handtext::SetOf("5c 6d 7h 8s 9c 9d 2s");
    CardSet best;
    seven.ChooseBestFive(best, 1, 1, 1, 1, 0, 0, 0);
    EXPECT_EQ(Codes(best), "13 24 35 46 17");
    // Four nines with a king: either king.
    seven = handtext::SetOf("9c 9d 9h 9s Kd Kc 2c");
    seven.ChooseBestFive(best, 1, 1, 1, 1, 0, 0, 0);
    EXPECT_EQ(Codes(best), "17 27 37 47 2B");
    // Low: the lowest five of a lowball hand.
    seven = handtext::SetOf("Kh 9d 2c 3c 4s 7h 7d");
    // The chosen cards keep their order in the set, so the nine leads; of the two sevens the
    // earlier one, 7h, is taken.
    seven.ChooseBestFive(best, 0, 0, 1, 0);
    EXPECT_EQ(Codes(best), "27 10 11 42 35");
    // With fewer than five cards there is nothing to choose and all are copied.
    handtext::SetOf("As Kh").ChooseBestFive(best, 1, 1, 1, 1, 0, 0, 0);
    EXPECT_EQ(Codes(best), "4C 3B");
    seven.ChooseBestFive(seven, 1, 1, 1, 1, 0, 0, 0);
    EXPECT_EQ(seven.GetCount(), 5);
}

TEST(CardMask, AddRemoveContainsAndTakeNextOrder) {
    CardMask mask;
    mask.Fill();
    EXPECT_EQ(mask.GetClubs(), 0x1FFF);
    EXPECT_TRUE(mask.Contains(Card(0x4C)));
    mask.Remove(Card(0x4C));
    mask.Remove(Card(0x5D));
    EXPECT_FALSE(mask.Contains(Card(0x4C)));
    EXPECT_EQ(mask.GetJokers(), 0);
    mask.Add(Card(0x4C));
    mask.Add(Card(0x75));  // no fifth suit: kept with the clubs, which hold it already
    mask.Add(kNoCard);
    EXPECT_EQ(mask.GetClubs(), 0x1FFF);

    std::vector<std::uint8_t> order;
    Card c;
    while (mask.TakeNext(c)) order.push_back(c.Code());
    // Cards leave from spades down to clubs, and from two up to ace within a suit.
    ASSERT_EQ(order.size(), 52u);
    EXPECT_EQ(order.front(), 0x40);
    EXPECT_EQ(order[13], 0x30);
    EXPECT_EQ(order.back(), 0x1C);

    CardMask specials;
    specials.AddSet(handtext::SetOf("W X"));
    EXPECT_TRUE(specials.Contains(kWildCard));
    ASSERT_TRUE(specials.TakeNext(c));
    EXPECT_EQ(c, kJokerCard);
    ASSERT_TRUE(specials.TakeNext(c));
    EXPECT_EQ(c, kWildCard);
    // An empty mask returns false and leaves the caller's card as it was.
    EXPECT_FALSE(specials.TakeNext(c));
    EXPECT_EQ(c, kWildCard);
    specials.Remove(kWildCard);
    EXPECT_EQ(specials.GetWildCards(), 0);

    CardMask unseen;
    unseen.Fill();
    unseen.RemoveSet(handtext::SetOf("2s 3s Ah"));
    // Bit 0 is the two and bit 12 the ace: without 2s and 3s 0x1FFF becomes 0x1FFC, and without Ah
    // 0x0FFF.
    EXPECT_EQ(unseen.GetSpades(), 0x1FFC);
    EXPECT_EQ(unseen.GetHearts(), 0x0FFF);
}

TEST(CombinationIterator, LexicographicSubsets) {
    auto all = [](int n, int k) {
        std::vector<std::vector<int>> out;
        CombinationIterator it(n, k);
        // No subset is selected until the first Next, so indexes must not be used before it.
        EXPECT_EQ(it.GetIndex(0), -1);
        while (it.Next()) {
            std::vector<int> c;
            for (int i = 0; i < k; ++i) c.push_back(it.GetIndex(i));
            out.push_back(c);
        }
        EXPECT_FALSE(it.Next());
        return out;
    };
    const auto c75 = all(7, 5);
    ASSERT_EQ(c75.size(), 21u);
    EXPECT_EQ(c75[0], (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(c75[1], (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(c75[2], (std::vector<int>{0, 1, 2, 3, 6}));
    // Once the last index has reached 6, the one before it steps to 4 and the last restarts right
    // behind it at 5.
    EXPECT_EQ(c75[3], (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(c75.back(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(all(5, 5).size(), 1u);
    EXPECT_EQ(all(6, 5).size(), 6u);
    EXPECT_EQ(all(52, 2).size(), 1326u);
    EXPECT_EQ(all(12, 10).size(), 66u);  // more indices than fit inline
    // Choosing nothing yields one empty subset, while choosing more than there are yields none.
    EXPECT_EQ(all(3, 0).size(), 1u);
    EXPECT_EQ(all(3, 4).size(), 0u);
}

}  // namespace

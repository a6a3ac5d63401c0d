/*
 * Puts the same hands through ClientCardSet and CardSet and expects equal values for high and low
 * play and an equal longest suit. Both sets are filled from one text by way of handtext, so a
 * difference can only come from the sets themselves. The second test follows one set through
 * growth, copying and clearing.
 */
#include <gtest/gtest.h>

#include "HandText.h"
#include "poker/cards/ClientCardSet.h"

namespace {

ClientCardSet ClientSetOf(const std::string& text) {
    ClientCardSet set;
    for (std::uint8_t c : handtext::Parse(text)) set.Add(Card(c));
    return set;
}

TEST(ClientCardSet, GivesTheCardSetResults) {
    for (const char* text : {"As Ks Qs Js Ts", "W Kd 9c 7s 3h", "Kh Qd Jc 9s 6h 6c 2c", "X Ad Ac Kh Ks", ""}) {
        const ClientCardSet client = ClientSetOf(text);
        const CardSet set = handtext::SetOf(text);
        HandValue a, b;
        client.EvaluateHand(a, 1, 1, 1, 1, 0, 0, 0);
        EXPECT_EQ(a, set.EvaluateHand(b, 1, 1, 1, 1, 0, 0, 0)) << text;
        client.EvaluateHand(a, 0, 1, 1, 0, 0, 0, 0);
        EXPECT_EQ(a, set.EvaluateHand(b, 0, 1, 1, 0, 0, 0, 0)) << text;
        EXPECT_EQ(client.GetLongestSuit(), set.GetLongestSuit()) << text;
    }
}

TEST(ClientCardSet, CopiesCarryCodesOnlyAndGrowthGoesBySeven) {
    auto* sprite = reinterpret_cast<Sprite*>(0x1000);
    ClientCardSet set;
    // The sprite address is made up and is only compared, so no Sprite has to exist.
    set.Add(ClientCard(Card(0x4C), sprite));
    for (int i = 0; i < 6; ++i) set.Add(Card(static_cast<std::uint8_t>(0x10 + i)));
    EXPECT_EQ(set.GetCapacity(), 7);
    set.Add(Card(0x20));
    EXPECT_EQ(set.GetCapacity(), 14);
    EXPECT_EQ(set.GetCard(0).GetSprite(), sprite);
    EXPECT_EQ(set.GetCard(7).GetCode(), Card(0x20));
    EXPECT_EQ(set.GetCard(8).GetCode(), kNoCard);
    EXPECT_TRUE(set.Contains(Card(0x15)));

    ClientCardSet copy(set);
    EXPECT_EQ(copy.GetCount(), 8);
    EXPECT_EQ(copy.GetCard(0).GetCode(), Card(0x4C));
    EXPECT_EQ(copy.GetCard(0).GetSprite(), nullptr);

    set.Clear();
    EXPECT_EQ(set.GetCount(), 0);
    EXPECT_EQ(set.GetCapacity(), 14);
    EXPECT_FALSE(set.Contains(Card(0x15)));
    // Assigning the emptied set leaves the copy with capacity 0, though the source still keeps
    // room for 14 cards.
    copy = set;
    EXPECT_EQ(copy.GetCapacity(), 0);
}

}  // namespace

/*
 * Checks the client's deck: the order of a new deck, shuffling with the deck's own generator, and
 * what PrepareDeal does to the table's deck position and the sound effect. Codes turns a deck into
 * its card codes by position, so that whole orders can be compared.
 */
#include <set>

#include "client/objects/ClientCardSprite.h"
#include "client/table/ClientDeck.h"
#include "engine/settings/RandomGenerator.h"
#include "engine/sound/SoundEffect.h"
#include "poker/table/PokerTable.h"
#include "tests/client/objects/ClientObjectTestSupport.h"
#include "tests/engine/game/FakeNetworkSession.h"

namespace {

using FakeSession = looptest::FakeNetworkSession;

class ClientDeckTest : public clienttest::ClientFixture {};

std::vector<std::uint8_t> Codes(const ClientDeck& deck) {
    std::vector<std::uint8_t> out;
    for (std::int32_t p = 0; p < deck.Count(); ++p) out.push_back(deck.CardAt(p)->GetCode().Code());
    return out;
}

TEST_F(ClientDeckTest, CardsAreFrontInsertedFromTheTwoOfClubsToTheAceOfSpades) {
    ClientDeck deck;
    ASSERT_EQ(deck.Count(), 52);
    // The last card inserted stands first. The high digit of a code is the suit, 1 to 4, and the
    // low digit the rank, 0 to 12, so a card's position is (4 - suit) * 13 + 12 - rank; 0x2A gives
    // 26 + 2 = 28.
    EXPECT_EQ(deck.CardAt(0)->GetCode(), Card(0x4C));
    EXPECT_EQ(deck.CardAt(1)->GetCode(), Card(0x4B));
    EXPECT_EQ(deck.CardAt(12)->GetCode(), Card(0x40));
    EXPECT_EQ(deck.CardAt(13)->GetCode(), Card(0x3C));
    EXPECT_EQ(deck.CardAt(51)->GetCode(), Card(0x10));
    for (std::int32_t p = 0; p < 52; ++p) {
        ASSERT_NE(deck.CardAt(p)->GetSprite(), nullptr);
        EXPECT_EQ(deck.CardAt(p)->GetSprite()->GetCard(), deck.CardAt(p)->GetCode().Code());
    }
    EXPECT_EQ(deck.FindCard(Card(0x2A)), deck.CardAt(28));  // queen of diamonds: ace, king, queen of the block at 26
    EXPECT_EQ(deck.FindCard(Card(0x5D)), nullptr);
}

TEST_F(ClientDeckTest, ShufflesAlikeForGeneratorsSeededAlikeWithoutSound) {
    ClientDeck a, b;
    a.GetGenerator()->Seed(4242);
    b.GetGenerator()->Seed(4242);
    a.Shuffle();
    b.Shuffle();
    EXPECT_EQ(Codes(a), Codes(b));
    const auto order = Codes(a);
    // 52 different codes show that the shuffle neither lost nor doubled a card.
    EXPECT_EQ(std::set<std::uint8_t>(order.begin(), order.end()).size(), 52u);
    EXPECT_NE(order, Codes(ClientDeck()));
    EXPECT_EQ(manager_->GetSoundEffect()->SoundId(), -1);
}

TEST_F(ClientDeckTest, PrepareDealResetsThePositionAndPlaysTheDealSoundOffline) {
    PokerTable table;
    SetCurrentTable(&table);
    ClientDeck deck;
    const auto before = Codes(deck);
    // Any position but 0 would do; it makes the reset visible.
    table.SetDeckPosition(9);
    deck.PrepareDeal(false);
    EXPECT_EQ(Codes(deck), before);
    EXPECT_EQ(table.GetDeckPosition(), 0);
    EXPECT_EQ(manager_->GetSoundEffect()->SoundId(), 4019);
    // Cleared so that the check after the second call shows whether that call set a sound.
    manager_->GetSoundEffect()->SetSound(-1);
    FakeSession session;
    SetCurrentNetworkSession(&session);
    table.SetDeckPosition(9);
    deck.PrepareDeal(true);
    EXPECT_NE(Codes(deck), before);
    EXPECT_EQ(table.GetDeckPosition(), 0);
    EXPECT_EQ(manager_->GetSoundEffect()->SoundId(), -1);
    // Session and table are locals, so the global pointers must be cleared before they go out of
    // scope.
    SetCurrentNetworkSession(nullptr);
    SetCurrentTable(nullptr);
}

}  // namespace

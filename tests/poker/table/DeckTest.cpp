/*
 * Checks the Deck by itself: its starting order, what a shuffle keeps and changes, repeatable
 * shuffles from a seed, the stacked deal and the change of card back. Cards are identified by
 * picture number, 2800 plus their place in the unshuffled deck, so Pictures turns a deck into a
 * list that can be compared. Seeded shuffles are held against orders read from a text file, which
 * pins both the random source and the shuffle.
 */
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/settings/RandomPool.h"
#include "engine/sound/SoundEffect.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

class DeckTest : public tabletest::TableFixture {};

std::vector<std::int32_t> Pictures(const Deck& deck) {
    std::vector<std::int32_t> out;
    for (std::int32_t p = 0; p < deck.Count(); ++p) out.push_back(deck.CardAt(p)->GetPicture());
    return out;
}

// The two orders of the checked-in fixture (after one and after five shuffles).
std::vector<std::vector<std::int32_t>> FixtureOrders() {
    // A file that cannot be opened yields no orders, which the size check in the seed test turns
    // into a failure.
    std::ifstream in(ZARN_SOURCE_DIR "/tests/poker/table/shuffle_seed1997.txt");
    std::vector<std::vector<std::int32_t>> orders;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::vector<std::int32_t> order;
        for (std::int32_t id; s >> id;) order.push_back(id);
        orders.push_back(order);
    }
    return orders;
}

TEST_F(DeckTest, ANewDeckLiesInDeckOrderWithCountValuesAndRankOrder) {
    Deck deck;
    ASSERT_EQ(deck.Count(), 52);
    // Each suit takes 13 places starting with its ace. The count is 11 for an ace and 10 for a
    // king, while the rank runs from 1 for a two to 13 for an ace.
    const struct {
        std::int32_t position, picture, count, rank;
        Card card;
    } cases[] = {
        {0, 2800, 11, 13, Card(0x4C)},   // ace of spades
        {12, 2812, 10, 12, Card(0x4B)},  // king of spades
        {13, 2813, 11, 13, Card(0x1C)},  // ace of clubs
        {14, 2814, 2, 1, Card(0x10)},    // two of clubs
        {22, 2822, 10, 9, Card(0x18)},   // ten of clubs
        {51, 2851, 10, 12, Card(0x3B)},  // king of hearts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        CardSprite* card = deck.CardAt(c.position);
        EXPECT_EQ(card->GetPicture(), c.picture);
        EXPECT_EQ(card->GetPointValue(), c.count);
        EXPECT_EQ(card->GetRank(), c.rank);
        EXPECT_EQ(PlayerSeat::CardOfSprite(card), c.card);
        EXPECT_EQ(Deck::PositionOfCard(c.card), c.position);
    }
}

TEST_F(DeckTest, AShuffleKeepsTheCardsResetsThePositionAndPlaysTheShuffleSound) {
    PokerTable table;
    // Shuffling sets the current table's deck position back to 0, even though this deck is not the
    // table's own.
    SetCurrentTable(&table);
    table.SetDeckPosition(17);
    Deck deck;
    deck.Shuffle();
    EXPECT_EQ(table.GetDeckPosition(), 0);
    EXPECT_EQ(manager_->GetSoundEffect()->SoundId(), 913);
    const auto order = Pictures(deck);
    // 52 different numbers between 2800 and 2851 mean that no card is lost or doubled.
    EXPECT_EQ(std::set<std::int32_t>(order.begin(), order.end()).size(), 52u);
    EXPECT_EQ(*std::min_element(order.begin(), order.end()), 2800);
    EXPECT_EQ(*std::max_element(order.begin(), order.end()), 2851);
    // Counts and ranks travel with the cards.
    for (std::int32_t p = 0; p < 52; ++p) {
        CardSprite* card = deck.CardAt(p);
        // The remainder is the place within the suit: 2812 gives 12, the king.
        EXPECT_EQ(card->GetRank(), Deck::RankOrder((card->GetPicture() - 2800) % 13));
    }
    deck.ResetCards();
    EXPECT_EQ(deck.CardAt(0)->GetPicture(), 2800);
    EXPECT_EQ(deck.CardAt(51)->GetPicture(), 2851);
    // The table is a local variable, so the global pointer must be cleared before it goes out of
    // scope.
    SetCurrentTable(nullptr);
}

TEST_F(DeckTest, AFixedSeedShufflesToTheCheckedInOrders) {
    const auto fixture = FixtureOrders();
    ASSERT_EQ(fixture.size(), 2u);
    Deck deck;
    deck.GetRandomSource()->Seed(1997);
    deck.Shuffle();
    EXPECT_EQ(Pictures(deck), fixture[0]);
    // Four more shuffles without a new seed make five in all, matching the file's second order.
    for (int i = 0; i < 4; ++i) deck.Shuffle();
    EXPECT_EQ(Pictures(deck), fixture[1]);
}

TEST_F(DeckTest, TheStackedDealLiesOnTopOfTheNextShuffleOnly) {
    Deck deck;
    const Card top[] = {Card(0x4C), Card(0x3B), Card(0x10)};
    deck.StackNextDeal(top, 3);
    deck.Shuffle();
    EXPECT_EQ(PlayerSeat::CardOfSprite(deck.CardAt(0)), top[0]);
    EXPECT_EQ(PlayerSeat::CardOfSprite(deck.CardAt(1)), top[1]);
    EXPECT_EQ(PlayerSeat::CardOfSprite(deck.CardAt(2)), top[2]);
    const auto order = Pictures(deck);
    EXPECT_EQ(std::set<std::int32_t>(order.begin(), order.end()).size(), 52u);
    // Restores the seed and the card order that the first fixture order started from. Equality
    // then shows that the stacked cards no longer affect the shuffle.
    deck.GetRandomSource()->Seed(1997);
    deck.ResetCards();
    deck.Shuffle();
    EXPECT_EQ(Pictures(deck), FixtureOrders()[0]);
}

TEST_F(DeckTest, ANewBackTurnsTheFaceDownCardsAtOnceAndLeavesTheFaces) {
    Deck deck;
    CardSprite* down = deck.CardAt(3);
    CardSprite* up = deck.CardAt(4);
    down->CreateSprite();
    up->CreateSprite();
    // One card shows its back and one its face, so the new back must reach the first sprite and
    // leave the second at 2804.
    down->ShowBack(0);
    up->ShowFace();
    deck.SetCardBack(2911);
    EXPECT_EQ(down->GetSprite()->GetView(), 2911);
    EXPECT_EQ(up->GetSprite()->GetView(), 2804);
    EXPECT_EQ(CardSprite::GetCurrentBack(), 2911);
}

}  // namespace

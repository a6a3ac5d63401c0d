/*
 * Drives a PokerTable through its dealing, split-card, dealer-button and hint-line behaviour and
 * compares the results with fixed screen coordinates and return codes. The fixture gives the tests
 * a fresh table with game 12 and the dealer at seat 0. A deal puts the card at the front of a
 * seat's list at once, while its sprite stays at the dealer spot until the glide that controls it
 * is finished. Tests call Finish themselves instead of waiting for ticks, and a ProbeScript
 * records when the waiting script is woken.
 */
#include <vector>

#include "engine/core/ObjectList.h"
#include "engine/objects/GlideAnimation.h"
#include "engine/objects/View.h"
#include "engine/sound/SoundEffect.h"
#include "engine/text/TextLabel.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// The table is made after the base fixture is set up and deleted before it is torn down, so it
// lives entirely inside that environment.
class DealTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        table_ = new PokerTable;
        table_->SetUpTable();
        table_->SetVariant(12);
        table_->SetDealerSeat(0);
    }
    void TearDown() override {
        delete table_;
        TableFixture::TearDown();
    }
    // Shuffles with these cards on top.
    void Stack(std::vector<Card> cards) {
        // Stacking only prepares the next shuffle, so the Shuffle call must follow. The first card
        // of the vector ends up at deck position 0 and is dealt first.
        table_->GetDeck()->StackNextDeal(cards.data(), static_cast<std::int32_t>(cards.size()));
        table_->GetDeck()->Shuffle();
    }
    // Dealing pushes to the front, so index 0 is the card dealt last. The list must not be empty.
    static CardSprite* Front(ObjectList* list) { return static_cast<CardSprite*>(list->At(0)); }
    PlayerSeat* Seat(std::int32_t i) { return table_->GetSeat(i); }
    PokerTable* table_ = nullptr;
};

// A card's target is the seat's spot plus 13 pixels per card in the list plus a side offset: -88
// or +73 for the hand, -62 or +99 for the extra list. For seat 5 the first card goes to 321 + 13 -
// 88 = 246 and the second to 259. The rows share one table without a reset, which is why the
// second row sees a second card.
TEST_F(DealTest, EachCardGlidesFromTheDealerSpotToItsPlaceByListSideAndFace) {
    manager_->SetCardSpeed(3);
    const struct {
        // Seat -1 stands for the board. Face-up and raised cards end at priority 100, low backs at
        // 9 and extra cards at 90.
        std::int32_t seat, faceUp, raised, extra;
        std::int32_t x, y, priority;
        bool face;
    } cases[] = {
        {5, 1, 0, 0, 321 + 13 - 88, 375 - 77, 100, true},   // seats 2-5 take the right-hand offsets
        {5, 1, 0, 0, 321 + 26 - 88, 375 - 77, 100, true},   // the next one 13 pixels on
        {6, 1, 0, 0, 14 + 13 + 73, 375 - 77, 100, true},
        {2, 0, 0, 0, 530 + 13 - 88, 95 - 77, 9, false},     // right-hand side, low back
        {3, 0, 1, 0, 539 + 13 - 88, 235 - 77, 100, false},  // raised back
        {0, 0, 0, 1, 14 + 13 + 99, 95 - 95, 90, true},      // extra list, left side
        {4, 0, 0, 1, 530 + 13 - 62, 375 - 95, 90, true},    // extra list, right side
        {-1, 1, 0, 0, 119 + 13 + 73, 268 - 77, 100, true},  // the board
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat);
        PlayerSeat* seat = c.seat < 0 ? table_->GetBoard() : Seat(c.seat);
        tabletest::ProbeScript script;
        ASSERT_EQ(table_->DealCards(seat, 1, c.faceUp, &script, c.raised, 0, c.extra), 0);
        CardSprite* card = Front(c.extra ? seat->GetExtraList() : seat->GetHandList());
        CardFaceSprite* sprite = card->GetSprite();
        ASSERT_NE(sprite, nullptr);
        // The glide has not run yet, so the sprite is still at the dealer spot and only the
        // controller knows the target.
        EXPECT_EQ(sprite->GetLeft(), table_->GetDealerSpotX());
        EXPECT_EQ(sprite->GetTop(), table_->GetDealerSpotY());
        EXPECT_EQ(sprite->GetTicksPerMotionStep(), 3);
        EXPECT_EQ(manager_->GetSoundEffect()->SoundId(), 903);
        GlideAnimation* glide = sprite->GetController();
        ASSERT_NE(glide, nullptr);
        EXPECT_EQ(glide->GetTargetX(), c.x);
        EXPECT_EQ(glide->GetTargetY(), c.y);
        // The script must not wake while the card is under way; Finish puts the sprite on its
        // target and gives the one wake.
        EXPECT_TRUE(script.wakes_.empty());
        glide->Finish();
        EXPECT_EQ(sprite->GetLeft(), c.x);
        EXPECT_EQ(sprite->GetPriority(), c.priority);
        // A face-up card shows its own picture, and a face-down one must show something else, so
        // one comparison serves both cases.
        EXPECT_EQ(sprite->GetView() == card->GetPicture(), c.face);
        EXPECT_EQ(script.wakes_, std::vector<std::int32_t>{0});
    }
    EXPECT_EQ(table_->GetDeckPosition(), 8);
}

// Check 1 returns 1 for a three and 2 for a four; check 2 returns 4 for the queen of spades; check
// 0 reports nothing. A later match replaces an earlier one, so four then three gives 1, but a card
// that does not match leaves the result alone: four then ace stays 2.
TEST_F(DealTest, TheCheckAsksForThreesFoursOrTheQueenOfSpadesAndTheLastCardDecides) {
    // The high digit of a code is the suit (1 clubs, 2 diamonds, 3 hearts, 4 spades) and the low
    // digit the rank, from 0 for a two to C for an ace. So 0x32 is the four of hearts.
    const Card three(0x11), four(0x32), queenSpades(0x4A), queenHearts(0x3A), ace(0x4C);
    const struct {
        std::vector<Card> cards;
        std::int32_t check, result;
    } cases[] = {
        {{three}, 1, 1},       {{four}, 1, 2},        {{ace}, 1, 0},       {{three, four}, 1, 2},
        {{four, three}, 1, 1}, {{four, ace}, 1, 2},   {{queenSpades}, 2, 4}, {{queenHearts}, 2, 0},
        {{three}, 0, 0},       {{queenSpades}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        // Empties the seat's hand, because the count below must match this row's cards alone.
        table_->ResetHand(1);
        Stack(c.cards);
        const auto count = static_cast<std::int32_t>(c.cards.size());
        EXPECT_EQ(table_->DealCards(Seat(1), count, 1, nullptr, 0, c.check, 0), c.result);
        EXPECT_EQ(Seat(1)->GetHandList()->Count(), count);
    }
}

TEST_F(DealTest, StudStopsAtTheEndOfTheDeckWhileDrawGoesOnFromTheReshuffledDiscards) {
    table_->SetVariant(10);  // 7 Card Stud
    // Positions count from 0, so 52 means that the whole deck has been dealt. The stud game then
    // returns 3 and hands out no card.
    table_->SetDeckPosition(52);
    tabletest::ProbeScript script;
    EXPECT_EQ(table_->DealCards(Seat(1), 1, 1, &script, 0, 0, 0), 3);
    EXPECT_EQ(Seat(1)->GetHandList()->Count(), 0);

    table_->SetVariant(12);
    table_->SetDeckPosition(51);
    ObjectList* pile = table_->GetDiscardPile();
    Deck* deck = table_->GetDeck();
    for (int p = 0; p < 3; ++p) pile->PushBack(deck->CardAt(p));
    // The 52nd card uses the deck up: the three discards are reshuffled and become dealable.
    EXPECT_EQ(table_->DealCards(Seat(1), 1, 1, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(Front(Seat(1)->GetHandList()), deck->CardAt(51));
    EXPECT_EQ(manager_->GetSoundEffect()->SoundId(), 913);
    EXPECT_EQ(table_->GetPileSize(), 3);
    EXPECT_EQ(table_->GetPilePosition(), 0);
    // The reshuffled order is random, so the test deals the whole pile and asks only whether each
    // discard arrived.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(table_->DealCards(Seat(2), 1, 0, nullptr, 0, 0, 0), 0);
    for (int p = 0; p < 3; ++p) EXPECT_TRUE(Seat(2)->GetHandList()->Contains(deck->CardAt(p)));
    // The pile is used up too: its reshuffle draws nothing and there is nothing more to deal.
    EXPECT_EQ(table_->GetPilePosition(), 3);
    EXPECT_EQ(table_->GetPileSize(), 3);
    EXPECT_EQ(table_->DealCards(Seat(3), 1, 0, &script, 0, 0, 0), 3);
    EXPECT_EQ(Seat(3)->GetHandList()->Count(), 0);
    // The same script went to both refused deals, yet one wake is expected in total.
    EXPECT_EQ(script.wakes_, std::vector<std::int32_t>{0});

    // Later discards are shuffled among themselves and dealt next.
    pile->PushBack(deck->CardAt(10));
    pile->PushBack(deck->CardAt(11));
    table_->ReshuffleDiscards();
    EXPECT_EQ(table_->GetPileSize(), 5);
    // The three cards already dealt must keep places 0 to 2, since the pile position still points
    // past them. Only the two new ones may change places.
    for (int p = 0; p < 3; ++p) EXPECT_TRUE(Seat(2)->GetHandList()->Contains(pile->At(p)));
    EXPECT_EQ(table_->DealCards(Seat(3), 2, 0, nullptr, 0, 0, 0), 0);
    EXPECT_TRUE(Seat(3)->GetHandList()->Contains(deck->CardAt(10)));
    EXPECT_TRUE(Seat(3)->GetHandList()->Contains(deck->CardAt(11)));
}

// Counted from the board's spot, the cards go to the top, left, bottom, right and centre of the
// cross, 13 pixels apart across and 22 down. The sixth has no place, so its target is the dealer
// spot (60, -40), but it still gets a glide and a wake.
TEST_F(DealTest, BoardCardsFormTheCrossAndASixthStaysAtTheDealerSpot) {
    const struct {
        std::int32_t x, y, priority;
    } places[] = {{119 + 99, 268 - 106, 100}, {119 + 86, 268 - 84, 101}, {119 + 99, 268 - 62, 104},
                  {119 + 112, 268 - 84, 103}, {119 + 99, 268 - 84, 102}, {60, -40, 100}};
    for (const auto& place : places) {
        tabletest::ProbeScript script;
        table_->DealBoardCard(table_->GetBoard(), &script);
        CardFaceSprite* sprite = Front(table_->GetBoard()->GetHandList())->GetSprite();
        EXPECT_EQ(sprite->GetView(), CardSprite::GetCurrentBack());
        sprite->GetController()->Finish();
        EXPECT_EQ(sprite->GetLeft(), place.x);
        EXPECT_EQ(sprite->GetTop(), place.y);
        EXPECT_EQ(sprite->GetPriority(), place.priority);
        EXPECT_EQ(script.wakes_.size(), 1u);
    }
    EXPECT_EQ(table_->GetDeckPosition(), 6);
}

// With five cards on the board, number n reads list index 4 - n: 1 is the 2d at index 3 and 4 is
// the 7h at index 0. The suit and the high flag come from that card; an eight counts as high and a
// seven as low.
TEST_F(DealTest, TheSplitCardIsReadFromTheBoardNewestFirst) {
    // Dealt in this order, the board's list reads 7h, 8c, As, 2d, Kd.
    Stack({Card(0x2B), Card(0x20), Card(0x4C), Card(0x16), Card(0x35)});
    for (int k = 0; k < 5; ++k) table_->DealBoardCard(table_->GetBoard(), nullptr);
    // Number 0 means no split card, so the marker stays hidden and the first card dealt, the Kd,
    // cannot be chosen.
    table_->SetSplitCardNumber(0);
    EXPECT_EQ(table_->GetSplitCardNumber(), 0);
    EXPECT_FALSE(table_->GetSplitCardMarker()->IsVisible());
    const struct {
        std::int32_t n;
        CardSuit suit;
        std::int32_t high;
    } cases[] = {{1, kSuitDiamonds, 0}, {2, kSuitSpades, 1}, {3, kSuitClubs, 1}, {4, kSuitHearts, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        table_->SetSplitCardNumber(c.n);
        EXPECT_EQ(table_->GetSplitCardSuit(), c.suit);
        EXPECT_EQ(table_->IsSplitCardHigh(), c.high);
        EXPECT_TRUE(table_->GetSplitCardMarker()->IsVisible());
        EXPECT_EQ(table_->GetSplitCardMarker()->GetLeft(), 119 + 13 * c.n + 73);
        EXPECT_EQ(table_->GetSplitCardMarker()->GetTop(), 268 - 92);
    }
    // A negative number is ignored and the earlier choice of 4 stands.
    table_->SetSplitCardNumber(-2);
    EXPECT_EQ(table_->GetSplitCardNumber(), 4);
}

TEST_F(DealTest, TheDealerButtonLiesInFrontOfTheButtonSeat) {
    View* button = table_->GetDealerButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsVisible());
    EXPECT_EQ(button->GetPriority(), 490);
    // Left and top of the button, indexed by seat number.
    const std::int32_t spots[8][2] = {{21, 75}, {225, 75}, {600, 75}, {609, 215}, {600, 355}, {391, 355}, {21, 355}, {9, 215}};
    for (std::int32_t seat = 0; seat < 8; ++seat) {
        // Placing reads the dealer seat, so the seat has to be set first.
        table_->SetDealerSeat(seat);
        table_->PlaceDealerButton();
        EXPECT_TRUE(button->IsVisible());
        EXPECT_EQ(button->GetLeft(), spots[seat][0]);
        EXPECT_EQ(button->GetTop(), spots[seat][1]);
    }
}

TEST_F(DealTest, HintLinesStartHiddenUnderThePotAndShowTogether) {
    TextLabel* line1 = table_->GetHintLabel(0);
    TextLabel* line2 = table_->GetHintLabel(1);
    ASSERT_TRUE(line1 && line2);
    EXPECT_EQ(line1->GetTop(), 264);
    EXPECT_EQ(line2->GetTop(), 276);
    EXPECT_FALSE(line1->IsVisible() || line2->IsVisible());
    table_->ShowTutorialHints();
    EXPECT_TRUE(line1->IsVisible() && line2->IsVisible());
    table_->HideTutorialHints();
    EXPECT_FALSE(line1->IsVisible() || line2->IsVisible());
}

}  // namespace

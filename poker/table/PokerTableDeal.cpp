// Dealing from the deck and the discard pile, the dealer button and the Cincinnati split card.
#include <cstdint>

#include "engine/app/Application.h"
#include "engine/core/ObjectList.h"
#include "engine/game/PokerGameManager.h"
#include "engine/objects/CardSprite.h"
#include "engine/objects/GlideAnimation.h"
#include "engine/objects/View.h"
#include "engine/script/Script.h"
#include "engine/settings/RandomPool.h"
#include "engine/sound/SoundEffect.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// Deals by moving a position through the deck and then through the discard pile, rather than by
// removing cards. DealCards and DealBoardCard both pick with NextCard, push the card to the front
// of a seat's list, send its sprite gliding from the dealer spot and then call
// AdvanceDealPosition, which reshuffles the pile when a source is spent. The split card functions
// depend on that newest-first order of the board's list.
constexpr std::int32_t kStudFamily = 1;
constexpr std::int32_t kDealSound = 903;
constexpr std::int32_t kReshuffleSound = 913;
constexpr std::int32_t kExtraCardPriority = 90;
constexpr std::int32_t kBlockThree = 2;
constexpr std::int32_t kBlockFour = 3;
constexpr std::int32_t kQueenOfSpades = Deck::kFirstFace + 11;

void PlayTableSound(std::int32_t id) {
    if (g_gameManager && g_gameManager->GetSoundEffect()) g_gameManager->GetSoundEffect()->Play(id);
}

std::int32_t CardSpeed() {
    auto* manager = dynamic_cast<PokerGameManager*>(g_gameManager);
    return manager ? manager->GetCardSpeed() : 0;
}

struct Spot {
    std::int32_t x;
    std::int32_t y;
};

// Where the button lies in front of each seat.
constexpr Spot kButtonSpots[PokerTable::kSeats] = {{21, 75},   {225, 75},  {600, 75}, {609, 215},
                                                   {600, 355}, {391, 355}, {21, 355}, {9, 215}};

// The Criss Cross cross, by the number of board cards after the deal: offsets from the board
// spot and the priority that keeps the crossing card on top.
struct CrossPlace {
    std::int32_t dx;
    std::int32_t dy;
    std::int32_t priority;
};
// The first four places surround (99, -84). The fifth lies in that middle with priority 102,
// between the first pair's 100 and 101 and the second pair's 104 and 103.
constexpr CrossPlace kCrossPlaces[5] = {{99, -106, 100}, {86, -84, 101}, {99, -62, 104}, {112, -84, 103}, {99, -84, 102}};

}  // namespace

// The next dealable card: the deck's, then the pile's; null when both are used up.
static CardSprite* NextCard(Deck* deck, ObjectList* pile, std::int32_t deckPosition, std::int32_t pilePosition,
                            std::int32_t pileSize, bool& fromDeck) {
    if (deck && deckPosition < deck->Count()) {
        fromDeck = true;
        return deck->CardAt(deckPosition);
    }
    fromDeck = false;
    // The pile size is the count fixed at the last reshuffle, so cards beyond it wait for the next
    // one. The live count guards against a list that has become shorter.
    if (pile && pilePosition < pileSize && pilePosition < pile->Count())
        return static_cast<CardSprite*>(pile->At(pilePosition));
    return nullptr;
}

// Returns 0 for an ordinary deal or a missing list and 3 when the cards run out, even partway,
// with those already dealt left in the list. With check set, a noted card gives 1 for a three, 2
// for a four or 4 for the queen of spades.
std::int32_t PokerTable::DealCards(PlayerSeat* seat, std::int32_t count, std::int32_t faceUp, Script* script,
                                   std::int32_t raised, std::int32_t check, std::int32_t toExtraList) {
    const std::int32_t deckSize = deck_ ? deck_->Count() : 0;
    // The stud family does not start a deal once the deck is spent, even if the pile has cards.
    // The test runs once, so a deal begun on the last deck card can go on into the pile.
    if (family_ == kStudFamily && deckPosition_ >= deckSize) return 3;
    ObjectList* list = seat ? (toExtraList ? seat->GetExtraList() : seat->GetHandList()) : nullptr;
    if (!list) return 0;

    std::int32_t result = 0;
    GlideAnimation* lastMover = nullptr;
    for (std::int32_t k = 0; k < count; ++k) {
        bool fromDeck = true;
        CardSprite* card = NextCard(deck_, discardPile_, deckPosition_, pilePosition_, pileSize_, fromDeck);
        if (!card) {
            // Deck and pile used up: nothing more to deal, and the script must not wait for a
            // card that never lands.
            if (!lastMover && script) script->AdvanceAfter(0);
            return 3;
        }
        PlayTableSound(kDealSound);
        list->PushFront(card);
        if (!card->GetSprite()) card->CreateSprite();
        CardFaceSprite* sprite = card->GetSprite();
        if (sprite) sprite->MoveTo(dealerSpotX_, dealerSpotY_);

        std::int32_t targetX = dealerSpotX_;
        std::int32_t targetY = dealerSpotY_;
        const std::int32_t number = seat->GetSeatNumber();
        if (number >= PlayerSeat::kBoard && number < kSeats) {
            const bool rightSide = number >= 2 && number <= 5;
            std::int32_t dx = rightSide ? -88 : 73;
            std::int32_t dy = -77;
            if (toExtraList) {
                dx = rightSide ? -62 : 99;
                dy = -95;
            }
            // The count already includes the new card. With seat x 100, the third hand card goes
            // to 100 + 39 + 73 = 212 on the left side, or 100 + 39 - 88 = 51 on the right.
            targetX = seat->GetSeatX() + 13 * list->Count() + dx;
            targetY = seat->GetSeatY() + dy;
        }
        if (toExtraList) {
            card->ShowFace();
            if (sprite) sprite->SetPriority(kExtraCardPriority);
        } else if (faceUp) {
            card->ShowFace();
        } else {
            card->ShowBack(raised);
        }
        if (sprite) {
            sprite->SetTicksPerMotionStep(CardSpeed());
            // Only the last card's mover carries the script, so a deal of several cards does not
            // resume it at each landing.
            auto* mover = new CardMover(k == count - 1 ? script : nullptr);
            if (mover) {
                mover->SetTarget(targetX, targetY);
                sprite->SetController(mover);
                lastMover = mover;
            }
        }

        const std::int32_t picture = card->GetPicture();
        // The ace is block 0 in every suit, so an offset of 15 from the first face gives block 2,
        // a three.
        const std::int32_t block = (picture - Deck::kFirstFace) % 13;
        // Later cards overwrite the result: a three followed by a four returns 2, a four followed
        // by a three returns 1.
        if (check == 1 && block == kBlockThree) result = 1;
        if (check == 1 && block == kBlockFour) result = 2;
        if (check == 2 && picture == kQueenOfSpades) result = 4;

        AdvanceDealPosition(fromDeck);
    }
    return result;
}

void PokerTable::AdvanceDealPosition(bool fromDeck) {
    const std::int32_t deckSize = deck_ ? deck_->Count() : 0;
    if (fromDeck) {
        // The reshuffle comes as soon as the deck is spent, so the next NextCard finds the pile
        // ready. With 52 cards, dealing position 51 makes deckPosition_ 52 and triggers it.
        if (++deckPosition_ >= deckSize) ReshuffleDiscards();
    } else if (++pilePosition_ >= pileSize_) {
        ReshuffleDiscards();
    }
}

void PokerTable::DealBoardCard(PlayerSeat* board, Script* script) {
    ObjectList* list = board ? board->GetHandList() : nullptr;
    if (!list) return;
    bool fromDeck = true;
    CardSprite* card = NextCard(deck_, discardPile_, deckPosition_, pilePosition_, pileSize_, fromDeck);
    if (!card) {
        if (script) script->AdvanceAfter(0);
        return;
    }
    PlayTableSound(kDealSound);
    list->PushFront(card);
    if (!card->GetSprite()) card->CreateSprite();
    card->ShowBack(1);
    CardFaceSprite* sprite = card->GetSprite();
    if (sprite) {
        sprite->MoveTo(dealerSpotX_, dealerSpotY_);
        std::int32_t targetX = dealerSpotX_;
        std::int32_t targetY = dealerSpotY_;
        // The count includes the card just pushed, so the third card uses entry 2: a board at
        // (200, 200) puts it at (299, 138). Past five cards the target stays the dealer spot.
        const std::int32_t n = list->Count();
        if (n >= 1 && n <= 5) {
            const CrossPlace& place = kCrossPlaces[n - 1];
            targetX = board->GetSeatX() + place.dx;
            targetY = board->GetSeatY() + place.dy;
            sprite->SetPriority(place.priority);
        }
        sprite->SetTicksPerMotionStep(CardSpeed());
        if (auto* mover = new CardMover(script)) {
            mover->SetTarget(targetX, targetY);
            sprite->SetController(mover);
        }
    } else if (script) {
        script->AdvanceAfter(0);
    }
    AdvanceDealPosition(fromDeck);
}

// Mixes only the entries from pilePosition_ onward, since those before it have been dealt. Without
// a random source the order stays as it is, but the pile is still opened up to its full count.
void PokerTable::ReshuffleDiscards() {
    PlayTableSound(kReshuffleSound);
    if (!discardPile_) return;
    const std::int32_t count = discardPile_->Count();
    RandomPool* random = deck_ ? deck_->GetRandomSource() : nullptr;
    if (random) {
        // A used-up pile leaves no card to swap with: a negative bound draws nothing.
        const std::int32_t bound = count - pilePosition_ - 1;
        for (int pass = 0; pass < 5; ++pass) {
            for (std::int32_t i = pilePosition_; i < count; ++i) {
                const std::int32_t d = bound > 0 ? static_cast<std::int32_t>(random->Draw(static_cast<std::uint32_t>(bound))) : 0;
                const std::int32_t partner = pilePosition_ + d;
                if (partner == i) continue;
                CountedObject* a = discardPile_->At(i);
                CountedObject* b = discardPile_->At(partner);
                discardPile_->SetAt(i, b);
                discardPile_->SetAt(partner, a);
            }
        }
    }
    // Discards added since the last reshuffle become dealable here. If pilePosition_ has already
    // reached the count, NextCard returns null once the deck is spent.
    pileSize_ = count;
}

void PokerTable::PlaceDealerButton() {
    if (!dealerButton_) dealerButton_ = MakeHiddenView(kDealerButtonPicture, kDealerButtonPriority);
    if (!dealerButton_) return;
    if (buttonSeat_ >= 0 && buttonSeat_ < kSeats) dealerButton_->MoveTo(kButtonSpots[buttonSeat_].x, kButtonSpots[buttonSeat_].y);
    dealerButton_->Show();
}

void PokerTable::SetSplitCardNumber(std::int32_t n) {
    if (n <= 0) return;
    splitCardNumber_ = n;
    if (!splitCardMarker_ || !board_) return;
    // The x offset matches a left-side hand in DealCards, so the marker lines up with the nth
    // card, 15 above its row. For n = 2 it lies 26 + 73 = 99 right of the seat.
    splitCardMarker_->MoveTo(board_->GetSeatX() + 13 * n + 73, board_->GetSeatY() - 92);
    splitCardMarker_->Show();
}

// The board's newest card comes first, so the split card lies at 4 - n.
static const CardSprite* SplitCard(const PlayerSeat* board, std::int32_t n) {
    ObjectList* list = board ? board->GetHandList() : nullptr;
    // This counts on a board of four: n = 1 gives index 3, the first card dealt, and n = 4 gives
    // 0, the newest. A larger n turns the index negative and yields null.
    const std::int32_t index = 4 - n;
    if (!list || n <= 0 || index < 0 || index >= list->Count()) return nullptr;
    return static_cast<const CardSprite*>(list->At(index));
}

CardSuit PokerTable::GetSplitCardSuit() const {
    const CardSprite* card = SplitCard(board_, splitCardNumber_);
    if (!card) return CardSuit();
    return Card::FromDeckPosition(card->GetPicture() - Deck::kFirstFace).GetSuit();
}

// A missing card gives 0, the same answer as a low card.
std::int32_t PokerTable::IsSplitCardHigh() const {
    const CardSprite* card = SplitCard(board_, splitCardNumber_);
    if (!card) return 0;
    const std::int32_t block = (card->GetPicture() - Deck::kFirstFace) % 13;
    // Block 0 is the ace, 7 the eight.
    return block == 0 || block >= 7 ? 1 : 0;
}

/*
 * Keeps the cards as an owned list in which a card's place is its deck position. ResetCards gives
 * each place its face, Shuffle swaps the list entries, and a stack set by StackNextDeal is laid on
 * top at the end of that shuffle and then dropped.
 */
#include "poker/table/Deck.h"

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/objects/CardSprite.h"
#include "engine/settings/RandomPool.h"
#include "engine/sound/SoundEffect.h"
#include "platform/win32.h"
#include "poker/table/PokerTable.h"

Deck::Deck() {
    random_ = new RandomPool;
    if (random_) random_->Seed(PlatformTime());
    for (std::int32_t p = 0; p < kCards; ++p) {
        auto* card = new CardSprite;
        if (card) PushBack(card);
    }
    ResetCards();
}

Deck::~Deck() {
    // Removing the card is what lowers Count() and ends the loop, so it has to happen before the
    // delete.
    while (Count() > 0) {
        CountedObject* card = At(0);
        Remove(card);
        delete card;
    }
    delete random_;
}

// The cast is unchecked, so only CardSprites may be put in this list.
CardSprite* Deck::CardAt(std::int32_t position) const { return static_cast<CardSprite*>(At(position)); }

std::int32_t Deck::CountValue(std::int32_t i) {
    if (i == 0) return 11;
    return i <= 9 ? i + 1 : 10;
}

std::int32_t Deck::RankOrder(std::int32_t i) { return i == 0 ? 13 : i; }

// Each suit block starts with its ace, though the ace has the highest rank index, 12. In the 0x10
// block, rank index 12 gives 13 and rank index 0 (the two) gives 14.
std::int32_t Deck::PositionOfCard(Card card) {
    std::int32_t block = -1;
    switch (card.GetSuit().Value()) {
        case 0x40: block = 0; break;
        case 0x10: block = 1; break;
        case 0x20: block = 2; break;
        case 0x30: block = 3; break;
        default: return -1;
    }
    const std::int32_t rank = card.GetRankIndex().Value();
    if (rank > 12) return -1;
    return block * 13 + (rank == 12 ? 0 : rank + 1);
}

// Faces follow the current place, not the object, so a call after a shuffle restores deck order
// without moving a card. Place 13 gets picture 2813, count value 11 and rank 13.
void Deck::ResetCards() {
    for (std::int32_t p = 0; p < Count(); ++p) {
        CardSprite* card = CardAt(p);
        if (!card) continue;
        card->SetPicture(kFirstFace + p);
        card->SetPointValue(CountValue(p % 13));
        card->SetRank(RankOrder(p % 13));
    }
}

void Deck::SetCardBack(std::int32_t pictureId) {
    CardSprite::SetCurrentBack(pictureId);
    for (std::int32_t p = 0; p < Count(); ++p) {
        if (CardSprite* card = CardAt(p)) card->RefreshBack();
    }
}

void Deck::Shuffle() {
    if (PokerTable* table = CurrentTable()) table->ResetDeckPosition();
    if (g_gameManager && g_gameManager->GetSoundEffect()) g_gameManager->GetSoundEffect()->Play(kShuffleSound);
    const std::int32_t count = Count();
    // Below two cards, count - 1 would be no usable limit; for an empty list it would wrap to a
    // huge unsigned number. Leaving here also keeps a pending stack for a later shuffle.
    if (!random_ || count < 2) return;
    // The partner is drawn below count - 1 (51 partners for 52 cards); peers rely on this order.
    for (int pass = 0; pass < 5; ++pass) {
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t partner = static_cast<std::int32_t>(random_->Draw(static_cast<std::uint32_t>(count - 1)));
            if (partner == i) continue;
            CountedObject* a = At(i);
            CountedObject* b = At(partner);
            SetAt(i, b);
            SetAt(partner, a);
        }
    }
    ApplyStack();
}

// Each call replaces the previous stack, and null or an empty count just clears it.
void Deck::StackNextDeal(const Card* cards, std::int32_t count) {
    stackedCount_ = 0;
    if (!cards || count <= 0) return;
    if (count > kCards) count = kCards;
    for (std::int32_t i = 0; i < count; ++i) stacked_[stackedCount_++] = cards[i].Code();
}

void Deck::ApplyStack() {
    for (std::int32_t i = 0; i < stackedCount_; ++i) {
        const std::int32_t wanted = PositionOfCard(Card(stacked_[i])) + kFirstFace;
        // The search starts at i so that cards already placed stay put. A repeated card, or a code
        // without a deck position (wanted is then 2799), finds no match, and place i keeps its
        // shuffled card.
        for (std::int32_t j = i; j < Count(); ++j) {
            CardSprite* card = CardAt(j);
            if (!card || card->GetPicture() != wanted) continue;
            CountedObject* other = At(i);
            SetAt(i, card);
            SetAt(j, other);
            break;
        }
    }
    stackedCount_ = 0;
}

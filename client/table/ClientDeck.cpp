/*
 * Builds one card object for each suit and rank, keeps them in the inherited list and mixes them
 * with a generator seeded from the clock. A deal starts at PrepareDeal, which may shuffle first
 * and then winds the table's deck position back. Shuffling moves pointers within the list, so card
 * objects and their sprites keep their addresses.
 */
#include "client/table/ClientDeck.h"

#include <initializer_list>

#include "client/objects/ClientCardSprite.h"
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/settings/RandomGenerator.h"
#include "engine/sound/SoundEffect.h"
#include "platform/win32.h"
#include "poker/table/PokerTable.h"

ClientDeckCard::ClientDeckCard(Card code) : code_(code) { sprite_ = new ClientCardSprite(code.Code()); }

ClientDeckCard::~ClientDeckCard() { delete sprite_; }

ClientDeck::ClientDeck() {
    generator_ = new RandomGenerator;
    if (generator_) generator_->Seed(static_cast<std::int32_t>(PlatformTime()));
    for (const CardSuit suit : {kSuitClubs, kSuitDiamonds, kSuitHearts, kSuitSpades}) {
        for (std::uint8_t rank = 0; rank <= 12; ++rank) {
            auto* card = new ClientDeckCard(Card::Compose(CardRankIndex(rank), suit));
            // Each card goes in front of the earlier ones: clubs rank 0, made first, ends at
            // position 51 and spades rank 12, made last, at position 0.
            if (card) PushFront(card);
        }
    }
}

ClientDeck::~ClientDeck() {
    while (Count() > 0) {
        CountedObject* card = At(0);
        // Leaving the list before deletion keeps a dangling pointer out of it and lowers Count()
        // so the loop ends.
        Remove(card);
        delete card;
    }
    delete generator_;
}

void ClientDeck::Shuffle() {
    const std::int32_t count = Count();
    // With two or more cards, count - 1 is at least 1, so Below gets a range that is not empty.
    if (!generator_ || count < 2) return;
    for (int pass = 0; pass < 5; ++pass) {
        for (std::int32_t i = 0; i < count; ++i) {
            const auto partner = static_cast<std::int32_t>(generator_->Below(static_cast<std::uint32_t>(count - 1)));
            CountedObject* a = At(i);
            SetAt(i, At(partner));
            SetAt(partner, a);
        }
    }
}

ClientDeckCard* ClientDeck::FindCard(Card code) const {
    for (std::int32_t i = 0; i < Count(); ++i) {
        ClientDeckCard* card = CardAt(i);
        if (card && card->GetCode() == code) return card;
    }
    return nullptr;
}

void ClientDeck::PrepareDeal(bool shuffle) {
    if (shuffle) Shuffle();
    if (PokerTable* table = CurrentTable()) table->ResetDeckPosition();
    if (!CurrentNetworkSession() && g_gameManager && g_gameManager->GetSoundEffect())
        g_gameManager->GetSoundEffect()->Play(kDealSound);
}

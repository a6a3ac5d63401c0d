// The client program's deck: card objects that each carry a card byte and their own sprite,
// shuffled with the client's generator. Position 0 holds the ace of spades, 51 the two of clubs.
#pragma once

#include <cstdint>

#include "engine/core/ObjectList.h"
#include "poker/cards/Card.h"

class ClientCardSprite;
class RandomGenerator;

// One card of the client's deck with the sprite that shows it (owned).
class ClientDeckCard : public EngineObject {
public:
    explicit ClientDeckCard(Card code);
    ~ClientDeckCard() override;

    Card GetCode() const { return code_; }
    ClientCardSprite* GetSprite() const { return sprite_; }

private:
    Card code_;
    ClientCardSprite* sprite_ = nullptr;
};

// A list of cards that can be shuffled.
class ShuffleableCardList : public ObjectList {
public:
    ShuffleableCardList() = default;
    ~ShuffleableCardList() override = default;

    virtual void Shuffle() = 0;
};

class ClientDeck : public ShuffleableCardList {
public:
    static constexpr std::int32_t kCards = 52;
    static constexpr std::int32_t kDealSound = 4019;

    // Seeds its generator from the time and makes the 52 cards.
    ClientDeck();
    // Deletes every card and the generator.
    ~ClientDeck() override;

    // Five passes, each card swapped with a partner drawn below count - 1; no sound.
    void Shuffle() override;
    // The card with that code, or null.
    ClientDeckCard* FindCard(Card code) const;
    // Shuffles when asked, sets the table's deck position back and plays the deal sound when
    // no network session exists.
    void PrepareDeal(bool shuffle);

    ClientDeckCard* CardAt(std::int32_t position) const { return static_cast<ClientDeckCard*>(At(position)); }
    RandomGenerator* GetGenerator() const { return generator_; }

private:
    RandomGenerator* generator_ = nullptr;
};

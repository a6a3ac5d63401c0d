// The table's 52 playing cards and the random source that shuffles them. The table deals from
// it by position (the position counter is the table's); the deck only orders the cards.
#pragma once

#include <cstdint>

#include "engine/core/ObjectList.h"
#include "poker/cards/Card.h"

class CardSprite;
class RandomPool;

class Deck : public ObjectList {
public:
    static constexpr std::int32_t kCards = 52;
    static constexpr std::int32_t kFirstFace = 2800;
    static constexpr std::int32_t kShuffleSound = 913;

    // Seeds its own pool from the time and makes the 52 cards in deck order.
    Deck();
    // Removes and deletes every card and the pool.
    ~Deck() override;

    // Resets the current table's deck position, plays the shuffle sound and makes five passes.
    void Shuffle();
    // Every face-down card shows the new back at once.
    void SetCardBack(std::int32_t pictureId);
    // Position p shows picture 2800 + p again, with its count value and rank order.
    void ResetCards();

    CardSprite* CardAt(std::int32_t position) const;
    RandomPool* GetRandomSource() const { return random_; }

    // The seam for tests: the next shuffle ends with these cards on top, in this order (first
    // dealt first); the rest keep their shuffled order. Used once.
    void StackNextDeal(const Card* cards, std::int32_t count);

    // Count value of block position i (ace 11, two to ten face value, court cards 10) and the
    // rank order (ace 13, two 1 ... king 12).
    static std::int32_t CountValue(std::int32_t blockPosition);
    static std::int32_t RankOrder(std::int32_t blockPosition);
    // The deck position (0-51) of a natural card, -1 for any other byte.
    static std::int32_t PositionOfCard(Card card);

private:
    void ApplyStack();

    RandomPool* random_ = nullptr;
    std::uint8_t stacked_[kCards] = {};
    std::int32_t stackedCount_ = 0;
};

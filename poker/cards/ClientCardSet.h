// The client program's card objects and its card set. A card object carries the card byte and a
// link to the sprite that shows it; cards made for a set, and copies, have no sprite. The set
// gives the same results as CardSet for every operation it offers.
#pragma once

#include <cstdint>

#include "poker/cards/Card.h"
#include "poker/cards/HandValue.h"

class Sprite;

class ClientCard {
public:
    ClientCard() = default;
    explicit ClientCard(Card code, Sprite* sprite = nullptr) : code_(code), sprite_(sprite) {}

    Card GetCode() const { return code_; }
    void SetCode(Card code) { code_ = code; }
    Sprite* GetSprite() const { return sprite_; }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }

private:
    Card code_;
    Sprite* sprite_ = nullptr;
};

class ClientCardSet {
public:
    static constexpr std::int16_t kMaxCount = 32767;

    ClientCardSet() = default;
    ClientCardSet(const ClientCardSet& other);
    ClientCardSet& operator=(const ClientCardSet& other);
    ~ClientCardSet();

    // Count back to 0; the block is kept.
    void Clear();

    std::int16_t GetCount() const { return count_; }
    // A card object with no card outside 0 .. count - 1.
    ClientCard GetCard(int position) const;
    std::int32_t GetCapacity() const { return capacity_; }

    // Appends a card object made for the set (no sprite).
    void Add(Card card);
    // Appends a copy of the card object, sprite link included.
    void Add(const ClientCard& card);
    bool Contains(Card card) const;
    int GetLongestSuit() const;
    HandValue& EvaluateHand(HandValue& out, bool high, bool acesHigh, bool acesLow, bool straightsAndFlushes,
                            bool fourFlushes, bool tigers, bool dogs) const;

private:
    // One block: the card bytes, then the sprite links, `capacity_` of each.
    void CopyCodes(const ClientCardSet& other);
    void Release();
    Sprite** Links() const;

    std::uint8_t* block_ = nullptr;
    std::int32_t capacity_ = 0;
    std::int16_t count_ = 0;
};

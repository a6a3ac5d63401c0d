// A short counted list of cards with set operations, the best-five choice and hand evaluation.
// Storage grows in blocks of 7 cards so that a hand of up to seven needs one block, and a set
// cleared back to no cards keeps its block for the next use.
#pragma once

#include <cstdint>

#include "poker/cards/Card.h"
#include "poker/cards/HandEvaluator.h"
#include "poker/cards/HandValue.h"

class CardSet {
public:
    static constexpr std::int16_t kMaxCount = 32767;

    CardSet() = default;
    CardSet(const CardSet& other);
    CardSet(CardSet&& other) noexcept;
    CardSet& operator=(const CardSet& other);
    CardSet& operator=(CardSet&& other) noexcept;
    ~CardSet();

    // Deep copy with the capacity rounded up to the source's count; an empty source leaves no storage.
    void CopyFrom(const CardSet& other);
    // As CopyFrom; assigning a set to itself does nothing.
    void Assign(const CardSet& other);
    // Count back to 0; the block is kept.
    void Clear();

    std::int16_t GetCount() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    // No card outside 0 .. count - 1.
    Card GetCard(int position) const;
    Card operator[](int position) const { return GetCard(position); }
    // The card bytes in use, or null when the set has no storage.
    const std::uint8_t* GetCodes() const { return storage_ ? storage_ + kHeader : nullptr; }
    std::int32_t GetCapacity() const;

    // Appends the card. A set at its largest count, or a failed allocation, leaves the set as it was.
    void Add(Card card) {
        if (NeedsBlock() || count_ == kMaxCount) {
            AddGrowing(card);
            return;
        }
        Slots()[count_] = card.Code();
        ++count_;
    }
    // Removes the first equal card; the last card fills its slot.
    void Remove(Card card);
    bool Contains(Card card) const;
    void AddAll(const CardSet& other);
    // out = other followed by this set's cards.
    void Combine(const CardSet& other, CardSet& out) const;
    // Removes, for each card of other in turn, the first equal card of this set.
    void RemoveAll(const CardSet& other);
    // out = this set less other, as RemoveAll.
    void Without(const CardSet& other, CardSet& out) const;

    // Most cards of one of the four suits (jokers and wild cards count for none).
    int GetLongestSuit() const;
    // Ranks missing for the cards to lie in one run (an ace-holding run counts at least 1).
    int GetStraightGap() const;

    // The home-game hands are off unless asked for, as most callers leave them.
    void ChooseBestFive(CardSet& out, bool high, bool acesHigh, bool acesLow, bool straightsAndFlushes,
                        bool fourFlushes = false, bool tigers = false, bool dogs = false) const;
    HandValue& EvaluateHand(HandValue& out, bool high, bool acesHigh, bool acesLow, bool straightsAndFlushes,
                            bool fourFlushes, bool tigers, bool dogs) const;

private:
    // Block layout: a 32-bit capacity, then capacity card bytes.
    static constexpr std::size_t kHeader = 4;
    static constexpr int kBlockStep = 7;

    // A new block of count + 7 slots is taken whenever the count reaches a multiple of 7 (and for
    // the first card of a set without storage).
    bool NeedsBlock() const { return count_ % kBlockStep == 0 && (count_ != 0 || !storage_); }
    bool Grow();
    void AddGrowing(Card card);

    std::uint8_t* Slots() { return storage_ + kHeader; }
    const std::uint8_t* Slots() const { return storage_ + kHeader; }
    void Release();
    void CopyCards(const std::uint8_t* cards, int count);

    std::uint8_t* storage_ = nullptr;
    std::int16_t count_ = 0;
};

inline HandValue& CardSet::EvaluateHand(HandValue& out, bool high, bool acesHigh, bool acesLow,
                                        bool straightsAndFlushes, bool fourFlushes, bool tigers, bool dogs) const {
    const HandOptions o = HandOptions::From(high, acesHigh, acesLow, straightsAndFlushes, fourFlushes, tigers, dogs);
    out = HandValue::FromPacked(HandEvaluator::Evaluate(GetCodes(), count_, o));
    return out;
}

/*
 * Stores cards as bytes in one heap block that the set owns, and builds the set operations on it.
 * Copies go through CopyCards, which makes a fresh block, while moves hand the block over and
 * leave the source empty. Appends take a new block at multiples of seven cards, and Remove moves
 * the last card, so order is not kept. ChooseBestFive runs CombinationIterator over the positions
 * and lets HandEvaluator score each five.
 */
#include "poker/cards/CardSet.h"

#include <cstring>

#include "engine/core/Memory.h"
#include "poker/cards/CombinationIterator.h"
#include "poker/cards/HandEvaluator.h"

namespace {

constexpr std::uint8_t kEmptySlot = 255;

// The 4 here has to equal CardSet::kHeader, since Slots() finds the cards by that offset. The
// caller owns the block and frees it with MemFree.
std::uint8_t* NewBlock(int capacity) {
    auto* block = static_cast<std::uint8_t*>(MemAlloc(4 + static_cast<std::size_t>(capacity)));
    if (!block) return nullptr;
    const std::uint32_t word = static_cast<std::uint32_t>(capacity);
    std::memcpy(block, &word, sizeof word);
    std::memset(block + 4, kEmptySlot, static_cast<std::size_t>(capacity));
    return block;
}

HandOptions MakeOptions(bool high, bool acesHigh, bool acesLow, bool straightsAndFlushes, bool fourFlushes,
                        bool tigers, bool dogs) {
    const HandOptions o = HandOptions::From(high, acesHigh, acesLow, straightsAndFlushes, fourFlushes, tigers, dogs);
    return o;
}

}  // namespace

CardSet::CardSet(const CardSet& other) { CopyFrom(other); }

CardSet::CardSet(CardSet&& other) noexcept : storage_(other.storage_), count_(other.count_) {
    other.storage_ = nullptr;
    other.count_ = 0;
}

CardSet& CardSet::operator=(const CardSet& other) {
    Assign(other);
    return *this;
}

CardSet& CardSet::operator=(CardSet&& other) noexcept {
    if (this != &other) {
        Release();
        storage_ = other.storage_;
        count_ = other.count_;
        other.storage_ = nullptr;
        other.count_ = 0;
    }
    return *this;
}

CardSet::~CardSet() { Release(); }

void CardSet::Release() {
    MemFree(storage_);
    storage_ = nullptr;
    count_ = 0;
}

void CardSet::CopyCards(const std::uint8_t* cards, int count) {
    // The old block goes first, so cards must not point into this set; the callers turn away
    // self-copies. If the allocation then fails, the set ends up empty.
    Release();
    if (count <= 0) return;
    // Rounds up to whole steps of 7: 7 cards give 7 slots and 8 give 14.
    const int capacity = (count + kBlockStep - 1) / kBlockStep * kBlockStep;
    storage_ = NewBlock(capacity);
    if (!storage_) return;
    std::memcpy(Slots(), cards, static_cast<std::size_t>(count));
    count_ = static_cast<std::int16_t>(count);
}

void CardSet::CopyFrom(const CardSet& other) {
    if (this == &other) return;
    CopyCards(other.GetCodes(), other.count_);
}

void CardSet::Assign(const CardSet& other) {
    if (this == &other) return;
    CopyCards(other.GetCodes(), other.count_);
}

void CardSet::Clear() {
    if (storage_) std::memset(Slots(), kEmptySlot, static_cast<std::size_t>(count_));
    count_ = 0;
}

Card CardSet::GetCard(int position) const {
    if (position < 0 || position >= count_) return kNoCard;
    return Card(Slots()[position]);
}

std::int32_t CardSet::GetCapacity() const {
    if (!storage_) return 0;
    std::uint32_t word;
    std::memcpy(&word, storage_, sizeof word);
    return static_cast<std::int32_t>(word);
}

bool CardSet::Grow() {
    // With 7 cards held the new block has 14 slots. The old block is freed after its cards are
    // copied, and a failed allocation leaves it in place.
    std::uint8_t* block = NewBlock(count_ + kBlockStep);
    if (!block) return false;
    if (storage_) {
        std::memcpy(block + kHeader, Slots(), static_cast<std::size_t>(count_));
        MemFree(storage_);
    }
    storage_ = block;
    return true;
}

void CardSet::AddGrowing(Card card) {
    if (count_ == kMaxCount || !Grow()) return;
    Slots()[count_] = card.Code();
    ++count_;
}

void CardSet::Remove(Card card) {
    for (int i = 0; i < count_; ++i) {
        if (Slots()[i] == card.Code()) {
            // With cards a b c d, removing b leaves a d c. A match in the last slot is written
            // onto itself and then blanked.
            Slots()[i] = Slots()[count_ - 1];
            Slots()[count_ - 1] = kEmptySlot;
            --count_;
            return;
        }
    }
}

bool CardSet::Contains(Card card) const {
    for (int i = 0; i < count_; ++i)
        if (Slots()[i] == card.Code()) return true;
    return false;
}

void CardSet::AddAll(const CardSet& other) {
    // As Add card by card, a run of cards at a time up to the next block boundary.
    const int n = other.count_;  // other may be this set
    for (int i = 0; i < n;) {
        if (count_ == kMaxCount) return;
        if (NeedsBlock() && !Grow()) return;
        // Fills to the next multiple of 7. With 5 cards held and 10 to add, the runs are 2, 7 and
        // 1, with a new block before the second and third.
        int take = kBlockStep - count_ % kBlockStep;
        if (take > n - i) take = n - i;
        if (take > kMaxCount - count_) take = kMaxCount - count_;
        // other.Slots() is read again on each pass because Grow may have replaced the block when
        // other is this set. The two ranges do not overlap, as i + take stays within the starting
        // count.
        std::memcpy(Slots() + count_, other.Slots() + i, static_cast<std::size_t>(take));
        count_ = static_cast<std::int16_t>(count_ + take);
        i += take;
    }
}

void CardSet::Combine(const CardSet& other, CardSet& out) const {
    // Clearing out would lose one of the inputs, so the result is built aside and moved in.
    if (&out == this || &out == &other) {
        CardSet joined;
        joined.AddAll(other);
        joined.AddAll(*this);
        out = static_cast<CardSet&&>(joined);
        return;
    }
    out.Clear();
    out.AddAll(other);
    out.AddAll(*this);
}

void CardSet::RemoveAll(const CardSet& other) {
    // Remove would reorder and shorten the list while the loop below reads it.
    if (&other == this) {
        Clear();
        return;
    }
    for (int i = 0; i < other.count_; ++i) Remove(Card(other.Slots()[i]));
}

void CardSet::Without(const CardSet& other, CardSet& out) const {
    if (&out == &other) {
        CardSet rest;
        rest.AddAll(*this);
        rest.RemoveAll(other);
        out = static_cast<CardSet&&>(rest);
        return;
    }
    if (&out != this) {
        out.Clear();
        out.AddAll(*this);
    }
    out.RemoveAll(other);
}

int CardSet::GetLongestSuit() const {
    int counts[4] = {0, 0, 0, 0};
    for (int i = 0; i < count_; ++i) {
        const int suit = Slots()[i] >> 4;
        if (suit >= 1 && suit <= 4) ++counts[suit - 1];
    }
    int longest = 0;
    for (int c : counts)
        if (c > longest) longest = c;
    return longest;
}

int CardSet::GetStraightGap() const {
    bool present[15] = {};
    for (int i = 0; i < count_; ++i) {
        const CardRankIndex index = Card(Slots()[i]).GetRankIndex();
        if (index.Value() > 14) continue;  // no card
        present[index.ToRankAceHigh().Value()] = true;
        if (index == kRankIndexAce) present[1] = true;
    }
    // Adds up the holes between neighbouring held ranks; 0 in previous means none seen yet. For A
    // 2 3 5 the ace-high total is 1 + 8 = 9 and the ace-low total is 1, so 1 is used.
    auto gap = [&](int from, int to) {
        int total = 0, previous = 0;
        for (int r = from; r <= to; ++r) {
            if (!present[r]) continue;
            if (previous) total += r - previous - 1;
            previous = r;
        }
        return total;
    };
    const int high = gap(2, 14);
    const int low = gap(1, 13);
    const int result = high < low ? high : low;
    return result == 0 && present[1] ? 1 : result;
}

void CardSet::ChooseBestFive(CardSet& out, bool high, bool acesHigh, bool acesLow, bool straightsAndFlushes,
                             bool fourFlushes, bool tigers, bool dogs) const {
    if (count_ <= 5) {
        if (&out == this) return;
        out.Clear();
        out.AddAll(*this);
        return;
    }
    const HandOptions o = MakeOptions(high, acesHigh, acesLow, straightsAndFlushes, fourFlushes, tigers, dogs);
    const std::uint8_t* cards = Slots();
    std::uint32_t best = high ? 0x100000u : 0xFE0000u;
    // The first five stand in should none beat the starting value.
    std::uint8_t chosen[5];
    std::memcpy(chosen, cards, sizeof chosen);
    CombinationIterator it(count_, 5);
    while (it.Next()) {
        std::uint8_t five[5];
        for (int i = 0; i < 5; ++i) five[i] = cards[it.GetIndex(i)];
        const std::uint32_t v = HandEvaluator::Evaluate(five, 5, o);
        // The strict comparison keeps the earliest of equal fives. Seven cards make 21
        // combinations.
        if (high ? v > best : v < best) {
            best = v;
            std::memcpy(chosen, five, sizeof chosen);
        }
    }
    // out may be this set: the winning codes are already in chosen, so clearing here loses nothing
    // still needed.
    out.Clear();
    for (std::uint8_t c : chosen) out.Add(Card(c));
}

/*
 * Holds cards and their sprite links in one heap block, so one allocation and one free cover both.
 * Links() works out where the links start from capacity_, so block_ and capacity_ have to change
 * together. Copying a set takes the codes alone and leaves the links null. Appending a ClientCard
 * stores its link, and the set does not free the sprites it points to.
 */
#include "poker/cards/ClientCardSet.h"

#include <cstring>

#include "engine/core/Memory.h"
#include "poker/cards/HandEvaluator.h"

namespace {

constexpr int kBlockStep = 7;
constexpr std::uint8_t kEmptySlot = 255;

// Sprite links start at the first pointer-aligned offset after the card bytes.
std::size_t LinkOffset(std::int32_t capacity) {
    // Rounds the capacity up to pointer alignment: with 8-byte pointers, 7 cards put the links at
    // offset 8 and 14 cards at 16.
    const std::size_t a = alignof(Sprite*);
    return (static_cast<std::size_t>(capacity) + a - 1) / a * a;
}

std::uint8_t* NewBlock(std::int32_t capacity) {
    const std::size_t bytes = LinkOffset(capacity) + sizeof(Sprite*) * static_cast<std::size_t>(capacity);
    auto* block = static_cast<std::uint8_t*>(MemAlloc(bytes));
    if (!block) return nullptr;
    std::memset(block, 0, bytes);
    std::memset(block, kEmptySlot, static_cast<std::size_t>(capacity));
    return block;
}

}  // namespace

ClientCardSet::ClientCardSet(const ClientCardSet& other) { CopyCodes(other); }

ClientCardSet& ClientCardSet::operator=(const ClientCardSet& other) {
    // CopyCodes releases this set's block before it reads other, so a self-assignment would lose
    // the cards.
    if (this != &other) CopyCodes(other);
    return *this;
}

ClientCardSet::~ClientCardSet() { Release(); }

void ClientCardSet::Release() {
    MemFree(block_);
    block_ = nullptr;
    capacity_ = 0;
    count_ = 0;
}

Sprite** ClientCardSet::Links() const {
    return reinterpret_cast<Sprite**>(block_ + LinkOffset(capacity_));
}

void ClientCardSet::CopyCodes(const ClientCardSet& other) {
    Release();
    if (other.count_ == 0) return;
    const std::int32_t capacity = (other.count_ + kBlockStep - 1) / kBlockStep * kBlockStep;
    block_ = NewBlock(capacity);
    // On failure the set stays empty, since Release has already reset its fields.
    if (!block_) return;
    capacity_ = capacity;
    std::memcpy(block_, other.block_, static_cast<std::size_t>(other.count_));
    count_ = other.count_;
}

void ClientCardSet::Clear() {
    if (block_) {
        std::memset(block_, kEmptySlot, static_cast<std::size_t>(count_));
        std::memset(static_cast<void*>(Links()), 0, sizeof(Sprite*) * static_cast<std::size_t>(count_));
    }
    count_ = 0;
}

ClientCard ClientCardSet::GetCard(int position) const {
    if (position < 0 || position >= count_) return ClientCard();
    return ClientCard(Card(block_[position]), Links()[position]);
}

void ClientCardSet::Add(Card card) { Add(ClientCard(card)); }

void ClientCardSet::Add(const ClientCard& card) {
    if (count_ == kMaxCount) return;
    // A new block is due at each multiple of 7, except when an emptied set still has its block.
    if (count_ % kBlockStep == 0 && (count_ != 0 || !block_)) {
        const std::int32_t capacity = count_ + kBlockStep;
        std::uint8_t* block = NewBlock(capacity);
        if (!block) return;
        if (block_) {
            std::memcpy(block, block_, static_cast<std::size_t>(count_));
            // Links() has to run with the old capacity_, so the fields change after both copies.
            // Growing from 7 to 14 slots moves the links, and copying the block as a whole would
            // misplace them.
            std::memcpy(static_cast<void*>(block + LinkOffset(capacity)), static_cast<const void*>(Links()),
                        sizeof(Sprite*) * static_cast<std::size_t>(count_));
            MemFree(block_);
        }
        block_ = block;
        capacity_ = capacity;
    }
    block_[count_] = card.GetCode().Code();
    Links()[count_] = card.GetSprite();
    ++count_;
}

bool ClientCardSet::Contains(Card card) const {
    for (int i = 0; i < count_; ++i)
        if (block_[i] == card.Code()) return true;
    return false;
}

int ClientCardSet::GetLongestSuit() const {
    int counts[4] = {0, 0, 0, 0};
    for (int i = 0; i < count_; ++i) {
        const int suit = block_[i] >> 4;
        if (suit >= 1 && suit <= 4) ++counts[suit - 1];
    }
    int longest = 0;
    for (int c : counts)
        if (c > longest) longest = c;
    return longest;
}

HandValue& ClientCardSet::EvaluateHand(HandValue& out, bool high, bool acesHigh, bool acesLow,
                                       bool straightsAndFlushes, bool fourFlushes, bool tigers, bool dogs) const {
    const HandOptions o = HandOptions::From(high, acesHigh, acesLow, straightsAndFlushes, fourFlushes, tigers, dogs);
    // The card bytes start at block_ itself, with no header to skip as in CardSet.
    out = HandValue::FromPacked(HandEvaluator::Evaluate(block_, count_, o));
    return out;
}

/*
 * Stores owned pointers in one contiguous block that is replaced by a larger one when full.
 * Removal hands an element back to the caller, while DeleteAll and the destructor delete what is
 * left. First, Next and Remove share a single cursor, so walks cannot be nested, and a walk must
 * begin again with First after a Remove.
 */
#include "engine/core/PointerArray.h"

#include <cstring>

#include "engine/core/Memory.h"

namespace {
constexpr std::int32_t kGrowth = 10;
}

// If this allocation fails the capacity stays 0, and the first insertion tries again through Grow.
PointerArray::PointerArray() {
    storage_ = static_cast<CountedObject**>(MemAlloc(kGrowth * sizeof(CountedObject*)));
    if (storage_) {
        std::memset(storage_, 0, kGrowth * sizeof(CountedObject*));
        capacity_ = kGrowth;
    }
}

PointerArray::~PointerArray() {
    DeleteAll();
    if (capacity_ != 0) MemFree(storage_);
    storage_ = nullptr;
    capacity_ = 0;
}

// Ensures room for one more element: at 10 of 10 it moves to a block of 20. On failure the old
// block stays in use and the insertion leaves the array unchanged.
bool PointerArray::Grow() {
    if (count_ < capacity_) return true;
    const std::int32_t capacity = capacity_ + kGrowth;
    auto* grown = static_cast<CountedObject**>(MemAlloc(static_cast<std::size_t>(capacity) * sizeof(CountedObject*)));
    if (!grown) return false;
    std::memset(grown, 0, static_cast<std::size_t>(capacity) * sizeof(CountedObject*));
    if (count_ > 0) std::memcpy(grown, storage_, static_cast<std::size_t>(count_) * sizeof(CountedObject*));
    // The cursor points into the storage; keep it on the same slot.
    if (cursor_) cursor_ = grown + (cursor_ - storage_);
    if (storage_) MemFree(storage_);
    storage_ = grown;
    capacity_ = capacity;
    return true;
}

void PointerArray::Add(CountedObject* element) {
    if (!Grow()) return;
    storage_[count_++] = element;
}

void PointerArray::AddFront(CountedObject* element) { InsertAt(0, element); }

void PointerArray::InsertAt(std::int32_t index, CountedObject* element) {
    if (index < 0) index = 0;
    if (index > count_) index = count_;
    if (!Grow()) return;
    // Moves the tail up one place: with 5 elements and index 2, three pointers move. memmove is
    // needed because the ranges overlap.
    std::memmove(storage_ + index + 1, storage_ + index, static_cast<std::size_t>(count_ - index) * sizeof(CountedObject*));
    storage_[index] = element;
    ++count_;
}

CountedObject* PointerArray::First() {
    // cursorIndex_ is the cursor's position counted from 1, so Next is at the end when it equals
    // count_.
    cursorIndex_ = 1;
    if (count_ == 0) {
        cursor_ = nullptr;
        return nullptr;
    }
    cursor_ = storage_;
    return *cursor_;
}

CountedObject* PointerArray::Next() {
    if (!cursor_ || cursorIndex_ >= count_) return nullptr;
    ++cursorIndex_;
    ++cursor_;
    return *cursor_;
}

void PointerArray::Remove(CountedObject* element) {
    // The walk stops at the first null element: what lies behind it counts as absent.
    CountedObject* current = First();
    while (current && current != element) current = Next();
    // At the end Next returns null but leaves the cursor on the last element. Comparing *cursor_
    // as well keeps Remove(nullptr) from taking out that last element when no null is stored.
    if (!cursor_ || current != element || *cursor_ != element) return;
    RemoveAt(static_cast<std::int32_t>(cursor_ - storage_));
}

void PointerArray::RemoveAt(std::int32_t index) {
    if (index < 0 || index >= count_) return;
    std::memmove(storage_ + index, storage_ + index + 1, static_cast<std::size_t>(count_ - index - 1) * sizeof(CountedObject*));
    --count_;
    storage_[count_] = nullptr;
}

void PointerArray::DeleteAll() {
    while (count_ > 0) {
        // The slot is emptied and the count lowered before the delete, so an element's destructor
        // that looks at the array no longer finds itself.
        CountedObject* element = storage_[--count_];
        storage_[count_] = nullptr;
        delete element;
    }
    cursor_ = nullptr;
    cursorIndex_ = 0;
}

CountedObject* PointerArray::At(std::int32_t index) const {
    if (index < 0 || index >= count_) return nullptr;
    return storage_[index];
}

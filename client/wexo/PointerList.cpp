/*
 * Holds pointers in one contiguous block, with the valid entries at 0..count_-1. Append, Prepend,
 * InsertAfter and the padding in Set all end in InsertAt, which alone calls Grow, so a failed
 * allocation shows up as false with the existing entries intact.
 */
#include "client/wexo/PointerList.h"

#include <cstring>

#include "engine/core/Memory.h"

namespace {
constexpr std::int32_t kGrowth = 10;
}

PointerList::PointerList() {
    storage_ = static_cast<void**>(MemAlloc(sizeof(void*) * kGrowth));
    // If this allocation fails capacity_ stays 0, equal to count_, so the first insertion tries
    // again through Grow.
    if (storage_ != nullptr) {
        capacity_ = kGrowth;
    }
}

PointerList::~PointerList() {
    RemoveAll();
    MemFree(storage_);
}

bool PointerList::Grow() {
    void** larger = static_cast<void**>(MemAlloc(sizeof(void*) * static_cast<std::size_t>(capacity_ + kGrowth)));
    if (larger == nullptr) {
        return false;
    }
    if (count_ > 0) {
        std::memcpy(larger, storage_, sizeof(void*) * static_cast<std::size_t>(count_));
    }
    // The old block goes only after its entries are copied, so failure above leaves the list as it
    // was.
    MemFree(storage_);
    storage_ = larger;
    capacity_ += kGrowth;
    return true;
}

// The index must lie in 0..count_; it is not checked here, and the callers pass 0, count_ or one
// past a found entry.
bool PointerList::InsertAt(std::int32_t index, void* p) {
    if (count_ == capacity_ && !Grow()) {
        return false;
    }
    // Moving from the end backwards keeps an entry from being overwritten before it is copied.
    for (std::int32_t i = count_; i > index; --i) {
        storage_[i] = storage_[i - 1];
    }
    storage_[index] = p;
    ++count_;
    return true;
}

bool PointerList::Append(void* p) { return InsertAt(count_, p); }

bool PointerList::Prepend(void* p) { return InsertAt(0, p); }

bool PointerList::InsertAfter(void* existing, void* p) {
    const std::int32_t at = IndexOf(existing);
    return at >= 0 && InsertAt(at + 1, p);
}

std::int32_t PointerList::Remove(void* p) {
    const std::int32_t at = IndexOf(p);
    if (at < 0) {
        return -1;
    }
    for (std::int32_t i = at; i + 1 < count_; ++i) {
        storage_[i] = storage_[i + 1];
    }
    --count_;
    return at;
}

void* PointerList::Get(std::int32_t i) const {
    return i >= 0 && i < count_ ? storage_[i] : nullptr;
}

bool PointerList::Set(std::int32_t i, void* p) {
    if (i < 0) {
        return false;
    }
    // Nulls appended before a failed allocation stay in the list.
    while (count_ <= i) {
        if (!Append(nullptr)) {
            return false;
        }
    }
    storage_[i] = p;
    return true;
}

std::int32_t PointerList::IndexOf(void* p) const {
    for (std::int32_t i = 0; i < count_; ++i) {
        if (storage_[i] == p) {
            return i;
        }
    }
    return -1;
}

void PointerList::RemoveAll() {
    while (count_ > 0) {
        storage_[--count_] = nullptr;
    }
}

// Each pass carries the largest remaining entry to the end, so count_ passes suffice. Null entries
// are handed to compare like others.
void PointerList::Sort(Compare compare) {
    for (std::int32_t pass = 0; pass < count_; ++pass) {
        for (std::int32_t i = 0; i + 1 < count_; ++i) {
            if (compare(storage_[i], storage_[i + 1]) > 0) {
                void* held = storage_[i];
                storage_[i] = storage_[i + 1];
                storage_[i + 1] = held;
            }
        }
    }
}

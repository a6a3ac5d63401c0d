#include "client/wexo/PointerList.h"

#include <cstring>

#include "engine/core/Memory.h"

namespace {
constexpr std::int32_t kGrowth = 10;
}

PointerList::PointerList() { Grow(kGrowth); }

PointerList::~PointerList() {
    RemoveAll();
    MemFree(items_);
}

bool PointerList::Grow(std::int32_t capacity) {
    void** items = static_cast<void**>(MemAlloc(sizeof(void*) * static_cast<std::size_t>(capacity)));
    if (!items) return false;
    if (items_) {
        if (count_ > 0) std::memcpy(items, items_, sizeof(void*) * static_cast<std::size_t>(count_));
        MemFree(items_);
    }
    items_ = items;
    capacity_ = capacity;
    return true;
}

bool PointerList::Append(void* p) {
    if (count_ >= capacity_ && !Grow(capacity_ + kGrowth)) return false;
    items_[count_++] = p;
    return true;
}

bool PointerList::Prepend(void* p) {
    if (count_ >= capacity_ && !Grow(capacity_ + kGrowth)) return false;
    if (count_ > 0) std::memmove(items_ + 1, items_, sizeof(void*) * static_cast<std::size_t>(count_));
    items_[0] = p;
    ++count_;
    return true;
}

bool PointerList::InsertAfter(void* existing, void* p) {
    const std::int32_t at = IndexOf(existing);
    if (at < 0) return false;
    if (count_ >= capacity_ && !Grow(capacity_ + kGrowth)) return false;
    const std::int32_t moved = count_ - at - 1;
    if (moved > 0) std::memmove(items_ + at + 2, items_ + at + 1, sizeof(void*) * static_cast<std::size_t>(moved));
    items_[at + 1] = p;
    ++count_;
    return true;
}

std::int32_t PointerList::Remove(void* p) {
    const std::int32_t at = IndexOf(p);
    if (at < 0) return -1;
    const std::int32_t moved = count_ - at - 1;
    if (moved > 0) std::memmove(items_ + at, items_ + at + 1, sizeof(void*) * static_cast<std::size_t>(moved));
    --count_;
    return at;
}

void* PointerList::Get(std::int32_t i) const { return (i >= 0 && i < count_) ? items_[i] : nullptr; }

bool PointerList::Set(std::int32_t i, void* p) {
    if (i < 0) return false;
    while (count_ <= i)
        if (!Append(nullptr)) return false;
    items_[i] = p;
    return true;
}

std::int32_t PointerList::GetCount() const { return count_; }

std::int32_t PointerList::GetCapacity() const { return capacity_; }

bool PointerList::Contains(void* p) const { return IndexOf(p) >= 0; }

std::int32_t PointerList::IndexOf(void* p) const {
    for (std::int32_t i = 0; i < count_; ++i)
        if (items_[i] == p) return i;
    return -1;
}

void PointerList::RemoveAll() {
    while (count_ > 0) --count_;
}

void PointerList::Sort(Compare compare) {
    for (std::int32_t pass = 0; pass < count_; ++pass)
        for (std::int32_t i = 0; i + 1 < count_; ++i)
            if (compare(items_[i], items_[i + 1]) > 0) {
                void* t = items_[i];
                items_[i] = items_[i + 1];
                items_[i + 1] = t;
            }
}

// The client's growable array of pointers it does not own; null entries are allowed.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class PointerList : public EngineObject {
public:
    using Compare = int (*)(void* a, void* b);

    // Empty, room for 10.
    PointerList();
    // Forgets the entries (the objects stay) and frees the storage.
    ~PointerList() override;

    // Each grows the storage by 10 when full; false only when that failed (nothing added).
    bool Append(void* p);
    bool Prepend(void* p);
    // p goes right after the first occurrence of existing; false when existing is absent.
    bool InsertAfter(void* existing, void* p);
    // The first occurrence leaves, closing the gap: its index, -1 when absent.
    std::int32_t Remove(void* p);
    // Null outside 0..count-1.
    void* Get(std::int32_t i) const;
    // Appends nulls until index i exists, then stores p; false for a negative index or no memory.
    bool Set(std::int32_t i, void* p);
    std::int32_t GetCount() const { return count_; }
    std::int32_t GetCapacity() const { return capacity_; }
    bool Contains(void* p) const { return IndexOf(p) >= 0; }
    // Index of the first occurrence, -1 when absent. Every entry is searched: an entry stored
    // behind a null is found too.
    std::int32_t IndexOf(void* p) const;
    // Forgets the entries from the last to the first.
    void RemoveAll();
    // One pass per entry, neighbours swapped when compare(a, b) > 0: equal entries keep their order.
    void Sort(Compare compare);

private:
    bool Grow();
    bool InsertAt(std::int32_t index, void* p);

    std::int32_t count_ = 0;
    std::int32_t capacity_ = 0;
    void** storage_ = nullptr;
};

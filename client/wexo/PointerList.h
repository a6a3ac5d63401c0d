// The client's non-owning growable pointer array; null entries are allowed.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class PointerList : public EngineObject {
public:
    using Compare = int (*)(void* a, void* b);
    PointerList();                 // count 0, capacity 10
    ~PointerList() override;       // RemoveAll, frees the storage
    bool Append(void* p);          // false only when growing failed (nothing added)
    bool Prepend(void* p);
    bool InsertAfter(void* existing, void* p);   // false when existing is absent
    std::int32_t Remove(void* p);  // first occurrence, gap closed; -1 absent, else its index
    void* Get(std::int32_t i) const;             // null outside 0..count-1
    bool Set(std::int32_t i, void* p);           // grows with nulls to reach i; false on i < 0 / no memory
    std::int32_t GetCount() const;
    std::int32_t GetCapacity() const;
    bool Contains(void* p) const;
    std::int32_t IndexOf(void* p) const;         // first occurrence, every entry searched (nulls skipped past)
    void RemoveAll();
    void Sort(Compare compare);    // stable bubble sort, swap when compare(a, b) > 0

private:
    bool Grow(std::int32_t capacity);

    std::int32_t count_ = 0;
    std::int32_t capacity_ = 0;
    void** items_ = nullptr;
};

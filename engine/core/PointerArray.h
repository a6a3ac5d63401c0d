// Growable array of object pointers (capacity 10, grows by 10) with a first/next cursor.
// The array owns its elements: deleting it deletes them.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class PointerArray : public CountedObject {
public:
    PointerArray();
    ~PointerArray() override;

    void Add(CountedObject* element);
    void AddFront(CountedObject* element);
    // Elements from the index on move up one place; an index past the end appends.
    void InsertAt(std::int32_t index, CountedObject* element);
    // Iteration: First returns element 0 (null when empty), Next the following one, null past the end.
    CountedObject* First();
    CountedObject* Next();
    // Takes the element out without deleting it; nothing when it is not held.
    void Remove(CountedObject* element);
    // Nothing when the index is outside 0..count-1.
    void RemoveAt(std::int32_t index);
    // Deletes the elements from the last to the first; the array ends empty.
    void DeleteAll();

    std::int32_t Count() const { return count_; }
    std::int32_t Capacity() const { return capacity_; }
    // Null outside 0..count-1.
    CountedObject* At(std::int32_t index) const;

private:
    bool Grow();

    std::int32_t count_ = 0;
    CountedObject** storage_ = nullptr;
    std::int32_t capacity_ = 0;
    std::int32_t cursorIndex_ = 0;
    CountedObject** cursor_ = nullptr;
};

// Doubly linked list of object pointers. The list never owns the objects it lists.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class ObjectListNode : public EngineObject {
public:
    ObjectListNode() = default;
    // Deletes the object it still points to; the list clears the pointer first.
    ~ObjectListNode() override;

    ObjectListNode* next_ = nullptr;
    ObjectListNode* previous_ = nullptr;
    CountedObject* object_ = nullptr;
};

class ObjectList : public EngineObject {
public:
    ObjectList() = default;
    // Removes every node; the objects stay alive.
    ~ObjectList() override;

    void PushFront(CountedObject* object);
    void PushBack(CountedObject* object);
    // Right behind the first node holding `existing`; nothing when it is not listed.
    void InsertAfter(CountedObject* existing, CountedObject* object);
    // Unlinks the first node holding the object; nothing when absent.
    void Remove(CountedObject* object);
    std::int32_t Count() const { return count_; }
    std::int32_t Contains(CountedObject* object) const;
    // Null past the end.
    CountedObject* At(std::int32_t index) const;
    // Appends empty nodes until the index exists, then stores the object there.
    void SetAt(std::int32_t index, CountedObject* object);
    void Clear();

private:
    ObjectListNode* NodeOf(CountedObject* object) const;
    ObjectListNode* NodeAt(std::int32_t index) const;
    void Unlink(ObjectListNode* node);

    ObjectListNode* head_ = nullptr;
    ObjectListNode* tail_ = nullptr;
    std::int32_t count_ = 0;
    // The last node found by index, so that a walk by rising index costs one step a node; any
    // change that moves indices forgets it.
    mutable ObjectListNode* cursorNode_ = nullptr;
    mutable std::int32_t cursorIndex_ = 0;
};

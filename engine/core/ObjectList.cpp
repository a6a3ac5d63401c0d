/*
 * Links object pointers through separately allocated nodes and finds them by walking, either by
 * pointer from the head or by index from a remembered node. Each node that leaves the list goes
 * through Unlink, which repairs both neighbours, the ends and the count. The remembered node is a
 * cache that even const lookups write to, so concurrent reads are not independent.
 */
#include "engine/core/ObjectList.h"

ObjectListNode::~ObjectListNode() {
    CountedObject* object = object_;
    object_ = nullptr;
    delete object;
}

ObjectList::~ObjectList() {
    while (count_ > 0 && head_) {
        ObjectListNode* node = head_;
        Unlink(node);
        // The node's destructor deletes whatever object_ still holds; clearing it first keeps the
        // listed object alive.
        node->object_ = nullptr;
        delete node;
    }
}

void ObjectList::Unlink(ObjectListNode* node) {
    // The remembered node may be the one leaving, or its index may shift, so it is forgotten in
    // either case.
    cursorNode_ = nullptr;
    if (node->previous_) node->previous_->next_ = node->next_;
    else head_ = node->next_;
    if (node->next_) node->next_->previous_ = node->previous_;
    else tail_ = node->previous_;
    node->next_ = node->previous_ = nullptr;
    --count_;
}

void ObjectList::PushFront(CountedObject* object) {
    auto* node = new ObjectListNode;
    if (!node) return;
    node->object_ = object;
    cursorNode_ = nullptr;
    node->next_ = head_;
    if (head_) head_->previous_ = node;
    else tail_ = node;
    head_ = node;
    ++count_;
}

// Appending moves no existing index, so unlike PushFront and InsertAfter this keeps the remembered
// node.
void ObjectList::PushBack(CountedObject* object) {
    auto* node = new ObjectListNode;
    if (!node) return;
    node->object_ = object;
    node->previous_ = tail_;
    if (tail_) tail_->next_ = node;
    else head_ = node;
    tail_ = node;
    ++count_;
}

void ObjectList::InsertAfter(CountedObject* existing, CountedObject* object) {
    ObjectListNode* at = NodeOf(existing);
    if (!at) return;
    auto* node = new ObjectListNode;
    if (!node) return;
    node->object_ = object;
    cursorNode_ = nullptr;
    node->previous_ = at;
    node->next_ = at->next_;
    if (at->next_) at->next_->previous_ = node;
    else tail_ = node;
    at->next_ = node;
    ++count_;
}

void ObjectList::Remove(CountedObject* object) {
    ObjectListNode* node = NodeOf(object);
    if (!node) return;
    Unlink(node);
    node->object_ = nullptr;
    delete node;
}

std::int32_t ObjectList::Contains(CountedObject* object) const { return NodeOf(object) ? 1 : 0; }

CountedObject* ObjectList::At(std::int32_t index) const {
    ObjectListNode* node = NodeAt(index);
    return node ? node->object_ : nullptr;
}

// With 2 nodes, SetAt(4, x) appends three empty ones and fills the last. An object already at the
// index is overwritten, not deleted.
void ObjectList::SetAt(std::int32_t index, CountedObject* object) {
    if (index < 0) return;
    while (count_ <= index) {
        const std::int32_t before = count_;
        PushBack(nullptr);
        if (count_ == before) return;  // out of memory: leave the list as it is
    }
    NodeAt(index)->object_ = object;
}

void ObjectList::Clear() {
    while (head_) {
        ObjectListNode* node = head_;
        Unlink(node);
        node->object_ = nullptr;
        delete node;
    }
    count_ = 0;
    cursorNode_ = nullptr;
}

// Null matches the first empty node, so Contains(nullptr) is 1 once SetAt has left a gap.
ObjectListNode* ObjectList::NodeOf(CountedObject* object) const {
    for (ObjectListNode* node = head_; node; node = node->next_)
        if (node->object_ == object) return node;
    return nullptr;
}

ObjectListNode* ObjectList::NodeAt(std::int32_t index) const {
    if (index < 0 || index >= count_) return nullptr;
    ObjectListNode* node = head_;
    std::int32_t at = 0;
    // Links are followed forwards only, so the remembered node helps only at or before the wanted
    // index: from 3, index 5 costs two steps, while index 2 starts again at the head.
    if (cursorNode_ && cursorIndex_ <= index) {
        node = cursorNode_;
        at = cursorIndex_;
    }
    while (node && at < index) {
        node = node->next_;
        ++at;
    }
    cursorNode_ = node;
    cursorIndex_ = at;
    return node;
}

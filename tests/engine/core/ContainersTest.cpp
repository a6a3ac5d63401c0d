/*
 * Checks two containers of object pointers that differ in ownership: PointerArray deletes what it
 * still holds when it is destroyed, while ObjectList never deletes its objects. Tracked objects
 * write their id to a log as they die, so a test can tell both whether and in which order they
 * were deleted. The array is walked with its built-in cursor, the list by index, and the list's
 * remembered read position is tested against a plain vector that goes through the same changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ObjectList.h"
#include "engine/core/PointerArray.h"

namespace {

// Records its own deletion so that ownership can be checked.
struct Tracked : EngineObject {
    // The log may be null for objects whose deletion is of no interest. Otherwise it must outlive
    // the object, which writes to it while being destroyed.
    explicit Tracked(std::vector<int>* log, int id) : log_(log), id_(id) {}
    ~Tracked() override {
        if (log_) log_->push_back(id_);
    }
    std::vector<int>* log_;
    int id_;
};

// Moves the array's own cursor, and ends at the first null it meets, so elements behind a stored
// null would be left out.
std::vector<CountedObject*> Contents(PointerArray& array) {
    std::vector<CountedObject*> out;
    for (CountedObject* e = array.First(); e; e = array.Next()) out.push_back(e);
    return out;
}

TEST(PointerArray, GrowsByTenKeepingOrderAndDeletesElementsLastFirst) {
    std::vector<int> deleted;
    auto* array = new PointerArray;
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->Capacity(), 10);
    std::vector<CountedObject*> added;
    // Eleven elements are one more than the first capacity of 10, so the last Add forces the
    // growth to 20.
    for (int i = 0; i < 11; ++i) {
        added.push_back(new Tracked(&deleted, i));
        array->Add(added.back());
    }
    EXPECT_EQ(array->Capacity(), 20);
    EXPECT_EQ(Contents(*array), added);
    delete array;
    EXPECT_EQ(deleted, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST(PointerArray, CursorStopsAtTheEnd) {
    PointerArray array;
    EXPECT_EQ(array.First(), nullptr);
    Tracked a(nullptr, 1), b(nullptr, 2);
    array.Add(&a);
    array.Add(&b);
    EXPECT_EQ(array.First(), &a);
    EXPECT_EQ(array.Next(), &b);
    EXPECT_EQ(array.Next(), nullptr);
    EXPECT_EQ(array.Next(), nullptr);
    // These objects live on the stack, so they must be taken out before the array goes; its
    // destructor would otherwise call delete on them.
    array.Remove(&a);
    array.Remove(&b);
}

TEST(PointerArray, RemoveTakesOutWithoutDeleting) {
    std::vector<int> deleted;
    PointerArray array;
    auto* a = new Tracked(&deleted, 1);
    auto* b = new Tracked(&deleted, 2);
    auto* c = new Tracked(&deleted, 3);
    Tracked stranger(nullptr, 9);
    array.Add(a);
    array.Add(b);
    array.AddFront(c);
    EXPECT_EQ(Contents(array), (std::vector<CountedObject*>{c, a, b}));
    // Removing an object that was never added changes nothing.
    array.Remove(&stranger);
    EXPECT_EQ(array.Count(), 3);
    array.Remove(a);
    EXPECT_EQ(Contents(array), (std::vector<CountedObject*>{c, b}));
    EXPECT_TRUE(deleted.empty());
    array.Remove(b);
    array.Remove(c);
    EXPECT_EQ(array.Count(), 0);
    EXPECT_EQ(array.First(), nullptr);
    delete a;
    delete b;
    delete c;
}

TEST(PointerArray, ElementsBehindANullCountAsAbsent) {
    PointerArray array;
    Tracked a(nullptr, 1);
    array.Add(nullptr);
    array.Add(&a);
    // The search stops at the null in front, so the object is not found and the count stays at 2.
    // Removing by index, as below, still reaches it.
    array.Remove(&a);
    EXPECT_EQ(array.Count(), 2);
    array.RemoveAt(1);
    array.Remove(nullptr);
    EXPECT_EQ(array.Count(), 0);
    // A null search on an array without nulls must not take the last element.
    array.Add(&a);
    array.Remove(nullptr);
    EXPECT_EQ(array.Count(), 1);
    array.RemoveAt(0);
}

TEST(PointerArray, InsertRemoveAtAndDeleteAll) {
    std::vector<int> deleted;
    PointerArray array;
    std::vector<CountedObject*> objects;
    for (int i = 0; i < 3; ++i) objects.push_back(new Tracked(&deleted, i));
    array.Add(objects[0]);
    array.Add(objects[2]);
    array.InsertAt(1, objects[1]);
    EXPECT_EQ(Contents(array), objects);
    // Both -1 and 3 lie outside the valid indices 0 to 2, and both calls are ignored.
    array.RemoveAt(-1);
    array.RemoveAt(3);
    EXPECT_EQ(array.Count(), 3);
    array.RemoveAt(0);
    EXPECT_EQ(array.At(0), objects[1]);
    array.DeleteAll();
    EXPECT_EQ(array.Count(), 0);
    EXPECT_EQ(deleted, (std::vector<int>{2, 1}));
    // RemoveAt handed this object back to the test without deleting it, so DeleteAll logged only 2
    // and 1 and it has to be freed here.
    delete objects[0];
}

TEST(ObjectList, SetAtPadsWithEmptyNodes) {
    ObjectList list;
    Tracked a(nullptr, 1);
    list.SetAt(3, &a);
    // Setting index 3 of an empty list makes three empty nodes before it. At gives null both for
    // an empty node and past the end, so only the count tells them apart.
    EXPECT_EQ(list.Count(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.At(i), nullptr);
    EXPECT_EQ(list.At(3), &a);
    EXPECT_EQ(list.At(4), nullptr);
}

// Index reads remember where they were; every change that moves indices must be seen.
TEST(ObjectList, IndexReadsStayRightAcrossEveryChange) {
    Tracked items[6] = {Tracked(nullptr, 0), Tracked(nullptr, 1), Tracked(nullptr, 2),
                        Tracked(nullptr, 3), Tracked(nullptr, 4), Tracked(nullptr, 5)};
    ObjectList list;
    std::vector<CountedObject*> model;
    // Reads forwards, backwards and one past the end, so the remembered position is used in both
    // directions. A failed ASSERT leaves only this lambda, not the test.
    auto same = [&] {
        ASSERT_EQ(list.Count(), static_cast<std::int32_t>(model.size()));
        for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(list.At(static_cast<std::int32_t>(i)), model[i]) << i;
        for (std::size_t i = model.size(); i-- > 0;) ASSERT_EQ(list.At(static_cast<std::int32_t>(i)), model[i]) << i;
        ASSERT_EQ(list.At(static_cast<std::int32_t>(model.size())), nullptr);
    };
    for (int i = 0; i < 4; ++i) {
        list.PushBack(&items[i]);
        model.push_back(&items[i]);
    }
    same();
    // This read, like those before the later changes, plants a remembered position that the change
    // then makes stale: the object at index 2 moves to index 3 when another is pushed in front.
    list.At(2);
    list.PushFront(&items[4]);
    model.insert(model.begin(), &items[4]);
    same();
    list.At(3);
    list.Remove(&items[0]);
    model.erase(model.begin() + 1);
    same();
    list.At(1);
    list.InsertAfter(&items[4], &items[5]);
    model.insert(model.begin() + 1, &items[5]);
    same();
    list.At(4);
    // Replaces the object in an existing node, so the count stays at 5 and no index moves, yet a
    // remembered object would now be wrong.
    list.SetAt(1, &items[0]);
    model[1] = &items[0];
    same();
    list.Clear();
    model.clear();
    same();
}

TEST(ObjectList, InsertRemoveKeepOrderAndNeverDeleteObjects) {
    std::vector<int> deleted;
    Tracked a(&deleted, 1), b(&deleted, 2), c(&deleted, 3), d(&deleted, 4), stranger(&deleted, 9);
    auto* list = new ObjectList;
    list->PushBack(&b);
    list->PushFront(&a);
    list->InsertAfter(&b, &d);  // b was the tail: d becomes the tail
    list->InsertAfter(&b, &c);
    // With an anchor that is not in the list nothing is inserted, hence the count of 4.
    list->InsertAfter(&stranger, &stranger);
    ASSERT_EQ(list->Count(), 4);
    CountedObject* expected[] = {&a, &b, &c, &d};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list->At(i), expected[i]);
    EXPECT_EQ(list->Contains(&c), 1);
    EXPECT_EQ(list->Contains(&stranger), 0);
    list->Remove(&d);
    list->Remove(&a);
    list->Remove(&stranger);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->At(0), &b);
    EXPECT_EQ(list->At(1), &c);
    list->PushBack(&a);  // the tail was updated by the removal of d
    EXPECT_EQ(list->At(2), &a);
    delete list;
    EXPECT_TRUE(deleted.empty());

    ObjectList other;
    other.PushBack(&a);
    other.PushBack(&b);
    other.Clear();
    EXPECT_EQ(other.Count(), 0);
    EXPECT_EQ(other.At(0), nullptr);
    // Pushing after Clear shows that both ends of the list were reset; a stale tail would lose the
    // new node.
    other.PushBack(&c);
    EXPECT_EQ(other.At(0), &c);
    EXPECT_TRUE(deleted.empty());
}

}  // namespace

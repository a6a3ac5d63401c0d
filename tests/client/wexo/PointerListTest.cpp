/*
 * Exercises an ordered list of untyped pointers through its public calls, comparing contents and
 * counts after groups of edits. One helper copies a list out by index so that whole sequences can
 * be compared at once. The four shared ints serve only as distinct addresses, and their values
 * play no role. Each test builds its own list, so the tests can run in any order.
 */
#include "client/wexo/PointerList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

int a, b, c, d;

std::vector<void*> Entries(const PointerList& list) {
    std::vector<void*> out;
    for (std::int32_t i = 0; i < list.GetCount(); ++i) out.push_back(list.Get(i));
    return out;
}

TEST(PointerListTest, AddsAtEitherEndAndAfterAnEntryGrowingByTen) {
    PointerList list;
    EXPECT_EQ(list.GetCapacity(), 10);
    EXPECT_TRUE(list.Append(&b));
    EXPECT_TRUE(list.Prepend(&a));
    // d goes in after b first and c second, so c lands between them and the order is a, b, c, d.
    EXPECT_TRUE(list.InsertAfter(&b, &d));
    EXPECT_TRUE(list.InsertAfter(&b, &c));
    EXPECT_FALSE(list.InsertAfter(&list, &c));
    EXPECT_EQ(Entries(list), (std::vector<void*>{&a, &b, &c, &d}));

    // Four entries plus seven make 11, one past the starting capacity of 10, which forces a single
    // growth step to 20.
    for (int i = 0; i < 7; ++i) list.Append(&a);
    EXPECT_EQ(list.GetCount(), 11);
    EXPECT_EQ(list.GetCapacity(), 20);
    EXPECT_EQ(list.Get(2), &c);
}

TEST(PointerListTest, GetOutsideTheEntriesIsNull) {
    PointerList list;
    list.Append(&a);
    for (std::int32_t i : {-1, 1, 1000, INT32_MIN}) EXPECT_EQ(list.Get(i), nullptr) << i;
    EXPECT_EQ(list.Get(0), &a);
}

TEST(PointerListTest, EntriesBehindANullAreFoundRemovedAndInsertedAfter) {
    PointerList list;
    // Setting index 3 of an empty list fills 0 to 2 with null, so the searches below must pass
    // over nulls instead of stopping at the first.
    EXPECT_TRUE(list.Set(3, &c));
    EXPECT_EQ(Entries(list), (std::vector<void*>{nullptr, nullptr, nullptr, &c}));
    EXPECT_EQ(list.IndexOf(&c), 3);
    EXPECT_TRUE(list.Contains(&c));
    EXPECT_TRUE(list.InsertAfter(&c, &d));
    EXPECT_EQ(list.Get(4), &d);
    EXPECT_EQ(list.Remove(&c), 3);
    EXPECT_EQ(Entries(list), (std::vector<void*>{nullptr, nullptr, nullptr, &d}));
    EXPECT_FALSE(list.Set(-1, &a));
    EXPECT_TRUE(list.Set(0, &a));
    EXPECT_EQ(list.GetCount(), 4);
}

TEST(PointerListTest, RemoveTakesTheFirstOccurrenceOrAnswersMinusOne) {
    PointerList list;
    for (void* p : {&a, &b, &a, &c}) list.Append(p);
    EXPECT_EQ(list.Remove(&a), 0);
    EXPECT_EQ(Entries(list), (std::vector<void*>{&b, &a, &c}));
    EXPECT_EQ(list.Remove(&d), -1);
    EXPECT_FALSE(list.Contains(&d));
    EXPECT_EQ(list.IndexOf(&d), -1);
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Get(0), nullptr);
}

struct Item {
    int key;
    int tag;
};

TEST(PointerListTest, SortIsStable) {
    Item items[] = {{3, 0}, {1, 0}, {3, 1}, {2, 0}, {1, 1}};
    PointerList list;
    for (Item& item : items) list.Append(&item);
    // Only key is compared; tag numbers the items of one key in insertion order, which exposes any
    // swap of equals.
    list.Sort([](void* x, void* y) { return static_cast<Item*>(x)->key - static_cast<Item*>(y)->key; });
    std::vector<std::pair<int, int>> order;
    for (std::int32_t i = 0; i < list.GetCount(); ++i) {
        auto* item = static_cast<Item*>(list.Get(i));
        order.emplace_back(item->key, item->tag);
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}}));
}

}  // namespace

/*
 * Checks the accounting of the engine's allocator and of the lockable memory blocks that share its
 * running total. Before allocating, MemAlloc asks a purge function to bring the total down to the
 * budget; if the heap then fails it purges with limit 0, and if that does not help it shows one
 * message box and returns null. The total, budget, purge function and heap function are global to
 * the process, so the tests compare against a starting total and put back what they change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PlatformLogReader.h"
#include "engine/core/CountedObject.h"
#include "engine/core/Memory.h"
#include "engine/core/MemoryBlock.h"

namespace {

void* FailingHeap(std::size_t) { return nullptr; }

TEST(MemAlloc, ZeroBytesIsValidAndCostsNothing) {
    const auto before = MemRunningTotal();
    void* p = MemAlloc(0);
    ASSERT_NE(p, nullptr);
    // Only requested bytes are counted, so a request for none leaves the total unchanged although
    // it gives a real pointer that must be freed.
    EXPECT_EQ(MemRunningTotal(), before);
    MemFree(p);
}

TEST(MemAlloc, KeepsMaximumAlignmentAndCountsTotalAndPeak) {
    MemResetPeak();
    const auto before = MemRunningTotal();
    void* a = MemAlloc(3);
    void* b = MemAlloc(100);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % alignof(std::max_align_t), 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
    // 3 + 100 = 103: the total takes the sizes asked for, without rounding for alignment.
    EXPECT_EQ(MemRunningTotal(), before + 103);
    MemFree(a);
    EXPECT_EQ(MemRunningTotal(), before + 100);
    // The peak keeps the highest total even though the first block is already freed.
    EXPECT_GE(MemPeak(), before + 103);
    MemFree(b);
}

TEST(MemAlloc, TotalsAboveTwoGigabytesDoNotOverflow) {
    const auto budget = MemBudget();
    MemSetBudget(60LL * 1024 * 1024 * 1024);
    EXPECT_EQ(MemBudget(), 60LL * 1024 * 1024 * 1024);
    MemSetBudget(budget);
    // Moves the counter without allocating anything. 3 GiB is 3221225472, beyond the 2147483647 a
    // signed 32-bit total could hold; the opposite call below restores the balance.
    MemAdjustTotal(3LL * 1024 * 1024 * 1024);
    EXPECT_GT(MemRunningTotal(), 0x7FFFFFFFLL);
    MemAdjustTotal(-3LL * 1024 * 1024 * 1024);
}

struct Probe : CountedObject {
    static inline int constructed = 0;
    // Counts constructor runs, so a test can show that new skips the constructor when the
    // allocation gives null.
    Probe() { ++constructed; }
    char payload[64];
};

// A cache of unreferenced blocks that the purge releases while the total is above the limit.
std::vector<void*> g_cache;
std::vector<std::int64_t> g_limits;
void PurgeTestCache(std::int64_t limit) {
    g_limits.push_back(limit);
    // Stops as soon as the total equals the limit, so no more of the cache is lost than needed; a
    // limit of 0 empties it while any memory is counted.
    while (!g_cache.empty() && MemRunningTotal() > limit) {
        MemFree(g_cache.back());
        g_cache.pop_back();
    }
}

class PurgingAllocator : public ::testing::Test {
protected:
    void SetUp() override {
        budget_ = MemBudget();
        g_cache.clear();
        g_limits.clear();
    }
    void TearDown() override {
        // The hooks are process-wide and are removed here, so that later tests do not purge this
        // cache or meet the failing heap.
        MemSetPurgeFunction(nullptr);
        MemSetHeapForTesting(nullptr);
        MemSetBudget(budget_);
        for (void* p : g_cache) MemFree(p);
        g_cache.clear();
    }
    std::int64_t budget_ = 0;
};

TEST_F(PurgingAllocator, PurgesCachedBlocksDownToTheBudgetBeforeAllocating) {
    // Budget 8000 above the present total; 7500 in use plus 1000 cached: 500 over.
    const auto base = MemRunningTotal();
    MemSetBudget(base + 8000);
    void* live = MemAlloc(7500);
    for (int i = 0; i < 10; ++i) g_cache.push_back(MemAlloc(100));
    ASSERT_EQ(MemRunningTotal(), base + 8500);
    // Installed only after the cache is filled, or the allocations that go over budget would
    // already have triggered a purge.
    MemSetPurgeFunction(PurgeTestCache);
    void* fresh = MemAlloc(10);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(g_limits, std::vector<std::int64_t>{base + 8000});
    EXPECT_EQ(g_cache.size(), 5u);
    // Five blocks of 100 bring 8500 down to 8000, and the new 10 bytes come on top. The budget is
    // applied before the request is added, so the total may end above it.
    EXPECT_EQ(MemRunningTotal(), base + 8010);
    MemFree(fresh);
    MemFree(live);
}

TEST_F(PurgingAllocator, ExhaustionPurgesEverythingThenShowsOneBoxAndFails) {
    for (int i = 0; i < 3; ++i) g_cache.push_back(MemAlloc(100));
    MemSetPurgeFunction(PurgeTestCache);
    MemSetHeapForTesting(FailingHeap);
    const std::size_t mark = testlog::Contents().size();
    Probe::constructed = 0;
    Probe* p = new Probe;
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Probe::constructed, 0);
    // The first purge gets the normal budget, the second, after the heap has failed, gets 0 and
    // lets everything go.
    EXPECT_EQ(g_limits, (std::vector<std::int64_t>{MemBudget(), 0}));
    EXPECT_TRUE(g_cache.empty());
    EXPECT_EQ(testlog::Count("msgbox", "Casino Error\tOut Of Memory!", mark), 1);
}

TEST_F(PurgingAllocator, WithoutAPurgeTheFirstFailureShowsTheBox) {
    MemSetHeapForTesting(FailingHeap);
    const std::size_t mark = testlog::Contents().size();
    EXPECT_EQ(MemAlloc(16), nullptr);
    EXPECT_TRUE(g_limits.empty());
    EXPECT_EQ(testlog::Count("msgbox", "Out Of Memory!", mark), 1);
}

TEST(MemoryBlock, NestedLocksAndResizeAreCountedInTheTotal) {
    const auto base = MemRunningTotal();
    {
        MemoryBlock block(1000);
        ASSERT_NE(block.Handle(), nullptr);
        EXPECT_EQ(MemRunningTotal(), base + 1000);

        auto* first = static_cast<std::uint8_t*>(block.Lock());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first[999], 0);  // zero-initialised
        EXPECT_EQ(block.Lock(), first);
        block.Unlock();
        EXPECT_EQ(block.Address(), first);  // still locked once
        block.Unlock();
        EXPECT_EQ(block.Address(), nullptr);
        // One unlock too many is harmless: the count stays at 0 and does not turn negative.
        block.Unlock();
        EXPECT_EQ(block.LockCount(), 0);

        // Growth keeps the contents and zero-fills the new part.
        first = static_cast<std::uint8_t*>(block.Lock());
        first[0] = 0x5A;
        ASSERT_NE(block.Resize(3000), nullptr);
        // Resizing drops the lock that was held, so the old address must not be used again and the
        // block is locked anew below.
        EXPECT_EQ(block.LockCount(), 0);
        EXPECT_EQ(MemRunningTotal(), base + 3000);
        auto* grown = static_cast<std::uint8_t*>(block.Lock());
        EXPECT_EQ(grown[0], 0x5A);
        EXPECT_EQ(grown[2999], 0);

        // Resize(0) on a locked block unlocks and frees it.
        EXPECT_EQ(block.Resize(0), nullptr);
        EXPECT_EQ(block.Size(), 0u);
        EXPECT_EQ(block.Address(), nullptr);
        EXPECT_EQ(block.Lock(), nullptr);
        EXPECT_EQ(MemRunningTotal(), base);
        // A block freed by Resize(0) can be given memory again. Its destructor then returns these
        // 500 bytes to the total.
        ASSERT_NE(block.Resize(500), nullptr);
        EXPECT_EQ(MemRunningTotal(), base + 500);
    }
    EXPECT_EQ(MemRunningTotal(), base);
}

}  // namespace

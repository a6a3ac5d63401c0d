#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "engine/core/Memory.h"

namespace {

void* FailingHeap(std::size_t) { return nullptr; }

TEST(MemAlloc, ZeroBytesIsValidAndCostsNothing) {
    const auto before = MemRunningTotal();
    void* p = MemAlloc(0);
    ASSERT_NE(p, nullptr);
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
    EXPECT_EQ(MemRunningTotal(), before + 103);
    MemFree(a);
    EXPECT_EQ(MemRunningTotal(), before + 100);
    EXPECT_GE(MemPeak(), before + 103);
    MemFree(b);
}

struct Probe : CountedObject {
    static inline int constructed = 0;
    Probe() { ++constructed; }
    char payload[64];
};

TEST(MemAlloc, FailedAllocationSkipsTheConstructor) {
    MemSetHeapForTesting(FailingHeap);
    Probe* p = new Probe;
    MemSetHeapForTesting(nullptr);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Probe::constructed, 0);
}

}  // namespace

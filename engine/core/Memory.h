// The engine's one general allocator: a running total, a peak, and a budget kept by purging
// unreferenced cached resources before every allocation.
#pragma once

#include <cstddef>
#include <cstdint>

void* MemAlloc(std::size_t size);
void MemFree(void* block);

// Totals are 64-bit: the budget of a large machine does not fit 32 bits.
std::int64_t MemRunningTotal();
std::int64_t MemPeak();
void MemResetPeak();
std::int64_t MemBudget();
void MemSetBudget(std::int64_t bytes);
// Moves the running total for memory held outside MemAlloc (MemoryBlock).
void MemAdjustTotal(std::int64_t delta);

// While the application exists it installs the purge of its resource libraries; the allocator
// calls it with the budget before each allocation and with 0 after a failed one.
using PurgeFunction = void (*)(std::int64_t limit);
void MemSetPurgeFunction(PurgeFunction purge);
bool MemHasPurgeFunction();

// Caption of the "Out Of Memory!" box: "Casino Error" in the main program.
void MemSetErrorCaption(const char* caption);
// Counts live blocks when enabled (the client program counts them).
void MemEnableBlockCount(bool enable);
std::int64_t MemLiveBlocks();

// Test seam: a heap that can be made to fail.
using HeapAllocFunction = void* (*)(std::size_t size);
void MemSetHeapForTesting(HeapAllocFunction alloc);

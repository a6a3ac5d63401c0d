/*
 * Puts the requested size in a header in front of each block, so that MemFree takes off the
 * running total exactly what MemAlloc added. The total, the peak and the optional block count are
 * plain globals without a lock, so calls must not overlap. An installed purge function can free
 * cached data before each allocation and once more after a failed one.
 */
#include "engine/core/Memory.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/win32.h"

namespace {

// The size header keeps the caller's data at the platform's strictest alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t) > sizeof(std::size_t) ? alignof(std::max_align_t) : sizeof(std::size_t);

std::int64_t g_total = 0;
std::int64_t g_peak = 0;
std::int64_t g_budget = 32LL * 1024 * 1024;
std::int64_t g_liveBlocks = 0;
bool g_countBlocks = false;
PurgeFunction g_purge = nullptr;
HeapAllocFunction g_heap = nullptr;
char g_caption[64] = "Casino Error";

// MemFree releases with std::free, so a replacement heap must return blocks that std::free
// accepts.
void* HeapAlloc(std::size_t bytes) {
    if (g_heap) return g_heap(bytes);
    return std::malloc(bytes);
}

}  // namespace

void* MemAlloc(std::size_t size) {
    if (g_purge) g_purge(g_budget);
    void* raw = nullptr;
    // Adding the header to a size near SIZE_MAX would wrap to a tiny request; such a size leaves
    // raw null and ends as out of memory.
    if (size <= SIZE_MAX - kHeader) raw = HeapAlloc(size + kHeader);
    if (!raw && g_purge) {
        g_purge(0);
        if (size <= SIZE_MAX - kHeader) raw = HeapAlloc(size + kHeader);
    }
    if (!raw) {
        MessageBoxA(nullptr, "Out Of Memory!", g_caption, MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return nullptr;
    }
    std::memcpy(raw, &size, sizeof size);
    // Only the caller's bytes count: with a 16-byte header, 100 bytes take 116 from the heap and
    // add 100 here.
    g_total += static_cast<std::int64_t>(size);
    if (g_total > g_peak) g_peak = g_total;
    if (g_countBlocks) ++g_liveBlocks;
    return static_cast<char*>(raw) + kHeader;
}

void MemFree(void* block) {
    if (!block) return;
    char* raw = static_cast<char*>(block) - kHeader;
    std::size_t size;
    std::memcpy(&size, raw, sizeof size);
    g_total -= static_cast<std::int64_t>(size);
    if (g_countBlocks) --g_liveBlocks;
    std::free(raw);
}

std::int64_t MemRunningTotal() { return g_total; }
std::int64_t MemPeak() { return g_peak; }
void MemResetPeak() { g_peak = 0; }
std::int64_t MemBudget() { return g_budget; }
void MemSetBudget(std::int64_t bytes) { g_budget = bytes; }
void MemAdjustTotal(std::int64_t delta) {
    g_total += delta;
    if (g_total > g_peak) g_peak = g_total;
}
void MemSetPurgeFunction(PurgeFunction purge) { g_purge = purge; }
bool MemHasPurgeFunction() { return g_purge != nullptr; }
void MemSetErrorCaption(const char* caption) {
    // strncpy writes no terminator when the caption fills the 63 characters, hence the next line.
    std::strncpy(g_caption, caption, sizeof g_caption - 1);
    g_caption[sizeof g_caption - 1] = '\0';
}
void MemEnableBlockCount(bool enable) { g_countBlocks = enable; }
std::int64_t MemLiveBlocks() { return g_liveBlocks; }
void MemSetHeapForTesting(HeapAllocFunction alloc) { g_heap = alloc; }

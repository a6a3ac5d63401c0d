/*
 * Keeps a GlobalAlloc block whose size is reported to the allocator's running total on every
 * change. Lock and Unlock nest: the first Lock fixes the address and the last Unlock releases it.
 * Resize and the destructor drop the outstanding locks, so no address may be used past either.
 */
#include "engine/core/MemoryBlock.h"

#include "engine/app/Application.h"
#include "engine/core/Memory.h"
#include "engine/core/PurgeCache.h"

MemoryBlock::MemoryBlock(std::uint32_t size) { Resize(size); }

MemoryBlock::~MemoryBlock() {
    DropLocks();
    if (handle_) GlobalFree(handle_);
    MemAdjustTotal(-static_cast<std::int64_t>(size_));
    handle_ = nullptr;
    size_ = 0;
}

void MemoryBlock::DropLocks() {
    while (lockCount_ > 0) Unlock();
}

HGLOBAL MemoryBlock::Resize(std::uint32_t bytes) {
    if (g_application && g_application->DefaultLibrary()) PurgeCache(-1);
    // This comes before the outcome is known, so even a failed resize ends all locks.
    DropLocks();
    if (bytes == 0) {
        if (size_ != 0) {
            if (handle_) GlobalFree(handle_);
            MemAdjustTotal(-static_cast<std::int64_t>(size_));
        }
        size_ = 0;
        handle_ = nullptr;
        address_ = nullptr;
        return nullptr;
    }
    HGLOBAL handle = nullptr;
    if (size_ == 0) {
        handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
        if (!handle && g_application) {
            PurgeCache(0);
            handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
        }
    } else {
        // If this fails, the old handle stays valid and the fields are not touched; on success
        // only the added bytes are zeroed.
        handle = GlobalReAlloc(handle_, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT);
    }
    if (!handle) return nullptr;
    // Uses the old size_, so it must run before size_ is set: growing from 100 to 250 adds 150.
    MemAdjustTotal(static_cast<std::int64_t>(bytes) - static_cast<std::int64_t>(size_));
    handle_ = handle;
    size_ = bytes;
    return handle_;
}

void* MemoryBlock::Lock() {
    if (size_ == 0 || !handle_) return nullptr;
    if (lockCount_ == 0) {
        address_ = GlobalLock(handle_);
        if (!address_) return nullptr;
    }
    ++lockCount_;
    return address_;
}

void MemoryBlock::Unlock() {
    if (lockCount_ == 1) {
        GlobalUnlock(handle_);
        address_ = nullptr;
    }
    // An Unlock without a matching Lock changes nothing, as the count stops at 0.
    if (lockCount_ > 0) --lockCount_;
}

// GlobalAlloc and friends. A movable block is a handle to a record that holds the data and a lock
// count; the data may move while it is unlocked. A fixed block's handle is its data pointer.
// Every handle is looked up in a table, so a stale or made-up one fails instead of corrupting.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/src/kernel/LastError.h"
#include "platform/win32.h"

namespace platform {
namespace {

struct GlobalBlock {
    bool movable = false;
    std::size_t size = 0;
    unsigned locks = 0;
    char* data = nullptr;
};

std::mutex globalMutex;
std::unordered_map<HGLOBAL, GlobalBlock*>& Blocks() {
    static auto* blocks = new std::unordered_map<HGLOBAL, GlobalBlock*>();
    return *blocks;
}

GlobalBlock* Find(HGLOBAL h) {
    auto it = Blocks().find(h);
    return it == Blocks().end() ? nullptr : it->second;
}

constexpr UINT kLockCountMask = 0xFF;

}  // namespace
}  // namespace platform

using platform::GlobalBlock;

PLATFORM_API HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
    auto* block = new (std::nothrow) GlobalBlock;
    // Fixed blocks of 0 bytes still get a distinct pointer; movable ones start without data.
    char* data = bytes || !(flags & GMEM_MOVEABLE) ? static_cast<char*>(std::malloc(bytes ? bytes : 1)) : nullptr;
    if (!block || (!data && (bytes || !(flags & GMEM_MOVEABLE)))) {
        delete block;
        std::free(data);
        platform::SetError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (data && (flags & GMEM_ZEROINIT)) std::memset(data, 0, bytes ? bytes : 1);
    block->movable = (flags & GMEM_MOVEABLE) != 0;
    block->size = bytes;
    block->data = data;
    HGLOBAL handle = block->movable ? static_cast<HGLOBAL>(block) : static_cast<HGLOBAL>(data);
    std::lock_guard<std::mutex> lock(platform::globalMutex);
    platform::Blocks()[handle] = block;
    return handle;
}

PLATFORM_API HGLOBAL GlobalReAlloc(HGLOBAL mem, std::size_t bytes, UINT flags) {
    std::lock_guard<std::mutex> lock(platform::globalMutex);
    GlobalBlock* block = platform::Find(mem);
    if (!block) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (bytes <= block->size) {  // shrinking never moves
        block->size = bytes;
        return mem;
    }
    // A fixed block, or a locked movable one, may only move when the caller allows it.
    bool mayMove = (flags & GMEM_MOVEABLE) || (block->movable && block->locks == 0);
    if (!mayMove) {
        platform::SetError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* data = static_cast<char*>(std::realloc(block->data, bytes));
    if (!data) {
        platform::SetError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (flags & GMEM_ZEROINIT) std::memset(data + block->size, 0, bytes - block->size);
    block->data = data;
    block->size = bytes;
    if (block->movable) return mem;
    platform::Blocks().erase(mem);
    platform::Blocks()[data] = block;
    return data;
}

PLATFORM_API void* GlobalLock(HGLOBAL mem) {
    std::lock_guard<std::mutex> lock(platform::globalMutex);
    GlobalBlock* block = platform::Find(mem);
    if (!block) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (!block->movable) return block->data;
    if (!block->data) return nullptr;  // nothing allocated yet
    if ((block->locks & platform::kLockCountMask) != platform::kLockCountMask) ++block->locks;
    return block->data;
}

// TRUE while the block stays locked; FALSE when this was the last lock (error NO_ERROR) or the
// block was not locked at all (ERROR_NOT_LOCKED).
PLATFORM_API BOOL GlobalUnlock(HGLOBAL mem) {
    std::lock_guard<std::mutex> lock(platform::globalMutex);
    GlobalBlock* block = platform::Find(mem);
    if (!block) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!block->movable) return TRUE;
    if (block->locks == 0) {
        platform::SetError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--block->locks > 0) return TRUE;
    platform::SetError(NO_ERROR);
    return FALSE;
}

// Null on success; the handle itself when it is not a block.
PLATFORM_API HGLOBAL GlobalFree(HGLOBAL mem) {
    std::lock_guard<std::mutex> lock(platform::globalMutex);
    GlobalBlock* block = platform::Find(mem);
    if (!block) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return mem;
    }
    platform::Blocks().erase(mem);
    std::free(block->data);
    delete block;
    return nullptr;
}

PLATFORM_API std::size_t GlobalSize(HGLOBAL mem) {
    std::lock_guard<std::mutex> lock(platform::globalMutex);
    GlobalBlock* block = platform::Find(mem);
    if (!block) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return block->size;
}

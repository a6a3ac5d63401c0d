// A movable global-memory block with a nested lock count, counted in the allocator's total.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

class MemoryBlock : public CountedObject {
public:
    explicit MemoryBlock(std::uint32_t size);
    ~MemoryBlock() override;

    // Gives the block the new size (0 frees it); null on failure, leaving the block as it was.
    HGLOBAL Resize(std::uint32_t bytes);
    // Null when the block holds no memory; the first lock locks the memory.
    void* Lock();
    void Unlock();

    void* Address() const { return address_; }
    std::int32_t LockCount() const { return lockCount_; }
    HGLOBAL Handle() const { return handle_; }
    std::uint32_t Size() const { return size_; }

private:
    void DropLocks();

    void* address_ = nullptr;
    std::int32_t lockCount_ = 0;
    HGLOBAL handle_ = nullptr;
    std::uint32_t size_ = 0;
};

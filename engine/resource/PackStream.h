// The bytes of one pack: a file opened through the platform's file calls, or a block in memory
// (packs built by tests and fuzzers).
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

class PackStream : public CountedObject {
public:
    ~PackStream() override = default;
    // Size of the whole pack in bytes.
    virtual std::uint32_t Size() const = 0;
    virtual bool Seek(std::uint32_t position) = 0;
    // Returns the number of bytes read: fewer than asked at the end of the pack.
    virtual std::uint32_t Read(void* buffer, std::uint32_t count) = 0;
    virtual std::uint32_t Position() const = 0;
    // Reads exactly count bytes.
    bool ReadAll(void* buffer, std::uint32_t count) { return Read(buffer, count) == count; }
};

class FilePackStream : public PackStream {
public:
    FilePackStream() = default;
    ~FilePackStream() override;
    // Opens an existing file for reading ("rb"); false when it cannot be opened.
    bool Open(const char* path);
    bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
    HANDLE File() const { return file_; }

    std::uint32_t Size() const override { return size_; }
    bool Seek(std::uint32_t position) override;
    std::uint32_t Read(void* buffer, std::uint32_t count) override;
    std::uint32_t Position() const override { return position_; }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
    std::uint32_t size_ = 0;
    std::uint32_t position_ = 0;
};

// Reads a block it does not own; the block must outlive the stream.
class MemoryPackStream : public PackStream {
public:
    MemoryPackStream(const void* data, std::uint32_t size) : data_(static_cast<const std::uint8_t*>(data)), size_(size) {}
    std::uint32_t Size() const override { return size_; }
    bool Seek(std::uint32_t position) override;
    std::uint32_t Read(void* buffer, std::uint32_t count) override;
    std::uint32_t Position() const override { return position_; }

private:
    const std::uint8_t* data_;
    std::uint32_t size_;
    std::uint32_t position_ = 0;
};

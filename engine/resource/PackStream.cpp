/*
 * Reads packs from an open file or from a memory block behind one interface. A file stream must be
 * opened first and takes its size then; a memory stream is ready once constructed. Seek accepts
 * positions up to and including the size, and Read moves the position on by the bytes it
 * delivered.
 */
#include "engine/resource/PackStream.h"

#include <cstring>

FilePackStream::~FilePackStream() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}

bool FilePackStream::Open(const char* path) {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    position_ = 0;
    size_ = 0;
    file_ = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file_ == INVALID_HANDLE_VALUE) return false;
    DWORD high = 0;
    DWORD low = GetFileSize(file_, &high);
    // Offsets in a pack are 32-bit; a larger file is read as far as they reach.
    if (high != 0) low = 0xFFFFFFFFu;
    else if (low == INVALID_FILE_SIZE) low = 0;
    size_ = low;
    return true;
}

bool FilePackStream::Seek(std::uint32_t position) {
    // SetFilePointer takes a signed distance; packs stay far below 2 GB.
    if (file_ == INVALID_HANDLE_VALUE || position > size_ || position > 0x7FFFFFFFu) return false;
    // The failure value is 0xFFFFFFFF, which the limit above keeps apart from a real position.
    if (SetFilePointer(file_, static_cast<LONG>(position), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
    position_ = position;
    return true;
}

std::uint32_t FilePackStream::Read(void* buffer, std::uint32_t count) {
    if (file_ == INVALID_HANDLE_VALUE || count == 0) return 0;
    DWORD got = 0;
    if (!ReadFile(file_, buffer, count, &got, nullptr)) got = 0;
    position_ += got;
    return got;
}

bool MemoryPackStream::Seek(std::uint32_t position) {
    if (position > size_) return false;
    position_ = position;
    return true;
}

std::uint32_t MemoryPackStream::Read(void* buffer, std::uint32_t count) {
    // Seek keeps position_ within size_, so this cannot wrap: at 90 of 100 bytes, a request for 64
    // copies 10.
    std::uint32_t left = size_ - position_;
    if (count > left) count = left;
    if (count) std::memcpy(buffer, data_ + position_, count);
    position_ += count;
    return count;
}

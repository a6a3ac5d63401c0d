/*
 * Gives bounds-checked access to a fixed block of bytes and moves that block to and from files.
 * The number and text accessors pass through Inside first, so a bad offset never reaches the
 * array. Numbers are assembled and split byte by byte, which keeps the stored order independent of
 * the processor. ReadWhole replaces the contents completely or not at all, while ReadPrefix gives
 * up the old contents before it opens the file.
 */
#include "client/game/UserRecord.h"

#include <cstdio>
#include <cstring>

#include "engine/core/Memory.h"

namespace {

// The width is subtracted from the size rather than added to the offset, so a huge offset cannot
// overflow the sum. For width 4 the last accepted offset is 4864 - 4 = 4860.
bool Inside(std::int32_t offset, std::int32_t width) {
    return offset >= 0 && width >= 0 && offset <= kUserRecordSize - width;
}

}  // namespace

UserRecord::UserRecord() { Clear(); }

// Being noexcept, a null result makes the new expression yield null without running the
// constructor, so callers have to test the pointer.
void* UserRecord::operator new(std::size_t size) noexcept { return MemAlloc(size); }

void UserRecord::operator delete(void* block) noexcept { MemFree(block); }

void UserRecord::Clear() { std::memset(bytes_, 0, sizeof bytes_); }

std::uint8_t UserRecord::GetByte(std::int32_t offset) const { return Inside(offset, 1) ? bytes_[offset] : 0; }

void UserRecord::SetByte(std::int32_t offset, std::uint8_t value) {
    if (Inside(offset, 1)) bytes_[offset] = value;
}

std::int16_t UserRecord::GetInt16(std::int32_t offset) const {
    if (!Inside(offset, 2)) return 0;
    return static_cast<std::int16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

void UserRecord::SetInt16(std::int32_t offset, std::int16_t value) {
    if (!Inside(offset, 2)) return;
    const auto v = static_cast<std::uint16_t>(value);
    bytes_[offset] = static_cast<std::uint8_t>(v);
    bytes_[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::int32_t UserRecord::GetInt32(std::int32_t offset) const {
    if (!Inside(offset, 4)) return 0;
    // Widened to unsigned before shifting: a top byte of 0x80 or more shifted by 24 would not fit
    // a signed int.
    const std::uint32_t v = static_cast<std::uint32_t>(bytes_[offset]) | static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
                            static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 |
                            static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
    return static_cast<std::int32_t>(v);
}

void UserRecord::SetInt32(std::int32_t offset, std::int32_t value) {
    if (!Inside(offset, 4)) return;
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void UserRecord::GetText(std::int32_t offset, std::int32_t width, char* out, std::size_t outSize) const {
    if (!out || outSize == 0) return;
    out[0] = '\0';
    if (!Inside(offset, width)) return;
    std::size_t n = 0;
    // Stops at the field's width, at a NUL, or with one byte of the output left for the
    // terminator. An outSize of 4 takes at most 3 characters.
    while (n < static_cast<std::size_t>(width) && n + 1 < outSize && bytes_[offset + n] != 0) {
        out[n] = static_cast<char>(bytes_[offset + n]);
        ++n;
    }
    out[n] = '\0';
}

void UserRecord::SetText(std::int32_t offset, std::int32_t width, const char* text) {
    if (!Inside(offset, width) || width <= 0) return;
    std::memset(bytes_ + offset, 0, static_cast<std::size_t>(width));
    if (!text) return;
    // At most width - 1 bytes are copied, so the last byte keeps the zero set above and ends the
    // text.
    const std::size_t n = strnlen(text, static_cast<std::size_t>(width - 1));
    std::memcpy(bytes_ + offset, text, n);
}

bool UserRecord::NameEquals(const char* text) const {
    if (!text) return false;
    const std::size_t n = strnlen(reinterpret_cast<const char*>(bytes_ + kName), kNameSize);
    return std::strlen(text) == n && std::memcmp(text, bytes_ + kName, n) == 0;
}

bool UserRecord::ReadWhole(const char* path) {
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return false;
    // Read into a second record, so that a short file cannot leave this one half overwritten.
    UserRecord* read = new UserRecord;
    bool whole = false;
    if (read) {
        whole = std::fread(read->bytes_, 1, sizeof bytes_, file) == sizeof bytes_;
        if (whole) std::memcpy(bytes_, read->bytes_, sizeof bytes_);
        delete read;
    }
    std::fclose(file);
    return whole;
}

std::int32_t UserRecord::ReadPrefix(const char* path) {
    Clear();
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return -1;
    const std::size_t n = std::fread(bytes_, 1, sizeof bytes_, file);
    std::fclose(file);
    return static_cast<std::int32_t>(n);
}

bool UserRecord::WriteWhole(const char* path) const {
    std::FILE* file = path ? std::fopen(path, "wb") : nullptr;
    if (!file) return false;
    const bool whole = std::fwrite(bytes_, 1, sizeof bytes_, file) == sizeof bytes_;
    // Closing flushes buffered bytes and can fail after a complete fwrite, so its result counts
    // too. It is a separate statement so that the file is closed even after a short write.
    const bool closed = std::fclose(file) == 0;
    return whole && closed;
}

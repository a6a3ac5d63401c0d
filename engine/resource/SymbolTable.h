// The layout descriptions that a pack of the other byte order carries, and the byte-swapping of
// loaded resources by them.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class PackStream;

constexpr std::uint16_t kSymbolValue = 256;        // a 32-bit value
constexpr std::uint16_t kSymbolDescriptorBit = 0x200;  // 512 and 513: a layout descriptor

// Descriptor codes; 0 and above name the symbol of a nested record.
constexpr std::int16_t kCodeByte = -16;
constexpr std::int16_t kCodeWord = -15;
constexpr std::int16_t kCodeLong = -14;
constexpr std::int16_t kCodeByteCountArray = -13;
constexpr std::int16_t kCodeWordCountArray = -12;
constexpr std::int16_t kCodeLongCountArray = -11;

struct Symbol {
    char* name = nullptr;        // MemAlloc, zero-terminated
    std::uint16_t kind = 0;
    std::uint16_t length = 0;    // bytes of data
    std::uint8_t* data = nullptr;  // MemAlloc; a descriptor in the reader's order
};

class SymbolTable : public CountedObject {
public:
    static constexpr int kMaxSymbols = 1000;

    // swap: the table is read from a pack of the other byte order.
    explicit SymbolTable(bool swap);
    ~SymbolTable() override;

    // Reads the table at the stream's position, never past limit bytes. 0, or -1 on a short read,
    // a malformed symbol or a failed allocation; the symbols read so far stay.
    int Read(PackStream* stream, std::uint32_t limit);
    // Byte-swaps a loaded resource by the descriptor named like its tag; nothing without one.
    void ConvertResource(std::uint8_t* block, std::uint32_t size, std::uint32_t tag) const;

    int Count() const { return count_; }
    const Symbol* At(int index) const { return index >= 0 && index < count_ ? &symbols_[index] : nullptr; }
    // Index of the symbol with exactly that name, -1 when none.
    int Find(const char* name) const;

private:
    struct Cursor;
    bool ApplySymbol(int index, Cursor& cursor, int depth) const;
    bool ApplyCodes(const std::uint8_t* codes, int count, Cursor& cursor, int depth) const;

    Symbol symbols_[kMaxSymbols];
    int count_ = 0;
    bool swap_;
};

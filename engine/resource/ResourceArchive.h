// One resource pack: its header, directory and, for a pack of the other byte order, the symbol
// table that converts every resource loaded from it.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class PackStream;
class SymbolTable;

struct PackDirectoryEntry {
    std::uint32_t tag;  // four characters, first in the low byte
    std::uint16_t id;
    std::uint32_t offset;
    std::uint32_t size;
};

constexpr std::uint32_t kPackHeaderSize = 24;
constexpr std::uint32_t kPackEntrySize = 16;

class ResourceArchive : public CountedObject {
public:
    ResourceArchive();
    ~ResourceArchive() override;

    // Opens the pack file (the libraries pass "rb") and reads its directory. False when the file
    // cannot be opened or its directory is damaged; the archive then finds nothing.
    bool Open(const char* path, const char* mode);
    // The same over a stream the archive takes over (packs in memory).
    bool OpenStream(PackStream* stream);
    bool IsOpen() const { return directory_ != nullptr; }
    // What kept the last Open from reading the pack ("its directory lies outside the file"), or
    // null after a good one.
    const char* Problem() const { return problem_; }

    // The first entry in directory order with that tag and id: a MemAlloc block of its data (the
    // caller frees it) and its size. False when the pack is closed, holds no such entry, or the
    // entry does not fit in the pack.
    bool Load(std::uint32_t tag, std::uint16_t id, void** data, std::uint32_t* size);
    // Finds the entry and leaves the pack positioned at its data (past the name); reports the
    // data's offset in the pack and its size.
    bool Find(std::uint32_t tag, std::uint16_t id, std::uint32_t* offset, std::uint32_t* size);

    // The path given to Open, empty for a stream.
    const char* Path() const { return path_; }
    bool OtherByteOrder() const { return swapped_; }
    bool NamesFlag() const { return names_; }
    const SymbolTable* Symbols() const { return symbols_; }
    int EntryCount() const { return entryCount_; }
    const PackDirectoryEntry* Entry(int index) const;

private:
    bool ReadDirectory();
    void Close();
    const PackDirectoryEntry* FindEntry(std::uint32_t tag, std::uint16_t id) const;
    // Positions at the entry's data; the data's offset and size (name skipped) come back.
    bool Locate(const PackDirectoryEntry& entry, std::uint32_t* offset, std::uint32_t* size);

    PackStream* stream_ = nullptr;
    std::uint8_t* header_ = nullptr;  // the 24 header bytes, in the reader's order
    PackDirectoryEntry* directory_ = nullptr;
    SymbolTable* symbols_ = nullptr;
    int entryCount_ = 0;
    bool names_ = false;
    bool swapped_ = false;
    char path_[260] = {};
    const char* problem_ = nullptr;
};

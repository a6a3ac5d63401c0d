/*
 * Opens a resource pack, checks its directory against the pack's size and hands out copies of the
 * resources in it. Open and OpenStream both go through ReadDirectory, which turns header and
 * directory into the reader's byte order once, so that lookups need no further swapping. Load
 * builds on Find, and Find on FindEntry and Locate. They share one stream, whose position moves
 * with each call, so data has to be read before the next lookup. A pack of the other byte order
 * may also bring a symbol table, which Load uses to convert the data.
 */
#include "engine/resource/ResourceArchive.h"

#include <cstring>

#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/resource/ByteOrder.h"
#include "engine/resource/PackStream.h"
#include "engine/resource/ResourceType.h"
#include "engine/resource/SymbolTable.h"

namespace {

// Longest resource name looked for before a resource counts as damaged.
constexpr std::uint32_t kMaxNameLength = 1024;

void TraceBadEntry(const char* what, const PackDirectoryEntry& entry) {
    char tag[5];
    TagText(entry.tag, tag);
    DebugTraceF("Damaged resource '%s' (%u): %s.\n", tag, static_cast<unsigned>(entry.id), what);
}

}  // namespace

ResourceArchive::ResourceArchive() = default;

ResourceArchive::~ResourceArchive() { Close(); }

// Leaves problem_ and path_ as they are, so that after a failed Open, which closes the archive
// again, Problem can still give the reason. Pointers are cleared because IsOpen and the next Close
// go by them.
void ResourceArchive::Close() {
    delete stream_;
    stream_ = nullptr;
    MemFree(header_);
    header_ = nullptr;
    MemFree(directory_);
    directory_ = nullptr;
    delete symbols_;
    symbols_ = nullptr;
    entryCount_ = 0;
}

bool ResourceArchive::Open(const char* path, const char* mode) {
    Close();
    // At most 259 characters are copied; the last byte of path_ keeps its initial zero and ends
    // the string.
    std::strncpy(path_, path ? path : "", sizeof path_ - 1);
    // Packs are read-only: every mode opens for reading.
    (void)mode;
    problem_ = "it cannot be opened";
    auto* file = new FilePackStream;
    if (!file) return false;
    if (!file->Open(path_)) {
        delete file;
        return false;
    }
    stream_ = file;
    problem_ = nullptr;
    if (ReadDirectory()) return true;
    Close();
    return false;
}

// The archive owns the stream from here on, even on failure: Close deletes it when the directory
// cannot be read.
bool ResourceArchive::OpenStream(PackStream* stream) {
    Close();
    path_[0] = '\0';
    stream_ = stream;
    problem_ = stream_ ? nullptr : "it cannot be opened";
    if (!stream_) return false;
    if (ReadDirectory()) return true;
    Close();
    return false;
}

// On failure this may leave the header allocated and the stream open; both callers then run Close,
// which frees them.
bool ResourceArchive::ReadDirectory() {
    header_ = static_cast<std::uint8_t*>(MemAlloc(kPackHeaderSize));
    if (!header_) return false;
    if (!stream_->Seek(0) || !stream_->ReadAll(header_, kPackHeaderSize)) {
        problem_ = "it is too short for a pack header";
        DebugTraceF("Resource pack %s: header cannot be read.\n", path_);
        return false;
    }
    // The first two bytes hold 1 in the pack's own order: 01 00 reads as 1, while 00 01 reads as
    // 256 and marks the pack as swapped.
    swapped_ = ReadLe16(header_) != 1;
    if (swapped_) {
        Swap16At(header_);
        // Swaps the four 32-bit fields at offsets 8, 12, 16 and 20 in place, so the little-endian
        // reads below serve both kinds of pack.
        for (int i = 0; i < 4; ++i) Swap32At(header_ + 8 + 4 * i);
    }
    const std::uint32_t directorySize = ReadLe32(header_ + 16);
    const std::uint32_t directoryOffset = ReadLe32(header_ + 20);
    const std::uint32_t packSize = stream_->Size();
    // Four bytes are the least a directory needs, for its entry count and names flag. The offset
    // is tested first so that the subtraction cannot wrap: in a pack of 1000 bytes, offset 900
    // leaves room for 100.
    if (directorySize < 4 || directoryOffset > packSize || directorySize > packSize - directoryOffset) {
        problem_ = "its directory lies outside the file";
        DebugTraceF("Resource pack %s: directory lies outside the pack.\n", path_);
        return false;
    }
    std::uint8_t* raw = static_cast<std::uint8_t*>(MemAlloc(directorySize));
    if (!raw) return false;
    if (!stream_->Seek(directoryOffset) || !stream_->ReadAll(raw, directorySize)) {
        MemFree(raw);
        problem_ = "its directory cannot be read";
        DebugTraceF("Resource pack %s: directory cannot be read.\n", path_);
        return false;
    }
    const std::uint32_t count = Read16(raw, swapped_);
    names_ = Read16(raw + 2, swapped_) != 0;
    // The count has 16 bits, so the sum stays within 32 bits, at most 4 + 16 * 65535 = 1048564.
    // Three entries need 52 bytes.
    if (4u + kPackEntrySize * count > directorySize) {
        MemFree(raw);
        problem_ = "its directory lists more entries than it holds";
        DebugTraceF("Resource pack %s: %u entries do not fit in its directory.\n", path_, static_cast<unsigned>(count));
        return false;
    }
    // A pack without entries still gets a block, because IsOpen takes a null directory_ for a
    // closed pack.
    directory_ = static_cast<PackDirectoryEntry*>(MemAlloc(sizeof(PackDirectoryEntry) * (count ? count : 1)));
    if (!directory_) {
        MemFree(raw);
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* e = raw + 4 + kPackEntrySize * i;
        // The tag is four characters, not a number, so it is read in the same order for both kinds
        // of pack; the other fields follow the pack's order.
        directory_[i].tag = ReadLe32(e);
        directory_[i].id = Read16(e + 4, swapped_);
        directory_[i].offset = Read32(e + 8, swapped_);
        directory_[i].size = Read32(e + 12, swapped_);
    }
    entryCount_ = static_cast<int>(count);
    MemFree(raw);

    // This has to come after entryCount_ is set, since FindEntry searches only that many entries.
    // A swapped pack without a symbol table still opens, and Load then returns its data
    // unconverted.
    if (swapped_) {
        symbols_ = new SymbolTable(true);
        const PackDirectoryEntry* entry = FindEntry(MakeTag("SYMB"), 1);
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        if (!entry) {
            DebugTrace("Symbol Table resource not found.\n");
            delete symbols_;
            symbols_ = nullptr;
        } else if (symbols_ && Locate(*entry, &offset, &size)) {
            symbols_->Read(stream_, size);
        }
    }
    return true;
}

const PackDirectoryEntry* ResourceArchive::Entry(int index) const {
    return index >= 0 && index < entryCount_ ? &directory_[index] : nullptr;
}

// With duplicate entries the earliest in the directory wins.
const PackDirectoryEntry* ResourceArchive::FindEntry(std::uint32_t tag, std::uint16_t id) const {
    for (int i = 0; i < entryCount_; ++i)
        if (directory_[i].tag == tag && directory_[i].id == id) return &directory_[i];
    return nullptr;
}

bool ResourceArchive::Locate(const PackDirectoryEntry& entry, std::uint32_t* offset, std::uint32_t* size) {
    const std::uint32_t packSize = stream_->Size();
    if (entry.offset > packSize) {
        TraceBadEntry("data outside the pack", entry);
        return false;
    }
    std::uint32_t start = entry.offset;
    std::uint32_t length = entry.size;
    if (names_) {
        // The name and its zero come first; the size loses the name's length (not the zero's).
        if (!stream_->Seek(start)) return false;
        std::uint32_t nameLength = 0;
        bool ended = false;
        std::uint8_t chunk[64];
        // Reads on in chunks of 64 until a zero, the end of the pack or the length limit, so a
        // name that never ends cannot lead through the whole pack.
        while (!ended && nameLength <= kMaxNameLength) {
            const std::uint32_t got = stream_->Read(chunk, sizeof chunk);
            if (got == 0) break;
            for (std::uint32_t i = 0; i < got; ++i) {
                if (chunk[i] == 0) {
                    ended = true;
                    break;
                }
                ++nameLength;
            }
        }
        if (!ended || nameLength > length) {
            TraceBadEntry("name does not end inside the resource", entry);
            return false;
        }
        // With offset 1000, size 50 and the name "door", the data starts at 1005 and its length
        // becomes 46.
        start += nameLength + 1;
        length -= nameLength;
    }
    if (start > packSize || length > packSize - start) {
        TraceBadEntry("data outside the pack", entry);
        return false;
    }
    // The name scan usually reads past the name's end, so the stream must be set back to the start
    // of the data.
    if (!stream_->Seek(start)) return false;
    *offset = start;
    *size = length;
    return true;
}

bool ResourceArchive::Find(std::uint32_t tag, std::uint16_t id, std::uint32_t* offset, std::uint32_t* size) {
    // Locate uses stream_ without a test, so a closed archive has to be turned away here.
    if (!IsOpen()) return false;
    const PackDirectoryEntry* entry = FindEntry(tag, id);
    return entry && Locate(*entry, offset, size);
}

bool ResourceArchive::Load(std::uint32_t tag, std::uint16_t id, void** data, std::uint32_t* size) {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    if (!Find(tag, id, &offset, &length)) return false;
    // An empty resource still gets a block, so that callers can tell it from a missing one.
    auto* block = static_cast<std::uint8_t*>(MemAlloc(length ? length : 1));
    if (!block) return false;
    if (!stream_->Seek(offset) || !stream_->ReadAll(block, length)) {
        MemFree(block);
        return false;
    }
    // The conversion works on the copy in memory, with the tag telling the table which kind of
    // resource it is. The caller's data and size are written only once everything has succeeded.
    if (symbols_) symbols_->ConvertResource(block, length, tag);
    *data = block;
    *size = length;
    return true;
}

/*
 * Reads named layout descriptors from a pack and uses them to swap the byte order of loaded
 * resources in place. Read has to fill symbols_ first and brings the descriptors themselves into
 * the reader's order. ConvertResource then picks the descriptor named like the resource's tag, and
 * ApplySymbol and ApplyCodes call each other to walk it. They share one cursor, so a nested record
 * continues where the previous field ended.
 */
#include "engine/resource/SymbolTable.h"

#include <cstring>

#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/resource/ByteOrder.h"
#include "engine/resource/PackStream.h"
#include "engine/resource/ResourceType.h"

namespace {

// Nested records and arrays deeper than this only come from a damaged (or looping) table.
constexpr int kMaxDepth = 64;

}  // namespace

// The place in the block being swapped. Every step checks the bytes left before moving on, so
// position never passes size.
struct SymbolTable::Cursor {
    std::uint8_t* data;
    std::uint32_t size;
    std::uint32_t position;
};

SymbolTable::SymbolTable(bool swap) : swap_(swap) {}

SymbolTable::~SymbolTable() {
    for (int i = 0; i < count_; ++i) {
        MemFree(symbols_[i].name);
        MemFree(symbols_[i].data);
    }
}

int SymbolTable::Read(PackStream* stream, std::uint32_t limit) {
    std::uint32_t used = 0;
    // Each read goes through here. As used never exceeds limit, the subtraction cannot wrap below
    // zero.
    auto take = [&](void* buffer, std::uint32_t n) {
        if (n > limit - used || !stream->ReadAll(buffer, n)) return false;
        used += n;
        return true;
    };
    auto readError = [] {
        DebugTrace("Error reading symbol table data.\n");
        return -1;
    };
    std::uint8_t word[2];
    if (!take(word, 2)) return readError();
    const std::uint16_t total = Read16(word, swap_);
    // A full table ends the loop early and still counts as success; the records beyond kMaxSymbols
    // stay unread.
    for (std::uint32_t i = 0; i < total && count_ < kMaxSymbols; ++i) {
        if (!take(word, 2)) return readError();
        const std::uint16_t nameLength = Read16(word, swap_);
        Symbol symbol;
        symbol.name = static_cast<char*>(MemAlloc(nameLength + 1u));
        if (!symbol.name) {
            DebugTrace("Not enough memory\n");
            return -1;
        }
        std::uint8_t header[4];
        // The stored name includes its terminator, hence one byte more than nameLength.
        if (!take(symbol.name, nameLength + 1u) || !take(header, 4)) {
            MemFree(symbol.name);
            return readError();
        }
        symbol.name[nameLength] = '\0';
        symbol.kind = Read16(header, swap_);
        symbol.length = Read16(header + 2, swap_);
        // An empty symbol still gets one byte, so null can only mean a failed allocation.
        symbol.data = static_cast<std::uint8_t*>(MemAlloc(symbol.length ? symbol.length : 1u));
        if (!symbol.data) {
            MemFree(symbol.name);
            DebugTrace("Not enough memory\n");
            return -1;
        }
        bool ok = take(symbol.data, symbol.length);
        if (ok && (symbol.kind & kSymbolDescriptorBit)) {
            // The count and its codes must lie inside the symbol's data.
            if (symbol.length < 2) {
                ok = false;
            } else {
                // The count must be swapped before it is read, and checked before the codes are
                // touched: 2 codes need a length of at least 2 + 2 * 2 = 6.
                if (swap_) Swap16At(symbol.data);
                const std::uint32_t codes = ReadLe16(symbol.data);
                if (2u + 2u * codes > symbol.length) ok = false;
                for (std::uint32_t c = 0; ok && swap_ && c < codes; ++c) Swap16At(symbol.data + 2 + 2 * c);
            }
        } else if (ok && symbol.kind == kSymbolValue && swap_ && symbol.length >= 4) {
            Swap32At(symbol.data);
        }
        if (!ok) {
            MemFree(symbol.name);
            MemFree(symbol.data);
            return readError();
        }
        // From here the destructor frees name and data; until this point each failure path has to
        // do it.
        symbols_[count_++] = symbol;
    }
    return 0;
}

int SymbolTable::Find(const char* name) const {
    for (int i = 0; i < count_; ++i)
        if (std::strcmp(symbols_[i].name, name) == 0) return i;
    return -1;
}

// Swaps without looking at swap_, so the caller decides whether the block needs it; a block
// already in the right order would be spoilt. When the walk stops early, the fields already passed
// stay swapped and the rest stays as loaded.
void SymbolTable::ConvertResource(std::uint8_t* block, std::uint32_t size, std::uint32_t tag) const {
    if (!block) return;
    char name[5];
    TagText(tag, name);
    const int index = Find(name);
    if (index < 0 || !(symbols_[index].kind & kSymbolDescriptorBit)) return;
    Cursor cursor{block, size, 0};
    ApplySymbol(index, cursor, 0);
}

// Each returns false when the walk has to stop: the data is used up, or the table is damaged.
bool SymbolTable::ApplySymbol(int index, Cursor& cursor, int depth) const {
    // The index may come straight from a descriptor code, so it is checked here. The depth limit
    // ends a record that contains itself.
    if (depth > kMaxDepth || index < 0 || index >= count_) return false;
    const Symbol& symbol = symbols_[index];
    if (!(symbol.kind & kSymbolDescriptorBit)) return false;
    return ApplyCodes(symbol.data + 2, ReadLe16(symbol.data), cursor, depth + 1);
}

// Walks the codes from left to right, swapping each field at the cursor. With the codes -13, -15
// and the data 02 00 01 00 02, the count byte gives 2 elements, and both words become 01 00 and 02
// 00.
bool SymbolTable::ApplyCodes(const std::uint8_t* codes, int count, Cursor& cursor, int depth) const {
    if (depth > kMaxDepth) return false;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t left = cursor.size - cursor.position;
        if (left == 0) return false;
        std::uint8_t* at = cursor.data + cursor.position;
        // The sign separates the two meanings: 0xFFF0 becomes -16, a byte, while 5 names symbol 5.
        const auto code = static_cast<std::int16_t>(ReadLe16(codes + 2 * i));
        if (code >= 0) {
            if (!ApplySymbol(code, cursor, depth)) return false;
            continue;
        }
        switch (code) {
        case kCodeByte:
            cursor.position += 1;
            break;
        case kCodeWord:
            if (left < 2) return false;
            Swap16At(at);
            cursor.position += 2;
            break;
        case kCodeLong:
            if (left < 4) return false;
            Swap32At(at);
            cursor.position += 4;
            break;
        case kCodeByteCountArray:
        case kCodeWordCountArray:
        case kCodeLongCountArray: {
            std::uint32_t elements;
            if (code == kCodeByteCountArray) {
                elements = at[0];
                cursor.position += 1;
            } else if (code == kCodeWordCountArray) {
                if (left < 2) return false;
                // The count is itself data of the other order, so it is swapped before use: 00 03
                // becomes 03 00 and reads as 3.
                Swap16At(at);
                elements = ReadLe16(at);
                cursor.position += 2;
            } else {
                if (left < 4) return false;
                Swap32At(at);
                elements = ReadLe32(at);
                cursor.position += 4;
            }
            if (i + 1 >= count) return false;
            const auto element = static_cast<std::int16_t>(ReadLe16(codes + 2 * (i + 1)));
            for (std::uint32_t e = 0; e < elements; ++e) {
                const std::uint32_t before = cursor.position;
                // A primitive element repeats the rest of the descriptor; a symbol its whole record.
                const bool going = element < 0 ? ApplyCodes(codes + 2 * (i + 1), count - (i + 1), cursor, depth + 1)
                                                : ApplySymbol(element, cursor, depth);
                if (!going) return false;
                // Without this a damaged long count could repeat an empty record billions of
                // times.
                if (cursor.position == before) break;  // an element of no bytes: nothing more to do
            }
            // Steps over the element code, which the loop above has already applied.
            ++i;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

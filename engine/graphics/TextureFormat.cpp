/*
 * Builds a tree of loops, cels and rows by moving one offset forward through the resource and
 * checking each count or length against the bytes left. Row entries point into the resource
 * itself, so it must outlive the table. Every failure leaves through Fail, which releases whatever
 * was built so far; this works because each array is zeroed before its count is set.
 */
#include "engine/graphics/TextureFormat.h"

#include <cstring>

#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/resource/ByteOrder.h"

namespace {

// Six 16-bit words: width, height and the four extra values.
constexpr std::uint32_t kCelHeaderSize = 12;

bool Fail(TextureTable* table, const char* what) {
    DebugTraceF("Texture resource: %s.\n", what);
    FreeTextureTable(table);
    return false;
}

}  // namespace

void FreeTextureTable(TextureTable* table) {
    if (table->loops) {
        for (int l = 0; l < table->loopCount; ++l) {
            TextureLoop& loop = table->loops[l];
            // After a failed read, loops that were not reached still have a null cel table.
            if (!loop.cels) continue;
            for (int c = 0; c < loop.celCount; ++c) MemFree(loop.cels[c].rows);
            MemFree(loop.cels);
        }
        MemFree(table->loops);
    }
    // Clearing both fields makes a second call harmless and leaves an empty table.
    table->loops = nullptr;
    table->loopCount = 0;
}

bool ReadTextureTable(const std::uint8_t* data, std::uint32_t size, TextureTable* table) {
    // Set before the first check because Fail walks the table. A table that is already filled must
    // be freed by the caller beforehand, as its pointers are overwritten here.
    table->loops = nullptr;
    table->loopCount = 0;
    if (!data || size < kTextureLoopsOffset + 2) return Fail(table, "too short for its colours");
    const std::uint16_t loops = ReadLe16(data + kTextureLoopsOffset);
    std::uint32_t at = kTextureLoopsOffset + 2;
    // Each loop needs at least its cel count.
    if (2u * loops > size - at) return Fail(table, "more loops than data");
    // Asking for at least one entry avoids a request for zero bytes, so null means only that
    // memory ran out.
    table->loops = static_cast<TextureLoop*>(MemAlloc(sizeof(TextureLoop) * (loops ? loops : 1)));
    if (!table->loops) return Fail(table, "no memory for the loop table");
    std::memset(table->loops, 0, sizeof(TextureLoop) * (loops ? loops : 1));
    table->loopCount = loops;
    for (int l = 0; l < loops; ++l) {
        if (size - at < 2) return Fail(table, "loop table cut short");
        const std::uint16_t cels = ReadLe16(data + at);
        at += 2;
        if (static_cast<std::uint64_t>(kCelHeaderSize) * cels > size - at) return Fail(table, "more cels than data");
        TextureLoop& loop = table->loops[l];
        loop.cels = static_cast<TextureCel*>(MemAlloc(sizeof(TextureCel) * (cels ? cels : 1)));
        if (!loop.cels) return Fail(table, "no memory for a cel table");
        std::memset(loop.cels, 0, sizeof(TextureCel) * (cels ? cels : 1));
        loop.celCount = cels;
        for (int c = 0; c < cels; ++c) {
            // The rows of earlier cels lie between the headers and use up data, so the check on
            // the cel count does not cover this header.
            if (size - at < kCelHeaderSize) return Fail(table, "cel header cut short");
            TextureCel& cel = loop.cels[c];
            cel.width = ReadLe16(data + at);
            cel.height = ReadLe16(data + at + 2);
            for (int e = 0; e < 4; ++e) cel.extra[e] = static_cast<std::int16_t>(ReadLe16(data + at + 4 + 2 * e));
            at += kCelHeaderSize;
            // Each row needs at least its two-byte length, so a height of 100 requires 200 bytes
            // before the row table is allocated.
            if (2u * cel.height > size - at) return Fail(table, "more rows than data");
            cel.rows = static_cast<TextureRow*>(MemAlloc(sizeof(TextureRow) * (cel.height ? cel.height : 1)));
            if (!cel.rows) return Fail(table, "no memory for a row table");
            for (int r = 0; r < cel.height; ++r) {
                if (size - at < 2) return Fail(table, "row table cut short");
                const std::uint16_t length = ReadLe16(data + at);
                at += 2;
                if (length > size - at) return Fail(table, "row longer than the data");
                cel.rows[r].data = data + at;
                cel.rows[r].length = length;
                at += length;
            }
        }
    }
    return true;
}

/*
 * Reads an 8-bit picture resource in two stages. ParseBtmp checks the header and fills a BtmpInfo
 * that points into the resource's own memory; CopyRawRows or DecodeRle8 then turns the rows upside
 * down into the caller's block, passing each value through a colour map. The resource must
 * therefore stay loaded until decoding is done. Raw rows are measured during parsing, while RLE8
 * data is checked code by code as it is decoded.
 */
#include "engine/graphics/BtmpFormat.h"

#include <cstring>

#include "engine/core/DebugTrace.h"
#include "engine/resource/ByteOrder.h"

bool ParseBtmp(const std::uint8_t* data, std::uint32_t size, BtmpInfo* info) {
    if (!data || size < kBtmpHeaderSize) {
        DebugTrace("Picture resource too short for its header.\n");
        return false;
    }
    info->dataOffset = ReadLe32(data + 10);
    info->width = ReadLe16(data + 18);
    info->height = ReadLe16(data + 22);
    info->compression = ReadLe16(data + 30);
    const std::uint32_t used = ReadLe32(data + 46);
    info->colourCount = used == 0 ? 256 : used;
    // The limit of 256 is tested first, so the product cannot overflow. A full table needs 54 + 4
    // * 256 = 1078 bytes.
    if (info->colourCount > 256 || kBtmpHeaderSize + 4 * info->colourCount > size) {
        DebugTraceF("Picture resource: %u colours do not fit.\n", static_cast<unsigned>(used));
        return false;
    }
    if (info->dataOffset > size) {
        DebugTrace("Picture resource: pixel data lies outside the resource.\n");
        return false;
    }
    info->colours = data + kBtmpHeaderSize;
    info->pixels = data + info->dataOffset;
    info->pixelBytes = size - info->dataOffset;
    if (info->compression == kBtmpRaw) {
        // Rows are padded to a multiple of four bytes: a width of 5 gives (5 + 3) & ~3 = 8.
        const std::uint64_t stride = (info->width + 3u) & ~3u;
        if (stride * info->height > info->pixelBytes) {
            DebugTrace("Picture resource: pixel rows do not fit.\n");
            return false;
        }
    }
    return true;
}

void CopyRawRows(std::uint8_t* pixels, int height, int stride, const std::uint8_t* rows, const std::uint8_t map[256]) {
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = rows + static_cast<std::size_t>(y) * stride;
        std::uint8_t* out = pixels + static_cast<std::size_t>(height - 1 - y) * stride;
        // Padding bytes go through the map too, so both blocks must have the same stride.
        for (int x = 0; x < stride; ++x) out[x] = map[in[x]];
    }
}

bool DecodeRle8(std::uint8_t* pixels, int width, int height, int stride, const std::uint8_t* data, std::uint32_t size,
                const std::uint8_t map[256]) {
    int x = 0;
    int y = 0;  // rows from the top
    std::uint32_t at = 0;
    auto row = [&](int top) { return pixels + static_cast<std::size_t>(height - 1 - top) * stride; };
    while (y < height) {
        // The position never passes size, so this unsigned subtraction cannot wrap.
        if (size - at < 2) {
            // Some encoders leave out the end codes; what was decoded is kept.
            if (size - at != 0 || x < width || y < height - 1) DebugTrace("Picture resource: RLE8 data ends early.\n");
            return true;
        }
        const std::uint8_t count = data[at];
        const std::uint8_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            // A run may end exactly at the right edge but does not continue on the next row: in a
            // width of 10, 3 pixels at x = 8 fail.
            if (x + count > width) return false;
            std::memset(row(y) + x, map[value], count);
            x += count;
            continue;
        }
        switch (value) {
        case 0:
            x = 0;
            ++y;
            break;
        case 1:
            return true;
        case 2: {
            if (size - at < 2) return false;
            x += data[at];
            y += data[at + 1];
            at += 2;
            // Skipped pixels keep what the block held. Landing just below the last row is accepted
            // only at column 0, and it ends the loop.
            if (x > width || y > height || (y == height && x > 0)) return false;
            break;
        }
        default: {
            // The padding byte of a literal at the very end may be missing.
            const std::uint32_t padded = (value + 1u) & ~1u;
            // Literals are padded to an even length, so 5 values take 6 bytes, but only the values
            // themselves must be present.
            if (size - at < value || x + value > width) return false;
            std::uint8_t* out = row(y) + x;
            for (int i = 0; i < value; ++i) out[i] = map[data[at + i]];
            x += value;
            at += size - at < padded ? value : padded;
            break;
        }
        }
    }
    // Every row is done; a missing end-of-image code does no harm.
    return true;
}

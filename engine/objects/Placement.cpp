/*
 * Copies five little-endian signed words from a placement record, and writes a position back over
 * the first two.
 */
#include "engine/objects/Placement.h"

#include "engine/resource/ByteOrder.h"

namespace {
std::int16_t ReadSigned16(const std::uint8_t* p) { return static_cast<std::int16_t>(ReadLe16(p)); }
}  // namespace

bool ReadPlacement(const std::uint8_t* data, std::uint32_t size, Placement* placement) {
    if (!data || size < kPlacementSize) return false;
    placement->x = ReadSigned16(data);
    placement->y = ReadSigned16(data + 2);
    placement->width = ReadSigned16(data + 4);
    placement->height = ReadSigned16(data + 6);
    placement->pictureId = ReadSigned16(data + 8);
    return true;
}

void WritePlacementPosition(std::uint8_t* data, std::int32_t x, std::int32_t y) {
    // Only the low 16 bits are kept: -3 is stored as 0xFFFD and reads back as -3.
    WriteLe16(data, static_cast<std::uint16_t>(x));
    WriteLe16(data + 2, static_cast<std::uint16_t>(y));
}

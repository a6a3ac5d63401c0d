// "CW  " placement records: any bytes give no placement (too short) or five 16-bit fields whose
// rectangle is computed without overflow; a position written into the record reads back.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/objects/Placement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    Placement placement;
    if (!ReadPlacement(data, static_cast<std::uint32_t>(size), &placement)) {
        if (size >= kPlacementSize) __builtin_trap();
        return 0;
    }
    const RECT r = placement.Rect();
    if (r.right - r.left != placement.width || r.bottom - r.top != placement.height) __builtin_trap();
    std::uint8_t copy[kPlacementSize];
    std::memcpy(copy, data, sizeof copy);
    WritePlacementPosition(copy, placement.height, placement.width);
    Placement moved;
    if (!ReadPlacement(copy, sizeof copy, &moved) || moved.x != placement.height || moved.y != placement.width ||
        moved.width != placement.width || moved.pictureId != placement.pictureId) {
        __builtin_trap();
    }
    return 0;
}

// "CW  ": a view's placement record: x, y, width, height and picture id, 16-bit signed each,
// little-endian.
#pragma once

#include <cstdint>

#include "platform/win32.h"

constexpr std::uint32_t kPlacementSize = 10;

struct Placement {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t pictureId = 0;

    RECT Rect() const { return RECT{x, y, x + width, y + height}; }
};

// False for a record too short for its five fields (it counts as none).
bool ReadPlacement(const std::uint8_t* data, std::uint32_t size, Placement* placement);
// Stores a position in the record's first two fields.
void WritePlacementPosition(std::uint8_t* data, std::int32_t x, std::int32_t y);

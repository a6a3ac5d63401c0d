// The "BTMP" resource: an 8-bit BMP file image whose pixel rows are stored top row first, raw or
// RLE8. Every field is checked against the resource's size before it is used.
#pragma once

#include <cstdint>

constexpr std::uint32_t kBtmpHeaderSize = 54;
constexpr std::uint16_t kBtmpRaw = 0;
constexpr std::uint16_t kBtmpRle8 = 1;

struct BtmpInfo {
    std::uint32_t dataOffset;
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t compression;
    std::uint32_t colourCount;    // 1 to 256
    const std::uint8_t* colours;  // blue, green, red, reserved
    const std::uint8_t* pixels;   // from the data offset to the end of the resource
    std::uint32_t pixelBytes;
};

// False (with a developer trace) when the header, the colour table or raw rows do not fit.
bool ParseBtmp(const std::uint8_t* data, std::uint32_t size, BtmpInfo* info);

// Raw rows, `stride` bytes each, top row first, into a bottom-up block through the colour map.
void CopyRawRows(std::uint8_t* pixels, int height, int stride, const std::uint8_t* rows, const std::uint8_t map[256]);

// RLE8 into a bottom-up block through the colour map, from the top row down. False when a code
// would write outside the picture or runs past the data. Data that ends without its end codes
// keeps what was decoded.
bool DecodeRle8(std::uint8_t* pixels, int width, int height, int stride, const std::uint8_t* data, std::uint32_t size,
                const std::uint8_t map[256]);

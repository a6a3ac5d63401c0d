// The header of a "CMP " sound: the length of its ADPCM data (offset 4) and of the 16-bit data it
// decodes to (offset 8), checked against the resource's size. The data starts at offset 32.
#pragma once

#include <cstdint>

constexpr std::uint32_t kCompressedHeaderSize = 32;

struct CompressedLayout {
    std::uint32_t inputBytes = 0;   // N
    std::uint32_t outputBytes = 0;  // 4 x N, or the stated size when it is taken from the header
};

// With sizeFromHeader the decoded size is the stated one (rounded down to whole samples), which
// may not ask for more samples than the data holds. False for a header that does not fit.
bool ReadCompressedLayout(const std::uint8_t* bytes, std::uint32_t size, bool sizeFromHeader, CompressedLayout* layout);
// Decodes the layout's output into `out` (outputBytes long, 16-bit mono).
bool DecodeCompressed(const std::uint8_t* bytes, const CompressedLayout& layout, std::uint8_t* out);

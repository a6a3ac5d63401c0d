// A character record ("POPL", type 11, id = the character id, in the characters' pack): thirteen
// 16-bit little-endian values, the name length and the name.
#pragma once

#include <cstdint>

namespace characters {

constexpr std::uint32_t kCharacterRecordMinimum = 27;

// The values of a character record that drive the figure.
struct PortraitRecord {
    std::uint16_t bodyBase = 0;      // body view, normal facing (+1 the other facing)
    std::uint16_t mouthBase = 0;     // mouth view, normal facing (+1 the other); 0 = no mouth
    std::uint16_t speechBase = 0;    // lip-sync group of reaction 0; 0 = no voice
    std::uint16_t speechStride = 0;  // groups between consecutive reactions
    std::int16_t mouthX[2] = {0, 0}; // mouth offset: [0] normal facing, [1] other facing
    std::int16_t mouthY[2] = {0, 0};
    std::uint16_t fidgetBase = 0;
    std::uint16_t fidgetCount = 0;
    std::uint16_t specialAnimation = 0;  // loaded, never played
    std::uint16_t specialFlag = 0;       // loaded, never played
    std::uint16_t idleGroup = 0;         // idle phrase group; 0 = none
};

// Reads a character record field by field; false when it is shorter than its fixed part. The name
// points into the data and its length is cut to the bytes present.
bool ReadCharacterRecord(const std::uint8_t* data, std::uint32_t size, PortraitRecord* record,
                         const std::uint8_t** name, std::int32_t* nameLength);

}  // namespace characters

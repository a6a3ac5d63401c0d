/*
 * Decodes a packed character record into the values that drive the figure, taking each field from
 * its fixed byte offset so that struct padding plays no part.
 */
#include "opponents/characters/CharacterRecord.h"

namespace characters {
namespace {

std::uint16_t Word(const std::uint8_t* data, std::uint32_t at) {
    return static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
}

}  // namespace

bool ReadCharacterRecord(const std::uint8_t* data, std::uint32_t size, PortraitRecord* record,
                         const std::uint8_t** name, std::int32_t* nameLength) {
    // A record of exactly 27 bytes passes with an empty name; on failure no output is touched.
    if (!data || size < kCharacterRecordMinimum) return false;
    record->bodyBase = Word(data, 0);
    record->mouthBase = Word(data, 2);
    record->speechBase = Word(data, 4);
    record->speechStride = Word(data, 6);
    // Mouth offsets are signed, so the cast turns a stored 0xFFFE into -2.
    record->mouthX[0] = static_cast<std::int16_t>(Word(data, 8));
    record->mouthY[0] = static_cast<std::int16_t>(Word(data, 10));
    record->mouthX[1] = static_cast<std::int16_t>(Word(data, 12));
    record->mouthY[1] = static_cast<std::int16_t>(Word(data, 14));
    record->fidgetBase = Word(data, 16);
    record->fidgetCount = Word(data, 18);
    record->specialAnimation = Word(data, 20);
    record->specialFlag = Word(data, 22);
    record->idleGroup = Word(data, 24);
    // The stated length never reaches past the record.
    const std::uint32_t present = size - kCharacterRecordMinimum;
    // A 32-byte record has five bytes after the fixed part, so a stated length of 9 is cut to 5.
    const std::uint32_t stated = data[26];
    *nameLength = static_cast<std::int32_t>(stated < present ? stated : present);
    *name = data + kCharacterRecordMinimum;
    return true;
}

}  // namespace characters

// The layout of a RIFF WAVE sound, read through mmio over the resource's bytes and checked: the
// frames it states lie inside its data chunk, and the chunk inside the bytes.
#pragma once

#include <cstdint>

struct WaveLayout {
    std::int32_t format = 0;  // SoundFormat: 0 not playable, 1-4
    std::uint16_t rate = 0;   // 11025, 22050 or 44100
    std::uint32_t count = 0;  // frames
    std::uint32_t dataOffset = 0;
    std::uint32_t dataBytes = 0;
};

// False, with format 0, for bytes that are not a playable WAVE sound.
bool ReadWaveLayout(const std::uint8_t* bytes, std::uint32_t size, WaveLayout* layout);

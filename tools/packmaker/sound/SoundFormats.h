// Writers of the engine's sound formats: RIFF WAVE files, "CMP " sounds (IMA ADPCM) and "SYNC"
// lip-sync phrase sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/packmaker/lib/PackWriter.h"

namespace packmaker {

using Pcm = std::vector<std::int16_t>;

// Little-endian fields appended to a byte string.
void Put16(Bytes& b, std::uint32_t v);
void Put32(Bytes& b, std::uint32_t v);
// Writes bytes to a host path, making its folder; false on failure.
bool WriteBytes(const std::string& path, const Bytes& bytes);

// A PCM WAVE file of 16-bit samples (interleaved when stereo), or 8-bit unsigned when `bits` is 8.
Bytes EncodeWave(const Pcm& samples, std::uint32_t rate, std::uint16_t channels = 1, std::uint16_t bits = 16);
// A "CMP " sound: mono samples at 22050 Hz, two per byte.
Bytes EncodeCompressed(const Pcm& samples);

struct MouthStep {
    std::uint16_t cel;
    std::uint16_t ticks;
};
struct SyncPhraseSpec {
    std::uint16_t soundId;  // 0xFFFF: no sound
    std::uint16_t restCel;  // 0xFFFF: keeps the previous one
    std::vector<MouthStep> steps;
};
Bytes EncodeSync(const std::vector<SyncPhraseSpec>& phrases);

}  // namespace packmaker

// Writers of the engine's sound formats: RIFF WAVE files, "CMP " sounds (IMA ADPCM) and "SYNC"
// lip-sync phrase sets. The sample content and the sound tests both write through them; the
// tests also write headers that state what they like, to see how the engine takes them.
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
// A RIFF chunk (padded to an even size) and a LIST of a type.
Bytes RiffChunk(const char* id, const Bytes& body);
Bytes RiffList(const char* type, const Bytes& body);

// A RIFF WAVE file: a PCM fmt chunk with the fields as given, then `data` as the data chunk.
Bytes WaveFile(std::uint16_t channels, std::uint32_t rate, std::uint16_t blockAlign, std::uint16_t bits, const Bytes& data);

// A PCM WAVE file of 16-bit samples (interleaved when stereo), or 8-bit unsigned when `bits` is 8.
Bytes EncodeWave(const Pcm& samples, std::uint32_t rate, std::uint16_t channels = 1, std::uint16_t bits = 16);
// A "CMP " sound: mono samples at 22050 Hz, two per byte.
Bytes EncodeCompressed(const Pcm& samples);
// A "CMP " resource of ADPCM bytes whose header states the given data and decoded sizes.
Bytes CompressedSound(const Bytes& adpcm, std::uint32_t statedLength, std::uint32_t statedOutput);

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

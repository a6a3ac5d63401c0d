/*
 * Builds sound resources as byte vectors: plain waves, compressed sounds and mouth-movement
 * tables. The little-endian writers and RIFF wrappers here are the base of the wave output and of
 * the movie writer. A wave passes from samples to data bytes to nested chunks, while a compressed
 * sound goes through the ADPCM codec and gets a fixed-size header in front.
 */
#include "tools/packmaker/lib/SoundFormats.h"

#include <cstdio>
#include <filesystem>

#include "engine/sound/AdpcmCodec.h"

namespace packmaker {

// Keeps only the low 16 bits; anything above them is dropped.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
    const std::filesystem::path target(path);
    std::error_code error;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

Bytes RiffChunk(const char* id, const Bytes& body) {
    Bytes b(id, id + 4);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    // RIFF chunks start on even offsets, but the stated size leaves out the padding: a 3-byte body
    // states 3 and takes 12 bytes in all.
    if (body.size() & 1) b.push_back(0);
    return b;
}

Bytes RiffList(const char* type, const Bytes& body) {
    // The type word is part of the body, so the list's size counts its four bytes.
    Bytes inner(type, type + 4);
    inner.insert(inner.end(), body.begin(), body.end());
    return RiffChunk("LIST", inner);
}

Bytes WaveFile(std::uint16_t channels, std::uint32_t rate, std::uint16_t blockAlign, std::uint16_t bits, const Bytes& data) {
    Bytes fmt;
    Put16(fmt, 1);  // PCM
    Put16(fmt, channels);
    Put32(fmt, rate);
    Put32(fmt, rate * blockAlign);
    Put16(fmt, blockAlign);
    Put16(fmt, bits);
    Bytes body = {'W', 'A', 'V', 'E'};
    const Bytes fmtChunk = RiffChunk("fmt ", fmt);
    const Bytes dataChunk = RiffChunk("data", data);
    body.insert(body.end(), fmtChunk.begin(), fmtChunk.end());
    body.insert(body.end(), dataChunk.begin(), dataChunk.end());
    return RiffChunk("RIFF", body);
}

Bytes EncodeWave(const Pcm& samples, std::uint32_t rate, std::uint16_t channels, std::uint16_t bits) {
    Bytes data;
    for (std::int16_t s : samples) {
        // 8-bit waves are unsigned with silence at 128: 0 becomes 128, 32767 becomes 127 + 128 =
        // 255, and -32768 wraps from 256 to 0.
        if (bits == 8) data.push_back(static_cast<std::uint8_t>((static_cast<std::uint16_t>(s) >> 8) + 128));
        else Put16(data, static_cast<std::uint16_t>(s));
    }
    return WaveFile(channels, rate, static_cast<std::uint16_t>(channels * bits / 8), bits, data);
}

// Both lengths are written as given, without a check against the data, so a caller can state
// others. The header is zero-filled to 32 bytes.
Bytes CompressedSound(const Bytes& adpcm, std::uint32_t statedLength, std::uint32_t statedOutput) {
    Bytes b;
    Put32(b, 0);
    Put32(b, statedLength);
    Put32(b, statedOutput);
    b.resize(32, 0);
    b.insert(b.end(), adpcm.begin(), adpcm.end());
    return b;
}

Bytes EncodeCompressed(const Pcm& samples) {
    // Two samples share a byte, rounded up: 5 samples give 3 bytes and a stated output of 12, room
    // for 6 samples. The buffer must have its full size before the codec gets its pointer.
    const auto length = static_cast<std::uint32_t>((samples.size() + 1) / 2);
    Bytes adpcm(length, 0);
    AdpcmCodec codec;
    AdpcmCodec::Init(codec, 16);
    codec.output = adpcm.data();
    codec.outputSize = length;
    AdpcmCodec::Encode(codec, samples.data(), static_cast<std::uint32_t>(samples.size()));
    return CompressedSound(adpcm, length, 4 * length);  // the decoded 16-bit size
}

Bytes EncodeSync(const std::vector<SyncPhraseSpec>& phrases) {
    Bytes b;
    // Counts precede what they count, at both levels. One phrase with two steps takes 2 + 6 + 2 *
    // 4 = 16 bytes.
    Put16(b, static_cast<std::uint32_t>(phrases.size()));
    for (const SyncPhraseSpec& p : phrases) {
        Put16(b, p.soundId);
        Put16(b, p.restCel);
        Put16(b, static_cast<std::uint32_t>(p.steps.size()));
        for (const MouthStep& s : p.steps) {
            Put16(b, s.cel);
            Put16(b, s.ticks);
        }
    }
    return b;
}

}  // namespace packmaker

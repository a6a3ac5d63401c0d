/*
 * Builds each sound format as a byte string in memory, field by field and low byte first, whatever
 * the byte order of the host. The compressed format gets its header here and its sample data from
 * AdpcmCodec. Disk access is kept apart in WriteBytes, so the encoders' results can go into a pack
 * or a file.
 */
#include "tools/packmaker/sound/SoundFormats.h"

#include <cstdio>
#include <filesystem>

#include "engine/sound/AdpcmCodec.h"

namespace packmaker {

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
    // The error is not checked here: a folder that could not be made shows up as a failing fopen.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close comes first so that the file is closed even after a short write, and a failed
    // final flush counts as failure.
    return std::fclose(file) == 0 && ok;
}

Bytes EncodeWave(const Pcm& samples, std::uint32_t rate, std::uint16_t channels, std::uint16_t bits) {
    Bytes data;
    for (std::int16_t s : samples) {
        // The high byte is moved to unsigned form: -32768 becomes 0, silence 128 and 32767 becomes
        // 255.
        if (bits == 8) data.push_back(static_cast<std::uint8_t>((static_cast<std::uint16_t>(s) >> 8) + 128));
        else Put16(data, static_cast<std::uint16_t>(s));
    }
    const auto align = static_cast<std::uint16_t>(channels * bits / 8);
    Bytes b = {'R', 'I', 'F', 'F'};
    // The size counts what follows this field, pad byte included: 3 data bytes give 36 + 3 + 1 =
    // 40. The data chunk's own size below leaves the pad out.
    Put32(b, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size() + (data.size() & 1)));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * align);
    Put16(b, align);
    Put16(b, bits);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    if (data.size() & 1) b.push_back(0);
    return b;
}

Bytes EncodeCompressed(const Pcm& samples) {
    // An odd last sample still takes a whole byte: 5 samples give 3 bytes and a stated decoded
    // size of 12.
    const auto length = static_cast<std::uint32_t>((samples.size() + 1) / 2);
    Bytes b;
    Put32(b, 0);
    Put32(b, length);
    Put32(b, 4 * length);  // the decoded 16-bit size
    b.resize(32, 0);
    // The buffer must have its full size before the codec gets a pointer into it, as later growth
    // could move it.
    b.resize(32 + length, 0);
    AdpcmCodec codec;
    AdpcmCodec::Init(codec, 16);
    codec.output = b.data() + 32;
    codec.outputSize = length;
    AdpcmCodec::Encode(codec, samples.data(), static_cast<std::uint32_t>(samples.size()));
    return b;
}

Bytes EncodeSync(const std::vector<SyncPhraseSpec>& phrases) {
    Bytes b;
    // There is no size table: a reader must walk the phrases by their step counts. One phrase with
    // two steps takes 2 + 6 + 8 = 16 bytes. Counts must fit in 16 bits.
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

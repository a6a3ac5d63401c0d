// Sound samples: WAVE and CMP resources, their checks, the 8-bit conversion and the ADPCM codec.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "SoundTestSupport.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/MemoryBlock.h"
#include "engine/sound/AdpcmCodec.h"
#include "engine/sound/SoundOptions.h"
#include "engine/sound/SoundSample.h"

namespace {

using namespace soundtest;

// A plain decoder written from the standard tables, to check the engine's codec against.
std::vector<std::int16_t> ReferenceDecode(const Bytes& in, std::size_t samples) {
    // Codes 0 to 3 shrink the step index by one and codes 4 to 7 raise it by 2 to 8. The second
    // half repeats the first because bit 3 is only the sign and does not affect the step.
    static const int indexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
    static const int stepTable[89] = {
        7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80, 88, 97,
        107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658, 724, 796,
        876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026, 4428, 4871,
        5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623,
        27086, 29794, 32767};
    std::vector<std::int16_t> out;
    int predictor = 0;
    int index = 0;
    for (std::size_t n = 0; n < samples; ++n) {
        // Each byte holds two codes, the low nibble first, so `in` must hold at least samples / 2
        // bytes, rounded up.
        const int code = (n % 2 == 0) ? (in[n / 2] & 0x0F) : (in[n / 2] >> 4);
        const int step = stepTable[index];
        // The step >> 3 term is added even for code 0, so the predictor still moves once the step
        // reaches 8. Code 7 at step 7 gives 0 + 1 + 3 + 7 = 11.
        int difference = step >> 3;
        if (code & 1) difference += step >> 2;
        if (code & 2) difference += step >> 1;
        if (code & 4) difference += step;
        predictor += (code & 8) ? -difference : difference;
        predictor = predictor > 32767 ? 32767 : predictor < -32768 ? -32768 : predictor;
        index += indexTable[code];
        // The clamp keeps the next stepTable lookup inside its 89 entries. The index changes only
        // after the current step has been used, so a code affects the step of the following
        // sample.
        index = index < 0 ? 0 : index > 88 ? 88 : index;
        out.push_back(static_cast<std::int16_t>(predictor));
    }
    return out;
}

// A fixture of varied ADPCM bytes: a fixed pseudo-random run (large and small codes, both signs).
Bytes Fixture(std::size_t n) {
    Bytes b;
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        // The product wraps modulo 2^32, which is well defined for unsigned values. Bits 16 to 23
        // are taken because the lowest bits of such a generator repeat after very short runs. A
        // shorter fixture is a prefix of a longer one.
        b.push_back(static_cast<std::uint8_t>(x >> 16));
    }
    return b;
}

// Returns the samples of all channels, interleaved as they are stored. The sound must already be
// decoded to a 16-bit format, since two bytes are read for each value.
std::vector<std::int16_t> Samples16(const SoundSample& s) {
    std::vector<std::int16_t> v(s.Count() * s.Channels());
    MemoryBlock* block = s.Samples();
    const auto* p = static_cast<const std::uint8_t*>(block->Lock());
    // Joining the bytes by hand reads little-endian data on any host and needs no alignment of the
    // block.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::int16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    block->Unlock();
    return v;
}

class Samples : public ::testing::Test {
protected:
    // Both settings are global. Restoring them here also covers a test that leaves early through a
    // failed ASSERT, so the next test starts with 16-bit output and default options.
    void TearDown() override {
        g_soundSampleWidth = 16;
        SetSoundProgramOptions(SoundProgramOptions());
    }
};

// The count is the data size divided by the block alignment, so it counts frames and not single
// values: 4000 bytes at 4 bytes a frame give 1000. The rates 8000, 32000 and 48000 are expected to
// play at 11025, 22050 and 44100.
TEST_F(Samples, WaveRatesAndLayouts) {
    struct Case {
        std::uint16_t channels;
        std::uint32_t rate;
        std::uint16_t align;
        std::uint16_t bits;
        std::uint32_t dataBytes;
        std::int32_t format;
        std::uint16_t playedRate;
        std::uint32_t count;
    } cases[] = {
        {1, 8000, 1, 8, 100, kSound8BitMono, 11025, 100},
        {1, 32000, 2, 16, 100, kSound16BitMono, 22050, 50},
        {1, 48000, 2, 16, 100, kSound16BitMono, 44100, 50},
        {2, 22050, 4, 16, 4000, kSound16BitStereo, 22050, 1000},
        {2, 11025, 2, 8, 100, kSound8BitStereo, 11025, 50},
        {1, 44100, 1, 12, 100, kSound8BitMono, 44100, 100},  // another width keeps the layout
        {3, 22050, 6, 16, 120, kSoundNotPlayable, 0, 0},
    };
    for (const Case& c : cases) {
        WaveSound s(0, nullptr);
        Bytes file = Wave(c.channels, c.rate, c.align, c.bits, Bytes(c.dataBytes, 0x40));
        s.Decode(file.data(), static_cast<std::uint32_t>(file.size()));
        EXPECT_EQ(s.Format(), c.format) << c.rate << " " << c.channels;
        // A rejected sound is checked by its format alone; the zeros in its rate and count columns
        // are not compared.
        if (c.format == kSoundNotPlayable) continue;
        EXPECT_EQ(s.Rate(), c.playedRate) << c.rate;
        EXPECT_EQ(s.Count(), c.count) << c.rate;
    }
}

// The conversion keeps the high byte of each sample and adds 128, turning signed values into
// unsigned ones: 0x12 becomes 146, and 0xF0 becomes 368, which is 112 in a byte. The 4000 data
// bytes shrink to 2000 while the count stays at 1000 frames.
TEST_F(Samples, SixteenBitSoundsBecomeEightBitOnAnEightBitDevice) {
    g_soundSampleWidth = 8;
    Bytes data;
    for (int i = 0; i < 1000; ++i) {
        Put16(data, 0x1234);  // left: high byte 0x12
        Put16(data, 0xF000);  // right: high byte 0xF0
    }
    Bytes file = Wave(2, 22050, 4, 16, data);
    WaveSound s(0, nullptr);
    s.Decode(file.data(), static_cast<std::uint32_t>(file.size()));
    ASSERT_EQ(s.Format(), kSound8BitStereo);
    EXPECT_EQ(s.Count(), 1000u);
    // Checked with ASSERT because the loop below reads 2000 bytes straight from the block.
    ASSERT_EQ(s.Samples()->Size(), 2000u);
    const auto* p = static_cast<const std::uint8_t*>(s.Samples()->Lock());
    for (int i = 0; i < 2000; i += 2) {
        ASSERT_EQ(p[i], 0x12 + 128) << i;
        ASSERT_EQ(p[i + 1], (0xF0 + 128) & 0xFF) << i;
    }
    s.Samples()->Unlock();
}

TEST_F(Samples, BadWaveLengthsAreNotPlayed) {
    const Bytes good = Wave(1, 22050, 2, 16, Bytes(200, 1));
    std::vector<Bytes> bad;
    Bytes claimsMore = good;
    // The RIFF header takes 12 bytes, the "fmt " chunk 8 + 16 and the "data" tag 4, which puts the
    // data size at offset 40. The two changed bytes make it 65535 against the 200 bytes present.
    claimsMore[40] = 0xFF;  // the data chunk's size (low byte) now overruns the resource
    claimsMore[41] = 0xFF;
    bad.push_back(claimsMore);
    Bytes shortFmt = good;
    shortFmt[16] = 8;  // "fmt " of 8 bytes
    bad.push_back(shortFmt);
    bad.push_back(Bytes(good.begin(), good.begin() + 30));           // cut inside "fmt "
    bad.push_back(Wave(1, 22050, 2, 24, Bytes(200, 1)));             // count = bytes, 2 bytes each
    bad.push_back(Wave(1, 22050, 2, 16, Bytes()));                   // no data
    for (const Bytes& b : bad) {
        WaveSound s(0, nullptr);
        s.Decode(b.data(), static_cast<std::uint32_t>(b.size()));
        EXPECT_EQ(s.Format(), kSoundNotPlayable);
    }
    // The unedited file is decoded too, which shows that the rejections above come from the edits
    // and not from the base file.
    WaveSound s(0, nullptr);
    s.Decode(good.data(), static_cast<std::uint32_t>(good.size()));
    EXPECT_EQ(s.Format(), kSound16BitMono);
}

// One ADPCM byte yields two 16-bit samples, so 100 bytes become 200 samples in 400 bytes.
TEST_F(Samples, CompressedSoundsDecodeLikeTheReference) {
    const Bytes adpcm = Fixture(100);
    const Bytes resource = Compressed(adpcm, 100, 400);
    CompressedSound s(0, nullptr);
    s.Decode(resource.data(), static_cast<std::uint32_t>(resource.size()));
    ASSERT_EQ(s.Format(), kSound16BitMono);
    EXPECT_EQ(s.Rate(), 22050);
    EXPECT_EQ(s.Count(), 200u);
    EXPECT_EQ(s.Samples()->Size(), 400u);
    EXPECT_EQ(Samples16(s), ReferenceDecode(adpcm, 200));

    // Lengths that do not fit the resource, or none at all.
    for (const Bytes& b : {Compressed(adpcm, 101, 0), Compressed(adpcm, 0, 0), Compressed(adpcm, 0xFFFFFFF0u, 0),
                           Bytes(resource.begin(), resource.begin() + 20)}) {
        // The stated lengths are one byte too many, zero, and one so close to the 32-bit limit
        // that adding an offset of 16 or more would wrap. The last resource is cut to 20 bytes.
        CompressedSound bad(0, nullptr);
        bad.Decode(b.data(), static_cast<std::uint32_t>(b.size()));
        EXPECT_EQ(bad.Format(), kSoundNotPlayable);
    }

    // The client takes the decoded size from the header, in whole samples, never more than the data.
    SoundProgramOptions client;
    client.compressedSizeFromHeader = true;
    SetSoundProgramOptions(client);
    const struct {
        std::uint32_t stated, count;
    } sized[] = {{400, 200}, {301, 150}, {402, 0}, {0, 0}};
    // A stated size of 301 bytes holds 150 whole samples and the odd byte is dropped. 402 exceeds
    // the 400 bytes that the data can give, and 0 leaves nothing, so both are refused.
    for (const auto& c : sized) {
        const Bytes b = Compressed(adpcm, 100, c.stated);
        CompressedSound t(0, nullptr);
        t.Decode(b.data(), static_cast<std::uint32_t>(b.size()));
        EXPECT_EQ(t.Format(), c.count ? kSound16BitMono : kSoundNotPlayable) << c.stated;
        EXPECT_EQ(t.Count(), c.count) << c.stated;
        if (c.count) {
            // Decoding fewer samples must give the start of the full result, so the reference is
            // run for just that count.
            EXPECT_EQ(Samples16(t), ReferenceDecode(adpcm, c.count)) << c.stated;
        }
    }
}

TEST(Adpcm, DecodesTheWorkedExampleAndEightBitOutput) {
    const std::uint8_t in[1] = {0x07};
    std::uint8_t out[4] = {};
    AdpcmCodec c;
    AdpcmCodec::Init(c, 16);
    c.input = in;
    c.inputSize = 1;
    c.output = out;
    c.outputSize = 4;
    // The second argument counts output bytes, so 2 asks for one 16-bit sample. The input byte
    // holds two codes, and the codec must keep the unused high nibble for the next call.
    ASSERT_TRUE(AdpcmCodec::Decode(c, 2));
    EXPECT_EQ(out[0] | (out[1] << 8), 11);
    EXPECT_EQ(c.stepIndex, 8);
    EXPECT_EQ(c.step, 16);
    ASSERT_TRUE(AdpcmCodec::Decode(c, 2));
    // The high nibble is code 0 at step 16: the difference is 16 >> 3 = 2, so 11 becomes 13 and
    // the index falls from 8 to 7.
    EXPECT_EQ(out[2] | (out[3] << 8), 13);
    EXPECT_EQ(c.stepIndex, 7);
    // No input left: nothing more is written.
    EXPECT_FALSE(AdpcmCodec::Decode(c, 2));

    const Bytes fixture = Fixture(64);
    std::vector<std::uint8_t> eight(128);
    AdpcmCodec e;
    AdpcmCodec::Init(e, 8);
    e.input = fixture.data();
    e.inputSize = 64;
    e.output = eight.data();
    e.outputSize = 128;
    // With 8-bit output each code fills one byte, so 64 input bytes give 128.
    ASSERT_TRUE(AdpcmCodec::Decode(e, 128));
    const auto reference = ReferenceDecode(fixture, 128);
    for (int i = 0; i < 128; ++i) {
        ASSERT_EQ(eight[i], static_cast<std::uint8_t>((static_cast<std::uint16_t>(reference[i]) >> 8) + 128)) << i;
    }
}

// The encoder is judged by what the reference decoder makes of its output, so a matching mistake
// in the engine's own decoder cannot hide an error.
TEST(Adpcm, EncoderFollowsASignal) {
    std::vector<std::int16_t> signal;
    for (int i = 0; i < 2000; ++i) signal.push_back(static_cast<std::int16_t>(12000 * std::sin(i * 0.03)));
    Bytes coded(1000);
    AdpcmCodec enc;
    AdpcmCodec::Init(enc, 16);
    enc.output = coded.data();
    enc.outputSize = 1000;
    ASSERT_TRUE(AdpcmCodec::Encode(enc, signal.data(), 2000));
    EXPECT_EQ(enc.outputPosition, 1000u);
    const auto decoded = ReferenceDecode(coded, 2000);
    double error = 0;
    // The first 100 samples are left out because the codec starts at the smallest step, 7, while
    // this signal moves by up to about 360 a sample; the step needs time to grow.
    for (int i = 100; i < 2000; ++i) error = std::max(error, std::fabs(decoded[i] - signal[i]));
    EXPECT_LT(error, 600);
}

}  // namespace

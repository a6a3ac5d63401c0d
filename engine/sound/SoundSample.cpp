#include "engine/sound/SoundSample.h"

#include "engine/app/EngineGlobals.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/MemoryBlock.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/sound/AdpcmCodec.h"
#include "engine/sound/SoundOptions.h"
#include "platform/mmsystem.h"

SoundSample::SoundSample(int type, int id, ResourceLibrary* library) : ResourceHandle(type, id, library) {}

SoundSample::~SoundSample() {
    delete samples_;
    samples_ = nullptr;
}

void* SoundSample::Data() { return samples_; }

void SoundSample::Release() {
    if (Library()) Library()->Release(this);
}

std::uint32_t SoundSample::FrameBytes(std::int32_t format) {
    switch (format) {
    case kSound8BitMono:
        return 1;
    case kSound8BitStereo:
    case kSound16BitMono:
        return 2;
    case kSound16BitStereo:
        return 4;
    default:
        return 0;
    }
}

std::int32_t SoundSample::PlayTicks() const {
    if (rate_ == 0) return 15;
    return static_cast<std::int32_t>(static_cast<double>(count_) / rate_ * 60.0 + 15.0);
}

void SoundSample::SetSamples(MemoryBlock* samples, std::int32_t format, std::uint16_t rate, std::uint32_t count) {
    delete samples_;
    samples_ = samples;
    format_ = format;
    rate_ = rate;
    count_ = count;
    // The mixer plays count x frame bytes from the block: a count the block cannot hold is refused.
    const std::uint64_t needed = static_cast<std::uint64_t>(count) * FrameBytes(format);
    if (!samples_ || samples_->Size() == 0 || FrameBytes(format) == 0 || count == 0 || needed > samples_->Size()) {
        format_ = kSoundNotPlayable;
    }
}

void SoundSample::ConvertTo8Bit() {
    if (format_ != kSound16BitMono && format_ != kSound16BitStereo) return;
    if (SoundOptions().traceConversion) DebugTrace("Converting 16bit sound to 8bit.\n");
    auto* data = samples_ ? static_cast<std::uint8_t*>(samples_->Lock()) : nullptr;
    if (!data) return;
    const std::uint32_t values = count_ * Channels();
    for (std::uint32_t i = 0; i < values; ++i) data[i] = static_cast<std::uint8_t>(data[2 * i + 1] + 128);
    samples_->Unlock();
    samples_->Resize(values);
    format_ = format_ == kSound16BitMono ? kSound8BitMono : kSound8BitStereo;
}

void SoundSample::ConvertForDevice() {
    if (g_soundSampleWidth == 8 && (format_ == kSound16BitMono || format_ == kSound16BitStereo)) ConvertTo8Bit();
}

// ---------------------------------------------------------------- WAVE

namespace {

std::uint16_t Le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}

std::uint32_t Le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(u[0]) | (static_cast<std::uint32_t>(u[1]) << 8) |
           (static_cast<std::uint32_t>(u[2]) << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}

std::uint16_t StandardRate(std::uint32_t samplesPerSecond) {
    const auto rate = static_cast<std::uint16_t>(samplesPerSecond);
    if (rate == 11025 || rate == 22050 || rate == 44100) return rate;
    if (rate >= 44100) return 44100;
    if (rate >= 22050) return 22050;
    return 11025;
}

// Closes the memory file whichever way decoding ends.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* bytes, std::uint32_t size) {
        MMIOINFO info{};
        info.fccIOProc = FOURCC_MEM;
        info.pchBuffer = const_cast<char*>(reinterpret_cast<const char*>(bytes));
        info.cchBuffer = static_cast<LONG>(size);
        if (bytes && size > 0 && size <= 0x7FFFFFFFu) handle_ = mmioOpenA(nullptr, &info, MMIO_READ);
    }
    ~MemoryFile() {
        if (handle_) mmioClose(handle_, 0);
    }
    HMMIO Handle() const { return handle_; }

private:
    HMMIO handle_ = nullptr;
};

}  // namespace

WaveSound::WaveSound(int id, ResourceLibrary* library) : SoundSample(kResourceSound, id, library) {
    found_ = RawData() != nullptr;
    if (found_) Decode(RawData(), Size());
    FreeData();
}

bool WaveSound::Decode(const std::uint8_t* bytes, std::uint32_t size) {
    MemoryFile file(bytes, size);
    HMMIO h = file.Handle();
    if (!h) return false;
    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    if (mmioDescend(h, &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR) return false;
    MMCKINFO chunk{};
    chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(h, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR || chunk.cksize < 16) return false;
    char fmt[16];
    if (mmioRead(h, fmt, 16) != 16) return false;
    const std::uint16_t channels = Le16(fmt + 2);
    const std::uint32_t samplesPerSecond = Le32(fmt + 4);
    const std::uint16_t blockAlign = Le16(fmt + 12);
    const std::uint16_t bitsPerSample = Le16(fmt + 14);

    std::int32_t format = kSoundNotPlayable;
    if (channels == 1 && blockAlign == 1) format = kSound8BitMono;
    else if (channels == 1 && blockAlign == 2) format = kSound16BitMono;
    else if (channels == 2 && blockAlign == 2) format = kSound8BitStereo;
    else if (channels == 2 && blockAlign == 4) format = kSound16BitStereo;
    const std::uint16_t rate = StandardRate(samplesPerSecond);

    if (mmioAscend(h, &chunk, 0) != MMSYSERR_NOERROR) return false;
    chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(h, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return false;
    const std::uint32_t bytesOfData = chunk.cksize;
    // A data chunk that claims more than the resource holds is not played.
    if (bytesOfData == 0 || static_cast<std::uint64_t>(chunk.dwDataOffset) + bytesOfData > size) return false;
    auto* block = new MemoryBlock(bytesOfData);
    if (!block) return false;
    void* target = block->Lock();
    if (!target || mmioRead(h, static_cast<char*>(target), static_cast<LONG>(bytesOfData)) != static_cast<LONG>(bytesOfData)) {
        delete block;
        return false;
    }
    block->Unlock();

    std::uint32_t count = bytesOfData;
    if (bitsPerSample == 8) {
        format = channels == 2 ? kSound8BitStereo : kSound8BitMono;
        count = channels == 2 ? bytesOfData / 2 : bytesOfData;
    } else if (bitsPerSample == 16) {
        format = channels == 2 ? kSound16BitStereo : kSound16BitMono;
        count = channels == 2 ? bytesOfData / 4 : bytesOfData / 2;
    }
    SetSamples(block, format, rate, count);
    ConvertForDevice();
    return format_ != kSoundNotPlayable;
}

// ---------------------------------------------------------------- CMP

CompressedSound::CompressedSound(int id, ResourceLibrary* library) : SoundSample(kResourceCompressed, id, library) {
    found_ = RawData() != nullptr;
    if (found_) Decode(RawData(), Size());
    FreeData();
}

bool CompressedSound::Decode(const std::uint8_t* bytes, std::uint32_t size) {
    constexpr std::uint32_t kHeader = 32;
    if (!bytes || size < kHeader) return false;
    const std::uint32_t compressed = Le32(reinterpret_cast<const char*>(bytes) + 4);
    if (compressed == 0 || compressed > size - kHeader) return false;
    std::uint64_t outputBytes = 4ull * compressed;
    if (SoundOptions().compressedSizeFromHeader) {
        // The stated size may not ask for more samples than the data holds (two per byte).
        outputBytes = Le32(reinterpret_cast<const char*>(bytes) + 8) & ~1ull;
        if (outputBytes == 0 || outputBytes > 4ull * compressed) return false;
    }
    if (outputBytes > 0xFFFFFFFFull) return false;
    auto* block = new MemoryBlock(static_cast<std::uint32_t>(outputBytes));
    if (!block) return false;
    auto* out = static_cast<std::uint8_t*>(block->Lock());
    if (!out) {
        delete block;
        return false;
    }
    AdpcmCodec codec;
    AdpcmCodec::Init(codec, 16);
    codec.input = bytes + kHeader;
    codec.inputSize = compressed;
    codec.output = out;
    codec.outputSize = static_cast<std::uint32_t>(outputBytes);
    AdpcmCodec::Decode(codec, static_cast<std::uint32_t>(outputBytes));
    block->Unlock();
    SetSamples(block, kSound16BitMono, 22050, static_cast<std::uint32_t>(outputBytes / 2));
    ConvertForDevice();
    return format_ != kSoundNotPlayable;
}

// ---------------------------------------------------------------- the library's sound factory

namespace {

ResourceHandle* MakeSound(int, int id, ResourceLibrary* library) {
    // A compressed resource that the packs hold is the sound, even when it cannot be played.
    auto* compressed = new CompressedSound(id, library);
    if (compressed && compressed->Found()) return compressed;
    delete compressed;
    return new WaveSound(id, library);
}

}  // namespace

void RegisterSoundResources() { ResourceLibrary::SetFactory(kResourceSound, MakeSound); }

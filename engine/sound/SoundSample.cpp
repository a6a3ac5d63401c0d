/*
 * Turns WAVE and compressed resources into PCM samples held in a MemoryBlock. A constructor takes
 * the raw resource bytes and Decode writes the samples into a new block. SetSamples then takes
 * that block over and checks that it can hold the stated frames, and ConvertForDevice narrows it
 * to 8 bits when the device needs that. The factory at the end tries the compressed form of an id
 * first and the wave form second.
 */
#include "engine/sound/SoundSample.h"

#include <cstring>

#include "engine/app/EngineGlobals.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/MemoryBlock.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/sound/CompressedFormat.h"
#include "engine/sound/SoundOptions.h"
#include "engine/sound/WaveFormat.h"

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
        // SetSamples treats this 0 as a refusal, so a format outside 1 to 4 ends up not playable.
        return 0;
    }
}

std::int32_t SoundSample::PlayTicks() const {
    // A zero rate would divide by zero below, so only the fixed 15 ticks remain. Otherwise 22050
    // frames at 22050 Hz last 1.0 x 60 + 15 = 75 ticks.
    if (rate_ == 0) return 15;
    return static_cast<std::int32_t>(static_cast<double>(count_) / rate_ * 60.0 + 15.0);
}

void SoundSample::SetSamples(MemoryBlock* samples, std::int32_t format, std::uint16_t rate, std::uint32_t count) {
    // The block held so far goes first, so the one passed in must be a different block.
    delete samples_;
    samples_ = samples;
    format_ = format;
    rate_ = rate;
    count_ = count;
    // The mixer plays count x frame bytes from the block: a count the block cannot hold is refused.
    const std::uint64_t needed = static_cast<std::uint64_t>(count) * FrameBytes(format);
    if (!samples_ || samples_->Size() == 0 || FrameBytes(format) == 0 || count == 0 || needed > samples_->Size()) {
        // Only the format is reset. The block, rate and count stay, so Data() may return memory
        // even for a sample that is not playable.
        format_ = kSoundNotPlayable;
    }
}

void SoundSample::ConvertTo8Bit() {
    if (format_ != kSound16BitMono && format_ != kSound16BitStereo) return;
    if (SoundOptions().traceConversion) DebugTrace("Converting 16bit sound to 8bit.\n");
    auto* data = samples_ ? static_cast<std::uint8_t*>(samples_->Lock()) : nullptr;
    if (!data) return;
    const std::uint32_t values = count_ * Channels();
    // Works in place from the front: value i is read from byte 2i + 1, which lies past every byte
    // written so far. The high byte is signed and adding 128 makes it unsigned, so 0x80 becomes 0,
    // 0x00 becomes 128 and 0x7F becomes 255.
    for (std::uint32_t i = 0; i < values; ++i) data[i] = static_cast<std::uint8_t>(data[2 * i + 1] + 128);
    samples_->Unlock();
    // One byte per value is left. count_ is in frames and needs no change.
    samples_->Resize(values);
    format_ = format_ == kSound16BitMono ? kSound8BitMono : kSound8BitStereo;
}

void SoundSample::ConvertForDevice() {
    if (g_soundSampleWidth == 8 && (format_ == kSound16BitMono || format_ == kSound16BitStereo)) ConvertTo8Bit();
}

// ---------------------------------------------------------------- WAVE

WaveSound::WaveSound(int id, ResourceLibrary* library) : SoundSample(kResourceSound, id, library) {
    // Set before decoding, so a damaged resource still counts as found.
    found_ = RawData() != nullptr;
    if (found_) Decode(RawData(), Size());
    FreeData();
}

bool WaveSound::Decode(const std::uint8_t* bytes, std::uint32_t size) {
    WaveLayout layout;
    if (!ReadWaveLayout(bytes, size, &layout)) return false;
    auto* block = new MemoryBlock(layout.dataBytes);
    if (!block) return false;
    void* target = block->Lock();
    if (!target) {
        delete block;
        return false;
    }
    std::memcpy(target, bytes + layout.dataOffset, layout.dataBytes);
    block->Unlock();
    // The sample owns the block from here on. The conversion must come after this call, because it
    // works on format_ and samples_.
    SetSamples(block, layout.format, layout.rate, layout.count);
    ConvertForDevice();
    return format_ != kSoundNotPlayable;
}

// ---------------------------------------------------------------- CMP

CompressedSound::CompressedSound(int id, ResourceLibrary* library) : SoundSample(kResourceCompressed, id, library) {
    found_ = RawData() != nullptr;
    // The result is not needed here: a failed decode leaves format_ at not playable.
    if (found_) Decode(RawData(), Size());
    FreeData();
}

bool CompressedSound::Decode(const std::uint8_t* bytes, std::uint32_t size) {
    CompressedLayout layout;
    if (!ReadCompressedLayout(bytes, size, SoundOptions().compressedSizeFromHeader, &layout)) return false;
    auto* block = new MemoryBlock(layout.outputBytes);
    if (!block) return false;
    auto* out = static_cast<std::uint8_t*>(block->Lock());
    if (!out) {
        delete block;
        return false;
    }
    DecodeCompressed(bytes, layout, out);
    block->Unlock();
    // Two bytes make one mono frame, so 44100 output bytes give 22050 frames, one second of sound.
    SetSamples(block, kSound16BitMono, 22050, layout.outputBytes / 2);
    ConvertForDevice();
    return format_ != kSoundNotPlayable;
}

// ---------------------------------------------------------------- the library's sound factory

namespace {

// The type argument is ignored: the compressed try uses its own resource type with the same id.
ResourceHandle* MakeSound(int, int id, ResourceLibrary* library) {
    // A compressed resource that the packs hold is the sound, even when it cannot be played.
    auto* compressed = new CompressedSound(id, library);
    if (compressed && compressed->Found()) return compressed;
    delete compressed;
    return new WaveSound(id, library);
}

}  // namespace

void RegisterSoundResources() { ResourceLibrary::SetFactory(kResourceSound, MakeSound); }

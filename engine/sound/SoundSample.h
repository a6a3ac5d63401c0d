// A sound resource: PCM data in one movable block, the facts the mixer needs (layout, rate,
// length) and the settings of its current play (loops, pan, priority, end tick). Shared through
// the resource library and reference-counted there.
#pragma once

#include <cstdint>

#include "engine/resource/ResourceHandle.h"

class MemoryBlock;

// 0 not playable, then 8-bit mono, 8-bit stereo, 16-bit mono, 16-bit stereo.
enum SoundFormat : std::int32_t {
    kSoundNotPlayable = 0,
    kSound8BitMono = 1,
    kSound8BitStereo = 2,
    kSound16BitMono = 3,
    kSound16BitStereo = 4,
};

class SoundSample : public ResourceHandle {
public:
    SoundSample(int type, int id, ResourceLibrary* library);
    // Deletes the samples block.
    ~SoundSample() override;

    // The samples block (null when there is none).
    void* Data() override;
    MemoryBlock* Samples() const { return samples_; }
    // Gives the sample back to its library.
    void Release();

    // 16-bit samples become 8-bit unsigned ones (high byte + 128); formats 3 and 4 become 1 and 2.
    void ConvertTo8Bit();

    std::int32_t Format() const { return format_; }
    std::uint16_t Rate() const { return rate_; }
    // In sample frames (one sample per channel).
    std::uint32_t Count() const { return count_; }
    // Bytes per frame of a format: 1, 2, 2, 4; 0 for format 0.
    static std::uint32_t FrameBytes(std::int32_t format);
    std::uint32_t FrameBytes() const { return FrameBytes(format_); }
    std::uint16_t Channels() const { return (format_ == kSound8BitStereo || format_ == kSound16BitStereo) ? 2 : 1; }
    std::uint16_t Bits() const { return format_ >= kSound16BitMono ? 16 : 8; }
    // Ticks one play counts as lasting: trunc(count / rate x 60 + 15).
    std::int32_t PlayTicks() const;

    std::int32_t LoopCount() const { return loopCount_; }
    void SetLoopCount(std::int32_t loops) { loopCount_ = loops; }
    std::int32_t Pan() const { return pan_; }
    void SetPan(std::int32_t pan) { pan_ = pan; }
    std::int32_t Priority() const { return priority_; }
    void SetPriority(std::int32_t priority) { priority_ = priority; }
    std::int32_t EndTick() const { return endTick_; }
    void SetEndTick(std::int32_t tick) { endTick_ = tick; }
    // Whether the packs held the resource (playable or not).
    bool Found() const { return found_; }

protected:
    // Takes over a block of PCM data; a layout that does not fit the block leaves the sample
    // not playable.
    void SetSamples(MemoryBlock* samples, std::int32_t format, std::uint16_t rate, std::uint32_t count);
    // The 8-bit conversion when the sound device takes only 8-bit samples.
    void ConvertForDevice();

    std::int32_t format_ = kSoundNotPlayable;
    std::uint16_t rate_ = 0;
    std::uint32_t count_ = 0;
    MemoryBlock* samples_ = nullptr;
    std::int32_t loopCount_ = 0;
    std::int32_t pan_ = -1;
    std::int32_t priority_ = 0;
    std::int32_t endTick_ = -1;
    bool found_ = false;
};

// The sound made from a RIFF WAVE resource (type 2).
class WaveSound : public SoundSample {
public:
    WaveSound(int id, ResourceLibrary* library);
    ~WaveSound() override = default;

    // Decodes the bytes of a RIFF WAVE file into the sample (used for the resource's bytes).
    bool Decode(const std::uint8_t* bytes, std::uint32_t size);
};

// The sound made from a "CMP " resource (type 15): IMA ADPCM, mono, 22050 Hz.
class CompressedSound : public SoundSample {
public:
    CompressedSound(int id, ResourceLibrary* library);
    ~CompressedSound() override = default;

    bool Decode(const std::uint8_t* bytes, std::uint32_t size);
};

// Makes the sound objects for the resource library: the compressed form when the packs hold one,
// else the wave form. Installed by the mixer; safe to call more than once.
void RegisterSoundResources();

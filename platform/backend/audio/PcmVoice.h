// One voice of PCM data resampled into the layer's stereo mix. Header-only, so that the sound kit
// library (a separate shared object) mixes exactly the way the layer's own waveOut voice does.
#pragma once

#include <cstdint>

namespace platform::audio {

// What a voice plays: 8-bit unsigned or 16-bit signed little-endian, one or two channels.
struct PcmFormat {
    std::uint32_t rate = 22050;
    std::uint16_t channels = 1;
    std::uint16_t bits = 16;

    std::uint32_t BlockAlign() const { return static_cast<std::uint32_t>(channels) * (bits / 8u); }
    bool Valid() const {
        return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= 1000 && rate <= 192000;
    }
};

// Steps through a buffer of frames at the source rate while the mix advances at its own rate
// (nearest frame; 16.16 fixed-point step). The caller decides what happens at the end.
class PcmCursor {
public:
    void Start(const PcmFormat& format, std::uint32_t mixRate) {
        format_ = format;
        step_ = static_cast<std::uint32_t>((static_cast<std::uint64_t>(format.rate) << 16) / mixRate);
        if (step_ == 0) step_ = 1;
        frame_ = 0;
        frac_ = 0;
    }
    // Restarts at frame 0 of the next buffer, keeping the phase that ran past the old one's end.
    void Rewind(std::uint64_t framesPastEnd) { frame_ = framesPastEnd; }

    // Reads the current frame as two 16-bit values.
    void Read(const std::uint8_t* data, std::int32_t& left, std::int32_t& right) const {
        const std::uint8_t* p = data + frame_ * format_.BlockAlign();
        if (format_.bits == 8) {
            left = (static_cast<std::int32_t>(p[0]) - 128) << 8;
            right = format_.channels == 2 ? (static_cast<std::int32_t>(p[1]) - 128) << 8 : left;
        } else {
            left = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
            right = format_.channels == 2 ? static_cast<std::int16_t>(static_cast<std::uint16_t>(p[2] | (p[3] << 8)))
                                          : left;
        }
    }
    // Moves on by one mix frame; returns the number of source frames passed.
    std::uint32_t Advance() {
        frac_ += step_;
        const std::uint32_t whole = frac_ >> 16;
        frac_ &= 0xFFFF;
        frame_ += whole;
        return whole;
    }
    std::uint64_t Frame() const { return frame_; }
    const PcmFormat& Format() const { return format_; }

private:
    PcmFormat format_;
    std::uint32_t step_ = 1 << 16;
    std::uint32_t frac_ = 0;
    std::uint64_t frame_ = 0;
};

// Adds one value to a stereo accumulator pair with the voice's gains (1.0 = 1 << 15).
inline void MixFrame(std::int32_t* mix, std::int32_t left, std::int32_t right, std::int32_t gainLeft,
                     std::int32_t gainRight) {
    mix[0] += static_cast<std::int32_t>((static_cast<std::int64_t>(left) * gainLeft) >> 15);
    mix[1] += static_cast<std::int32_t>((static_cast<std::int64_t>(right) * gainRight) >> 15);
}

}  // namespace platform::audio

// The headless audio output: the stream is consumed in step with the layer's clock, and what it
// carries is recorded to the WAV file named by PLATFORM_AUDIO_CAPTURE (16-bit stereo at the mix
// rate; frame n is heard n / rate seconds after the process started). The header's sizes are
// rewritten after every write, so the file is complete even when the process ends abruptly.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/audio/AudioStream.h"
#include "platform/src/internal/Internal.h"

namespace platform::audio {
namespace {

void PutLe32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

void PutLe16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

class WavCapture {
public:
    explicit WavCapture(const std::string& path) {
        file_ = std::fopen(path.c_str(), "wb");
        if (!file_) return;
        std::uint8_t header[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
        PutLe32(header + 16, 16);
        PutLe16(header + 20, 1);  // PCM
        PutLe16(header + 22, 2);
        PutLe32(header + 24, kMixRate);
        PutLe32(header + 28, kMixRate * 4);
        PutLe16(header + 32, 4);
        PutLe16(header + 34, 16);
        header[36] = 'd';
        header[37] = 'a';
        header[38] = 't';
        header[39] = 'a';
        std::fwrite(header, 1, sizeof header, file_);
        std::fflush(file_);
    }
    ~WavCapture() {
        if (file_) std::fclose(file_);
    }

    void Write(const std::int16_t* frames, std::uint32_t count) {
        if (!file_ || count == 0) return;
        bytes_.resize(static_cast<std::size_t>(count) * 4);
        for (std::size_t i = 0; i < static_cast<std::size_t>(count) * 2; ++i) {
            PutLe16(&bytes_[i * 2], static_cast<std::uint16_t>(frames[i]));
        }
        std::fwrite(bytes_.data(), 1, bytes_.size(), file_);
        dataBytes_ += static_cast<std::uint32_t>(bytes_.size());
    }

    // Rewrites the two sizes of the header and flushes.
    void Commit() {
        if (!file_) return;
        std::uint8_t size[4];
        PutLe32(size, 36 + dataBytes_);
        std::fseek(file_, 4, SEEK_SET);
        std::fwrite(size, 1, 4, file_);
        PutLe32(size, dataBytes_);
        std::fseek(file_, 40, SEEK_SET);
        std::fwrite(size, 1, 4, file_);
        std::fseek(file_, 0, SEEK_END);
        std::fflush(file_);
    }

private:
    std::FILE* file_ = nullptr;
    std::uint32_t dataBytes_ = 0;
    std::vector<std::uint8_t> bytes_;
};

class HeadlessOutput : public Output {
public:
    HeadlessOutput() {
        const std::string path = Switch("PLATFORM_AUDIO_CAPTURE");
        if (!path.empty()) capture_ = new WavCapture(path);
    }

    // Renders every frame that the clock has passed since the last call.
    void Pump() override {
        if (pumping_) return;
        pumping_ = true;
        const std::uint64_t target = static_cast<std::uint64_t>(ElapsedMs()) * kMixRate / 1000;
        bool wrote = false;
        while (rendered_ < target) {
            const std::uint32_t n = static_cast<std::uint32_t>(std::min<std::uint64_t>(target - rendered_, kChunk));
            RenderFrames(buffer_, n);
            if (capture_) capture_->Write(buffer_, n);
            rendered_ += n;
            wrote = true;
        }
        if (wrote && capture_) capture_->Commit();
        pumping_ = false;
    }

    void Finish() override {
        Pump();
        if (capture_) capture_->Commit();
    }

private:
    static constexpr std::uint32_t kChunk = 2048;
    WavCapture* capture_ = nullptr;  // kept to the end of the process
    std::uint64_t rendered_ = 0;
    bool pumping_ = false;
    std::int16_t buffer_[kChunk * 2] = {};
};

}  // namespace

Output* OpenHeadlessOutput() { return new HeadlessOutput; }

}  // namespace platform::audio

// An AVI file of uncompressed 8-bit video, read whole: the frame size, the palette, the time of
// one frame and where each frame's pixels lie. Other streams (sound) are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace platform {

struct AviMovie {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;  // rows are stored bottom-up, each padded to 4 bytes
    std::uint32_t microsecondsPerFrame = 66667;
    RGBQUAD palette[256] = {};
    int colours = 256;
    struct Frame {
        std::uint32_t offset;
        std::uint32_t size;
    };
    std::vector<Frame> frames;

    std::uint32_t Stride() const { return (static_cast<std::uint32_t>(width) + 3u) & ~3u; }
    const std::uint8_t* Pixels(std::size_t frame) const { return bytes.data() + frames[frame].offset; }
};

// False for a file that is missing, damaged, or not uncompressed 8-bit video.
bool ReadAviMovie(const std::string& hostPath, AviMovie& movie, bool* missing);
// The same over the file's bytes, already in `movie.bytes`.
bool ParseAviMovie(AviMovie& movie);

}  // namespace platform

// Movies ("poker.avi") read through mmio over memory: any bytes give either no movie or one whose
// every frame lies in the bytes, and every byte of every frame is read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/src/internal/Internal.h"
#include "platform/src/mm/AviFile.h"

// mmio opens memory only here; file names never map.
std::string platform::HostPath(const char*) { return {}; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    platform::AviMovie movie;
    movie.bytes.assign(data, data + size);
    if (!platform::ParseAviMovie(movie)) return 0;
    if (movie.width <= 0 || movie.height <= 0 || movie.colours < 1 || movie.colours > 256 || movie.frames.empty())
        __builtin_trap();
    const std::uint32_t frameBytes = movie.Stride() * static_cast<std::uint32_t>(movie.height);
    volatile std::uint32_t sum = 0;
    for (std::size_t f = 0; f < movie.frames.size(); ++f) {
        if (movie.frames[f].size < frameBytes) __builtin_trap();
        const std::uint8_t* pixels = movie.Pixels(f);
        for (std::uint32_t i = 0; i < frameBytes; ++i) sum = sum + pixels[i];
    }
    return 0;
}

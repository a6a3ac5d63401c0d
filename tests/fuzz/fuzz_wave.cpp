// RIFF WAVE sounds: any bytes give either no playable sound or a layout whose frames all lie in
// the bytes, and every one of them is read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/sound/WaveFormat.h"
#include "platform/src/internal/Internal.h"

// mmio opens memory only here; file names never map.
std::string platform::HostPath(const char*) { return {}; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0x7FFFFFFF) return 0;
    WaveLayout layout;
    if (!ReadWaveLayout(data, static_cast<std::uint32_t>(size), &layout)) return 0;
    const std::uint32_t frameBytes = layout.format == 1 ? 1 : layout.format == 4 ? 4 : 2;
    volatile std::uint32_t sum = 0;
    for (std::uint32_t i = 0; i < layout.count * frameBytes; ++i) sum = sum + data[layout.dataOffset + i];
    return 0;
}

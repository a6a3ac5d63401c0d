// A "BTMP" picture resource: header checks, then raw rows or RLE8 into a picture-sized block.
#include <cstdint>
#include <vector>

#include "engine/graphics/BtmpFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    BtmpInfo info;
    if (!ParseBtmp(data, static_cast<std::uint32_t>(size), &info)) return 0;
    // Large pictures are legal; keep the fuzzer's memory bounded.
    if (static_cast<std::uint64_t>(info.width) * info.height > (1u << 22)) return 0;
    const int stride = (info.width + 3) & ~3;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * info.height);
    std::uint8_t map[256];
    for (int i = 0; i < 256; ++i) map[i] = static_cast<std::uint8_t>(255 - i);
    if (info.compression == kBtmpRaw)
        CopyRawRows(pixels.data(), info.height, stride, info.pixels, map);
    else if (info.compression == kBtmpRle8)
        DecodeRle8(pixels.data(), info.width, info.height, stride, info.pixels, info.pixelBytes, map);
    return 0;
}

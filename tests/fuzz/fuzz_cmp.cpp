// "CMP " sounds (IMA ADPCM) in both programs' readings of the header: the decoder never reads or
// writes outside the resource and the block sized by the header.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sound/CompressedFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 0x7FFFFFFF) return 0;
    CompressedLayout layout;
    // The client reads the decoded size that the header states.
    if (!ReadCompressedLayout(data, static_cast<std::uint32_t>(size), (data[0] & 1) != 0, &layout)) return 0;
    if (layout.outputBytes > (1u << 24)) return 0;
    std::vector<std::uint8_t> out(layout.outputBytes);
    DecodeCompressed(data, layout, out.data());
    return 0;
}

/*
 * Checks the sizes in a compressed sound's header, then decodes the data after it to 16-bit
 * samples.
 */
#include "engine/sound/CompressedFormat.h"

#include "engine/sound/AdpcmCodec.h"

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

bool ReadCompressedLayout(const std::uint8_t* bytes, std::uint32_t size, bool sizeFromHeader, CompressedLayout* layout) {
    CompressedLayout found;
    bool ok = false;
    if (bytes && size >= kCompressedHeaderSize) {
        found.inputBytes = Le32(bytes + 4);
        // Each input byte holds two samples of two bytes; 64 bits keep the product from wrapping.
        std::uint64_t output = 4ull * found.inputBytes;
        if (sizeFromHeader) {
            // An odd size is rounded down to whole samples: with 100 input bytes, 399 becomes 398
            // and passes, while 402 exceeds 400 and fails.
            const std::uint64_t stated = Le32(bytes + 8) & ~1ull;
            ok = stated <= output;
            output = stated;
        } else {
            ok = true;
        }
        // The subtraction cannot wrap, because size was checked against the header above.
        ok = ok && found.inputBytes > 0 && found.inputBytes <= size - kCompressedHeaderSize && output > 0 &&
             output <= 0xFFFFFFFFull;
        found.outputBytes = static_cast<std::uint32_t>(output);
    }
    if (layout) *layout = ok ? found : CompressedLayout{};
    return ok;
}

// Nothing is checked here: the layout must come from a successful ReadCompressedLayout on the same
// bytes, and out must hold outputBytes.
bool DecodeCompressed(const std::uint8_t* bytes, const CompressedLayout& layout, std::uint8_t* out) {
    AdpcmCodec codec;
    AdpcmCodec::Init(codec, 16);
    codec.input = bytes + kCompressedHeaderSize;
    codec.inputSize = layout.inputBytes;
    codec.output = out;
    codec.outputSize = layout.outputBytes;
    return AdpcmCodec::Decode(codec, layout.outputBytes);
}

// A "PAL " resource, and nearest-colour searches in what it gave.
#include <cstdint>

#include "engine/graphics/PaletteFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    RGBQUAD colours[256];
    if (!ParsePalResource(data, static_cast<std::uint32_t>(size), colours)) return 0;
    for (int i = 0; i < 256; i += 17) {
        GammaCorrect(colours[i], 1.1);
        NearestColour(colours, i, 255 - i, (i * 7) & 0xFF);
    }
    return 0;
}

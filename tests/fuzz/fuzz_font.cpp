// "FONT" glyph tables: a table that passes the checks is read whole, and every glyph's advance
// and drawn rectangle is worked out as a label would.
#include <cstddef>
#include <cstdint>

#include "engine/text/FontTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0xFFFFFFFF) return 0;
    FontTable font;
    if (!ParseFontTable(data, static_cast<std::uint32_t>(size), &font)) return 0;
    volatile std::int64_t sum = 0;
    for (int code = 0; code < FontTable::kGlyphs; ++code) {
        const GlyphEntry& g = font.glyphs[code];
        sum = sum + font.Advance(static_cast<std::uint8_t>(code)) + (g.right + font.extraWidth + 1 - g.left) +
              (g.bottom + font.extraHeight + 1 - g.top);
    }
    return 0;
}

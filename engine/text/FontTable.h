// A bitmap font as the "FONT" resource stores it: the glyph sheet's picture id, four metrics and
// one rectangle of the sheet per character code.
#pragma once

#include <cstdint>

struct GlyphEntry {
    // Edges in the sheet, all four inclusive.
    std::uint16_t top = 0;
    std::uint16_t left = 0;
    std::uint16_t bottom = 0;
    std::uint16_t right = 0;
};

struct FontTable {
    static constexpr std::int32_t kGlyphs = 256;
    static constexpr std::uint32_t kHeaderSize = 12;
    static constexpr std::uint32_t kEntrySize = 8;

    std::uint16_t sheetId = 0;
    // Added to every glyph's right and bottom edge when it is drawn, not to its advance.
    std::uint16_t extraWidth = 0;
    std::uint16_t extraHeight = 0;
    // Added to every glyph's advance.
    std::uint16_t spacing = 0;
    std::uint16_t lineHeight = 0;
    std::uint16_t glyphCount = 0;
    // Codes at or above the glyph count keep an all-zero entry.
    GlyphEntry glyphs[kGlyphs];

    // How far a character moves the pen.
    std::int32_t Advance(std::uint8_t code) const {
        const GlyphEntry& g = glyphs[code];
        return static_cast<std::int32_t>(g.right) - g.left + 1 + spacing;
    }
};

// Reads the little-endian resource; false when it is shorter than its header, holds more than
// 256 glyphs or is shorter than its glyph table.
bool ParseFontTable(const std::uint8_t* data, std::uint32_t size, FontTable* font);

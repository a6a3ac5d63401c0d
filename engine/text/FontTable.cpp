/*
 * Reads a font resource of little-endian 16-bit words, a header followed by one entry per glyph,
 * into a FontTable.
 */
#include "engine/text/FontTable.h"

#include "engine/resource/ByteOrder.h"

bool ParseFontTable(const std::uint8_t* data, std::uint32_t size, FontTable* font) {
    if (!data || !font || size < FontTable::kHeaderSize) return false;
    // Filled locally first, so a refused resource leaves the caller's font as it was.
    FontTable parsed;
    parsed.sheetId = ReadLe16(data);
    parsed.extraWidth = ReadLe16(data + 2);
    parsed.extraHeight = ReadLe16(data + 4);
    parsed.spacing = ReadLe16(data + 6);
    parsed.lineHeight = ReadLe16(data + 8);
    parsed.glyphCount = ReadLe16(data + 10);
    // Keeps the index k below inside the glyphs array; the size test after it keeps the entry
    // reads inside the data.
    if (parsed.glyphCount > FontTable::kGlyphs) return false;
    if (size < FontTable::kHeaderSize + FontTable::kEntrySize * parsed.glyphCount) return false;
    for (std::uint32_t k = 0; k < parsed.glyphCount; ++k) {
        const std::uint8_t* entry = data + FontTable::kHeaderSize + FontTable::kEntrySize * k;
        GlyphEntry& g = parsed.glyphs[k];
        g.top = ReadLe16(entry);
        g.left = ReadLe16(entry + 2);
        g.bottom = ReadLe16(entry + 4);
        g.right = ReadLe16(entry + 6);
    }
    *font = parsed;
    return true;
}

// The bitmap fonts of the sample packs: each "FONT" resource with its glyph sheet, a "BTMP"
// picture whose colour 0 is transparent, rendered from an installed free font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/packmaker/content/Content.h"

namespace packmaker {

struct FontStyle {
    std::uint16_t id;
    const char* file;   // in the system's font folders
    int pixelSize;
    std::uint8_t ink;
    // 0: none; else a one-pixel shadow below and to the right, drawn but not advanced.
    std::uint8_t shadow;
};

struct BuiltFont {
    Bytes font;         // the "FONT" resource
    IndexImage sheet;   // the glyph sheet
    std::uint16_t sheetId = 0;
};

// Glyphs of the printable Latin-1 codes; a line feed advances nothing.
bool BuildFont(const FontStyle& style, std::uint16_t sheetId, BuiltFont* font, std::string* error);

// Fonts 2-12 and the picture ids of their sheets.
const std::vector<FontStyle>& SampleFontStyles();
std::uint16_t FontSheetId(std::uint16_t fontId);

// The "FONT" resource of a style and its sheet (the build stops when the font file is missing).
void AddFont(PackWriter& pack, const FontStyle& style);

// Resource group: every sample font.
void AddFonts(PackWriter& pack, Program program);

// Seeds of the font fuzzer: "font" below the folder.
bool WriteFontFuzzSeeds(const std::string& folder);

}  // namespace packmaker

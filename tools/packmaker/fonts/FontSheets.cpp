/*
 * Renders outline fonts into bitmap fonts: a table of character cells plus one palette picture
 * that holds the glyphs. BuildFont goes over the 256 codes twice, first placing the cells to learn
 * the picture's height, then drawing shadow and ink inside them. AddFont stores both results in a
 * pack under linked ids, and AddFonts does so for the whole style table. WriteFontFuzzSeeds also
 * goes through BuildFont but writes just the table bytes to files.
 */
#include "tools/packmaker/fonts/FontSheets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tools/packmaker/fonts/GlyphRaster.h"
#include "tools/packmaker/lib/Raster.h"

namespace packmaker {
namespace {

constexpr int kSheetWidth = 256;
// Columns left blank at the sheet's left edge: the all-zero entries and the line feed draw
// from there.
constexpr int kBlankColumns = 4;
constexpr int kGlyphCount = 256;

// Overwrites two bytes in place, low byte first, so the buffer must already reach past at + 1. The
// id 7802, which is 0x1E7A, becomes 7A 1E.
void Put16(Bytes& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

bool Printable(int code) { return (code >= 32 && code <= 126) || code >= 160; }

// All four edges are inclusive: a cell is right - left + 1 wide, and an untouched entry still
// covers the single pixel at 0, 0.
struct Entry {
    std::uint16_t top = 0, left = 0, bottom = 0, right = 0;
};

}  // namespace

const std::vector<FontStyle>& SampleFontStyles() {
    static const std::vector<FontStyle> styles = {
        {2, "DejaVuSans.ttf", 11, kInk, 0},                        // body text, captions
        {3, "DejaVuSans-Bold.ttf", 11, kInk, 0},                   // highlighted captions
        {4, "DejaVuSans.ttf", 11, kPaper, 0},                      // body text on dark ground
        {5, "DejaVuSans-Bold.ttf", 11, kPaper, Cube(0, 0, 0)},     // table labels over the felt; "5 Card Draw" fits an action line
        {6, "DejaVuSans-Bold.ttf", 12, Cube(5, 5, 1), Cube(0, 0, 0)},
        {7, "DejaVuSans-Bold.ttf", 13, kPaper, Cube(0, 0, 0)},     // titles; the deal panel's line (164 wide) holds "5 Card Draw Lowball"
        {8, "DejaVuSans.ttf", 11, Grey(9), 0},                     // disabled captions
        {9, "DejaVuSans-Bold.ttf", 11, Cube(0, 0, 3), 0},
        {10, "DejaVuSans-Bold.ttf", 11, Cube(5, 5, 3), 0},         // statistics rows, 17 pixels apart
        {11, "DejaVuSansMono.ttf", 11, kInk, 0},
        {12, "DejaVuSans.ttf", 9, kInk, 0},
    };
    return styles;
}

std::uint16_t FontSheetId(std::uint16_t fontId) { return static_cast<std::uint16_t>(7800 + fontId); }

// Fails only when the raster cannot open the font; font is left untouched then, and error may be
// null. A code without a glyph is no failure and keeps its all-zero entry.
bool BuildFont(const FontStyle& style, std::uint16_t sheetId, BuiltFont* font, std::string* error) {
    GlyphRaster raster;
    if (!raster.Open(style.file, style.pixelSize)) {
        if (error) *error = raster.Error();
        return false;
    }
    const int extra = style.shadow ? 1 : 0;
    const int lineHeight = raster.LineHeight();
    const int rowHeight = lineHeight + extra + 1;

    // Place the cells row by row first, to know the sheet's height.
    std::vector<RenderedGlyph> glyphs(kGlyphCount);
    std::vector<bool> present(kGlyphCount, false);
    std::vector<Entry> entries(kGlyphCount);
    int x = kBlankColumns;
    int y = 0;
    for (int code = 0; code < kGlyphCount; ++code) {
        if (!Printable(code) || !raster.Render(static_cast<std::uint32_t>(code), &glyphs[code])) continue;
        // A glyph that does not move the pen still gets one column; otherwise right would fall to
        // left - 1, the form kept for the line feed.
        const int advance = std::max(1, glyphs[code].advance);
        // The cell holds the advance, the shadow column if there is one, and an empty column. An
        // advance of 7 with shadow at x = 4 gives left 4, right 10, shadow in 11, a gap in 12 and
        // the next cell at 13.
        const int cell = advance + extra + 1;
        if (x + cell > kSheetWidth) {
            x = kBlankColumns;
            y += rowHeight;
        }
        present[code] = true;
        entries[code] = Entry{static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(x),
                              static_cast<std::uint16_t>(y + lineHeight - 1), static_cast<std::uint16_t>(x + advance - 1)};
        x += cell;
    }
    // The line feed opens a line without moving the pen: right = left - 1.
    entries['\n'] = Entry{0, 1, 0, 0};

    TextureImage sheet(kSheetWidth, y + rowHeight);
    for (int code = 0; code < kGlyphCount; ++code) {
        if (!present[code]) continue;
        const RenderedGlyph& g = glyphs[code];
        const Entry& e = entries[code];
        const int cellRight = e.right + extra;  // inclusive
        const int cellBottom = e.bottom + extra;
        auto plot = [&](int px, int py, std::uint8_t index) {
            // Ink that overhangs the cell is cut off, or it would show up in a neighbouring glyph;
            // the shadow's column and row still count as inside.
            if (px < e.left || px > cellRight || py < e.top || py > cellBottom) return;
            sheet.Set(px, py, index);
        };
        // The shadow goes down first so that the ink of the second pass covers it where they
        // overlap. Without a shadow colour the loop starts at pass 1.
        for (int pass = style.shadow ? 0 : 1; pass < 2; ++pass) {
            const int shift = pass == 0 ? 1 : 0;
            for (int gy = 0; gy < g.height; ++gy)
                for (int gx = 0; gx < g.width; ++gx)
                    if (g.ink[static_cast<std::size_t>(gy) * g.width + gx])
                        plot(e.left + g.left + gx + shift, e.top + raster.Ascender() - g.top + gy + shift,
                             pass == 0 ? style.shadow : style.ink);
        }
    }

    // Twelve header bytes, then eight per code: 2060 in all, with the entry of code 65 at 12 + 520
    // = 532.
    Bytes bytes(12 + 8 * kGlyphCount, 0);
    Put16(bytes, 0, sheetId);
    Put16(bytes, 2, static_cast<std::uint16_t>(extra));
    Put16(bytes, 4, static_cast<std::uint16_t>(extra));
    Put16(bytes, 6, 0);
    Put16(bytes, 8, static_cast<std::uint16_t>(lineHeight));
    Put16(bytes, 10, kGlyphCount);
    for (int code = 0; code < kGlyphCount; ++code) {
        const std::size_t at = 12 + 8 * static_cast<std::size_t>(code);
        Put16(bytes, at, entries[code].top);
        Put16(bytes, at + 2, entries[code].left);
        Put16(bytes, at + 4, entries[code].bottom);
        Put16(bytes, at + 6, entries[code].right);
    }
    font->font = std::move(bytes);
    // Uncovered pixels stay 0, which the blits leave out.
    font->sheet = Flatten(sheet);
    font->sheetId = sheetId;
    return true;
}

void AddFont(PackWriter& pack, const FontStyle& style) {
    BuiltFont font;
    std::string error;
    if (!BuildFont(style, FontSheetId(style.id), &font, &error)) {
        // The build cannot make a usable installation without its fonts.
        std::fprintf(stderr, "packmaker: font %u: %s\n", static_cast<unsigned>(style.id), error.c_str());
        std::exit(1);
    }
    // The table's first field names the sheet, so the picture must be added under font.sheetId for
    // the two to match.
    pack.Add("FONT", style.id, font.font);
    pack.Add("BTMP", font.sheetId, EncodeBtmp(font.sheet, GamePalette(), BtmpCompression::Raw));
}

void AddFonts(PackWriter& pack, Program) {
    for (const FontStyle& style : SampleFontStyles()) AddFont(pack, style);
}

bool WriteFontFuzzSeeds(const std::string& folder) {
    const std::filesystem::path dir = std::filesystem::path(folder) / "font";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    bool ok = true;
    // These are positions in the table, not font ids: 0 is font 2, which has no shadow, and 3 is
    // font 5, which names a shadow colour.
    for (const FontStyle& style : {SampleFontStyles()[0], SampleFontStyles()[3]}) {
        BuiltFont font;
        std::string reason;
        if (!BuildFont(style, FontSheetId(style.id), &font, &reason)) {
            std::fprintf(stderr, "packmaker: font seed: %s\n", reason.c_str());
            return false;
        }
        std::ofstream out(dir / ("font" + std::to_string(style.id) + ".fnt"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(font.font.data()), static_cast<std::streamsize>(font.font.size()));
        ok &= out.good();
    }
    return ok;
}

}  // namespace packmaker

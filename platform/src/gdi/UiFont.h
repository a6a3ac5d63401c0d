// The layer's own small bitmap font for captions, menus and message boxes (drawn by hand for this
// project; see platform/README.md).
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

class Canvas;

class UiFont {
public:
    static constexpr int kRows = 9;          // glyph box: 7 rows above the baseline, 2 below
    static constexpr int kLineHeight = 13;   // distance between lines of text
    static constexpr int kUnderlineRow = 7;  // mnemonic underline, just below the baseline

    static const UiFont& Get();

    // Text is decoded as UTF-8 where it forms valid sequences, otherwise byte by byte as Latin-1
    // (the programs' "A" strings).
    static std::uint32_t NextCodePoint(std::string_view text, std::size_t& at);

    int GlyphAdvance(std::uint32_t cp) const;
    int TextWidth(std::string_view text) const;
    // Width without "&" markers (menu texts).
    int MnemonicWidth(std::string_view text) const;
    // Draws one glyph with its top row at y; returns the next x.
    int DrawGlyph(Canvas& canvas, int x, int y, std::uint32_t cp, std::uint32_t rgb, int scale = 1) const;

private:
    struct Glyph {
        std::uint32_t cp = 0;
        int width = 0;
        std::uint16_t rows[kRows] = {};  // bit (width-1-x) set = pixel at column x
    };
    UiFont();
    const Glyph& Find(std::uint32_t cp) const;

    Glyph ascii_[96];
    Glyph extra_[4];
    int extraCount_ = 0;
    Glyph missing_;
};

}  // namespace platform

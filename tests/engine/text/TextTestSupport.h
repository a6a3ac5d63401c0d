// A small font made for the tests: every printable character is a filled box of a known
// width, so that layouts can be worked out by hand.
#pragma once

#include "tests/engine/objects/ObjectTestSupport.h"
#include "engine/window/DirtyRects.h"

namespace texttest {

constexpr int kLineHeight = 10;
constexpr int kSheetId = 300;
constexpr std::uint8_t kInk = 20;

// The one code past ASCII with a glyph: Latin-1's registered sign.
constexpr int kRegistered = 0xAE;

// Sheet widths of the glyphs: 'i' 2, space 3, 'W' 8, the registered sign 7, anything else
// printable 5.
inline int GlyphWidth(int code) {
    if (code == 'i') return 2;
    if (code == ' ') return 3;
    if (code == 'W') return 8;
    if (code == kRegistered) return 7;
    return 5;
}

inline bool HasGlyph(int code) { return (code >= 32 && code < 127) || code == kRegistered; }

struct FontParams {
    int extraWidth = 0;
    int spacing = 1;
    int glyphCount = 256;
};

// The "FONT" bytes and its sheet: glyphs side by side from x 4 on, a line feed that advances
// nothing.
inline packmaker::Bytes FontBytes(const FontParams& p, int sheetId = kSheetId) {
    packmaker::Bytes b(12 + 8 * static_cast<std::size_t>(p.glyphCount), 0);
    auto put = [&b](std::size_t at, int v) {
        b[at] = static_cast<std::uint8_t>(v);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    put(0, sheetId);
    put(2, p.extraWidth);
    put(4, 0);
    put(6, p.spacing);
    put(8, kLineHeight);
    put(10, p.glyphCount);
    int x = 4;
    for (int code = 0; code < p.glyphCount && code < 256; ++code) {
        const std::size_t at = 12 + 8 * static_cast<std::size_t>(code);
        if (code == '\n') {
            put(at, 0);
            put(at + 2, 1 + p.spacing);
            put(at + 4, 0);
            put(at + 6, 0);
        } else if (HasGlyph(code)) {
            put(at, 0);
            put(at + 2, x);
            put(at + 4, kLineHeight - 1);
            put(at + 6, x + GlyphWidth(code) - 1);
            x += GlyphWidth(code) + 1 + p.extraWidth;
        }
    }
    return b;
}

// Each glyph inked over its whole width (and the extra width), rows 2 to 7.
inline packmaker::Bytes SheetBytes(const FontParams& p) {
    packmaker::IndexImage sheet(700, kLineHeight + 1);
    int x = 4;
    for (int code = 32; code <= kRegistered; ++code) {
        if (!HasGlyph(code)) continue;
        for (int dx = 0; dx < GlyphWidth(code) + p.extraWidth; ++dx)
            for (int y = 2; y < 8; ++y) sheet.At(x + dx, y) = kInk;
        x += GlyphWidth(code) + 1 + p.extraWidth;
    }
    return packmaker::EncodeBtmp(sheet, graphics_test::TestColours(), packmaker::BtmpCompression::Raw);
}

inline int Advance(int code, const FontParams& p = FontParams()) {
    if (code == '\n') return 0;
    if (HasGlyph(code)) return GlyphWidth(code) + p.spacing;
    return 1 + p.spacing;
}

class TextFixture : public objtest::ObjectFixture {
protected:
    void AddResources(packmaker::PackWriter& pack) override {
        ObjectFixture::AddResources(pack);
        pack.Add("FONT", 2, FontBytes(FontParams()));
        pack.Add("BTMP", kSheetId, SheetBytes(FontParams()));
        FontParams wide;
        wide.extraWidth = 1;
        wide.spacing = 0;
        pack.Add("FONT", 3, FontBytes(wide, kSheetId + 1));
        pack.Add("BTMP", kSheetId + 1, SheetBytes(wide));
        FontParams tooMany;
        tooMany.glyphCount = 300;
        pack.Add("FONT", 4, FontBytes(tooMany));
        packmaker::Bytes truncated = FontBytes(FontParams());
        truncated.resize(12 + 8 * 100);
        pack.Add("FONT", 5, truncated);
        // The caret.
        packmaker::IndexImage caret(2, 10, 30);
        pack.Add("BTMP", 2, packmaker::EncodeBtmp(caret, graphics_test::TestColours(), packmaker::BtmpCompression::Raw));
    }
    bool Dirty(const RECT& r) {
        for (std::int32_t i = 0; i < window_.DirtyList().Count(); ++i) {
            const RECT& d = static_cast<DirtyRect*>(window_.DirtyList().At(i))->rect_;
            if (d.left <= r.left && d.top <= r.top && d.right >= r.right && d.bottom >= r.bottom) return true;
        }
        return false;
    }
};

}  // namespace texttest

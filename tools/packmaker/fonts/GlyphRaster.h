// Glyphs of an installed outline font, rendered hinted and one bit deep with FreeType, so that
// they stay crisp in an 8-bit palette at the small sizes the screens use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/packmaker/lib/ImageFormats.h"

namespace packmaker {

struct RenderedGlyph {
    int advance = 0;  // pixels the pen moves
    int left = 0;     // bitmap's left edge from the pen
    int top = 0;      // bitmap's top edge above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;  // width x height, 1 where the glyph is inked
};

class GlyphRaster {
public:
    GlyphRaster();
    ~GlyphRaster();
    GlyphRaster(const GlyphRaster&) = delete;
    GlyphRaster& operator=(const GlyphRaster&) = delete;

    // A font file of the system's font folders (such as "DejaVuSans.ttf") at a pixel size;
    // false, with the reason in Error(), when it cannot be had.
    bool Open(const std::string& fileName, int pixelSize);
    const std::string& Error() const { return error_; }

    int Ascender() const { return ascender_; }
    int LineHeight() const { return lineHeight_; }
    // A character of Latin-1; false when the font has no glyph for it.
    bool Render(std::uint32_t code, RenderedGlyph* glyph);

    // The width of a text and the text itself drawn with its baseline at ascender pixels below y.
    int TextWidth(const std::string& text);
    void DrawText(TextureImage& image, int x, int y, const std::string& text, std::uint8_t index);

private:
    void Close();

    void* library_ = nullptr;
    void* face_ = nullptr;
    int ascender_ = 0;
    int lineHeight_ = 0;
    std::string error_;
};

// Where the font files are looked for; the first folder that holds the file wins.
std::string FindFontFile(const std::string& fileName);

}  // namespace packmaker

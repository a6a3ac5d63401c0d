/*
 * Finds a font file, opens it with FreeType and turns single characters into one-byte-per-pixel
 * masks with whole-pixel metrics. Open has to succeed before Render can deliver anything.
 * TextWidth and DrawText both step through Render and add up the same advances, so a measured
 * width matches the pen's travel when drawing.
 */
#include "tools/packmaker/fonts/GlyphRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

namespace packmaker {
namespace {

FT_Library AsLibrary(void* p) { return static_cast<FT_Library>(p); }
FT_Face AsFace(void* p) { return static_cast<FT_Face>(p); }

}  // namespace

std::string FindFontFile(const std::string& fileName) {
    static const char* const kFolders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype",
                                           "/usr/local/share/fonts", "/usr/share/fonts"};
    for (const char* folder : kFolders) {
        const std::filesystem::path path = std::filesystem::path(folder) / fileName;
        std::error_code error;
        // The error_code form returns false for a folder that does not exist instead of throwing,
        // so the search moves on.
        if (std::filesystem::is_regular_file(path, error)) return path.string();
    }
    return "";
}

GlyphRaster::GlyphRaster() = default;

GlyphRaster::~GlyphRaster() { Close(); }

// The face goes before the library, because FT_Done_FreeType also destroys the faces it still
// owns. Clearing the pointers lets Open and the destructor call this repeatedly.
void GlyphRaster::Close() {
    if (face_) FT_Done_Face(AsFace(face_));
    if (library_) FT_Done_FreeType(AsLibrary(library_));
    face_ = nullptr;
    library_ = nullptr;
}

bool GlyphRaster::Open(const std::string& fileName, int pixelSize) {
    Close();
    const std::string path = FindFontFile(fileName);
    if (path.empty()) {
        error_ = "font file " + fileName + " not found (install fonts-dejavu-core)";
        return false;
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error_ = "FreeType could not be initialised";
        return false;
    }
    // Stored before the face is opened, so that Close releases the library even when a later step
    // fails.
    library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        error_ = "cannot read " + path;
        return false;
    }
    face_ = face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        error_ = "no size " + std::to_string(pixelSize) + " in " + path;
        return false;
    }
    // FreeType gives these in 64ths of a pixel; adding 63 rounds up, so 650 (10.16 pixels) becomes
    // 11 and no part of the line is cut.
    ascender_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    lineHeight_ = static_cast<int>((face->size->metrics.height + 63) >> 6);
    return true;
}

bool GlyphRaster::Render(std::uint32_t code, RenderedGlyph* glyph) {
    FT_Face face = AsFace(face_);
    if (!face || !glyph) return false;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0) return false;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph->advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph->left = slot->bitmap_left;
    glyph->top = slot->bitmap_top;
    glyph->width = static_cast<int>(bitmap.width);
    glyph->height = static_cast<int>(bitmap.rows);
    // A space has no bitmap: ink is then empty, but the advance still counts.
    glyph->ink.assign(static_cast<std::size_t>(glyph->width) * glyph->height, 0);
    for (int y = 0; y < glyph->height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph->width; ++x) {
            // One-bit rows hold eight pixels per byte, leftmost in the highest bit: x = 10 is byte
            // 1, shifted right by 5.
            const bool on = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
            glyph->ink[static_cast<std::size_t>(y) * glyph->width + x] = on ? 1 : 0;
        }
    }
    return true;
}

int GlyphRaster::TextWidth(const std::string& text) {
    int width = 0;
    RenderedGlyph glyph;
    for (unsigned char c : text)
        if (Render(c, &glyph)) width += glyph.advance;
    return width;
}

// y is the top of the line. A glyph's top counts upwards from the baseline, hence the subtraction.
// Bytes are read as Latin-1 codes, and those without a glyph are skipped without moving the pen.
void GlyphRaster::DrawText(TextureImage& image, int x, int y, const std::string& text, std::uint8_t index) {
    RenderedGlyph glyph;
    for (unsigned char c : text) {
        if (!Render(c, &glyph)) continue;
        for (int gy = 0; gy < glyph.height; ++gy)
            for (int gx = 0; gx < glyph.width; ++gx)
                if (glyph.ink[static_cast<std::size_t>(gy) * glyph.width + gx])
                    image.Set(x + glyph.left + gx, y + ascender_ - glyph.top + gy, index);
        x += glyph.advance;
    }
}

}  // namespace packmaker

// Encoders for the engine's picture formats: "BTMP" (raw or RLE8), "PAL " and "TEX ".
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/packmaker/lib/PackWriter.h"

namespace packmaker {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};
using Colours = std::array<Rgb, 256>;

// Palette indices, top row first.
struct IndexImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    IndexImage() = default;
    IndexImage(int w, int h, std::uint8_t fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Indices with coverage: alpha 0 is transparent, 255 opaque, anything between is blended.
struct TextureImage {
    IndexImage index;
    std::vector<std::uint8_t> alpha;
    TextureImage() = default;
    TextureImage(int w, int h) : index(w, h), alpha(static_cast<std::size_t>(w) * h, 0) {}
    int Width() const { return index.width; }
    int Height() const { return index.height; }
    std::uint8_t& AlphaAt(int x, int y) { return alpha[static_cast<std::size_t>(y) * index.width + x]; }
    std::uint8_t AlphaAt(int x, int y) const { return alpha[static_cast<std::size_t>(y) * index.width + x]; }
    void Set(int x, int y, std::uint8_t i, std::uint8_t a = 255) {
        if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
        index.At(x, y) = i;
        AlphaAt(x, y) = a;
    }
};

enum class BtmpCompression { Raw = 0, Rle8 = 1 };

// colourCount 0 writes "0 colours used" (all 256); otherwise only that many colours are stored.
Bytes EncodeBtmp(const IndexImage& image, const Colours& colours, BtmpCompression compression, int colourCount = 0);
// Standard RLE8 of the rows, top row first: runs, literals of 3 or more, end of row, end of image.
Bytes EncodeRle8(const IndexImage& image);
Bytes EncodePal(const Colours& colours, int count = 256);

// One cel of a texture: its rows are encoded as transparent, literal, fill and alpha runs.
struct TextureCelSpec {
    TextureImage image;
    std::array<std::int16_t, 4> extra{};
};
using TextureLoopSpec = std::vector<TextureCelSpec>;

Bytes EncodeTextureRow(const TextureImage& image, int y);
Bytes EncodeTex(const Colours& colours, const std::vector<TextureLoopSpec>& loops);
// A texture of one loop with one cel.
Bytes EncodeTex(const Colours& colours, const TextureImage& image);

}  // namespace packmaker

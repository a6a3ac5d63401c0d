// The pixels of one window's client area as the desktop keeps them.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A pixel is either an index into the system palette (looked up when the desktop is composed, so a
// palette change shows at once, as on a palette display) or a fixed 0xRRGGBB colour.
inline constexpr std::uint32_t kIndexedPixel = 0x01000000u;
inline constexpr std::uint32_t IndexPixel(std::uint8_t index) { return kIndexedPixel | index; }
inline constexpr std::uint32_t RgbPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
}
inline constexpr bool IsIndexed(std::uint32_t pixel) { return (pixel & kIndexedPixel) != 0; }

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // top row first

    // Keeps what lies inside both sizes; new pixels are black.
    void Resize(int w, int h) {
        if (w < 0) w = 0;
        if (h < 0) h = 0;
        if (w == width && h == height) return;
        std::vector<std::uint32_t> next(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        const int cw = w < width ? w : width;
        const int ch = h < height ? h : height;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) next[static_cast<std::size_t>(y) * w + x] = pixels[static_cast<std::size_t>(y) * width + x];
        pixels.swap(next);
        width = w;
        height = h;
    }
    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

}  // namespace platform

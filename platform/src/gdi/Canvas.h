// Drawing for what the layer paints itself (frames, captions, menus, message boxes): plain RGB
// rectangles, bevels and text on a block of pixels, clipped.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win32.h"

namespace platform {

// The layer's look: a light grey face with white and dark grey bevels.
namespace ui {
inline constexpr std::uint32_t kFace = 0xC0C0C0;
inline constexpr std::uint32_t kLight = 0xFFFFFF;
inline constexpr std::uint32_t kLightFace = 0xDFDFDF;
inline constexpr std::uint32_t kShadow = 0x808080;
inline constexpr std::uint32_t kDark = 0x000000;
inline constexpr std::uint32_t kText = 0x000000;
inline constexpr std::uint32_t kGreyText = 0x808080;
inline constexpr std::uint32_t kHighlight = 0x000080;
inline constexpr std::uint32_t kHighlightText = 0xFFFFFF;
inline constexpr std::uint32_t kActiveCaption = 0x000080;
inline constexpr std::uint32_t kInactiveCaption = 0x808080;
inline constexpr std::uint32_t kInactiveCaptionText = 0xC0C0C0;
inline constexpr std::uint32_t kDesktop = 0x204060;
}  // namespace ui

class Canvas {
public:
    Canvas(std::uint32_t* pixels, int width, int height) : pixels_(pixels), width_(width), height_(height) {
        clip_ = RECT{0, 0, width, height};
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Narrows the clip to r (never widens it past the canvas).
    void SetClip(const RECT& r);
    const RECT& Clip() const { return clip_; }

    void Pixel(int x, int y, std::uint32_t rgb);
    void Fill(const RECT& r, std::uint32_t rgb);
    void HLine(int x0, int x1, int y, std::uint32_t rgb);  // x1 exclusive
    void VLine(int x, int y0, int y1, std::uint32_t rgb);  // y1 exclusive
    void Frame(const RECT& r, std::uint32_t rgb);
    // A bevel: top-left in `topLeft`, bottom-right in `bottomRight`, one pixel wide.
    void Bevel(const RECT& r, std::uint32_t topLeft, std::uint32_t bottomRight);
    // The two-pixel raised edge of windows and buttons; sunken swaps the colours.
    void RaisedEdge(const RECT& r);
    void SunkenEdge(const RECT& r);
    // A dotted rectangle (keyboard focus).
    void DottedFrame(const RECT& r, std::uint32_t rgb);

    // Text in the layer's font, top of the glyph box at y. Returns the x after the text.
    int Text(int x, int y, std::string_view text, std::uint32_t rgb);
    // Menu-style text: "&" marks the next letter (underlined when `underline`), "&&" is an "&".
    int MnemonicText(int x, int y, std::string_view text, std::uint32_t rgb, bool underline);
    // Greyed text as the layer shows disabled items: an etched look.
    void EtchedMnemonicText(int x, int y, std::string_view text);

private:
    std::uint32_t* pixels_;
    int width_;
    int height_;
    RECT clip_;
};

}  // namespace platform

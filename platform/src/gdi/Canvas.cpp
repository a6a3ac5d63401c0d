/*
 * Paints into a block of 32-bit pixels owned by the caller, row after row with no padding. Lines,
 * frames and bevels all come down to Fill, which cuts the rectangle to the clip once, while dotted
 * frames go through Pixel, which tests each point. Text is decoded one code point at a time and
 * drawn by UiFont, which gets the canvas and returns the next x. Rectangles exclude their right
 * and bottom edges throughout.
 */
#include "platform/src/gdi/Canvas.h"

#include <algorithm>

#include "platform/src/gdi/UiFont.h"

namespace platform {

// Successive calls intersect. When nothing is left the clip collapses to an empty one: on a canvas
// 100 wide, a rectangle from 150 to 200 gives left 150 and right 100, and right is then raised to
// 150.
void Canvas::SetClip(const RECT& r) {
    clip_.left = std::max<LONG>(clip_.left, std::max<LONG>(0, r.left));
    clip_.top = std::max<LONG>(clip_.top, std::max<LONG>(0, r.top));
    clip_.right = std::min<LONG>(clip_.right, std::min<LONG>(width_, r.right));
    clip_.bottom = std::min<LONG>(clip_.bottom, std::min<LONG>(height_, r.bottom));
    if (clip_.right < clip_.left) clip_.right = clip_.left;
    if (clip_.bottom < clip_.top) clip_.bottom = clip_.top;
}

void Canvas::Pixel(int x, int y, std::uint32_t rgb) {
    if (x < clip_.left || x >= clip_.right || y < clip_.top || y >= clip_.bottom) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = rgb;
}

void Canvas::Fill(const RECT& r, std::uint32_t rgb) {
    const int l = std::max<int>(r.left, clip_.left), t = std::max<int>(r.top, clip_.top);
    const int rr = std::min<int>(r.right, clip_.right), b = std::min<int>(r.bottom, clip_.bottom);
    // A rectangle wholly outside the clip (an edge of a window off the screen) fills nothing.
    if (l >= rr || t >= b) return;
    for (int y = t; y < b; ++y) std::fill(pixels_ + static_cast<std::size_t>(y) * width_ + l, pixels_ + static_cast<std::size_t>(y) * width_ + rr, rgb);
}

void Canvas::HLine(int x0, int x1, int y, std::uint32_t rgb) { Fill(RECT{x0, y, x1, y + 1}, rgb); }
void Canvas::VLine(int x, int y0, int y1, std::uint32_t rgb) { Fill(RECT{x, y0, x + 1, y1}, rgb); }

void Canvas::Frame(const RECT& r, std::uint32_t rgb) { Bevel(r, rgb, rgb); }

// The top-right and bottom-left corners belong to the second colour. For a rectangle 4 wide and 3
// high at 0,0, the top line covers x 0 to 2 and the bottom line x 0 to 3.
void Canvas::Bevel(const RECT& r, std::uint32_t topLeft, std::uint32_t bottomRight) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    HLine(r.left, r.right - 1, r.top, topLeft);
    VLine(r.left, r.top, r.bottom - 1, topLeft);
    HLine(r.left, r.right, r.bottom - 1, bottomRight);
    VLine(r.right - 1, r.top, r.bottom, bottomRight);
}

void Canvas::RaisedEdge(const RECT& r) {
    Bevel(r, ui::kLightFace, ui::kDark);
    Bevel(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, ui::kLight, ui::kShadow);
}

void Canvas::SunkenEdge(const RECT& r) {
    Bevel(r, ui::kShadow, ui::kLight);
    Bevel(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, ui::kDark, ui::kLightFace);
}

void Canvas::DottedFrame(const RECT& r, std::uint32_t rgb) {
    for (int x = r.left; x < r.right; x += 2) {
        Pixel(x, r.top, rgb);
        Pixel(x, r.bottom - 1, rgb);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        Pixel(r.left, y, rgb);
        Pixel(r.right - 1, y, rgb);
    }
}

int Canvas::Text(int x, int y, std::string_view text, std::uint32_t rgb) {
    const UiFont& font = UiFont::Get();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::uint32_t cp = UiFont::NextCodePoint(text, at);
        x = font.DrawGlyph(*this, x, y, cp, rgb);
    }
    return x;
}

// "A&&B" draws "A&B"; in "&File" the F is marked. A single "&" at the end draws nothing.
int Canvas::MnemonicText(int x, int y, std::string_view text, std::uint32_t rgb, bool underline) {
    const UiFont& font = UiFont::Get();
    std::size_t at = 0;
    bool mark = false;
    while (at < text.size()) {
        if (text[at] == '&' && !mark) {
            ++at;
            if (at < text.size() && text[at] == '&') {
                x = font.DrawGlyph(*this, x, y, '&', rgb);
                ++at;
            } else {
                mark = true;
            }
            continue;
        }
        const std::uint32_t cp = UiFont::NextCodePoint(text, at);
        const int start = x;
        x = font.DrawGlyph(*this, x, y, cp, rgb);
        // The line ends short of the glyph's advance: a glyph that moves x from 10 to 17 is
        // underlined from 10 to 15.
        if (mark && underline) HLine(start, x - 1, y + UiFont::kUnderlineRow, rgb);
        mark = false;
    }
    return x;
}

void Canvas::EtchedMnemonicText(int x, int y, std::string_view text) {
    // The light copy goes first, so that the grey text covers it where they overlap.
    MnemonicText(x + 1, y + 1, text, ui::kLight, true);
    MnemonicText(x, y, text, ui::kGreyText, true);
}

}  // namespace platform

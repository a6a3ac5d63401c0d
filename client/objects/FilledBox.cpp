/*
 * Paints a filled and framed rectangle straight into the panel window's back buffer. The setters
 * change state and mark the box's place dirty; no pixel is written until Draw runs. Draw lets
 * DrawArea cut the box down to its visible part, then has Paint lay the fill and the frame over
 * it.
 */
#include "client/objects/FilledBox.h"

#include <algorithm>

#include "engine/graphics/Picture.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/panel/Panel.h"
#include "engine/window/MainWindow.h"

namespace {

RECT Intersect(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace

// Without a panel or window this does nothing, so a box can be set up before it is attached.
void FilledBox::Invalidate() const {
    if (panel_ && panel_->GetWindow()) MarkDirty(Rect());
}

void FilledBox::Hide() {
    if (hidden_) return;
    hidden_ = true;
    if (initialised_) Invalidate();
}

void FilledBox::Show() {
    if (!hidden_) return;
    hidden_ = false;
    if (initialised_) Invalidate();
}

void FilledBox::MoveTo(std::int32_t x, std::int32_t y) {
    // Rect() gives only the current place, so the vacated one has to be marked before the base
    // class changes it.
    Invalidate();
    ScreenObject::MoveTo(x, y);
    Invalidate();
}

void FilledBox::SetSize(std::int32_t width, std::int32_t height) {
    Invalidate();
    ScreenObject::SetSize(width, height);
    Invalidate();
}

void FilledBox::SetIndex(Colour& colour, std::uint8_t index) {
    colour.index = index;
    colour.useRgb = false;
    Invalidate();
}

void FilledBox::SetRgb(Colour& colour, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    colour.useRgb = true;
    colour.red = red;
    colour.green = green;
    colour.blue = blue;
    Invalidate();
}

void FilledBox::SetFillColor(std::uint8_t index) { SetIndex(fill_, index); }

void FilledBox::SetFrameColor(std::uint8_t index) { SetIndex(frame_, index); }

void FilledBox::SetFillRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { SetRgb(fill_, red, green, blue); }

void FilledBox::SetFrameRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { SetRgb(frame_, red, green, blue); }

void FilledBox::Paint(Picture& target, const RECT& area, const Colour& colour) {
    // Intersect can return an inverted rectangle when its inputs do not meet, and the fills below
    // need left < right.
    if (area.left >= area.right || area.top >= area.bottom) return;
    const std::int32_t height = target.GetHeight();
    const bool deep = target.BitsPerPixel() != 8;
    std::uint8_t bgr[3] = {colour.blue, colour.green, colour.red};
    if (deep && !colour.useRgb) {
        // The index is looked up once for the whole area; with no system palette the colour
        // becomes black.
        const SystemPalette* palette = CurrentSystemPalette();
        const RGBQUAD entry = palette ? palette->Colours()[colour.index] : RGBQUAD{0, 0, 0, 0};
        bgr[0] = entry.rgbBlue;
        bgr[1] = entry.rgbGreen;
        bgr[2] = entry.rgbRed;
    }
    // Rows are stored bottom-up.
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
        // In a buffer 480 high, y = 0 is stored row 479 and y = 479 is row 0.
        std::uint8_t* row = target.PixelBlock() + static_cast<std::size_t>(height - 1 - y) * target.Stride();
        if (!deep) {
            std::fill(row + area.left, row + area.right, colour.index);
            continue;
        }
        for (std::int32_t x = area.left; x < area.right; ++x) std::copy(bgr, bgr + 3, row + 3 * static_cast<std::size_t>(x));
    }
}

bool FilledBox::DrawArea(const RECT& clip, Picture** target, RECT* area) const {
    MainWindow* window = panel_ ? panel_->GetWindow() : nullptr;
    *target = window ? window->BackBuffer() : nullptr;
    // The area stays unset on this return, so callers must test the result before using it.
    if (hidden_ || !*target || !(*target)->PixelBlock()) return false;
    const RECT bounds = {0, 0, (*target)->GetWidth(), (*target)->GetHeight()};
    *area = Intersect(Intersect(Rect(), clip), bounds);
    return !RectEmpty(*area);
}

void FilledBox::Draw(const RECT& clip) {
    Picture* target = nullptr;
    RECT area{};
    if (!DrawArea(clip, &target, &area)) return;
    if (fill_.index != 0) Paint(*target, area, fill_);
    if (frame_.index == 0 || right_ <= left_ || bottom_ <= top_) return;
    // The edges come from the whole box, not the clipped area; otherwise a partial redraw would
    // draw a frame around the clip rectangle.
    const RECT edges[] = {
        {left_, top_, right_, top_ + 1},
        {left_, bottom_ - 1, right_, bottom_},
        {left_, top_, left_ + 1, bottom_},
        {right_ - 1, top_, right_, bottom_},
    };
    for (const RECT& edge : edges) Paint(*target, Intersect(edge, area), frame_);
}

// The client's filled rectangle: a palette colour (or, in a 24-bit back buffer, a colour of its
// own) filling the box and another framing it, drawn clipped to the area being redrawn. Base of
// the client's text labels, group boxes and scroll bars.
#pragma once

#include <cstdint>

#include "engine/objects/ScreenObject.h"

class Picture;

class FilledBox : public ScreenObject {
public:
    FilledBox() = default;
    ~FilledBox() override = default;

    // The fill, then the frame (its outermost rows and columns), clipped to the clip rectangle
    // and the back buffer.
    void Draw(const RECT& clip) override;
    // Each marks the place when it changes the hidden mark of an initialised box.
    void Hide() override;
    void Show() override;
    // Both mark the old and the new place.
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void SetSize(std::int32_t width, std::int32_t height) override;

    // Index 0: no fill (no frame). Each drops its own RGB colour.
    void SetFillColor(std::uint8_t index);
    void SetFrameColor(std::uint8_t index);
    // Used instead of the index in 24-bit back buffers; the index still says whether to draw.
    void SetFillRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void SetFrameRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    std::uint8_t GetFillColor() const { return fill_.index; }
    std::uint8_t GetFrameColor() const { return frame_.index; }
    // Adds the box's rectangle to its panel window's changed rectangles.
    void Invalidate() const;

protected:
    // The back buffer to draw into and the part of the box to draw: the box within the clip
    // rectangle and the buffer. False when there is nothing to draw (hidden, no buffer, outside).
    bool DrawArea(const RECT& clip, Picture** target, RECT* area) const;

private:
    struct Colour {
        std::uint8_t index = 0;
        bool useRgb = false;
        std::uint8_t blue = 0;
        std::uint8_t green = 0;
        std::uint8_t red = 0;
    };
    static void Paint(Picture& target, const RECT& area, const Colour& colour);
    void SetIndex(Colour& colour, std::uint8_t index);
    void SetRgb(Colour& colour, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    Colour fill_;
    Colour frame_;
};

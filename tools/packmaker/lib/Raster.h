// Small drawing helpers for the generated art: shapes and a 5 x 7 pixel font, drawn into
// texture images (palette indices with coverage).
#pragma once

#include <functional>
#include <string>

#include "tools/packmaker/lib/ImageFormats.h"

namespace packmaker {

void FillRect(TextureImage& image, int x, int y, int w, int h, std::uint8_t index, std::uint8_t alpha = 255);
// Outline of a rectangle, `thickness` pixels wide, inside the rectangle.
void FrameRect(TextureImage& image, int x, int y, int w, int h, int thickness, std::uint8_t index);
// A rounded rectangle; with softEdge the outer edge pixels are partly covered (alpha runs).
void FillRoundRect(TextureImage& image, int x, int y, int w, int h, int radius, std::uint8_t index, bool softEdge = false);
void FillCircle(TextureImage& image, double cx, double cy, double r, std::uint8_t index);
// Any shape given by an inside test at a point, within the box x, y, w, h; edge pixels are
// opaque when at least half covered, or partly covered with softEdge.
void FillShape(TextureImage& image, int x, int y, int w, int h, const std::function<bool(double, double)>& inside,
               std::uint8_t index, bool softEdge = false);
void FillEllipse(TextureImage& image, double cx, double cy, double rx, double ry, std::uint8_t index, bool softEdge = false);
// A filled triangle.
void FillTriangle(TextureImage& image, double x0, double y0, double x1, double y1, double x2, double y2, std::uint8_t index);
void DrawLine(TextureImage& image, int x0, int y0, int x1, int y1, std::uint8_t index);

// Text in the built-in font: capitals, digits and a little punctuation; each glyph is 5 x 7
// pixels times the scale, with one scaled pixel between glyphs.
void DrawText(TextureImage& image, int x, int y, const std::string& text, std::uint8_t index, int scale = 1);
int TextWidth(const std::string& text, int scale = 1);
// Centred horizontally on cx.
void DrawTextCentred(TextureImage& image, int cx, int y, const std::string& text, std::uint8_t index, int scale = 1);

// Copies `source` onto `target` at x, y: opaque source pixels replace, others are kept.
void Stamp(TextureImage& target, const TextureImage& source, int x, int y);
// Rotates an image by half a turn (the lower half of a card face).
TextureImage RotateHalfTurn(const TextureImage& image);

// Turns an image by an angle (radians, clockwise on screen) about its centre, into the smallest
// image that holds it; pixels are taken from the nearest source pixel.
TextureImage Rotate(const TextureImage& image, double radians);

// Drops coverage: every pixel opaque (for pictures without alpha).
IndexImage Flatten(const TextureImage& image);

}  // namespace packmaker

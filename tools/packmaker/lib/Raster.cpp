/*
 * Draws shapes and text as palette indices into texture images, and copies or turns whole images.
 * Rounded rectangles and ellipses supply an inside test to a common routine that samples each
 * pixel of a box, while circles and triangles test pixel centres only. Text is built from small
 * filled rectangles, one for each inked font cell. The rectangle and sampled fills clip to the
 * image themselves; circles, triangles, lines and stamps pass their coordinates on unclipped.
 * Pixel (i, j) covers the square from i, j to i + 1, j + 1, so its centre is at + 0.5.
 */
#include "tools/packmaker/lib/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace packmaker {
namespace {

// One character with its seven rows. Text drawing reads five columns of each row by index, so
// every row string needs at least five characters.
struct Glyph {
    char c;
    const char* rows[7];
};

// '#' is ink.
const Glyph kFont[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'\'', {"  #  ", "  #  ", " #   ", "     ", "     ", "     ", "     "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'&', {" ##  ", "#  # ", "# #  ", " #   ", "# # #", "#  # ", " ## #"}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'$', {"  #  ", " ####", "# #  ", " ### ", "  # #", "#### ", "  #  "}},
};

// Small letters share the capitals' glyphs. Null means the font has no such character, as for a
// space.
const Glyph* FindGlyph(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kFont)
        if (g.c == c) return &g;
    return nullptr;
}

// The fraction of a pixel inside a shape, from 4 x 4 samples.
int Coverage(int x, int y, const std::function<bool(double, double)>& inside) {
    // Returns the number of hits, 0 to 16, not a fraction. Samples sit at 0.125, 0.375, 0.625 and
    // 0.875 on each axis, so none falls on a pixel border.
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            if (inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0)) ++hits;
    return hits;
}

}  // namespace

// The loop bounds do the clipping: x = -2 with w = 5 fills columns 0 to 2. A width or height of
// zero or less draws nothing.
void FillRect(TextureImage& image, int x, int y, int w, int h, std::uint8_t index, std::uint8_t alpha) {
    for (int j = std::max(y, 0); j < std::min(y + h, image.Height()); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, image.Width()); ++i) image.Set(i, j, index, alpha);
}

// The four bars overlap at the corners, which does no harm as they all write the same index, fully
// opaque.
void FrameRect(TextureImage& image, int x, int y, int w, int h, int thickness, std::uint8_t index) {
    FillRect(image, x, y, w, thickness, index);
    FillRect(image, x, y + h - thickness, w, thickness, index);
    FillRect(image, x, y, thickness, h, index);
    FillRect(image, x + w - thickness, y, thickness, h, index);
}

// The box limits which pixels are tested, so any part of the shape outside it is cut off. The test
// gets image coordinates, not ones relative to the box.
void FillShape(TextureImage& image, int x, int y, int w, int h, const std::function<bool(double, double)>& inside,
               std::uint8_t index, bool softEdge) {
    for (int j = std::max(y, 0); j < std::min(y + h, image.Height()); ++j) {
        for (int i = std::max(x, 0); i < std::min(x + w, image.Width()); ++i) {
            const int c = Coverage(i, j, inside);
            // Pixels the shape misses keep what they had.
            if (c == 0) continue;
            // Six hits give alpha 6 * 255 / 16 = 95 with a soft edge. Without one the same pixel
            // is skipped, since a hard edge needs 8 of 16.
            if (softEdge)
                image.Set(i, j, index, c == 16 ? 255 : static_cast<std::uint8_t>(c * 255 / 16));
            else if (c >= 8)
                image.Set(i, j, index);
        }
    }
}

// The radius must be at most half the width and half the height; beyond that the clamp bounds
// below would be reversed, which std::clamp doesn't allow.
void FillRoundRect(TextureImage& image, int x, int y, int w, int h, int radius, std::uint8_t index, bool softEdge) {
    const double r = radius;
    auto inside = [&](double px, double py) {
        const double left = x + r, right = x + w - r, top = y + r, bottom = y + h - r;
        if (px < x || px > x + w || py < y || py > y + h) return false;
        // Finds the nearest point of the rectangle shrunk by the radius; the pixel is inside when
        // that point is within the radius. With x = y = 0, a large box and radius 4, point (1, 1)
        // is nearest to (4, 4): 9 + 9 = 18 exceeds 16, so the corner is cut. Along straight sides
        // only one axis differs, so nothing is cut.
        const double cx = std::clamp(px, left, right);
        const double cy = std::clamp(py, top, bottom);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    };
    FillShape(image, x, y, w, h, inside, index, softEdge);
}

void FillEllipse(TextureImage& image, double cx, double cy, double rx, double ry, std::uint8_t index, bool softEdge) {
    auto inside = [&](double px, double py) {
        // Scales both axes so that the ellipse becomes a unit circle; both radii must be nonzero.
        const double dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    // Rounding the start down shifts the box left and up, so its size gets two extra pixels. For
    // cx = 5.5 and rx = 3 the box starts at 2 and the shape ends at 8.5; six columns would stop at
    // column 7 and lose the right edge.
    const int x = static_cast<int>(std::floor(cx - rx)), y = static_cast<int>(std::floor(cy - ry));
    FillShape(image, x, y, static_cast<int>(std::ceil(2 * rx)) + 2, static_cast<int>(std::ceil(2 * ry)) + 2, inside, index,
              softEdge);
}

void FillCircle(TextureImage& image, double cx, double cy, double r, std::uint8_t index) {
    for (int j = static_cast<int>(std::floor(cy - r)); j <= static_cast<int>(std::ceil(cy + r)); ++j)
        for (int i = static_cast<int>(std::floor(cx - r)); i <= static_cast<int>(std::ceil(cx + r)); ++i) {
            // Only the pixel's centre counts, so edges are hard. A circle at (5, 5) with radius 1
            // fills the four pixels around that point.
            const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) image.Set(i, j, index);
        }
}

void FillTriangle(TextureImage& image, double x0, double y0, double x1, double y1, double x2, double y2, std::uint8_t index) {
    // Positive on one side of the line from a to b, negative on the other and zero on it.
    auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const int minX = static_cast<int>(std::floor(std::min({x0, x1, x2})));
    const int maxX = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
    const int minY = static_cast<int>(std::floor(std::min({y0, y1, y2})));
    const int maxY = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
    for (int j = minY; j <= maxY; ++j)
        for (int i = minX; i <= maxX; ++i) {
            const double px = i + 0.5, py = j + 0.5;
            const double a = edge(x0, y0, x1, y1, px, py), b = edge(x1, y1, x2, y2, px, py), c = edge(x2, y2, x0, y0, px, py);
            // Accepting either sign lets the corners come in either winding. For (0,0), (4,0),
            // (0,4), pixel (0, 0) gives 2, 12 and 2; with the corners reversed all three are
            // negative. Zero counts as inside, so triangles that share an edge leave no gap along
            // it.
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) image.Set(i, j, index);
        }
}

// Bresenham's line with integers only, for any direction. Both end points are drawn, and equal
// ends give one pixel.
void DrawLine(TextureImage& image, int x0, int y0, int x1, int y1, std::uint8_t index) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        image.Set(x0, y0, index);
        if (x0 == x1 && y0 == y1) break;
        // Both tests must use the error from before this step, so it is saved first; when both
        // pass, the step is diagonal. From (0,0) to (3,1) the pixels are (0,0), (1,0), (2,1) and
        // (3,1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Each character takes six cells, less the gap after the last: "AB" at scale 2 is 2 * 6 * 2 - 2 =
// 22. Empty text is handled apart because the formula would give a negative width.
int TextWidth(const std::string& text, int scale) {
    return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

void DrawText(TextureImage& image, int x, int y, const std::string& text, std::uint8_t index, int scale) {
    for (char c : text) {
        const Glyph* g = FindGlyph(c);
        if (g) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[row][col] == '#') FillRect(image, x + col * scale, y + row * scale, scale, scale, index);
        }
        // Advances even when there is no glyph, so a space leaves a blank cell and the result
        // agrees with the measured width.
        x += 6 * scale;
    }
}

void DrawTextCentred(TextureImage& image, int cx, int y, const std::string& text, std::uint8_t index, int scale) {
    // A single glyph at scale 1 is 5 wide, and 5 / 2 = 2 puts it on columns cx - 2 to cx + 2.
    DrawText(image, cx - TextWidth(text, scale) / 2, y, text, index, scale);
}

void Stamp(TextureImage& target, const TextureImage& source, int x, int y) {
    // Only alpha 255 is copied, so the partly covered pixels of a soft edge are dropped rather
    // than blended.
    for (int j = 0; j < source.Height(); ++j)
        for (int i = 0; i < source.Width(); ++i)
            if (source.AlphaAt(i, j) == 255) target.Set(x + i, y + j, source.index.At(i, j));
}

TextureImage RotateHalfTurn(const TextureImage& image) {
    TextureImage out(image.Width(), image.Height());
    for (int j = 0; j < image.Height(); ++j)
        for (int i = 0; i < image.Width(); ++i) {
            // Mirrors both axes: in a 4 x 3 image, target (0, 0) takes source (3, 2). Alpha moves
            // along with the index.
            const int si = image.Width() - 1 - i, sj = image.Height() - 1 - j;
            out.Set(i, j, image.index.At(si, sj), image.AlphaAt(si, sj));
        }
    return out;
}

TextureImage Rotate(const TextureImage& image, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    const double w = image.Width(), h = image.Height();
    // The bounding box of the turned image, rounded up: 10 x 10 at 45 degrees needs 14.14, so 15
    // on each side.
    const int ow = static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s)));
    const int oh = static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c)));
    TextureImage out(ow, oh);
    // Walks the target and turns each pixel back to its source. Going from source to target
    // instead would leave holes where rounding skips a pixel.
    for (int j = 0; j < oh; ++j)
        for (int i = 0; i < ow; ++i) {
            // The source point that lands on this pixel's centre.
            const double dx = i + 0.5 - ow / 2.0, dy = j + 0.5 - oh / 2.0;
            const int si = static_cast<int>(std::floor(c * dx + s * dy + w / 2.0));
            const int sj = static_cast<int>(std::floor(-s * dx + c * dy + h / 2.0));
            // The corners of the larger target have no source pixel and stay as the new image was
            // created.
            if (si < 0 || sj < 0 || si >= image.Width() || sj >= image.Height()) continue;
            if (image.AlphaAt(si, sj)) out.Set(i, j, image.index.At(si, sj), image.AlphaAt(si, sj));
        }
    return out;
}

// Returns the index plane alone, so uncovered pixels show whatever index they hold.
IndexImage Flatten(const TextureImage& image) { return image.index; }

}  // namespace packmaker

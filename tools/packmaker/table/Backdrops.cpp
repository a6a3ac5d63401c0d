// The table room's backdrops, 640 x 480 each with a palette of the same id (the room shows
// 3100 + colour scheme): 3100 green felt, 3101 red felt, 3102 the kitchen table, 3103 the
// warehouse. Each is a table seen from above that fills the view: the eight seats sit round its
// edge (the characters and nameplates stand on the rail and the floor beyond it), the pot and
// the deal panel lie in the middle (x 267-441, y 193-289), where the felt is plain. Patterns are
// built from runs of one colour, so that the pictures stay small in the pack.
#include <cmath>

#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The table's outline: a superellipse (between an ellipse and a rectangle), so that the oval
// reaches the seats in the corners while it still reads as an oval table.
struct Oval {
    double cx = 320, cy = 238, a = 318, b = 236, n = 2.5;
    // 1 on the outline, below 1 inside.
    double Radius(double x, double y) const {
        return std::pow(std::pow(std::abs(x - cx) / a, n) + std::pow(std::abs(y - cy) / b, n), 1.0 / n);
    }
};

struct FeltLook {
    std::uint8_t floor, floorMotif, shadow;
    std::uint8_t railDark, railMid, railLit;
    std::uint8_t wood, woodLit;
    std::uint8_t feltLight, feltDark, line;
};

// A carpet: the ground colour with small diamonds on a 48-pixel grid.
void Carpet(TextureImage& image, std::uint8_t ground, std::uint8_t motif) {
    FillRect(image, 0, 0, kWidth, kHeight, ground);
    for (int gy = 0; gy < kHeight + 48; gy += 48)
        for (int gx = 0; gx < kWidth + 48; gx += 48) {
            const int ox = (gy / 48) % 2 ? 24 : 0;
            FillTriangle(image, gx + ox - 4, gy, gx + ox + 4, gy, gx + ox, gy - 5, motif);
            FillTriangle(image, gx + ox - 4, gy, gx + ox + 4, gy, gx + ox, gy + 5, motif);
        }
}

// The padded rail from the outline in to `inner`, the wooden edge inside it, then the felt,
// lighter under the lamp in the middle, with the betting line.
void FeltOval(TextureImage& image, const Oval& oval, const FeltLook& c) {
    const double inner = 0.9, wood = 0.875, line = 0.74, lineWidth = 0.006;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double r = oval.Radius(x + 0.5, y + 0.5);
            if (r > 1.0) continue;
            std::uint8_t colour;
            if (r > inner) {
                // Padded leather: dark edges, a lit crown, lit more on the side facing the lamp.
                const double t = (1.0 - r) / (1.0 - inner);
                const bool upper = y < oval.cy;
                if (t < 0.14 || t > 0.86) colour = c.railDark;
                else if (t > 0.3 && t < (upper ? 0.62 : 0.5)) colour = c.railLit;
                else colour = c.railMid;
            } else if (r > wood) {
                colour = r > wood + 0.008 ? c.wood : c.woodLit;
            } else if (std::abs(r - line) < lineWidth) {
                colour = c.line;
            } else {
                const double shade = std::clamp((r - 0.5) / 0.3, 0.0, 1.0);
                colour = DitherOn(x, y, shade) ? c.feltDark : c.feltLight;
            }
            image.Set(x, y, colour);
        }
}

TextureImage FeltTable(const FeltLook& look) {
    TextureImage image(kWidth, kHeight);
    Carpet(image, look.floor, look.floorMotif);
    Oval shadow;
    shadow.cx += 5;
    shadow.cy += 7;
    FillShape(image, 0, 0, kWidth, kHeight, [&](double x, double y) { return shadow.Radius(x, y) <= 1.0; }, look.shadow);
    FeltOval(image, Oval{}, look);
    return image;
}

}  // namespace

void AddTableBackdrops(PackWriter& pack, Program) {
    // Green felt on a dark red carpet, black leather rail.
    AddBackdrop(pack, 3100,
                FeltTable({Cube(2, 0, 0), Cube(3, 1, 0), Cube(1, 0, 0), Grey(1), Grey(4), Grey(7), Cube(3, 1, 0),
                           Cube(4, 2, 1), Cube(0, 3, 1), Cube(0, 2, 1), Cube(2, 4, 2)}));
}

}  // namespace packmaker

// The table room's backdrops, 640 x 480 each with a palette of the same id (the room shows
// 3100 + colour scheme): 3100 green felt, 3101 red felt, 3102 the kitchen table, 3103 the
// warehouse. Each is a table seen from above that fills the view: the eight seats sit round its
// edge (the characters and nameplates stand on the rail and the floor beyond it), the pot and
// the deal panel lie in the middle (x 267-441, y 193-289), where the felt is plain. Patterns are
// built from runs of one colour, so that the pictures stay small in the pack.
#include <algorithm>
#include <cmath>
#include <tuple>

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
    // The room's emblem printed faintly on the felt under the pot: a ring with the four suits.
    const Oval ring{316, 235, 74, 48, 2.0};
    for (int y = 180; y < 290; ++y)
        for (int x = 236; x < 396; ++x)
            if (std::abs(ring.Radius(x + 0.5, y + 0.5) - 1.0) < 0.025) image.Set(x, y, look.feltDark);
    for (int suit = 0; suit < 4; ++suit) DrawSuit(image, suit, 316 + (suit - 1.5) * 26, 235, 16, look.feltDark);
    return image;
}

// A lamp over the middle of the table: every drawn pixel of the layer takes `light` inside an
// oval of radii rx, ry scaled by `inner`, and dithers into `dark` over the next `soft` of it.
void LightPool(TextureImage& layer, std::uint8_t dark, std::uint8_t light, double rx, double ry, double inner, double soft) {
    for (int y = 0; y < layer.Height(); ++y)
        for (int x = 0; x < layer.Width(); ++x) {
            if (layer.AlphaAt(x, y) == 0) continue;
            const double dx = (x - kWidth / 2) / rx, dy = (y - 238) / ry;
            const double shade = std::clamp((std::sqrt(dx * dx + dy * dy) - inner) / soft, 0.0, 1.0);
            layer.Set(x, y, DitherOn(x, y, shade) ? dark : light, layer.AlphaAt(x, y));
        }
}

// The kitchen: a pine table on a tiled floor, a lamp's pool of light in the middle, a mug and
// a plate of cookies by the edge below the seats.
TextureImage Kitchen() {
    TextureImage image(kWidth, kHeight);
    for (int y = 0; y < kHeight; y += 40)
        for (int x = 0; x < kWidth; x += 40) FillRect(image, x, y, 40, 40, ((x + y) / 40) % 2 ? Cube(4, 1, 1) : Cube(5, 5, 4));
    FillRoundRect(image, 14, 12, 620, 464, 60, Cube(1, 1, 1), true);  // shadow
    const std::uint8_t wood = Cube(4, 2, 1), light = Cube(5, 3, 1), grain = Cube(3, 2, 1), seam = Cube(2, 1, 0);
    FillRoundRect(image, 8, 6, 624, 466, 60, seam, true);
    TextureImage top(kWidth, kHeight);
    FillRoundRect(top, 11, 9, 618, 460, 57, wood);
    LightPool(top, wood, light, 300, 220, 0.35, 0.3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (top.AlphaAt(x, y) == 0) continue;
            // Planks 58 pixels wide with a seam, and streaks of grain along them.
            if ((y - 9) % 58 == 57) top.Set(x, y, seam);
            else if (((x * 7 + (y / 3) * 131) % 97) < 9 && (y % 3) == 0) top.Set(x, y, grain);
        }
    Stamp(image, top, 0, 0);
    // A mug of coffee (seen from above: rim, coffee, handle) and a plate with cookies.
    FillCircle(image, 596, 446, 15, kPaper);
    FillRect(image, 609, 442, 12, 8, kPaper);
    FillCircle(image, 596, 446, 11, Cube(2, 1, 0));
    FillCircle(image, 593, 443, 3, Cube(3, 2, 1));
    FillCircle(image, 52, 446, 20, Grey(15));
    FillCircle(image, 52, 446, 16, kPaper);
    for (auto [x, y] : {std::pair{45, 441}, {59, 444}, {50, 453}}) {
        FillCircle(image, x, y, 6, Cube(4, 3, 1));
        image.Set(x - 2, y - 1, Cube(1, 0, 0));
        image.Set(x + 2, y + 1, Cube(1, 0, 0));
    }
    return image;
}

// The warehouse: a plywood sheet on crates over a concrete floor, an old green blanket thrown
// over it, lit by one bare bulb.
TextureImage Warehouse() {
    TextureImage image(kWidth, kHeight);
    FillRect(image, 0, 0, kWidth, kHeight, Grey(8));
    // Oil stains and cracks in the concrete.
    for (auto [x, y, r] : {std::tuple{30, 20, 14}, {610, 460, 18}, {600, 12, 9}, {20, 465, 11}})
        FillEllipse(image, x, y, r * 1.4, r, Grey(6), true);
    DrawLine(image, 0, 300, 6, 320, Grey(5));
    DrawLine(image, 632, 120, 639, 150, Grey(5));
    FillRoundRect(image, 12, 10, 624, 466, 10, Grey(4), true);  // shadow
    FillRoundRect(image, 6, 4, 626, 470, 8, Cube(3, 2, 1));
    FillRoundRect(image, 8, 6, 622, 466, 7, Cube(4, 3, 2));
    // The plywood's seams and nails.
    FillRect(image, 320, 6, 2, 466, Cube(3, 2, 1));
    for (int x : {18, 310, 330, 620})
        for (int y : {16, 120, 238, 356, 460}) FillRect(image, x, y, 2, 2, Grey(5));
    // The blanket: a worn felt with a darker hem, lighter under the bulb.
    const std::uint8_t hem = Cube(0, 1, 0), felt = Cube(1, 2, 1), lit = Cube(1, 3, 1);
    FillRoundRect(image, 34, 30, 572, 418, 22, hem);
    TextureImage blanket(kWidth, kHeight);
    FillRoundRect(blanket, 38, 34, 564, 410, 19, felt);
    LightPool(blanket, felt, lit, 280, 200, 0.3, 0.35);
    Stamp(image, blanket, 0, 0);
    // Hazard paint on the floor along the bottom, between the seats.
    for (int y = 474; y < kHeight; ++y)
        for (int x = 120; x < 520; ++x) image.Set(x, y, ((x + y) / 8) % 2 ? Cube(5, 5, 0) : Grey(1));
    // A patch sewn on near the edge.
    FillRect(image, 560, 300, 26, 20, Cube(2, 1, 0));
    for (int x = 560; x < 586; x += 3) image.Set(x, 300, Cube(4, 3, 2));
    return image;
}

}  // namespace

void AddTableBackdrops(PackWriter& pack, Program) {
    // Green felt on a dark red carpet, black leather rail.
    AddBackdrop(pack, 3100,
                FeltTable({Cube(2, 0, 0), Cube(3, 1, 0), Cube(1, 0, 0), Grey(1), Grey(4), Grey(7), Cube(3, 1, 0),
                           Cube(4, 2, 1), Cube(0, 3, 1), Cube(0, 2, 1), Cube(2, 4, 2)}));
    // Red felt on a dark blue carpet, brown leather rail, maple edge.
    AddBackdrop(pack, 3101,
                FeltTable({Cube(0, 0, 1), Cube(0, 1, 2), Cube(0, 0, 0), Cube(1, 0, 0), Cube(2, 1, 0), Cube(3, 2, 1),
                           Cube(4, 3, 1), Cube(5, 4, 2), Cube(4, 0, 1), Cube(3, 0, 1), Cube(5, 2, 2)}));
    AddBackdrop(pack, 3102, Kitchen());
    AddBackdrop(pack, 3103, Warehouse());
}

}  // namespace packmaker

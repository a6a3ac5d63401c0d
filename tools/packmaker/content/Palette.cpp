/*
 * Builds the one 256-colour table that the pictures share, and stores a picture as a backdrop: a
 * TEX entry and a PAL entry under the same id, the second holding that table.
 */
#include "tools/packmaker/content/Content.h"

namespace packmaker {

const Colours& GamePalette() {
    static const Colours colours = [] {
        Colours c{};
        const Rgb fixedLow[10] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                                  {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240}};
        const Rgb fixedHigh[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
                                   {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
        // Entries 0-9 and 246-255 hold the fixed colours; the 216 cube colours and 20 greys
        // account for the other 236.
        for (int i = 0; i < 10; ++i) {
            c[i] = fixedLow[i];
            c[246 + i] = fixedHigh[i];
        }
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    c[Cube(r, g, b)] = Rgb{static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                                           static_cast<std::uint8_t>(51 * b)};
        for (int i = 0; i < 20; ++i) {
            // Steps of 12 run from 12 to 240, so no grey repeats the cube's black or white.
            const auto v = static_cast<std::uint8_t>(12 + 12 * i);
            c[Grey(i)] = Rgb{v, v, v};
        }
        return c;
    }();
    return colours;
}

void AddBackdrop(PackWriter& pack, std::uint16_t id, const TextureImage& image) {
    pack.Add("TEX ", id, EncodeTex(GamePalette(), image));
    pack.Add("PAL ", id, EncodePal(GamePalette()));
}

}  // namespace packmaker

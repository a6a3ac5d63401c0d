/*
 * Turns drawn images into palette-encoded resources and supplies the dither, lettering and button
 * tints used to draw them; AddTex and Cels both encode with GamePalette(), so colour indices must
 * come from that palette.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tools/packmaker/fonts/GlyphRaster.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {

bool DitherOn(int x, int y, double t) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step makes both ends exact: t = 0 passes no cell, t = 1 passes all 16 (16 > 15.5),
    // and t = 0.5 passes the eight cells holding 0 to 7.
    return t * 16 > kBayer[y & 3][x & 3] + 0.5;
}

void DrawBoldTextCentred(TextureImage& image, int cx, int y, const std::string& text, std::uint8_t index, int pixels) {
    GlyphRaster raster;
    if (!raster.Open("DejaVuSans-Bold.ttf", pixels)) {
        // The build cannot make the table's pictures without their lettering.
        std::fprintf(stderr, "packmaker: table lettering: %s\n", raster.Error().c_str());
        std::exit(1);
    }
    raster.DrawText(image, cx - raster.TextWidth(text) / 2, y, text, index);
}

void AddTex(PackWriter& pack, std::uint16_t id, const TextureImage& image) { pack.Add("TEX ", id, EncodeTex(GamePalette(), image)); }

Bytes Cels(const std::vector<TextureImage>& cels) {
    // List position becomes the cel number, so callers must keep their order.
    TextureLoopSpec loop;
    for (const TextureImage& cel : cels) loop.push_back(TextureCelSpec{cel, {}});
    return EncodeTex(GamePalette(), std::vector<TextureLoopSpec>{loop});
}

ButtonColours TintedButton(int r, int g, int b, std::uint8_t ink) {
    // Each channel moves d levels and stops at 0 or 5: (4, 1, 0) shifted by 2 gives (5, 3, 2).
    auto shift = [&](int d) {
        auto c = [d](int v) { return std::clamp(v + d, 0, 5); };
        return Cube(c(r), c(g), c(b));
    };
    return {{
        {Cube(r, g, b), shift(2), shift(-2), ink},     // normal
        {shift(-1), shift(-2), shift(1), ink},         // pressed: sunk, darker
        {Grey(13), Grey(16), Grey(9), Grey(8)},        // disabled: flat grey
        {shift(1), kPaper, shift(-1), ink},            // hover: lighter
    }};
}

}  // namespace packmaker

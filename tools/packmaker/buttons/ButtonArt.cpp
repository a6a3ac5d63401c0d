/*
 * Paints dialog buttons and the text caret in code and stores them in a pack as encoded resources.
 * A button is painted one look at a time, and the cels are gathered in look order into a single
 * loop, so a look's number is also its cel's index. The group functions at the end add the
 * finished pictures under fixed resource numbers.
 */
#include "tools/packmaker/buttons/ButtonArt.h"

#include <cstdio>
#include <cstdlib>

#include "tools/packmaker/fonts/GlyphRaster.h"
#include "tools/packmaker/lib/Raster.h"

namespace packmaker {
namespace {

// The caret stands as high as a line of font 2.
constexpr int kCaretWidth = 2;
constexpr int kCaretHeight = 13;

}  // namespace

// The rows are in look order, each as face, lit, shade, ink. The pressed row has its lit edge
// darker than its shade, which turns the bevel inwards. The table is static, so the returned
// reference stays valid.
const ButtonColours& StandardButtonColours() {
    static const ButtonColours colours = {{
        {Cube(2, 3, 5), Cube(4, 5, 5), Cube(0, 1, 2), kPaper},  // normal
        {Cube(1, 2, 4), Cube(0, 1, 2), Cube(3, 4, 5), kPaper},  // pressed: sunk, darker
        {Grey(12), Grey(15), Grey(9), Grey(7)},                 // disabled: flat grey
        {Cube(3, 4, 5), kPaper, Cube(1, 2, 3), Cube(0, 0, 1)},  // hover: lighter
    }};
    return colours;
}

TextureImage ButtonLook(const std::string& caption, int width, int height, int look, const ButtonColours& colours,
                        int captionPixels) {
    // The mask keeps the index within the four rows.
    const LookColours c = colours[static_cast<std::size_t>(look & 3)];
    TextureImage cel(width, height);
    // The face is inset by one pixel, which leaves the ink as an outline. The edge lines start at
    // 3 and are 6 shorter than the side, to stay clear of the round corners.
    FillRoundRect(cel, 0, 0, width, height, 4, kInk);
    FillRoundRect(cel, 1, 1, width - 2, height - 2, 3, c.face);
    FillRect(cel, 3, 1, width - 6, 1, c.lit);
    FillRect(cel, 1, 3, 1, height - 6, c.lit);
    FillRect(cel, 3, height - 2, width - 6, 1, c.shade);
    FillRect(cel, width - 2, 3, 1, height - 6, c.shade);
    // Plates return before the font is opened, so they do not need it.
    if (caption.empty()) return cel;
    GlyphRaster raster;
    if (!raster.Open("DejaVuSans-Bold.ttf", captionPixels)) {
        std::fprintf(stderr, "packmaker: button caption: %s\n", raster.Error().c_str());
        std::exit(1);
    }
    // A pressed caption moves one pixel right and down with the key: at width 64 a 40-pixel text
    // starts at 12, pressed at 13.
    const int shift = look == 1 ? 1 : 0;
    const int x = (width - raster.TextWidth(caption)) / 2 + shift;
    const int y = (height - raster.LineHeight()) / 2 + shift;
    raster.DrawText(cel, x, y, caption, c.ink);
    return cel;
}

Bytes LookButton(const std::string& caption, int width, int height, int looks, const ButtonColours& colours,
                 int captionPixels) {
    TextureLoopSpec loop;
    for (int look = 0; look < looks; ++look)
        loop.push_back(TextureCelSpec{ButtonLook(caption, width, height, look, colours, captionPixels), {}});
    return EncodeTex(GamePalette(), std::vector<TextureLoopSpec>{loop});
}

Bytes FourLookButton(const std::string& caption, int width, int height) { return LookButton(caption, width, height, 4); }

void AddCaretView(PackWriter& pack, Program) {
    TextureImage caret(kCaretWidth, kCaretHeight);
    FillRect(caret, 0, 0, kCaretWidth, kCaretHeight, kInk);
    pack.Add("BTMP", 2, EncodeBtmp(Flatten(caret), GamePalette(), BtmpCompression::Raw));
}

void AddButtonPictures(PackWriter& pack, Program) {
    // The ATM's Enter key.
    pack.Add("TEX ", 2722, FourLookButton("ENTER", 64, 28));
    // Plates for captioned buttons.
    pack.Add("TEX ", 25009, FourLookButton("", 72, 24));
    pack.Add("TEX ", 25010, FourLookButton("", 112, 24));
}

}  // namespace packmaker

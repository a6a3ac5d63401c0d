// The client's own message boxes: 25060 (320 x 140) and the large 25166 (440 x 220). Each is a
// framed panel with a 20-pixel title strip along the top, the strip the caption is written on
// (font 2, black, at 7, 3) and the popup is dragged by. The sizes leave room for two lines of
// font 2 in the normal box and six in the large one above the 24-pixel button plates (25009,
// 25010) that stand 18 pixels above the bottom edge.
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/Raster.h"

namespace packmaker {
namespace {

constexpr int kTitleStrip = 20;

TextureImage MessageBoxPicture(int width, int height) {
    TextureImage box(width, height);
    FillRect(box, 0, 0, width, height, kInk);
    // Body: light ground with a bevel.
    FillRect(box, 1, 1, width - 2, height - 2, Grey(17));
    FillRect(box, 1, 1, width - 2, 1, kPaper);
    FillRect(box, 1, 1, 1, height - 2, kPaper);
    FillRect(box, 1, height - 2, width - 2, 1, Grey(9));
    FillRect(box, width - 2, 1, 1, height - 2, Grey(9));
    // Title strip: light blue, a lit top line and a dark line under it.
    FillRect(box, 2, 2, width - 4, kTitleStrip - 2, Cube(3, 4, 5));
    FillRect(box, 2, 2, width - 4, 1, Cube(4, 5, 5));
    FillRect(box, 1, kTitleStrip, width - 2, 1, Cube(0, 1, 3));
    // A sunk line around the text, above the buttons.
    FrameRect(box, 14, 24, width - 28, height - 70, 1, Grey(12));
    return box;
}

}  // namespace

void AddMessageBoxPictures(PackWriter& pack, Program) {
    AddBackdrop(pack, 25060, MessageBoxPicture(320, 140));
    AddBackdrop(pack, 25166, MessageBoxPicture(440, 220));
}

}  // namespace packmaker

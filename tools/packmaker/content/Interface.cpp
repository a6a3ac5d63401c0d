// The "please wait" picture 8061, the dialog buttons and the drawn mouse cursor.
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/Raster.h"

namespace packmaker {
namespace {

// Button looks, one cel each: 0 normal, 1 pressed, 2 disabled, 3 hover.
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 22;

// Draws one state of a button: an ink border, a face, a one-pixel bevel and the caption. The
// pressed look swaps the light and dark edges, which makes the plate seem sunk.
TextureImage ButtonCel(const std::string& caption, int look) {
    TextureImage cel(kButtonWidth, kButtonHeight);
    // Disabled shares the normal face and differs only in its paler caption.
    const std::uint8_t face = look == 1 ? Grey(10) : look == 3 ? Grey(16) : Grey(13);
    const std::uint8_t lit = look == 1 ? Grey(4) : kPaper;
    const std::uint8_t shade = look == 1 ? kPaper : Grey(4);
    FillRect(cel, 0, 0, kButtonWidth, kButtonHeight, kInk);
    FillRect(cel, 1, 1, kButtonWidth - 2, kButtonHeight - 2, face);
    FillRect(cel, 1, 1, kButtonWidth - 2, 1, lit);
    FillRect(cel, 1, 1, 1, kButtonHeight - 2, lit);
    // The dark edges come after the light ones and so take the shared corners at (1, 20) and (58,
    // 1).
    FillRect(cel, 1, kButtonHeight - 2, kButtonWidth - 2, 1, shade);
    FillRect(cel, kButtonWidth - 2, 1, 1, kButtonHeight - 2, shade);
    // A pressed caption moves one pixel right and down with the plate, from 30, 7 to 31, 8.
    const int shift = look == 1 ? 1 : 0;
    const std::uint8_t ink = look == 2 ? Grey(8) : look == 3 ? Cube(0, 0, 3) : kInk;
    DrawTextCentred(cel, kButtonWidth / 2 + shift, 7 + shift, caption, ink);
    return cel;
}

// All four looks form a single loop, and the cel's position is its look number, so the order of
// the loop matters.
Bytes Button(const std::string& caption) {
    TextureLoopSpec loop;
    for (int look = 0; look < 4; ++look) loop.push_back(TextureCelSpec{ButtonCel(caption, look), {}});
    return EncodeTex(GamePalette(), std::vector<TextureLoopSpec>{loop});
}

}  // namespace

void AddLoadingPicture(PackWriter& pack, Program program) {
    // The main program shows it 203 x 224 at 224,97; the client 342 x 238 at 149,121.
    const bool zarn = program == Program::Zarn;
    const int w = zarn ? 203 : 342, h = zarn ? 224 : 238;
    TextureImage image(w, h);
    FillRect(image, 0, 0, w, h, Cube(0, 1, 2));
    FrameRect(image, 0, 0, w, h, 3, Cube(4, 4, 1));
    FrameRect(image, 5, 5, w - 10, h - 10, 1, Cube(2, 3, 5));
    DrawTextCentred(image, w / 2, h / 2 - 30, "PLEASE WAIT", kPaper, 2);
    // The offsets are -45, -15, 15 and 45, which centres the row; suits 2 and 3 are the red ones.
    for (int suit = 0; suit < 4; ++suit)
        DrawSuit(image, suit, w / 2.0 + (suit - 1.5) * 30, h / 2.0 + 20, 20, suit >= 2 ? kRed : kPaper);
    // Both encodings appear in the sample packs.
    pack.Add("BTMP", 8061,
             EncodeBtmp(Flatten(image), GamePalette(), zarn ? BtmpCompression::Rle8 : BtmpCompression::Raw));
}

void AddDialogButtons(PackWriter& pack, Program) {
    pack.Add("TEX ", 8301, Button("OK"));
    pack.Add("TEX ", 8303, Button("CANCEL"));
    pack.Add("TEX ", 8305, Button("HELP"));
}

void AddCursorView(PackWriter& pack, Program) {
    // An arrow whose tip lies at the panel cursor's hot spot (1, 0).
    static const char* const kArrow[] = {
        ".#",          ".##",         ".#o#",        ".#oo#",       ".#ooo#",      ".#oooo#",     ".#ooooo#",
        ".#oooooo#",   ".#ooooooo#",  ".#oooooooo#", ".#ooooo####", ".#oo#oo#",    ".#o# #oo#",   ".##  #oo#",
        ".#    #oo#",  "      #oo#",  "       ##",
    };
    // The size must match the drawing: 17 rows, the longest 11 characters wide. Shorter rows are
    // fine because the inner loop stops at the string's end.
    TextureImage cel(12, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; kArrow[y][x]; ++x) {
            // Dots and spaces set nothing, so those pixels keep the value of a new image.
            if (kArrow[y][x] == '#') cel.Set(x, y, kInk);
            if (kArrow[y][x] == 'o') cel.Set(x, y, kPaper);
        }
    pack.Add("TEX ", 1, EncodeTex(GamePalette(), cel));
}

}  // namespace packmaker
